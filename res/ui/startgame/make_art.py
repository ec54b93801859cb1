#!/usr/bin/env python3
"""Writes the pictures of the welcome dialog "startGameDialog" that greets a
new role at its first entry: the background (a mountain landscape on a
scroll), the hero's figure, the title plate and the line of brush writing
under it. Plain shapes drawn with the drawing helpers of the login art;
needs only Python, and writes the same bytes on every run. Run from
anywhere:

    python3 res/ui/startgame/make_art.py
"""
import importlib.util
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(RES, "ui", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, png, mix, hexc, flat, vgrad = art.Image, art.png, art.mix, art.hexc, art.flat, art.vgrad


def background(w, h):
    """A landscape at dawn inside a scroll with wooden rollers."""
    scene = art.landscape(w - 60, h - 24, [(0.0, hexc("#f6d7a4")), (0.55, hexc("#f2b98a")), (1.0, hexc("#c9805a"))],
                          [(0.62, 0.22, hexc("#8a6a7a", 230), 3), (0.76, 0.2, hexc("#5a4a62", 240), 5),
                           (0.9, 0.16, hexc("#2e2a3e"), 7)], moon=(w * 0.7, h * 0.22, 26), seed=11)
    img = Image(w, h)
    img.rounded_rect(22, 8, w - 22, h - 8, 6, flat(hexc("#efe2c0")), 3, hexc("#8a6a3a"))
    for y in range(scene.h):
        for x in range(scene.w):
            c = scene.get(x, y)
            img.blend(30 + x, 12 + y, c[:3] + (int(c[3] * 0.92),))
    for x0 in (0, w - 30):
        img.rounded_rect(x0, 0, x0 + 30, h, 10, vgrad(hexc("#9a6a3a"), hexc("#5a3a1a"), 0, h), 2, hexc("#3a2410"))
        img.rounded_rect(x0 + 4, h / 2 - 20, x0 + 26, h / 2 + 20, 6, flat(hexc("#d8b45a")))
    return img


def hero(w, h):
    figure = art.figure(hexc("#3a5a8c"), hexc("#1e2c4a"), hexc("#c8a040"), False, 1)
    img = Image(w, h)
    img.disc(w / 2, h * 0.45, w * 0.48, lambda x, y, d: (255, 240, 200, int(90 * max(0.0, 1 - d))))
    small = figure.scaled(int(figure.w * h / figure.h * 0.98), int(h * 0.98))
    ox = (w - small.w) // 2
    for y in range(small.h):
        for x in range(small.w):
            c = small.get(x, y)
            if c[3]:
                img.blend(ox + x, h - small.h + y, c)
    return img


def writing(w, h, seed):
    """A line of brush characters, one per 30 pixels."""
    img = Image(w, h)
    rnd = random.Random(seed)
    ink = hexc("#fff4d8")
    for k in range(w // 34):
        x0 = 8 + k * 34
        for _ in range(4):
            if rnd.random() < 0.5:
                y = rnd.uniform(h * 0.25, h * 0.7)
                img.rounded_rect(x0 + rnd.uniform(0, 6), y, x0 + rnd.uniform(18, 26), y + 3.2, 1.5, flat(ink))
            else:
                x = x0 + rnd.uniform(6, 20)
                img.rounded_rect(x, h * 0.22 + rnd.uniform(0, 6), x + 3.2, h * 0.6 + rnd.uniform(0, 12), 1.5, flat(ink))
    return img


def title(w, h):
    img = art.title_plate(w, h, hexc("#8a2a20"))
    marks = writing(w - 120, h - 30, 5)
    for y in range(marks.h):
        for x in range(marks.w):
            c = marks.get(x, y)
            if c[3]:
                img.blend(60 + x, 15 + y, c)
    return img


def main():
    png("ui/startgame/bg.png", background(760, 380))
    png("ui/startgame/role.png", hero(300, 460))
    png("ui/startgame/text.png", writing(420, 60, 3))
    png("ui/startgame/title.png", title(420, 90))


if __name__ == "__main__":
    main()
