#!/usr/bin/env python3
"""Writes the server-opening rankings' layouts and pictures (our own): the
window "openServerWin" (menu, top three, award list, countdown, current
value, rank button), its award item, the equipment page with its rank row
and award item, the claimed stamp, the place podiums, the tier row
backgrounds and the grade badges c, b, a and s. Deterministic; run from
anywhere."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402
from titleart import title_effect  # noqa: E402

CSD = os.path.join(UI, "csd", "openserver")
ART = "ui/openserver/"
W, H = 1120, 630
RIGHT_W, RIGHT_H = 880, 580
GOLD = "#f6d600"
LIGHT = "#f0e6d2"
INK = "#3a2a14"
GREEN = "#4cd064"
BTN = "ui/common_/btn_yellow2.png"


def listview(name, pos, size, margin=6):
    return {"kind": "ListView", "name": name, "position": list(pos), "size": list(size), "anchor": [0, 0],
            "direction": "vertical", "itemsMargin": margin, "touchEnabled": True}


def place(n, x):
    # Place 1 in the middle, raised; 2 left, 3 right.
    y = 300 if n == 1 else 282
    return panel("Panel_play%d" % n, (220, 240), (x, y), [
        image("Image_stand%d" % n, ART + "stand_%d.png" % n, (110, 30)),
        panel("Panel_hero%d" % n, (200, 170), (10, 40)),
        text("Text_role_name%d" % n, "", (110, 224), 20, GOLD, anchor=(0.5, 0.5)),
        text("Text_fight_value%d" % n, "", (110, 198), 18, LIGHT, anchor=(0.5, 0.5)),
    ])


def open_server_win():
    return window((W, H), [
        text("Text_title", "开服排行", (110, 596), 30, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_menu", (200, 514), (10, 56), backgroundColor="#101722", backgroundOpacity=200),
        panel("Panel_right", (RIGHT_W, RIGHT_H), (226, 20), [
            image("Image_bg", ART + "right_bg.png", (RIGHT_W / 2, RIGHT_H / 2)),
            place(2, 60), place(1, 330), place(3, 600),
            listview("ListView_award", (10, 56), (860, 220)),
            text("Text_time_tips", "活动倒计时：", (20, 30), 18, LIGHT),
            text("Text_left_time", "", (140, 30), 18, GREEN),
            panel("Panel_cur_stage", (260, 30), (360, 15), [
                text("Text_cur_text", "", (0, 15), 18, LIGHT),
                text("Text_curt_value", "", (110, 15), 18, GOLD),
            ]),
            button("Button_rank", "查看排行", (790, 30), normal=BTN, box=(140, 46)),
        ], backgroundColor="#2a2016", backgroundOpacity=255),
        panel("Panel_page", (RIGHT_W, RIGHT_H), (226, 20)),
        button("Button_break", "X", (W - 26, H - 26), box=(48, 48)),
        button("Button_quiestion", "?", (W - 84, H - 26), box=(48, 48)),
    ])


def upstep_return_layer():
    """The daily container's advancement-return page (880 x 590)."""
    return {"version": 1, "root": panel("root", (880, 590), (0, 0), [
        image("Image_bg", ART + "right_bg.png", (440, 295)),
        place(2, 60), place(1, 330), place(3, 600),
        listview("ListView_award", (10, 60), (860, 220)),
        text("Text_time_cap", "活动倒计时：", (20, 30), 18, LIGHT),
        text("Text_left_time", "", (140, 30), 18, GREEN),
        panel("Panel_cur_stage", (260, 30), (360, 15), [
            text("Text_cur_text", "", (0, 15), 18, LIGHT),
            text("Text_curt_value", "", (110, 15), 18, GOLD),
        ]),
        button("Button_rank", "查看排行", (790, 30), normal=BTN, box=(140, 46)),
    ])}


def award_item():
    return {"version": 1, "root": panel("root", (860, 96), (0, 0), [panel("Panel_item", (860, 96), (0, 0), [
        image("Image_bg", ART + "row_bg.png", (430, 48)),
        text("Text_title", "", (20, 48), 22, INK),
        panel("Panel_icons", (420, 84), (180, 6)),
        button("Button_get", "", (760, 48), normal=BTN, box=(140, 50)),
        text("Text_showtips", "排行结束后以邮件发放", (760, 48), 17, INK, anchor=(0.5, 0.5), visible=False),
        image("Image_got", ART + "got.png", (760, 48), visible=False),
    ])])}


def rank_layer():
    """The server-merge container's fight-power page: the frame of the
    advancement-return page (top three, award list, countdown, rank button)."""
    return upstep_return_layer()


def equip_rank_layer():
    grades = []
    for k in range(1, 5):
        x = 30 + (k - 1) * 100
        grades += [image("image_grad_%d" % k, ART + "grade_c.png", (x + 40, 110)),
                   button("btn_goto_%d" % k, ["装备", "强化", "镶嵌", "精炼"][k - 1], (x + 40, 50), normal=BTN,
                          box=(84, 40), size=18)]
    return {"version": 1, "root": panel("root", (RIGHT_W, RIGHT_H), (0, 0), [
        panel("left_show_panel", (330, RIGHT_H), (0, 0), [
            image("Image_left_bg", ART + "left_bg.png", (165, RIGHT_H / 2)),
            panel("show_role_panel", (260, 240), (35, 200)),
            panel("show_chenghao_panel", (200, 40), (65, 490)),
            text("text_one_name", "", (165, 548), 22, GOLD, anchor=(0.5, 0.5)),
            text("text_one_guild", "", (165, 470), 18, LIGHT, anchor=(0.5, 0.5)),
            text("text_one_fight", "", (165, 444), 18, GREEN, anchor=(0.5, 0.5)),
            text("text_left_time", "", (165, 70), 18, GREEN, anchor=(0.5, 0.5)),
            button("btn_goto_rank", "排行榜", (165, 28), normal=BTN, box=(140, 44)),
        ]),
        panel("right_show_panel", (540, RIGHT_H), (340, 0), [
            panel("Panel_16", (540, 190), (0, 390), [
                text("Text_rank_cap", "我的排名：", (20, 170), 18, LIGHT),
                text("text_my_rank", "", (120, 170), 18, GOLD),
                text("text_no_rank", "未上榜", (120, 170), 18, GOLD, visible=False),
                text("Text_total_cap", "装备总评分：", (260, 170), 18, LIGHT),
                text("text_my_totalfight", "", (380, 170), 18, GOLD),
            ] + grades),
            listview("award_listview", (0, 0), (540, 380)),
        ]),
        panel("right_rank_panel", (540, RIGHT_H), (340, 0), [
            listview("rank_listview", (0, 70), (540, 500), margin=4),
            panel("Panel_my", (540, 60), (0, 0), [
                text("Text_my_cap", "我的排名：", (20, 30), 18, LIGHT),
                text("Text_my_rank", "", (120, 30), 18, GOLD),
                text("Text_val_cap", "装备评分：", (260, 30), 18, LIGHT),
                text("Text_my_fightValue", "", (360, 30), 18, GOLD),
            ], backgroundColor="#101722", backgroundOpacity=200),
        ], visible=False),
    ])}


def rank_item():
    return {"version": 1, "root": panel("root", (540, 56), (0, 0), [panel("Panel_item", (540, 56), (0, 0), [
        image("Image_bg", ART + "rank_row.png", (270, 28)),
        image("Image_medal", "ui/common_/rank_1.png", (50, 28)),
        text("Text_rank", "", (50, 28), 20, INK, anchor=(0.5, 0.5)),
        text("Text_name", "", (120, 28), 20, INK),
        text("Text_value", "", (400, 28), 20, INK),
    ])])}


def award_item4():
    return {"version": 1, "root": panel("root", (540, 96), (0, 0), [panel("Panel_item", (540, 96), (0, 0), [
        image("Image_bg", ART + "row_bg_small.png", (270, 48)),
        text("Text_title", "", (16, 48), 20, INK),
        panel("Panel_icons", (400, 84), (130, 6)),
    ])])}


def rgba(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def art():
    out = os.path.join(UI, "openserver")
    pngart.write(os.path.join(out, "row_bg.png"), 860, 92,
                 pngart.rounded(860, 92, rgba("#e8dcc0"), rgba("#b08a3c"), radius=10))
    pngart.write(os.path.join(out, "row_bg_small.png"), 540, 92,
                 pngart.rounded(540, 92, rgba("#e8dcc0"), rgba("#b08a3c"), radius=10))
    pngart.write(os.path.join(out, "rank_row.png"), 540, 52,
                 pngart.rounded(540, 52, rgba("#d8ccb0"), rgba("#8a6a2c"), radius=8))

    def right_bg(x, y, w, h):
        t = y / h
        return (int(52 + 30 * t), int(38 + 22 * t), int(30 + 14 * t), 255)
    pngart.png(os.path.join(out, "right_bg.png"), RIGHT_W, RIGHT_H, right_bg)
    pngart.png(os.path.join(out, "left_bg.png"), 330, RIGHT_H, lambda x, y, w, h: (40, 46 + y * 30 // h, 70, 255))

    def stand(colour):
        """A round pedestal seen from above: its lit top face in a pale rim
        over its shaded side."""
        def shade(c, k):
            return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)

        def pixel(x, y, w, h):
            rx, top, bottom, ry = w / 2 - 1, h * 0.36, h * 0.64, h * 0.34
            dx = (x - w / 2 + 0.5) / rx
            if abs(dx) > 1:
                return (0, 0, 0, 0)
            face = dx * dx + ((y + 0.5 - top) / ry) ** 2
            if face <= 1:
                if face > 0.8:
                    return (255, 240, 190, 255)
                # lit from the upper left
                light = 1.25 - 0.35 * ((dx + 0.4) ** 2 + ((y + 0.5 - top * 0.6) / ry) ** 2)
                return shade(colour, max(0.8, light))
            base = dx * dx + ((y + 0.5 - bottom) / ry) ** 2
            if y + 0.5 > top and (y + 0.5 <= bottom or base <= 1):
                return shade(colour, 0.55 + 0.25 * (1 - abs(dx)))
            return (0, 0, 0, 0)
        return pixel
    for n, c in ((1, "#d4a52c"), (2, "#a8b4c0"), (3, "#b8743c")):
        pngart.png(os.path.join(out, "stand_%d.png" % n), 180, 44, stand(rgba(c)))

    def got(x, y, w, h):
        # A red round stamp with a ring.
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        r = w / 2 - 1
        if d > r:
            return (0, 0, 0, 0)
        if d > r - 5 or r - 14 < d < r - 10:
            return (200, 40, 36, 255)
        if abs(x - y) < 4 or abs(x + y - w) < 4:
            return (200, 40, 36, 200)
        return (0, 0, 0, 0)
    pngart.png(os.path.join(out, "got.png"), 72, 72, got)
    for g, c in (("c", "#7c8c9c"), ("b", "#3c9c5c"), ("a", "#3c6cd0"), ("s", "#d09c2c")):
        pngart.png(os.path.join(out, "grade_%s.png" % g), 64, 64, pngart.disc(rgba(c), rgba("#f6e6b0")))


def first_place_title():
    """The equipment ranking's first-place title (title effect 9), a plate with a word like the ring's titles."""
    title_effect(9, "神兵之王", (60, 110, 170))


def main():
    write(os.path.join(CSD, "openServerWin.json"), open_server_win(), indent=1)
    write(os.path.join(CSD, "award_item.json"), award_item(), indent=1)
    write(os.path.join(UI, "csd", "dailyactivity", "upstep_return_layer.json"), upstep_return_layer(), indent=1)
    write(os.path.join(CSD, "equip_rank_layer.json"), equip_rank_layer(), indent=1)
    write(os.path.join(UI, "csd", "yunying", "rank_layer.json"), rank_layer(), indent=1)
    write(os.path.join(CSD, "rank_item.json"), rank_item(), indent=1)
    write(os.path.join(CSD, "award_item4.json"), award_item4(), indent=1)
    art()
    first_place_title()


if __name__ == "__main__":
    main()
