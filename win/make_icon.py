#!/usr/bin/env python3
"""Packs PNG pictures of the icon, one a size, into one Windows .ico file, each kept as PNG.

Usage: make_icon.py OUT.ico SIZE.png...
"""
import struct
import sys


def main(out, pngs):
    pictures = []
    for path in pngs:
        with open(path, 'rb') as f:
            data = f.read()
        width, height = struct.unpack('>II', data[16:24])
        pictures.append((width, height, data))
    offset = 6 + 16 * len(pictures)
    header = struct.pack('<HHH', 0, 1, len(pictures))
    entries = b''
    for width, height, data in pictures:
        # A side of 256 is written as 0.
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, 'wb') as f:
        f.write(header + entries + b''.join(data for _, _, data in pictures))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
