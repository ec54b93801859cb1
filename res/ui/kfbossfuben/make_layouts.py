#!/usr/bin/env python3
"""Writes the cross-server boss's layouts and pictures (our own): the boss
hall with its six tabs, the boss tab (the strip of bosses, the details, the
reward panel and the last run's first), the stage window of the dungeon,
the two ranking windows with their row, the shield window, the strip's item
plates, the beaten mark, the ranking medals and the tab marks. Plain shapes
only; deterministic. Run from anywhere:

    python3 res/ui/kfbossfuben/make_layouts.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
RES = os.path.dirname(UI)
sys.path.insert(0, UI)

import font5x7  # noqa: E402
import layoutart as L  # noqa: E402
import pngart  # noqa: E402

CSD = os.path.join(UI, "csd", "kfbossfuben")
GOLD = "#ffe27a"
CREAM = "#fff1c4"
DARK = "#32373b"
WHITE = "#ffffff"
RED = "#ff6a4a"


def ui(path):
    return os.path.join(RES, path)


# ---- pictures ----

def plate(path, w, h, fill, edge, alpha=255):
    pngart.png(ui(path), w, h, pngart.frame(edge + (255,), fill + (alpha,), 3))


def gradient(path, w, h, top, bottom, edge):
    def pixel(x, y, w, h):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return edge + (255,)
        t = y / max(1, h - 1)
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
    pngart.png(ui(path), w, h, pixel)


def medal(path, colour, digit):
    glyph = font5x7.FONT[digit]

    def pixel(x, y, w, h):
        d = ((x + 0.5 - w / 2) ** 2 + (y + 0.5 - h / 2) ** 2) ** 0.5
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        gx, gy = (x - (w // 2 - 7)) // 3, (y - (h // 2 - 10)) // 3
        if 0 <= gx < 5 and 0 <= gy < 7 and x >= w // 2 - 7 and y >= h // 2 - 10 and glyph[gy][gx] == "#":
            return (255, 255, 255, 255)
        if d > w / 2 - 4:
            return (90, 50, 20, 255)
        return colour + (255,)
    pngart.png(ui(path), 44, 44, pixel)


def cross_mark(path):
    """The beaten mark: a red cross in a ring."""
    def pixel(x, y, w, h):
        d = ((x + 0.5 - w / 2) ** 2 + (y + 0.5 - h / 2) ** 2) ** 0.5
        if w / 2 - 5 <= d <= w / 2 - 1:
            return (200, 30, 30, 255)
        if d < w / 2 - 5 and (abs(x - y) < 3 or abs(x + y - w + 1) < 3):
            return (220, 40, 40, 255)
        return (0, 0, 0, 0)
    pngart.png(ui(path), 40, 40, pixel)


def nobody(path):
    """The empty place of the last run's first: a grey figure outline."""
    def pixel(x, y, w, h):
        head = ((x - w / 2) ** 2 + (y - h * 0.25) ** 2) ** 0.5 < w * 0.18
        body = abs(x - w / 2) < w * 0.3 * (y - h * 0.42) / (h * 0.58) and y > h * 0.42
        return (120, 120, 130, 200) if head or body else (0, 0, 0, 0)
    pngart.png(ui(path), 120, 180, pixel)


def pictures():
    gradient("ui/kfbossfuben/itemBg.png", 100, 500, (70, 60, 90), (30, 26, 44), (120, 100, 70))
    gradient("ui/kfbossfuben/itemBgSelect.png", 100, 500, (160, 110, 50), (80, 50, 20), (250, 210, 110))
    plate("ui/kfbossfuben/detailBg.png", 60, 60, (36, 32, 52), (160, 130, 70))
    plate("ui/kfbossfuben/stageBg.png", 60, 60, (16, 22, 34), (110, 90, 60))
    cross_mark("ui/kfbossfuben/beKill.png")
    nobody("ui/kfbossfuben/noPeople.png")
    for n, c in ((1, (240, 190, 60)), (2, (190, 190, 205)), (3, (200, 130, 70))):
        medal("ui/rank/rank_%d.png" % n, c, str(n))
    plate("ui/common_/tab_small_top2.png", 40, 40, (255, 220, 120), (255, 190, 40), alpha=255)
    plate("ui/common_/tab_top_s_3.png", 40, 40, (255, 220, 120), (255, 190, 40), alpha=90)
    plate("ui/kfbossfuben/tab.png", 150, 50, (120, 100, 80), (70, 50, 30))


# ---- layouts ----

def close_button(name, pos):
    return L.button(name, "X", pos, normal="ui/common_/btn_white.png", box=(48, 44), size=24, titleColor="#a01414")


def hall():
    tabs = []
    for i in range(1, 7):
        x = 90 + (i - 1) * 160
        tabs.append(L.button("tag_%d" % i, "", (x, 600), normal="ui/kfbossfuben/tab.png", box=(150, 50), children=[
            L.text("txt_%d" % i, "", (75, 25), 20, CREAM, anchor=(0.5, 0.5))]))
    doc = L.window((1120, 640), [
        *tabs,
        L.panel("content", (1080, 560), (20, 10)),
        close_button("button_Close", (1090, 610)),
    ])
    L.write(os.path.join(CSD, "kfBossHallWin.json"), doc, indent=1)


def skill_icons():
    return [L.image("monsterSkill_%d" % i, "icon/skill/1.png", (50 + (i - 1) * 66, 70), scale=0.8,
                    touchEnabled=True) for i in range(1, 6)]


def boss_tab():
    item = L.panel("itemMode", (100, 510), (0, 5), [
        L.image("itemBg", "ui/kfbossfuben/itemBg.png", (50, 255), scale9=True, size=[96, 500], touchEnabled=True),
        L.text("itemName", "", (50, 255), 24, CREAM, anchor=(0.5, 0.5)),
    ])
    boss_panel = L.panel("bossPanel", (380, 400), (0, 100), [
        L.text("nexTargetName", "", (190, 375), 24, GOLD, anchor=(0.5, 0.5)),
        L.panel("monsterPanel", (300, 240), (40, 110)),
        L.text("skillHead", "BOSS技能", (20, 108), 18, CREAM),
        *skill_icons(),
    ])
    reward_panel = L.panel("rewardPanel", (380, 400), (0, 100), [
        {"kind": "ScrollView", "name": "rewardScrollView", "size": [370, 390], "anchor": [0, 0], "position": [5, 5],
         "direction": "vertical", "children": [
            L.text("targetText1", "归属个人奖励", (10, 0), 18, GOLD, anchor=(0, 0)),
            L.text("targetText2", "归属阵营排名奖励", (10, 0), 18, GOLD, anchor=(0, 0)),
            L.text("targetText3", "非归属阵营排名奖励", (10, 0), 18, GOLD, anchor=(0, 0)),
        ]},
    ])
    detail = L.panel("detailPanel", (380, 510), (0, 20), [
        L.image("detailBg", "ui/kfbossfuben/detailBg.png", (190, 255), scale9=True, size=[380, 510]),
        boss_panel,
        reward_panel,
        L.text("tiemText", "", (190, 84), 18, WHITE, anchor=(0.5, 0.5)),
        L.button("switchBtn", "", (95, 36), box=(140, 48), children=[
            L.text("switchText", "奖励", (70, 24), 20, DARK, anchor=(0.5, 0.5))]),
        L.button("goBtn", "前往挑战", (285, 36), box=(150, 48)),
    ])
    first = L.panel("firstPanel", (340, 540), (730, 10), [
        L.image("firstBg", "ui/kfbossfuben/detailBg.png", (170, 270), scale9=True, size=[340, 540]),
        L.text("firstHead", "上届第一", (170, 510), 22, GOLD, anchor=(0.5, 0.5)),
        L.text("firstGuildNameText", "仙宗：暂无", (170, 470), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("firstGuildRoleNameText", "暂无", (170, 436), 20, WHITE, anchor=(0.5, 0.5)),
        L.panel("roleModelPanel", (240, 280), (50, 130)),
        L.image("noPeoplePic", "ui/kfbossfuben/noPeople.png", (170, 270)),
        L.button("rankBtn", "排行榜", (95, 60), box=(140, 50)),
        L.button("shopBtn", "商店", (245, 60), box=(140, 50)),
    ])
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1080, 560], "anchor": [0, 0],
                                  "position": [0, 0], "children": [
        {"kind": "ScrollView", "name": "ScrollView", "size": [710, 540], "anchor": [0, 0], "position": [10, 10],
         "direction": "horizontal", "children": [item]},
        detail,
        first,
    ]}}
    L.write(os.path.join(CSD, "kfBossFubenLayer.json"), doc, indent=1)


def stage_window():
    def stage(n, children, rank_y=40):
        # One stage shows at a time: the window opens on the first.
        return L.panel("panel%d" % n, (320, 330), (0, 0), [
            *children,
            L.text("myJifenText%d" % n, "我的积分:0", (16, 64), 18, GOLD),
            L.button("rankBtn%d" % n, "积分排行", (240, 30), box=(130, 44), size=18),
        ], visible=n == 1)
    panel1 = stage(1, [
        L.text("stage1Head", "第一阶段：击杀守卫", (160, 300), 20, GOLD, anchor=(0.5, 0.5)),
        L.text("waveHead", "击杀数量：", (16, 250), 18, CREAM),
        L.text("waveNum", "0", (120, 250), 18, WHITE),
        L.text("buffHead", "鼓舞加成：", (16, 215), 18, CREAM),
        L.text("buffAddNum", "0%", (120, 215), 18, WHITE),
        L.button("goBtnPoint", "前往击杀", (90, 30), box=(130, 44), size=18),
    ])
    targets = []
    for i in range(1, 4):
        y = 260 - (i - 1) * 50
        targets += [
            L.text("xainzhongText%d" % i, "阵营：暂无", (16, y), 18, CREAM),
            L.button("goBtn%d" % i, "", (220, y), box=(150, 40), size=16),
            L.image("beKillPic%d" % i, "ui/kfbossfuben/beKill.png", (300, y), visible=False),
        ]
    panel2 = stage(2, [
        L.text("stage2Head", "第二阶段：争夺神将", (160, 300), 20, GOLD, anchor=(0.5, 0.5)),
        *targets,
        L.text("buff2Head", "阵营加成：", (16, 105), 18, CREAM),
        L.text("buffAddNum2", "0%", (120, 105), 18, WHITE),
    ])
    panel3 = stage(3, [
        L.text("stage3Head", "第三阶段：洪荒巨兽", (160, 300), 20, GOLD, anchor=(0.5, 0.5)),
        L.text("currentBossHpText", "洪荒巨兽剩余血量：100%", (16, 265), 18, WHITE),
        L.text("guishuGuildText", "归属阵营：暂无", (16, 235), 18, CREAM),
        L.text("guishuRoleText", "当前归属人：暂无", (16, 205), 18, CREAM),
        L.text("prizeHead", "归属奖励：", (16, 165), 18, CREAM),
        L.panel("rewardPanel3", (200, 70), (110, 120)),
        L.text("myGuishuText", "我方阵营已获得归属", (16, 100), 18, "#7dff7a", visible=False),
        L.button("getGuishuBtn", "争夺归属", (90, 30), box=(130, 44), size=18),
    ])
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [320, 370], "anchor": [0, 0.5],
                                  "position": [6, 330], "children": [
        L.image("stageBg", "ui/kfbossfuben/stageBg.png", (160, 185), scale9=True, size=[320, 370]),
        panel1, panel2, panel3,
        L.text("downHead", "剩余时间：", (16, 348), 18, CREAM),
        L.text("downCount", "00:00:00", (120, 348), 18, RED),
    ]}}
    L.write(os.path.join(CSD, "kfBossFubenSceneWin.json"), doc, indent=1)


def rank_row(reward):
    children = [
        L.image("rowBg", "ui/kfbossfuben/detailBg.png", (330, 28), scale9=True, size=[660, 54]),
        L.image("rankImage", "ui/rank/rank_1.png", (50, 28)),
        L.text("rankNum", "4", (50, 28), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("playerName", "", (120, 28), 20, WHITE),
        L.text("waveNum", "0", (380, 28), 20, GOLD, anchor=(0.5, 0.5)),
    ]
    if reward:
        children.append(L.panel("rewardPanel", (200, 50), (460, 3)))
    return L.panel("rankModel", (660, 56), (0, 0), children)


def rank_windows():
    # A pale caption edged in dark ink: it reads on the brown tab and on the
    # gold face of the chosen one.
    tabs = [L.button("tag_%d" % i, t, (90 + (i - 1) * 150, 460), normal="ui/kfbossfuben/tab.png", box=(140, 46),
                     titleColor="#fff1c4", titleOutline={"color": "#3a2a14", "size": 2})
            for i, t in ((1, "击杀排行"), (2, "归属排行"))]
    doc = L.window((720, 520), [
        L.text("title", "洪荒巨兽排行", (360, 500), 24, GOLD, anchor=(0.5, 0.5)),
        *tabs,
        L.text("title_rank_text", "排名", (60, 420), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("title_name_text", "玩家", (150, 420), 20, CREAM),
        L.text("title_num_text", "击杀人数", (410, 420), 20, CREAM, anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "listView", "size": [660, 310], "anchor": [0, 0], "position": [30, 95],
         "direction": "vertical", "itemsMargin": 5, "children": []},
        L.panel("Panel_myRank", (660, 50), (30, 30), [
            L.text("myRankHead", "我的排名:", (10, 25), 20, CREAM),
            L.text("Text_my_rank", "", (110, 25), 20, GOLD),
            L.text("Text_my_name", "", (200, 25), 20, WHITE),
            L.text("Text_my_cengshu", "", (410, 25), 20, GOLD, anchor=(0.5, 0.5)),
        ]),
        L.text("noRankText", "您暂未上榜", (360, 55), 20, CREAM, anchor=(0.5, 0.5)),
        close_button("closeBtn", (690, 495)),
        L.panel("templates", (660, 56), (0, 0), [rank_row(False)], visible=False),
    ])
    L.write(os.path.join(CSD, "kfBossFubenRankWin.json"), doc, indent=1)

    doc = L.window((760, 540), [
        L.text("title", "积分排行", (380, 515), 24, GOLD, anchor=(0.5, 0.5)),
        L.text("head_rank", "排名", (70, 475), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("head_name", "玩家", (140, 475), 20, CREAM),
        L.text("head_score", "积分", (400, 475), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("head_reward", "奖励", (500, 475), 20, CREAM),
        # Five whole rows (56 high, 5 apart) at rest, none half under the own rank.
        {"kind": "ListView", "name": "listView", "size": [700, 300], "anchor": [0, 0], "position": [30, 155],
         "direction": "vertical", "itemsMargin": 5, "children": []},
        L.text("myRankHead", "我的排名:", (40, 95), 20, CREAM),
        L.text("Text_my_rank", "", (140, 95), 20, GOLD),
        L.text("Text_my_name", "", (230, 95), 20, WHITE),
        L.text("Text_my_cengshu", "", (420, 95), 20, GOLD, anchor=(0.5, 0.5)),
        L.panel("myRewardPanel", (200, 50), (490, 70)),
        L.text("jifenTips", "", (380, 35), 18, CREAM, anchor=(0.5, 0.5)),
        close_button("closeBtn", (730, 515)),
        L.panel("templates", (660, 56), (0, 0), [rank_row(True)], visible=False),
    ])
    L.write(os.path.join(CSD, "kfBossFubenSceneRankWin.json"), doc, indent=1)


def shield_window():
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [300, 60], "anchor": [0.5, 0.5],
                                  "position": [568, 560], "children": [
        L.image("boss_buff_bg", "ui/kfbossfuben/stageBg.png", (150, 30), scale9=True, size=[300, 40]),
        {"kind": "LoadingBar", "name": "boss_buff_hp", "image": "ui/kfbossfuben/itemBgSelect.png", "scale9": True,
         "size": [280, 20], "anchor": [0.5, 0.5], "position": [150, 30], "percent": 100},
        L.text("Text_boss_buff", "0/0", (150, 30), 16, WHITE, anchor=(0.5, 0.5)),
    ]}}
    L.write(os.path.join(CSD, "bossbufflayer.json"), doc, indent=1)


def main():
    pictures()
    hall()
    boss_tab()
    stage_window()
    rank_windows()
    shield_window()


if __name__ == "__main__":
    main()
