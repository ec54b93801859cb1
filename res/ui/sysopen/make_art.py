#!/usr/bin/env python3
"""Writes the sprite sheet of the feature reveals (res/ui/sysopen/0.png with
its frame list 0.json): the two caption plates (t1 获得新外观, a new look; t2
新功能开启, a newly opened feature), the name plate and the three skill-kind
marks; and the backdrops of a spirit's reveal (async_ui/yuling/bg1.png to
bg7.png, one per advancement line). Plain shapes drawn with the login art's
helpers; needs only Python. Run from anywhere:

    python3 res/ui/sysopen/make_art.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login"))
import make_art as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cjktext  # noqa: E402


def plate(w, h, colour, words):
    """A caption plate with its words."""
    img = art.title_plate(w, h, colour)
    text = cjktext.fitted(words, w - 90, h - 20, 44, (255, 244, 204), stroke=(60, 20, 10), stroke_width=2)
    cjktext.centred(img, text, w / 2, h / 2)
    return img


def spirit_backdrop(line):
    """The backdrop of a spirit's reveal on advancement line 1 to 7: a halo in
    the line's colour over a dark ground, 320 x 240."""
    colours = ["#c8a050", "#80c0ff", "#e0e0f0", "#60d090", "#b080ff", "#ff8060", "#ff80c0"]
    colour = art.hexc(colours[line - 1])
    img = art.Image(320, 240)
    img.vertical_gradient([(0.0, art.hexc("#141828")), (1.0, art.hexc("#0a0c16"))])
    img.disc(160, 120, 114, lambda x, y, d: colour[:3] + (int(150 * max(0.0, 1 - d) ** 1.5),))
    img.ring(160, 120, 100, 3, colour[:3] + (160,))
    return img


def skill_mark(colour):
    img = art.Image(60, 60)
    img.disc(30, 30, 27, lambda x, y, d: art.hexc("#2a1c10"))
    img.ring(30, 30, 26, 3, colour)
    img.disc(30, 30, 12, lambda x, y, d: colour)
    return img


def main():
    frames = [
        ("t1.png", plate(360, 90, art.hexc("#7a3f9a"), "获得新外观")),
        ("t2.png", plate(360, 90, art.hexc("#b5462b"), "新功能开启")),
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
    for line in range(1, 8):
        art.png("async_ui/yuling/bg%d.png" % line, spirit_backdrop(line))


if __name__ == "__main__":
    main()
