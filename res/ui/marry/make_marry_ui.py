#!/usr/bin/env python3
"""Writes the marriage feature's layouts and pictures (our own): the marriage
window "MarryRoleWin" with its four pages (partner, bond, couple trial, ring)
and their item layouts, the partner selection, the ring transformation
window and its list item, the question window, the banquet selection, the
banquet window, the couple trial's dungeon window and the advert window; the
page backgrounds, the banquet grade cards, the orb backing, the ring looks
(a male and a female form of each ring model), the orb glows 113 to 115 and
the feeding spark. Deterministic; run from anywhere."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
RES = os.path.dirname(UI)
sys.path.insert(0, UI)
sys.path.insert(0, os.path.join(UI, "login"))

import cjktext  # noqa: E402
import layoutart as L  # noqa: E402
import make_art as A  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402
from titleart import title_effect  # noqa: E402

CSD = os.path.join(UI, "csd")
GOLD = "#f6d600"
CREAM = "#fff1c4"
INK = "#3a2a14"
ROSE = "#ff9ab0"
BTN = "ui/common_/btn_yellow2.png"
SIDE = "ui/common_/side_btn_normal.png"
PAGE_W, PAGE_H = 860, 560


def res(path):
    return os.path.join(RES, path)


def page(children, w=PAGE_W, h=PAGE_H):
    return {"version": 1, "root": L.panel("root", (w, h), (0, 0), children)}


def item(name, w, h, children):
    return {"version": 1, "root": L.panel("root", (w, h), (0, 0), [L.panel(name, (w, h), (0, 0), children)])}


def listview(name, pos, size, direction="vertical", margin=6):
    return {"kind": "ListView", "name": name, "position": list(pos), "size": list(size), "anchor": [0, 0],
            "direction": direction, "itemsMargin": margin, "touchEnabled": True}


def bar(name, pos, size):
    return {"kind": "LoadingBar", "name": name, "image": "ui/marry/bar_fill.png", "size": list(size),
            "anchor": [0, 0.5], "position": list(pos), "percent": 0, "scale9": True}


def dark(name, size, pos, children=(), opacity=170, **extra):
    return L.panel(name, size, pos, children, backgroundColor="#101722", backgroundOpacity=opacity, **extra)


def hidden(node):
    node["visible"] = False
    return node


# ---- windows and pages ----

def role_win():
    side = [("Button_role", "角色"), ("Button_zhuansheng", "转生"), ("Button_shenbian", "神变"),
            ("Button_hundun", "混沌")]
    pages = [("btn_xianlv", "仙侣"), ("btn_qingyuan", "情缘"), ("btn_shilian", "试炼"), ("btn_jiezhi", "戒指")]
    children = [
        L.text("Text_title", "仙侣", (520, 612), 28, GOLD, anchor=(0.5, 0.5)),
        L.panel("panel_main", (PAGE_W, PAGE_H), (150, 22)),
        L.button("Button_break", "X", (1016, 610), box=(46, 46)),
        # The marriage red mark rides on the window title, clear of the pages' own buttons.
        L.image("Image_marry_red", "ui/marry/red.png", (562, 624), visible=False),
    ]
    # A pale title edged in dark ink reads on the dark side tab and on the chosen gold one.
    for i, (name, title) in enumerate(pages):
        children.append(L.button(name, title, (76, 520 - i * 86), normal=SIDE, box=(120, 70), size=24,
                                 titleColor="#fff1c4", titleOutline={"color": "#3a2a14", "size": 2}))
    for i, (name, title) in enumerate(side):
        children.append(L.button(name, title, (76, 180 - i * 46), box=(110, 40), size=18))
    return L.window((1040, 640), children)


def partner_layer():
    children = [
        L.image("partner_layer_bg", "async_ui/marry/marry_bg.png", (PAGE_W / 2, PAGE_H / 2)),
        L.panel("panel_my", (240, 300), (60, 150)),
        L.panel("panel_chenghao_1", (240, 40), (60, 460)),
        L.text("text_my_name", "", (180, 130), 22, CREAM, anchor=(0.5, 0.5)),
        hidden(L.image("image_partner_bg", "ui/marry/partner_bg.png", (680, 300))),
        L.panel("panel_partner", (240, 300), (560, 150)),
        L.panel("panel_chenghao_2", (240, 40), (560, 460)),
        L.text("text_partner_name", "", (680, 130), 22, CREAM, anchor=(0.5, 0.5)),
        L.panel("panel_show_jiezhi", (160, 160), (350, 260)),
        L.image("image_heart", "ui/marry/heart.png", (430, 220)),
        L.button("btn_choice", "选择仙侣", (780, 152), box=(130, 46), size=18),
        hidden(L.button("btn_quxiao", "取消选择", (780, 100), box=(130, 46), size=18)),
        L.button("btn_send_flower", "送花", (80, 60), box=(120, 46), size=18),
        hidden(L.button("btn_hunyan", "举办婚宴", (780, 48), box=(130, 46), size=18)),
        L.button("btn_goto_yuelao", "寻找月老", (430, 60), box=(190, 56), size=22),
    ]
    # The requirement lines stand in a column under the ring.
    for k in range(1, 4):
        y = 200 - k * 24
        children.append(hidden(L.text("text_tip_0_%d" % k, "%d." % k, (330, y), 16, GOLD)))
        children.append(hidden(L.text("text_tip_%d" % k, "", (352, y), 16, CREAM)))
    return page(children)


def partner_item():
    return item("Panel_item", 420, 86, [
        L.panel("Panel_bg", (420, 86), (0, 0), backgroundColor="#2a2016", backgroundOpacity=230),
        L.image("image_head", "icon/head/icon_head_0_0.png", (46, 43), scale=0.84),
        L.text("text_partner_name", "", (100, 58), 20, CREAM),
        L.text("Text_level_label", "等级", (100, 24), 16, GOLD),
        L.text("text_level", "", (146, 24), 16, CREAM),
        L.text("Text_friend_label", "好友度", (250, 24), 16, GOLD),
        L.text("text_friend_num", "", (312, 24), 16, ROSE),
    ])


def select_partner_win():
    return L.window((480, 520), [
        L.text("Text_title", "选择仙侣", (240, 492), 26, GOLD, anchor=(0.5, 0.5)),
        L.text("marry_tip", "", (240, 456), 16, CREAM, anchor=(0.5, 0.5)),
        listview("list_partner", (30, 24), (420, 410)),
        L.button("btn_close", "X", (454, 494), box=(44, 44)),
    ])


def attr_panel(name, x):
    rows = []
    for i in range(1, 5):
        y = 150 - (i - 1) * 36
        rows.append(L.image("image_attr_icon_%d" % i, "ui/marry/dot.png", (20, y), visible=False))
        rows.append(L.text("text_attr_name_%d" % i, "", (40, y), 18, CREAM, visible=False))
    return L.panel(name, (300, 170), (x, 150), rows)


def qingyuan_layer():
    return page([
        L.image("qingyuan_layer_bg", "async_ui/marry/qingyuan_bg.jpg", (PAGE_W / 2, PAGE_H / 2)),
        L.text("Text_now", "当前情缘", (200, 520), 24, GOLD, anchor=(0.5, 0.5)),
        L.text("Text_next", "下级情缘", (650, 520), 24, GOLD, anchor=(0.5, 0.5)),
        L.panel("panel_now_chenghao", (300, 60), (50, 420)),
        L.panel("panel_next_chenghao", (300, 60), (500, 420)),
        attr_panel("panel_now_attr", 60),
        attr_panel("panel_next_attr", 510),
        L.text("Text_fight_now", "战力", (60, 120), 18, GOLD),
        L.text("text_now_fightvalue", "0", (110, 120), 20, CREAM),
        L.text("Text_fight_next", "战力", (510, 120), 18, GOLD),
        L.text("text_next_fightvalue", "0", (560, 120), 20, CREAM),
        L.image("Image_arrow", "ui/marry/arrow.png", (430, 260)),
        L.image("Image_bar_bg", "ui/marry/bar_bg.png", (430, 70), scale9=True, size=[520, 24]),
        bar("friend_loading", (172, 70), (516, 20)),
        L.text("text_friend_num", "", (430, 70), 18, "#ffffff", anchor=(0.5, 0.5),
               outline={"color": "#5a1830", "size": 2}),
        L.button("btn_send_flower", "送花", (80, 30), box=(120, 44), size=18),
        L.button("btn_bring_up", "养育子女", (780, 30), box=(130, 44), size=18),
    ])


def orb(name, x, colour_name):
    return L.panel(name, (150, 190), (x, 320), [
        L.image("orb_bg", "ui/marry/bg.png", (75, 110)),
        L.text("text_grade", "0%", (75, 110), 20, "#ffffff", anchor=(0.5, 0.5)),
        L.text("text_attr", "", (75, 36), 16, CREAM, anchor=(0.5, 0.5)),
        L.image("image_up", "ui/marry/up.png", (40, 10)),
        L.text("text_up_attr", "", (56, 10), 16, "#7cff7c"),
        L.text("Text_orb", colour_name, (75, 178), 16, GOLD, anchor=(0.5, 0.5)),
    ])


def jiezhi_layer():
    preview = []
    for p, x in ((1, 40), (2, 450)):
        children = [
            L.panel("panel_show_%d" % p, (160, 160), (120, 210)),
            L.text("Text_fight_%d" % p, "战力", (40, 190), 18, GOLD),
            L.text("fightValueNumber_%d" % p, "0", (90, 190), 20, CREAM),
            L.panel("ph_node_%d" % p, (1, 1), (340, 300)),
        ]
        for i in range(1, 4):
            y = 150 - (i - 1) * 30
            children.append(L.text("text_attr_name_%d_%d" % (p, i), "", (40, y), 16, CREAM))
            children.append(L.text("text_attr_value_%d_%d" % (p, i), "", (160, y), 16, "#7cff7c"))
        preview.append(L.panel("panel_preview_%d" % p, (380, 400), (x, 110), children,
                               backgroundColor="#101722", backgroundOpacity=150))
    preview.append(L.image("image_skill_0", "icon/skill/1.png", (330, 160)))
    preview.append(L.image("image_skill_1", "icon/skill/1.png", (720, 160)))
    preview.append(L.image("image_skill_2", "icon/skill/1.png", (780, 160)))
    preview.append(L.text("Text_no_marry", "结为仙侣后即可获得仙侣戒指", (430, 70), 22, GOLD, anchor=(0.5, 0.5)))
    skills = [L.image("image_skill_%d" % i, "icon/skill/1.png", (50 + (i - 1) * 76, 40)) for i in range(1, 4)]
    skills.append(L.panel("node_ph", (1, 1), (460, 40)))
    skills.append(hidden(L.button("btn_next_page", ">", (400, 40), box=(40, 40))))
    main = [
        L.text("text_jiezhi_grade", "LV.1", (430, 520), 26, GOLD, anchor=(0.5, 0.5)),
        L.panel("panel_mid", (200, 200), (345, 300)),
        orb("panel_red", 30, "红珠"),
        orb("panel_green", 190, "绿珠"),
        orb("panel_blue", 460 + 190, "蓝珠"),
        L.text("Text_fight", "战力", (330, 260), 20, GOLD),
        L.text("fightValueNumber", "0", (390, 260), 22, CREAM),
        L.panel("panel_skill", (560, 80), (40, 120), skills, backgroundColor="#101722", backgroundOpacity=150),
        L.button("btn_jiezhi_up", "戒指进化", (720, 160), box=(170, 56), size=22),
        L.button("btn_activity", "幻化", (720, 80), box=(130, 46), size=18),
    ]
    return page([
        L.image("jiezhi_layer_bg", "async_ui/marry/jiezhi_bg.jpg", (PAGE_W / 2, PAGE_H / 2)),
        hidden(L.panel("panel_no_marry", (PAGE_W, PAGE_H), (0, 0), preview)),
        L.panel("panel_main", (PAGE_W, PAGE_H), (0, 0), main),
        L.button("Button_quiestion", "?", (830, 530), box=(40, 40)),
    ])


def shilian_layer():
    stars = [L.image("Image_star%d" % i, "ui/marry/star.png", (620 + i * 40, 480)) for i in range(1, 4)]
    return page([
        L.image("partner_layer_bg", "async_ui/marry/shilian.jpg", (PAGE_W / 2, PAGE_H / 2)),
        L.text("Text_cishu_label", "今日剩余次数：", (40, 520), 20, GOLD),
        L.text("Text_cishu", "0", (180, 520), 20, CREAM),
        L.button("Button_leight", "<", (340, 520), box=(40, 40)),
        L.text("Text_nandu", "试炼难度: 1", (430, 520), 22, GOLD, anchor=(0.5, 0.5)),
        L.button("Button_right", ">", (520, 520), box=(40, 40)),
        L.text("Text_best", "最佳评价", (560, 480), 18, GOLD),
        L.text("Text_fight_label", "推荐战力：", (560, 440), 18, GOLD),
        L.text("fightValue", "0", (660, 440), 18, CREAM),
        L.text("Text_award3", "三星通关奖励", (560, 400), 18, GOLD),
        L.panel("Image_5", (280, 84), (560, 310)),
        L.text("Text_award1", "一星通关奖励", (560, 290), 18, GOLD),
        L.panel("Image_5_0", (280, 84), (560, 200)),
        L.image("Image_icon", "icon/head/icon_head_0_0.png", (120, 380)),
        L.text("text_hero_name", "", (120, 320), 20, CREAM, anchor=(0.5, 0.5)),
        hidden(L.panel("Panel_3", (200, 200), (260, 280), [
            L.image("Image_other_icon", "icon/head/icon_head_1_1.png", (100, 100), touchEnabled=True),
            L.text("text_otherhero_name", "", (100, 40), 20, CREAM, anchor=(0.5, 0.5)),
        ])),
        L.button("Button_add", "+ 邀请好友", (360, 380), box=(150, 56), size=20),
        L.text("Text_zong_label", "总战力：", (40, 220), 20, GOLD),
        L.text("text_zong_fight", "0", (130, 220), 20, CREAM),
        hidden(L.button("Button_tuichu", "退出队伍", (200, 60), box=(140, 50))),
        L.button("Button_enter", "进入试炼", (700, 60), box=(170, 56), size=22),
    ] + stars + [
        # The friend picker comes last: drawn over the whole page, stars included.
        hidden(L.panel("Panel_friend", (PAGE_W, PAGE_H), (0, 0), [
            dark("Panel_friend_bg", (460, 440), (200, 60), [listview("ListView_button", (10, 10), (440, 420))],
                 opacity=255),
        ], backgroundColor="#000000", backgroundOpacity=90)),
    ])


def friend_item():
    return item("Panel_1", 440, 80, [
        L.panel("Panel_bg", (440, 80), (0, 0), backgroundColor="#2a2016", backgroundOpacity=230),
        # The head (96 px) drawn at 0.75 inside the 80 px row; its level
        # plate at the head's lower right, drawn at full size again.
        L.image("Image_icon", "icon/head/icon_head_0_0.png", (42, 40), scale=0.75, children=[
            L.image("Image_level", "ui/marry/level_plate.png", (84, 14), scale=1 / 0.75, children=[
                L.text("Text_level", "", (19, 11), 14, "#ffffff", anchor=(0.5, 0.5))])]),
        L.text("Text_name", "", (90, 54), 20, CREAM),
        L.text("Text_fight", "", (90, 22), 16, GOLD),
        L.text("Text_state", "", (280, 40), 16, CREAM),
        L.button("Button_invite", "邀请", (380, 40), box=(90, 40), size=18),
    ])


def hx_win():
    return L.window((760, 520), [
        L.text("Text_title", "戒指幻化", (380, 492), 26, GOLD, anchor=(0.5, 0.5)),
        listview("list_jiezhi", (24, 24), (150, 440)),
        L.panel("panel_show", (220, 220), (280, 240)),
        L.text("text_tip", "", (200, 210), 16, CREAM),
        L.text("text_attr_name_1", "", (200, 170), 18, CREAM),
        L.text("text_attr_name_2", "", (200, 140), 18, CREAM),
        L.text("text_attr_name_3", "", (200, 110), 18, CREAM),
        L.image("image_skill", "icon/skill/1.png", (620, 380)),
        L.button("btn_huanxing", "幻化", (620, 60), box=(150, 52)),
        hidden(L.panel("panel_jihuo", (300, 120), (420, 20), [
            L.panel("node_ph", (1, 1), (60, 60)),
            L.button("btn_jihuo", "激活", (200, 40), box=(150, 52)),
        ])),
        L.button("btn_close", "X", (734, 494), box=(44, 44)),
    ])


def mount_icon():
    return item("model", 140, 120, [
        L.image("bg", "ui/marry/item_bg.png", (70, 64)),
        L.image("icon", "icon/skill/1.png", (70, 68)),
        L.text("name", "", (70, 12), 16, CREAM, anchor=(0.5, 0.5), outline={"color": "#4a2a10", "size": 1}),
    ])


def tip_win():
    return L.window((460, 340), [
        L.text("Text_title", "提示", (230, 316), 24, GOLD, anchor=(0.5, 0.5)),
        hidden(L.panel("panel_tip_one", (460, 300), (0, 0), [
            L.panel("Panel_text", (400, 200), (30, 84), backgroundColor="#f0e6d2", backgroundOpacity=255),
            L.button("btn_no_ok", "拒绝", (130, 46), box=(140, 50)),
            L.button("btn_ok", "同意", (330, 46), box=(140, 50)),
        ])),
        hidden(L.panel("panel_tip_two", (460, 260), (0, 0), [
            L.text("Text_ring", "背包中没有同心戒，无法求婚", (230, 190), 20, CREAM, anchor=(0.5, 0.5)),
            L.button("btn_goto_1", "查看背包", (130, 70), box=(140, 50)),
            L.button("btn_goto_2", "前往商城", (330, 70), box=(140, 50)),
            L.button("Button_break", "X", (436, 318), box=(40, 40)),
        ])),
        hidden(L.panel("panel_tip_three", (460, 260), (0, 0), [
            L.text("Text_wait", "婚宴请求已发出，等待对方回应……", (230, 140), 20, CREAM, anchor=(0.5, 0.5)),
        ])),
    ])


def hunyan_select_win():
    children = [
        L.text("Text_title", "选择婚宴", (520, 572), 26, GOLD, anchor=(0.5, 0.5)),
        L.button("btn_close", "X", (1014, 574), box=(44, 44)),
        L.button("btn_send_flower", "送花", (300, 50), box=(130, 50)),
        L.button("btn_goto_marry", "举办婚宴", (740, 50), box=(170, 56), size=22),
    ]
    names = ["喜结良缘", "比翼双飞", "天作之合", "神仙眷侣"]
    for i in range(1, 5):
        children.append(L.panel("panel_marry_%d" % i, (230, 440), (30 + (i - 1) * 248, 100), [
            L.image("marry_bg_%d" % i, "async_ui/marry/marry_select_%d_2.png" % i, (115, 220)),
            L.text("Text_name", names[i - 1], (115, 400), 22, GOLD, anchor=(0.5, 0.5)),
            L.text("text_give_gold", "", (115, 140), 16, CREAM, anchor=(0.5, 0.5)),
            L.text("text_give_gift_1", "", (115, 110), 16, CREAM, anchor=(0.5, 0.5)),
            L.text("text_give_gift_2", "", (115, 80), 16, CREAM, anchor=(0.5, 0.5)),
            hidden(L.image("haveDonePic", "ui/marry/done.png", (115, 260))),
        ]))
    return L.window((1040, 600), children)


def hunyan_fb_win():
    return {"version": 1, "root": L.panel("root", (1136, 640), (0, 0), [
        dark("panel_main", (300, 200), (0, 340), [
            L.panel("text_panel", (280, 40), (10, 150)),
            L.text("text_tip_0", "", (150, 126), 18, GOLD, anchor=(0.5, 0.5)),
            L.text("Text_count_label", "品尝喜宴", (20, 96), 18, CREAM),
            L.text("text_hunyan_count", "(0/0)", (120, 96), 18, "#7cff7c"),
            L.button("btn_goto", "前往品尝", (80, 40), box=(120, 44), size=18),
            L.button("btn_send_zhufu", "发送祝福", (220, 40), box=(140, 44), size=18),
        ]),
        L.button("showArrowBtn", "<", (316, 440), box=(32, 64)),
        hidden(L.panel("panel_pingbi", (1136, 640), (0, 0), [
            L.text("Text_pingbi", "新人正在前往礼台……", (568, 500), 26, GOLD, anchor=(0.5, 0.5)),
        ], backgroundColor="#000000", backgroundOpacity=60, touchEnabled=True)),
    ])}


def shilian_fb_win():
    return {"version": 1, "root": L.panel("root", (1136, 640), (0, 0), [
        dark("Panel_main", (300, 240), (0, 300), [
            L.text("Text_title", "情缘试炼", (150, 220), 22, GOLD, anchor=(0.5, 0.5)),
            L.text("Text_nandu_label", "难度", (20, 190), 18, CREAM),
            L.text("text_nandu", "1", (70, 190), 18, GOLD),
            L.text("Text_boshu", "", (20, 162), 18, CREAM),
            L.text("Text_xiaoguai", "", (20, 134), 18, CREAM),
            L.text("Text_boss", "", (20, 106), 18, CREAM),
            L.text("Text_time", "", (20, 78), 18, "#7cff7c"),
            L.panel("Text_des", (280, 1), (10, 60)),
        ]),
        L.button("showArrowBtn", "<", (316, 420), box=(32, 64)),
    ])}


def record_win():
    return L.window((800, 420), [
        L.text("Text_title", "仙侣情缘", (400, 392), 26, GOLD, anchor=(0.5, 0.5)),
        L.image("Image_heart", "ui/marry/heart.png", (400, 310)),
        L.text("text_1", "", (400, 240), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("text_2", "", (400, 204), 20, CREAM, anchor=(0.5, 0.5)),
        L.panel("panel_gundong", (725, 28), (37, 130), clipping=True, backgroundColor="#101722",
                backgroundOpacity=200),
        L.button("btn_goto", "知道了", (400, 56), box=(170, 56), size=22),
        L.button("btnClose", "X", (774, 394), box=(44, 44)),
    ])


# ---- pictures ----

def gradient_jpeg(path, w, h, top, bottom):
    img = A.Image(w, h)
    img.vertical_gradient([(0.0, top + (255,)), (1.0, bottom + (255,))])
    A.jpeg(path, img)


def gradient_png(path, w, h, top, bottom, hearts=False):
    def pixel(x, y, w, h):
        t = y / max(1, h - 1)
        c = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)]
        if hearts and ((x // 60 + y // 60) % 2 == 0) and ((x % 60 - 30) ** 2 + (y % 60 - 30) ** 2) < 36:
            c = [min(255, v + 40) for v in c]
        return tuple(c) + (255,)
    pngart.png(res(path), w, h, pixel)


# The four banquets' cards (喜结良缘, 比翼双飞, 天作之合, 神仙眷侣): the colour of
# each, and what it shows over the double-happiness sign.
BANQUETS = [(200, 70, 80), (220, 120, 60), (170, 80, 190), (220, 170, 50)]


def banquet_card(i, chosen):
    """A banquet's card, 220 x 300: its colour fading down, the sign 囍 and
    its motif (lanterns, a pair of birds, the moon over clouds, a pair of
    cranes) above, a dark band below for its cost and gifts, in a gold frame
    when chosen (dimmer, in a brown one, when not)."""
    w, h = 220, 300
    base = BANQUETS[i - 1] + (255,)
    if not chosen:
        base = objectart.shade(base, -0.25)
    img = objectart.Image(w, h)
    img.vertical_gradient([(0.0, objectart.shade(base, 0.2)), (0.55, base), (1.0, objectart.shade(base, -0.6))])
    xi = cjktext.text_image("囍", 130, objectart.shade(base, 0.35)[:3])
    cjktext.centred(img, xi, w / 2, 120)
    gold = (255, 220, 120, 255)
    if i == 1:
        for cx in (50, 170):
            img.polygon([(cx - 2, 8), (cx + 2, 8), (cx + 2, 30), (cx - 2, 30)], A.flat(gold))
            img.disc(cx, 52, 24, lambda x, y, d: objectart.mix((255, 120, 80, 255), (200, 30, 30, 255), d))
            img.rounded_rect(cx - 12, 26, cx + 12, 32, 2, A.flat(gold))
            img.rounded_rect(cx - 12, 72, cx + 12, 78, 2, A.flat(gold))
            img.polygon([(cx - 2, 78), (cx + 2, 78), (cx + 4, 96), (cx - 4, 96)], A.flat((230, 40, 40, 255)))
    elif i == 2:
        for cx, cy, side in ((80, 60, 1), (140, 44, -1)):
            img.disc(cx, cy, 9, lambda x, y, d: gold)
            img.polygon([(cx, cy), (cx - side * 34, cy - 22), (cx - side * 26, cy + 2)], A.flat(objectart.shade(gold, 0.3)))
            img.polygon([(cx, cy), (cx + side * 30, cy - 18), (cx + side * 22, cy + 4)], A.flat(objectart.shade(gold, 0.1)))
            img.polygon([(cx + side * 8, cy - 3), (cx + side * 16, cy), (cx + side * 8, cy + 3)], A.flat((240, 120, 40, 255)))
    elif i == 3:
        img.disc(160, 50, 30, lambda x, y, d: (255, 244, 200, 255))
        img.disc(172, 42, 26, lambda x, y, d: objectart.shade(base, 0.2))
        for cx, cy, r in ((40, 84, 16), (62, 78, 20), (86, 86, 14), (130, 96, 14), (150, 92, 18), (172, 98, 13)):
            img.disc(cx, cy, r, lambda x, y, d: (250, 240, 255, 220))
    else:
        for cx, cy, side in ((70, 56, 1), (150, 56, -1)):
            img.polygon([(cx, cy - 30), (cx + side * 6, cy - 30), (cx + side * 4, cy + 10), (cx - side * 2, cy + 10)],
                        A.flat((250, 250, 245, 255)))
            img.disc(cx + side * 2, cy - 34, 6, lambda x, y, d: (250, 250, 245, 255))
            img.disc(cx + side * 2, cy - 38, 3, lambda x, y, d: (220, 30, 30, 255))
            img.polygon([(cx, cy - 10), (cx - side * 40, cy - 40), (cx - side * 30, cy + 4)], A.flat((250, 250, 245, 240)))
            img.polygon([(cx - side * 30, cy - 30), (cx - side * 40, cy - 40), (cx - side * 34, cy - 24)], A.flat((30, 30, 30, 255)))
    # The band behind the cost and gift lines.
    img.rounded_rect(10, 196, w - 10, h - 10, 8, A.flat((20, 10, 14, 150)))
    edge = (255, 220, 120, 255) if chosen else (110, 80, 56, 255)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 8, lambda x, y: (0, 0, 0, 0), 4, edge)
    return img


def heart(x, y, w, h, colour=(235, 70, 110, 255)):
    u = (x - w / 2 + 0.5) / (w / 2.2)
    v = (h / 2 - y - 0.5) / (h / 2.2) + 0.25
    f = (u * u + v * v - 1) ** 3 - u * u * v ** 3
    return colour if f <= 0 else (0, 0, 0, 0)


def star(x, y, w, h):
    cx, cy = w / 2, h / 2
    a = math.atan2(y - cy, x - cx)
    r = math.hypot(x - cx, y - cy)
    k = (math.cos(5 * (a + math.pi / 2)) + 1) / 2
    limit = (w / 2 - 2) * (0.45 + 0.55 * k)
    return (255, 214, 40, 255) if r <= limit else (0, 0, 0, 0)


def ring_png(path, band, gem):
    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2 + 10
        d = math.hypot(x - cx, y - cy)
        if 36 <= d <= 48:
            shade = 1.0 - 0.35 * ((x - cx) / 48 + 1) / 2
            return tuple(int(c * shade) for c in band) + (255,)
        gd = math.hypot(x - cx, y - (cy - 50))
        if gd <= 16:
            return tuple(min(255, int(c + (16 - gd) * 6)) for c in gem) + (255,)
        return (0, 0, 0, 0)
    pngart.png(res(path), 120, 140, pixel)


def effect_json(node_name, image, track, fps=30, end=59):
    return {"version": 1, "root": {"kind": "Node", "name": node_name, "children": [
        {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5]}]},
        "timeline": {"fps": fps, "animations": [{"name": "show_0", "start": 0, "end": end, "loop": True}],
                     "tracks": [track]}}


def orb_socket(x, y, w, h):
    """The hollow an orb fills: a dark glass bowl lit from the upper left in
    a gold rim, with a soft highlight."""
    cx, cy, r = w / 2, h / 2, w / 2 - 1
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d > r:
        return (0, 0, 0, 0)
    if d > r - 5:
        k = 1 - abs(d - (r - 2.5)) / 2.5
        return (int(170 + 70 * k), int(130 + 70 * k), int(60 + 60 * k), 255)
    light = max(0.0, 1 - math.hypot(x - cx * 0.7, y - cy * 0.6) / (r * 1.3))
    shade = d / r
    base = (int(30 + 60 * light - 12 * shade), int(22 + 44 * light - 10 * shade), int(40 + 70 * light - 12 * shade))
    glint = math.hypot(x - cx * 0.62, y - cy * 0.55)
    if glint < r * 0.16:
        t = 1 - glint / (r * 0.16)
        base = tuple(min(255, int(c + 150 * t)) for c in base)
    return base + (240,)


def main():
    L.write(os.path.join(HERE, "MarryRoleWin.json"), role_win())
    L.write(os.path.join(HERE, "MarrySelectPartnerWin.json"), select_partner_win())
    L.write(os.path.join(HERE, "MarryJieZhiHxWin.json"), hx_win())
    L.write(os.path.join(HERE, "MarryTipWin.json"), tip_win())
    L.write(os.path.join(HERE, "MarrySelectHunYanWin.json"), hunyan_select_win())
    L.write(os.path.join(HERE, "HunYanFbWin.json"), hunyan_fb_win())
    L.write(os.path.join(HERE, "ShiLianFuBen.json"), shilian_fb_win())
    L.write(os.path.join(HERE, "MarryRecordWin.json"), record_win())
    L.write(os.path.join(CSD, "marry", "partner_layer.json"), partner_layer())
    L.write(os.path.join(CSD, "marry", "partner_item.json"), partner_item())
    L.write(os.path.join(CSD, "marry", "qing_yuan_layer.json"), qingyuan_layer())
    L.write(os.path.join(CSD, "marry", "jie_zhi_layer.json"), jiezhi_layer())
    L.write(os.path.join(CSD, "marry", "partner_shilian_layer.json"), shilian_layer())
    L.write(os.path.join(CSD, "marry", "friend_item.json"), friend_item())
    L.write(os.path.join(CSD, "upstep", "MountIcon.json"), mount_icon())

    gradient_png("async_ui/marry/marry_bg.png", PAGE_W, PAGE_H, (86, 34, 52), (30, 16, 30), hearts=True)
    gradient_jpeg("async_ui/marry/qingyuan_bg.jpg", PAGE_W, PAGE_H, (70, 40, 80), (24, 16, 36))
    gradient_jpeg("async_ui/marry/jiezhi_bg.jpg", PAGE_W, PAGE_H, (40, 46, 86), (14, 16, 34))
    gradient_jpeg("async_ui/marry/shilian.jpg", PAGE_W, PAGE_H, (30, 60, 60), (12, 22, 24))
    for i in range(1, 5):
        for state in (1, 2):
            objectart.save("async_ui/marry/marry_select_%d_%d.png" % (i, state), banquet_card(i, state == 1))
    pngart.png(res("ui/marry/bg.png"), 110, 110, orb_socket)
    pngart.png(res("ui/marry/heart.png"), 48, 44, heart)
    pngart.png(res("ui/marry/red.png"), 16, 16, pngart.disc((230, 40, 40, 255)))
    pngart.png(res("ui/marry/dot.png"), 20, 20, pngart.disc((240, 200, 90, 255)))
    pngart.png(res("ui/marry/level_plate.png"), 38, 22, pngart.frame((230, 200, 120, 255), (40, 28, 20, 255), 2))
    # The bond grades' titles (the bond table's chenghaoId 61 to 63).
    for title_id, word, colour in ((61, "情投意合", (200, 90, 120)), (62, "心心相印", (190, 60, 110)),
                                   (63, "白首同心", (160, 40, 90))):
        title_effect(title_id, word, colour)
    # The ring transformations' passive skills' icons (707 to 709) come from
    # res/icon/make_skill_icons.py.
    pngart.png(res("ui/marry/star.png"), 34, 34, star)
    pngart.png(res("ui/marry/up.png"), 14, 16, lambda x, y, w, h: pngart.arrow_up(x, y, w, h))
    # Pointing right, from the current grade to the next.
    pngart.png(res("ui/marry/arrow.png"), 60, 30, lambda x, y, w, h: (246, 214, 0, 255)
               if abs(y - h / 2) <= ((w - 1 - x) / w) * h / 2 else (0, 0, 0, 0))
    pngart.png(res("ui/marry/bar_bg.png"), 40, 24, pngart.frame((120, 90, 60, 255), (30, 22, 16, 255), 2))
    pngart.png(res("ui/marry/bar_fill.png"), 40, 20, pngart.frame((255, 150, 180, 255), (235, 90, 130, 255), 2))
    pngart.png(res("ui/marry/partner_bg.png"), 240, 320, pngart.frame((120, 60, 80, 200), (60, 24, 40, 120), 3))
    pngart.png(res("ui/marry/item_bg.png"), 110, 96, pngart.frame((230, 200, 120, 255), (40, 30, 24, 255), 3))
    pngart.png(res("ui/marry/done.png"), 120, 60, pngart.frame((200, 40, 40, 255), (120, 20, 20, 200), 4))
    # The ring looks: model ids 1 to 3, the female forms at + 1000 (a warmer band).
    looks = {1: ((240, 200, 90), (255, 80, 120)), 2: ((200, 210, 230), (90, 170, 255)), 3: ((250, 170, 60), (200, 90, 255))}
    for model, (band, gem) in looks.items():
        for ring_id, tint in ((model, band), (model + 1000, tuple(min(255, v + 20) for v in band[::-1]))):
            image = "frame_res/uishow/ring/%d/ring.png" % ring_id
            ring_png(image, tint, gem)
            track = {"target": "Sprite_1", "property": "scale",
                     "keyframes": [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.06}, {"frame": 59, "value": 1.0}]}
            L.write(os.path.join(UI, "frame_res", "csb", "uishow", "ring", str(ring_id), "act_all.json"),
                    effect_json("act_all", image, track), indent=1)
    # The orb glows: red, green and blue.
    for effect, colour in ((113, (255, 80, 80)), (114, (80, 230, 110)), (115, (90, 150, 255))):
        image = "frame_res/effect/%d/0.png" % effect
        def glow(x, y, w, h, colour=colour):
            d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5) / (w / 2)
            return colour + (int(200 * max(0.0, 1.0 - d) ** 1.5),) if d < 1 else (0, 0, 0, 0)
        pngart.png(res(image), 96, 96, glow)
        track = {"target": "Sprite_1", "property": "opacity",
                 "keyframes": [{"frame": 0, "value": 255}, {"frame": 30, "value": 120}, {"frame": 59, "value": 255}]}
        L.write(os.path.join(UI, "frame_res", "csb", "new_uieffect", str(effect), "act_all.json"),
                effect_json("effect_%d" % effect, image, track), indent=1)
    # The feeding spark: "particle/spot.plist", read in its .json form.
    pngart.png(res("particle/spot.png"), 12, 12, pngart.disc((255, 240, 160, 255)))
    spot = {"angle": 90.0, "angleVar": 360.0, "duration": 2.0, "emissionRate": 50, "endColor": [1.0, 0.6, 0.3, 0.0],
            "endSize": 4.0, "gravity": [0.0, 0.0], "life": 0.5, "lifeVar": 0.2, "maxParticles": 100,
            "positionVar": [4.0, 4.0], "speed": 30.0, "speedVar": 10.0, "startColor": [1.0, 0.95, 0.6, 1.0],
            "startSize": 12.0, "startSizeVar": 4.0, "texture": "spot.png"}
    with open(res("particle/spot.json"), "w", encoding="utf-8") as f:
        json.dump(spot, f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
