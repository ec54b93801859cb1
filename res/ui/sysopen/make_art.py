#!/usr/bin/env python3
"""Writes the sprite sheet of the feature reveals (res/ui/sysopen/0.png with
its frame list 0.json): the two caption plates (t1 a new look, t2 a newly
opened feature), the name plate and the three skill-kind marks. Plain shapes
drawn with the login art's helpers; needs only Python. Run from anywhere:

    python3 res/ui/sysopen/make_art.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login"))
import make_art as art  # noqa: E402


def plate(w, h, colour):
    img = art.title_plate(w, h, colour)
    # Three bars in the middle stand for the caption's lettering.
    for i in range(3):
        x0 = w * (0.3 + 0.14 * i)
        img.rounded_rect(x0, h * 0.35, x0 + w * 0.1, h * 0.65, 4, art.flat(art.hexc("#fff4cc")))
    return img


def skill_mark(colour):
    img = art.Image(60, 60)
    img.disc(30, 30, 27, lambda x, y, d: art.hexc("#2a1c10"))
    img.ring(30, 30, 26, 3, colour)
    img.disc(30, 30, 12, lambda x, y, d: colour)
    return img


def main():
    frames = [
        ("t1.png", plate(360, 90, art.hexc("#7a3f9a"))),
        ("t2.png", plate(360, 90, art.hexc("#b5462b"))),
        ("name_bg.png", art.panel(300, 54)),
        ("new_skill1.png", skill_mark(art.hexc("#e6c878"))),
        ("new_skill2.png", skill_mark(art.hexc("#6fc3e6"))),
        ("new_skill3.png", skill_mark(art.hexc("#8fe66f"))),
    ]
    width = max(img.w for _, img in frames)
    height = sum(img.h for _, img in frames)
    sheet = art.Image(width, height)
    listed = []
    y = 0
    for name, img in frames:
        for py in range(img.h):
            for px in range(img.w):
                sheet.blend(px, y + py, img.get(px, py))
        listed.append({"name": "ui/sysopen/" + name, "rect": [0, y, img.w, img.h]})
        y += img.h
    art.png("ui/sysopen/0.png", sheet)
    art.write("ui/sysopen/0.json", (json.dumps({"frames": listed}, indent=2) + "\n").encode())


if __name__ == "__main__":
    main()
