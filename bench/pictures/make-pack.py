#!/usr/bin/env python3
"""Writes a level pack of large pictures, to measure the game's memory with.

Usage: make-pack.py SOURCE OUT pictures|previews [SIDE]

Copies the level pack SOURCE (the bundled assets/levels) to OUT, then puts
pictures of SIDE x SIDE pixels (4096 by default, the most a pack may hold) in
place of level_0's twenty pictures (`pictures`) or of every level's preview
(`previews`). Each is one colour, so it is a small file that decodes to
SIDE x SIDE x 4 bytes.
"""
import pathlib
import shutil
import struct
import sys
import zlib


def solid_png(side, rgb):
    row = b"\x00" + bytes(rgb) * side
    packer = zlib.compressobj(6)
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) +
            chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[3] not in ("pictures", "previews"):
        sys.exit(__doc__.strip().splitlines()[2])
    source, out, what = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    side = int(sys.argv[4]) if len(sys.argv) == 5 else 4096
    if out.exists():
        shutil.rmtree(out)
    shutil.copytree(source, out)
    colour = lambda i: ((37 * i) % 256, (91 * i + 60) % 256, (53 * i + 120) % 256)
    if what == "pictures":
        for picture in sorted((out / "level_0" / "image").iterdir()):
            picture.unlink()
        for i in range(20):
            (out / "level_0" / "image" / f"{i + 1:02d}.png").write_bytes(solid_png(side, colour(i)))
    else:
        for i, level in enumerate(sorted(out.glob("level_*"))):
            (level / "preview.png").write_bytes(solid_png(side, colour(i)))


if __name__ == "__main__":
    main()
