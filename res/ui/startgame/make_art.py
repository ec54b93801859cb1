#!/usr/bin/env python3
"""Writes the pictures of the welcome dialog "startGameDialog" that greets a
new role at its first entry: the background (a mountain landscape on a
scroll), the hero's figure, the title plate and the line of writing under
it. Plain shapes drawn with the drawing helpers of the login art, the words
in the interface's font (res/ui/cjktext.py, through FreeType); writes the
same bytes on every run. Run from
anywhere:

    python3 res/ui/startgame/make_art.py
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(RES, "ui", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, png, mix, hexc, flat, vgrad = art.Image, art.png, art.mix, art.hexc, art.flat, art.vgrad
sys.path.insert(0, os.path.join(RES, "ui"))
import cjktext  # noqa: E402

TITLE = "仙途初启"
LINE = "点击任意处，开启你的修仙之旅"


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


def writing(w, h):
    """The line under the title, in the scroll's cream with a dark stroke."""
    img = Image(w, h)
    words = cjktext.fitted(LINE, w - 8, h - 8, 28, hexc("#fff4d8")[:3], stroke=(70, 40, 30), stroke_width=2)
    cjktext.centred(img, words, w / 2, h / 2)
    return img


def title(w, h):
    img = art.title_plate(w, h, hexc("#8a2a20"))
    words = cjktext.fitted(TITLE, w - 120, h - 24, 48, hexc("#ffe9b0")[:3], stroke=(70, 20, 10), stroke_width=2,
                           spacing=10)
    cjktext.centred(img, words, w / 2, h / 2)
    return img


def main():
    png("ui/startgame/bg.png", background(760, 380))
    png("ui/startgame/role.png", hero(300, 460))
    png("ui/startgame/text.png", writing(420, 60))
    png("ui/startgame/title.png", title(420, 90))


if __name__ == "__main__":
    main()
