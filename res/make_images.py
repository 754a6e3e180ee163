#!/usr/bin/env python3
"""Draws the toolbar strip (Toolbar.bmp) and the frame icon (Tavelin.ico).

Both files are committed; run this script from res/ only to redraw them.
The toolbar's are plain shapes that tell the buttons apart, in a 64x15 24-bit DIB. The icon
is one 48x48 32-bit image with alpha: a white tile with two curved corners, edged by coloured
bands, with the product's short name on it; transparent outside the tile.
"""
import math
import struct

WHITE = (255, 255, 255)
CELL_W, CELL_H = 16, 15


def disc(x, y, rim, inside):
    """Colour of a 15-pixel disc in a 16x15 cell, or None outside it."""
    d = math.hypot(x - 7, y - 7)
    if d > 7.3:
        return None
    return rim if d > 5.6 else inside


def arrow_left(x, y):
    shaft = 6 <= x <= 11 and 6 <= y <= 8
    head = 3 <= x <= 6 and abs(y - 7) <= x - 3
    return shaft or head


def reload_ring(x, y):
    d = math.hypot(x - 7, y - 7)
    angle = math.degrees(math.atan2(7 - y, x - 7)) % 360
    ring = 3.4 <= d <= 4.6 and not 90 <= angle <= 175
    # The arrowhead points up at the ring's left end.
    head = y == 6 and 1 <= x <= 5 or y == 5 and 2 <= x <= 4 or y == 4 and x == 3
    return ring or head


QUESTION = [
    ".XXXXX.",
    "XX...XX",
    "XX...XX",
    ".....XX",
    "....XX.",
    "...XX..",
    "...XX..",
    ".......",
    "...XX..",
    "...XX..",
]


def toolbar_pixel(x, y):
    cell, cx = divmod(x, CELL_W)
    blue = ((20, 80, 170), (80, 155, 235))
    if cell == 0:
        colour = disc(cx, y, *blue)
        return WHITE if colour is None or arrow_left(cx, y) else colour
    if cell == 1:
        colour = disc(cx, y, *blue)
        return WHITE if colour is None or arrow_left(14 - cx, y) else colour
    if cell == 2:
        colour = disc(cx, y, (0, 180, 200), (0, 217, 227))
        return WHITE if colour is None or reload_ring(cx, y) else colour
    qx, qy = cx - 4, y - 2
    if 0 <= qy < len(QUESTION) and 0 <= qx < len(QUESTION[qy]) and QUESTION[qy][qx] == "X":
        return (255, 0, 0)
    return (240, 248, 255)


def write_toolbar(path):
    width, height = 4 * CELL_W, CELL_H
    rows = []
    for y in reversed(range(height)):  # bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = toolbar_pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + pixels)


ICON = 48
TILE = (2.0, 46.0)  # tile spans [2, 46) on both axes
ROUND = 9.0  # radius of the curved top-left and bottom-right corners


def tile_depth(px, py):
    """Distance of a point inside the tile from its border, or -1 outside; and the nearest side."""
    lo, hi = TILE
    if not (lo <= px < hi and lo <= py < hi):
        return -1, None
    corners = ((lo + ROUND, lo + ROUND, px < lo + ROUND and py < lo + ROUND),
               (hi - ROUND, hi - ROUND, px > hi - ROUND and py > hi - ROUND))
    for cx, cy, inside_zone in corners:
        if inside_zone:
            depth = ROUND - math.hypot(px - cx, py - cy)
            if depth < 0:
                return -1, None
            side = ("top" if py < px else "left") if cx < 24 else ("bottom" if py > px else "right")
            return depth, side
    sides = {"top": py - lo, "bottom": hi - py, "left": px - lo, "right": hi - px}
    side = min(sides, key=sides.get)
    return sides[side], side


BANDS = {
    "top": ((245, 130, 30), (255, 225, 120)),
    "right": ((245, 130, 30), (255, 225, 120)),
    "left": ((70, 170, 70), (160, 210, 245)),
    "bottom": ((30, 110, 215), (160, 210, 245)),
}


# The tile's words in grey, as coverage from 0 (none) to 9 (full): the brand word above, "影视"
# below. Rendered once from WenQuanYi Zen Hei at 9 and 13 points and kept here, so that this
# script needs no font.
BRAND = [
    ".3773......232424.............",
    "16..7........2424.............",
    "43..4333.52242424.665.357.556.",
    "52..3433.5224242443.5236.12.33",
    "53..4333.5224242461.3433..5563",
    "26..7.33.6224242443.4233.43.43",
    ".4673..6562242424.665.33.16454",
    "...6..........................",
    "...56.........................",
]
FILM_TV = [
    "...........1...3...........",
    ".375566...65...66..966684..",
    ".364446.174...556529.5244..",
    ".375566282....1.28.9.7244..",
    "...55.....18....73.9.7244..",
    "15555554.183...48..9.7244..",
    ".265564.382...2997.9.7444..",
    ".24..24571.112828648.9933..",
    ".156862....83...7...379..3.",
    "..82781...74....7..1829..8.",
    ".641628.283.....7.284.9..8.",
    "26.26.5771.....18482..6886.",
    "..383.52........1..........",
]
# Top-left corners of the two rows; the coverage reaches full grey at 7, as the thin strokes
# of so small a rendering would otherwise fade.
WORDS = ((BRAND, 9, 12), (FILM_TV, 11, 23))
GREY = (90, 90, 90)


def word_coverage(x, y):
    for rows, left, top in WORDS:
        if 0 <= y - top < len(rows) and 0 <= x - left < len(rows[0]):
            cell = rows[y - top][x - left]
            return 0.0 if cell == "." else min(1.0, int(cell) / 7)
    return 0.0


def blend(under, over, amount):
    return tuple(round(u + (o - u) * amount) for u, o in zip(under, over))


def icon_pixel(x, y):
    samples = [tile_depth(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4)]
    coverage = sum(1 for depth, _ in samples if depth >= 0) / len(samples)
    depth, side = tile_depth(x + 0.5, y + 0.5)
    if depth < 0:
        # Border pixels partly covered take the outer band's colour.
        side = next((s for d, s in samples if d >= 0), "top")
        depth = 0
    outer, inner = BANDS[side]
    colour = outer if depth < 3 else inner if depth < 5 else blend(WHITE, GREY, word_coverage(x, y))
    return colour, round(255 * coverage)


def write_icon(path):
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(ICON)):  # bottom-up
        bits = 0
        for x in range(ICON):
            (r, g, b), a = icon_pixel(x, y)
            xor += bytes((b, g, r, a))
            bits = (bits << 1) | (1 if a == 0 else 0)
        mask += bits.to_bytes(ICON // 8, "big") + bytes((4 - ICON // 8 % 4) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, ICON, 2 * ICON, 1, 32, 0, 0, 2835, 2835, 0, 0)
    image = info + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", ICON, ICON, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


if __name__ == "__main__":
    write_toolbar("Toolbar.bmp")
    write_icon("Tavelin.ico")
