#!/usr/bin/env python3
"""Draws the development world's cave, scene 521 (镇妖洞), the story dungeon
of the main quest 镇妖洞 (dungeon 26), and writes it:

    res/map/521.mmap            the map file (format: docs/map-format.md)
    res/map/tiles/cave.png      its tileset
    res/scene/mini_map/521.jpg  the blurred preview shown while tiles load
    res/nopack/maps/521.png     its map picture (4 pixels a tile)

A cave under the hill: rock all round, a chamber inside the mouth where the
hero comes in (the dungeon table's entry tile (51, 35)), a winding tunnel
north-west, and the lair of 灵山巫王 round the dungeon table's refresh range
(24, 12) to (25, 13), with the seal stone the boss broke. The cave's mouth,
the portal "洞口" on tile (56, 39), leads back to the village. The map is as
large as the village (64 x 48 tiles), so that the server's checks of a walk
hold in both.

Plain shapes and a seeded noise; needs only Python and gives the same bytes
on every run. Run from anywhere:

    python3 res/map/make_cave_map.py
"""
import math
import os
import random
import sys
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "ui", "login"))
import make_map  # noqa: E402
import make_map_pictures  # noqa: E402
from make_art import Image, jpeg, mix, png, write  # noqa: E402

W, H = make_map.W, make_map.H
TILE = make_map.TILE
WALK, SHIELD = make_map.WALK, make_map.SHIELD

# Tiles of the cave's tileset (numbers from 0, row by row).
FLOOR, FLOOR2, ROCK, RUBBLE, CRYSTAL, BONES, MOUTH, SEAL = range(8)
MOSS, POOL, POOL2, EMBERS, BLANK = range(8, 13)

ENTRY = (51, 35)
MOUTH_TILE = (56, 39)
LAIR = (24, 12, 25, 13)


# ---- the tiles -------------------------------------------------------------------

def tile_floor(seed, base=(78, 66, 58)):
    img = Image(TILE, TILE)
    make_map.noisy(img, base, 7, seed)
    rnd = random.Random(seed + 1)
    for _ in range(7):
        img.disc(rnd.uniform(3, 29), rnd.uniform(3, 29), rnd.uniform(0.8, 1.8),
                 lambda x, y, d: (56, 46, 40, 255))
    return img


def tile_rock(seed):
    img = Image(TILE, TILE)
    make_map.noisy(img, (44, 38, 40), 6, seed)
    rnd = random.Random(seed + 2)
    for _ in range(4):
        cx, cy, r = rnd.uniform(6, 26), rnd.uniform(6, 26), rnd.uniform(5, 9)
        img.disc(cx, cy, r, lambda x, y, d: mix((82, 72, 72, 255), (36, 30, 32, 255), d))
    return img


def tile_rubble(seed):
    img = tile_floor(seed)
    rnd = random.Random(seed + 3)
    for _ in range(5):
        cx, cy, r = rnd.uniform(5, 27), rnd.uniform(5, 27), rnd.uniform(2.5, 4.5)
        img.disc(cx, cy, r, lambda x, y, d: mix((120, 106, 98, 255), (62, 54, 50, 255), d))
    return img


def tile_crystal(seed):
    img = tile_rock(seed)
    for (x0, h, w) in ((9, 22, 5), (17, 27, 6), (24, 18, 4)):
        top = TILE - 3 - h
        img.polygon([(x0 - w / 2, TILE - 3), (x0, top), (x0 + w / 2, TILE - 3)],
                    lambda x, y: mix((170, 240, 255, 255), (70, 120, 200, 255), (y - top) / max(1, h)))
    return img


def tile_bones(seed):
    img = tile_floor(seed + 7)
    bone = (222, 214, 190, 255)
    for (x0, y0, x1, y1) in ((6, 20, 20, 12), (12, 26, 26, 22)):
        steps = 24
        for k in range(steps + 1):
            t = k / steps
            img.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.4, lambda x, y, d: bone)
        for (x, y) in ((x0, y0), (x1, y1)):
            img.disc(x, y, 2.2, lambda xx, yy, d: bone)
    img.disc(24, 9, 4, lambda x, y, d: mix((236, 228, 206, 255), (170, 160, 140, 255), d))
    img.disc(22.5, 8.5, 0.9, lambda x, y, d: (40, 30, 30, 255))
    img.disc(25.5, 8.5, 0.9, lambda x, y, d: (40, 30, 30, 255))
    return img


def tile_mouth():
    # The village's way-out tile in the daylight of the cave's mouth.
    return make_map.tile_portal((255, 246, 210, 255), (150, 190, 120, 170), (236, 210, 140, 255),
                                (255, 252, 236, 230))


def tile_seal():
    img = tile_floor(40, (70, 58, 60))
    img.disc(16, 16, 14, lambda x, y, d: mix((150, 60, 60, 255), (70, 30, 36, 255), d))
    img.ring(16, 16, 14, 1.6, (230, 170, 80, 255))
    img.ring(16, 16, 8, 1.2, (230, 170, 80, 255))
    for k in range(6):
        a = k * math.pi / 3
        img.disc(16 + 11 * math.cos(a), 16 + 11 * math.sin(a), 1.5, lambda x, y, d: (255, 210, 120, 255))
    return img


def tile_moss(seed):
    img = tile_floor(seed)
    rnd = random.Random(seed + 4)
    for _ in range(16):
        img.disc(rnd.uniform(2, 30), rnd.uniform(2, 30), rnd.uniform(1, 2.4), lambda x, y, d: (66, 104, 58, 220))
    return img


def tile_pool(frame):
    return make_map.tile_water(frame, (34, 60, 86, 255), (20, 34, 56, 255), (110, 170, 210, 180), 6)


def tile_embers(seed):
    img = tile_floor(seed, (70, 52, 44))
    rnd = random.Random(seed + 5)
    for _ in range(9):
        img.disc(rnd.uniform(4, 28), rnd.uniform(4, 28), rnd.uniform(0.8, 1.6),
                 lambda x, y, d: mix((255, 200, 90, 255), (200, 60, 30, 255), d))
    return img


def tileset():
    tiles = [tile_floor(1), tile_floor(2, (72, 62, 56)), tile_rock(3), tile_rubble(4), tile_crystal(5),
             tile_bones(6), tile_mouth(), tile_seal(), tile_moss(7), tile_pool(0), tile_pool(1), tile_embers(8),
             Image(TILE, TILE)]
    return make_map.sheet_of(tiles), tiles


# ---- the cave --------------------------------------------------------------------

def world():
    """The logic grid (flags per tile) and the ground layer (tile numbers + 1)."""
    flags = [[0] * W for _ in range(H)]
    ground = [[ROCK + 1] * W for _ in range(H)]
    rnd = random.Random(521)

    def dig(cx, cy, r):
        for y in range(max(2, int(cy - r) - 1), min(H - 2, int(cy + r) + 2)):
            for x in range(max(2, int(cx - r) - 1), min(W - 2, int(cx + r) + 2)):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    flags[y][x] = WALK
                    ground[y][x] = (FLOOR2 if rnd.random() < 0.3 else FLOOR) + 1

    # The chamber inside the mouth, and the mouth's passage south-east.
    dig(51.5, 35.5, 6.5)
    for t in range(0, 11):
        dig(51.5 + t * 0.5, 35.5 + t * 0.4, 2.6)
    # The winding tunnel to the lair: a chain of discs through these points.
    path = [(51.5, 35.5), (46, 33), (42, 28), (40, 22), (35, 19), (30, 15.5), (24.5, 12.5)]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for k in range(steps + 1):
            t = k / steps
            dig(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.4 + 0.6 * math.sin(k * 0.7))
    # A side pocket with a still pool, off the tunnel.
    dig(44, 40, 3.5)
    dig(46.5, 36.5, 2.0)
    # The lair: wide and round around the refresh range.
    dig(24.5, 11.5, 7.5)
    dig(19.5, 9.0, 4.0)

    def paint(x, y, tile, flag=None):
        ground[y][x] = tile + 1
        if flag is not None:
            flags[y][x] = flag

    # Moss and rubble along the tunnel, embers in the lair.
    for y in range(H):
        for x in range(W):
            if flags[y][x] != WALK:
                continue
            r = rnd.random()
            near_lair = (x - 24.5) ** 2 + (y - 11.5) ** 2 < 40
            if near_lair and r < 0.12:
                paint(x, y, EMBERS)
            elif r < 0.07:
                paint(x, y, MOSS)
            elif r < 0.10:
                paint(x, y, RUBBLE)
    # The pool in the side pocket (not walkable).
    for (x, y) in ((43, 40), (44, 40), (45, 40), (43, 41), (44, 41), (44, 39)):
        paint(x, y, POOL, 0)
    # Crystals in the rock next to the floor, a few of them.
    for y in range(3, H - 3):
        for x in range(3, W - 3):
            if flags[y][x] == 0 and ground[y][x] == ROCK + 1 and rnd.random() < 0.05:
                if any(flags[y + dy][x + dx] == WALK for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    paint(x, y, CRYSTAL)
    # Bones on the way in and in the lair.
    for (x, y) in ((47, 32), (38, 21), (29, 17), (20, 14), (28, 8)):
        if flags[y][x] == WALK:
            paint(x, y, BONES, WALK)
    # The broken seal in the lair (the boss stood on it), walkable.
    for (x, y) in ((21, 8), (22, 8), (21, 9), (22, 9)):
        paint(x, y, SEAL, WALK)
    # The lair's refresh range is plain floor.
    for y in range(LAIR[1], LAIR[3] + 1):
        for x in range(LAIR[0], LAIR[2] + 1):
            paint(x, y, FLOOR, WALK)
    # The mouth.
    paint(MOUTH_TILE[0], MOUTH_TILE[1], MOUTH, WALK)
    return flags, ground


def reachable(flags, start):
    """The walkable tiles a walk from the start reaches (four neighbours)."""
    seen = {start}
    queue = deque([start])
    while queue:
        x, y = queue.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (x + dx, y + dy)
            if 0 <= n[0] < W and 0 <= n[1] < H and n not in seen and flags[n[1]][n[0]] & WALK:
                seen.add(n)
                queue.append(n)
    return seen


def objects():
    """(id, type, x, y, look, data, data2): the cave's mouth."""
    centre = make_map.centre
    return [(1, 0, centre(MOUTH_TILE[0]), centre(MOUTH_TILE[1]), MOUTH + 1,
             "%d,%d" % MOUTH_TILE, "洞口")]


def map_file(flags, ground, tiles):
    return make_map.mmap(flags, ground, tiles, "tiles/cave.png", (POOL, 700), objects())


def main():
    sheet, tiles = tileset()
    flags, ground = world()
    reached = reachable(flags, ENTRY)
    for tile in [MOUTH_TILE] + [(x, y) for x in range(LAIR[0], LAIR[2] + 1) for y in range(LAIR[1], LAIR[3] + 1)]:
        if tile not in reached:
            raise SystemExit("make_cave_map: tile %s cannot be walked to from the entry" % (tile,))
    png("map/tiles/cave.png", sheet)
    write("map/521.mmap", map_file(flags, ground, tiles))
    jpeg("scene/mini_map/521.jpg", make_map.preview(ground, tiles), quality=80)
    png("nopack/maps/521.png", make_map_pictures.picture(ground, tiles, W, H))


if __name__ == "__main__":
    main()
