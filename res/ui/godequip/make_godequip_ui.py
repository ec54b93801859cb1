#!/usr/bin/env python3
"""Writes the layouts of the god-equipment hall and its four slot pages, and
the plain images they use (tabs, column entries, the enchant gauge and its
glow effect, the soul-fusion ring and segments, the panel backgrounds). Shapes drawn here;
needs only Python. Run from anywhere:

    python3 res/ui/godequip/make_godequip_ui.py
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import objectart  # noqa: E402
import pngart  # noqa: E402
from pagenodes import button, column_page, image, node, panel, text, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGES = os.path.join(HERE, "..", "csd", "godequip")
# The backgrounds the pages load in the background, and the star marks.
ASYNC = os.path.join(HERE, "..", "..", "async_ui", "godequip")
STARS = os.path.join(HERE, "..", "up_step")

W, H = 1056, 540  # the hall's content area; every page is this size


# ---- layout helpers (the rest come from pagenodes) ----

def page(children):
    return column_page(children, W, H)


# ---- the hall ----

def hall():
    tabs = []
    for i, title in enumerate(["融魂", "附魔", "幻彩", "玄晶", "混沌牌"], start=1):
        tabs.append(button("Button_tab%d" % i, (250 + (i - 1) * 150, 596), (140, 52), title,
                           normal="ui/godequip/tab_off.png", font=24))
    children = [
        panel("Image_bg", (568, 320), (1120, 630), backgroundColor="#1d1710", backgroundOpacity=255,
              touchEnabled=True),
        text("Text_title", (60, 596), "神装", 30, "#ffd98a"),
    ] + tabs + [
        button("Button_close", (1096, 600), (56, 56), "X", normal="ui/common_/btn_white.png"),
        panel("Panel_content", (40, 20), (W, H), anchor=(0, 0)),
    ]
    return {"version": 1, "root": panel("root", (0, 0), (1136, 640), children, anchor=(0, 0))}


# ---- the pages (x from 290, the detail area right of the column) ----

def fumo():
    rows = []
    for i in range(1, 4):
        y = 300 - (i - 1) * 44
        rows.append(panel("Panel_attr%d" % i, (300, y), (460, 40), [
            text("Text_attrName%d" % i, (0, 20), "", 20),
            text("Text_attrValue%d" % i, (90, 20), "", 20, "#8fe08f"),
            text("Text_nextName%d" % i, (250, 20), "", 20),
            text("Text_nextValue%d" % i, (340, 20), "", 20, "#8fe08f"),
        ], anchor=(0, 0.5)))
    return page([
        image("Image_gaugeBg", (530, 455), "ui/godequip/bar_bg.png", (160, 160)),
        panel("Panel_gauge", (530, 455), (160, 160)),
        panel("Panel_icon", (530, 455), (100, 100)),
        text("Text_curTitle", (300, 356), "当前", 20, "#c8b48c"),
        text("Text_curLv", (360, 356), "", 22, "#3a8fe0"),
        text("Text_nextTitle", (550, 356), "下一级", 20, "#c8b48c"),
        text("Text_nextLv", (630, 356), "", 22, "#3a8fe0"),
    ] + rows + [
        panel("Panel_material", (420, 110), (90, 90)),
        text("Text_materialCount", (420, 52), "", 20, "#f0e6d2", anchor=(0.5, 0.5)),
        button("Button_fumo", (640, 110), (160, 60), "激活"),
        text("Text_suitTitle", (800, 520), "附魔套装", 22, "#ffd98a"),
        node("ListView", "ListView_suit", (790, 20), (260, 480), anchor=(0, 0), direction="vertical",
             itemsMargin=6, backgroundColor="#241c12", backgroundOpacity=200),
    ])


def huancai():
    def side(s, x, title):
        out = [
            image("Image_%sBg" % s, (x + 120, 300), "", (240, 420)),
            text("Text_%sTitle" % s, (x, 500), title, 20, "#c8b48c"),
            text("Text_%sLv" % s, (x, 470), "", 20, "#3a8fe0"),
            panel("Panel_%sIcon" % s, (x + 120, 390), (100, 100)),
        ]
        for k in range(1, 9):
            out.append(image("Image_%sStar%d" % (s, k), (x + 10 + (k - 1) * 30, 320),
                             "ui/up_step/starsGrey.png", (26, 26)))
        for i in range(1, 5):
            y = 270 - (i - 1) * 36
            out.append(text("Text_%sName%d" % (s, i), (x, y), "", 19))
            out.append(text("Text_%sValue%d" % (s, i), (x + 100, y), "", 19, "#8fe08f"))
        return out
    return page(side("cur", 300, "当前") + side("next", 640, "下一级") + [
        image("Image_arrow", (590, 390), "ui/common_/arrow_03.png"),
        panel("Panel_cost", (560, 70), (300, 100), [
            text("Text_costTitle", (10, 50), "消耗", 20, "#c8b48c"),
            panel("Panel_costItem", (130, 50), (90, 90)),
            text("Text_costCount", (190, 50), "", 20, "#8fe08f"),
        ]),
        image("Image_max", (560, 70), "ui/godequip/max.png", (160, 60)),
        button("Button_up", (900, 70), (160, 60), "升星"),
    ])


def ronghun():
    segments = []
    cx, cy, r = 540, 390, 110
    for s in range(1, 10):
        a = math.pi * (1.0 - (s - 1) / 8.0)  # from the left round the top to the right
        segments.append(image("Image_seg%d" % s, (cx + r * math.cos(a), cy + r * math.sin(a) - 20),
                              "ui/godequip/rongHunBg4.png", (34, 34)))
    lines = []
    for k in range(1, 5):
        y = 230 - (k - 1) * 36
        lines += [
            text("Text_attrName%d" % k, (320, y), "", 20),
            text("Text_attrValue%d" % k, (420, y), "", 20, "#8fe08f"),
            image("Image_arrow%d" % k, (540, y), "ui/common_/arrow_03.png", (24, 24)),
            text("Text_attrAdd%d" % k, (570, y), "", 20, "#8fe08f"),
        ]
    costs = []
    for i in range(1, 3):
        x = 330 + (i - 1) * 220
        costs.append(panel("Panel_cost%d" % i, (x, 60), (200, 90), [
            panel("Panel_costItem%d" % i, (40, 45), (82, 82)),
            text("Text_costName%d" % i, (90, 60), "", 18),
            text("Text_costCount%d" % i, (90, 30), "", 18, "#8fe08f"),
        ], anchor=(0, 0.5)))
    return page([
        image("Image_ringBg", (cx, cy), "ui/godequip/loading_bg.png", (240, 240)),
        panel("Panel_ring", (cx, cy), (240, 240)),
        panel("Panel_piece", (cx, cy), (100, 100)),
        text("Text_pieceName", (cx, cy - 80), "", 20, anchor=(0.5, 0.5)),
        image("Image_quality1", (cx - 150, cy - 100), "ui/godequip/pingzhi_0.png", (60, 60)),
        image("Image_quality2", (cx + 150, cy - 100), "ui/godequip/pingzhi_1.png", (60, 60)),
        image("Image_marker", (cx, cy), "ui/godequip/marker.png", (40, 40)),
        image("Image_max", (cx, cy - 130), "ui/godequip/max.png", (160, 60)),
    ] + segments + lines + costs + [
        button("Button_up", (900, 60), (160, 60), "融魂"),
    ])


def xuanjing():
    holes = []
    cx, cy, r = 540, 360, 150
    for h in range(1, 6):
        a = math.pi / 2 + (h - 1) * 2 * math.pi / 5
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        holes += [
            button("Button_hole%d" % h, (x, y), (74, 74), "", normal="ui/godequip/hole.png"),
            image("Image_hole%d" % h, (x, y), "", (64, 64)),
            text("Text_holeName%d" % h, (x - 40, y - 50), "", 16),
            text("Text_holeValue%d" % h, (x + 10, y - 50), "", 16, "#8fe08f"),
        ]
    lines = []
    for k in range(1, 5):
        y = 470 - (k - 1) * 34
        lines += [
            text("Text_attrName%d" % k, (800, y), "", 19),
            text("Text_attrValue%d" % k, (900, y), "", 19, "#8fe08f"),
        ]
    return page([
        image("Image_bg", (660, 270), "", (780, 540)),
        image("Image_bottom", (540, 360), "", (360, 360)),
        image("Image_stone", (cx, cy), "ui/godequip/stone0.png", (110, 110)),
        text("Text_name", (300, 520), "", 22, "#ffd98a"),
        image("Image_max", (540, 110), "ui/godequip/max.png", (160, 60)),
        text("Text_hint", (540, 110), "", 20, "#c8b48c", anchor=(0.5, 0.5)),
        text("Text_totalName", (330, 60), "", 20),
        text("Text_totalValue", (430, 60), "", 20, "#8fe08f"),
        image("Image_totalArrow", (560, 60), "ui/common_/arrow_03.png", (24, 24)),
        text("Text_totalAdd", (590, 60), "", 20, "#8fe08f"),
    ] + holes + lines)


# ---- images ----

def png(name, w, h, pixel, folder=HERE):
    pngart.write(os.path.join(folder, name), w, h, pixel)


def ring(size, inner, colour):
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        return colour if inner <= d <= c else (0, 0, 0, 0)
    return pixel


def star(size, colour):
    c = (size - 1) / 2.0
    points = []
    for i in range(10):
        r = c if i % 2 == 0 else c * 0.45
        a = math.pi / 2 + i * math.pi / 5
        points.append((c + r * math.cos(a), c - r * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(10):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % 10]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    def pixel(x, y):
        return colour if inside(x + 0.5, y + 0.5) else (0, 0, 0, 0)
    return pixel


def disc(size, colour):
    return ring(size, 0, colour)


def images():
    png("tab_on.png", 140, 52, pngart.rounded(140, 52, (196, 150, 70, 255), (255, 226, 150, 255)))
    png("tab_off.png", 140, 52, pngart.rounded(140, 52, (92, 70, 44, 255), (150, 120, 80, 255)))
    png("item_bg.png", 260, 96, pngart.rounded(260, 96, (226, 212, 182, 255), (150, 120, 80, 255)))
    png("item_select.png", 260, 96, pngart.rounded(260, 96, (0, 0, 0, 0), (255, 210, 90, 255), 10))
    png("bar.png", 160, 160, ring(160, 64, (90, 200, 255, 255)))
    png("loading.png", 240, 240, ring(240, 100, (240, 160, 60, 255)))
    png("bar_bg.png", 160, 160, ring(160, 64, (50, 60, 70, 255)))
    png("loading_bg.png", 240, 240, ring(240, 100, (60, 50, 40, 255)))
    # The soul fusion's segments: lit gold beads, or dark stones still to fill.
    objectart.save("ui/godequip/rongHunBg3.png", objectart.bead(34, (255, 190, 60, 255)))
    objectart.save("ui/godequip/rongHunBg4.png", objectart.bead(34, (120, 105, 92, 255), lit=False))
    png("marker.png", 40, 40, ring(40, 14, (255, 255, 255, 255)))
    png("hole.png", 74, 74, ring(74, 30, (150, 120, 200, 255)))
    png("max.png", 160, 60, pngart.rounded(160, 60, (160, 40, 40, 255), (255, 200, 120, 255)))
    # The soul fusion's quality bands 0 to 10, each a medal with its number,
    # and the xuanjing's centre stone of levels 0 to 9, a gem warming in hue.
    for band in range(11):
        hue = (100 + band * 14, 80 + band * 12, 200 - band * 14, 255)
        objectart.save("ui/godequip/pingzhi_%d.png" % band, objectart.medal(60, hue, "零一二三四五六七八九十"[band]))
    for level in range(10):
        objectart.save("ui/godequip/stone%d.png" % level, objectart.gem(110, (120 + 12 * level, 90, 220 - 10 * level, 255)))
    png("huancaiBg0.png", 240, 420, pngart.rounded(240, 420, (40, 48, 70, 255), (90, 100, 140, 255), 12), ASYNC)
    png("huancaiBg1.png", 240, 420, pngart.rounded(240, 420, (70, 44, 80, 255), (160, 110, 170, 255), 12), ASYNC)
    png("XuanJingBg.png", 390, 270, pngart.rounded(390, 270, (34, 30, 52, 255), (34, 30, 52, 255), 4), ASYNC)
    png("XJBottom.png", 360, 360, ring(360, 150, (70, 60, 110, 255)), ASYNC)
    png("stars.png", 26, 26, star(26, (255, 210, 60, 255)), STARS)
    png("starsGrey.png", 26, 26, star(26, (90, 90, 90, 255)), STARS)


# The enchant gauge's glow (UI effect 364): a warm halo round the gauge's
# ring that swells and fades while the enchant can be raised.
GLOW_EFFECT = 364
RES = os.path.normpath(os.path.join(HERE, "..", ".."))


def halo(size, inner, outer):
    c = (size - 1) / 2.0

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d > c:
            return (0, 0, 0, 0)
        # Brightest on the gauge's ring, fading inwards and outwards.
        t = max(0.0, 1.0 - abs(d - (inner + outer) / 2.0) / ((outer - inner) / 2.0 + 14))
        return (255, int(200 + 40 * t), int(90 + 100 * t), int(230 * t ** 1.5))
    return pixel


def glow_effect():
    eid = GLOW_EFFECT
    picture = "frame_res/effect/godequip/%d.png" % eid
    png(os.path.basename(picture), 200, 200, halo(200, 64, 80), os.path.join(RES, os.path.dirname(picture)))
    write(os.path.join(HERE, "..", "frame_res", "csb", "new_uieffect", str(eid), "act_all.json"), {
        "version": 1,
        "root": {"kind": "Node", "name": "effect_%d" % eid, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": picture, "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "scale",
                                 "keyframes": [{"frame": 0, "value": 0.95}, {"frame": 30, "value": 1.05},
                                               {"frame": 59, "value": 0.95}]}]}})


def main():
    write(os.path.join(HERE, "GodEquipHallWin.json"), hall())
    os.makedirs(PAGES, exist_ok=True)
    for name, build in (("FumoLayer", fumo), ("HuancaiLayer", huancai), ("RongHunLayer", ronghun),
                        ("XuanJingLayer", xuanjing)):
        write(os.path.join(PAGES, name + ".json"), build())
    images()
    glow_effect()


if __name__ == "__main__":
    main()
