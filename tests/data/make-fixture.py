#!/usr/bin/env python3
"""Writes the small level pack that the tests play (tests/data/levels).

level_0: twenty words in seven languages, read at line feeds; an inner blank,
         a repeated word, a full stop, long keys, a remark line.
level_1: carriage-return + line-feed line ends, an English line with only its
         key (an empty word), a Spanish long key at the end of its line.
level_2: carriage returns only, two English words and none in Italian, and
         three pictures for those two words.
"""
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).parent / "levels"

LEVEL0 = [  # en, fr, ru, es, pt, de, it
    ("cat", "chat", "кот", "gato", "gato", "katze", "gatto"),
    ("dog", "chien", "собака", "perro", "cão", "hund", "cane"),
    ("apple", "pomme", "яблоко", "manzana", "maçã", "apfel", "mela"),
    ("tree", "arbre", "дерево", "árbol", "árvore", "baum", "albero"),
    ("house", "maison", "дом", "casa", "casa", "haus", "casa"),
    ("sun", "soleil", "солнце", "sol", "sol", "sonne", "sole"),
    ("moon", "lune", "луна", "luna", "lua", "mond", "luna"),
    ("bird", "oiseau", "птица", "pájaro", "pássaro", "vogel", "uccello"),
    ("fish", "poisson", "рыба", "pez", "peixe", "fisch", "pesce"),
    ("green tea", "thé vert", "зелёный чай", "té verde", "chá verde", "grüner tee", "tè verde"),
    ("door", "porte", "дверь", "puerta", "porta", "tür", "porta"),
    ("cat", "chat", "кот", "gato", "gato", "katze", "gatto"),
    ("car", "voiture", "машина", "coche", "carro", "auto", "auto"),
    ("book", "livre", "книга", "libro", "livro", "buch", "libro"),
    ("milk", "lait", "молоко", "leche", "leite", "milch", "latte"),
    ("bread", "pain", "хлеб", "pan", "pão", "brot", "pane"),
    ("star", "étoile", "звезда", "estrella", "estrela", "stern", "stella"),
    ("rain", "pluie", "дождь", "lluvia", "chuva", "regen", "pioggia"),
    ("snow", "neige", "снег", "nieve", "neve", "schnee", "neve"),
    ("ship", "bateau", "корабль", "barco", "navio", "schiff", "nave"),
]
SHORT = ["e:", "f:", "r:", "s:", "p:", "g:", "i:"]
LONG = ["en:", "fr:", "ru:", "sp:", "pr:", "ge:", "it:"]


def png(rgb):
    """A 4 x 4 picture of one colour."""
    raw = b"".join(b"\x00" + bytes(rgb) * 4 for _ in range(4))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def write_level(n, text, pictures):
    folder = ROOT / f"level_{n}"
    (folder / "text").mkdir(parents=True, exist_ok=True)
    (folder / "image").mkdir(parents=True, exist_ok=True)
    (folder / "text" / "words.txt").write_bytes(text.encode("utf-8"))
    for i in range(pictures):
        (folder / "image" / f"{i + 1:02d}.png").write_bytes(png((40 * i % 256, 90, 200)))
    (folder / "preview.png").write_bytes(png((250, 160, 10)))


def level0():
    lines = ["words of level one"]
    for number, word in enumerate(LEVEL0):
        for lang, w in enumerate(word):
            if number == 9:  # the inner blank, through the long keys
                lines.append(f"{LONG[lang]}{w.capitalize()}")
            elif number == 10 and lang == 0:
                lines.append("e: door.")
            else:
                lines.append(f"{SHORT[lang]}{w}")
    return "\n".join(lines) + "\n"


def level1():
    words = [("sun", "soleil", "солнце", "sol", "sol", "sonne", "sole"),
             ("moon", "lune", "луна", "luna", "lua", "mond", "luna"),
             ("star", "étoile", "звезда", "estrella", "estrela", "stern", "stella")]
    lines = []
    for number, word in enumerate(words):
        for lang, w in enumerate(word):
            if lang == 3 and number == 1:
                lines.append(f"{w} sp:")  # the long key at the end
            else:
                lines.append(f"{SHORT[lang]}{w}")
        if number == 0:
            lines.append("en:")  # only the key: an empty word
    return "\r\n".join(lines) + "\r\n"


def level2():
    return "\r".join(["e:one", "f:un", "r:один", "s:uno", "p:um", "g:eins",
                      "e:two", "f:deux", "r:два", "s:dos", "p:dois", "g:zwei"]) + "\r"


write_level(0, level0(), 20)
write_level(1, level1(), 4)
write_level(2, level2(), 3)
