#!/usr/bin/env python3
"""Writes the friend window's layouts (our own): the window with its tabs,
buttons, friend list, count, auto-accept check box, request and enemy red
dots, action panel and rule panel, the friend row csd/social/Friend_Item
(with the newest unread line and the chat button's red dot),
and the friendliness bar's two images. Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 960, 580
DOT = "ui/common_/new_notice.png"


def friend_window():
    children = [
        button("Button_friend", "好友", (90, 520), box=(130, 50)),
        button("Button_enemy", "仇人", (90, 460), box=(130, 50), children=[
            image("Image_enemy_red", DOT, (122, 44), visible=False)]),
        {"kind": "ListView", "name": "ListView_item", "size": [760, 440], "anchor": [0, 0], "position": [180, 70],
         "direction": "vertical", "itemsMargin": 6, "backgroundColor": "#101722", "backgroundOpacity": 200},
        text("Text_number_title", "好友数量:", (190, 40), 20, "#cdd9e4"),
        text("Text_number", "0/100", (290, 40), 20, "#f6d600"),
        {"kind": "CheckBox", "name": "CheckBox_add", "background": "ui/common_/checkbox_bg.png",
         "cross": "ui/equip/check_tick.png", "size": [32, 32], "anchor": [0.5, 0.5], "position": [420, 40],
         "selected": False, "touchEnabled": True},
        text("Text_add_title", "自动同意好友申请", (442, 40), 20, "#cdd9e4"),
        button("Button_add", "添加好友", (720, 40), box=(130, 48)),
        button("Button_requests", "好友申请", (860, 40), box=(130, 48), children=[
            image("Image_notice", DOT, (122, 42), visible=False)]),
        button("Button_return", "X", (W - 24, H - 24), box=(48, 48)),
        button("Button_quiestion", "?", (W - 80, H - 24), box=(48, 48)),
        panel("Panel_2", (W, H), (0, 0), visible=False, touchEnabled=True, children=[
            image("Image_button", "ui/common_/black_alpha.png", (700, 300), scale9=True, size=[166, 148]),
            {"kind": "ListView", "name": "ListView_button", "size": [156, 128], "anchor": [0.5, 0.5],
             "position": [700, 300], "direction": "vertical"},
        ]),
        panel("Panel_question", (W, H), (0, 0), visible=False, touchEnabled=True,
              backgroundColor="#000000", backgroundOpacity=160, children=[
                  {"kind": "ListView", "name": "ListView_1", "size": [620, 420], "anchor": [0.5, 0.5],
                   "position": [W / 2, H / 2], "direction": "vertical", "itemsMargin": 8,
                   "backgroundColor": "#e6dcc4", "backgroundOpacity": 255},
                  button("Button_close", "X", (W / 2 + 320, H / 2 + 220), box=(48, 48)),
              ]),
    ]
    return window((W, H), children)


def friend_item():
    row = panel("Panel_1", (740, 96), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
        image("Image_icon", "icon/head/icon_head_1_1.png", (52, 48), children=[
            text("Text_level", "1", (70, 12), 18, "#ffffff", anchor=(1, 0.5),
                 outline={"color": "#000000", "size": 2})]),
        image("Image_chenghao", "ui/common_/1.png", (180, 76), visible=False),
        text("Text_name", "", (104, 70), 22, "#32373b"),
        text("Text_gang", "", (104, 30), 18, "#5a5f63"),
        text("Text_friendly", "1级", (300, 70), 22, "#8a3010"),
        {"kind": "Slider", "name": "Slider_exp", "bar": "ui/social/bar_bg.png",
         "progressBar": "ui/social/bar_fill.png", "size": [200, 16], "anchor": [0, 0.5], "position": [300, 34],
         "percent": 0, "touchEnabled": False},
        text("Text_percentage", "0/600", (500, 70), 18, "#32373b", anchor=(1, 0.5)),
        button("Button_up", "BUFF", (540, 48), box=(70, 44)),
        # The newest unread line of the friend, under the friendliness bar,
        # and the red dot of unread lines on the chat button.
        text("Text_line", "", (300, 12), 16, "#a0321e", visible=False),
        button("Button_chat", "私聊", (610, 48), box=(64, 44), children=[
            image("Image_chat_red", DOT, (58, 38), visible=False)]),
        button("Button_flower", "送花", (676, 48), box=(64, 44)),
        button("Button_more", "...", (724, 48), box=(30, 44)),
    ])
    return {"version": 1, "root": panel("root", (740, 96), (0, 0), [row])}


def art():
    pngart.png(os.path.join(HERE, "bar_bg.png"), 200, 16, pngart.frame((90, 70, 50, 255), (60, 50, 40, 255), 2))
    pngart.png(os.path.join(HERE, "bar_fill.png"), 200, 16, pngart.frame((240, 120, 150, 255), (230, 90, 130, 255), 2))


def main():
    write(os.path.join(HERE, "friendwin.json"), friend_window())
    write(os.path.join(HERE, "..", "csd", "social", "Friend_Item.json"), friend_item())
    art()


if __name__ == "__main__":
    main()
