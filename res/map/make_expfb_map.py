#!/usr/bin/env python3
"""Draws the development world's wolf wood and writes it twice:

    res/map/100.mmap            the experience dungeon, scene 100 (妖狼林)
    res/map/1005.mmap           the field scene 1005 (苍狼林), the same wood
                                with the portal "青石村" back to the village
    res/scene/mini_map/<id>.jpg the blurred previews shown while tiles load
    res/nopack/maps/<id>.png    their map pictures (4 pixels a tile)

A clearing in a wolf wood: the village's tileset (res/map/tiles/village.png,
drawn by make_map.py), the same size as the village (64 x 48 tiles) so that
the server's checks of a walk hold in both. The hero comes in on the road at
tile (32, 24); the waves of wolves come in the clearing south-east of it,
tiles (31, 28) to (48, 42) (the dungeon table's refresh range), which is all
walkable ground. In the dungeon there is no NPC, no portal, no jump point:
the way out is the dungeon's exit button. In the field scene the road from
the west starts at the portal on tile (4, 24), which leads to the village's
east gate; the forester and the wood's herbs stand by the entry, its wolves
in the clearing.

Plain shapes and a seeded noise; needs only Python and gives the same bytes
on every run. Run from anywhere:

    python3 res/map/make_expfb_map.py
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "ui", "login"))
import make_map  # noqa: E402
import make_map_pictures  # noqa: E402
from make_art import jpeg, png, write  # noqa: E402

W, H = make_map.W, make_map.H
TILE = make_map.TILE
WALK, SHIELD = make_map.WALK, make_map.SHIELD
GRASS, FLOWERS, PATH, WALL, WATER = make_map.GRASS, make_map.FLOWERS, make_map.PATH, make_map.WALL, make_map.WATER
TALL, SAND, ROCKS, BUSH = make_map.TALL, make_map.SAND, make_map.ROCKS, make_map.BUSH

# The waves' ground (both corners included) and the entry tile.
CLEARING = (31, 28, 48, 42)
ENTRY = (32, 24)


def clumps(step=6, seed=101):
    """A smooth field from 0 to 1 over the tiles: random heights every `step`
    tiles, eased between them."""
    rnd = random.Random(seed)
    cols, rows = W // step + 2, H // step + 2
    heights = [[rnd.random() for _ in range(cols)] for _ in range(rows)]

    def ease(t):
        return t * t * (3 - 2 * t)

    def field(x, y):
        gx, gy = x / step, y / step
        ix, iy = int(gx), int(gy)
        tx, ty = ease(gx - ix), ease(gy - iy)
        top = heights[iy][ix] * (1 - tx) + heights[iy][ix + 1] * tx
        bottom = heights[iy + 1][ix] * (1 - tx) + heights[iy + 1][ix + 1] * tx
        return top * (1 - ty) + bottom * ty
    return field


def world():
    """The logic grid (flags per tile) and the ground layer (tile numbers + 1)."""
    flags = [[WALK] * W for _ in range(H)]
    ground = [[GRASS + 1] * W for _ in range(H)]
    rnd = random.Random(100)

    def area(x0, y0, x1, y1, tile, flag):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                ground[y][x] = tile + 1
                flags[y][x] = flag

    # The wood: tall grass growing in clumps off the clearing and the road
    # (a smooth field, its edges ragged), thickets (blocked) dotted through it.
    field = clumps()
    for y in range(H):
        for x in range(W):
            if field(x, y) + 0.3 * (rnd.random() - 0.5) > 0.52:
                ground[y][x] = TALL + 1
                flags[y][x] = WALK | SHIELD
    for _ in range(60):
        x, y = rnd.randrange(3, W - 4), rnd.randrange(3, H - 4)
        area(x, y, x + 1, y + 1, BUSH, 0)
    # The trampled clearing of the waves, ringed with sand.
    x0, y0, x1, y1 = CLEARING
    area(x0 - 1, y0 - 1, x1 + 1, y1 + 1, SAND, WALK)
    area(x0, y0, x1, y1, GRASS, WALK)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if rnd.random() < 0.15:
                ground[y][x] = FLOWERS + 1
    # The road in from the west to the entry, and on to the clearing.
    area(2, ENTRY[1], ENTRY[0] + 2, ENTRY[1], PATH, WALK)
    area(ENTRY[0], ENTRY[1], ENTRY[0], y0 - 2, PATH, WALK)
    # Ground around the entry kept open (six tiles each way).
    for y in range(ENTRY[1] - 6, ENTRY[1] + 7):
        for x in range(ENTRY[0] - 6, ENTRY[0] + 7):
            if flags[y][x] == 0:
                ground[y][x] = GRASS + 1
                flags[y][x] = WALK
    # A dark pool in the north of the wood.
    area(44, 6, 52, 12, WATER, 0)
    # The wood's edge: rocks two tiles deep.
    for y in range(H):
        for x in range(W):
            if x < 2 or y < 2 or x >= W - 2 or y >= H - 2:
                ground[y][x] = ROCKS + 1
                flags[y][x] = 0
    return flags, ground


def decor():
    """64-pixel cells: rocks and bushes in the wood, none in the clearing."""
    cols, rows = W * TILE // 64, H * TILE // 64
    cells = [[0] * cols for _ in range(rows)]
    for (cx, cy, tile) in ((4, 4, BUSH), (8, 6, ROCKS), (12, 18, BUSH), (26, 5, BUSH), (6, 14, ROCKS),
                           (28, 20, BUSH), (18, 3, ROCKS), (10, 21, BUSH), (29, 12, ROCKS), (3, 9, BUSH)):
        cells[cy][cx] = tile + 1
    return cols, rows, cells


# The field scene's portal back to the village.
GATE = (4, 24)


def objects():
    """(id, type, x, y, look, data, data2): the field scene's portal."""
    centre = make_map.centre
    return [(1, 0, centre(GATE[0]), centre(GATE[1]), make_map.PORTAL + 1, "%d,%d" % GATE, "青石村")]


def map_file(flags, ground, tiles, objs=()):
    return make_map.mmap(flags, ground, tiles, "tiles/village.png", (WATER, 600), objs, decor()[2])


def main():
    _, tiles = make_map.tileset()
    flags, ground = world()
    for scene, objs in ((100, ()), (1005, objects())):
        write("map/%d.mmap" % scene, map_file(flags, ground, tiles, objs))
        jpeg("scene/mini_map/%d.jpg" % scene, make_map.preview(ground, tiles), quality=80)
        png("nopack/maps/%d.png" % scene, make_map_pictures.picture(ground, tiles, W, H))


if __name__ == "__main__":
    main()
