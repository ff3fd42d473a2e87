#!/usr/bin/env python3
"""Prints every character one language's screens can show: printable ASCII, and each other
character in the game's sources and text tables (its texts, the nickname tables) that is of that language's
script, or punctuation, a symbol or a digit of no script. The web build cuts that language's
font down to these. Usage: web_glyphs.py SOURCE_DIR LANGUAGE (zh, en, ru, ar, fr, vi, pt)."""
import pathlib
import sys
import unicodedata

LATIN = [(0xC0, 0x24F)]
SCRIPTS = {
    "en": [],
    "fr": LATIN,
    "pt": LATIN,
    "vi": LATIN + [(0x300, 0x36F), (0x1E00, 0x1EFF)],
    "ru": [(0x400, 0x4FF)],
    "ar": [(0x600, 0x6FF), (0x750, 0x77F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)],
}
CJK = [(0x2E80, 0x9FFF), (0xF900, 0xFAFF), (0xFF00, 0xFFEF)]


def inside(c, ranges):
    return any(lo <= ord(c) <= hi for lo, hi in ranges)


def wanted(c, language):
    if language == "zh":
        return True  # the CJK font has Latin too: every character of the sources
    if inside(c, CJK):
        return False
    return inside(c, SCRIPTS[language]) or unicodedata.category(c)[0] in "PSNZ"


source, language = sys.argv[1], sys.argv[2]
chars = {chr(c) for c in range(0x20, 0x7F)}
for path in pathlib.Path(source).rglob("*"):
    if path.suffix in (".cpp", ".h", ".tsv") and path.is_file():
        chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F and wanted(c, language))
sys.stdout.write("".join(sorted(chars)))
