#!/usr/bin/env python3
"""Writes the market's layouts (the browse window, the buy dialog, the stall
window, the listing dialog and their three cells) and draws their plain
images and the bag's sprite sheet ui/bag/0 (our own art). Run from the
repository root; it rewrites the files."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
from pngart import frame, png  # noqa: E402

GOLD = "#f6d600"
PALE = "#cdd9e4"


def root(size, children, bg="#1c2433"):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True,
                                   "children": [panel("Panel_bg", size, (0, 0), backgroundColor=bg,
                                                      backgroundOpacity=255)] + children}}


def dialog(size, children):
    """A dialog over a full-screen translucent background panel "Panel_back"."""
    w, h = size
    box = panel("Panel_box", size, ((1136 - w) / 2, (640 - h) / 2), children, backgroundColor="#1c2433",
                backgroundOpacity=255, touchEnabled=True)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "anchor": [0.5, 0.5],
                                   "position": [568, 320],
                                   "children": [panel("Panel_back", (1136, 640), (0, 0), backgroundColor="#000000",
                                                      backgroundOpacity=120, touchEnabled=True), box]}}


def listview(name, size, pos, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "itemsMargin": 6, "gravity": "left", "bounce": True}
    node.update(extra)
    return node


def tabs_and_gold(width):
    return [
        button("Button_all", "全部商品", (90, 545), normal="ui/common_/tab_top1.png", box=(140, 46), size=20,
               titleColor="#fff1c4"),
        button("Button_my", "我的摊位", (240, 545), normal="ui/common_/tab_top1.png", box=(140, 46), size=20,
               titleColor="#fff1c4"),
        button("Button_friend", "好友", (390, 545), normal="ui/common_/btn_white.png", box=(100, 40)),
        button("Button_enemy", "仇人", (500, 545), normal="ui/common_/btn_white.png", box=(100, 40)),
        button("Button_help", "?", (width - 110, 545), normal="ui/common_/btn_white.png", box=(40, 40)),
        button("Button_return", "X", (width - 40, 545), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
        image("Image_gold", "icon/money/s1.png", (width - 260, 30)),
        text("Text_goldCap", "元宝", (width - 330, 30), 20, PALE),
        text("Text_gold", "0", (width - 240, 30), 20, GOLD),
    ]


def all_window():
    title = panel("Panel_title", (660, 34), (240, 470), [
        text("Text_head1", "物品", (110, 17), 18, PALE, anchor=(0.5, 0.5)),
        text("Text_head2", "数量", (250, 17), 18, PALE, anchor=(0.5, 0.5)),
        text("Text_head3", "物品", (440, 17), 18, PALE, anchor=(0.5, 0.5)),
        text("Text_head4", "数量", (580, 17), 18, PALE, anchor=(0.5, 0.5)),
    ], backgroundColor="#2a3446", backgroundOpacity=255)
    children = tabs_and_gold(920) + [
        panel("Panel_menu", (200, 458), (20, 60)),
        title,
        listview("ListView_type", (660, 400), (240, 60)),
        listview("ListView_item", (660, 440), (240, 60)),
        image("Image_empty", "ui/market/empty.png", (570, 300)),
        text("Text_empty", "市场里暂时没有这类物品", (570, 210), 22, PALE, anchor=(0.5, 0.5)),
    ]
    return root((920, 580), children)


def my_window():
    children = tabs_and_gold(920) + [
        text("Text_title", "我的摊位", (30, 490), 22, GOLD),
        {"kind": "ScrollView", "name": "ScrollView_bag", "size": [366, 440], "anchor": [0, 0], "position": [20, 40],
         "direction": "vertical", "innerSize": [366, 450], "bounce": True,
         "backgroundColor": "#141a26", "backgroundOpacity": 255},
        listview("ListView_my", (500, 440), (400, 40)),
    ]
    doc = root((920, 580), children)
    # The stall window closes on a tap beside it, as the dialogs do.
    doc["root"]["children"].insert(0, panel("Panel_back", (1136, 640), (-108, -30), backgroundColor="#000000",
                                            backgroundOpacity=0, touchEnabled=True))
    return doc


def buy_dialog():
    children = [
        text("Text_caption", "购买", (230, 330), 24, GOLD, anchor=(0.5, 0.5)),
        button("Button_break", "X", (430, 330), normal="ui/common_/btn_red(medium).png", box=(40, 36),
               titleColor="#ffffff"),
        panel("Panel_slot", (82, 82), (30, 210)),
        text("Text_name", "", (130, 270), 22, "#ffffff"),
        text("Text_priceCap", "单价", (130, 230), 18, PALE),
        text("Text_price", "0", (190, 230), 18, GOLD),
        text("Text_goldCap", "拥有", (290, 230), 18, PALE),
        text("Text_gold", "0", (340, 230), 18, GOLD),
        text("Text_countCap", "数量", (30, 160), 20, PALE),
        button("Button_sub", "-", (130, 160), normal="ui/common_/btn_yellow2.png", box=(44, 40), size=26),
        panel("Image_need", (100, 36), (160, 142), [text("Text_count", "1", (50, 18), 20, "#ffffff",
                                                         anchor=(0.5, 0.5))],
              backgroundColor="#2a3446", backgroundOpacity=255),
        button("Button_add", "+", (290, 160), normal="ui/common_/btn_yellow2.png", box=(44, 40), size=26),
        text("Text_totalCap", "总价", (30, 105), 20, PALE),
        text("Text_total", "0", (100, 105), 20, GOLD),
        button("Button_buy", "购买", (230, 45), normal="ui/common_/btn_yellow2.png", box=(140, 50), size=22),
    ]
    return dialog((460, 360), children)


def shelves_dialog():
    children = [
        text("Text_caption", "上架", (250, 380), 24, GOLD, anchor=(0.5, 0.5)),
        button("Button_break", "X", (470, 380), normal="ui/common_/btn_red(medium).png", box=(40, 36),
               titleColor="#ffffff"),
        panel("Panel_slot", (82, 82), (30, 260)),
        text("Text_name", "", (130, 320), 22, "#ffffff"),
        text("Text_baseCap", "底价", (130, 282), 18, PALE),
        text("Text_baseprice", "0", (190, 282), 18, GOLD),
        text("Text_averageCap", "均价", (290, 282), 18, PALE),
        text("Text_average", "0", (350, 282), 18, GOLD),
        text("Text_priceCap", "单价", (30, 210), 20, PALE),
        panel("Image_danjia_bg", (140, 36), (100, 192), [text("Text_danjia", "1", (70, 18), 20, "#ffffff",
                                                              anchor=(0.5, 0.5))],
              backgroundColor="#2a3446", backgroundOpacity=255),
        text("Text_countCap", "数量", (30, 155), 20, PALE),
        button("Button_sub", "-", (122, 155), normal="ui/common_/btn_yellow2.png", box=(44, 40), size=26),
        panel("Image_need", (100, 36), (150, 137), [text("Text_count", "1", (50, 18), 20, "#ffffff",
                                                         anchor=(0.5, 0.5))],
              backgroundColor="#2a3446", backgroundOpacity=255),
        button("Button_add", "+", (278, 155), normal="ui/common_/btn_yellow2.png", box=(44, 40), size=26),
        text("Text_totalCap", "总价", (30, 105), 20, PALE),
        text("Text_total", "0", (100, 105), 20, GOLD),
        button("Button_sell", "上架", (250, 45), normal="ui/common_/btn_yellow2.png", box=(140, 50), size=22),
        button("Button_down", "下架", (160, 45), normal="ui/common_/btn_white.png", box=(140, 50), size=22,
               visible=False),
        button("Button_up", "重新上架", (340, 45), normal="ui/common_/btn_yellow2.png", box=(140, 50), size=22,
               visible=False),
    ]
    return dialog((500, 410), children)


def cell(name_pos, second):
    children = [panel("Panel_slot", (82, 82), (8, 9)), text("Text_name", "", name_pos, 18, "#ffffff")] + second
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [320, 100], "anchor": [0, 0],
                                   "position": [0, 0],
                                   "children": [panel("Panel_item", (320, 100), (0, 0), children,
                                                      backgroundImage="ui/market/cell_bg.png",
                                                      backgroundScale9=True, touchEnabled=True)]}}


def empty_pixel(x, y, w, h):
    # An empty crate: a brown box outline with a lid line.
    inside = 8 <= x < w - 8 and 20 <= y < h - 8
    edge = inside and (x < 14 or x >= w - 14 or y < 26 or y >= h - 14 or abs(y - 44) < 3)
    return (150, 110, 60, 255) if edge else (0, 0, 0, 0)


if __name__ == "__main__":
    write("res/ui/market/market_allwin.json", all_window(), indent=1)
    write("res/ui/market/market_mywin.json", my_window(), indent=1)
    write("res/ui/market/market_buy_win.json", buy_dialog(), indent=1)
    write("res/ui/market/market_shelves_win.json", shelves_dialog(), indent=1)
    write("res/ui/csd/market/market_type.json",
          cell((100, 66), [text("Text_countCap", "数量", (100, 30), 16, PALE),
                           text("Text_count", "0", (150, 30), 18, GOLD)]), indent=1)
    write("res/ui/csd/market/market_allItem.json",
          cell((100, 66), [image("Image_money", "icon/money/s1.png", (110, 30)),
                           text("Text_price", "0", (128, 30), 18, GOLD)]), indent=1)
    write("res/ui/csd/market/market_myItem.json",
          cell((100, 66), [image("Image_money", "icon/money/s1.png", (110, 30)),
                           text("Text_price", "0", (128, 30), 18, GOLD)]), indent=1)
    png("res/ui/market/cell_bg.png", 48, 48, frame((110, 100, 80, 255), (40, 48, 64, 255), 3))
    png("res/ui/market/empty.png", 120, 100, empty_pixel)
    # The bag's sprite sheet (read from its JSON form): the grid cell frame.
    png("res/ui/bag/0.png", 86, 86, frame((90, 90, 100, 255), (30, 34, 44, 255), 2))
    with open("res/ui/bag/0.json", "w", encoding="utf-8") as f:
        json.dump({"frames": [{"name": "ui/bag/grid_cell.png", "rect": [0, 0, 86, 86]}]}, f)
        f.write("\n")
