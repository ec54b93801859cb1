#!/usr/bin/env python3
"""Writes the layouts and pictures of the dungeon result screen, the
count-down window, the duel HUD, the arena window with its rank rows, the
arena result window and the result content nodes, and the two looped UI
effects of a result (12 victory, 13 defeat). Plain shapes and the 5 x 7
letters of res/ui/font5x7.py, the result plates in the interface font
(res/ui/cjktext.py); needs Python and FreeType and is deterministic. Run
from anywhere:

    python3 res/ui/jingjichang/make_arena_ui.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
RES = os.path.dirname(UI)
sys.path.insert(0, UI)

import cjktext  # noqa: E402
import font5x7  # noqa: E402
import layoutart as L  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

CSD = os.path.join(UI, "csd")


# The edge of the result texts: they read on the veil and on the rays alike.
DARK_EDGE = {"color": "#2a1a0a", "size": 1}


def ui(path):
    return os.path.join(RES, path)


# ---- pictures ----

def digits_sheet():
    """The ten digits 0 to 9 in a row, 30 x 30 each, gold with a dark rim."""
    cell = 30
    glyphs = [font5x7.FONT[str(d)] for d in range(10)]

    def lit(x, y):
        d, cx = divmod(x, cell)
        gx, gy = (cx - 2) // 5, (y - 1) // 4
        if not (0 <= gx < 5 and 0 <= gy < 7):
            return False
        return glyphs[d][gy][gx] == "#"

    def pixel(x, y):
        if lit(x, y):
            return (255, 214, 90, 255)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if 0 <= x + dx < cell * 10 and 0 <= y + dy < cell and lit(x + dx, y + dy):
                return (90, 40, 10, 255)
        return (0, 0, 0, 0)

    pngart.write(ui("ui/common_/number.png"), cell * 10, cell, pixel)


def plate(path, w, h, fill, edge):
    pngart.png(ui(path), w, h, pngart.frame(edge + (255,), fill + (255,), 3))


def fan(path, colour):
    """A half disc, the fan behind the title."""
    def pixel(x, y, w, h):
        d = math.hypot(x + 0.5 - w / 2, y + 0.5 - h)
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        ray = int(math.degrees(math.atan2(h - y, x + 0.5 - w / 2))) // 15 % 2
        c = colour if ray else tuple(min(255, v + 30) for v in colour)
        return c + (230,)
    pngart.png(ui(path), 300, 150, pixel)


def title(path, word, colour):
    """A title plate with its words in the interface's font."""
    text = cjktext.text_image(word, 34, (255, 250, 230), stroke=(90, 40, 10), stroke_width=2, spacing=8)
    w, h = max(200, text.w + 32), 60

    def plate(x, y, w, h):
        edge = x < 3 or y < 3 or x >= w - 3 or y >= h - 3
        return (90, 40, 10, 255) if edge else colour + (240,)
    pngart.png(ui(path), w, h, cjktext.over(plate, w, h, word, 34, (255, 250, 230), stroke=(90, 40, 10),
                                            stroke_width=2, spacing=8))


def disc(path, size, colour, ring=None):
    pngart.png(ui(path), size, size, pngart.disc(colour + (255,), ring and ring + (255,)))


def effect(effect_id, colour):
    """A looped UI effect: one additive glow that pulses."""
    size = 200

    def pixel(x, y, w, h):
        d = math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2) / (w / 2)
        if d >= 1:
            return (0, 0, 0, 0)
        a = int(200 * (1 - d) ** 2)
        return colour + (a,)
    image = "frame_res/uieffect/%d/glow.png" % effect_id
    pngart.png(ui(image), size, size, pixel)
    name = "uieffect_%d" % effect_id
    doc = {"version": 1,
           "root": {"kind": "Node", "name": name, "children": [{"kind": "Node", "name": "Node", "children": [
               {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5], "blend": "additive"}]}]},
           "timeline": {"fps": 60, "animations": [{"name": name, "start": 0, "end": 59, "loop": True}],
                        "tracks": [{"target": "Node/Sprite_1", "property": "scale",
                                    "keyframes": [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.2},
                                                  {"frame": 59, "value": 1.0}]}]}}
    L.write(os.path.join(UI, "frame_res", "csd", "uieffect", name + ".json"), doc, indent=1)


def pictures():
    digits_sheet()
    plate("ui/result/scroll.png", 560, 300, (236, 220, 180), (120, 80, 40))
    plate("ui/result/rope.png", 12, 120, (150, 100, 50), (100, 60, 30))
    plate("ui/result/flower.png", 40, 16, (220, 170, 60), (150, 100, 30))
    plate("ui/result/banner.png", 300, 260, (60, 40, 30), (200, 160, 80))
    fan("ui/result/win_fan.png", (200, 120, 40))
    fan("ui/result/fail_fan.png", (90, 90, 100))
    title("ui/result/success.png", "胜利", (190, 60, 40))
    title("ui/result/fail.png", "失败", (80, 80, 90))
    title("ui/result/fail_title.png", "挑战失败", (60, 60, 70))
    title("ui/result/result_title.png", "龙穴宝藏", (190, 130, 40))
    title("ui/result/up_success.png", "晋升成功", (190, 60, 40))
    disc("ui/jingjichang/point_1.png", 24, (240, 190, 60), (120, 70, 20))
    disc("ui/jingjichang/point_4.png", 24, (90, 90, 90), (50, 50, 50))
    for r, word in ((1, "第一回合"), (2, "第二回合"), (3, "第三回合")):
        title("ui/jingjichang/huihe_%d.png" % r, word, (150, 40, 40))
    for r, c in ((1, (240, 190, 60)), (2, (200, 200, 210)), (3, (200, 130, 70))):
        objectart.save("ui/common_/rank_%d.png" % r, objectart.medal(40, c + (255,), str(r)))
    # The hit-point bars' track: the hit points lost, a dark warm grey that
    # stands out from the arena floor and the dark of the screen's edge.
    plate("ui/jingjichang/hp_bg.png", 220, 18, (70, 58, 52), (24, 16, 14))
    plate("ui/jingjichang/hp_bar.png", 220, 18, (200, 40, 40), (120, 20, 20))
    plate("ui/jingjichang/shadow.png", 120, 30, (40, 40, 50), (30, 30, 40))
    effect(12, (255, 210, 90))
    effect(13, (120, 130, 160))


# ---- layouts ----

GOLD = "#ffe27a"
CREAM = "#fff1c4"
DARK = "#32373b"


def screen(children, touch=False):
    """A full-screen root of the 1136 x 640 design screen."""
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "touchEnabled": touch,
                                   "children": children}}


def title_row(n, children):
    return L.panel("title_%d" % n, (500, 40), (30, 200), children)


def promotion_row():
    """Title row 6: the post left and the post reached, each a post picture
    over its name. It sits under the award row, which the promotion lifts
    (with title row 1) to make room."""
    posts = []
    for i, x in ((1, 125), (2, 375)):
        posts += [L.image("postIcon_%d" % i, "icon/vocation/big_1.png", (x, 62), scale=0.5),
                  L.text("postName_%d" % i, "", (x, 12), 22, DARK, anchor=(0.5, 0.5))]
    posts.append(L.text("postArrow", ">>", (250, 62), 24, "#c41c1c", anchor=(0.5, 0.5)))
    return L.panel("title_6", (500, 100), (30, 0), posts)


def sanjie_panel():
    """The three-realms pass: place, pass time, the first three members with
    their scores and best-player marks, and its own award row."""
    members = []
    for i in (1, 2, 3):
        y = 165 - (i - 1) * 30
        members += [L.text("sjName_%d" % i, "", (120, y), 18, DARK),
                    L.text("sjScore_%d" % i, "", (300, y), 18, "#c41c1c"),
                    L.image("sjMvp_%d" % i, "ui/sanjie/best.png", (380, y), visible=False)]
    return L.panel("sanjiePanel", (500, 220), (318, 170), [
        L.text("sjRankHead", "排名：", (60, 200), 18, DARK),
        L.text("sjRank", "", (120, 200), 18, "#c41c1c"),
        L.text("sjTimeHead", "通关时间：", (250, 200), 18, DARK),
        L.text("sjPassTime", "", (345, 200), 18, "#c41c1c"),
        *members,
        L.panel("sjAwardRow", (500, 70), (0, 0)),
    ], visible=False)


def result_win():
    sub = L.panel("subBg", (1136, 640), (0, 0), [
        L.image("scroll", "ui/result/scroll.png", (568, 300)),
        L.image("rope_l", "ui/result/rope.png", (320, 500)),
        L.image("rope_r", "ui/result/rope.png", (816, 500)),
        L.panel("awardPanel", (500, 80), (318, 230)),
        L.panel("contentArea", (500, 220), (318, 170)),
        L.image("fan", "ui/result/win_fan.png", (568, 470)),
        L.image("titleImg", "ui/result/success.png", (568, 460)),
        L.image("leftFlower", "ui/result/flower.png", (460, 460), anchor=(1, 0.5), scale9=True, size=[0, 16]),
        L.image("rightFlower", "ui/result/flower.png", (676, 460), anchor=(0, 0.5), scale9=True, size=[0, 16]),
        L.panel("titlePanel", (560, 260), (288, 160), [
            title_row(1, [L.text("title1Text", "恭喜通关", (250, 20), 22, "#9a4a10", anchor=(0.5, 0.5))]),  # reads on the scroll
            title_row(2, [L.text("title2Text", "挑战失败", (250, 20), 22, "#b01818", anchor=(0.5, 0.5))]),
            title_row(3, [L.text("title3Text", "挑战胜利，排名上升为", (60, 20), 22, DARK),
                          L.text("rankValue", "", (300, 20), 22, "#b01818")]),
            title_row(4, [L.text("crossTip", "", (0, 36), 16, DARK),
                          L.text("serverName", "", (0, 10), 20, DARK),
                          L.text("playerName", "", (2, 10), 20, "#1658a0"),
                          L.text("resultWord", "", (80, 10), 20, "#b01818"),
                          L.text("crossScore", "", (400, 10), 20, "#9e1616")]),
            title_row(5, [L.text("title5Text", "", (250, 20), 20, DARK, anchor=(0.5, 0.5))]),
            promotion_row(),
        ]),
        L.panel("strongPanel", (400, 70), (368, 150), [
            L.text("strongTip", "提升实力再来挑战", (200, 60), 18, DARK, anchor=(0.5, 0.5)),
            L.button("upStepBtn", "升阶", (110, 22)),
            L.button("strongBtn", "强化", (290, 22)),
        ]),
        sanjie_panel(),
        # Between the award row (230 up) and the buttons' tops (203).
        L.text("continueText", "", (568, 216), 18, DARK, anchor=(0.5, 0.5)),
        # On the scroll (150 to 450), beside the strengthening panel's buttons.
        L.button("btn_1", "退出", (460, 180), box=(130, 46)),
        L.button("btn_2", "继续", (676, 180), box=(130, 46)),
        L.button("exitBtn", "离开", (568, 172)),
    ])
    doc = screen([L.panel("bg", (1136, 640), (0, 0), backgroundColor="#000000", backgroundOpacity=150), sub])
    L.write(os.path.join(CSD, "result", "resultWin.json"), doc, indent=1)


def count_down_win():
    doc = screen([
        L.panel("timePanel", (160, 40), (488, 540), [
            L.text("timeTip", "剩余时间", (10, 20), 18, CREAM),
            L.text("timeLabel", "00:00", (90, 20), 20, GOLD),
        ], backgroundColor="#2a1c10", backgroundOpacity=200),
        L.panel("countPanel", (300, 160), (418, 240), backgroundColor="#000000", backgroundOpacity=120),
    ])
    L.write(os.path.join(CSD, "common", "countDownWin.json"), doc, indent=1)


def side(prefix, x, anchor_x):
    flip = prefix == "right"
    hx = x + (-60 if flip else 60)
    return [
        L.image(prefix + "Head", "icon/head/head_0_0.png", (x, 590)),
        L.text(prefix + "Name", "", (hx, 610), 18, CREAM, anchor=(anchor_x, 0.5)),
        L.text(prefix + "Level", "", (hx, 588), 16, GOLD, anchor=(anchor_x, 0.5)),
        L.text(prefix + "Fight", "", (hx, 566), 16, GOLD, anchor=(anchor_x, 0.5)),
        L.image(prefix + "HpTrack", "ui/jingjichang/hp_bg.png", (hx, 544), anchor=(anchor_x, 0.5)),
        {"kind": "LoadingBar", "name": prefix + "Hp", "image": "ui/jingjichang/hp_bar.png", "percent": 100,
         "direction": "right" if flip else "left", "anchor": [anchor_x, 0.5], "position": [hx, 544]},
        L.image(prefix + "Point_1", "ui/jingjichang/point_4.png", (hx + (-40 if flip else 40), 520)),
        L.image(prefix + "Point_2", "ui/jingjichang/point_4.png", (hx + (-70 if flip else 70), 520)),
    ]


def pk_win():
    doc = screen(side("left", 50, 0) + side("right", 1086, 1) + [
        L.panel("timeBg", (120, 40), (508, 580), [L.text("timeLabel", "01:00", (60, 20), 22, GOLD, anchor=(0.5, 0.5))],
                backgroundColor="#2a1c10", backgroundOpacity=200),
        L.panel("countPanel", (300, 160), (418, 240), backgroundColor="#000000", backgroundOpacity=120),
    ])
    L.write(os.path.join(CSD, "jingjichang", "pkWin.json"), doc, indent=1)


def arena_slot(n, x):
    return L.panel("slot_%d" % n, (220, 330), (x, 110), [
        L.image("shadow", "ui/jingjichang/shadow.png", (110, 120)),
        L.text("rankTip", "排名", (60, 310), 18, CREAM),
        L.text("rank", "", (110, 310), 20, GOLD),
        L.text("name", "", (110, 70), 18, CREAM, anchor=(0.5, 0.5)),
        L.text("fight", "", (110, 46), 16, GOLD, anchor=(0.5, 0.5)),
        L.button("challengeBtn", "挑战", (110, 16)),
    ], backgroundColor="#243048", backgroundOpacity=220)


def arena_win():
    rank_panel = L.panel("rankPanel", (900, 520), (0, 0), [
        L.panel("rankBox", (520, 440), (190, 40), [
            L.text("rankTitle", "排行榜", (260, 420), 22, GOLD, anchor=(0.5, 0.5)),
            {"kind": "ListView", "name": "rankList", "size": [500, 340], "anchor": [0, 0], "position": [10, 50],
             "direction": "vertical", "touchEnabled": True},
            L.text("myRank", "", (20, 24), 18, CREAM),
            L.button("rankClose", "X", (495, 415), normal="ui/common_/btn_red(medium).png", box=(36, 32), titleColor="#ffffff"),
        ], backgroundColor="#1c2433", backgroundOpacity=250),
    ], touchEnabled=True, backgroundColor="#000000", backgroundOpacity=120)
    children = [
        L.text("winTitle", "竞技场", (450, 500), 24, GOLD, anchor=(0.5, 0.5)),
        L.button("closeBtn", "X", (872, 494), normal="ui/common_/btn_red(medium).png", box=(44, 40), titleColor="#ffffff"),
        arena_slot(1, 20), arena_slot(2, 340), arena_slot(3, 660),
        L.text("myRankTip", "我的排名：", (30, 80), 18, CREAM),
        L.text("myRankText", "", (130, 80), 18, GOLD),
        L.text("myFightTip", "战斗力：", (30, 54), 18, CREAM),
        L.text("myFight", "", (110, 54), 18, GOLD),
        L.text("cishuTip", "剩余挑战：", (260, 80), 18, CREAM),
        L.text("cishuText", "", (360, 80), 18, GOLD),
        L.text("recoverTip", "恢复：", (260, 54), 18, CREAM),
        L.text("recoverText", "", (320, 54), 18, GOLD),
        L.text("rewardTip", "每日", (470, 80), 18, CREAM),
        L.text("rewardHour", "", (512, 80), 18, GOLD),
        L.text("rewardTip2", "发放排名奖励：", (560, 80), 18, CREAM),
        L.text("dailyReward", "", (690, 80), 18, GOLD),
        L.text("rewardTimeTip", "结算时间", (470, 54), 18, CREAM),
        L.text("rewardTime", "", (560, 54), 18, GOLD),
        L.button("rankBtn", "排行", (120, 20)),
        L.button("refreshBtn", "换一批", (340, 20)),
        L.text("timeText", "(倒计时3秒)", (400, 20), 18, "#ff2020"),
        L.button("shopBtn", "商店", (560, 20)),
        L.button("buyBtn", "购买次数", (780, 20), box=(120, 40)),
        rank_panel,
    ]
    L.write(os.path.join(CSD, "jingjichang", "jingjichangWin.json"), L.window((900, 520), children), indent=1)


def rank_item():
    doc = {"version": 1, "root": L.panel("item", (500, 60), (0, 0), [
        L.image("rankImg", "ui/common_/rank_1.png", (30, 30)),
        L.text("rankNum", "", (30, 30), 20, GOLD, anchor=(0.5, 0.5)),
        L.image("head", "icon/head/icon_head_0_0.png", (90, 30), scale=0.5),
        L.text("level", "", (130, 42), 16, CREAM),
        L.text("name", "", (130, 18), 18, CREAM),
        L.text("guild", "", (250, 42), 16, CREAM),
        L.text("fight", "", (250, 18), 16, GOLD),
        L.button("challengeBtn", "挑战", (440, 30)),
    ], backgroundColor="#2a3446", backgroundOpacity=255)}
    L.write(os.path.join(CSD, "jingjichang", "rankItem.json"), doc, indent=1)


def node(path, size, children):
    L.write(path, {"version": 1, "root": L.panel("root", size, (0, 0), children)}, indent=1)


def result_nodes():
    node(os.path.join(CSD, "jingjichang", "jingjichangResultNode.json"), (500, 120), [
        L.text("before", "挑战", (20, 90), 20, DARK),
        L.text("name", "", (70, 90), 20, "#1c6cc4"),
        L.text("after", "胜利", (160, 90), 20, "#c41c1c"),
        L.text("scoreTip", "积分：", (20, 50), 18, DARK),
        L.text("score", "", (80, 50), 18, GOLD),
        L.text("meritTip", "战功：", (220, 50), 18, DARK),
        L.text("merit", "", (280, 50), 18, GOLD),
    ])
    node(os.path.join(CSD, "jingjichang", "PkResultNode.json"), (500, 200), [
        L.panel("captionPanel", (500, 40), (0, 150), [
            L.text("caption", "", (60, 20), 22, DARK),
            L.text("rankValue", "", (330, 20), 22, "#c41c1c"),
        ]),
        L.panel("awardPanel", (500, 100), (0, 20)),
    ])
    node(os.path.join(CSD, "fabaofb", "result_win.json"), (500, 220), [
        L.text("expTip", "获得经验：", (20, 190), 18, DARK),
        L.text("expText", "", (120, 190), 18, GOLD),
        L.panel("passPanel", (300, 30), (20, 150), [L.text("passTip", "通关时间：", (0, 15), 18, DARK)]),
        L.text("passTime", "", (120, 165), 18, GOLD),
        L.text("failTip", "很遗憾，未能守住法宝", (250, 130), 18, "#c41c1c", anchor=(0.5, 0.5)),
        L.panel("awardPanel", (500, 110), (0, 0)),
    ])


def arena_result():
    # The banner widens from its width here to 700; the outcome's panels,
    # 500 wide, show once it has opened round them (hidden until then, as the
    # window stands before its show).
    doc = screen([
        L.panel("bg", (1136, 640), (0, 0), backgroundColor="#000000", backgroundOpacity=150),
        L.image("bannerBg", "ui/result/banner.png", (568, 320), size=[300, 260]),
        L.image("fan", "ui/result/win_fan.png", (568, 320)),
        L.image("titleImg", "ui/result/success.png", (568, 470)),
        L.panel("outPanel", (500, 120), (318, 180), [L.panel("awardPanel", (500, 100), (0, 0))], visible=False),
        L.panel("captionPanel", (500, 40), (318, 320), [
            L.text("caption", "", (60, 20), 22, CREAM),
            L.text("rankValue", "", (330, 20), 22, GOLD),
        ], visible=False),
        L.panel("crossPanel", (500, 80), (318, 300), [
            L.text("crossBefore", "挑战", (20, 60), 20, CREAM, outline=DARK_EDGE),
            L.text("crossName", "", (70, 60), 20, GOLD, outline=DARK_EDGE),
            L.text("crossAfter", "胜利", (160, 60), 20, CREAM, outline=DARK_EDGE),
            L.text("crossScoreTip", "积分：", (20, 20), 18, CREAM, outline=DARK_EDGE),
            L.text("crossScore", "", (80, 20), 18, GOLD, outline=DARK_EDGE),
            L.text("crossMeritTip", "战功：", (220, 20), 18, CREAM, outline=DARK_EDGE),
            L.text("crossMerit", "", (280, 20), 18, GOLD, outline=DARK_EDGE),
        ], visible=False),
    ])
    L.write(os.path.join(CSD, "jingjichang", "jingjichangresult.json"), doc, indent=1)


def main():
    pictures()
    result_win()
    count_down_win()
    pk_win()
    arena_win()
    rank_item()
    result_nodes()
    arena_result()


if __name__ == "__main__":
    main()
