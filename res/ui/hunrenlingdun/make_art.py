#!/usr/bin/env python3
"""Writes the pictures and looping UI effects of the soul weapons,
transformations, holy artifacts and gloves that no layout script draws:
- the skill item frame icon/skill/skill_bg.png (the twins' skill icons come
  from res/icon/make_skill_icons.py);
- the large icons icon/bigitem/110.png to 115.png of the pieces the
  transformation positions picture (copies of their item icons, so run
  this after res/icon/make_icons.py whenever an item icon of theirs changes);
- the role window's twin icons icon/hunrenlingdun/hunren_<n>.png and
  lingdun_<n>.png (n 1 to 10);
- the new-style UI effects (ui/frame_res/csb/new_uieffect/<id>/act_all.json
  over frame_res/effect/<id>/0.png): the stage effects 13 to 32, the stage
  change 33, the star gained 34, the stone line 35, the lit stone 36, the
  preview 37, the artifact star elements 1000 to 1004 and artifacts 1005 to
  1027, the glove gems 600 to 605, the add mark 606 and the glove's 607 to 609.
Plain shapes drawn with the drawing helpers of the login art; needs only
Python, and writes the same bytes on every run. Run from anywhere:
    python3 res/ui/hunrenlingdun/make_art.py
"""
import colorsys
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "login"))
sys.path.insert(0, os.path.join(HERE, "..", "mainpanel"))
from make_art import Image, flat, hexc, png  # noqa: E402
from make_combat_art import effect_layout, medallion, star, write_json  # noqa: E402


def colour(hue, s=0.7, v=0.9, a=220):
    r, g, b = colorsys.hsv_to_rgb(hue % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255), a)


def effect(eid, img, prop, keys, once=False):
    png("frame_res/effect/%d/0.png" % eid, img)
    frames = [{"frame": f, "value": v} for f, v in keys]
    write_json("ui/frame_res/csb/new_uieffect/%d/act_all.json" % eid, effect_layout(
        "effect_%d" % eid, "frame_res/effect/%d/0.png" % eid, "show_0", {"property": prop, "keyframes": frames}))


def ring_img(size, hue, width=6, points=0):
    img = Image(size, size)
    c = size / 2
    img.ring(c, c, c - 2, width, colour(hue))
    if points:
        img.polygon(star(c, c, c * 0.5, c * 0.2, points), flat(colour(hue, 0.3, 1.0, 200)))
    return img


def main():
    res = os.path.normpath(os.path.join(HERE, "..", ".."))
    os.makedirs(os.path.join(res, "icon", "bigitem"), exist_ok=True)
    for icon in range(110, 116):
        shutil.copyfile(os.path.join(res, "icon", "item", "%d.png" % icon),
                        os.path.join(res, "icon", "bigitem", "%d.png" % icon))
    frame = Image(96, 96)
    frame.ring(48, 48, 46, 6, hexc("#c8a060"))
    png("icon/skill/skill_bg.png", frame)
    for n in range(1, 11):
        png("icon/hunrenlingdun/hunren_%d.png" % n, medallion(72, 0.02 + n * 0.01, 3 + n % 6))
        png("icon/hunrenlingdun/lingdun_%d.png" % n, medallion(72, 0.55 + n * 0.01, 3 + n % 6))
    for stage in range(1, 11):
        effect(12 + stage, ring_img(220, 0.05 + stage * 0.03, 8, 5), "rotation", [(0, 0), (59, 360)])
        effect(22 + stage, ring_img(220, 0.55 + stage * 0.03, 8, 6), "rotation", [(0, 0), (59, -360)])
    effect(33, ring_img(260, 0.12, 14, 8), "scale", [(0, 0.4), (30, 1.3), (59, 1.0)])
    effect(34, ring_img(90, 0.15, 6, 5), "scale", [(0, 0.5), (30, 1.4), (59, 1.0)])
    # A short spark at the line's place between two stones.
    line = Image(70, 12)
    line.polygon([(0, 6), (35, 2), (70, 6), (35, 10)], flat(hexc("#8ad8ff", 200)))
    effect(35, line, "opacity", [(0, 255), (30, 120), (59, 255)])
    effect(36, ring_img(70, 0.58, 5, 4), "opacity", [(0, 255), (30, 150), (59, 255)])
    effect(37, ring_img(70, 0.15, 3), "scale", [(0, 0.9), (30, 1.1), (59, 0.9)])
    for i, eid in enumerate((1000, 1001, 1002, 1003, 1004)):
        effect(eid, ring_img(56, 0.1 * i, 4, 4), "opacity", [(0, 255), (30, 140), (59, 255)])
    for i, eid in enumerate((1005, 1006, 1007, 1009, 1010, 1024, 1025, 1026, 1027)):
        effect(eid, ring_img(180, 0.11 * i + 0.02, 10, 6 + i % 3), "rotation", [(0, 0), (59, 360)])
    for i in range(1, 7):
        effect(599 + i, ring_img(64, i / 6.0, 5, 5), "rotation", [(0, 0), (59, 360)])
    effect(606, ring_img(50, 0.33, 4), "scale", [(0, 0.9), (30, 1.15), (59, 0.9)])
    effect(607, ring_img(200, 0.1, 10, 6), "scale", [(0, 0.5), (30, 1.2), (59, 1.0)])
    effect(608, ring_img(240, 0.0, 12, 8), "rotation", [(0, 0), (59, 360)])
    effect(609, ring_img(240, 0.14, 16, 10), "scale", [(0, 1.3), (30, 0.9), (59, 1.0)])


if __name__ == "__main__":
    main()
