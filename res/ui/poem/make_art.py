#!/usr/bin/env python3
"""Writes the scene title card's pictures: for each scene prefix a background
landscape (res/ui/jpg/poem/<prefix>_bg.png) and, in the sprite sheet
res/ui/poem/0.png with its frame list 0.json, the title column (80 x 176)
and the two verse columns (30 x 180) as brush marks. Plain shapes drawn
with the login art's helpers; needs only Python. Run from anywhere:

    python3 res/ui/poem/make_art.py
"""
import json
import os
import random
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login"))
import make_art as art  # noqa: E402

# Prefix and the two tones of its landscape (sky top, ridge).
PREFIXES = [
    ("xian", "#3b5a86", "#24344f"), ("qing", "#4f7f5a", "#2c4a33"), ("cao", "#7c8a3e", "#4a5322"),
    ("ru", "#6e4f86", "#3f2c4f"), ("feng", "#a0603a", "#5a3320"), ("ming", "#2f4f6f", "#1b2c3f"),
    ("jin", "#9a7a30", "#57441a"), ("bing", "#6f9fbf", "#3b5a6f"), ("wu", "#5a5a6a", "#30303a"),
    ("hai", "#2f6f8f", "#1a3f52"), ("bu", "#7f3f3f", "#472222"),
]


def brush_column(w, h, rows, seed, colour):
    """A column of brush marks, one group per character row."""
    img = art.Image(w, h)
    rnd = random.Random(seed)
    step = h / rows
    for row in range(rows):
        y0 = row * step + step * 0.15
        for _ in range(3):
            x0, x1 = rnd.uniform(w * 0.1, w * 0.4), rnd.uniform(w * 0.6, w * 0.9)
            yy = y0 + rnd.uniform(0, step * 0.6)
            img.rounded_rect(x0, yy, x1, yy + max(2, step * 0.12), 1.5, art.flat(colour))
    return img


def title_column(seed):
    img = art.Image(80, 176)
    img.rounded_rect(4, 2, 76, 174, 8, art.flat(art.hexc("#2a1c10", 200)), 2, art.hexc("#e6c878"))
    marks = brush_column(56, 150, 3, seed, art.hexc("#ffe9b0"))
    for y in range(marks.h):
        for x in range(marks.w):
            img.blend(12 + x, 13 + y, marks.get(x, y))
    return img


def background(sky, ridge, seed):
    top = art.hexc(sky)
    low = art.hexc(ridge)
    return art.landscape(568, 320, [(0.0, art.mix(top, (20, 20, 30, 255), 0.5)), (1.0, top)],
                         [(0.75, 0.3, art.mix(low, top, 0.4), seed), (0.95, 0.25, low, seed + 1)],
                         moon=(440, 80, 26), stars=40, seed=seed)


def main():
    frames = []
    for i, (prefix, sky, ridge) in enumerate(PREFIXES):
        art.png("ui/jpg/poem/%s_bg.png" % prefix, background(sky, ridge, 10 + i * 3))
        frames.append((prefix + "_title.png", title_column(100 + i)))
        frames.append((prefix + "_1.png", brush_column(30, 180, 7, 200 + i, art.hexc("#fff4cc"))))
        frames.append((prefix + "_2.png", brush_column(30, 180, 7, 300 + i, art.hexc("#fff4cc"))))
    width = sum(img.w for _, img in frames)
    height = max(img.h for _, img in frames)
    sheet = art.Image(width, height)
    listed = []
    x = 0
    for name, img in frames:
        for py in range(img.h):
            for px in range(img.w):
                sheet.blend(x + px, py, img.get(px, py))
        listed.append({"name": "ui/poem/" + name, "rect": [x, 0, img.w, img.h]})
        x += img.w
    art.png("ui/poem/0.png", sheet)
    art.write("ui/poem/0.json", (json.dumps({"frames": listed}, indent=2) + "\n").encode())


if __name__ == "__main__":
    main()
