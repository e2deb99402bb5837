#!/usr/bin/env bash
# Seeds for the save reader's fuzz target: records written by the platform's
# binary formatter (the C# interop program under mono) and the same records
# written again by our own writer.
# Usage: fuzz/make-corpus.sh WORDSLICE_SAVE INTEROP_SOURCE OUT_DIR
set -euo pipefail
savetool=$1
source=$2
out=$3

rm -rf "$out"
mkdir -p "$out/seeds" "$out/corpus"
mcs -codepage:utf8 -warnaserror -out:"$out/SaveInterop.exe" "$source"
for record in fresh midGame emptied; do
  mono "$out/SaveInterop.exe" write "$record" "$out/seeds/formatter-$record.bin"
  "$savetool" dump "$out/seeds/formatter-$record.bin" |
    "$savetool" write "$out/seeds/ours-$record.gm"
done
ls "$out/seeds"
