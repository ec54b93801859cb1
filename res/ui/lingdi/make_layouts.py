#!/usr/bin/env python3
"""Writes the territory windows' layouts (the map tab, the spot popup, the
in-war HUD, the live rank, the declarers list, the fruit window, its
contribution rank and the fruit detail frame), their row layouts under
csd/lingdi, and their pictures: the spot icons, the fruit marks, the fruit
pictures and the bars. Run from the repository root."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

UI = os.path.join(HERE, "..")
CSD = os.path.join(UI, "csd", "lingdi")
INK = "#32373b"
CREAM = "#f0e0b0"
GOLD = "#f6d600"
PALE = "#cdd9e4"
RUST = "#8f3c10"
ROOT = os.path.join(HERE, "..", "..", "..")


def bar(name, size, pos, anchor=(0, 0.5)):
    return {"kind": "LoadingBar", "name": name, "image": "ui/lingdi/bar.png", "scale9": True, "size": list(size),
            "anchor": list(anchor), "position": list(pos), "percent": 0}


def bar_bg(name, size, pos, anchor=(0, 0.5)):
    return image(name, "ui/lingdi/bar_bg.png", pos, anchor=anchor, scale9=True, size=list(size))


def list_view(name, size, pos, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "itemsMargin": 4, "children": []}
    node.update(extra)
    return node


def spots():
    with open(os.path.join(ROOT, "res", "data", "config", "activity", "LingdiWarConf.json"), encoding="utf-8") as f:
        return json.load(f)["SceneConf"]


# ---- the map tab "lingdiWin" over the sect window's tab area ----

MW, MH = 860, 600
# The map slots by lingdiIndex: the top spot at the top, the others below it.
SLOTS = {1: (90, 50), 2: (320, 170), 3: (90, 300), 4: (340, 360)}


def slot(i):
    x, y = SLOTS[i]
    # The cell holds the icon, its upright name on the left and its holder
    # under it.
    return panel("m_%d" % i, (150, 150), (x - 30, y - 20), children=[
        image("icon", "ui/lingdi/1028.png", (30, 20), anchor=(0, 0), scale=0.5),
        text("name", "", (16, 130), 20, CREAM, anchor=(0.5, 1)),
        text("owner", "未占领", (90, 12), 18, GOLD, anchor=(0.5, 0.5)),
        image("label", "ui/lingdi/grey.png", (140, 138)),
    ])


def map_layout():
    left = panel("Panel_left", (560, 560), (10, 20), backgroundColor="#24324a", backgroundOpacity=200,
                 children=[slot(i) for i in sorted(SLOTS)] + [
                     text("mapTitle", "领地地图", (280, 540), 22, CREAM, anchor=(0.5, 0.5))])
    right = panel("Panel_right", (270, 560), (580, 20), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
        text("myLingdiHead", "我的领地:", (14, 530), 18, INK),
        # The spot and fruit names take their grade's colour: a dark edge keeps
        # each colour readable on the cream.
        text("myLingdi", "--", (100, 530), 18, INK, outline={"color": "#000000", "size": 1}),
        text("targetHead", "宣战目标:", (14, 500), 18, INK),
        text("targetLingdi", "--", (100, 500), 18, INK, outline={"color": "#000000", "size": 1}),
        text("battleNumHead", "宣战仙宗:", (14, 470), 18, INK),
        text("battleNum", "--", (100, 470), 18, RUST),
        button("detailBtn", "宣战列表", (200, 470), box=(110, 36), size=18),
        text("timeCaption", "", (14, 430), 16, INK),
        text("timeText", "", (14, 405), 16, RUST),
        button("battleBtn", "进入战场", (135, 360), box=(150, 44)),
        panel("Panel_fruit", (250, 320), (10, 10), backgroundColor="#efe7d4", backgroundOpacity=255, children=[
            text("fruitHead", "领地异果", (125, 300), 20, INK, anchor=(0.5, 0.5)),
            text("fruitName", "--", (12, 268), 18, INK, outline={"color": "#000000", "size": 1}),
            text("fruitStageHead", "阶段:", (12, 238), 18, INK),
            text("fruitStage", "--", (70, 238), 18, RUST),
            text("fruitTimeHead", "剩余:", (12, 208), 18, INK),
            text("fruitTime", "", (70, 208), 18, RUST),
            text("awardHead", "异果奖励:", (12, 176), 18, INK),
            text("noAwardTip", "暂无奖励", (110, 176), 18, INK),
            panel("itemRow", (230, 70), (12, 90)),
            button("fruitBtn", "培养", (66, 40), box=(110, 44)),
            button("rankBtn", "贡献排行", (184, 40), box=(110, 44), size=18),
        ]),
    ])
    doc = window((MW, MH), [left, right])
    doc["root"]["position"] = [518, 320]
    doc["root"]["children"][0]["backgroundOpacity"] = 0
    return doc


# ---- the spot popup "lueduoWin" ----

def lueduo_layout():
    w, h = 340, 300
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255, touchEnabled=True),
        text("title", "", (w // 2, h - 28), 24, CREAM, anchor=(0.5, 0.5)),
        text("ownerHead", "占领仙宗:", (20, 220), 18, PALE),
        text("ownerName", "", (110, 220), 18, GOLD),
        text("battleHead", "宣战数量:", (20, 190), 18, PALE),
        text("battleNum", "0", (110, 190), 18, GOLD),
        button("detailBtn", "详情", (260, 190), box=(80, 34), size=18),
        text("fruitLine", "", (20, 155), 18, INK),
        text("periodLabel", "幼生期：", (20, 125), 18, PALE),
        text("remainTime", "未占领", (110, 125), 18, GOLD),
        button("battleBtn", "宣战", (w // 2, 50), box=(120, 44)),
        button("secondBtn", "", (w // 2 + 80, 50), box=(120, 44), visible=False),
    ])


# ---- the in-war HUD "lingdiDataWin" ----

def data_layout():
    w, h = 300, 420
    stones = []
    for i in range(1, 5):
        y = 300 - (i - 1) * 34
        stones += [text("lingshiTxt_%d" % i, "", (12, y), 16, PALE),
                   text("lingGuildName_%d" % i, "未占领", (120, y), 16, GOLD),
                   button("go_%d" % i, "前往", (262, y), box=(60, 28), size=16)]
    doc = window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#101722", backgroundOpacity=190),
        text("shanHead", "山神石", (12, 396), 18, CREAM),
        text("shanGuildName", "", (90, 396), 16, GOLD),
        button("shanBtn", "前往", (262, 396), box=(60, 28), size=16),
        bar_bg("bloodBg", (200, 14), (12, 368)),
        bar("bloodBar", (200, 14), (12, 368)),
        text("bloodPer", "0%", (220, 368), 16, "#ffffff"),
        text("lingshiHead", "仙灵石", (12, 336), 18, CREAM),
        *stones,
        text("scoreHead", "积分:", (12, 150), 18, PALE),
        text("scoreText", "0/0", (70, 150), 18, GOLD),
        text("maxScoreLabel", "积分奖励已全部领取", (12, 120), 16, GOLD, visible=False),
        panel("itemRow", (180, 50), (12, 62)),
        button("lingquBtn", "领取", (250, 88), box=(80, 34), size=18),
        button("rankBtn", "实时排行", (150, 24), box=(130, 36), size=18),
    ])
    doc["root"]["anchor"] = [1, 1]
    doc["root"]["position"] = [1130, 560]
    doc["root"]["children"][0]["backgroundOpacity"] = 0
    return doc


# ---- the live rank "lingdiWarInfo" ----

def war_info_layout():
    w, h = 760, 500
    row = panel("rankItem", (440, 40), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, visible=False,
                children=[image("rankImg", "ui/common_/rank_1.png", (40, 20), scale=0.5),
                          text("rankNum", "", (40, 20), 20, INK, anchor=(0.5, 0.5)),
                          text("roleName", "", (100, 20), 20, INK),
                          text("score", "", (360, 20), 20, INK)])
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "领地战实时排行", (w // 2, h - 28), 24, CREAM, anchor=(0.5, 0.5)),
        panel("rulePanel", (260, 300), (20, 130), backgroundColor="#efe7d4", backgroundOpacity=255),
        text("shanHead", "山神石归属:", (20, 100), 18, PALE),
        text("shanGuildName", "", (130, 100), 18, GOLD),
        bar_bg("bloodBg", (200, 14), (20, 70)),
        bar("bloodBar", (200, 14), (20, 70)),
        text("bloodPer", "0%", (230, 70), 16, "#ffffff"),
        text("headRank", "排名", (330, 440), 18, CREAM),
        text("headName", "玩家", (400, 440), 18, CREAM),
        text("headScore", "积分", (660, 440), 18, CREAM),
        list_view("ListView_rank", (440, 330), (300, 90)),
        text("myRankHead", "我的排名:", (300, 50), 18, PALE),
        text("myRank", "未上榜", (390, 50), 18, GOLD),
        text("myScoreHead", "我的积分:", (520, 50), 18, PALE),
        text("myScore", "0", (610, 50), 18, GOLD),
        button("closeBtn", "X", (w - 24, h - 24), box=(44, 44)),
        row,
    ])


# ---- the declarers list "lingdiGuildList" ----

def guild_list_layout():
    w, h = 260, 300
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255, touchEnabled=True),
        text("title", "宣战仙宗", (w // 2, h - 24), 22, CREAM, anchor=(0.5, 0.5)),
        list_view("ListView_list", (230, 240), (15, 12)),
        text("nameItem", "", (0, 0), 20, GOLD, visible=False),
    ])


# ---- the fruit window "DifferentFruitWin" ----

def slot_box(name, pos):
    return panel(name, (82, 82), pos, backgroundColor="#3a4a66", backgroundOpacity=200)


def fruit_layout():
    w, h = 820, 540
    train = panel("Panel_train", (460, 200), (330, 60), children=[
        *[slot_box("soil_%d" % i, (20 + (i - 1) * 150, 90)) for i in (1, 2, 3)],
        *[{"kind": "CheckBox", "name": "check_%d" % i, "background": "ui/common_/checkbox_bg.png",
           "cross": "ui/common_/select_btn.png", "size": [32, 32], "anchor": [0.5, 0.5],
           "position": [124 + (i - 1) * 150, 131], "selected": False, "touchEnabled": True} for i in (1, 2, 3)],
        button("trainBtn", "培养", (230, 36), box=(140, 46)),
    ])
    guard = panel("Panel_guard", (460, 200), (330, 60), visible=False, children=[
        text("guardTip", "蕴灵期间守护异果，可抵御其他仙宗的掠夺", (230, 140), 18, PALE, anchor=(0.5, 0.5)),
        button("guardBtn", "守护", (230, 36), box=(140, 46)),
    ])
    collect = panel("Panel_collect", (460, 200), (330, 60), visible=False, children=[
        text("awardHead", "采集奖励:", (10, 180), 18, PALE),
        *[slot_box("award_%d" % i, (100 + (i - 1) * 90, 130)) for i in (1, 2, 3)],
        text("lostHead", "被掠夺:", (10, 100), 18, PALE),
        *[slot_box("lost_%d" % i, (100 + (i - 1) * 90, 50)) for i in (1, 2, 3)],
        text("collectQuality", "", (380, 170), 18, GOLD),
        button("collectBtn", "采集", (390, 24), box=(120, 44)),
    ])
    main = panel("Panel_main", (w - 20, h - 80), (10, 10), children=[
        panel("Panel_picture", (280, 300), (20, 130), backgroundColor="#24324a", backgroundOpacity=220),
        text("fruitName", "", (30, 100), 20, INK),
        text("qualityLine", "", (200, 100), 18, GOLD),
        text("periodLabel", "", (340, 420), 20, CREAM),
        text("remainTime", "", (460, 420), 20, GOLD),
        text("maturityHead", "成熟度:", (340, 385), 18, PALE),
        bar_bg("growBg", (260, 16), (420, 385)),
        bar("growBar", (260, 16), (420, 385)),
        text("maturity", "0%", (690, 385), 18, "#ffffff"),
        text("collectHead", "可采集次数:", (340, 350), 18, PALE),
        text("collectCount", "0", (450, 350), 18, GOLD),
        text("stealHead", "被掠夺次数:", (540, 350), 18, PALE),
        text("stealCount", "0", (650, 350), 18, GOLD),
        button("recordBtn", "掠夺记录", (700, 300), box=(120, 40), size=18),
        button("rankBtn", "贡献排行", (100, 40), box=(140, 44), size=18),
        train, guard, collect,
    ])
    record = panel("Panel_record", (w - 20, h - 80), (10, 10), visible=False, children=[
        text("recordTitle", "掠夺记录", ((w - 20) // 2, 430), 22, CREAM, anchor=(0.5, 0.5)),
        list_view("ListView_record", (760, 360), (20, 50)),
        button("recordCloseBtn", "返回", (700, 24), box=(100, 40), size=18),
    ])
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "异果培养", (w // 2, h - 30), 26, CREAM, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (w - 24, h - 24), box=(44, 44)),
        main, record,
    ])


# ---- the contribution rank "LingdiRankWin" ----

def rank_layout():
    w, h = 760, 520
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "异果贡献排行", (w // 2, h - 28), 24, CREAM, anchor=(0.5, 0.5)),
        text("headRank", "排名", (40, 450), 18, CREAM),
        text("headName", "玩家", (140, 450), 18, CREAM),
        text("headValue", "贡献", (330, 450), 18, CREAM),
        text("headAward", "奖励", (470, 450), 18, CREAM),
        # Four whole rows (76 high, 4 apart) at rest, none half under the own row.
        list_view("ListView_rank", (720, 316), (20, 120)),
        panel("Panel_my", (720, 70), (20, 16), backgroundColor="#2a3850", backgroundOpacity=220, children=[
            image("myRankImg", "ui/rank/rank_1.png", (40, 35), scale=0.5),
            text("myRankText", "", (40, 35), 20, GOLD, anchor=(0.5, 0.5)),
            text("myName", "", (120, 35), 20, CREAM),
            text("myContribute", "", (310, 35), 20, GOLD),
            panel("myAward", (260, 60), (440, 5)),
        ]),
        button("closeBtn", "X", (w - 24, h - 24), box=(44, 44)),
    ])


def rank_item():
    return {"version": 1, "root": panel("root", (720, 76), (0, 0), children=[
        panel("Panel_item", (720, 76), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
            image("rankImg", "ui/rank/rank_1.png", (40, 38), scale=0.5),
            text("rankText", "", (40, 38), 20, INK, anchor=(0.5, 0.5)),
            text("name", "", (120, 38), 20, INK),
            text("contribute", "", (310, 38), 20, INK),
            panel("awardPanel", (260, 70), (440, 3)),
        ])])}


def record_item():
    return {"version": 1, "root": panel("root", (760, 40), (0, 0), children=[
        panel("Panel_item", (760, 40), (0, 0), backgroundColor="#efe7d4", backgroundOpacity=255, children=[
            panel("Panel_1", (740, 36), (10, 2))])])}


# ---- the fruit detail frame ----

def detail_layout():
    w, h = 600, 420
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        panel("Panel_main", (w - 20, h - 60), (10, 10), children=[
            text("fruitName", "", (20, 320), 20, CREAM),
            text("growTime", "", (20, 280), 18, PALE),
            text("growValue", "", (20, 240), 18, PALE),
            bar_bg("growBg", (300, 16), (20, 200)),
            bar("growBar", (300, 16), (20, 200)),
            text("collectTime", "", (20, 160), 18, PALE),
            text("plunderTime", "", (20, 120), 18, PALE),
            button("recordBtn", "掠夺记录", (480, 40), box=(120, 40), size=18),
        ]),
        panel("Panel_record", (w - 20, h - 60), (10, 10), visible=False, children=[
            list_view("ListView_record", (560, 280), (10, 60)),
            button("recordCloseBtn", "返回", (480, 28), box=(100, 40), size=18),
        ]),
        button("closeBtn", "X", (w - 24, h - 24), box=(44, 44)),
    ])


# ---- pictures ----

def bar_fill(x, y, w, h):
    """The fill of the progress bars: a dark edge around a red that is lit
    along its top and shaded towards its bottom, so that it reads as a filled
    tube when stretched (scale9) to any length."""
    if x == 0 or y == 0 or x == w - 1 or y == h - 1:
        return (110, 30, 22, 255)
    if y == 1:
        return (255, 170, 130, 255)
    t = (y - 2) / max(1, h - 4)
    top, bottom = (240, 95, 65), (150, 35, 25)
    return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)


def pictures():
    pngart.png(os.path.join(HERE, "bar.png"), 16, 16, bar_fill)
    # The bars' track: a warm grey that stands out from the ground the
    # territory's panels lie on as well as from the red fill.
    pngart.png(os.path.join(HERE, "bar_bg.png"), 16, 16, pngart.frame((20, 20, 20, 255), (92, 80, 64, 255), 1))
    for name, colour in (("grey", (150, 150, 150, 255)), ("yellow", (240, 200, 40, 255)),
                         ("green", (70, 200, 90, 255))):
        pngart.png(os.path.join(HERE, name + ".png"), 24, 24, pngart.disc(colour, (40, 40, 40, 255)))
    tones = {1: (219, 125, 42), 2: (38, 105, 168), 3: (44, 134, 63)}
    for key, row in spots().items():
        r, g, b = tones.get(row["lingdiLv"], (120, 120, 120))
        # A mountain on a round ground, twice the slot's size (drawn at one half).
        def mountain(x, y, w, h, r=r, g=g, b=b):
            cx = w / 2
            peak = h * 0.18
            base = h * 0.78
            if y >= peak and y <= base and abs(x - cx) <= (y - peak) / (base - peak) * w * 0.42:
                light = 1.0 if x < cx else 0.75
                return (int(r * light), int(g * light), int(b * light), 255)
            d = ((x - cx) / (w * 0.48)) ** 2 + ((y - h * 0.8) / (h * 0.16)) ** 2
            return (70, 90, 60, 255) if d <= 1 else (0, 0, 0, 0)
        pngart.png(os.path.join(HERE, "%s.png" % key), 200, 200, mountain)
    fruit = {1: (187, 80, 218), 2: (219, 125, 42), 3: (185, 29, 17)}
    for grade in (1, 2, 3):
        for period in (0, 1, 2, 3):
            r, g, b = fruit[grade]
            size = 60 + period * 20

            def pixel(x, y, w, h, r=r, g=g, b=b):
                d = ((x - w / 2) ** 2 + (y - h * 0.55) ** 2) ** 0.5
                if d <= w * 0.4:
                    shade = 1.0 - d / (w * 0.8)
                    return (min(255, int(r * shade + 40)), min(255, int(g * shade + 20)), min(255, int(b * shade + 20)), 255)
                if abs(x - w / 2) <= 3 and y < h * 0.2:
                    return (60, 140, 60, 255)
                return (0, 0, 0, 0)
            pngart.png(os.path.join(HERE, "fruit_%d_%d.png" % (grade, period)), size, size, pixel)
    # The place medals (ui/rank/rank_1 to 3) come from the boss hall script, res/ui/kfbossfuben.


def main():
    write(os.path.join(HERE, "lingdiWin.json"), map_layout())
    write(os.path.join(HERE, "lueduoWin.json"), lueduo_layout())
    write(os.path.join(HERE, "lingdiDataWin.json"), data_layout())
    write(os.path.join(HERE, "lingdiWarInfo.json"), war_info_layout())
    write(os.path.join(HERE, "lingdiGuildList.json"), guild_list_layout())
    write(os.path.join(HERE, "DifferentFruitWin.json"), fruit_layout())
    write(os.path.join(HERE, "LingdiRankWin.json"), rank_layout())
    write(os.path.join(HERE, "lingdiFruitDetail.json"), detail_layout())
    write(os.path.join(CSD, "lingdi_rank_item.json"), rank_item())
    write(os.path.join(CSD, "record_item.json"), record_item())
    pictures()


if __name__ == "__main__":
    main()
