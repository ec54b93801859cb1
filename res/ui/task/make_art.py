#!/usr/bin/env python3
"""Writes the pictures of a boss's entrance in the story dungeons (our own
art): the dark strip that slides over the top and the foot of the screen
(nopack/jq/bottom.png, 1136 x 120, its slanted end at the right), and each
boss's name as a tall red seal of gold characters (nopack/jq/name1.png to
name4.png: 灵山巫王, 九尾妖狐, 烈焰射手, 深渊霸主, the rows of the show in
that order). Drawn with the helpers of the login art and the words with
res/ui/cjktext.py; needs only Python. Run from anywhere; it writes the same
bytes on every run:

    python3 res/ui/task/make_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import cjktext  # noqa: E402
import objectart  # noqa: E402

art = objectart.art
Image, hexc, vgrad = art.Image, art.hexc, art.vgrad

NAMES = ("灵山巫王", "九尾妖狐", "烈焰射手", "深渊霸主")


def strip():
    w, h = 1136, 120
    img = Image(w, h)
    img.polygon([(0, 0), (w - 60, 0), (w, h), (0, h)], vgrad(hexc("#0a0c12", 235), hexc("#1c2030", 235), 0, h))
    img.polygon([(0, 6), (w - 56, 6), (w - 54, 10), (0, 10)], lambda x, y: hexc("#c8a050", 230))
    return img


def seal(name):
    words = cjktext.text_image(name, 46, (255, 226, 150), stroke=(60, 10, 10), stroke_width=3, vertical=True,
                               spacing=6)
    w, h = words.w + 36, words.h + 40
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 10, vgrad(hexc("#b82a22", 240), hexc("#5a0c0c", 240), 0, h), 3,
                     hexc("#e8c060"))
    img.rounded_rect(7, 7, w - 7, h - 7, 6, lambda x, y: (0, 0, 0, 0), 1, hexc("#f4dc98", 200))
    cjktext.centred(img, words, w / 2, h / 2)
    return img


def main():
    art.png("nopack/jq/bottom.png", strip())
    for n, name in enumerate(NAMES, 1):
        art.png("nopack/jq/name%d.png" % n, seal(name))


if __name__ == "__main__":
    main()
