#!/usr/bin/env python3
"""Writes the equipment window's layout "csd/equip/equipBaseWin", the layout
of its strengthen page "csd/equip/equip_strong", and the pictures they use
(our own shapes): the top tabs, the title pictures of the strengthen,
quality, stage and gem tabs, the check-box
tick, the charge ring, the failure picture and the success effect frames
(UI frame effect 32). Run from the repository root; it rewrites the files:

    python3 res/ui/equip/make_strong.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngart import frame, png  # noqa: E402
import cjktext  # noqa: E402
from layoutart import button, image, panel, text, write  # noqa: E402

CSD = "res/ui/csd/equip/"
EQUIP = "res/ui/equip/"
COMMON = "res/ui/common_/"

CREAM = "#fff1c4"
GOLD = "#ffd24a"
GREEN = "#6ee06e"
PALE = "#e8dcc0"


# ---- pictures ----

def tab_picture(fill, edge, glow):
    """A tab 100 x 52: rounded top corners, a lighter band along its top."""
    def pixel(x, y, w, h):
        r = 10
        for cx in (r, w - r - 1):
            if (x < r or x > w - r - 1) and y < r:
                if (x - cx) ** 2 + (y - r) ** 2 > r * r:
                    return (0, 0, 0, 0)
        if x < 2 or x >= w - 2 or y < 2:
            return edge
        if y < 12:
            return glow
        return fill
    return pixel


def title_picture(fill, mark, kind, word):
    """A title plate 200 x 50 with the page's name on it and a mark of its
    own on each side: `kind` diamonds, so the seven titles differ."""
    def plate(x, y, w, h):
        dx = abs(x - w / 2) / (w / 2)
        dy = abs(y - h / 2) / (h / 2)
        if dx + dy * 0.25 > 1.0:
            return (0, 0, 0, 0)
        if dy > 0.8 or dx > 0.94:
            return (250, 220, 150, 255)
        for k in range(kind):
            for side in (-1, 1):
                cx = w / 2 + side * (84 - 13 * k)
                if abs(x - cx) + abs(y - h / 2) <= 6:
                    return mark
        return fill
    return cjktext.over(plate, 200, 50, word, 28, (255, 246, 220), stroke=(70, 34, 12), stroke_width=2, spacing=4)


def tick(x, y, w, h):
    """A green tick on a clear ground."""
    def near(ax, ay, bx, by):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / float(vx * vx + vy * vy)))
        return math.hypot(x - (ax + t * vx), y - (ay + t * vy)) <= 3.2
    if near(6, 18, 14, 27) or near(14, 27, 30, 8):
        return (90, 220, 90, 255)
    return (0, 0, 0, 0)


def ring(x, y, w, h):
    """The charge ring: a golden band around the slot."""
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if w / 2 - 9 <= d <= w / 2 - 1:
        return (255, 206, 64, 230)
    return (0, 0, 0, 0)


def fail_bg(x, y, w, h):
    """A dark band fading out to both ends."""
    fade = 1.0 - abs(x - w / 2) / (w / 2)
    a = int(220 * min(1.0, fade * 1.6))
    if y < 3 or y >= h - 3:
        return (170, 60, 40, a)
    return (40, 16, 12, a)


def defeat_word(x, y, w, h):
    """A red broken bar: the failure mark."""
    if 8 <= y < h - 8 and 6 <= x < w - 6:
        gap = abs((x - w / 2) - (y - h / 2) * 0.5) < 5
        if gap:
            return (0, 0, 0, 0)
        return (220, 50, 40, 255) if 12 <= y < h - 12 else (255, 120, 90, 255)
    return (0, 0, 0, 0)


def burst_frames(count, size, colour):
    """`count` frames of size x size side by side: a star burst growing frame by frame."""
    def pixel(x, y, w, h):
        i = x // size
        fx, fy = x - i * size, y
        cx = cy = size / 2
        d = math.hypot(fx - cx + 0.5, fy - cy + 0.5)
        a = math.atan2(fy - cy, fx - cx)
        reach = (0.25 + 0.7 * (i + 1) / count) * (size / 2 - 1)
        spike = reach * (0.55 + 0.45 * abs(math.cos(4 * a)))
        if d <= spike:
            fade = int(255 * (1.0 - 0.5 * i / count))
            return colour + (fade,)
        return (0, 0, 0, 0)
    return pixel


def frame_sheet(effect, count, size, colour):
    folder = "res/frame/uieffect/%d/" % effect
    png(folder + "0.png", size * count, size, burst_frames(count, size, colour))
    sheet = {"texture": "0.png",
             "frames": [{"name": "frame/uieffect/%d/%05d.png" % (effect, i), "rect": [size * i, 0, size, size]}
                        for i in range(count)]}
    with open(folder + "0.json", "w", encoding="utf-8") as f:
        json.dump(sheet, f, ensure_ascii=False, indent=1)
        f.write("\n")


def pictures():
    png(COMMON + "tab_top_s_1.png", 100, 52, tab_picture((74, 52, 30, 255), (140, 104, 60, 255), (96, 70, 40, 255)))
    png(COMMON + "tab_top_s_2.png", 100, 52, tab_picture((236, 196, 120, 255), (255, 236, 180, 255),
                                                         (250, 222, 160, 255)))
    # The swallow, refine and spirit-casting titles are drawn by those pages' own scripts.
    # Each with the name of its tab.
    titles = [("strong_title.png", "强化"), ("title_upQuality.png", "升品"), ("title_upstage.png", "升阶"),
              ("layin_title.png", "镶嵌")]
    marks = [(255, 120, 60, 255), (200, 120, 255, 255), (255, 80, 80, 255), (90, 200, 255, 255)]
    for k, ((name, word), mark) in enumerate(zip(titles, marks)):
        png(EQUIP + name, 200, 50, title_picture((120, 60, 24, 255), mark, k + 1, word))
    png(EQUIP + "check_tick.png", 36, 36, tick)
    png(EQUIP + "progress_bar.png", 110, 110, ring)
    png(EQUIP + "faile_bg.png", 320, 90, fail_bg)
    png(EQUIP + "result_defeat.png", 160, 60, defeat_word)
    png(EQUIP + "panel_bg.png", 64, 64, frame((120, 92, 56, 255), (46, 34, 22, 235), 2))
    frame_sheet(32, 10, 96, (255, 232, 120))


# ---- layouts ----

def base_window():
    root = {"kind": "Layout", "name": "root", "position": [0, 0], "anchor": [0, 0], "size": [1136, 640],
            "children": [
                {"kind": "Layout", "name": "Image_bg", "position": [568, 320], "anchor": [0.5, 0.5],
                 "size": [1120, 630], "backgroundColor": "#1d1710", "backgroundOpacity": 255, "touchEnabled": True},
                image("Image_title", "ui/equip/strong_title.png", (140, 596), size=[200, 50]),
                panel("Panel_tab", (820, 60), (250, 568)),
                button("Button_close", "X", (1096, 600), normal="ui/common_/btn_white.png", size=24, box=(56, 56),
                       titleColor="#3a2408"),
                panel("Panel_1", (930, 540), (103, 20)),
            ]}
    return {"version": 1, "root": root}


def check(name, pos, selected):
    return {"kind": "CheckBox", "name": name, "background": "ui/common_/checkbox_bg.png",
            "cross": "ui/equip/check_tick.png", "size": [36, 36], "anchor": [0.5, 0.5], "position": list(pos),
            "selected": selected, "touchEnabled": True}


def attr_row(i, y):
    k = str(i)
    return panel("Panel_attr" + k, (600, 40), (0, y), [
        image("Image_28", "", (24, 20), size=[28, 28]),
        text("text_attr%s_key" % k, "", (48, 20), 20, PALE),
        text("text_attr%s_value" % k, "", (170, 20), 20, CREAM),
        text("Text_arrow" + k, "→", (300, 20), 20, GOLD),
        text("text_attr%s_result" % k, "", (340, 20), 20, GREEN),
        text("text_attr%s_add" % k, "", (480, 20), 20, GREEN),
    ])


def strong_page():
    right = panel("Panel_right", (620, 540), (310, 0), [
        panel("Panel_equp_icon", (100, 100), (310, 445), anchor=[0.5, 0.5]),
        text("strong_add_text", "强化+0", (150, 370), 24, GOLD, anchor=(0.5, 0.5)),
        text("Text_level_arrow", "→", (310, 370), 24, GOLD, anchor=(0.5, 0.5)),
        text("next_strong_add_text", "强化+1", (470, 370), 24, GREEN, anchor=(0.5, 0.5)),
        panel("panel_attr", (600, 120), (10, 222), [attr_row(1, 80), attr_row(2, 40), attr_row(3, 0)]),
        panel("panel_tupo", (600, 120), (10, 222), [
            text("text_tips", "", (300, 60), 22, CREAM, anchor=(0.5, 0.5), hAlign="center"),
        ], visible=False),
        panel("Panel_success_rate", (600, 40), (10, 176), [
            text("text_success_rate", "成功率：%s", (20, 20), 20, CREAM),
            text("text_add_rate", "(失败+%s)", (210, 20), 18, PALE),
            text("Text_bonus_label", "失败加成：", (380, 20), 20, PALE),
            text("text_success_add", "+0%", (480, 20), 20, GREEN),
        ]),
        panel("Panel_cost", (600, 88), (10, 84), [
            panel("Panel_cost_icon", (82, 82), (50, 44), anchor=[0.5, 0.5]),
            text("cost_item_name", "", (100, 62), 20, CREAM),
            text("text_jewel_count", "0/0", (100, 26), 20, PALE),
            panel("Panel_cost_money", (270, 88), (330, 0), [
                text("Text_cost_label", "消耗", (0, 62), 20, PALE),
                image("coin_img", "icon/money/s1.png", (66, 62), size=[30, 30]),
                text("text_menoy", "0", (86, 62), 20, CREAM),
                text("Text_has_label", "拥有", (0, 26), 20, PALE),
                image("coin_img_has", "icon/money/s1.png", (66, 26), size=[30, 30]),
                text("text_menoy_has", "0", (86, 26), 20, CREAM),
            ]),
        ]),
        panel("Panel_btn", (600, 78), (10, 4), [
            check("is_show_check", (24, 56), True),
            text("Text_show_check", "跳过动画", (48, 56), 18, PALE),
            check("is_auto_buy_check", (24, 20), False),
            text("Text_auto_buy_check", "自动购买", (48, 20), 18, PALE),
            button("btn_strong", "强化", (470, 39), box=(160, 60), size=24),
            button("btn_topo", "突破", (470, 39), box=(160, 60), size=24, visible=False),
        ]),
    ], backgroundImage="ui/equip/panel_bg.png", backgroundScale9=True)
    root = panel("root", (930, 540), (0, 0), [
        {"kind": "ListView", "name": "listview_equip", "direction": "vertical", "size": [296, 540],
         "position": [0, 0], "anchor": [0, 0], "itemsMargin": 2, "bounce": False},
        right,
        image("Image_strong_result", "ui/equip/faile_bg.png", (740, 350), visible=False, zOrder=20),
    ])
    return {"version": 1, "root": root}


def main():
    pictures()
    write(CSD + "equipBaseWin.json", base_window(), indent=1)
    write(CSD + "equip_strong.json", strong_page(), indent=1)


if __name__ == "__main__":
    main()
