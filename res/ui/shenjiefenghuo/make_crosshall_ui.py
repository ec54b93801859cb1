#!/usr/bin/env python3
"""Writes the layouts and pictures of the cross-server hall: the hall window
with its tab buttons, the cross-server arena tab (tiers, reward boxes,
rank overlay, claim popup, matching panel) with its rank row and the tier
details window, and the ring contest's tab, bracket, result, waiting-area,
history and reward windows. Plain shapes and the 5 x 7 letters of
res/ui/font5x7.py; needs only Python and is deterministic. Run from
anywhere:

    python3 res/ui/shenjiefenghuo/make_crosshall_ui.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
RES = os.path.dirname(UI)
sys.path.insert(0, UI)
sys.path.insert(0, os.path.join(UI, "login"))

import font5x7  # noqa: E402
import objectart  # noqa: E402
import layoutart as L  # noqa: E402
import make_art as A  # noqa: E402
import pngart  # noqa: E402
from titleart import title_effect  # noqa: E402

CSD = os.path.join(UI, "csd")
GOLD = "#ffe27a"
CREAM = "#fff1c4"
DARK = "#32373b"
# The "X" of a close button on its pale face (5.4:1).
CLOSE_RED = "#a01414"
# The players' names: a blue dark enough to read on the cream cells.
NAME_BLUE = "#134f94"
# The figures of the ring's information (its level, its time) on the pale panel.
FIGURE_GREEN = "#1e6a30"
WHITE = "#ffffff"


def ui(path):
    return os.path.join(RES, path)


# ---- pictures ----

def plate(path, w, h, fill, edge, alpha=255):
    pngart.png(ui(path), w, h, pngart.frame(edge + (255,), fill + (alpha,), 3))


def gradient(path, w, h, top, bottom, edge=None):
    def pixel(x, y, w, h):
        t = y / max(1, h - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        if edge and (x < 3 or y < 3 or x >= w - 3 or y >= h - 3):
            return edge + (255,)
        return c + (255,)
    pngart.png(ui(path), w, h, pixel)


def badge(path, size, colour, word):
    """A round badge in a dark rim with its word (its rank, its list) in the middle."""
    img = objectart.Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: (90, 50, 20, 255))
    img.disc(c, c, c - 4, lambda x, y, d: objectart.mix(objectart.shade(colour + (255,), 0.25), colour + (255,), d))
    img.ring(c, c, c - 7, max(1, size // 40), objectart.shade(colour + (255,), 0.55))
    objectart.word(img, word, int(size * 0.34), (255, 250, 230), c, c, stroke=(70, 40, 16), width=max(1, size // 30))
    objectart.save(path, img)


def chest(path, lid_open):
    """A red chest banded in gold, 60 x 52, shut or opened."""
    img = objectart.Image(60, 52)
    objectart.paste(img, objectart.chest(56, (176, 60, 40, 255), lid_open), 2, -6)
    objectart.save(path, img)


def tier_icon(n, colour):
    """A shield of a tier family with its number."""
    glyph = font5x7.FONT[str(n)]

    def pixel(x, y, w, h):
        half = w / 2 - 2 - max(0, y - h * 0.55) * 0.9
        if abs(x + 0.5 - w / 2) > half or y < 2 or y >= h - 2:
            return (0, 0, 0, 0)
        gx, gy = (x - (w // 2 - 8)) // 3, (y - 12) // 3
        if 0 <= gx < 5 and 0 <= gy < 7 and glyph[gy][gx] == "#":
            return (255, 255, 255, 255)
        if abs(x + 0.5 - w / 2) > half - 3 or y < 5:
            return (60, 40, 20, 255)
        return colour + (255,)
    pngart.png(ui("icon/duanwei/duanwei_%d.png" % n), 48, 56, pixel)


def branch(path):
    """The bracket's joint: a line from two slots to the next stage."""
    def pixel(x, y, w, h):
        if (x < 3 and y < h // 2) or (y < 3 and x < w // 2) or (w // 2 - 2 <= x < w // 2 + 1 and y < h // 2 + 2) \
                or (h // 2 - 1 <= y < h // 2 + 2 and x >= w // 2 - 2):
            return (250, 200, 80, 255)
        return (0, 0, 0, 0)
    pngart.png(ui(path), 40, 60, pixel)


def jpeg_bg(path, w, h, top, bottom):
    img = A.Image(w, h)
    img.vertical_gradient([(0.0, top + (255,)), (1.0, bottom + (255,))])
    A.jpeg(path, img)


def pictures():
    gradient("async_ui/shenjiefenghuo/bg_1.png", 500, 300, (40, 48, 80), (20, 24, 40))
    gradient("async_ui/shenjiefenghuo/bg_2.png", 350, 200, (230, 220, 190), (190, 170, 130), (120, 90, 50))
    gradient("async_ui/shenjiefenghuo/bg_3.png", 560, 360, (60, 40, 30), (30, 20, 15), (200, 160, 80))
    jpeg_bg("async_ui/shenjiefenghuo/bg_4.jpg", 568, 320, (30, 36, 60), (12, 14, 24))
    # The best of the heaven list and of the earth list, and the final's place.
    badge("async_ui/shenjiefenghuo/img_1.png", 90, (70, 110, 190), "天榜")
    badge("async_ui/shenjiefenghuo/img_2.png", 90, (120, 90, 50), "地榜")
    badge("async_ui/shenjiefenghuo/img_3.png", 80, (80, 80, 90), "巅峰")
    plate("ui/shenjiefenghuo/btn_normal_1.png", 166, 62, (150, 130, 100), (90, 70, 40))
    plate("ui/shenjiefenghuo/btn_select_1.png", 166, 62, (250, 210, 120), (150, 100, 30))
    plate("ui/shenjiefenghuo/btn_tab_normal_2.png", 120, 48, (150, 130, 100), (90, 70, 40))
    plate("ui/shenjiefenghuo/btn_tab_select_2.png", 120, 48, (250, 210, 120), (150, 100, 30))
    plate("ui/shenjiefenghuo/slot.png", 150, 44, (240, 232, 210), (120, 90, 50))
    plate("ui/shenjiefenghuo/select.png", 40, 40, (255, 230, 120), (255, 200, 40), alpha=60)
    plate("ui/shenjiefenghuo/role_panel.png", 330, 250, (60, 60, 80), (160, 130, 70))
    plate("ui/shenjiefenghuo/hero_shadow.png", 120, 200, (70, 70, 90), (50, 50, 60))
    branch("ui/shenjiefenghuo/branch.png")
    for p, c in ((1, (240, 190, 60)), (2, (200, 200, 210)), (3, (200, 130, 70)), (4, (120, 160, 200))):
        badge("ui/shenjiefenghuo/top_%d.png" % p, 36, c, str(p))
        badge("ui/shenjiefenghuo/top%d.png" % p, 96, c, "第%d名" % p)
    for n, c in ((1, (180, 110, 60)), (2, (190, 190, 200)), (3, (230, 190, 60)), (4, (120, 200, 210)),
                 (5, (120, 160, 250))):
        tier_icon(n, c)
    chest("ui/common_/treasureClose.png", False)
    if not os.path.exists(ui("ui/common_/treasureOpen.png")):
        chest("ui/common_/treasureOpen.png", True)
    plate("ui/result/success_fan.png", 300, 150, (200, 120, 40), (150, 80, 20), alpha=230)
    plate("ui/crossServerCcj/bar_bg.png", 200, 16, (40, 30, 20), (20, 10, 10))
    plate("ui/crossServerCcj/bar.png", 200, 16, (250, 190, 60), (160, 100, 20))
    plate("ui/crossServerCcj/panel.png", 300, 200, (238, 226, 196), (140, 100, 50))
    # The titles the ring's places grant (the place reward rows' chenghaoId).
    for title_id, word, colour in ((53, "天榜第一", (190, 60, 40)), (54, "天榜第二", (150, 70, 150)),
                                   (55, "天榜第三", (60, 110, 170)), (57, "天榜第四", (60, 140, 90)),
                                   (56, "地榜第一", (170, 110, 40)), (58, "地榜第二", (120, 90, 60)),
                                   (59, "地榜第三", (90, 100, 120)), (60, "地榜第四", (90, 120, 80))):
        title_effect(title_id, word, colour)


# ---- layouts ----

def bar(name, pos, size=(200, 16), percent=0):
    return [L.image(name + "_bg", "ui/crossServerCcj/bar_bg.png", pos, anchor=(0, 0.5), scale9=True, size=list(size)),
            {"kind": "LoadingBar", "name": name, "image": "ui/crossServerCcj/bar.png", "scale9": True,
             "size": list(size), "anchor": [0, 0.5], "position": list(pos), "percent": percent}]


def listview(name, size, pos, direction="vertical", margin=4, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": direction, "itemsMargin": margin, "children": []}
    node.update(extra)
    return node


def hall():
    doc = L.window((1000, 600), [
        L.image("bg", "async_ui/shenjiefenghuo/bg_1.png", (500, 300), scale9=True, size=[1000, 600]),
        L.text("text_title", "神界烽火", (500, 575), 26, GOLD, anchor=(0.5, 0.5)),
        L.panel("panel_tab", (317, 62), (30, 500)),
        L.panel("panel_content", (960, 480), (20, 16)),
        L.button("btn_close", "X", (970, 570), normal="ui/common_/btn_white.png", box=(52, 44), size=26,
                 titleColor=CLOSE_RED),
    ])
    L.write(os.path.join(CSD, "shenjiefenghuo", "ShenJieFengHuoWin.json"), doc, indent=1)


def page(children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [960, 480], "anchor": [0, 0],
                                   "position": [0, 0], "children": children}}


def arena_tab():
    boxes = []
    for b in range(1, 6):
        x = 430 + (b - 1) * 100
        boxes.append(L.button("box_%d" % b, "", (x, 170), normal="ui/common_/treasureClose.png"))
        boxes.append(L.text("text_box_%d" % b, "", (x, 130), 16, CREAM, anchor=(0.5, 0.5)))
    bars = []
    for i in range(3):
        bars += bar("bar_%d" % (i + 1), (455 + i * 150, 210), size=(100, 10))
    model_panel = L.panel("panel_model", (260, 300), (20, 150), [
        L.image("img_model_bg", "ui/crossServerCcj/panel.png", (130, 150), scale9=True, size=[260, 300]),
        L.image("img_placeholder", "ui/shenjiefenghuo/hero_shadow.png", (130, 150)),
        L.text("text_model_title", "跨服第一", (130, 280), 20, DARK, anchor=(0.5, 0.5), zOrder=5),
        L.text("text_player_name", "", (130, 250), 18, NAME_BLUE, anchor=(0.5, 0.5), zOrder=5),
        L.image("img_player_duanwei", "icon/duanwei/duanwei_1.png", (80, 30), scale=0.6, zOrder=5, visible=False),
        L.text("text_player_duanwei", "", (110, 30), 18, DARK, zOrder=5),
    ])
    rank_panel = L.panel("panel_rank", (960, 480), (0, 0), [
        L.panel("panel_rank_box", (620, 420), (170, 30), [
            L.image("img_rank_bg", "ui/crossServerCcj/panel.png", (310, 210), scale9=True, size=[620, 420]),
            L.text("text_rank_title", "跨服排行", (310, 395), 22, DARK, anchor=(0.5, 0.5)),
            listview("listview_rank", (580, 320), (20, 50)),
            L.text("text_my_rank", "我的排名:未上榜", (20, 25), 18, DARK),
            L.button("btn_rank_close", "X", (595, 395), normal="ui/common_/btn_white.png", box=(44, 40), size=22,
                     titleColor=CLOSE_RED),
        ], touchEnabled=True),
    ], backgroundColor="#000000", backgroundOpacity=120)
    treasure = L.panel("panel_treasure", (960, 480), (0, 0), [
        L.panel("panel_treasure_box", (420, 260), (270, 110), [
            L.image("img_treasure_bg", "ui/crossServerCcj/panel.png", (210, 130), scale9=True, size=[420, 260]),
            L.text("text_treasure_title", "", (210, 230), 22, DARK, anchor=(0.5, 0.5)),
            L.panel("panel_award", (400, 90), (10, 100)),
            L.button("btn_get", "领取", (210, 50), box=(150, 50)),
            L.button("btn_treasure_close", "X", (395, 235), normal="ui/common_/btn_white.png", box=(40, 36), size=20,
                     titleColor=CLOSE_RED),
        ], touchEnabled=True),
    ], backgroundColor="#000000", backgroundOpacity=120, touchEnabled=True)
    # The matching panel covers the whole screen (the page lies at (88, 36) of it), the hall's own
    # tabs and close button included.
    pipei = L.panel("panel_pipei", (1136, 640), (-88, -36), [
        L.panel("panel_pipei_box", (400, 220), (368, 166), [
            L.image("img_pipei_bg", "ui/crossServerCcj/panel.png", (200, 110), scale9=True, size=[400, 220]),
            {"kind": "TextAtlas", "name": "label_time", "anchor": [0.5, 0.5], "position": [200, 150], "text": "60",
             "charMap": "ui/common_/number.png", "itemWidth": 30, "itemHeight": 30, "startChar": "0"},
            L.text("text_pipei_status", "正在匹配对手...", (200, 100), 20, DARK, anchor=(0.5, 0.5)),
            L.button("btn_cancel", "取消匹配", (200, 45), box=(150, 50)),
        ]),
    ], backgroundColor="#000000", backgroundOpacity=150)
    doc = page([
        model_panel,
        L.text("text_now_title", "当前段位", (300, 440), 18, CREAM),
        L.image("img_now_duanwei", "icon/duanwei/duanwei_1.png", (330, 395), visible=False),
        L.text("text_now_duanwei", "", (365, 395), 22, GOLD),
        L.text("text_old_title", "上期段位", (620, 440), 18, CREAM),
        L.image("img_old_duanwei", "icon/duanwei/duanwei_1.png", (650, 395), visible=False),
        L.text("text_old_duanwei", "", (685, 395), 22, GOLD),
        *bar("bar_duanwei", (300, 345), size=(360, 18)),
        # Dark-edged so that it reads over the bar's fill and its empty part alike.
        L.text("text_duanwei_progress", "0/0", (480, 345), 16, WHITE, anchor=(0.5, 0.5),
               outline={"color": "#1a1208", "size": 2}),
        L.text("text_pk_title", "参战次数:", (300, 300), 18, CREAM),
        L.text("text_pk_num", "0", (390, 300), 18, GOLD),
        L.text("text_level_title", "参与等级:", (300, 270), 18, CREAM),
        L.text("text_level", "", (390, 270), 18, GOLD),
        L.text("text_time_title", "开放时间:", (520, 300), 18, CREAM),
        L.text("text_time", "", (610, 300), 18, GOLD),
        L.text("text_reward_title", "胜利奖励", (300, 240), 20, GOLD),
        L.text("text_page", "第1页", (880, 240), 16, CREAM, anchor=(0.5, 0.5)),
        *bars,
        *boxes,
        L.button("btn_left", "<", (330, 170), normal="ui/common_/btn_white.png", box=(40, 50), size=24),
        L.button("btn_right", ">", (930, 170), normal="ui/common_/btn_white.png", box=(40, 50), size=24),
        L.button("btn_rank", "排行榜", (120, 100), box=(150, 50)),
        L.button("btn_details", "段位详情", (120, 45), box=(150, 50)),
        L.button("btn_shop", "竞技商店", (560, 60), box=(150, 50)),
        L.button("btn_match", "开始匹配", (780, 60), box=(180, 64), size=24),
        rank_panel,
        treasure,
        pipei,
    ])
    L.write(os.path.join(CSD, "crossServerCcj", "newCrossServerCCJ.json"), doc, indent=1)
    row = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [580, 50], "anchor": [0, 0],
                                  "children": [
        L.image("img_row_bg", "ui/shenjiefenghuo/slot.png", (290, 25), scale9=True, size=[580, 48]),
        L.image("img_select", "ui/shenjiefenghuo/select.png", (290, 25), scale9=True, size=[580, 48]),
        L.image("img_place", "ui/common_/rank_1.png", (30, 25)),
        L.text("text_place", "4", (30, 25), 18, DARK, anchor=(0.5, 0.5)),
        L.text("text_name", "", (60, 25), 18, DARK),
        L.image("img_title", "ui/common_/1.png", (300, 25), scale=0.5),
        L.image("img_duanwei", "icon/duanwei/duanwei_1.png", (350, 25), scale=0.5),
        L.text("text_duanwei", "", (375, 25), 18, DARK),
        L.text("text_score", "0", (560, 25), 18, DARK, anchor=(1, 0.5)),
    ]}}
    L.write(os.path.join(CSD, "crossServerCcj", "crossServerNode.json"), row, indent=1)


def tier_details():
    families = []
    names = ["青铜段位", "白银段位", "黄金段位", "白金段位", "钻石段位"]
    for n in range(1, 6):
        families.append(L.button("btn_family_%d" % n, "", (100, 430 - n * 70), normal="ui/common_/btn_white.png",
                                 box=(170, 60), children=[
            L.image("img_icon", "icon/duanwei/duanwei_%d.png" % n, (30, 30), scale=0.8),
            L.text("text_name", names[n - 1], (60, 30), 18, DARK),
        ]))
    doc = L.window((640, 440), [
        L.text("text_title", "段位详情", (320, 415), 24, GOLD, anchor=(0.5, 0.5)),
        *families,
        L.text("text_head_desc", "段位", (260, 380), 18, CREAM, anchor=(0.5, 0.5)),
        L.text("text_head_min", "起始积分", (400, 380), 18, CREAM, anchor=(0.5, 0.5)),
        L.text("text_head_award", "荣誉奖励", (540, 380), 18, CREAM, anchor=(0.5, 0.5)),
        listview("listview_duanwei", (420, 340), (200, 25)),
        L.button("Button_close_win", "X", (612, 412), normal="ui/common_/btn_white.png", box=(44, 40), size=22,
                 titleColor=CLOSE_RED),
    ])
    L.write(os.path.join(CSD, "crossServerCcj", "duanweiDetailsWin.json"), doc, indent=1)
    row = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [420, 44], "anchor": [0, 0],
                                  "children": [
        L.image("img_row_bg", "ui/shenjiefenghuo/slot.png", (210, 22), scale9=True, size=[420, 42]),
        L.text("text_desc", "", (60, 22), 18, DARK, anchor=(0.5, 0.5)),
        L.text("text_min", "", (200, 22), 18, DARK, anchor=(0.5, 0.5)),
        L.text("text_award", "", (340, 22), 18, DARK, anchor=(0.5, 0.5)),
    ]}}
    L.write(os.path.join(CSD, "crossServerCcj", "duanweiNode.json"), row, indent=1)


def ring_tab():
    roles = []
    for i in (1, 2):
        x = 350 + (i - 1) * 305
        roles += [
            L.image("bg_role_%d" % i, "async_ui/shenjiefenghuo/bg_2.png", (x + 145, 270), scale9=True, size=[290, 330]),
            L.image("bg_hero_%d" % i, "ui/shenjiefenghuo/hero_shadow.png", (x + 145, 280)),
            L.image("img_rank_best_%d" % i, "ui/shenjiefenghuo/top_1.png", (x + 30, 410)),
            L.text("text_list_%d" % i, "天榜" if i == 1 else "地榜", (x + 145, 420), 22, DARK, anchor=(0.5, 0.5)),
            L.panel("panel_act_tips_%d" % i, (80, 200), (x + 105, 160), [
                L.text("text_2", "", (40, 100), 22, "#c41c1c", anchor=(0.5, 0.5)),
            ], visible=False),
            L.panel("panel_role_%d" % i, (290, 330), (x, 105), [
                L.text("text_name", "", (145, 270), 20, NAME_BLUE, anchor=(0.5, 0.5)),
                L.text("text_fight_t", "战力:", (30, 30), 16, DARK),
                L.text("text_fight", "0", (80, 30), 16, DARK),
                L.text("text_zhuwei_t", "助威:", (170, 30), 16, DARK),
                L.text("text_zhuwei", "0", (220, 30), 16, DARK),
            ]),
        ]
    doc = page([
        L.panel("panel_info", (330, 460), (10, 10), [
            L.image("img_info_bg", "ui/crossServerCcj/panel.png", (165, 230), scale9=True, size=[330, 460]),
            L.text("text_level_t", "参与等级:", (20, 430), 18, DARK),
            L.text("Text_level_des", "", (110, 430), 18, FIGURE_GREEN),
            L.text("text_time_t", "比赛时间:", (20, 400), 18, DARK),
            L.text("Text_time_des", "每周六", (110, 400), 18, FIGURE_GREEN),
            L.text("text_my_rank_t", "我的成绩:", (20, 370), 18, DARK),
            L.text("text_my_rank", "未上榜", (110, 370), 18, "#c41c1c"),
            L.text("text_zhuwei_t", "我的助威:", (20, 340), 18, DARK),
            L.text("text_zhuwei", "无", (110, 340), 18, NAME_BLUE),
            L.text("text_rule_t", "比赛规则", (165, 215), 18, DARK, anchor=(0.5, 0.5)),
            L.text("text_rule_desc", "规则", (20, 150), 16, DARK),
        ]),
        *roles,
        L.button("btn_rank", "对阵表", (420, 45), box=(130, 50)),
        L.button("btn_reward_display", "奖励预览", (565, 45), box=(130, 50)),
        L.button("btn_shop", "竞技商店", (710, 45), box=(130, 50)),
        L.button("btn_history_rank", "历届冠军", (820, 90)),
        L.button("btn_enter", "进入等候区", (870, 45), box=(160, 60), size=22),
    ])
    L.write(os.path.join(CSD, "shenjiefenghuo", "kuafuleitai_layer.json"), doc, indent=1)


def slot_node(stage, position, x, y):
    name = "rank_item_%d_%d" % (stage, position)
    if stage == 5:
        return L.panel(name, (110, 110), (x - 55, y - 55), [
            L.panel("panel_null", (110, 110), (0, 0), [L.image("img_null", "async_ui/shenjiefenghuo/img_3.png", (55, 55))]),
            L.panel("panel_content", (110, 110), (0, 0), [
                L.image("img_head", "icon/head/head_1_1.png", (55, 65)),
                L.text("text_name", "", (55, 12), 16, GOLD, anchor=(0.5, 0.5)),
            ]),
            L.image("img_rank", "ui/shenjiefenghuo/top_1.png", (95, 95)),
        ])
    content = [L.text("text_name", "", (8, 30), 14, DARK), L.text("text_zhuwei", "", (8, 12), 12, DARK)]
    if stage == 3:
        content += [L.text("text_fight", "0", (142, 12), 12, DARK, anchor=(1, 0.5))]
    # The entry's words ride on its plate (the plate fills the entry).
    children = [
        L.image("img_slot_bg", "ui/shenjiefenghuo/slot.png", (70, 21), scale9=True, size=[140, 42], children=[
            L.panel("panel_null", (140, 42), (0, 0),
                    [L.text("text_null", "虚位以待", (70, 21), 14, DARK, anchor=(0.5, 0.5))]),
            L.panel("panel_content", (140, 42), (0, 0), content),
        ]),
    ]
    if stage == 3:
        children.append(L.image("img_rank", "ui/shenjiefenghuo/top_1.png", (130, 38)))
    return L.panel(name, (140, 42), (x - 70, y - 21), children, touchEnabled=True)


def bracket():
    nodes = []
    at = {}

    def place(stage, p, x, y):
        at[(stage, p)] = (x, y)
        nodes.append(slot_node(stage, p, x, y))
    # Stage 1: eight on each side; stage 2: four; stage 3: two; the champion in the middle.
    ys1 = [540 - 30 - 62 * i for i in range(8)]
    for p in range(1, 17):
        left = p <= 8
        place(1, p, 90 if left else 910, ys1[(p - 1) % 8] - 40)
    for p in range(1, 9):
        i = (p - 1) % 4
        place(2, p, 250 if p <= 4 else 750, (ys1[2 * i] + ys1[2 * i + 1]) / 2 - 40)
    for p in range(1, 5):
        i = (p - 1) % 2
        place(3, p, 400 if p <= 2 else 600, (ys1[4 * i + 1] + ys1[4 * i + 2]) / 2 - 40)
    place(5, 1, 500, 250)
    # Branch k of a stage joins its slots 2k - 1 and 2k, on the side towards the next stage.
    branches = []
    for stage, count in ((1, 8), (2, 4), (3, 2)):
        for k in range(1, count + 1):
            (xa, ya), (_, yb) = at[(stage, 2 * k - 1)], at[(stage, 2 * k)]
            left = xa < 500
            if stage == 3:
                ya, yb = at[(3, 2 * k - 1)][1], at[(3, 2 * k)][1]
            x = xa + 80 if left else xa - 80
            branches.append(L.image("img_branch_%d_%d" % (stage, k), "ui/shenjiefenghuo/branch.png",
                                    (x, (ya + yb) / 2), flipX=not left, scaleY=max(0.4, abs(ya - yb) / 60.0)))
    doc = L.window((1000, 600), [
        L.image("bg", "async_ui/shenjiefenghuo/bg_4.jpg", (500, 300), scale9=True, size=[1000, 600]),
        # Above the semi-final entries (their tops at 398), clear of them.
        L.image("img_best", "async_ui/shenjiefenghuo/img_1.png", (500, 460)),
        *branches,
        *nodes,
        L.image("img_select", "ui/shenjiefenghuo/select.png", (0, 0), scale9=True, size=[140, 42], zOrder=5),
        # A pale title edged in dark ink reads on the brown tab and on the chosen gold one.
        L.button("btn_tab_1", "天榜", (420, 570), normal="ui/shenjiefenghuo/btn_tab_normal_2.png", titleColor=CREAM,
                 titleOutline={"color": "#3a2a14", "size": 2}),
        L.button("btn_tab_2", "地榜", (580, 570), normal="ui/shenjiefenghuo/btn_tab_normal_2.png", titleColor=CREAM,
                 titleOutline={"color": "#3a2a14", "size": 2}),
        L.button("btn_rule", "规则", (80, 570), normal="ui/common_/btn_white.png", box=(90, 40), size=18),
        L.button("btn_zhuwei", "助威", (500, 60), box=(150, 56), size=22),
        L.button("btn_close", "X", (970, 570), normal="ui/common_/btn_white.png", box=(52, 44), size=26,
                 titleColor=CLOSE_RED),
    ])
    L.write(os.path.join(CSD, "shenjiefenghuo", "KuaFuLeiTaiRankWin.json"), doc, indent=1)


def result_win():
    def head():
        return L.panel("panel_bg", (560, 160), (0, 200), [
            L.image("bg_title", "ui/result/success_fan.png", (280, 80)),
            L.image("img_title", "ui/result/success.png", (280, 60)),
        ])
    panel1 = L.panel("panel_1", (560, 360), (0, 0), [
        head(),
        L.panel("panel_content", (560, 200), (0, 0), [
            L.panel("panel_winner", (560, 200), (0, 0), [
                L.text("text_desc", "", (280, 130), 20, CREAM, anchor=(0.5, 0.5)),
            ]),
            L.panel("panel_loser", (560, 200), (0, 0), [
                L.text("text_desc", "", (280, 160), 18, CREAM, anchor=(0.5, 0.5)),
                L.panel("panel_reward", (540, 86), (10, 60)),
            ]),
            L.button("btn_ok", "确定", (280, 30), box=(150, 50)),
        ]),
    ])
    panel2 = L.panel("panel_2", (560, 360), (0, 0), [
        head(),
        L.panel("panel_content", (560, 200), (0, 0), [
            L.image("img_rank", "ui/shenjiefenghuo/top1.png", (90, 130)),
            L.text("text_desc", "", (280, 70), 18, CREAM, anchor=(0.5, 0.5)),
            L.panel("panel_anim", (300, 120), (170, 90), [L.panel("anim_pos", (1, 1), (150, 60))]),
            L.panel("panel_anim_2", (300, 120), (170, 90), [L.panel("anim_pos_1", (1, 1), (60, 0)),
                                                              L.panel("anim_pos_2", (1, 1), (200, 60))]),
            L.button("btn_ok", "确定", (280, 30), box=(150, 50)),
        ]),
    ])
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [560, 360], "anchor": [0.5, 0.5],
                                  "position": [568, 320], "touchEnabled": True, "children": [
        L.image("img_result_bg_2", "async_ui/shenjiefenghuo/bg_3.png", (280, 180), scale9=True, size=[560, 360]),
        panel1, panel2]}}
    L.write(os.path.join(CSD, "shenjiefenghuo", "LeiTaiSaiResultWin.json"), doc, indent=1)


def wait_win():
    icons = []
    for n, word in enumerate(["升阶", "强化", "法宝", "商城", "背包"], start=1):
        row, col = divmod(n - 1, 3)
        icons.append(L.panel("panel_icon_%d" % n, (60, 60), (col * 64, 66 - row * 64), [
            L.button("btn", word, (30, 30), normal="ui/common_/btn_white.png", box=(56, 56), size=16),
        ]))
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "anchor": [0, 0],
                                  "position": [0, 0], "children": [
        L.panel("panel_info", (260, 200), (10, 330), [
            L.image("img_info_bg", "ui/crossServerCcj/panel.png", (130, 100), scale9=True, size=[260, 200]),
            L.text("text_title", "擂台赛", (130, 180), 20, DARK, anchor=(0.5, 0.5)),
            L.text("text_fight_type", "", (15, 150), 18, "#c41c1c"),
            L.text("text_remain_time_t", "距离开赛:", (15, 120), 18, DARK),
            L.text("text_remain_time", "", (110, 120), 18, FIGURE_GREEN),
            L.text("text_enemy_t", "对手:", (15, 90), 18, DARK),
            L.text("text_enemy_name", "", (70, 90), 18, NAME_BLUE),
            L.text("text_enemy_zhanli_t", "战力:", (15, 60), 18, DARK),
            L.text("text_enemy_zhanli", "", (70, 60), 18, DARK),
            L.button("btn_rank", "对阵", (50, 22), normal="ui/common_/btn_white.png", box=(76, 34), size=16),
            L.button("btn_reward_display", "奖励", (130, 22), normal="ui/common_/btn_white.png", box=(76, 34), size=16),
            L.button("btn_exit", "退出", (210, 22), normal="ui/common_/btn_white.png", box=(76, 34), size=16),
        ]),
        L.panel("panel_icons", (190, 130), (400, 480), icons),
    ]}}
    L.write(os.path.join(CSD, "shenjiefenghuo", "FbLeiTaiSaiInfoWin.json"), doc, indent=1)


def tabs():
    # Clear of the list under them (its rows reach 352).
    return [L.button("btn_tab_%d" % i, name, (150 + (i - 1) * 170, 378), normal="ui/common_/tab_top_s_1.png")
            for i, name in ((1, "天榜"), (2, "地榜"))]


def history_win():
    row = L.panel("rankModel", (560, 50), (0, 0), [
        L.image("img_row_bg", "ui/shenjiefenghuo/slot.png", (280, 25), scale9=True, size=[560, 48]),
        L.text("text_jie", "", (60, 25), 18, DARK, anchor=(0.5, 0.5)),
        L.text("text_null", "本届无冠军", (300, 25), 18, DARK, anchor=(0.5, 0.5)),
        L.panel("panel_info", (440, 50), (120, 0), [
            L.text("playerName", "", (10, 25), 18, NAME_BLUE),
            L.text("text_zhuwei_num", "", (250, 25), 18, DARK, anchor=(0.5, 0.5)),
            L.text("text_zhanli", "", (380, 25), 18, DARK, anchor=(0.5, 0.5)),
        ]),
    ])
    doc = L.window((600, 440), [
        L.text("text_title", "历届冠军", (300, 420), 22, GOLD, anchor=(0.5, 0.5)),
        *tabs(),
        listview("listView", (560, 260), (20, 80), margin=5),
        row,
        L.text("myRank", "未上榜", (300, 40), 18, CREAM, anchor=(0.5, 0.5)),
        L.panel("Panel_myRank", (560, 40), (20, 20), [
            L.text("Text_my_rank", "", (40, 20), 18, GOLD, anchor=(0.5, 0.5)),
            L.text("Text_my_name", "", (140, 20), 18, GOLD),
            L.text("Text_my_cengshu", "", (400, 20), 18, GOLD, anchor=(0.5, 0.5)),
        ], visible=False),
        L.button("closeBtn", "X", (572, 412), normal="ui/common_/btn_white.png", box=(44, 40), size=22,
                 titleColor=CLOSE_RED),
    ])
    L.write(os.path.join(CSD, "shenjiefenghuo", "LTSHistoryRankWin.json"), doc, indent=1)


def reward_win():
    doc = L.window((600, 440), [
        L.text("text_title", "奖励预览", (300, 420), 22, GOLD, anchor=(0.5, 0.5)),
        *tabs(),
        # Four whole rows of 84 at rest: no row cut by the list's foot.
        listview("listview_reward", (560, 342), (20, 10), margin=2),
        L.button("btn_close", "X", (572, 412), normal="ui/common_/btn_white.png", box=(44, 40), size=22,
                 titleColor=CLOSE_RED),
    ])
    L.write(os.path.join(CSD, "shenjiefenghuo", "LTSRewardDisplayWin.json"), doc, indent=1)
    row = {"version": 1, "root": {"kind": "Node", "name": "root", "children": [
        L.panel("panel_root", (560, 84), (0, 0), [
            L.image("img_row_bg", "ui/shenjiefenghuo/slot.png", (280, 42), scale9=True, size=[560, 82]),
            L.text("text_rank", "", (40, 42), 16, DARK, anchor=(0.5, 0.5)),
            listview("listview", (470, 74), (80, 5), direction="horizontal", margin=2),
        ]),
    ]}}
    L.write(os.path.join(CSD, "shenjiefenghuo", "reward_item.json"), row, indent=1)


def main():
    pictures()
    hall()
    arena_tab()
    tier_details()
    ring_tab()
    bracket()
    result_win()
    wait_win()
    history_win()
    reward_win()


if __name__ == "__main__":
    main()
