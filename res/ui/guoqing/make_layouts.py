#!/usr/bin/env python3
"""Writes the windows and pages of the national-day, flower, group, smash
and mid-autumn events and draws their pictures (our own art):

- the containers GuoQingActivityWin.json, ../flowerActivity/
  FlowerActivityWin.json and ../groupActivity/GroupActivityWin.json (tab
  menu "Panel_menu", page area "Panel_right", "Button_break",
  "Button_quiestion"; the two act-type containers also "Image_title" and
  "image_bg");
- the national-day pages under ../csd/guoQingActivity/, ../csd/yunying/ and
  ../csd/wonderfulActivity/ (smash board, recharge lists and their rows,
  the spending red bag, the group buy and its goods row), the World-Cup
  pages under ../csd/groupActivity/;
- the balloon window ../qiqiubaopo/QiqiubaopoWin.json and the mid-autumn
  window ../midautumnactivity/MidautumnActWin.json;
- the eggs, shell, hammer and time marks (ui/guoqing/), the mid-autumn tab
  art, icons and marks (ui/midautumnactivity/), the backgrounds under
  async_ui/, and the HUD icons.
Run from anywhere; it writes the same files on every run."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
sys.path.insert(0, os.path.join(UI, "login"))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import make_art as A  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

W, H = 1120, 630
PAGE_W, PAGE_H = 880, 590
GOLD = "#f6d600"
LIGHT = "#f0e6d2"
GREEN = "#8ef08a"
CLEAR = (0, 0, 0, 0)


def doc(w, h, kids):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [w, h], "anchor": [0, 0],
                                   "position": [0, 0], "children": kids}}


def listview(name, size, pos, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "children": []}
    node.update(extra)
    return node


def checkbox(name, pos):
    return {"kind": "CheckBox", "name": name, "background": "ui/common_/checkbox_bg.png",
            "cross": "ui/guoqing/check.png", "size": [30, 30], "anchor": [0.5, 0.5], "position": list(pos),
            "selected": False, "touchEnabled": True}


def container(title, menu_height, act_type=False):
    kids = []
    if act_type:
        kids.append(image("image_bg", "async_ui/flowerActivity/flowerBg.png", (W / 2, H / 2)))
    kids += [
        panel("Panel_menu", (200, menu_height), (10, 570 - menu_height), backgroundColor="#101722",
              backgroundOpacity=200),
        text("Text_title", title, (110, 596), 28, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_right", (PAGE_W, PAGE_H), (226, 16), backgroundColor="#2a1a1a", backgroundOpacity=255),
        button("Button_break", "X", (W - 26, H - 26), box=(48, 48)),
        button("Button_quiestion", "?", (W - 84, H - 26), box=(48, 48)),
    ]
    if act_type:
        kids.append(image("Image_title", "async_ui/flowerActivity/title.png", (W / 2, 560)))
    return window((W, H), kids)


# ---- the smash board ----

def board(with_close):
    """The smash board: the eight eggs in two rows with their hammers, the
    rare rewards, the own finds and the server's finds, the controls."""
    kids = [
        image("Image_5", "async_ui/guoqingActivity/zhadan_bg.jpg", (PAGE_W / 2, PAGE_H / 2)),
        image("bg_1", "async_ui/guoqingActivity/bg.png", (760, 420)),
        image("bg_2", "async_ui/guoqingActivity/bg.png", (760, 160)),
        # The rare rewards' band lies under the time row, clear of the count-down.
        image("image_award_bg", "async_ui/guoqingActivity/award_bg.png", (300, 505)),
        text("Text_rare", "稀有奖励", (34, 505), 20, GOLD),
        text("Text_time", "活动时间：", (40, 578), 18, LIGHT),
        text("activity_time", "", (520, 578), 18, GREEN),
        text("Text_mine", "我的记录", (700, 555), 20, GOLD),
        listview("ListView_myData", (230, 220), (645, 310)),
        text("Text_all", "全服记录", (700, 290), 20, GOLD),
        listview("ListView_allData", (230, 240), (645, 30)),
        panel("Panel_allData", (230, 220), (645, 40), clipping=True),
        text("Text_cost", "每次消耗", (60, 40), 20, LIGHT),
        text("Text_money", "0", (150, 40), 20, GOLD),
        image("Image_gold", "ui/guoqing/gold.png", (200, 40)),
        checkbox("CheckBox_auto", (250, 40)),
        text("Text_auto", "自动", (270, 40), 18, LIGHT),
        button("openAllBtn", "全部戳破", (420, 40), box=(130, 48)),
        button("Button_chongzhi", "重置", (560, 40), box=(110, 48)),
    ]
    for i in range(1, 9):
        row, col = divmod(i - 1, 4)
        x, y = 90 + col * 150, 370 - row * 190
        kids.append(image("Image_egg%d" % i, "ui/guoqing/egg%d.png" % i, (x, y), touchEnabled=True))
    for i in range(1, 9):
        row, col = divmod(i - 1, 4)
        x, y = 90 + col * 150, 370 - row * 190
        kids.append(image("Image_chuizi_%d" % i, "ui/guoqing/chuizi.png", (x + 63, y + 56), visible=False))
    if with_close:
        kids.append(button("closeBtn", "X", (PAGE_W - 26, PAGE_H - 26), box=(48, 48)))
    return kids


def balloon_window():
    return window((PAGE_W, PAGE_H), board(True))


# ---- recharge pages ----

def got_mark(pos, name="Image_got"):
    """The claimed mark: a grey plate that reads "已领取"."""
    return image(name, "ui/guoqing/got.png", pos, visible=False,
                 children=[text("Text_got_mark", "已领取", (50, 22), 18, "#f0f0f0", anchor=(0.5, 0.5))])


def award_item(name_title="Text_title"):
    return doc(640, 110, [panel("Panel_item", (640, 110), (0, 0), [
        image("Image_row_bg", "ui/guoqing/row_bg.png", (320, 55)),
        text(name_title, "", (20, 70), 20, GOLD),
        panel("Panel_icons", (300, 82), (230, 14)),
        button("Button_get", "领取", (570, 55), box=(120, 48)),
        got_mark((570, 55)),
    ])])


def reward_item_1():
    return doc(640, 110, [panel("Panel_item", (640, 110), (0, 0), [
        image("Image_row_bg", "ui/guoqing/row_bg.png", (320, 55)),
        text("Text_title", "", (20, 80), 20, GOLD),
        text("Text_progress", "0", (20, 40), 18, GREEN),
        text("Text_slash", "/", (70, 40), 18, LIGHT),
        text("Text_target", "0", (85, 40), 18, LIGHT),
        panel("Panel_icons", (320, 82), (180, 14)),
        button("Button_get", "领取", (570, 55), box=(110, 48)),
        got_mark((570, 55)),
    ])])


def happy_recharge_page():
    return doc(PAGE_W, PAGE_H, [
        image("bg", "async_ui/guoqingActivity/bg_1.jpg", (PAGE_W / 2, PAGE_H / 2)),
        text("Text_cap", "活动期间累计充值", (40, 540), 22, GOLD),
        text("Text_money", "0", (240, 540), 22, GREEN),
        text("Text_unit", "元宝", (320, 540), 22, GOLD),
        text("Text_left", "剩余时间：", (40, 500), 18, LIGHT),
        text("Text_time", "", (140, 500), 18, GREEN),
        button("Button_recharge", "前往充值", (760, 520), box=(140, 52)),
        listview("ListView_award", (660, 460), (110, 20)),
    ])


def seven_recharge_page():
    return doc(PAGE_W, PAGE_H, [
        panel("Panel_bg", (PAGE_W, PAGE_H), (0, 0), backgroundColor="#3a1020", backgroundOpacity=255),
        text("Text_today", "今日状态：", (40, 555), 20, LIGHT),
        text("Text_status", "未完成", (140, 555), 20, GREEN),
        text("Text_target", "", (260, 555), 20, GOLD),
        text("Text_daycap", "累计天数：", (40, 520), 20, LIGHT),
        text("Text_day", "0/0", (140, 520), 20, GREEN),
        text("Text_gotcap", "已领取：", (260, 520), 20, LIGHT),
        text("Text_got", "0/0", (340, 520), 20, GREEN),
        text("Text_left", "剩余时间：", (480, 520), 18, LIGHT),
        text("Text_time", "", (580, 520), 18, GREEN),
        text("Text_tips", "", (40, 485), 16, LIGHT),
        listview("ListView_award", (660, 450), (110, 20)),
    ])


def rapid_page():
    return doc(PAGE_W, PAGE_H, [
        image("bg", "async_ui/wonderfulActivity/jishubg.png", (PAGE_W / 2, PAGE_H / 2)),
        text("Text_date", "活动时间：", (40, 550), 20, GOLD),
        listview("ListView_award", (660, 500), (110, 20)),
    ])


# ---- spending red bag and group buy ----

def feedback_page():
    kids = [
        image("bg", "async_ui/guoqingActivity/xiaofeifanli.jpg", (PAGE_W / 2, PAGE_H / 2)),
        # The description's purple runs read on a plate of near black.
        panel("Panel_desc", (365, 70), (40, 490), backgroundColor="#120a10", backgroundOpacity=255),
        text("Text_day", "当前天数：0", (480, 545), 20, GOLD),
        text("Text_wait", "距离领取还有：0天", (480, 510), 20, GOLD),
        text("Text_count", "", (480, 475), 20, GREEN),
        text("Text_left", "剩余时间：", (40, 460), 18, LIGHT),
        text("Text_time", "", (140, 460), 18, GREEN),
        text("Text_totalcap", "累计存入：", (300, 40), 22, LIGHT),
        text("Text_total", "0", (420, 40), 22, GOLD),
    ]
    for i in range(1, 8):
        x = 70 + (i - 1) * 122
        kids += [
            image("Image_bag_%d" % i, "ui/guoqing/bag.png", (x, 300)),
            text("Text_daycap_%d" % i, "第%d天" % i, (x, 390), 18, LIGHT, anchor=(0.5, 0.5)),
            text("Text_value_%d" % i, "0", (x, 220), 18, GOLD, anchor=(0.5, 0.5)),
            image("Image_stored_%d" % i, "ui/guoqing/stored.png", (x, 160),
                  children=[text("Text_stored_mark", "存入中", (50, 22), 18, GOLD, anchor=(0.5, 0.5))]),
            got_mark((x, 160), "Image_got_%d" % i),
            button("Button_get_%d" % i, "领取", (x, 160), box=(100, 44), visible=False),
        ]
    return doc(PAGE_W, PAGE_H, kids)


def groupon_page():
    return doc(PAGE_W, PAGE_H, [
        image("bg", "async_ui/guoqingActivity/daygroupon.png", (PAGE_W / 2, PAGE_H / 2)),
        text("Text_cap", "每日团购，限时限量", (40, 555), 22, GOLD),
        text("Text_left", "剩余时间：", (520, 555), 18, LIGHT),
        text("Text_time", "", (620, 555), 18, GREEN),
        listview("ListView_goods", (800, 500), (40, 20)),
    ])


def shop_item():
    return doc(800, 120, [panel("Panel_item", (800, 120), (0, 0), [
        image("Image_row_bg", "ui/guoqing/shop_bg.png", (400, 60)),
        panel("Panel_slot", (82, 82), (20, 19)),
        text("Text_name", "", (120, 88), 20, GOLD),
        text("Text_limit", "", (120, 55), 18, LIGHT),
        text("Text_count", "", (120, 25), 18, GREEN),
        image("Image_gold", "ui/guoqing/gold.png", (360, 60)),
        text("Text_price", "0", (385, 60), 22, GOLD),
        image("Image_time", "ui/guoqing/time_red.png", (480, 60)),
        text("Text_time_cap", "结束", (505, 60), 18, "#81380d"),
        text("Text_time", "00:00:00", (550, 60), 18, LIGHT),
        button("Button_buy", "立即购买", (720, 60), box=(130, 50)),
        image("Image_over", "ui/guoqing/over.png", (720, 60), visible=False,
              children=[text("Text_over_mark", "已结束", (60, 22), 18, "#f0f0f0", anchor=(0.5, 0.5))]),
    ])])


def worldcup_page(title):
    return doc(PAGE_W, PAGE_H, [
        panel("Panel_bg", (PAGE_W, PAGE_H), (0, 0), backgroundColor="#103a20", backgroundOpacity=255),
        text("Text_title", title, (PAGE_W / 2, 540), 28, GOLD, anchor=(0.5, 0.5)),
    ])


# ---- mid-autumn ----

TASKS = ["进阶副本", "整理背包", "问鼎仙门", "守灵禁地", "幸运转盘", "提升剑气", "守灵通关", "剑气升阶", "转动转盘"]

def midautumn_window():
    mw, mh = 1040, 600
    tabs = []
    for i in range(1, 10):
        y = 520 - (i - 1) * 56
        tabs.append(image("image_title_%d" % i, "ui/midautumnactivity/btn_bg1.png", (90, y), touchEnabled=True,
                          children=[image("image_word", "ui/midautumnactivity/title_%d_1.png" % i, (30, 25)),
                                    text("text_word", TASKS[i - 1], (55, 25), 18, LIGHT,
                                         outline={"color": "#3a2a14", "size": 1}),
                                    image("image_mark", "ui/midautumnactivity/can_get.png", (150, 40),
                                          visible=False)]))
    happy = panel("panel_happy", (700, 540), (20, 20), tabs + [
        image("image_item_icon", "ui/midautumnactivity/icon_1.png", (330, 440)),
        text("text_condition", "", (220, 340), 20, LIGHT),
        text("text_scorecap", "任务积分：", (220, 300), 20, LIGHT),
        text("text_score", "0", (330, 300), 20, GOLD),
        panel("panel_item", (375, 82), (220, 170)),
        button("btn_goto_jinjie", "前往", (290, 80), box=(120, 50)),
        button("btn_get_award", "领取", (470, 80), box=(120, 50)),
    ])
    moon = panel("panel_moon", (700, 540), (20, 20), [
        text("text_fuli_1", "", (30, 500), 20, GOLD),
        panel("panel_itempanel_1", (300, 82), (30, 380)),
        button("btn_get_award", "领取", (480, 420), box=(120, 50)),
        text("text_fuli_2", "", (30, 300), 20, GOLD),
        text("text_discount", "六", (560, 300), 34, "#ff6060"),
        text("text_zhe", "折", (600, 300), 22, "#ff6060"),
        panel("panel_itempanel_2", (320, 82), (30, 180)),
        text("text_firstcap", "原价：", (30, 120), 20, LIGHT),
        text("text_first_money", "0", (100, 120), 20, LIGHT),
        text("text_curcap", "现价：", (230, 120), 20, LIGHT),
        text("text_cur_money", "0", (300, 120), 20, GOLD),
        button("btn_go_buy", "购买", (480, 120), box=(120, 50)),
    ], visible=False)
    side_happy = panel("panel_side_happy", (260, 300), (0, 60), [
        text("text_totalcap", "总积分：", (20, 270), 20, LIGHT),
        text("text_total_score", "0", (110, 270), 20, GOLD),
        text("text_curcap", "我的积分：", (20, 235), 20, LIGHT),
        text("text_cur_score", "0", (130, 235), 20, GREEN),
        panel("panel_show", (200, 140), (30, 80)),
        button("btn_get_award", "领取奖励", (130, 40), box=(140, 50)),
    ])
    # The full-moon switch heads a body as tall as the happy side panel: at
    # rest only the switch shows at the column's foot (the column clips);
    # the switch to the full-moon half slides it up by 540 - 2 x 80 + 20 =
    # 400 under the happy switch, and the body then covers the happy side.
    side_moon = panel("panel_side_moon", (260, 450), (0, -390), [
        button("btn_moon_activity", "花好月圆", (130, 420), box=(200, 60)),
        image("image_moon_red", "ui/midautumnactivity/red.png", (220, 440), visible=False),
    ], backgroundColor="#1c2440", backgroundOpacity=255)
    side = panel("panel_side_main", (260, 540), (760, 20), [
        button("btn_happy_activity", "欢乐中秋", (130, 500), box=(200, 80)),
        image("image_happy_red", "ui/midautumnactivity/red.png", (220, 530), visible=False),
        side_happy, side_moon,
    ], clipping=True)
    kids = [
        image("image_bg", "ui/midautumnactivity/bg.png", (mw / 2, mh / 2)),
        text("text_title", "月圆中秋", (mw / 2, 580), 28, GOLD, anchor=(0.5, 0.5)),
        text("text_timecap", "活动倒计时：", (60, 580), 18, LIGHT),
        text("text_activity_time", "", (170, 580), 18, GREEN),
        text("text_old_data", "", (735, 540), 22, GOLD, anchor=(0.5, 1)),
        happy, moon, side,
        button("btn_close", "X", (mw - 26, mh - 26), box=(48, 48)),
    ]
    return window((mw, mh), kids)


# ---- pictures ----

def egg(n):
    """A golden egg with a band in the slot's own hue."""
    hue = [(220, 60, 60), (230, 140, 40), (220, 200, 60), (90, 190, 90), (60, 170, 200), (90, 110, 220),
           (170, 90, 210), (220, 90, 160)][n - 1]

    def pixel(x, y, w, h):
        rx = (x - w / 2) / (w * 0.42)
        ry = (y - h * 0.55) / (h * 0.44 if y > h * 0.55 else h * 0.52)
        d = rx * rx + ry * ry
        if d > 1:
            return CLEAR
        if abs(y - h * 0.55) < 6:
            return hue + (255,)
        shine = max(0.0, 1 - ((x - w * 0.38) ** 2 + (y - h * 0.35) ** 2) / 180.0)
        base = A.mix((240, 190, 60, 255), (255, 245, 200, 255), shine)
        return A.mix(base, (170, 110, 20, 255), d * 0.5)
    return pixel


def shell(x, y, w, h):
    """A broken shell: the egg's lower half with a jagged top."""
    rx = (x - w / 2) / (w * 0.44)
    ry = (y - h * 0.55) / (h * 0.44)
    if rx * rx + ry * ry > 1 or y < h * 0.5 + 8 * abs(math.sin(x * 0.35)):
        return CLEAR
    return (210, 160, 60, 255) if (x + y) % 7 else (170, 120, 40, 255)


def hammer(x, y, w, h):
    if 8 < x < w - 8 and y < h * 0.35:
        return (180, 40, 40, 255) if y > 3 else (240, 200, 80, 255)
    if abs(x - w / 2) < 4 and y >= h * 0.35:
        return (130, 80, 40, 255)
    return CLEAR


def badge(fill, mark):
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        if d > w / 2 - 1:
            return CLEAR
        if d > w / 2 - 4:
            return (240, 210, 120, 255)
        return (255, 245, 220, 255) if mark(x, y, w, h) else fill
    return pixel


def plate(fill, rim=(230, 180, 60, 255)):
    def pixel(x, y, w, h):
        if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
            return rim
        return fill
    return pixel


def gradient_png(path, w, h, top, bottom):
    def pixel(x, y, w_, h_):
        return A.mix(top, bottom, y / max(1, h_ - 1))
    pngart.png(path, w, h, pixel)


def jpeg_bg(relative, w, h, top, bottom):
    img = A.Image(w, h)
    img.vertical_gradient([(0.0, top), (1.0, bottom)])
    A.jpeg(relative, img)


def moon_disc(x, y, w, h):
    d = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5
    if d > w / 2 - 1:
        return CLEAR
    return A.mix((255, 240, 180, 255), (230, 190, 90, 255), d / (w / 2))


def pictures():
    g = os.path.join(UI, "guoqing")
    for n in range(1, 9):
        pngart.png(os.path.join(g, "egg%d.png" % n), 110, 130, egg(n))
    pngart.png(os.path.join(g, "danke.png"), 110, 130, shell)
    pngart.png(os.path.join(g, "chuizi.png"), 60, 80, hammer)
    pngart.png(os.path.join(g, "time_red.png"), 24, 24, badge((200, 50, 40, 255), lambda x, y, w, h: abs(x - w / 2) < 2 and y < h / 2))
    pngart.png(os.path.join(g, "time_green.png"), 24, 24, badge((50, 160, 100, 255), lambda x, y, w, h: abs(x - w / 2) < 2 and y < h / 2))
    pngart.png(os.path.join(g, "gold.png"), 28, 28, badge((230, 180, 40, 255), lambda x, y, w, h: abs(y - h / 2) < 2))
    pngart.png(os.path.join(g, "check.png"), 30, 30, lambda x, y, w, h: (90, 230, 90, 255) if abs((x - 4) - (h - y) * 0.7) < 3 or abs(x - 10 - y * 0.6) < 2 and y > 16 else CLEAR)
    pngart.png(os.path.join(g, "row_bg.png"), 640, 106, plate((70, 24, 30, 230)))
    pngart.png(os.path.join(g, "shop_bg.png"), 800, 116, plate((60, 30, 24, 230)))
    pngart.png(os.path.join(g, "got.png"), 100, 44, plate((88, 88, 92, 255), (200, 200, 200, 255)))
    pngart.png(os.path.join(g, "stored.png"), 100, 44, plate((90, 60, 30, 255)))
    pngart.png(os.path.join(g, "over.png"), 120, 44, plate((100, 100, 100, 255), (170, 170, 170, 255)))
    pngart.png(os.path.join(g, "bag.png"), 90, 110, lambda x, y, w, h: CLEAR if (x - w / 2) ** 2 / (w * w / 4) + (y - h * 0.55) ** 2 / (h * h / 4.4) > 1 else ((240, 200, 60, 255) if abs(y - h * 0.3) < 5 else (210, 40, 40, 255)))
    asy = os.path.join(RES, "async_ui", "guoqingActivity")
    jpeg_bg("async_ui/guoqingActivity/zhadan_bg.jpg", PAGE_W, PAGE_H, (120, 20, 30, 255), (50, 10, 20, 255))
    jpeg_bg("async_ui/guoqingActivity/bg_1.jpg", PAGE_W, PAGE_H, (110, 30, 40, 255), (40, 12, 20, 255))
    jpeg_bg("async_ui/guoqingActivity/xiaofeifanli.jpg", PAGE_W, PAGE_H, (120, 40, 20, 255), (50, 16, 10, 255))
    gradient_png(os.path.join(asy, "award_bg.png"), 560, 120, (90, 30, 60, 230), (50, 16, 40, 230))
    gradient_png(os.path.join(asy, "bg.png"), 240, 250, (40, 20, 30, 220), (20, 10, 20, 220))
    gradient_png(os.path.join(asy, "daygroupon.png"), PAGE_W, PAGE_H, (100, 40, 20, 255), (40, 16, 10, 255))
    gradient_png(os.path.join(RES, "async_ui", "wonderfulActivity", "jishubg.png"), PAGE_W, PAGE_H, (40, 30, 90, 255), (16, 12, 40, 255))
    for n, top in ((13, (150, 40, 90, 255)), (14, (120, 40, 140, 255)), (15, (60, 50, 130, 255))):
        gradient_png(os.path.join(RES, "async_ui", "wonderfulActivity", "bg_type_%d.png" % n), W, H, top, (20, 12, 30, 255))
    gradient_png(os.path.join(RES, "async_ui", "flowerActivity", "flowerBg.png"), W, H, (170, 60, 110, 255), (40, 16, 30, 255))
    pngart.png(os.path.join(RES, "async_ui", "flowerActivity", "title.png"), 466, 120, plate((150, 40, 90, 230)))
    m = os.path.join(UI, "midautumnactivity")
    gradient_png(os.path.join(m, "bg.png"), 1040, 600, (30, 30, 80, 255), (10, 10, 30, 255))
    pngart.png(os.path.join(m, "btn_bg1.png"), 170, 50, plate((60, 50, 110, 255), (140, 120, 200, 255)))
    pngart.png(os.path.join(m, "btn_bg2.png"), 170, 50, plate((180, 130, 40, 255)))
    for i in range(1, 10):
        for look, colour in ((1, (200, 200, 230, 255)), (2, (255, 240, 200, 255))):
            pngart.png(os.path.join(m, "title_%d_%d.png" % (i, look)), 22, 30,
                       lambda x, y, w, h, c=colour: c if ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2.4)) ** 2 < 1 else CLEAR)
    # The task icons, one a task kind (tasks 8 and 9 borrow 6 and 5): a medal
    # with the task's character, in the colour of its kind.
    for i, (glyph, colour) in enumerate((("阶", (70, 120, 200, 255)), ("包", (170, 120, 60, 255)),
                                          ("鼎", (190, 150, 50, 255)), ("灵", (80, 160, 110, 255)),
                                          ("转", (200, 80, 150, 255)), ("剑", (90, 170, 200, 255)),
                                          ("禁", (150, 70, 190, 255))), start=1):
        objectart.save("ui/midautumnactivity/icon_%d.png" % i, objectart.medal(120, colour, glyph))
    pngart.png(os.path.join(m, "can_get.png"), 40, 40, badge((220, 60, 50, 255), lambda x, y, w, h: abs(x - w / 2) < 3 and (y < h * 0.6 or y > h * 0.72)))
    pngart.png(os.path.join(m, "have_get.png"), 40, 40, badge((90, 160, 90, 255), lambda x, y, w, h: abs((x - 8) - (h - y) * 0.6) < 2.5 and y > h * 0.5 or abs(x - 14 - (h - y) * -0.9 - 10) < 2.5 and y <= h * 0.75))
    pngart.png(os.path.join(m, "red.png"), 20, 20, badge((230, 30, 30, 255), lambda x, y, w, h: False))
    icons = os.path.join(UI, "mainpanel", "icon")
    pngart.png(os.path.join(icons, "guoqing.png"), 70, 70, badge((200, 40, 40, 255), lambda x, y, w, h: abs(x - w / 2) + abs(y - h / 2) < 14))
    pngart.png(os.path.join(icons, "qiqiu.png"), 70, 70, badge((60, 120, 220, 255), lambda x, y, w, h: (x - w / 2) ** 2 + (y - h * 0.42) ** 2 < 150))
    pngart.png(os.path.join(icons, "520.png"), 70, 70, badge((220, 80, 140, 255), lambda x, y, w, h: abs(y - h / 2) < 4 or abs(x - w / 2) < 4))
    pngart.png(os.path.join(icons, "zhongqiu.png"), 70, 70, badge((40, 40, 100, 255), lambda x, y, w, h: (x - w * 0.55) ** 2 + (y - h * 0.45) ** 2 < 200))
    for n, fill in ((13, (200, 60, 110, 255)), (14, (150, 60, 180, 255)), (15, (90, 80, 200, 255))):
        pngart.png(os.path.join(icons, "act%d.png" % n), 70, 70, badge(fill, lambda x, y, w, h: (x - w / 2) ** 2 + (y - h / 2) ** 2 < 90))


def main():
    write(os.path.join(HERE, "GuoQingActivityWin.json"), container("国庆活动", 514), indent=1)
    write(os.path.join(UI, "flowerActivity", "FlowerActivityWin.json"), container("", 335, act_type=True), indent=1)
    write(os.path.join(UI, "groupActivity", "GroupActivityWin.json"), container("520", 335, act_type=True), indent=1)
    csd = os.path.join(UI, "csd")
    write(os.path.join(csd, "guoQingActivity", "guoQingZhaDan.json"), doc(PAGE_W, PAGE_H, board(False)), indent=1)
    write(os.path.join(csd, "guoQingActivity", "guoQingHappyRechargeLayer.json"), happy_recharge_page(), indent=1)
    write(os.path.join(csd, "guoQingActivity", "GqFeedbackWin.json"), feedback_page(), indent=1)
    write(os.path.join(csd, "guoQingActivity", "day_groupon_layer.json"), groupon_page(), indent=1)
    write(os.path.join(csd, "guoQingActivity", "shop_item.json"), shop_item(), indent=1)
    write(os.path.join(csd, "yunying", "recharge_layer.json"), seven_recharge_page(), indent=1)
    write(os.path.join(csd, "yunying", "award_item3.json"), award_item(), indent=1)
    write(os.path.join(csd, "wonderfulActivity", "rapid_layer.json"), rapid_page(), indent=1)
    write(os.path.join(csd, "wonderfulActivity", "reward_item_1.json"), reward_item_1(), indent=1)
    write(os.path.join(csd, "groupActivity", "WorldCupGuess_16_Layer.json"), worldcup_page("十六强竞猜"), indent=1)
    write(os.path.join(csd, "groupActivity", "WorldCupGuess_win_Layer.json"), worldcup_page("冠军竞猜"), indent=1)
    write(os.path.join(UI, "qiqiubaopo", "QiqiubaopoWin.json"), balloon_window(), indent=1)
    write(os.path.join(UI, "midautumnactivity", "MidautumnActWin.json"), midautumn_window(), indent=1)
    pictures()


if __name__ == "__main__":
    main()
