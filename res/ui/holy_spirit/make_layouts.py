#!/usr/bin/env python3
"""Writes the holy spirit windows' layouts (res/ui/holy_spirit/
HolySpiritWin.json: the tab holder, the spirit's name and model holder, the
fight value, three attribute rows, three skill buttons and the train button;
HolySpiritTrainWin.json: the name and model holder, seven stars with their
selection marks and name plates, the fight value and gain, the grade names,
three attribute rows with their next values, the training panel with its
slot place, rate and button, and the max note) and draws their plain
pictures (our own art: the lit and dark star dots, the selection ring, the
name plate and the three spirits' show figures; their skill icons come from
res/icon/make_skill_icons.py). Run from the repository root; it rewrites
the same files on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, GREEN, INK, show_figure  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import png, rounded  # noqa: E402
from pngart import write as pngwrite  # noqa: E402
import objectart  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, ".."))
SPIRIT_COLOURS = {1: (90, 200, 230), 2: (235, 235, 245), 3: (240, 190, 80)}


def ring(colour, width=4):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
        return colour if w / 2 - width <= d <= w / 2 - 1 else (0, 0, 0, 0)
    return pixel


def spirit_figure(rgb):
    """A winged spirit: a body disc with two wing arcs."""
    def pixel(x, y, w, h):
        cx, cy = w / 2, h * 0.55
        body = math.hypot((x - cx) / 28, (y - cy) / 40) <= 1
        head = math.hypot(x - cx, y - (cy - 55)) <= 18
        wing = abs(abs(x - cx) - 55) < 30 and abs(y - (cy - 20 + abs(x - cx) * 0.3)) < 14
        if body or head:
            return rgb + (255,)
        if wing:
            return tuple(min(255, c + 30) for c in rgb) + (190,)
        return (0, 0, 0, 0)
    return pixel


def figures():
    for mid, rgb in SPIRIT_COLOURS.items():
        png(os.path.join(RES, "..", "frame_res", "uishow", "shengshou", "%d.png" % mid), 200, 220, spirit_figure(rgb))
        show_figure(os.path.join(RES, ".."), "shengshou", mid, "spirit", 10, indent=1)
    # The spirits' skill icons (760 to 768) come from res/icon/make_skill_icons.py.


def pictures():
    objectart.save("ui/holy_spirit/is_dot.png", objectart.star_socket(40, (90, 90, 115, 255), lit=True))
    objectart.save("ui/holy_spirit/not_dot.png", objectart.star_socket(40, (90, 90, 115, 255)))
    png(os.path.join(HERE, "select.png"), 56, 56, ring((120, 240, 255, 255)))
    pngwrite(os.path.join(HERE, "plate.png"), 76, 28, rounded(76, 28, (60, 48, 36, 230), (190, 150, 90, 255), 8))


def main_win():
    attrs = []
    for k in range(1, 4):
        y = 330 - (k - 1) * 40
        attrs += [image("image_attr_%d" % k, "ui/common_/icon_1.png", (590, y), scale=0.8),
                  text("text_attr_%d" % k, "", (615, y), 18, INK), text("text_attr_value_%d" % k, "0", (720, y), 18)]
    skills = [button("btn_skill_%d" % k, "", (600 + (k - 1) * 100, 160), normal="icon/skill/1.png", box=(72, 72))
              for k in range(1, 4)]
    kids = [
        text("Text_title", "圣灵", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("btn_close", "X", (935, 545), box=(50, 50), size=22),
        panel("panel_title", (880, 50), (40, 460), []),
        text("text_model_name", "", (280, 420), 24, GOLD, anchor=(0.5, 0.5)),
        panel("panel_model", (240, 300), (160, 90), []),
        text("Text_fight_cap", "战力", (590, 400), 20, GOLD),
        text("atlas_fight_value", "0", (650, 400), 22, GOLD),
        text("Text_skill_cap", "圣灵技能", (590, 215), 20, GOLD),
    ] + attrs + skills + [button("btn_train", "培养", (700, 60), box=(150, 52))]
    return window((960, 580), kids)


def train_win():
    stars = []
    for k in range(1, 8):
        a = math.radians(160 - (k - 1) * 23.3)
        x, y = 250 + 190 * math.cos(a), 250 + 170 * math.sin(a)
        stars.append(image("image_star_%d" % k, "ui/holy_spirit/not_dot.png", (x, y), children=[
            image("image_select", "ui/holy_spirit/select.png", (20, 20), visible=False)]))
        stars.append(image("image_name_1_%d" % k, "ui/holy_spirit/plate.png", (x, y - 34), children=[
            text("text_star_name", "", (38, 14), 16, INK, anchor=(0.5, 0.5))]))
    attrs = []
    for k in range(1, 4):
        y = 330 - (k - 1) * 40
        attrs += [image("image_attr_%d" % k, "ui/common_/icon_1.png", (560, y), scale=0.8, visible=False),
                  text("text_attr_%d" % k, "", (585, y), 18, INK), text("text_attr_value_%d" % k, "", (690, y), 18),
                  image("upFlag_%d" % k, "ui/common_/up.png", (790, y), visible=False),
                  text("text_attr_temp_%d" % k, "", (805, y), 18, GREEN, visible=False)]
    kids = [
        text("Text_title", "圣灵培养", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("btn_close", "X", (935, 545), box=(50, 50), size=22),
        text("text_model_name", "", (250, 490), 24, GOLD, anchor=(0.5, 0.5)),
        panel("panel_model", (200, 240), (150, 130), []),
    ] + stars + [
        text("Text_fight_cap", "战力", (560, 470), 20, GOLD),
        text("atlas_fight", "0", (620, 470), 22, GOLD),
        image("upFlag", "ui/common_/up.png", (720, 470), visible=False),
        text("tempTotalAddValue", "", (735, 470), 18, GREEN, visible=False),
        panel("panel_grade_name", (360, 40), (560, 390), [
            text("text_cur_grade_name", "", (0, 20), 20, GOLD),
            image("nameUpFlag", "ui/common_/right_arrow.png", (170, 20)),
            text("text_next_grade_name", "", (200, 20), 20, GREEN)]),
    ] + attrs + [
        panel("panel_train", (400, 190), (540, 20), [
            panel("item_node", (1, 1), (60, 110), []),
            text("text_success_rate", "", (120, 150), 18, INK),
            button("btn_train", "培养", (300, 60), box=(150, 52)),
        ]),
        text("text_max_show", "已满段", (740, 110), 24, GOLD, anchor=(0.5, 0.5), visible=False),
    ]
    return window((960, 580), kids)


def main():
    pictures()
    figures()
    write(os.path.join(HERE, "HolySpiritWin.json"), main_win(), indent=1)
    write(os.path.join(HERE, "HolySpiritTrainWin.json"), train_win(), indent=1)


if __name__ == "__main__":
    main()
