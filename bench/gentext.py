#!/usr/bin/env python3
"""Writes benchmark text for bench/run.sh.

The text is lines of mixed ASCII words and words with letters outside ASCII
(é, ü, ß, ø, Œ, €, curly quotes, ...), of varying length (some empty), with
LF line ends, the last line ending with LF too. Every character is in
Windows-1252 (never one of its five unassigned bytes), so the same text can be
written as UTF-8, Windows-1252 and UTF-16LE.

Usage:
  gentext.py text SIZE_BYTES OUT_UTF8_BOM OUT_1252 OUT_UTF16LE_BOM
      The same text three times: EF BB BF + UTF-8, Windows-1252 without a
      mark, FF FE + UTF-16LE. SIZE_BYTES bounds the UTF-8 text (without its
      mark); the text stops at the last whole line that fits.
  gentext.py block SIZE_BYTES OUT_1252
      Windows-1252 text of exactly SIZE_BYTES bytes, ending with LF, to be
      repeated into a big file.
  gentext.py ascii SIZE_BYTES OUT
      The same kind of lines made of the ASCII words alone, at most
      SIZE_BYTES bytes of whole lines.
"""

import random
import sys

ASCII_WORDS = (
    "the quick brown fox jumps over lazy dog lorem ipsum dolor sit amet data "
    "file text line encoding convert bytes order mark unicode window table "
    "value report index 2024 42 7 a an of to in is on at by with from (note) "
    "x=1; y=2, path/to/file.txt #tag end."
).split()

OTHER_WORDS = (
    "café naïve über Straße smørrebrød façade niño Ærø Œuvre señor Åland "
    "jalapeño crème brûlée Zürich São déjà-vu Ålborg Øresund Müller Größe "
    "€12,50 “quoted” ‘single’ — – … œil Šimun Žižek ƒ ™ • ±5 ½ ¿qué? ¡olé! "
    "Ðóra þorn æble coöperate résumé"
).split()

CHUNK_LINES = 20000

# Every word must have a Windows-1252 byte for each of its characters.
for _word in ASCII_WORDS + OTHER_WORDS:
    _word.encode("cp1252")


def make_pool(rng, count, other_share=0.18):
    """Distinct lines (without line ends) to draw from."""
    pool = []
    for _ in range(count):
        shape = rng.random()
        if shape < 0.05:
            pool.append("")  # empty line
            continue
        words = rng.randint(1, 6) if shape < 0.35 else rng.randint(5, 28)
        line = []
        for _ in range(words):
            if rng.random() < other_share:
                line.append(rng.choice(OTHER_WORDS))
            else:
                line.append(rng.choice(ASCII_WORDS))
        pool.append(" ".join(line))
    return pool


def chunks(rng, pool):
    """Endless chunks of text, each made of whole LF-ended lines."""
    while True:
        yield "\n".join(rng.choices(pool, k=CHUNK_LINES)) + "\n"


def write_text(size, out_utf8, out_1252, out_utf16):
    rng = random.Random(1)
    pool = make_pool(rng, 50000)
    written = 0
    with open(out_utf8, "wb") as f8, open(out_1252, "wb") as f1252, open(out_utf16, "wb") as f16:
        f8.write(b"\xef\xbb\xbf")
        f16.write(b"\xff\xfe")
        for text in chunks(rng, pool):
            data = text.encode("utf-8")
            if written + len(data) > size:
                # Keep the whole lines that still fit.
                cut = data.rfind(b"\n", 0, size - written) + 1
                data = data[:cut]
                text = data.decode("utf-8")
            f8.write(data)
            f1252.write(text.encode("cp1252"))
            f16.write(text.encode("utf-16-le"))
            written += len(data)
            if written >= size or not data:
                break
    if written == 0:
        sys.exit("gentext.py: size too small for one line")


def write_block(size, out_1252):
    rng = random.Random(2)
    pool = make_pool(rng, 50000)
    data = next(chunks(rng, pool)).encode("cp1252")
    while len(data) < size:
        data += next(chunks(rng, pool)).encode("cp1252")
    # Cut after the last whole line that leaves room, then pad the final line
    # with ASCII letters so that the block is exactly SIZE bytes.
    cut = data.rfind(b"\n", 0, size - 1) + 1
    data = data[:cut]
    pad = size - len(data) - 1
    data += (b"padding " * (pad // 8 + 1))[:pad] + b"\n"
    assert len(data) == size
    with open(out_1252, "wb") as f:
        f.write(data)


def write_ascii(size, out):
    rng = random.Random(3)
    pool = make_pool(rng, 50000, other_share=0)
    written = 0
    with open(out, "wb") as f:
        for text in chunks(rng, pool):
            data = text.encode("ascii")
            if written + len(data) > size:
                data = data[: data.rfind(b"\n", 0, size - written) + 1]
            f.write(data)
            written += len(data)
            if written >= size or not data:
                break
    if written == 0:
        sys.exit("gentext.py: size too small for one line")


def main(argv):
    if len(argv) == 6 and argv[1] == "text":
        write_text(int(argv[2]), argv[3], argv[4], argv[5])
    elif len(argv) == 4 and argv[1] == "block":
        write_block(int(argv[2]), argv[3])
    elif len(argv) == 4 and argv[1] == "ascii":
        write_ascii(int(argv[2]), argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
