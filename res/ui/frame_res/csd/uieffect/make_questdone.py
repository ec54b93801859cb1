#!/usr/bin/env python3
"""Writes the quest-done effect (UI effect 4): a golden seal, a ring with a
tick and a few sparks round it, that pops up over the upper middle of the
screen and fades. One additive sprite with its timeline, played once, and its
picture, drawn with the helpers of the level-up effects. Needs only Python.
Run from anywhere:

    python3 res/ui/frame_res/csd/uieffect/make_questdone.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("levelup", os.path.join(HERE, "make_levelup.py"))
levelup = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(levelup)

art, Image, hexc, key = levelup.art, levelup.Image, levelup.hexc, levelup.key


def segment_distance(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - t * vx, py - ay - t * vy)


def seal():
    """A golden ring round a tick, with eight short sparks outside it."""
    size = 200
    img = Image(size, size)
    c = size / 2
    tick = ((58, 104), (88, 134), (144, 72))
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - c, py - c)
            ring = max(0.0, 1 - abs(d - 70) / 6)
            glow = max(0.0, 1 - d / 64) * 0.35
            stroke = min(segment_distance(px, py, *tick[0], *tick[1]), segment_distance(px, py, *tick[1], *tick[2]))
            mark = max(0.0, 1 - max(0.0, stroke - 7) / 2.5) if d < 68 else 0.0
            a = (math.degrees(math.atan2(py - c, px - c)) + 360) % 45
            spark = max(0.0, 1 - abs(a - 22.5) / 3) * max(0.0, 1 - abs(d - 88) / 8) if d < 98 else 0.0
            cover = min(1.0, ring + glow + mark + spark)
            if cover > 0:
                img.blend(x, y, hexc("#fff1b0") if mark > 0.5 else hexc("#ffd25a"), cover)
    return img


def main():
    art.png("frame_res/uieffect/4/seal.png", seal())
    effect = levelup.layout(
        4, "frame_res/uieffect/4/seal.png",
        [("scale", key((0, 0.2), (12, 1.2), (24, 1.0))), ("opacity", key((0, 255), (50, 255), (75, 0)))], 75)
    # Centred on the point the caller plays it at.
    effect["root"]["children"][0]["children"][0]["anchor"] = [0.5, 0.5]
    levelup.write_json("ui/frame_res/csd/uieffect/uieffect_4.json", effect)


if __name__ == "__main__":
    main()
