#!/usr/bin/env bash
# Copies the page shell into a built site and stamps the service worker with a
# hash of every file of the site, so that a new build replaces the old cache.
# Usage: app/web/site/install.sh SITE_DIR   (after the compile has written
# wordslice.js, wordslice.wasm and wordslice.data there)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="${1:?usage: install.sh SITE_DIR}"
mkdir -p "$site/icons"
cp "$here/index.html" "$here/manifest.webmanifest" "$site/"
cp "$here"/icons/*.png "$here"/icons/*.svg "$site/icons/"

cd "$site"
# Every file of the site but the worker itself and the compressed copies
# (scripts/compress-site), in a fixed order.
mapfile -t files < <(find . -type f ! -name sw.js ! -name '.*' ! -name '*.br' ! -name '*.gz' -printf '%P\n' | LC_ALL=C sort)
hash=$( { cat "$here/sw.js"; for f in "${files[@]}"; do printf '%s\n' "$f"; cat "$f"; done; } |
        sha256sum | cut -c1-16)
list=""
for f in "${files[@]}"; do list+="${list:+, }'$f'"; done
sed -e "s|^const BUILD = .*;$|const BUILD = '$hash';|" \
    -e "s|^const FILES = .*;$|const FILES = [$list];|" "$here/sw.js" >sw.js
grep -q "^const BUILD = '$hash';" sw.js || { echo "install.sh: could not stamp sw.js" >&2; exit 1; }
echo "Site shell installed in $site (cache wordslice-$hash, ${#files[@]} files)"
