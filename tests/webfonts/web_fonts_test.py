#!/usr/bin/python3
"""scripts/web-fonts on DejaVu Sans: the WOFF2 keeps every character of the
bundled pack and the game's texts with the whole font's metrics and layout,
and a font that lacks a character the game shows fails instead of dropping it.
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "web-fonts"
FONTS = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu")
REGULAR = FONTS / "DejaVuSans.ttf"
BOLD = FONTS / "DejaVuSans-Bold.ttf"


def run(out, *fonts):
    return subprocess.run([str(SCRIPT), str(out), *map(str, fonts)], capture_output=True,
                          text=True, check=False)


def pack_characters():
    chars = set()
    for words in (ROOT / "assets" / "levels").glob("*/text/*.txt"):
        chars |= {c for c in words.read_text(encoding="utf-8") if ord(c) > 0x20}
    return chars


class WebFontsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.out = Path(cls.dir.name) / "fonts"
        cls.result = run(cls.out, REGULAR, BOLD)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_keeps_what_the_game_shows_with_the_whole_fonts_metrics(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        shown = pack_characters() | set("0123456789+-/:.,!?…—▶✓×ЁёÄßœ")
        for source in (REGULAR, BOLD):
            with self.subTest(font=source.name):
                with TTFont(source) as whole, TTFont(self.out / (source.stem + ".woff2")) as cut:
                    self.check(whole, cut, shown)

    def check(self, whole, cut, shown):
        self.assertEqual(cut.flavor, "woff2")
        cmap = cut.getBestCmap()
        self.assertEqual(sorted(c for c in shown if ord(c) not in cmap), [])
        self.assertLess(len(cmap), len(whole.getBestCmap()) / 4)
        for table, fields in (("hhea", ("ascent", "descent", "lineGap")),
                              ("OS/2", ("sTypoAscender", "sTypoDescender",
                                        "usWinAscent", "usWinDescent")),
                              ("head", ("unitsPerEm",))):
            for field in fields:
                self.assertEqual(getattr(cut[table], field),
                                 getattr(whole[table], field), f"{table}.{field}")
        whole_cmap = whole.getBestCmap()
        for c in shown:
            self.assertEqual(cut["hmtx"][cmap[ord(c)]],
                             whole["hmtx"][whole_cmap[ord(c)]], f"advance of {c}")
        for table in ("GPOS", "GSUB", "kern", "fpgm", "prep", "cvt "):
            self.assertIn(table, cut, table)

    def test_a_font_without_a_character_the_game_shows_fails(self):
        # The regular face cut down to Latin: the Russian texts and words have no glyphs.
        with tempfile.TemporaryDirectory() as work:
            latin = Path(work) / "Latin.ttf"
            options = subset.Options()
            options.drop_tables += ["FFTM"]
            font = subset.load_font(str(REGULAR), options)
            cutter = subset.Subsetter(options)
            cutter.populate(unicodes=range(0x20, 0x250))
            cutter.subset(font)
            subset.save_font(font, str(latin), options)
            result = run(Path(work) / "fonts", latin)
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, r"Latin\.ttf has no glyph for U\+04[0-9A-F]{2}")
            self.assertFalse((Path(work) / "fonts" / "Latin.woff2").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
