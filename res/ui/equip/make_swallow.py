#!/usr/bin/env python3
"""Writes the layouts of the swallow page and of the two wash windows, and the
plain images they use (the swallow title, the pick box and its mark, the
slot frame, the plus sign, the candidate grid background). Shapes drawn
here; needs only Python. Run from anywhere:

    python3 res/ui/equip/make_swallow.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngart  # noqa: E402
import cjktext  # noqa: E402
from pagenodes import button, image, node, panel, text, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGES = os.path.join(HERE, "..", "csd", "equip")

PAGE_W, PAGE_H = 930, 540  # the page area of the growth window
WIN_W, WIN_H = 1136, 640   # design size of a full window
ROWS = 6                   # wash rows per side
STARS = 3                  # legend rows of the swallow page


# ---- the swallow page ----

def swallow_page():
    kids = [
        node("ListView", "ListView_equip", (0, 0), (270, PAGE_H), anchor=(0, 0), direction="vertical",
             itemsMargin=4, backgroundColor="#2a2016", backgroundOpacity=200),
        # Dark enough for the pure red of a mythic piece's name (4.7:1).
        panel("Panel_detail", (285, 0), (645, PAGE_H), anchor=(0, 0), backgroundColor="#16100a",
              backgroundOpacity=255),
        text("Text_leftCaption", (420, 510), "主装备", 20, "#ffd98a", anchor=(0.5, 0.5)),
        text("Text_rightCaption", (780, 510), "吞噬材料", 20, "#ffd98a", anchor=(0.5, 0.5)),
        image("Image_leftFrame", (420, 420), "ui/equip/swallow_slot.png"),
        panel("Panel_leftSlot", (420, 420), (100, 100)),
        text("Text_leftName", (420, 352), "", 20, "#ff0000", anchor=(0.5, 0.5)),
        image("Image_rightFrame", (780, 420), "ui/equip/swallow_slot.png"),
        panel("Panel_rightSlot", (780, 420), (100, 100), touchEnabled=True),
        image("Image_plus", (780, 420), "ui/equip/swallow_plus.png"),
        text("Text_rightName", (780, 352), "", 20, "#f0e6d2", anchor=(0.5, 0.5)),
        image("Image_arrow", (600, 420), "ui/equip/swallow_arrow.png"),
        text("Text_attrCaption", (607, 300), "传奇属性", 22, "#ffd98a", anchor=(0.5, 0.5)),
    ]
    for i in range(1, STARS + 1):
        y = 300 - 50 * i
        kids.append(panel("Panel_attr%d" % i, (300, y - 20), (615, 40), anchor=(0, 0), visible=False, children=[
            text("Text_leftAttr%d" % i, (20, 20), "", 20, "#f0e6d2"),
            text("Text_leftValue%d" % i, (160, 20), "", 20, "#7cff6a"),
            text("Text_rightAttr%d" % i, (360, 20), "", 20, "#f0e6d2"),
            text("Text_rightValue%d" % i, (500, 20), "", 20, "#7cff6a"),
        ]))
    kids.append(button("Button_swallow", (607, 50), (170, 58), "吞噬"))
    # The catcher covers the page while the grid shows; the grid lies above it.
    kids.append(panel("Panel_catcher", (0, 0), (PAGE_W, PAGE_H), anchor=(0, 0), visible=False, touchEnabled=True))
    kids.append(node("ListView", "ListView_candidates", (590, 380), (330, 300), anchor=(0, 1),
                     direction="vertical", itemsMargin=6, visible=False, backgroundImage="ui/equip/swallow_grid.png",
                     backgroundScale9=True))
    return {"version": 1, "root": panel("root", (0, 0), (PAGE_W, PAGE_H), kids, anchor=(0, 0))}


# ---- the wash windows ----

def wash_side(prefix, slot_x, pick_x, step, caption):
    kids = [
        text("Text_%sCaption" % prefix, (slot_x, 462), caption, 20, "#ffd98a", anchor=(0.5, 0.5)),
        image("Image_%sFrame" % prefix, (slot_x, 530), "ui/equip/swallow_slot.png"),
        panel("Panel_%sSlot" % prefix, (slot_x, 530), (100, 100)),
        text("Text_%sName" % prefix, (pick_x, 560), "", 22),
        text("Text_%sPart" % prefix, (pick_x, 525), "", 20, "#d8c8a8"),
        text("Text_%sStage" % prefix, (pick_x + 120, 525), "", 20, "#d8c8a8"),
    ]
    for i in range(1, ROWS + 1):
        y = 408 - step * (i - 1)  # lower-left corner of the pick box
        kids.append(button("Button_%sPick%d" % (prefix, i), (pick_x + 15, y + 15), (30, 30), "",
                           normal="ui/equip/wash_box.png", scale9=False))
        kids.append(image("Image_%sMark%d" % (prefix, i), (pick_x + 15, y + 15), "ui/equip/wash_mark.png",
                          visible=False))
        kids.append(text("Text_%sAttr%d" % (prefix, i), (pick_x + 45, y + 15), "", 20))
    return kids


def wash_win():
    kids = [
        panel("Image_bg", (WIN_W / 2, WIN_H / 2), (900, 600), backgroundColor="#1d1710", backgroundOpacity=255,
              touchEnabled=True),
        text("Text_title", (WIN_W / 2, 612), "洗炼", 28, "#ffd98a", anchor=(0.5, 0.5)),
        button("Button_close", (990, 600), (56, 56), "X", normal="ui/common_/btn_white.png", font=24),
        image("Image_divide", (485, 300), "ui/equip/wash_divide.png"),
    ]
    kids += wash_side("left", 200, 270, 41, "穿戴装备")
    kids += wash_side("right", 545, 611, 45, "背包装备")
    kids += [
        text("Text_moneyCaption", (420, 110), "消耗:", 20, "#d8c8a8"),
        image("Image_money", (500, 110), "", visible=False),
        text("Text_money", (525, 110), "", 20),
        button("Button_wash", (WIN_W / 2, 55), (170, 58), "洗炼"),
    ]
    return {"version": 1, "root": panel("root", (0, 0), (WIN_W, WIN_H), kids, anchor=(0, 0))}


def wash_result_win():
    w, h = 520, 300
    kids = [
        panel("Image_bg", (w / 2, h / 2), (w, h), backgroundColor="#1d1710", backgroundOpacity=255,
              touchEnabled=True),
        text("Text_title", (w / 2, 265), "洗炼结果", 26, "#ffd98a", anchor=(0.5, 0.5)),
        text("Text_oldCaption", (60, 200), "原属性:", 22, "#d8c8a8"),
        text("Text_old", (200, 200), "", 22),
        text("Text_newCaption", (60, 150), "新属性:", 22, "#d8c8a8"),
        text("Text_new", (200, 150), "", 22),
        button("Button_ok", (w / 2, 60), (160, 56), "确定"),
    ]
    return {"version": 1, "root": panel("root", (0, 0), (w, h), kids, anchor=(0, 0))}


# ---- images ----

def box(w, h, fill, edge, border=2):
    def px(x, y):
        if x < border or y < border or x >= w - border or y >= h - border:
            return edge
        return fill
    return px


def tick(x, y):
    # A check mark: two strokes in a 30 x 30 square.
    def near(ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
        cx, cy = ax + t * dx, ay + t * dy
        return (x - cx) ** 2 + (y - cy) ** 2 <= 5.5
    return (90, 230, 90, 255) if near(6, 15, 12, 22) or near(12, 22, 24, 7) else (0, 0, 0, 0)


def plus(x, y):
    on = (41 <= x <= 49 and 18 <= y <= 72) or (41 <= y <= 49 and 18 <= x <= 72)
    return (240, 220, 160, 255) if on else (0, 0, 0, 0)


def arrow(x, y):
    # A right-pointing arrow, 80 x 40.
    if 10 <= x < 50 and 14 <= y < 26:
        return (230, 180, 70, 255)
    if 50 <= x < 75 and abs(y - 20) <= (75 - x) * 0.8:
        return (230, 180, 70, 255)
    return (0, 0, 0, 0)


def bar(x, y, _w=200, _h=50):
    edge = x < 8 or x >= 192 or y < 6 or y >= 44
    return (120, 80, 30, 255) if edge else (200, 150, 60, 255)


# The swallow title plate: a gold bar with darker ends and the page's name.
title = cjktext.over(bar, 200, 50, "吞噬", 28, (255, 246, 220), stroke=(90, 50, 12), stroke_width=2, spacing=4)


def main():
    write(os.path.join(PAGES, "equip_swallow.json"), swallow_page())
    write(os.path.join(HERE, "equipWashWin.json"), wash_win())
    write(os.path.join(HERE, "equipWashResultWin.json"), wash_result_win())
    pngart.write(os.path.join(HERE, "swallow.png"), 200, 50, title)
    pngart.write(os.path.join(HERE, "swallow_slot.png"), 104, 104, box(104, 104, (40, 30, 20, 255), (180, 140, 70, 255), 3))
    pngart.write(os.path.join(HERE, "swallow_plus.png"), 90, 90, plus)
    pngart.write(os.path.join(HERE, "swallow_arrow.png"), 80, 40, arrow)
    pngart.write(os.path.join(HERE, "swallow_grid.png"), 40, 40, box(40, 40, (30, 24, 16, 255), (180, 140, 70, 255)))
    pngart.write(os.path.join(HERE, "wash_box.png"), 30, 30, box(30, 30, (30, 24, 16, 255), (200, 170, 110, 255)))
    pngart.write(os.path.join(HERE, "wash_mark.png"), 30, 30, tick)
    pngart.write(os.path.join(HERE, "wash_divide.png"), 4, 520, lambda x, y: (120, 90, 50, 255))


if __name__ == "__main__":
    main()
