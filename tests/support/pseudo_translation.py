#!/usr/bin/env python3
"""Turns a .ts file fresh from lupdate into a pseudo-translation: every text made about 60%
longer, in wide accented letters and brackets, with its format directives, line breaks and
mnemonics kept. Dialogs and menus are checked against it, so that a text longer than any
shipped translation still fits and a text left outside the translation system shows up as
plain English.

usage: pseudo_translation.py IN.ts OUT.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

WIDE = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçďéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅɃÇĎÉƑĜĤÎĴĶĻṀÑÖÞǪŔŜŢÛṼŴẊÝŽ"))
# printf directives and positional markers, "&&" (a literal ampersand) and "&x" (a mnemonic,
# whose letter stays so that the key is still typed as in English).
KEEP = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z%]|%\d|&&|&.", re.S)


def pseudo_line(line):
    if not line.strip():
        return line
    out, pos = [], 0
    for m in KEEP.finditer(line):
        out.append("".join(WIDE.get(c, c) for c in line[pos:m.start()]))
        out.append(m.group(0))
        pos = m.end()
    out.append("".join(WIDE.get(c, c) for c in line[pos:]))
    body = "".join(out)
    # The brackets and the padding together make the line about 60% longer.
    pad = max(1, round(len(line) * 0.6) - 3)
    return "[" + body + " " + "ẁ" * pad + "]"


def pseudo(text):
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def main(src, dst):
    tree = ET.parse(src)
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        translation.text = pseudo(source.text or "")
    with open(dst, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
