#!/usr/bin/python3
"""A pseudo-translation of one text, as msgfilter hands it over on standard input: every letter
accented, the text in brackets and lengthened by 40 % with tildes, so that a layout test sees at a
glance what was cut off and what was never looked up. Placeholders ({money}), the access mark (&)
and line breaks stay as they are, so the game fills and shows the text as it would a translation.
"""
import math
import re
import sys

PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
ACCENTED = "åƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"
ACCENT = str.maketrans(PLAIN, ACCENTED)


def pseudo(text):
    body = text.rstrip("\n")
    if not body:
        return text
    pieces = re.split(r"(\{\w+\})", body)
    accented = "".join(p if p.startswith("{") else p.translate(ACCENT) for p in pieces)
    # Brackets, a blank and tildes: 40 % more characters than the English. A text ending in a line
    # break keeps it at its end.
    tildes = max(0, math.ceil(len(body) * 0.4) - 3)
    return f"[{accented} {'~' * tildes}]" + text[len(body):]


if __name__ == "__main__":
    sys.stdout.write(pseudo(sys.stdin.read()))
