#!/usr/bin/env python3
"""Writes the climb tower's pictures (res/ui/climbtower/) and the experience
wheel figures that the tower and the wheel window show (a skeleton figure per
figure number n: res/ui/jingyanlun/xianlun/n/n.json with its idle
animation, texture.json and texture.png): the floor
cell's frame and highlight, the defeated stamp, the floor flag, the pointing
arrow and the page arrows. Plain shapes; needs only Python and is
deterministic. Run from anywhere:

    python3 res/ui/climbtower/make_art.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
sys.path.insert(0, UI)

import pngart as P  # noqa: E402

CLEAR = (0, 0, 0, 0)


def rgba(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def cell_bg(x, y, w, h):
    # A dark stone niche: lighter towards the top, a gold rim.
    if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
        return rgba("#b08a3c")
    t = y / h
    return (int(40 + 30 * (1 - t)), int(36 + 24 * (1 - t)), int(58 + 40 * (1 - t)), 235)


def select(x, y, w, h):
    d = min(x, y, w - 1 - x, h - 1 - y)
    if d < 4:
        return rgba("#ffd84a")
    if d < 8:
        return rgba("#ffd84a", 110)
    return CLEAR


def stamp(x, y, w, h):
    # A red seal ring with a bar across: the floor is beaten.
    cx, cy = w / 2, h / 2
    d = math.hypot(x - cx + 0.5, y - cy + 0.5)
    if w / 2 - 8 <= d <= w / 2 - 2:
        return rgba("#d0342c", 230)
    if abs((y - cy) - (x - cx) * 0.35) < 6 and d < w / 2 - 10:
        return rgba("#d0342c", 230)
    return CLEAR


def flag(x, y, w, h):
    if x < 4:
        return rgba("#5a4326")
    # A swallow-tailed pennant.
    if y < h * 0.6:
        depth = abs(y - h * 0.3) / (h * 0.3)
        if x < w - depth * w * 0.25:
            return rgba("#c8372d")
    return CLEAR


def arrow_down(x, y, w, h):
    # Points down: a shaft and a head.
    cx = w / 2
    if y < h * 0.5:
        return rgba("#ffe27a") if abs(x - cx) < w * 0.16 else CLEAR
    half = (h - y) / (h * 0.5) * (w / 2)
    return rgba("#ffe27a") if abs(x - cx) < half else CLEAR


def page_arrow(left):
    def pixel(x, y, w, h):
        cy = h / 2
        reach = (x if not left else w - 1 - x) / w
        return rgba("#f0d27a") if abs(y - cy) < (1 - reach) * h / 2 and reach < 0.9 else CLEAR
    return pixel


def wheel(level):
    colours = {1: "#6fc3ff", 2: "#7ee08a", 3: "#f2c14e", 4: "#ff7a6b"}
    base = rgba(colours[level])

    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2
        d = math.hypot(x - cx + 0.5, y - cy + 0.5)
        a = math.atan2(y - cy, x - cx)
        if d > w / 2 - 2:
            return CLEAR
        if d > w / 2 - 10:
            return base
        spokes = 4 + 2 * level
        if d < w * 0.12:
            return (255, 250, 220, 255)
        if abs(math.sin(a * spokes / 2)) < 0.12:
            return base
        glow = int(90 * (1 - d / (w / 2)))
        return (base[0] // 3, base[1] // 3, base[2] // 3, 80 + glow)
    return pixel


def main():
    out = HERE
    P.png(os.path.join(out, "cell_bg.png"), 200, 280, cell_bg)
    P.png(os.path.join(out, "select.png"), 210, 290, select)
    P.png(os.path.join(out, "defeat.png"), 72, 72, stamp)
    P.png(os.path.join(out, "flag.png"), 40, 56, flag)
    P.png(os.path.join(out, "arrow.png"), 40, 56, arrow_down)
    P.png(os.path.join(out, "left.png"), 44, 70, page_arrow(True))
    P.png(os.path.join(out, "right.png"), 44, 70, page_arrow(False))
    for level in range(1, 5):
        figure(level)


def figure(n):
    """The skeleton figure of wheel figure n: its picture is the whole atlas."""
    folder = os.path.join(UI, "jingyanlun", "xianlun", str(n))
    os.makedirs(folder, exist_ok=True)
    P.png(os.path.join(folder, "texture.png"), 120, 120, wheel(n))
    skeleton = {"frameRate": 24, "name": str(n),
                "armature": [{"name": "xianlun", "aabb": {"x": -60, "y": -60, "width": 120, "height": 120},
                              "animation": [{"name": "idle", "duration": 48, "playTimes": 0}]}]}
    atlas = {"name": str(n), "imagePath": "texture.png", "width": 120, "height": 120,
             "SubTexture": [{"name": "wheel", "x": 0, "y": 0, "width": 120, "height": 120}]}
    for name, doc in (("%d.json" % n, skeleton), ("texture.json", atlas)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
