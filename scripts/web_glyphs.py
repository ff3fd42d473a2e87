#!/usr/bin/env python3
"""Prints every character the game can show: printable ASCII and each other character that
appears in the game's sources and text tables (its texts in every language, the nickname
tables). The web build cuts the font down to these."""
import pathlib
import sys

chars = {chr(c) for c in range(0x20, 0x7F)}
for path in pathlib.Path(sys.argv[1]).rglob("*"):
    if path.suffix in (".cpp", ".h", ".tsv") and path.is_file():
        chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
sys.stdout.write("".join(sorted(chars)))
