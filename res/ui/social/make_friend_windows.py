#!/usr/bin/env python3
"""Writes the layouts (our own) of the friend feature's other windows: the
friend requests, adding a friend, the two-button tip, the friend buff, the
wanted-notice dialog, the enemy window with its enemy and wanted rows, the
gift window with its gift row and the flower window with its two flower
panels and friend row; and the pictures they name: the friend-row grounds,
the action-panel button, the captured stamp and the flower-slot grounds.
Run from the repository root; writes the same bytes on every run."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
CSD = os.path.join(HERE, "..", "csd", "social")
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

GREY = "#32373b"
LIGHT = "#e6dcc4"
DOT = "ui/common_/new_notice.png"
HEAD = "icon/head/icon_head_1_1.png"


def backdrop(name, w, h):
    """A touchable backdrop over the whole window."""
    return panel(name, (w, h), (0, 0), touchEnabled=True)


def listview(name, size, pos, direction="vertical", **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": direction, "itemsMargin": 6, "backgroundColor": "#101722", "backgroundOpacity": 200}
    node.update(extra)
    return node


def head(pos):
    return image("Image_icon", HEAD, pos, children=[text("Text_level", "1", (70, 12), 18, "#ffffff",
                                                          anchor=(1, 0.5),
                                                          outline={"color": "#000000", "size": 2})])


def request_window():
    w, h = 760, 520
    return window((w, h), [
        backdrop("Panel_1", w, h),
        text("Text_title", "好友申请", (w / 2, h - 30), 26, "#f6d600", anchor=(0.5, 0.5)),
        listview("ListView_1", (720, 380), (20, 70)),
        button("Button_delete", "全部拒绝", (200, 36), "ui/common_/btn_white.png", box=(150, 48)),
        button("Button_agree", "全部同意", (560, 36), box=(150, 48)),
        panel("Panel_2", (w, h), (0, 0), visible=False, touchEnabled=True, backgroundColor="#000000",
              backgroundOpacity=160, children=[
                  panel("Panel_confirm", (420, 200), (170, 160), backgroundColor="#1c2433", backgroundOpacity=255,
                        children=[
                            text("Text_ask", "确定拒绝全部好友申请吗？", (210, 140), 22, "#ffffff",
                                 anchor=(0.5, 0.5)),
                            button("Button_N", "取消", (110, 50), "ui/common_/btn_white.png", box=(120, 48)),
                            button("Button_Y", "确定", (310, 50), box=(120, 48)),
                        ])]),
    ])


def request_item():
    row = panel("Panel_1", (700, 96), (0, 0), backgroundColor=LIGHT, backgroundOpacity=255, children=[
        head((52, 48)),
        image("Image_chenghao", "ui/common_/1.png", (300, 70), visible=False),
        text("Text_name", "", (104, 66), 22, GREY),
        text("Text_gang", "", (104, 30), 18, "#5a5f63"),
        button("Button_agree", "同意", (620, 48), box=(110, 48)),
    ])
    return {"version": 1, "root": panel("root", (700, 96), (0, 0), [row])}


def add_window():
    w, h = 560, 300
    return window((w, h), [
        backdrop("Panel_1", w, h),
        text("Text_title", "添加好友", (w / 2, h - 30), 26, "#f6d600", anchor=(0.5, 0.5)),
        image("Image_input", "ui/social/input_bg.png", (w / 2, 170), scale9=True, size=[420, 50]),
        {"kind": "TextField", "name": "TextField_input", "placeholder": "请输入玩家名字", "fontSize": 22,
         "textColor": "#ffffff", "inputMode": "singleLine", "areaSize": [400, 40], "anchor": [0, 0.5],
         "position": [80, 170], "touchEnabled": True},
        button("Button_N", "取消", (160, 50), "ui/common_/btn_white.png", box=(130, 48)),
        button("Button_Y", "添加", (400, 50), box=(130, 48)),
    ])


def tip_window():
    w, h = 480, 260
    return window((w, h), [
        backdrop("Panel_1", w, h),
        text("Text_tip", "好友提示", (w / 2, 170), 24, "#ffffff", anchor=(0.5, 0.5)),
        button("Button_N", "取消", (130, 50), "ui/common_/btn_white.png", box=(120, 48)),
        button("Button_Y", "确定", (350, 50), box=(120, 48)),
    ])


def buff_window():
    w, h = 520, 300
    lines = []
    for k in (1, 2, 3):
        y = 200 - (k - 1) * 50
        lines += [text("text_attr%d_text" % k, "", (60, y), 22, "#cdd9e4"),
                  text("text_attr_value%d" % k, "", (200, y), 22, "#f6d600"),
                  text("text_next_atrr_value%d" % k, "", (380, y), 22, "#7cfc00")]
    return window((w, h), [
        backdrop("Panel_0", w, h),
        text("Text_title", "组队BUFF", (w / 2, h - 28), 26, "#f6d600", anchor=(0.5, 0.5)),
        text("text_cur", "", (200, 240), 22, "#ffffff"),
        text("text_next", "", (380, 240), 22, "#ffffff"),
        *lines,
    ])


def wanted_window():
    w, h = 560, 360
    return window((w, h), [
        backdrop("Panel_1", w, h),
        text("Text_title", "发布通缉", (w / 2, h - 28), 26, "#f6d600", anchor=(0.5, 0.5)),
        panel("Panel_data", (400, 150), (80, 140)),
        text("Text_titile1", "元宝通缉需要:", (300, 110), 20, "#cdd9e4"),
        text("Text_titile2", "20", (440, 110), 20, "#f6d600"),
        button("Button_fabu", "免费通缉", (110, 50), box=(140, 48)),
        button("Button_fabu2", "元宝通缉", (280, 50), box=(140, 48)),
        button("Button_N", "取消", (450, 50), "ui/common_/btn_white.png", box=(120, 48)),
    ])


def enemy_window():
    w, h = 960, 580
    return window((w, h), [
        backdrop("Panel_1", w, h),
        button("Button_friend", "好友", (90, 520), box=(130, 50), children=[
            image("Image_Button_friend_red", DOT, (122, 44), visible=False)]),
        button("Button_enemy", "仇人", (90, 460), box=(130, 50)),
        button("Button_enemy1", "仇人列表", (90, 360), box=(130, 50), children=[
            image("Image_Button_enemy_red", DOT, (122, 44), visible=False),
            image("Image_Tag_enemy", "ui/social/tag.png", (-6, 25), visible=False)]),
        button("Button_want", "通缉榜", (90, 300), box=(130, 50), children=[
            image("Image_Button_want_red", DOT, (122, 44), visible=False),
            image("Image_Tag_want", "ui/social/tag.png", (-6, 25), visible=False)]),
        listview("ListView_item", (760, 440), (180, 70)),
        text("Text_5", "剩余复仇次数", (190, 40), 20, "#cdd9e4"),
        text("Text_number", "", (330, 40), 20, "#f6d600"),
        text("Text_5_0", "恢复时间:", (420, 40), 20, "#cdd9e4"),
        text("Text_time", "", (520, 40), 20, "#f6d600"),
        button("Button_return", "X", (w - 24, h - 24), box=(48, 48)),
        button("Button_quiestion", "?", (w - 80, h - 24), box=(48, 48)),
        panel("Panel_question", (w, h), (0, 0), visible=False, touchEnabled=True,
              backgroundColor="#000000", backgroundOpacity=160, children=[
                  listview("ListView_1", (520, 420), (w / 2 - 260, h / 2 - 210), backgroundColor=LIGHT,
                           backgroundOpacity=255),
                  button("Button_close", "X", (w / 2 + 280, h / 2 + 220), box=(48, 48)),
              ]),
    ])


def enemy_item():
    row = panel("Panel_1", (740, 96), (0, 0), backgroundColor=LIGHT, backgroundOpacity=255, children=[
        head((52, 48)),
        image("Image_chenghao", "ui/common_/1.png", (300, 70), visible=False),
        text("Text_name", "", (104, 66), 22, GREY),
        text("Text_gang", "", (104, 30), 18, "#5a5f63"),
        text("Text_chouhen", "仇恨值:", (360, 48), 20, GREY),
        text("Text_chouhendu", "0", (440, 48), 20, "#8a3010"),
        button("Button_fuchou", "复仇", (560, 48), box=(100, 46)),
        button("Button_delete", "删除", (670, 48), "ui/common_/btn_white.png", box=(100, 46)),
    ])
    return {"version": 1, "root": panel("root", (740, 96), (0, 0), [row])}


def wanted_item():
    row = panel("Panel_1", (740, 96), (0, 0), backgroundColor=LIGHT, backgroundOpacity=255, children=[
        head((52, 48)),
        image("Image_chenghao", "ui/common_/1.png", (300, 70), visible=False),
        image("Image_level", "ui/common_/1.png", (20, 80), visible=False),
        text("Text_name", "", (104, 66), 22, GREY),
        text("Text_gang", "", (104, 30), 18, "#5a5f63"),
        text("Text_publish_title", "发布者:", (300, 66), 18, GREY),
        text("Text_publish", "", (370, 66), 18, "#b4461e"),
        text("Text_time_title", "逃脱时间:", (300, 30), 18, GREY),
        text("Text_time", "", (390, 30), 18, "#b4461e"),
        button("Button_fabu", "发布", (640, 48), box=(120, 46)),
        image("Image_compiled", "ui/social/captured.png", (640, 48), visible=False),
    ])
    return {"version": 1, "root": panel("root", (740, 96), (0, 0), [row])}


def giving_window():
    w, h = 480, 560
    return window((w, h), [
        backdrop("Panel_1", w, h),
        text("Text_title", "赠送好友", (w / 2, h - 28), 26, "#f6d600", anchor=(0.5, 0.5)),
        text("Text_to", "赠送给:", (40, h - 80), 20, "#cdd9e4"),
        text("Text_friend_name", "", (120, h - 80), 20, "#f6d600"),
        text("Text_2", " 今日可赠送:", (200, h - 80), 20, "#cdd9e4"),
        text("Text_number", "", (320, h - 80), 20, "#f6d600"),
        listview("ListView_friend_list", (400, 400), (40, 50)),
        button("Button_return", "X", (w - 24, h - 24), box=(48, 48)),
    ])


def give_item():
    row = panel("Panel_1", (400, 95), (0, 0), backgroundColor=LIGHT, backgroundOpacity=255, children=[
        image("Image_bg", "ui/social/slot_bg.png", (50, 47)),
        text("Text_item_name", "", (110, 62), 20, GREY),
        text("Text_friendly", "", (110, 30), 18, "#b4461e"),
        button("Button_give", "赠送", (330, 47), box=(100, 46)),
    ])
    return {"version": 1, "root": panel("root", (400, 95), (0, 0), [row])}


def flower_slot(n, x):
    return image("Image_flower%d" % n, "async_ui/social/bg%d.png" % min(n, 3), (x, 90), children=[
        image("Image_icon%d" % n, "ui/social/slot_bg.png", (60, 110)),
        text("Text_item%d_name" % n, "", (120, 150), 16, GREY),
        text("Text_item%d_price" % n, "", (120, 118), 18, GREY),
        text("Text_item%d_friendly" % n, "", (120, 86), 18, "#b4461e"),
        button("Button_buy%d" % n, "", (125, 34), box=(130, 54), children=[
            text("Text_item_btn_%d" % n, "赠送", (65, 27), 18, "#3a2a14", anchor=(0.5, 0.5))]),
    ])


def flower_window():
    w, h = 1000, 580
    return window((w, h), [
        backdrop("Panel_1", w, h),
        text("Text_title", "送花", (w / 2, h - 28), 26, "#f6d600", anchor=(0.5, 0.5)),
        text("Text_to", "赠送给:", (640, h - 80), 20, "#cdd9e4"),
        text("Text_sendToName", "", (720, h - 80), 20, "#f6d600"),
        listview("ListView_flower", (560, 470), (20, 40)),
        listview("ListView_1", (380, 440), (600, 40)),
        panel("Panel_flower", (540, 180), (0, 0), visible=False, children=[flower_slot(1, 135), flower_slot(2, 405)]),
        panel("Panel_flower2", (540, 180), (0, 0), visible=False, children=[flower_slot(3, 135), flower_slot(4, 405)]),
        button("Button_closewin", "X", (w - 24, h - 24), box=(48, 48)),
    ])


def flower_friend():
    row = panel("Panel_1", (370, 90), (0, 0), children=[
        image("Image_bg", "ui/common_/tips_item_bg.png", (185, 45), scale9=True, size=[370, 90]),
        head((48, 45)),
        text("Text_friend_name", "", (100, 58), 20, GREY),
        text("Text_friendly_title", "好友度:", (100, 26), 18, "#5a5f63"),
        text("Text_friendly", "0", (170, 26), 18, "#b4461e"),
        # The recipient's tick.
        panel("Panel_2", (24, 24), (330, 33), visible=False,
              children=[image("Image_tick", "ui/common_/check_box.png", (12, 12))]),
    ])
    return {"version": 1, "root": panel("root", (370, 90), (0, 0), [row])}


def art():
    ui = os.path.join(RES, "ui")
    pngart.write(os.path.join(ui, "common_", "tips_item_bg.png"), 370, 90,
                 pngart.rounded(370, 90, (230, 220, 196, 255), (150, 120, 90, 255), 10))
    pngart.write(os.path.join(ui, "common_", "tips_item_bg2.png"), 370, 90,
                 pngart.rounded(370, 90, (255, 236, 200, 255), (236, 150, 40, 255), 10))
    # common_/btn_bg.png, the rounded button the friend windows share, is made by res/ui/chat/make_window_art.py.
    pngart.png(os.path.join(ui, "social", "input_bg.png"), 420, 50, pngart.frame((90, 100, 120, 255), (20, 26, 36, 255), 2))
    pngart.png(os.path.join(ui, "social", "slot_bg.png"), 82, 82, pngart.frame((150, 120, 90, 255), (60, 50, 40, 255), 3))
    pngart.png(os.path.join(ui, "social", "tag.png"), 10, 44, pngart.frame((246, 214, 0, 255), (246, 214, 0, 255), 1))
    pngart.png(os.path.join(ui, "social", "captured.png"), 110, 60, pngart.frame((200, 40, 40, 255), (0, 0, 0, 0), 4))
    tints = [(250, 200, 210, 255), (250, 226, 180, 255), (210, 226, 250, 255)]
    for n, tint in enumerate(tints, 1):
        pngart.png(os.path.join(RES, "async_ui", "social", "bg%d.png" % n), 250, 170,
                   pngart.frame((150, 110, 90, 255), tint, 3))


def main():
    write(os.path.join(HERE, "friend_request.json"), request_window())
    write(os.path.join(CSD, "friend_requestItem.json"), request_item())
    write(os.path.join(HERE, "friend_add.json"), add_window())
    write(os.path.join(HERE, "friend_tigmsg.json"), tip_window())
    write(os.path.join(HERE, "friend_buff.json"), buff_window())
    write(os.path.join(HERE, "enemy_wanted.json"), wanted_window())
    write(os.path.join(HERE, "enemywin.json"), enemy_window())
    write(os.path.join(CSD, "enemy_item.json"), enemy_item())
    write(os.path.join(CSD, "enemy_wanteditem.json"), wanted_item())
    write(os.path.join(HERE, "friend_giving.json"), giving_window())
    write(os.path.join(CSD, "friend_give_item.json"), give_item())
    write(os.path.join(HERE, "sendFlower.json"), flower_window())
    write(os.path.join(CSD, "friend_give_flower.json"), flower_friend())
    art()


if __name__ == "__main__":
    main()
