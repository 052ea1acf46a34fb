#!/usr/bin/env python3
"""Writes the program's two pictures as 8-bit BMP files with a 16-colour palette.

The files are committed; run this only to redraw them.
"""
import pathlib
import struct

# The sixteen standard desktop colours, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
INDEX = {"#": 0, "Y": 11, ".": 15}

FACE = [
    ".....#####.....",
    "...##YYYYY##...",
    "..#YYYYYYYYY#..",
    ".#YYYYYYYYYYY#.",
    ".#YYY#YYY#YYY#.",
    "#YYYY#YYY#YYYY#",
    "#YYYYYYYYYYYYY#",
    "#YYYYYYYYYYYYY#",
    "#YYYYYYYYYYYYY#",
    "#YY#YYYYYYY#YY#",
    ".#YY#YYYYY#YY#.",
    ".#YYY#####YYY#.",
    "..#YYYYYYYYY#..",
    "...##YYYYY##...",
    ".....#####.....",
]
WALL = ["##", "##"]


def bmp(rows):
    height, width = len(rows), len(rows[0])
    stride = (width + 3) // 4 * 4
    pixels = b"".join(
        bytes(INDEX[c] for c in row) + bytes(stride - width) for row in reversed(rows)
    )
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels),
                       3780, 3780, len(PALETTE), 0)
    return header + info + palette + pixels


here = pathlib.Path(__file__).resolve().parent
(here / "ball.bmp").write_bytes(bmp(FACE))
(here / "wall.bmp").write_bytes(bmp(WALL))
