#!/usr/bin/env python3
"""Writes the sword sheath window layout (res/ui/jianqiao/JianqiaoWin.json:
the page view with its arrows, stage and name, the look change and the
not-reached mark, four attribute lines with their gains, the fight value,
the blessing bar, the material, the advance buttons with auto-buy and the two
pills) and draws its plain pictures (our own art: the two arrows, the mark, the
pill frame and the five stages' sheath looks). Run from the repository root; it rewrites the same files on
every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, INK, GREEN, bar, checkbox, pageview, show_figure  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import frame, png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def arrow(right):
    def pixel(x, y, w, h):
        d = (w - 1 - x) if right else x
        return (255, 215, 106, 255) if abs(y - h / 2) < d * 0.6 else (0, 0, 0, 0)
    return pixel


def art():
    png(os.path.join(HERE, "arrow_left.png"), 30, 44, arrow(False))
    png(os.path.join(HERE, "arrow_right.png"), 30, 44, arrow(True))
    png(os.path.join(HERE, "not_active.png"), 110, 36, frame((150, 60, 60, 255), (60, 20, 20, 220)))
    png(os.path.join(HERE, "pill.png"), 70, 70, frame((200, 170, 90, 255), (40, 34, 24, 255)))


def pill(root, sprite, used, open_, notice, owned, pos, caption):
    # The cell holds the pill with its name above and its count below.
    return panel(root, (70, 110), (pos[0], pos[1] - 20), [
        image("bg", "ui/jianqiao/pill.png", (35, 55)),
        image(sprite, "icon/item/01.png", (35, 55), scale=0.7),
        text(used, "0", (35, 10), 16, anchor=(0.5, 0.5)),
        text(open_, "", (35, 55), 14, "#ff8080", anchor=(0.5, 0.5), visible=False, outline={"color": "#000000", "size": 1}),
        text("caption", caption, (35, 100), 16, INK, anchor=(0.5, 0.5)),
        panel(notice, (1, 1), (0, 0), [text(owned, "0", (0, 0), 12)], visible=False),
    ], touchEnabled=True)


def looks():
    """The five stages' sheath looks: a sword sheath drawn in the stage's colour, floating."""
    colours = [(120, 200, 240), (240, 120, 90), (190, 120, 240), (80, 90, 200), (240, 220, 120)]
    res = os.path.normpath(os.path.join(HERE, "..", ".."))
    for k, rgb in enumerate(colours):
        mid = 1000 + k

        def sheath(x, y, w, h, rgb=rgb):
            inside = abs(x - w / 2) < 14 - y * 6 / h and 10 < y < h - 6
            tip = abs(x - w / 2) < 22 and 0 <= y <= 10
            return rgb + (255,) if inside else ((255, 230, 160, 255) if tip else (0, 0, 0, 0))
        png(os.path.join(res, "frame_res", "uishow", "jianqiao", "%d.png" % mid), 60, 220, sheath)
        show_figure(res, "jianqiao", mid, "jianqiao", 8)


def main():
    art()
    looks()
    attrs = []
    for i in range(1, 5):
        y = 440 - (i - 1) * 34
        attrs += [text("attName%d" % i, "", (560, y), 18, INK), text("attValue%d" % i, "", (640, y), 18),
                  image("upFlag_%d" % i, "ui/common_/up.png", (760, y), visible=False),
                  text("nextValue%d" % i, "", (775, y), 18, GREEN, visible=False)]
    kids = [
        text("Text_title", "剑鞘", (480, 540), 26, GOLD, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (935, 540), box=(50, 50), size=22),
        pageview("pageView", (480, 420), (40, 80)),
        image("leftArrow", "ui/jianqiao/arrow_left.png", (60, 290)),
        image("rightArrow", "ui/jianqiao/arrow_right.png", (500, 290)),
        text("stageNum", "", (80, 430), 24, GOLD, anchor=(0.5, 1)),
        text("avatarName", "", (280, 480), 24, GOLD, anchor=(0.5, 0.5)),
        button("changeBtn", "幻化", (280, 60), box=(130, 50)),
        image("notActive", "ui/jianqiao/not_active.png", (280, 60), visible=False, children=[
            text("Text_na", "未激活", (55, 18), 18, anchor=(0.5, 0.5))]),
        text("Text_fight_cap", "战力", (560, 480), 20, GOLD),
        text("fightValue", "0", (620, 480), 22, GOLD),
        image("fightUpFlag", "ui/common_/up.png", (760, 480), visible=False),
        text("fightAddValue", "", (775, 480), 18, GREEN, visible=False),
    ] + attrs + [
        text("Text_bless", "祝福值", (560, 290), 18, INK),
        # The bar ends short of the pill column at 860.
        image("bar_bg", "ui/common_/fight_bg.png", (560, 260), anchor=(0, 0.5), scale9=True, size=[290, 22]),
        bar("progerssBar", (284, 16), (563, 260)),  # inside the frame
        text("currentNum", "0/0", (705, 260), 16, anchor=(0.5, 0.5)),
        panel("needSoltPanel", (82, 82), (560, 130), []),
        text("allNumText", "0", (690, 180), 20), text("Text_slash", "/", (740, 180), 20, INK),
        text("needNumText", "0", (760, 180), 20, outline={"color": "#000000", "size": 1}),
        checkbox("checkBox_autoBuy", (680, 140)), text("Text_autoBuy", "自动购买", (705, 140), 16, INK),
        button("startUpStepBtn", "修炼", (640, 60), box=(140, 52)),
        button("autoUpStepBtn", "自动修炼", (820, 60), box=(140, 52)),
        pill("lingDan", "lingSprite", "lingdanUsedNum", "lingdanOpen", "lingNotice", "lingdanNum", (860, 360),
             "灵丹"),
        pill("xiandan", "xianSprite", "xiandanUsedNum", "xiandanOpen", "xianNotice", "xiandanNum", (860, 250),
             "仙丹"),
    ]
    write(os.path.join(HERE, "JianqiaoWin.json"), window((960, 580), kids), indent=1)


if __name__ == "__main__":
    main()
