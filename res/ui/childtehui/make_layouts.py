#!/usr/bin/env python3
"""Writes the advancement offer windows and their pictures (our own art):
the child and rune offer window "ChildTeHuiBaseWin" (childtehui/), the
time-limited advancement offer window "JinJieBaseWin" with its award row
(jinjietehui/, csd/jinjietehui/tehui_item), the soul-blade and spirit-shield
offer window "hunRenTeHui" (hunrentehui/) and the critical-day notice
"CriticalDayWin" (criticalday/), with the offers' backgrounds, titles, kind
and grade pictures, the pictures of the equipment the offers give (the item
drawn as its icon draws it) and their HUD icons (res/ui/mainpanel/icon/). Run from the repository root:

    python3 res/ui/childtehui/make_layouts.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.normpath(os.path.join(HERE, ".."))
RES = os.path.normpath(os.path.join(UI, ".."))
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402
import cjktext  # noqa: E402

INK = "#32373b"
GOLD = "#f6d600"
PALE = "#f0e0b0"
BLUE = "#2669a8"
# The look of a button that cannot be pressed.
OFF = "ui/common_/btn_white.png"
KINDS = 7
# The advancement kinds' names, as the offers and the critical day call them.
KIND_NAMES = {1: "坐骑", 2: "神兵", 3: "仙羽", 4: "灵宠", 5: "法器", 6: "剑气", 7: "影迹"}
CN_DIGITS = "零一二三四五六七八九十"


def placeholder(name, pos):
    return panel(name, (0, 0), pos)


def vgrad(w, h, top, bottom, border=(214, 170, 80)):
    def pixel(x, y):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return (*border, 255)
        t = y / max(h - 1, 1)
        wave = 10 * math.sin(x / 37.0 + y / 53.0)
        return tuple(max(0, min(255, int(top[i] * (1 - t) + bottom[i] * t + wave))) for i in range(3)) + (255,)
    return pixel


def badge(w, h, fill, ring=(250, 220, 120)):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1

    def pixel(x, y):
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > r:
            return (0, 0, 0, 0)
        if d > r - 4:
            return (*ring, 255)
        return (*fill, 255)
    return pixel


def banner(w, h, fill, stripe):
    """A title ribbon: a band of the kind's colour, lighter at its top, with a
    stripe along both edges and its ends cut in a swallowtail."""
    notch = h // 3

    def pixel(x, y):
        # the swallowtail ends
        depth = notch * (1 - abs(y - (h - 1) / 2) / ((h - 1) / 2))
        if x < depth or x >= w - depth:
            return (0, 0, 0, 0)
        if y < 3 or y >= h - 3:
            return (*stripe, 255)
        if y < 5 or y >= h - 5:
            return (*tuple(max(0, v - 60) for v in fill), 255)
        t = (y - 5) / max(h - 11, 1)
        light = 0.45 * (1 - t) ** 2
        c = tuple(int(v + (255 - v) * light) if t < 0.5 else int(v * (1.08 - 0.3 * t)) for v in fill)
        return (*tuple(max(0, min(255, v)) for v in c), 255)
    return pixel


def bar(w, h, fill, edge):
    def pixel(x, y):
        if y < 2 or y >= h - 2 or x < 2 or x >= w - 2:
            return (*edge, 255)
        return (*fill, 230)
    return pixel


class _Scaled:
    """Draws a picture made for a 64 x 64 plate (the item icons' pictograms,
    res/icon/make_icons.py) k times as large at (dx, dy) of an image."""

    def __init__(self, img, k, dx, dy):
        self.img, self.k, self.dx, self.dy = img, k, dx, dy

    def _back(self, f):
        return lambda x, y, *d: f((x - self.dx) / self.k, (y - self.dy) / self.k, *d)

    def _at(self, x, y):
        return x * self.k + self.dx, y * self.k + self.dy

    def polygon(self, points, colour_at):
        self.img.polygon([self._at(x, y) for x, y in points], self._back(colour_at))

    def disc(self, cx, cy, r, colour_at):
        self.img.disc(*self._at(cx, cy), r * self.k, self._back(colour_at))

    def ring(self, cx, cy, r, width, colour):
        self.img.ring(*self._at(cx, cy), r * self.k, width * self.k, colour)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour_at, border=0, border_colour=None):
        ax, ay = self._at(x0, y0)
        bx, by = self._at(x1, y1)
        self.img.rounded_rect(ax, ay, bx, by, radius * self.k, self._back(colour_at), border * self.k, border_colour)


def _icons():
    import importlib.util
    spec = importlib.util.spec_from_file_location("make_icons", os.path.join(RES, "icon", "make_icons.py"))
    icons = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(icons)
    return icons


def offered_equipment(size, hue, item_name):
    """The picture of an offer's equipment: the item (drawn as its icon
    draws it, from its name) large on a disc of the kind's colour in a
    gold ring."""
    icons = _icons()
    art = cjktext.art
    img = art.Image(size, size)
    c = size / 2
    dark = tuple(max(0, v - 70) for v in hue)
    img.disc(c, c, c - 1, lambda x, y, d: art.mix((*hue, 255), (*dark, 255), d ** 1.5))
    img.ring(c, c, c - 1, 5, (250, 220, 120, 255))
    img.ring(c, c, c - 6, 1.5, (120, 80, 30, 255))
    k = size * 0.78 / 64
    icons.picture_for(item_name)(_Scaled(img, k, c - 32 * k, c - 32 * k), icons.hue(len(item_name) * 7 + sum(map(ord, item_name))))
    return img


def offered_items():
    """The kind of each offer and the name of the equipment its table offers."""
    with open(os.path.join(RES, "data", "config", "yunying", "jinjiexianshitehuiConf.json"), encoding="utf-8") as f:
        table = json.load(f)
    with open(os.path.join(RES, "data", "config", "item", "StdItems0.json"), encoding="utf-8") as f:
        items = json.load(f)
    out = {}
    for variant in table:
        for kind in variant.get("conf") or []:
            for row in kind.get("jinjieType") or []:
                item = items.get(str(row.get("equipItemId")))
                if item and row.get("showItemId") not in out:
                    out[row["showItemId"]] = item.get("name", "")
    return out


# ---- the child and rune offer window ----

def child_layout():
    W, H = 880, 540
    ph_gift = [placeholder("ph_node_%d" % k, (70 + (k - 1) * 100, 190)) for k in (1, 2)]
    ph_up = [placeholder("ph_node_%d" % k, (70 + ((k - 1) % 2) * 100, 210 - ((k - 1) // 2) * 96)) for k in (1, 2, 3, 4)]
    ph_use = [placeholder("ph_node_%d_0" % k, (70 + ((k - 1) % 2) * 100, 210 - ((k - 1) // 2) * 96))
              for k in (1, 2, 3, 4)]
    box = dict(backgroundColor="#f4eee0", backgroundOpacity=255)
    return window((W, H), [
        image("image_act_bg", "async_ui/childtehui/bg.png", (W // 2, H // 2)),
        text("text_time", "", (W // 2, H - 70), 18, PALE, anchor=(0.5, 0.5)),
        panel("image_libao", (270, 380), (20, 60), children=[
            text("text_gift_name", "", (135, 350), 22, INK, anchor=(0.5, 0.5)),
            *ph_gift,
            text("text_yuanjia", "", (135, 120), 18, "#6e5226", anchor=(0.5, 0.5)),
            text("text_xianjia", "", (135, 92), 20, "#c41c1c", anchor=(0.5, 0.5)),
            text("text_shengyu", "", (135, 64), 18, INK, anchor=(0.5, 0.5)),
            button("btn_buy", "购买", (135, 28), box=(140, 44), disabled=OFF),
        ], **box),
        panel("image_award_1", (270, 380), (305, 60), children=[
            text("up_head", "升级礼包", (135, 350), 22, INK, anchor=(0.5, 0.5)),
            *ph_up,
            panel("panel_rich_tip", (250, 40), (10, 50)),
            button("btn_lingqu_1", "领取奖励", (135, 28), box=(140, 44), disabled=OFF),
        ], **box),
        panel("image_award_2", (270, 380), (590, 60), children=[
            text("use_head", "消耗礼包", (135, 350), 22, INK, anchor=(0.5, 0.5)),
            *ph_use,
            text("xiaohao_head", "消耗", (20, 70), 18, INK),
            text("text_xiaohao_item", "", (64, 70), 18, BLUE),
            text("text_xiaohao", "", (190, 70), 18, INK),
            button("btn_lingqu_2", "领取奖励", (135, 28), box=(140, 44), disabled=OFF),
        ], **box),
        button("btn_goto", "", (W // 2, 30), box=(160, 44)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


# ---- the time-limited advancement offer window ----

def jinjie_item():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [420, 96], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_item", (420, 96), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
            placeholder("ph_item", (48, 48)),
            panel("panel_tip_1", (320, 30), (96, 52)),
            panel("panel_tip_2", (320, 30), (96, 14)),
        ])]}}


def jinjie_layout():
    W, H = 900, 560
    return window((W, H), [
        image("image_type_name1", "ui/jinjietehui/title_1.png", (230, H - 50)),
        panel("panel_model", (300, 260), (60, 180)),
        # The pictures (110 and 90 high) stand clear above their fight values.
        image("image_equip", "async_ui/jinjietehui/1.png", (120, 120)),
        image("image_grade", "ui/jinjietehui/1.png", (330, 120)),
        text("fight_head1", "装备战力", (40, 44), 18, PALE),
        text("fightValue1", "0", (130, 44), 18, GOLD),
        text("fight_head2", "进阶战力", (230, 44), 18, PALE),
        text("fightValue2", "0", (320, 44), 18, GOLD),
        {"kind": "ListView", "name": "ListView_2", "size": [420, 330], "anchor": [0, 0], "position": [455, 160],
         "direction": "vertical", "itemsMargin": 8, "children": []},
        text("price_head", "价格：", (470, 126), 20, PALE),
        text("text_consunme", "", (540, 126), 20, GOLD),
        text("time_head", "剩余时间：", (470, 90), 18, PALE),
        text("Text_RemainTime", "", (566, 90), 18, "#9fe07a"),
        button("btn_buy", "立即购买", (665, 40), box=(180, 52)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


# ---- the soul-blade and spirit-shield offer window ----

def hunren_layout():
    W, H = 920, 560
    box = dict(backgroundColor="#f4eee0", backgroundOpacity=255)
    page1 = panel("Panel_page1", (880, 400), (20, 70), children=[
        image("Image_guanggao", "async_ui/hunrentehui/guanggao1.png", (440, 250)),
        text("Text_libaodes", "", (300, 120), 22, PALE, anchor=(0.5, 0.5)),
        text("Text_shoujia", "", (640, 90), 22, GOLD, anchor=(0.5, 0.5)),
        button("Button_goumai", "激活", (640, 40), box=(160, 50)),
    ])
    page2 = panel("Panel_page2", (880, 400), (20, 70), children=[
        panel("gift_box", (280, 390), (0, 0), children=[
            text("Text_jinjie_des", "", (140, 362), 22, INK, anchor=(0.5, 0.5)),
            panel("Image_libao_splite", (260, 100), (10, 220)),
            text("Text_xianjia", "", (140, 150), 20, "#c41c1c", anchor=(0.5, 0.5)),
            text("Text_shengyu", "", (140, 116), 18, INK, anchor=(0.5, 0.5)),
            button("Button_lijigoumai", "立即购买", (140, 40), box=(150, 46), disabled=OFF),
        ], **box),
        panel("advance_box", (280, 390), (300, 0), children=[
            text("advance_head", "进阶奖励", (140, 362), 22, INK, anchor=(0.5, 0.5)),
            panel("Image_splite1", (260, 260), (10, 80)),
            button("Button_lingqu1", "领取", (140, 40), box=(150, 46), disabled=OFF, children=[
                image("Image_red1", "ui/common_/red_dot.png", (142, 40), visible=False)]),
        ], **box),
        panel("consume_box", (280, 390), (600, 0), children=[
            text("consume_head", "消耗奖励", (140, 362), 22, INK, anchor=(0.5, 0.5)),
            panel("Image_splite2", (260, 220), (10, 120)),
            text("Text_xiaohao_item", "", (20, 96), 18, BLUE),
            text("Text_xiaohao", "", (180, 96), 18, INK),
            button("Button_lingqu2", "领取", (140, 40), box=(150, 46), disabled=OFF, children=[
                image("Image_red2", "ui/common_/red_dot.png", (142, 40), visible=False)]),
        ], **box),
    ])
    return window((W, H), [
        image("Image_activity_title", "async_ui/hunrentehui/hunren_title1.png", (W // 2, H - 36)),
        image("Image_title", "async_ui/hunrentehui/renhun_title.png", (120, H - 36)),
        text("Text_time", "", (W - 230, H - 80), 18, "#9fe07a"),
        page1,
        page2,
        button("Button_jinjie", "前往进阶", (W // 2, 34), box=(160, 46)),
        button("Button_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


# ---- the critical-day notice ----

def critical_layout():
    W, H = 560, 360
    return window((W, H), [
        text("title", "暴击日", (W // 2, H - 30), 26, PALE, anchor=(0.5, 0.5)),
        image("image_type_name1", "ui/criticalday/t1.png", (W // 2, 220)),
        image("image_type_name2", "ui/firsttopup/zhuangbei_01.png", (110, 220)),
        text("tip", "今日进阶可触发暴击", (W // 2, 130), 20, "#cdd9e4", anchor=(0.5, 0.5)),
        button("btn_jin_jie", "坐骑进阶", (W // 2, 60), box=(180, 52)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


# ---- the HUD icons ----

def gift_icon(ribbon, box):
    """A gift box with its ribbon, 70 x 70."""
    def pixel(x, y):
        if 14 <= x < 56 and 10 <= y < 52:
            if abs(x - 35) < 4 or abs(y - 28) < 3:
                return (*ribbon, 255)
            edge = x < 16 or x >= 54 or y < 12 or y >= 50
            return (*(tuple(max(0, v - 50) for v in box) if edge else box), 255)
        # the bow
        if 3 <= y < 12 and (abs(x - 29) + abs(y - 7) < 7 or abs(x - 41) + abs(y - 7) < 7):
            return (*ribbon, 255)
        return (0, 0, 0, 0)
    return pixel


def bolt_icon(x, y):
    """A lightning bolt in a ring, 70 x 70: the critical day."""
    d = math.hypot(x + 0.5 - 35, y + 0.5 - 35)
    if d > 33:
        return (0, 0, 0, 0)
    if d > 29:
        return (250, 210, 90, 255)
    # the bolt: two slanted bars
    if (10 <= y < 36 and abs(x - (44 - (y - 10) * 0.5)) < 5) or (32 <= y < 60 and abs(x - (40 - (y - 32) * 0.5)) < 5):
        return (255, 240, 120, 255)
    return (150, 40, 40, 255)


def critical_plate(hue, word):
    """The critical day's name of its line, 220 x 90: the words over a plate
    of the line's colour struck by a bolt at each end."""
    w, h = 220, 90
    img = objectart.Image(w, h)
    colour = hue + (255,)
    img.rounded_rect(4, 14, w - 4, h - 14, 14, objectart.vgrad(objectart.shade(colour, 0.2), objectart.shade(colour, -0.45),
                                                              14, h - 14), 3, (250, 220, 120, 255))
    for side in (-1, 1):
        cx = w / 2 + side * (w / 2 - 24)
        img.polygon([(cx + 6, 6), (cx - 10, h / 2 + 4), (cx - 1, h / 2 + 4), (cx - 6, h - 6), (cx + 11, h / 2 - 6),
                     (cx + 2, h / 2 - 6)], objectart.flat((255, 226, 90, 255)))
    objectart.word(img, word, 34, (255, 246, 220), w / 2, h / 2, stroke=(60, 20, 20), width=2)
    return img


def worded(pixel, w, h, word, px, stroke=(60, 20, 20)):
    """The picture with its word centred over it (the interface font)."""
    return cjktext.over(lambda x, y, _w, _h: pixel(x, y), w, h, word, px, (255, 246, 220), stroke=stroke,
                        stroke_width=2, spacing=2)


def main():
    a = os.path.join(RES, "async_ui")
    equipment = offered_items()
    pngart.write(os.path.join(a, "childtehui", "bg.png"), 880, 540, vgrad(880, 540, (120, 60, 40), (40, 24, 30)))
    pngart.write(os.path.join(a, "childtehui", "bg2.png"), 880, 540, vgrad(880, 540, (40, 70, 120), (20, 24, 48)))
    for k in range(1, KINDS + 1):
        hue = ((60 + 25 * k) % 255, (140 + 40 * k) % 255, (200 - 20 * k) % 255)
        name = equipment.get(k, "")
        picture = offered_equipment(110, hue, name)
        pngart.write(os.path.join(a, "jinjietehui", "%d.png" % k), 110, 110, picture.get)
        pngart.write(os.path.join(UI, "jinjietehui", "title_%d.png" % k), 260, 56,
                     worded(banner(260, 56, hue, (250, 220, 120)), 260, 56, KIND_NAMES[k] + "特惠", 34))
        objectart.save("ui/criticalday/t%d.png" % k, critical_plate(hue, KIND_NAMES[k] + "暴击"))
        # The kind's small image "ui/firsttopup/zhuangbei_0<k>.png" is the first recharge's
        # category caption, drawn by res/ui/firsttopup/make_layouts.py.
    for g in range(1, 11):
        pngart.write(os.path.join(UI, "jinjietehui", "%d.png" % g), 90, 90,
                     worded(badge(90, 90, (170, 90, 40)), 90, 90, CN_DIGITS[g] + "阶", 30))
    pngart.write(os.path.join(a, "hunrentehui", "hunren_title1.png"), 300, 56,
                 worded(banner(300, 56, (140, 40, 40), (250, 200, 90)), 300, 56, "魂刃特惠", 36))
    pngart.write(os.path.join(a, "hunrentehui", "lingdun_title1.png"), 300, 56,
                 worded(banner(300, 56, (40, 80, 140), (160, 220, 250)), 300, 56, "灵盾特惠", 36, (20, 30, 60)))
    pngart.write(os.path.join(a, "hunrentehui", "renhun_title.png"), 160, 56,
                 worded(bar(160, 56, (170, 50, 50), (250, 200, 90)), 160, 56, "魂刃", 34))
    pngart.write(os.path.join(a, "hunrentehui", "lingdun_title.png"), 160, 56,
                 worded(bar(160, 56, (50, 100, 170), (160, 220, 250)), 160, 56, "灵盾", 34, (20, 30, 60)))
    pngart.write(os.path.join(a, "hunrentehui", "guanggao1.png"), 820, 200,
                 worded(vgrad(820, 200, (150, 50, 40), (60, 20, 30)), 820, 200, "魂刃觉醒  战力飙升", 64))
    pngart.write(os.path.join(a, "hunrentehui", "guanggao2.png"), 820, 200,
                 worded(vgrad(820, 200, (40, 90, 150), (20, 30, 60)), 820, 200, "灵盾护体  坚不可摧", 64, (20, 30, 60)))
    icon = os.path.join(UI, "mainpanel", "icon")
    pngart.write(os.path.join(icon, "tehui_child.png"), 70, 70, gift_icon((250, 220, 120), (200, 70, 60)))
    pngart.write(os.path.join(icon, "tehui_rune.png"), 70, 70, gift_icon((200, 230, 255), (60, 90, 170)))
    pngart.write(os.path.join(icon, "tehui_soul.png"), 70, 70, gift_icon((255, 200, 120), (150, 40, 40)))
    pngart.write(os.path.join(icon, "tehui_advance.png"), 70, 70, gift_icon((250, 240, 160), (60, 140, 90)))
    pngart.write(os.path.join(icon, "criticalday.png"), 70, 70, bolt_icon)
    write(os.path.join(UI, "childtehui", "ChildTeHuiBaseWin.json"), child_layout())
    write(os.path.join(UI, "jinjietehui", "JinJieBaseWin.json"), jinjie_layout())
    write(os.path.join(UI, "csd", "jinjietehui", "tehui_item.json"), jinjie_item())
    write(os.path.join(UI, "hunrentehui", "hunRenTeHui.json"), hunren_layout())
    write(os.path.join(UI, "criticalday", "CriticalDayWin.json"), critical_layout())


if __name__ == "__main__":
    main()
