#!/usr/bin/env python3
"""Writes the divine web window layout (res/ui/shenluo/ShenLuoWin.json: the
tab list, the look holder and name, the stage, eight star points with their
marker, three attribute lines, the fight value, the progress, the cost panel
with its slot, auto-buy, the train, automatic and breakthrough buttons and
the max mark) and draws the star points (res/ui/ShenLuo/, our own art) and
the small tabs of a line list (res/ui/common_/tag_*_small.png). Run
from the repository root; it rewrites the same files on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, GREEN, INK, bar, checkbox  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import disc, png, rounded  # noqa: E402
import objectart  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
POINTS = os.path.join(HERE, "..", "ShenLuo")


def tab_pictures():
    """The small tabs of a line list (res/ui/common_/tag_normal_small.png and
    tag_select_small.png, 116 x 60): light plates under a dark label, the
    chosen one gold."""
    common = os.path.join(HERE, "..", "common_")
    for name, fill, edge in (("tag_normal_small.png", (214, 196, 160, 255), (150, 118, 70, 255)),
                             ("tag_select_small.png", (250, 214, 120, 255), (255, 244, 190, 255))):
        box = rounded(116, 60, fill, edge, radius=10)
        png(os.path.join(common, name), 116, 60, lambda x, y, w, h, box=box: box(x, y))


def main():
    tab_pictures()
    # The chart's beads: lit gold, or dark stones waiting.
    objectart.save("ui/ShenLuo/first_point.png", objectart.bead(36, (255, 215, 106, 255)))
    objectart.save("ui/ShenLuo/last_point.png", objectart.bead(36, (110, 110, 125, 255), lit=False))
    objectart.save("ui/ShenLuo/point1.png", objectart.bead(28, (255, 215, 106, 255)))
    objectart.save("ui/ShenLuo/point2.png", objectart.bead(28, (110, 110, 125, 255), lit=False))
    png(os.path.join(POINTS, "marker.png"), 44, 44, disc((0, 0, 0, 0), ring=(90, 230, 90, 255)))
    points = []
    for k in range(1, 9):
        a = math.radians(200 - (k - 1) * 200 / 7)
        points.append(image("Image_point%d" % k, "ui/ShenLuo/point2.png", (400 + 150 * math.cos(a), 300 + 150 * math.sin(a))))
    attrs = []
    for k in range(1, 4):
        y = 430 - (k - 1) * 34
        attrs += [text("attr_name_%d" % k, "", (640, y), 18, INK), text("attr_value_%d" % k, "", (720, y), 18),
                  image("attr_up_%d" % k, "ui/common_/up.png", (820, y), visible=False),
                  text("attr_add_%d" % k, "", (835, y), 18, GREEN, visible=False)]
    kids = [
        text("Text_title", "神络", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (935, 545), box=(50, 50), size=22),
        {"kind": "ListView", "name": "tabList", "size": [130, 460], "anchor": [0, 0], "position": [10, 40],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        panel("Panel_effect", (260, 220), (270, 200), []),
        text("avatarName", "", (400, 470), 22, GOLD, anchor=(0.5, 0.5)),
        text("stageNum", "0\n阶", (180, 420), 24, GOLD, anchor=(0.5, 1)),
    ] + points + [
        image("Image_point", "ui/ShenLuo/marker.png", (0, 0), visible=False),
        text("Text_fight_cap", "战力", (640, 480), 20, GOLD), text("fightValue", "0", (700, 480), 22, GOLD),
        image("fightUp", "ui/common_/up.png", (820, 480), visible=False),
        text("fightAdd", "", (835, 480), 18, GREEN, visible=False),
    ] + attrs + [
        image("bar_bg", "ui/common_/fight_bg.png", (640, 300), anchor=(0, 0.5), scale9=True, size=[280, 22]),
        bar("progerssBar", (280, 22), (640, 300)),
        text("currentNum", "0/0", (780, 300), 16, anchor=(0.5, 0.5)),
        panel("panel_consume", (300, 100), (640, 150), [
            panel("Panel_material", (82, 82), (0, 10), []),
            text("costText", "0/0", (100, 50), 18)]),
        text("showMax", "已满阶", (760, 200), 24, GOLD, anchor=(0.5, 0.5), visible=False),
        checkbox("CheckBox", (660, 120)), text("Text_autoBuy", "自动购买", (685, 120), 16, INK),
        panel("Panel_16", (300, 70), (620, 30), [
            button("xiulian", "修炼", (80, 35), box=(130, 50)),
            button("auto_xiulian", "自动修炼", (230, 35), box=(130, 50))]),
        button("tupo", "突破", (780, 65), box=(150, 52), visible=False),
    ]
    write(os.path.join(HERE, "ShenLuoWin.json"), window((960, 580), kids), indent=1)


if __name__ == "__main__":
    main()
