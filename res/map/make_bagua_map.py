#!/usr/bin/env python3
"""Draws the development world's bagua realm, scene 1024 (八卦地宫), and
writes it:

    res/map/1024.mmap            the map file (format: docs/map-format.md)
    res/scene/mini_map/1024.jpg  the blurred preview shown while tiles load
    res/nopack/maps/1024.png     its map picture (4 pixels a tile)

An underground palace in the cave's tileset (res/map/tiles/cave.png, drawn
by make_cave_map.py), large enough for every place the realm's table
(res/data/config/activity/baguamijing/BaGuaMiJingConf.json) names: 228 x 136
tiles, rock two tiles deep all round, so that its farthest hunting ground
(the water beasts' up to tile (223, 124)) and the chests' range (9, 16) to
(211, 131) lie on the floor. The guardian's altar stands in the middle round
the boss's tile (122, 71), with the broken seal under it; the four hunting
grounds are the table's born areas: moss where the herbs grow (17, 21) to
(53, 36), embers in the fire beasts' (179, 21) to (209, 38), still pools
beside the water beasts' (193, 110) to (223, 124), rubble in the earth
giants' (17, 106) to (54, 126). The table's six entry points are floor too;
the hero comes in on (104, 106), the one nearest the altar. Rock pillars
stand in rows across the halls, never on the table's places nor next to
them; every floor tile of those places can be walked to from the entry
(the script stops with an error otherwise).

Plain shapes and a seeded noise; needs only Python and gives the same bytes
on every run. Run from anywhere:

    python3 res/map/make_bagua_map.py
"""
import json
import os
import random
import sys
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "ui", "login"))
import make_cave_map  # noqa: E402
import make_map  # noqa: E402
import make_map_pictures  # noqa: E402
from make_art import jpeg, png, write  # noqa: E402

W, H = 228, 136
SCENE = 1024
WALK = make_map.WALK
FLOOR, FLOOR2, ROCK, RUBBLE, CRYSTAL, BONES, MOUTH, SEAL = range(8)
MOSS, POOL, POOL2, EMBERS, BLANK = range(8, 13)

TABLE = os.path.join(HERE, "..", "data", "config", "activity", "baguamijing", "BaGuaMiJingConf.json")
ENTRY = (104, 106)


def table_places():
    """The table's born areas (herbs, the three beasts, the boss, the
    chests) as (x0, y0, x1, y1), and its entry points."""
    with open(TABLE, encoding="utf-8") as f:
        conf = json.load(f)
    areas = [tuple(row["bornArea"]) for row in conf["monsterConf"]]
    boss = conf["bossConf"][0]
    areas.append(tuple(boss["bornArea"]))
    chests = [tuple(row["bornArea"]) for row in boss.get("baoxiangConf", [])]
    pos = conf["enterPos"]
    entries = [(pos[i], pos[i + 1]) for i in range(0, len(pos) - 1, 2)]
    return areas, boss["bornArea"][:2], chests, entries


def world():
    """The logic grid (flags per tile) and the ground layer (tile numbers + 1)."""
    areas, boss, chests, entries = table_places()
    rnd = random.Random(SCENE)
    flags = [[WALK] * W for _ in range(H)]
    ground = [[(FLOOR2 if rnd.random() < 0.3 else FLOOR) + 1 for _ in range(W)] for _ in range(H)]

    def paint(x, y, tile, flag=None):
        ground[y][x] = tile + 1
        if flag is not None:
            flags[y][x] = flag

    def near_place(x, y, margin):
        for (x0, y0, x1, y1) in areas:
            if x0 - margin <= x <= x1 + margin and y0 - margin <= y <= y1 + margin:
                return True
        return any(abs(x - ex) <= margin and abs(y - ey) <= margin for ex, ey in entries)

    # The hunting grounds' floors.
    looks = [MOSS, EMBERS, FLOOR2, RUBBLE]
    for (x0, y0, x1, y1), look in zip(areas[:4], looks):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if rnd.random() < 0.35:
                    paint(x, y, look)
    # Still pools beside the water beasts' ground, bones among the giants'.
    wx0, wy0, wx1, wy1 = areas[2]
    for (cx, cy) in ((wx0 - 6, wy0 + 3), (wx0 - 5, wy1 - 2), (wx0 + 8, wy0 - 5), (wx1 - 10, wy0 - 5)):
        for y in range(cy - 1, cy + 2):
            for x in range(cx - 2, cx + 3):
                paint(x, y, POOL, 0)
    gx0, gy0, gx1, gy1 = areas[3]
    for _ in range(10):
        paint(rnd.randint(gx0, gx1), rnd.randint(gy0, gy1), BONES)
    # Rock pillars in rows across the halls, clear of the table's places.
    for y in range(8, H - 8, 11):
        for x in range(8 + (y // 11 % 2) * 6, W - 8, 12):
            if near_place(x, y, 3) or near_place(x + 1, y + 1, 3):
                continue
            for (px, py) in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
                paint(px, py, ROCK, 0)
    # The guardian's altar: a ring of crystals round a floor of embers, the
    # broken seal on the boss's tile.
    bx, by = boss
    for y in range(by - 7, by + 8):
        for x in range(bx - 7, bx + 8):
            d = ((x - bx) ** 2 + (y - by) ** 2) ** 0.5
            if 6.2 <= d <= 7.0 and (x + y) % 3 == 0 and not near_place(x, y, 0):
                paint(x, y, CRYSTAL, 0)
            elif d < 6.0:
                paint(x, y, EMBERS if rnd.random() < 0.25 else FLOOR, WALK)
    paint(bx, by, SEAL, WALK)
    # The entry points: plain floor.
    for (ex, ey) in entries:
        paint(ex, ey, FLOOR, WALK)
    # The palace's walls: rock two tiles deep.
    for y in range(H):
        for x in range(W):
            if x < 2 or y < 2 or x >= W - 2 or y >= H - 2:
                paint(x, y, ROCK, 0)
    return flags, ground, areas, chests, entries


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


def decor(flags):
    """64-pixel cells: a few crystals on the rock pillars' tops."""
    cols, rows = W // 2, H // 2
    cells = [[0] * cols for _ in range(rows)]
    rnd = random.Random(SCENE + 1)
    for cy in range(rows):
        for cx in range(cols):
            if flags[cy * 2][cx * 2] == 0 and ground_rock(flags, cx * 2, cy * 2) and rnd.random() < 0.15:
                cells[cy][cx] = CRYSTAL + 1
    return cells


def ground_rock(flags, x, y):
    return all(flags[y + dy][x + dx] == 0 for dx in (0, 1) for dy in (0, 1) if x + dx < W and y + dy < H)


def main():
    _, tiles = make_cave_map.tileset()
    flags, ground, areas, chests, entries = world()
    reached = reachable(flags, ENTRY)
    wanted = [(x, y) for (x0, y0, x1, y1) in areas for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]
    wanted += entries
    for tile in wanted:
        if tile not in reached:
            raise SystemExit("make_bagua_map: tile %s cannot be walked to from the entry" % (tile,))
    for (x0, y0, x1, y1) in chests:
        if not (0 <= x0 <= x1 < W and 0 <= y0 <= y1 < H):
            raise SystemExit("make_bagua_map: the chests' range %s is off the map" % ((x0, y0, x1, y1),))
    data = make_map.mmap(flags, ground, tiles, "tiles/cave.png", (POOL, 700), [], decor(flags))
    write("map/%d.mmap" % SCENE, data)
    jpeg("scene/mini_map/%d.jpg" % SCENE, make_map.preview(ground, tiles), quality=80)
    png("nopack/maps/%d.png" % SCENE, make_map_pictures.picture(ground, tiles, W, H))


if __name__ == "__main__":
    main()
