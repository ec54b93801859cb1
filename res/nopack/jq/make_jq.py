#!/usr/bin/env python3
"""Writes the pictures of the story dungeons' boss entrance (the cut-scene
of the quest dungeons 26, 28, 30 and 31):

    res/nopack/jq/bottom.png       the cinema strip that slides in above and
                                   below the boss (1400 x 110: wider than the
                                   widest screen the client fits)
    res/nopack/jq/name<n>.png      the boss's name plate, a dark upright
                                   plaque with the name in gold, one
                                   character a row (96 x 300)

Plain shapes with the login art's helpers and the interface's font
(res/ui/cjktext.py, through FreeType). Run from anywhere:

    python3 res/nopack/jq/make_jq.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "ui", "login"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "ui"))
import make_art as art  # noqa: E402
import cjktext  # noqa: E402

# The boss of each name plate, as the boss-entry table names them.
NAMES = {1: "灵山巫王", 2: "九尾妖狐", 3: "烈焰射手", 4: "深渊霸主"}


def strip():
    w, h = 1400, 110
    img = art.Image(w, h)
    for y in range(h):
        # Nearly black, a little lighter towards its inner edge, gold lines along it.
        shade = 8 + round(18 * y / h)
        for x in range(w):
            img.blend(x, y, (shade, shade - 4 if shade > 4 else 0, shade + 6, 235))
    for y in (h - 9, h - 6):
        for x in range(w):
            img.blend(x, y, art.hexc("#c89a48"))
    for x in range(0, w, 56):
        img.disc(x + 28, h - 20, 3, lambda px, py, d: art.hexc("#8a6a30"))
    return img


def plate(name):
    w, h = 96, 300
    img = art.Image(w, h)
    img.rounded_rect(6, 4, w - 6, h - 4, 12, art.vgrad(art.hexc("#2a1018", 235), art.hexc("#140810", 235), 4, h - 4),
                     3, art.hexc("#d8a850"))
    img.rounded_rect(14, 14, w - 14, h - 14, 8, lambda x, y: (0, 0, 0, 0), 1, art.hexc("#8a6a30"))
    words = cjktext.fitted(name, w - 36, h - 50, 54, art.hexc("#ffe4a0")[:3], vertical=True, spacing=6,
                           stroke=(70, 20, 10), stroke_width=2)
    cjktext.centred(img, words, w / 2.0, h / 2.0)
    return img


def main():
    art.png("nopack/jq/bottom.png", strip())
    for n, name in NAMES.items():
        art.png("nopack/jq/name%d.png" % n, plate(name))


if __name__ == "__main__":
    main()
