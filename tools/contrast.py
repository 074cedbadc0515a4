#!/usr/bin/python3
"""The contrast of the text in rectangles of a picture, as WCAG 2 defines it: the rectangle's
background is its most frequent colour, its text the colour farthest from that in contrast (the core
of the glyphs; their smoothed edges lie between the two). Reads the picture with ImageMagick.

Usage: contrast.py PICTURE NAME=X,Y,W,H...   (pixels of the picture)
Prints one line a rectangle: its name, the ratio, the text and the background colour.
"""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def pixels(picture, x, y, w, h):
    text = subprocess.run(["/usr/bin/convert", picture, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                           "txt:-"], check=True, capture_output=True, text=True).stdout
    return [tuple(int(v) for v in m.groups()[:3])
            for m in re.finditer(r"^\d+,\d+: \((\d+),(\d+),(\d+)", text, re.M)]


def measure(picture, x, y, w, h):
    found = pixels(picture, x, y, w, h)
    background = collections.Counter(found).most_common(1)[0][0]
    text = max(found, key=lambda colour: ratio(colour, background))
    return ratio(text, background), text, background


def main():
    picture = sys.argv[1]
    for arg in sys.argv[2:]:
        name, place = arg.split("=")
        x, y, w, h = (int(v) for v in place.split(","))
        value, text, background = measure(picture, x, y, w, h)
        hex_of = lambda c: "#%02x%02x%02x" % c
        print(f"{name}: {value:.2f}:1 (text {hex_of(text)} on {hex_of(background)})")


if __name__ == "__main__":
    main()
