#!/usr/bin/env python3
"""Draws the component's two icons and writes them as ICO files.

maker.ico: the maker's mark, a white "Q" on a dark blue disc, 32 by 32.
device.ico: the transmitter, a grey housing with a display window above a
process flange, 48 by 48. Both are one 24-bit image without a palette, with
an AND mask that makes the corners transparent.

Run it from this folder to draw them again; the build embeds the ICO files.
"""
import math
import struct


def ico(width, height, pixel, transparent):
    """pixel(x, y) -> (r, g, b) with y counted from the top."""
    colour = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up rows
        for x in range(width):
            r, g, b = pixel(x, y)
            colour += bytes((b, g, r))
        while len(colour) % 4:
            colour += b"\0"
    mask = bytearray()
    row_bytes = ((width + 31) // 32) * 4
    for y in range(height - 1, -1, -1):
        bits = bytearray(row_bytes)
        for x in range(width):
            if transparent(x, y):
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 24, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", width, height, 0, 0, 1, 24, len(image), 22)
    return directory + image


def maker(x, y):
    cx = cy = 15.5
    d = math.hypot(x - cx, y - cy)
    if d > 15.5:
        return (255, 255, 255)
    ring = 6.5 <= math.hypot(x - cx, y - cy + 1) <= 9.5
    tail = 17 <= x <= 23 and 19 <= y <= 25 and abs((x - 17) - (y - 19)) <= 1
    if ring or tail:
        return (255, 255, 255)
    return (16, 48, 112)


def maker_clear(x, y):
    return math.hypot(x - 15.5, y - 15.5) > 15.5


def device(x, y):
    background = (255, 255, 255)
    if 10 <= x <= 37 and 4 <= y <= 28:  # housing
        if 15 <= x <= 32 and 9 <= y <= 18:  # display window
            return (40, 140, 90) if 11 <= y <= 16 and 17 <= x <= 30 else (20, 30, 30)
        return (150, 155, 160)
    if 20 <= x <= 27 and 29 <= y <= 33:  # neck
        return (110, 115, 120)
    if 6 <= x <= 41 and 34 <= y <= 41:  # flange
        if y in (37, 38) and x in (9, 10, 37, 38):  # bolt holes
            return (60, 60, 60)
        return (120, 125, 130)
    return background


def device_clear(x, y):
    return not ((10 <= x <= 37 and 4 <= y <= 28) or (20 <= x <= 27 and 29 <= y <= 33)
                or (6 <= x <= 41 and 34 <= y <= 41))


if __name__ == "__main__":
    with open("maker.ico", "wb") as f:
        f.write(ico(32, 32, maker, maker_clear))
    with open("device.ico", "wb") as f:
        f.write(ico(48, 48, device, device_clear))
