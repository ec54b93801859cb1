#!/usr/bin/env python3
"""Writes the soul blade and spirit shield window layout (two twin panels of
one build under "panel_bg": the star ring of six stones, the info block with
the action block, the skill list) and draws its plain pictures (our own art:
the stone, its base, the three quality marks, the tab background). Run from
the repository root; it rewrites the same files on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
from pngart import frame, png  # noqa: E402
import cjktext  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
CLEAR = (0, 0, 0, 0)
# The stones' places on the ring (the line placements join them).
STONES = [(330, 470), (150, 400), (120, 240), (300, 110), (500, 200), (480, 390)]


def stars():
    kids = []
    for k, (x, y) in enumerate(STONES, 1):
        kids.append(panel("panel_star_%d" % k, (80, 80), (x - 40, y - 40), [
            image("img_base", "ui/hunrenlingdun/stone_base.png", (40, 20)),
            image("img_lingshi", "ui/hunrenlingdun/stone.png", (40, 45)),
        ]))
    return panel("panel_stars", (640, 560), (0, 0), kids)


def action_block(twin):
    cuilian = panel("panel_cuilian", (420, 70), (0, 0), [
        button("btn_cuilian", "淬炼", (80, 35), box=(130, 50)),
        button("btn_cuilian_auto", "自动淬炼", (230, 35), box=(130, 50)),
        panel("select_buy_bg", (30, 30), (310, 20), [
            image("autoBuy", "ui/hunrenlingdun/check.png", (15, 15), visible=False)],
            touchEnabled=True, backgroundImage="ui/hunrenlingdun/box.png"),
        text("Text_autoBuy", "自动购买", (345, 35), 16, INK),
    ])
    tupo = panel("panel_tupo", (420, 70), (0, 0), [
        button("btn_tupo", "突破", (150, 35), box=(150, 50)),
        panel("bg_tupo_auto", (30, 30), (260, 20), [
            image("cb_tupo_auto", "ui/hunrenlingdun/check.png", (15, 15), visible=False)],
            touchEnabled=True, backgroundImage="ui/hunrenlingdun/box.png"),
        text("Text_tupoAuto", "自动购买", (295, 35), 16, INK),
    ])
    prog = panel("panel_prog_cuilian", (420, 30), (0, 80), [
        image("prog_cuilian_track", "ui/hunrenlingdun/progress_bg.png", (10, 15), anchor=(0, 0.5)),
        {"kind": "LoadingBar", "name": "prog_cuilian", "image": "ui/hunrenlingdun/progress.png",
         "anchor": [0, 0.5], "position": [10, 15], "percent": 0},
        text("text_cuilian_prog", "0/100", (300, 15), 16, INK),
    ])
    return panel("panel_1", (420, 260), (0, 0), [
        cuilian, tupo, prog,
        text("text_skill_t", "下阶技能：", (10, 130), 18, GOLD),
        text("text_skill_name", "", (110, 130), 18, INK),
        text("text_consume", "消耗：", (10, 180), 18, INK),
        text("text_attr_add", "", (10, 238), 18, "#5ae35a"),
        button("btn_active", "激活", (210, 35), box=(150, 50)),
    ])


def info(twin):
    return panel("panel_info", (440, 560), (650, 0), [
        text("img_jie", "阶", (110, 520), 24, GOLD),
        text("text_equip_name", "", (160, 520), 24, GOLD),
        image("img_quality", "ui/hunrenlingdun/quality_1.png", (360, 520)),
        text("Text_zhanliCap", "战力", (10, 470), 20, GOLD),
        text("text_zhanli", "0", (70, 470), 20, GOLD),
        text("Text_nextCap", "提升", (220, 470), 18, INK),
        text("text_next_cap_add", "0", (270, 470), 18, "#5ae35a"),
        text("text_attr_forever", "", (10, 420), 20, INK),
        text("text_max_grade", "已满阶", (220, 150), 26, GOLD, anchor=(0.5, 0.5), visible=False),
        action_block(twin),
    ])


def twin_panel(name, twin):
    return panel(name, (1090, 560), (0, 0), [
        button("btn_lingdan", "灵丹", (580, 500), box=(90, 44), size=18),
        stars(),
        panel("panel_skill", (640, 90), (0, 0), [
            {"kind": "ListView", "name": "list_skill", "size": [600, 88], "anchor": [0, 0], "position": [20, 0],
             "direction": "horizontal", "itemsMargin": 8, "children": []}]),
        info(twin),
    ], visible=(twin == 1))


def win():
    tabs = []
    for i, caption in ((1, "魂刃"), (2, "灵盾")):
        tabs.append(panel("panel_radio_%d" % i, (60, 130), (1080, 420 - (i - 1) * 140), [
            image("bg_tab", "ui/role_win/btn_normal.png", (30, 65), touchEnabled=True, scale9=True, size=[56, 126]),
            text("Text_tab", caption, (30, 65), 20, INK, anchor=(0.5, 0.5), outline={"color": "#3a2a14", "size": 2}),
        ]))
    bg = panel("panel_bg", (1140, 600), (0, 20), tabs + [
        twin_panel("panel_hunren", 1),
        twin_panel("panel_lingdun", 2),
    ])
    # The backdrop takes the screen's whole height: the HUD does not show in strips above and below.
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1140, 640], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": [
        panel("Panel_back", (1140, 640), (0, 0), backgroundColor="#1c2433", backgroundOpacity=255),
        bg,
        button("btn_close", "X", (1115, 600), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ]}}


def dialog(size, children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": children}}


def pill_tips():
    kids = [
        panel("tipBg", (420, 360), (0, 0), backgroundColor="#1c2433", backgroundOpacity=255, touchEnabled=True),
        text("itemName", "", (210, 335), 22, GOLD, anchor=(0.5, 0.5)),
        panel("materialBg", (82, 82), (20, 230), []),
        text("propDetailName", "", (120, 290), 20, INK),
        text("Text_useCap", "已使用", (120, 255), 18, INK),
        text("useNum", "0/0", (190, 255), 18, "#ffffff"),
        text("leftNum", "", (260, 255), 18, INK),
        image("blessLoadingBar_track", "ui/hunrenlingdun/progress_bg.png", (70, 205), anchor=(0, 0.5)),
        {"kind": "LoadingBar", "name": "blessLoadingBar", "image": "ui/hunrenlingdun/progress.png",
         "anchor": [0, 0.5], "position": [70, 205], "percent": 0},
    ]
    for i, (cap, used, one) in enumerate((("攻击", "attackAddNum", "tempattackAddNum"),
                                          ("生命", "lifeAddNum", "templifeAddNum"),
                                          ("防御", "defenceAddNum", "tempdefenceAddNum"))):
        y = 165 - i * 32
        kids += [text("Text_cap_" + used, cap, (40, y), 18, INK), text(used, "0", (100, y), 18, "#ffffff"),
                 text("Text_one_" + used, "每颗", (220, y), 16, INK), text(one, "0", (270, y), 18, "#5ae35a")]
    kids += [button("useBtn", "使用", (140, 35), box=(130, 48)),
             button("closeBtn", "关闭", (290, 35), box=(130, 48))]
    return dialog((420, 360), kids)


def skill_tips():
    return dialog((380, 620), [
        panel("Panel_1", (380, 620), (0, 0), backgroundColor="#1c2433", backgroundOpacity=255, touchEnabled=True),
        image("skill_icon", "icon/skill/1.png", (50, 570)),
        text("Text_skill_name", "", (100, 585), 22, GOLD),
        text("Text_skill_grade", "", (100, 555), 18, INK),
        {"kind": "ListView", "name": "ListView_1", "size": [370, 460], "anchor": [0, 0], "position": [5, 80],
         "direction": "vertical", "children": []},
        button("skill_upgrade", "", (190, 40), box=(140, 48), children=[
            text("Text_upgrade", "确定", (70, 24), 20, "#3a2a14", anchor=(0.5, 0.5))]),
    ])


# ---- pictures ----

def stone(x, y, w, h):
    cx, cy = w / 2, h / 2
    d = abs(x - cx) / (w / 2) + abs(y - cy) / (h / 2)
    if d > 1:
        return CLEAR
    t = 1 - d
    return (int(90 + 120 * t), int(160 + 80 * t), 255, 255)


def stone_base(x, y, w, h):
    d = ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2
    return (120, 100, 70, 255) if d <= 1 else CLEAR


def quality(rgb):
    def pixel(x, y, w, h):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        return (250, 230, 170, 255) if edge < 2 else rgb + (255,)
    return pixel




def check(x, y, w, h):
    on = abs((y - (h - 8)) + (x - 10)) < 3 and x < 12 or abs((y - (h - 8)) - (x - 10) * 1.4) < 3 and x >= 10
    return (90, 230, 90, 255) if on and 4 <= x < w - 2 and 2 <= y < h - 2 else CLEAR


def progress(x, y, w, h):
    return (90, 200, 255, 255) if 1 <= y < h - 1 else (30, 60, 90, 255)


def pictures():
    out = "res/ui/hunrenlingdun"
    png(os.path.join(out, "stone.png"), 52, 60, stone)
    png(os.path.join(out, "stone_base.png"), 60, 22, stone_base)
    # Quality indexes 1, 2 and 0: the low, middle and top quality of a stage, named on their plates.
    for i, rgb, word in ((1, (80, 170, 80), "下品"), (2, (70, 120, 220), "中品"), (0, (200, 110, 230), "上品")):
        png(os.path.join(out, "quality_%d.png" % i), 64, 32,
            cjktext.over(quality(rgb), 64, 32, word, 20, (255, 250, 235), stroke=(30, 30, 40), stroke_width=1))
    png(os.path.join(out, "box.png"), 30, 30, frame((230, 210, 160, 255), (40, 40, 50, 255), 2))
    png(os.path.join(out, "check.png"), 30, 30, check)
    png(os.path.join(out, "progress.png"), 280, 18, progress)
    # The bars' track: a slate groove under the fill, lighter than the dark body.
    png(os.path.join(out, "progress_bg.png"), 280, 18, frame((110, 140, 170, 255), (56, 64, 82, 255), 1))


if __name__ == "__main__":
    write("res/ui/hunrenlingdun/HunRenLingDunWin.json", win(), indent=1)
    write("res/ui/hunrenlingdun/HunRenLingDunAttrDanTips.json", pill_tips(), indent=1)
    write("res/ui/hunrenlingdun/HunRenLingDunSkillTips.json", skill_tips(), indent=1)
    pictures()
