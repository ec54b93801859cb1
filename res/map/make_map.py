#!/usr/bin/env python3
"""Draws the development world's map 1001 (青石村) and writes it:

    res/map/1001.mmap          the map file (format: docs/map-format.md)
    res/map/tiles/village.png  its tileset
    res/scene/mini_map/1001.jpg the blurred preview shown while tiles load

Plain shapes and a seeded noise drawn here; needs only Python and gives the
same bytes on every run. Run from anywhere:

    python3 res/map/make_map.py
"""
import os
import random
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui", "login"))
from make_art import Image, jpeg, mix, png, write  # noqa: E402  (the shared image writers)

W, H = 64, 48          # logic tiles of 32 x 32 map pixels
TILE = 32
WALK, SHIELD = 1, 2

# Tileset tiles (numbers from 0, row by row, 8 to a row).
GRASS, FLOWERS, PATH, WALL, WATER, WATER2, TALL, PLANKS = range(8)
ROOF, RAVINE, PAD, PORTAL, SAND, ROCKS, BUSH, BLANK = range(8, 16)
COLUMNS = 8


# ---- the tiles -------------------------------------------------------------------

def noisy(img, base, spread, seed, levels=3):
    """Fills with `base` shaded by a few levels of seeded noise."""
    rnd = random.Random(seed)
    for y in range(img.h):
        for x in range(img.w):
            k = rnd.randrange(levels) - levels // 2
            img.blend(x, y, tuple(max(0, min(255, c + k * spread)) for c in base[:3]) + (255,))


def tile_grass(seed, flowers=False):
    img = Image(TILE, TILE)
    noisy(img, (84, 148, 62), 8, seed)
    rnd = random.Random(seed + 1)
    for _ in range(14):
        x, y = rnd.randrange(TILE), rnd.randrange(2, TILE)
        img.blend(x, y, (58, 118, 44, 255))
        img.blend(x, y - 1, (66, 128, 48, 255))
    if flowers:
        for _ in range(5):
            x, y = rnd.randrange(2, TILE - 2), rnd.randrange(2, TILE - 2)
            colour = rnd.choice([(246, 226, 96, 255), (250, 250, 240, 255), (236, 132, 168, 255)])
            for dx, dy in ((0, 0), (1, 0), (0, 1), (-1, 0), (0, -1)):
                img.blend(x + dx, y + dy, colour if (dx, dy) != (0, 0) else (240, 180, 60, 255))
    return img


def tile_path(seed):
    img = Image(TILE, TILE)
    noisy(img, (156, 122, 78), 7, seed)
    rnd = random.Random(seed + 2)
    for _ in range(6):
        img.disc(rnd.uniform(3, 29), rnd.uniform(3, 29), rnd.uniform(0.8, 1.6), lambda x, y, d: (120, 96, 70, 255))
    return img


def tile_wall(seed):
    img = Image(TILE, TILE)
    noisy(img, (128, 128, 134), 6, seed)
    for y in range(TILE):
        for x in range(TILE):
            row = y // 8
            if y % 8 == 0 or (x + (4 if row % 2 else 0)) % 16 == 0:
                img.blend(x, y, (76, 76, 84, 255))
            elif y % 8 == 1:
                img.blend(x, y, (160, 160, 166, 255))
    return img


def tile_water(frame, top=(58, 118, 196, 255), bottom=(40, 92, 172, 255), wave=(150, 196, 240, 200), reach=7):
    """One of the two frames of still water: a gradient from top to bottom
    under four bands of waves `reach` pixels long in every 16."""
    img = Image(TILE, TILE)
    img.vertical_gradient([(0.0, top), (1.0, bottom)])
    for band in range(4):
        y0 = band * 8 + 3 + frame * 4
        for x in range(TILE):
            y = (y0 + (1 if (x // 4 + band + frame) % 2 else 0)) % TILE
            if (x + band * 5) % 16 < reach:
                img.blend(x, y, wave)
    return img


def tile_tall_grass(seed):
    img = Image(TILE, TILE)
    noisy(img, (52, 110, 44), 7, seed)
    rnd = random.Random(seed + 3)
    for _ in range(18):
        x = rnd.randrange(TILE)
        top = rnd.randrange(0, 12)
        for y in range(top, TILE):
            img.blend(x, y, (34, 84 + (y - top), 30, 255), 0.8)
    return img


def tile_planks(seed):
    img = Image(TILE, TILE)
    noisy(img, (150, 98, 56), 5, seed)
    for y in range(TILE):
        for x in range(TILE):
            if y % 8 == 7:
                img.blend(x, y, (92, 58, 32, 255))
            elif x % 11 == 0 and (y // 8) % 2 == 0:
                img.blend(x, y, (110, 70, 40, 255))
    return img


def tile_roof(seed):
    img = Image(TILE, TILE)
    noisy(img, (178, 58, 48), 6, seed)
    for y in range(TILE):
        for x in range(TILE):
            if y % 8 == 7 or (y % 8 > 3 and (x + (y // 8) * 4) % 8 == 0):
                img.blend(x, y, (120, 34, 30, 255))
    return img


def tile_ravine(seed):
    """The ravine's floor seen from above: dark broken rock with cracks and a
    few pale stones, with nothing that repeats at the tile's edge (the ravine
    is a column of these tiles)."""
    img = Image(TILE, TILE)
    noisy(img, (46, 38, 34), 6, seed)
    rnd = random.Random(seed + 4)
    for _ in range(4):
        # A crack wandering across the tile, wrapping round its edges.
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        for _ in range(14):
            x = (x + rnd.uniform(-1.5, 1.5)) % TILE
            y = (y + rnd.uniform(0.6, 1.6)) % TILE
            img.blend(int(x), int(y), (22, 18, 16, 255))
            img.blend(int(x + 1) % TILE, int(y), (70, 60, 52, 200))
    for _ in range(6):
        cx, cy, r = rnd.uniform(3, TILE - 3), rnd.uniform(3, TILE - 3), rnd.uniform(1.0, 2.4)
        img.disc(cx, cy, r, lambda x, y, d: mix((112, 100, 88, 255), (62, 54, 48, 255), d))
    return img


def tile_pad():
    img = Image(TILE, TILE)
    img.disc(16, 16, 14, lambda x, y, d: (250, 214, 96, int(90 + 60 * d)))
    img.ring(16, 16, 14, 2.5, (255, 240, 170, 255))
    img.polygon([(8, 13), (18, 13), (18, 8), (26, 16), (18, 24), (18, 19), (8, 19)], lambda x, y: (140, 80, 20, 255))
    return img


def tile_portal(inner=(236, 226, 255, 255), outer=(96, 60, 200, 160), rim=(180, 150, 255, 255),
                core=(250, 246, 255, 220)):
    """A glowing way out: a disc from `inner` to `outer`, its `rim` and a `core` ring (purple by default)."""
    img = Image(TILE, TILE)
    img.disc(16, 16, 15, lambda x, y, d: mix(inner, outer, d))
    img.ring(16, 16, 15, 2, rim)
    img.ring(16, 16, 9, 1.5, core)
    return img


def tile_sand(seed):
    img = Image(TILE, TILE)
    noisy(img, (216, 198, 142), 6, seed)
    return img


def tile_blobs(seed, count, size, light, dark):
    """Round blobs shaded from light to dark: rocks, bushes."""
    img = Image(TILE, TILE)
    rnd = random.Random(seed)
    for _ in range(count):
        cx, cy, r = rnd.uniform(*size[0]), rnd.uniform(*size[1]), rnd.uniform(*size[2])
        img.disc(cx, cy, r, lambda x, y, d: mix(light, dark, d))
    return img


def tile_rocks(seed):
    return tile_blobs(seed + 5, 3, ((8, 24), (10, 24), (4, 7)), (170, 170, 160, 255), (104, 104, 100, 255))


def tile_bush(seed):
    return tile_blobs(seed + 6, 5, ((10, 22), (12, 22), (6, 9)), (86, 160, 70, 255), (36, 96, 36, 255))


def tileset():
    tiles = [tile_grass(1), tile_grass(2, True), tile_path(3), tile_wall(4), tile_water(0), tile_water(1),
             tile_tall_grass(5), tile_planks(6), tile_roof(7), tile_ravine(8), tile_pad(), tile_portal(),
             tile_sand(9), tile_rocks(10), tile_bush(11), Image(TILE, TILE)]
    return sheet_of(tiles), tiles


def sheet_of(tiles):
    """The tileset picture: the tiles in rows of COLUMNS, numbered from 0."""
    sheet = Image(COLUMNS * TILE, (len(tiles) + COLUMNS - 1) // COLUMNS * TILE)
    for n, t in enumerate(tiles):
        ox, oy = (n % COLUMNS) * TILE, (n // COLUMNS) * TILE
        for y in range(TILE):
            sheet.px[((oy + y) * sheet.w + ox) * 4:((oy + y) * sheet.w + ox + TILE) * 4] = \
                t.px[y * TILE * 4:(y + 1) * TILE * 4]
    return sheet


def average(img):
    """The tile's colour: the mean of its pixels weighted by their alpha."""
    total, rgb = 0, [0, 0, 0]
    for i in range(0, len(img.px), 4):
        a = img.px[i + 3]
        total += a
        for k in range(3):
            rgb[k] += img.px[i + k] * a
    if total == 0:
        return (0, 0, 0, 0)
    return tuple(round(c / total) for c in rgb) + (round(total / (len(img.px) // 4)),)


# ---- the world -------------------------------------------------------------------

def world():
    """The logic grid (flags per tile) and the ground layer (tile numbers + 1)."""
    flags = [[WALK] * W for _ in range(H)]
    ground = [[GRASS + 1] * W for _ in range(H)]
    rnd = random.Random(1001)
    for y in range(H):
        for x in range(W):
            if rnd.random() < 0.12:
                ground[y][x] = FLOWERS + 1

    def area(x0, y0, x1, y1, tile, flag):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                ground[y][x] = tile + 1
                flags[y][x] = flag

    # Roads through the entry point, then the sand around the pond.
    area(2, 24, W - 3, 24, PATH, WALK)
    area(32, 2, 32, H - 3, PATH, WALK)
    area(43, 5, 53, 15, SAND, WALK)
    area(44, 6, 52, 14, WATER, 0)                 # the pond
    area(20, 2, 22, 20, RAVINE, 0)                # the ravine
    area(8, 30, 14, 38, TALL, WALK | SHIELD)      # tall grass: walkable, see-through
    area(36, 30, 40, 31, ROOF, 0)                 # the house
    area(36, 32, 40, 33, PLANKS, 0)
    for y in range(H):                            # the border wall, two tiles deep
        for x in range(W):
            if x < 2 or y < 2 or x >= W - 2 or y >= H - 2:
                ground[y][x] = WALL + 1
                flags[y][x] = 0
    ground[10][18] = PATH + 1                     # under the jump point
    ground[10][25] = PATH + 1                     # its landing tile
    return flags, ground


def decor():
    """A sparse layer of 64-pixel cells: rocks and bushes on open grass."""
    cols, rows = W * TILE // 64, H * TILE // 64
    cells = [[0] * cols for _ in range(rows)]
    for (cx, cy, tile) in ((3, 3, BUSH), (6, 4, ROCKS), (13, 7, BUSH), (27, 4, ROCKS), (28, 19, BUSH),
                           (5, 20, ROCKS), (24, 15, BUSH), (29, 9, BUSH), (13, 21, ROCKS), (2, 11, BUSH)):
        cells[cy][cx] = tile + 1
    return cols, rows, cells


def centre(t):
    """The map pixel at the middle of logic tile t (along either axis)."""
    return t * TILE + TILE // 2


def objects():
    """(id, type, x, y, look, data, data2): the jump point, the portal back to
    the entry point and the east gate to the wolf wood (scene 1005)."""
    return [
        (1, 1, centre(18), centre(10), PAD + 1, "18,10,18,10,25,10", ""),
        (2, 0, centre(58), centre(40), PORTAL + 1, "58,40", "回城点"),
        (3, 0, centre(60), centre(24), PORTAL + 1, "60,24", "苍狼林"),
    ]


# ---- the map file ----------------------------------------------------------------

def text(s):
    b = s.encode("utf-8")
    return struct.pack("<H", len(b)) + b


def chunk(tag, body):
    return tag + struct.pack("<I", len(body)) + body


def map_file(flags, ground, tiles):
    return mmap(flags, ground, tiles, "tiles/village.png", (WATER, 600), objects(), decor()[2])


def mmap(flags, ground, tiles, tileset, animated, objs, decor_cells=None):
    """The map file: the logic grid, the tileset (`animated` is the first
    frame of its two-frame tile and the milliseconds a frame), the ground
    layer, the 64-pixel decor layer when given, and the objects."""
    w, h = len(flags[0]), len(flags)
    out = b"MMAP" + struct.pack("<HHHH", 1, 0, w, h)
    out += chunk(b"GRID", bytes(f for row in flags for f in row))
    tset = struct.pack("<HHHH", TILE, TILE, COLUMNS, len(tiles)) + text(tileset)
    for n, t in enumerate(tiles):
        r, g, b, a = average(t)
        frames, ms = (2, animated[1]) if n == animated[0] else (1, 0)
        tset += struct.pack("<BBBBBH", r, g, b, a, frames, ms)
    out += chunk(b"TSET", tset)
    out += chunk(b"TLAY", struct.pack("<HH", TILE, TILE) + text("ground") +
                 b"".join(struct.pack("<H", c) for row in ground for c in row))
    if decor_cells is not None:
        out += chunk(b"TLAY", struct.pack("<HH", 64, 64) + text("decor") +
                     b"".join(struct.pack("<H", c) for row in decor_cells for c in row))
    body = struct.pack("<H", 100) + text("objects") + struct.pack("<I", len(objs))
    for (oid, kind, x, y, look, data, data2) in objs:
        body += struct.pack("<IiiiH", oid, kind, x, y, look) + text(data) + text(data2)
    out += chunk(b"OLAY", body)
    return out


def preview(ground, tiles):
    """The mini map: two pixels a tile in the tiles' colours, softly blurred."""
    colours = [average(t) for t in tiles]
    img = Image(len(ground[0]) * 2, len(ground) * 2)
    for y in range(img.h):
        for x in range(img.w):
            c = colours[ground[y // 2][x // 2] - 1]
            i = (y * img.w + x) * 4
            img.px[i:i + 4] = bytes(c[:3]) + b"\xff"
    blurred = Image(img.w, img.h)
    for y in range(img.h):
        for x in range(img.w):
            acc, n = [0, 0, 0], 0
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    xx, yy = min(max(x + dx, 0), img.w - 1), min(max(y + dy, 0), img.h - 1)
                    p = img.get(xx, yy)
                    acc = [acc[k] + p[k] for k in range(3)]
                    n += 1
            i = (y * img.w + x) * 4
            blurred.px[i:i + 4] = bytes(round(a / n) for a in acc) + b"\xff"
    return blurred


def main():
    sheet, tiles = tileset()
    flags, ground = world()
    png("map/tiles/village.png", sheet)
    write("map/1001.mmap", map_file(flags, ground, tiles))
    jpeg("scene/mini_map/1001.jpg", preview(ground, tiles), quality=80)


if __name__ == "__main__":
    main()
