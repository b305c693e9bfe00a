#!/usr/bin/env python3
"""Reads an X window dump (xwd) and prints what the window test asks of it.

  xwd_pixels.py FILE size                 -> "W H"
  xwd_pixels.py FILE pixel X Y            -> "#rrggbb" (X, Y from the top-left)
  xwd_pixels.py FILE digest X Y W H       -> a short digest of that rectangle's pixels
"""
import hashlib
import struct
import sys


def load(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel; the test reads 32")
    start = header_size + ncolors * 12
    order = "<I" if byte_order == 0 else ">I"

    def pixel(x, y):
        value = struct.unpack_from(order, data, start + y * bytes_per_line + x * 4)[0]
        rgb = []
        for mask in masks:
            shift = (mask & -mask).bit_length() - 1
            rgb.append((value & mask) >> shift)
        return rgb

    return width, height, pixel


def main(argv):
    width, height, pixel = load(argv[1])
    what = argv[2]
    if what == "size":
        print(width, height)
    elif what == "pixel":
        r, g, b = pixel(int(argv[3]), int(argv[4]))
        print(f"#{r:02x}{g:02x}{b:02x}")
    elif what == "digest":
        x0, y0, w, h = (int(v) for v in argv[3:7])
        digest = hashlib.sha1()
        for y in range(y0, y0 + h, 2):
            for x in range(x0, x0 + w, 2):
                digest.update(bytes(pixel(x, y)))
        print(digest.hexdigest()[:12])
    else:
        sys.exit(f"unknown request {what}")


main(sys.argv)
