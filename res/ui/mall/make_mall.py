#!/usr/bin/env python3
"""Writes the mall's layouts (the mall window, the number pad, the ways-to-get
window, the quick-buy window, the goods cell and the ways-to-get line) and draws their plain images
(our own art). Run from the repository root; it rewrites the files."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
import objectart  # noqa: E402
import cjktext  # noqa: E402
from pngart import frame, png, rounded  # noqa: E402

INK = "#32373b"
BODY = "#efe7d2"


def centred_root(size, children, bg="#1c2433"):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True,
                                   "children": [panel("Panel_bg", size, (0, 0), backgroundColor=bg,
                                                      backgroundOpacity=255)] + children}}


def listview(name, size, pos, margin=4, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "itemsMargin": margin, "gravity": "centerHorizontal", "bounce": True}
    node.update(extra)
    return node


def count_row(x, y, gap):
    """The count caption, the - key, the count box (its label "num", tapped
    for the number pad) and the + key, left to right from x on the line y."""
    count_btn = button("showNumBtn", "", (x + 2 * gap, y), normal="ui/mall/count_bg.png", box=(100, 40))
    count_btn["children"] = [text("num", "0", (50, 20), 22, "#ffffff", anchor=(0.5, 0.5))]
    return [
        text("Text_countCap", "数量", (x, y), 20, INK),
        button("minusBtn", "-", (x + gap, y), normal="ui/common_/btn_yellow2.png", box=(44, 40), size=26),
        count_btn,
        button("addBtn", "+", (x + 3 * gap, y), normal="ui/common_/btn_yellow2.png", box=(44, 40), size=26),
    ]


def mall_window():
    tabs = [button("mallType_%d" % (i + 1), caption, (210 + 150 * i, 535), normal="ui/common_/tab_top1.png",
                   box=(140, 46), size=22, titleColor="#fff1c4")
            for i, caption in enumerate(["热卖", "绑元", "礼包", "兑换"])]
    price_panel = panel("curPricePanel", (320, 80), (610, 246), [
        text("Text_oldPriceCap", "原价", (0, 66), 18, INK),
        image("oldPriceIcon", "icon/money/s1.png", (60, 66), scale=0.6),
        text("oldPrice", "0", (80, 66), 18, INK),
        text("Text_curPriceCap", "现价", (0, 40), 18, INK),
        image("curPriceIcon", "icon/money/s1.png", (60, 40), scale=0.6),
        text("curPrice", "0", (80, 40), 18, INK),
        text("Text_leftCap", "限购", (0, 14), 18, INK),
        text("leftBuyCount", "0", (80, 14), 18, INK),
    ])
    children = [
        panel("Panel_body", (940, 480), (10, 10), backgroundColor=BODY, backgroundOpacity=255),
        text("Text_title", "商城", (40, 535), 26, "#f6d600"),
    ] + tabs + [
        button("exitBtn", "X", (925, 545), normal="ui/common_/btn_red(medium).png", box=(44, 40), titleColor="#ffffff"),
        listview("subTabList", (140, 460), (20, 20), 8),
        image("advertImage", "ui/mall/advert.png", (90, 250)),
        listview("goodsList", (420, 460), (170, 20), 6),
        text("itemName", "", (610, 470), 22, INK),
        panel("Panel_desc", (330, 128), (605, 331), backgroundColor="#3a3f4a", backgroundOpacity=255),
        listview("descList", (320, 120), (610, 335), 2, gravity="left"),
        price_panel,
        *count_row(610, 210, 80),
        text("Text_totalCap", "总价", (610, 165), 20, INK),
        image("consumeIcon", "icon/money/s1.png", (670, 165), scale=0.6),
        panel("Panel_total", (120, 30), (690, 150), [text("consumeNum", "0", (6, 15), 20, "#ffffff")],
              backgroundColor="#4a4f5a", backgroundOpacity=255),
        text("Text_ownCap", "拥有", (610, 120), 20, INK),
        image("ownIcon", "icon/money/s1.png", (670, 120), scale=0.6),
        text("ownMoney", "0", (690, 120), 20, INK),
        button("getBtn", "获取途径", (700, 60), normal="ui/common_/btn_white.png", box=(130, 50), size=20),
        button("buyBtn", "购买", (770, 60), normal="ui/common_/btn_yellow2.png", box=(130, 50), size=22),
    ]
    return centred_root((960, 580), children)


def goods_cell():
    # The discount badge rides on the slot's corner, above the slot put in it.
    badge = image("Image_discount", "ui/mall/discount.png", (9, 73), scale=0.7, zOrder=10)
    badge["children"] = [text("Text_discount", "", (24, 24), 16, "#ffffff", anchor=(0.5, 0.5))]
    cell = panel("Panel_item", (200, 100), (0, 0), [
        image("Image_select", "ui/mall/cell_select.png", (100, 50), visible=False),
        panel("Panel_slot", (82, 82), (9, 9), [badge]),
        text("Text_name", "", (100, 72), 18, INK),
        image("Image_money", "icon/money/s1.png", (110, 36), scale=0.5),
        text("Text_price", "0", (126, 36), 18, "#8a3a0d"),
    ], backgroundImage="ui/mall/cell_bg.png", backgroundScale9=True, touchEnabled=True)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [200, 100], "anchor": [0, 0],
                                   "position": [0, 0], "children": [cell]}}


def get_load_window():
    children = [
        text("Text_title", "获取途径", (210, 390), 24, "#f6d600", anchor=(0.5, 0.5)),
        button("closeBtn", "X", (395, 390), normal="ui/common_/btn_red(medium).png", box=(40, 36),
               titleColor="#ffffff"),
        listview("listView", (400, 350), (10, 10), 6),
    ]
    return centred_root((420, 420), children)


def get_load_line():
    line = panel("Panel_item", (390, 80), (0, 0), [
        image("Image_icon", "icon/system_icon/34.png", (44, 40)),
        text("Text_title", "", (92, 56), 20, "#f6d600"),
        text("Text_desc", "", (92, 24), 16, "#cdd9e4"),
        button("Button_go", "前往", (335, 40), normal="ui/common_/btn_yellow2.png", box=(90, 44), size=20),
    ], backgroundColor="#2a3446", backgroundOpacity=255)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [390, 80], "anchor": [0, 0],
                                   "position": [0, 0], "children": [line]}}


def pad_window():
    keys = []
    for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9]):
        x = 50 + 80 * (i % 3)
        y = 230 - 60 * (i // 3)
        keys.append(button("num_%d" % d, str(d), (x, y), normal="ui/bag/btn_blue.png", box=(70, 56), size=28,
                           titleColor="#ffffff"))
    keys.append(button("num_0", "0", (50, 50), normal="ui/bag/btn_blue.png", box=(70, 56), size=28,
                       titleColor="#ffffff"))
    keys.append(button("del_btn", "删除", (130, 50), normal="ui/bag/btn_blue.png", box=(70, 56), size=22,
                       titleColor="#ffffff"))
    keys.append(button("ok_btn", "确定", (210, 50), normal="ui/common_/btn_yellow2.png", box=(70, 56), size=22))
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [260, 270], "anchor": [0.5, 0],
                                   "position": [568, 150], "backgroundImage": "ui/bag/panel_bg.png",
                                   "backgroundScale9": True, "touchEnabled": True, "children": keys}}


def quick_buy_window():
    children = [
        panel("Panel_body", (400, 250), (10, 10), backgroundColor=BODY, backgroundOpacity=255),
        text("Text_title", "快捷购买", (210, 288), 24, "#f6d600", anchor=(0.5, 0.5)),
        button("closeBtn", "X", (392, 288), normal="ui/common_/btn_red(medium).png", box=(40, 36),
               titleColor="#ffffff"),
        panel("Panel_slot", (82, 82), (30, 168)),
        text("itemName", "", (130, 226), 22, INK),
        text("Text_priceCap", "单价", (130, 186), 20, INK),
        image("priceIcon", "icon/money/s1.png", (192, 186), scale=0.6),
        text("price", "0", (212, 186), 20, INK),
        *count_row(30, 130, 84),
        text("Text_totalCap", "总价", (30, 88), 20, INK),
        image("consumeIcon", "icon/money/s1.png", (92, 88), scale=0.6),
        text("consumeNum", "0", (112, 88), 20, INK),
        text("Text_ownCap", "拥有", (220, 88), 20, INK),
        image("ownIcon", "icon/money/s1.png", (282, 88), scale=0.6),
        text("ownMoney", "0", (302, 88), 20, INK),
        button("buyBtn", "购买", (210, 40), normal="ui/common_/btn_yellow2.png", box=(130, 50), size=22),
    ]
    return centred_root((420, 310), children)


def badge_pixel(x, y, w, h):
    # A red square badge with a light rim.
    if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
        return (255, 230, 160, 255)
    return (210, 40, 30, 255)


def advert():
    """The sale banner: a tall red banner in a gold rim, a gold ingot at its
    head and the words 限时特惠 down its middle."""
    img = objectart.Image(130, 440)
    img.rounded_rect(0, 0, 130, 440, 6, objectart.vgrad(objectart.hexc("#b8303a"), objectart.hexc("#7a1624"), 0, 440),
                     4, objectart.hexc("#f0be46"))
    objectart.paste(img, objectart.ingot(100, 66), 15, 22)
    words = cjktext.text_image("限时特惠", 44, (255, 226, 120), stroke=(90, 20, 10), stroke_width=2, vertical=True,
                               spacing=10)
    cjktext.centred(img, words, 65, 265)
    return img


if __name__ == "__main__":
    write("res/ui/mall/mallWin.json", mall_window(), indent=1)
    write("res/ui/mall/inputBuyNumWin.json", pad_window(), indent=1)
    write("res/ui/mall/mallgetload.json", get_load_window(), indent=1)
    write("res/ui/mall/DrugBuyWin.json", quick_buy_window(), indent=1)
    write("res/ui/csd/mall/mall_item.json", goods_cell(), indent=1)
    write("res/ui/csd/xianqipu/xianqipu_item.json", get_load_line(), indent=1)
    png("res/ui/mall/discount.png", 48, 48, badge_pixel)
    objectart.save("ui/mall/advert.png", advert())
    png("res/ui/mall/cell_bg.png", 48, 48, frame((176, 140, 70, 255), (250, 244, 228, 255), 3))
    png("res/ui/mall/cell_select.png", 200, 100, frame((255, 170, 0, 255), (0, 0, 0, 0), 4))
    png("res/ui/mall/count_bg.png", 48, 40, frame((120, 110, 90, 255), (40, 40, 48, 255), 2))
    # The icon of a get-path line: the mall's own, a medal struck with 商.
    objectart.save("icon/system_icon/34.png", objectart.medal(64, (60, 110, 170, 255), "商"))
    # The goods' icons are the item icons of res/icon/make_icons.py.
