#!/usr/bin/env python3
"""Writes the layouts of the gossip-card windows ("GossipCardWin",
"GossipCardItemTip", "GossipCardShowTip", "GossipCardAttrTip",
"ResolveGossipWin") and of the three pages of the card window
(csd/gossipcard/gossip_card_layer, preview_layer, divination_layer), and draws
their plain pictures: the deck wedge (whose visible triangle is the touch
triangle (126, 0), (0, 50), (75, 127) of the image, y up), the card images,
the set badges, the card item icons, the diagrams and frames. Our own art.
Run from the repository root; it rewrites the same files on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from font5x7 import FONT  # noqa: E402
from layoutart import button, image, listview, panel, root, text, write  # noqa: E402
from pngart import arrow_up, disc, frame, png, rounded  # noqa: E402
from pngart import write as pngwrite  # noqa: E402
import objectart  # noqa: E402
import cjktext  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
GREEN = "#5ae35a"
DARK = "#1c2433"
CLEAR = (0, 0, 0, 0)
WEDGE = (127, 128)
TRIANGLE = [(126, 0), (0, 50), (75, 127)]
NUMERALS = ["一", "二", "三", "四", "五", "六", "七", "八"]


def page(size, children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0, 0],
                                   "position": [0, 0], "children": children}}


def diagram(pos, side=300, marker_scale=1.0, name="image_bagua_bg", art="ui/gossipcard/bagua_bg.png"):
    """The deck diagram with its marker anchored at its bottom-right corner on the centre."""
    return image(name, art, pos, size=[side, side], scale9=False, children=[
        image("image_select", "ui/gossipcard/select.png", (side / 2, side / 2), anchor=(1, 0), scale=marker_scale,
              visible=False)])


def deck_buttons(x, top):
    return [button("btn_main_gua", "主", (x, top), normal="ui/common_/side_btn_normal.png", box=(70, 80)),
            button("btn_assistant_gua", "副", (x, top - 90), normal="ui/common_/side_btn_normal.png", box=(70, 80))]


def attr_row(name_key, value_key, y):
    return panel("panel_total_attr", (300, 30), (0, y), [
        text(name_key, "", (10, 15), 18, INK), text(value_key, "", (170, 15), 18, GREEN)])


# ---- the card window and its pages ----

def card_win():
    def tab(name, title, x):
        return button(name, "", (x, 592), normal="ui/common_/tab_top1.png", box=(130, 46),
                      children=[text("text_title", title, (65, 23), 20, "#fff1c4", anchor=(0.5, 0.5))])
    return root((1000, 620), [
        panel("Panel_bg", (1000, 620), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        panel("panel_main", (980, 550), (10, 10), []),
        tab("btn_baguapai", "八卦牌", 90), tab("btn_preview", "预览", 230), tab("btn_divination", "卜卦", 370),
        button("btn_quiestion", "?", (920, 592), box=(44, 44)),
        button("btn_close", "X", (975, 600), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ])


def card_layer():
    filters = [button("btn_bagua_%d" % p, NUMERALS[p - 1], (110 + (p - 1) * 54, 30),
                      normal="ui/common_/btn_blue_1.png", box=(48, 40), size=18, titleColor="#ffffff")
               for p in range(1, 9)]
    badges = [image("skill_Icon_%d" % b, "ui/gossipcard/skill_bg.png", (560, 470 - (b - 1) * 80)) for b in range(1, 4)]
    return page((980, 550), deck_buttons(45, 470) + [
        diagram((320, 300)),
        text("text_get_tip", "穿戴八卦牌可获得属性与套装效果", (320, 120), 18, INK, anchor=(0.5, 0.5)),
        panel("fightbg", (230, 40), (205, 90), [
            text("Text_fight", "战力", (10, 20), 20, GOLD),
            text("text_fight_value", "0", (70, 20), 22, GOLD)], backgroundColor="#2a3447", backgroundOpacity=255),
        text("text_see_attr", "查看属性", (560, 210), 20, GREEN, anchor=(0.5, 0.5)),
    ] + badges + filters + [
        text("Text_bag", "八卦牌背包", (660, 525), 20, GOLD),
        listview("listview_bag", (280, 470), (650, 30)),
    ])


def divination_layer():
    rows = []
    for i in range(1, 4):
        y = 360 - (i - 1) * 40
        rows += [image("image_attr_%d" % i, "ui/common_/icon_1.png", (560, y), scale=0.8),
                 text("text_attr_%d" % i, "", (585, y), 18, INK),
                 text("text_attr_value_%d" % i, "0", (680, y), 18, GREEN),
                 image("upFlag_%d" % i, "ui/gossipcard/arrow.png", (770, y)),
                 text("text_attr_temp_%d" % i, "0", (785, y), 18, GREEN)]
    stars = [image("Image_stars%d" % s, "ui/up_step/starsGrey.png", (600 + (s - 1) * 40, 415), scale=0.8)
             for s in range(1, 6)]
    digits = [image("Image_jiehsu_%d" % d, "ui/up_step/1.png", (640 + (d - 1) * 26, 465)) for d in range(1, 4)]
    return page((980, 550), deck_buttons(45, 470) + [
        diagram((300, 300)),
        image("Image_jieshu_title", "ui/gossipcard/divine_title_1.png", (700, 515)),
    ] + digits + [text("text_stage", "阶", (735, 465), 22, GOLD, anchor=(0, 0.5))] + stars + rows + [
        text("criticalTxt", "", (585, 240), 18, INK),
        text("criticalValue", "", (680, 240), 18, GREEN),
        text("Text_fight", "战力", (560, 200), 20, GOLD),
        text("AtlasLabel_4", "0", (620, 200), 22, GOLD),
        image("upFlag", "ui/gossipcard/arrow.png", (770, 200)),
        text("tempTotalAddValue", "0", (785, 200), 18, GREEN),
        text("text_success_rate", "", (560, 160), 18, INK),
        text("Text_gualing_name", "卦灵:", (560, 125), 18, INK),
        text("text_gualing", "0/0", (615, 125), 18, GOLD),
        button("btn_bugua", "卜卦", (600, 60), box=(120, 50)),
        button("btn_auto_bugua", "自动卜卦", (740, 60), box=(130, 50)),
        button("btn_jiegua", "解卦", (880, 60), box=(120, 50)),
    ])


def preview_layer():
    return page((980, 550), [
        listview("listview_bagua", (560, 520), (10, 15)),
        # A card light enough for the blue of the tiers' texts and the green of the totals.
        panel("Panel_detail", (380, 530), (585, 10), backgroundColor="#f3ead2", backgroundOpacity=255),
        text("text_name", "", (600, 515), 24, "#8a4b12"),
        text("text_wear_condition", "", (600, 480), 18, "#32373b"),
        text("Text_tiers", "套装效果", (600, 450), 18, "#8a4b12"),
        listview("listview_group_attr", (350, 180), (600, 260)),
        text("Text_total", "套装总属性", (600, 240), 18, "#8a4b12"),
        listview("listview_nom_attr", (350, 150), (600, 80)),
        panel("panel_total_attr", (300, 30), (0, 40), [
            text("text_type_name", "", (10, 15), 18, "#32373b"), text("text_type_value", "", (170, 15), 18, "#1e6a30")]),
        button("btn_get_way", "获取八卦牌", (870, 40), box=(150, 50)),
    ])


# ---- the tips ----

def item_tip():
    return root((360, 560), [
        panel("Panel_1", (360, 560), (0, 0), [
            panel("topPanel", (360, 100), (0, 460), [
                text("text_name", "", (105, 70), 22, GOLD),
                text("text_need_level", "", (105, 32), 18, INK),
            ]),
            text("text_main_attr", "", (20, 440), 18, GREEN),
            text("text_assistant_attr", "", (20, 410), 18, GREEN),
            text("expValue_0", "", (200, 410), 18, "#b0a890"),
            text("Text_fight", "战力", (20, 378), 18, GOLD),
            text("text_fight_value", "0", (70, 378), 20, GOLD),
            text("text_group_name", "", (20, 345), 20, GOLD),
            diagram((255, 240), side=190, marker_scale=0.67, art="ui/gossipcard/bagua_bg_small.png"),
            listview("listview_group_attr", (320, 150), (20, 15)),
        ], backgroundColor=DARK, backgroundOpacity=255),
        panel("btns_panel", (120, 240), (365, 0), []),
    ])


def show_tip():
    return root((360, 400), [
        panel("Panel_1", (360, 400), (0, 0), [
            text("text_group_name", "", (20, 375), 20, GOLD),
            text("text_need_level", "", (20, 345), 18, INK),
            diagram((180, 215), side=200, marker_scale=0.67, art="ui/gossipcard/bagua_bg_small.png"),
            listview("listview_group_attr", (320, 90), (20, 10)),
        ], backgroundColor=DARK, backgroundOpacity=255),
    ])


def attr_tip():
    return root((360, 420), [
        panel("Panel_1", (360, 420), (0, 0), [
            text("Text_title", "八卦牌总属性", (180, 395), 22, GOLD, anchor=(0.5, 0.5)),
            listview("listview_group_attr", (320, 300), (20, 60)),
            attr_row("text_type_name", "text_type_value", 20),
            text("Text_fight", "战力", (20, 30), 20, GOLD),
            text("text_fight_value", "0", (80, 30), 22, GOLD),
        ], backgroundColor=DARK, backgroundOpacity=255),
    ])


def resolve_win():
    return root((480, 560), [
        panel("Panel_bg", (480, 560), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        text("Text_title", "解卦", (240, 530), 24, GOLD, anchor=(0.5, 0.5)),
        button("btn_close", "X", (455, 535), normal="ui/common_/btn_red(medium).png", box=(40, 36), titleColor="#ffffff"),
        listview("list_card_item", (430, 390), (25, 110)),
        image("image_select_all_bg", "ui/common_/checkbox_bg.png", (45, 75), children=[
            image("image_select_all", "ui/gossipcard/tick.png", (18, 18), visible=False)]),
        text("Text_all", "全选", (70, 75), 18, INK),
        text("text_get_gualing", "本次解卦可获得卦灵:0", (30, 35), 18, GOLD),
        button("btn_resolve", "解卦", (390, 50), box=(120, 50)),
    ])


# ---- pictures ----

def inside(px, py):
    """Whether (px, py), in image coordinates with y up, lies in the touch triangle."""
    (ax, ay), (bx, by), (cx, cy) = TRIANGLE
    d = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
    u = ((by - cy) * (px - cx) + (cx - bx) * (py - cy)) / d
    v = ((cy - ay) * (px - cx) + (ax - cx) * (py - cy)) / d
    return u >= 0 and v >= 0 and u + v <= 1


def wedge(fill, edge, mark=None):
    """The wedge picture: the triangle filled, a darker edge, and an optional digit near its outer side."""
    glyph = FONT.get(mark) if mark else None

    def pixel(x, y, w, h):
        px, py = x + 0.5, h - 1 - y + 0.5
        if not inside(px, py):
            return CLEAR
        near = any(not inside(px + dx, py + dy) for dx, dy in ((3, 0), (-3, 0), (0, 3), (0, -3)))
        if glyph:
            gx, gy = int((px - 40) // 3), int((100 - py) // 3)
            if 0 <= gx < 5 and 0 <= gy < 7 and glyph[gy][gx] == "#":
                return (255, 250, 230, 255)
        return edge if near else fill
    return pixel


def outline(colour):
    def pixel(x, y, w, h):
        px, py = x + 0.5, h - 1 - y + 0.5
        if not inside(px, py):
            return CLEAR
        near = any(not inside(px + dx, py + dy) for dx, dy in ((4, 0), (-4, 0), (0, 4), (0, -4)))
        return colour if near else (colour[0], colour[1], colour[2], 60)
    return pixel


def ring(rgb, inner=0.86):
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5 / (w / 2)
        if d > 1:
            return CLEAR
        if d > inner:
            return rgb + (255,)
        return (rgb[0] // 3, rgb[1] // 3, rgb[2] // 3, 230)
    return pixel


def digits_badge(colour, n):
    glyph = FONT[str(n)]

    def pixel(x, y, w, h):
        gx, gy = (x - 17) // 6, (y - 11) // 6
        if 0 <= gx < 5 and 0 <= gy < 7 and glyph[gy][gx] == "#":
            return (255, 250, 230, 255)
        return disc(colour, (240, 210, 120, 255))(x, y, w, h)
    return pixel


SET_COLOURS = {1: ((60, 120, 200, 255), (20, 50, 110, 255)), 2: ((200, 90, 60, 255), (110, 40, 20, 255))}


def pictures():
    ui = "res/ui/gossipcard"
    png(os.path.join(ui, "temp.png"), *WEDGE, wedge((70, 76, 92, 220), (120, 128, 150, 255)))
    png(os.path.join(ui, "select.png"), *WEDGE, outline((255, 220, 100, 255)))
    objectart.save("ui/gossipcard/bagua_bg.png", objectart.bagua(300))
    objectart.save("ui/gossipcard/bagua_bg_small.png", objectart.bagua(200))
    png(os.path.join(ui, "bagua_bg_mid.png"), 260, 220, frame((110, 90, 60, 255), (36, 44, 60, 255), 3))
    png(os.path.join(ui, "mid_select.png"), 266, 226, frame((255, 220, 100, 255), CLEAR, 4))
    objectart.save("ui/gossipcard/skill_bg.png", objectart.medallion(64, (150, 150, 165, 255), (50, 56, 70, 255)))
    png(os.path.join(ui, "arrow.png"), 14, 18, arrow_up)
    png(os.path.join(ui, "tick.png"), 28, 28, tick((90, 220, 110, 255)))
    for p in range(1, 9):
        png(os.path.join(ui, "divine_title_%d.png" % p), 160, 36, card_title(p))
    pngwrite("res/ui/common_/btn_blue_1.png", 48, 40, rounded(48, 40, (60, 110, 190, 255), (160, 200, 255, 255), 8))
    pngwrite("res/ui/common_/btn_yellow_1.png", 48, 40, rounded(48, 40, (230, 180, 60, 255), (255, 240, 180, 255), 8))
    # Card images (wedges in the set's colour with the position), the fallback image 1 and the set badges.
    png("res/icon/gossipcard/1.png", *WEDGE, wedge((120, 120, 120, 255), (60, 60, 60, 255)))
    for cid in range(1, 17):
        s, p = (cid - 1) // 8 + 1, (cid - 1) % 8 + 1
        fill, edge = SET_COLOURS[s]
        png("res/icon/gossipcard/%d.png" % (100 + cid), *WEDGE, wedge(fill, edge, str(p)))
    for s, (fill, _) in SET_COLOURS.items():
        for n in (3, 5, 8):
            png("res/icon/gossipcard/%d.png" % (s * 1000 + n), 64, 64, digits_badge(fill, n))


def tick(colour):
    """A check mark: two strokes meeting low left of the centre."""
    def pixel(x, y, w, h):
        near_short = abs((y - h * 0.55) - (x - w * 0.15)) < 2.5 and w * 0.15 <= x <= w * 0.42
        near_long = abs((y - h * 0.82) + (x - w * 0.42) * 1.3) < 2.5 and w * 0.42 <= x <= w * 0.9
        return colour if near_short or near_long else CLEAR
    return pixel


POSITION_WORDS = "一二三四五六七八"


def card_title(p):
    """The divination panel's title of position p: the position named ("三号位", the
    place of the "3号牌" cards) in dark ink on a light plate."""
    plate = rounded(160, 36, (230, 200, 120, 255), (120, 90, 40, 255), 10)
    return cjktext.over(lambda x, y, w, h: plate(x, y), 160, 36, POSITION_WORDS[p - 1] + "号位", 24,
                        (60, 40, 10))


if __name__ == "__main__":
    write("res/ui/gossipcard/GossipCardWin.json", card_win(), indent=1)
    write("res/ui/gossipcard/GossipCardItemTip.json", item_tip(), indent=1)
    write("res/ui/gossipcard/GossipCardShowTip.json", show_tip(), indent=1)
    write("res/ui/gossipcard/GossipCardAttrTip.json", attr_tip(), indent=1)
    write("res/ui/gossipcard/ResolveGossipWin.json", resolve_win(), indent=1)
    write("res/ui/csd/gossipcard/gossip_card_layer.json", card_layer(), indent=1)
    write("res/ui/csd/gossipcard/divination_layer.json", divination_layer(), indent=1)
    write("res/ui/csd/gossipcard/preview_layer.json", preview_layer(), indent=1)
    pictures()
