#!/usr/bin/env python3
"""Writes the three-realms dungeon's main window, rank window, in-dungeon
data panel and the three team side windows (applications, invitations,
inviting players), the row of the list of open teams
(csd/teamfb/TeamFbMemModel), our own layouts; the board's trap mark
"ui/common_/cross_sanjie.png" and the small marks; the looped titles of the
first three rank places (titles 40 to 42, by the shared title art). Run from
the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import cjktext  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402
from titleart import title_effect  # noqa: E402

W, H = 900, 560
INK = "#32373b"
GOLD = "#f6d600"
ROW_W, ROW_H = 820, 96


def member_block(j):
    x = 250 + (j - 1) * 190
    return panel("playerInfo_%d" % j, (180, 80), (x, 8), children=[
        image("headIcon", "icon/head/head_0_0.png", (40, 40)),
        text("playName", "", (84, 40), 20, INK),
        image("best", "ui/sanjie/best.png", (160, 62), visible=False),
    ])


def rich_row(name):
    return panel(name, (ROW_W, ROW_H), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
        image("rankNum", "ui/common_/rank_1.png", (60, ROW_H // 2)),
        text("passTime", "", (130, ROW_H // 2), 22, INK),
        *[member_block(j) for j in (1, 2, 3)],
    ])


def plain_row():
    children = [
        text("rankNum", "", (60, 24), 22, INK, anchor=(0.5, 0.5)),
        text("passTime", "", (130, 24), 22, INK),
    ]
    for j in (1, 2, 3):
        x = 250 + (j - 1) * 190
        children.append(text("name_%d" % j, "", (x, 24), 20, INK))
        children.append(image("best_%d" % j, "ui/sanjie/best.png", (x + 150, 24), visible=False))
    return panel("model_3", (ROW_W, 48), (0, 0), backgroundColor="#efe7d4", backgroundOpacity=255, children=children)


def rank_layout():
    templates = panel("templates", (ROW_W, ROW_H), (0, 0), visible=False,
                      children=[rich_row("model_1"), rich_row("model_2"), plain_row()])
    return window((W, H), [
        panel("bg", (W, H), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "三界幻境排行", (W // 2, H - 30), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        text("rankHead", "排名", (70, H - 72), 20, "#f0e0b0", anchor=(0.5, 0.5)),
        text("timeHead", "通关时间", (170, H - 72), 20, "#f0e0b0"),
        text("memberHead", "队伍成员", (300, H - 72), 20, "#f0e0b0"),
        {"kind": "ListView", "name": "listView", "size": [ROW_W, 380], "anchor": [0, 0], "position": [40, 80],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        text("bestTimeHead", "我的最佳:", (60, 40), 20, "#cdd9e4"),
        text("bestTime", "", (160, 40), 20, GOLD),
        text("myRankHead", "我的排名:", (420, 40), 20, "#cdd9e4"),
        text("myRank", "", (520, 40), 20, GOLD),
        button("closeBtn", "X", (W - 24, H - 24), box=(48, 48)),
        templates,
    ])


def data_layout():
    # A side panel at the left, under the hero's portrait, as the other
    # dungeons' panels stand: the hero in the middle of the screen stays in
    # view.
    rows = []
    for i in (1, 2, 3):
        y = 88 - (i - 1) * 28
        rows.append(text("Text_rank_%d" % i, "", (16, y), 18, "#ffffff"))
        rows.append(text("Text_rank_score%d" % i, "", (200, y), 18, GOLD))
    return {"version": 1, "root": panel("root", (300, 250), (10, 300), children=[
        panel("bg", (300, 250), (0, 0), backgroundColor="#101722", backgroundOpacity=190),
        text("useTimeHead", "用时:", (16, 230), 18, "#cdd9e4"),
        text("curUseTime", "00:00", (80, 230), 18, GOLD),
        panel("Panel_desc", (280, 105), (10, 110)),
        *rows,
    ])}


MW, MH = 1000, 600


def main_layout():
    boxes = []
    for i in range(1, 6):
        x = 40 + i * 72
        boxes += [
            image("box_bg_%d" % i, "ui/sanjie/box_bg.png", (x, 452)),
            # the best time under its box, clear of the bar below
            text("Text_p_%d" % i, "", (x, 402), 16, "#ffffff", anchor=(0.5, 0.5)),
            button("Button_treasure_%d" % i, "", (x, 452), normal="ui/sanjie/box.png", box=(44, 40)),
            image("Image_red_%d" % i, "ui/sanjie/red.png", (x + 18, 470)),
        ]
    top = []
    for i in range(1, 4):
        y = 330 - (i - 1) * 70
        top.append(image("rank_%d" % i, "ui/common_/rank_%d.png" % i, (60, y)))
        # Clear of the place's title, which the window lays over the medal.
        top.append(panel("playerInfo_%d" % i, (350, 60), (106, y - 30), children=[
            image("headIcon", "icon/head/head_0_0.png", (30, 30)),
            text("passTime", "", (70, 30), 18, GOLD),
            *[text("playName_%d" % k, "", (130 + (k - 1) * 78, 30), 16, "#ffffff") for k in (1, 2, 3)],
        ]))
    slots = []
    # Three slots of 160 across the 540 of the list: 20 at either edge, 10 between.
    for i in range(1, 4):
        x = 20 + (i - 1) * 170
        slots.append(panel("member_bg_%d" % i, (160, 220), (x, 60), backgroundColor="#27324a",
                           backgroundOpacity=230, children=[
            panel("member", (160, 220), (0, 0), children=[
                image("headImage", "icon/head/head_0_0.png", (80, 160)),
                text("memberName", "", (80, 104), 18, "#ffffff", anchor=(0.5, 0.5)),
                text("fightValue", "", (80, 76), 16, GOLD, anchor=(0.5, 0.5)),
                image("leaderFlag", "ui/sanjie/leader.png", (24, 196)),
                panel("quard", (40, 24), (110, 186), children=[text("level", "", (20, 12), 16, "#ffffff",
                                                                     anchor=(0.5, 0.5))]),
                button("tickBtn", "踢出", (80, 30), box=(90, 36)),
            ]),
            button("add_btn", "+", (80, 110), box=(60, 60)),
        ]))
    return window((MW, MH), [
        panel("bg", (MW, MH), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "三界幻境", (MW // 2, MH - 28), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        button("closeBtn", "X", (MW - 24, MH - 24), box=(48, 48)),
        panel("closeArea", (64, 64), (MW - 56, MH - 56), touchEnabled=True),
        button("rankBtn", "排行", (380, 500), box=(90, 40)),
        text("leftCountHead", "体力:", (40, 540), 20, "#cdd9e4"),
        text("leftCount", "", (100, 540), 20, GOLD),
        text("refreshTime", "", (180, 540), 20, GOLD),
        text("refreshTxt", "后恢复1点", (240, 540), 18, "#cdd9e4"),
        text("maxTxt", "体力已满", (180, 540), 18, "#85f48a", visible=False),
        text("bestTimeHead", "最佳通关:", (40, 500), 20, "#cdd9e4"),
        text("bestTime", "", (140, 500), 20, GOLD),
        image("Slider_experience_track", "ui/sanjie/bar_bg.png", (40, 420), anchor=(0, 0.5), scale9=True,
              size=[360, 14]),
        {"kind": "LoadingBar", "name": "Slider_experience", "image": "ui/sanjie/bar.png", "scale9": True,
         "size": [360, 14], "anchor": [0, 0.5], "position": [40, 420], "percent": 0},
        *boxes,
        text("topHead", "通关排行", (40, 380), 20, "#f0e0b0"),
        *top,
        panel("teamListBg", (520, 470), (460, 60), backgroundColor="#101722", backgroundOpacity=200, children=[
            text("teamListHead", "三界幻境队伍", (260, 452), 20, "#f0e0b0", anchor=(0.5, 0.5))]),
        image("leftSplit", "ui/sanjie/split.png", (470, 300)),
        image("rightSplit", "ui/sanjie/split.png", (970, 300)),
        {"kind": "ListView", "name": "teamList", "size": [500, 360], "anchor": [0, 0], "position": [470, 140],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        button("createBtn", "创建队伍", (560, 100), box=(140, 48)),
        button("inviteListBtn", "邀请列表", (720, 100), box=(140, 48)),
        button("quickInBtn", "快速加入", (880, 100), box=(140, 48)),
        panel("teamFbBg", (540, 480), (455, 50), backgroundColor="#101722", backgroundOpacity=220, children=[
            text("teamFbName", "", (270, 456), 22, "#f0e0b0", anchor=(0.5, 0.5)),
            panel("memberList", (540, 290), (0, 120), children=slots),
            image("selelctBg", "ui/sanjie/check_bg.png", (40, 90), touchEnabled=True, children=[
                image("selelctImage", "ui/sanjie/check.png", (14, 14))]),
            text("selectTxt", "自动接受入队", (64, 90), 18, "#cdd9e4"),
            button("exitBtn", "退出队伍", (80, 36), box=(120, 44)),
            button("applyListBtn", "申请列表", (210, 36), box=(120, 44)),
            button("chatToRecruitBtn", "喊话招募", (340, 36), box=(120, 44)),
            button("enterFbBtn", "进入副本", (470, 36), box=(120, 44)),
        ]),
        button("detailBtn", "?", (380, 540), box=(40, 40)),
    ])


def team_row():
    """The row of the list of open teams: the node member_bg and its member."""
    RW, RH = 480, 72
    member = panel("member", (RW, RH), (0, 0), children=[
        image("headImage", "icon/head/head_0_0.png", (40, RH // 2), scale=0.6),
        image("leaderFlag", "ui/sanjie/leader.png", (16, RH - 14)),
        text("memberName", "", (84, 48), 20, "#ffffff"),
        text("guildName", "", (84, 20), 16, "#cdd9e4"),
        panel("quard", (48, 24), (250, 36), children=[text("level", "", (24, 12), 18, GOLD, anchor=(0.5, 0.5))]),
        text("curMemNum", "", (330, RH // 2), 20, "#85f48a", anchor=(0.5, 0.5)),
        button("tickBtn", "加入", (420, RH // 2), box=(90, 40)),
    ])
    root = {"kind": "Layout", "name": "root", "size": [RW, RH], "children": [
        panel("member_bg", (RW, RH), (0, 0), backgroundColor="#27324a", backgroundOpacity=255, children=[member])]}
    return {"version": 1, "root": root}


SW, SH = 560, 480


def side_row(answer, invite):
    """The row template `model` of the side windows."""
    RW, RH = 520, 76
    children = [
        panel("headImagebg", (64, 64), (8, 6), backgroundColor="#3a4660", backgroundOpacity=255, children=[
            image("headImage", "icon/head/head_0_0.png", (32, 32), scale=0.5)]),
        panel("namePanel", (200, 30), (84, 40)),
        panel("quard", (60, 24), (84, 10), children=[text("level", "", (0, 12), 16, GOLD)]),
    ]
    if answer:
        children += [
            text("type_member_label", "", (180, 22), 16, "#cdd9e4"),
            text("memberName", "", (260, 22), 16, "#85f48a"),
            button("refuseBtn", "拒绝", (380, RH // 2), box=(80, 40)),
            button("agreedBtn", "同意", (466, RH // 2), box=(80, 40)),
        ]
    if invite:
        children += [
            panel("selectBg", (RW, RH), (0, 0), touchEnabled=True),
            image("check", "ui/sanjie/check_bg.png", (470, RH // 2), children=[
                image("selectImage", "ui/sanjie/check.png", (14, 14), visible=False)]),
        ]
    return panel("model", (RW, RH), (0, 0), visible=False, backgroundColor="#27324a", backgroundOpacity=230,
                 children=children)


def side_layout(title, answer, invite):
    list_h = 280 if invite else 320
    children = [
        panel("bg", (SW, SH), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", title, (SW // 2, SH - 28), 24, "#f0e0b0", anchor=(0.5, 0.5)),
        button("exitBtn", "X", (SW - 24, SH - 24), box=(48, 48)),
        {"kind": "ListView", "name": "listView", "size": [520, list_h], "anchor": [0, 0], "position": [20, 80],
         "direction": "vertical", "itemsMargin": 5, "children": []},
        side_row(answer, invite),
    ]
    if answer:
        children.append(button("emptyBtn", "清空列表", (SW // 2, 40), box=(140, 44)))
    if invite:
        for i in (1, 2, 3):
            x = 20 + (i - 1) * 130
            children += [
                image("type_%d" % i, "ui/sanjie/tab.png", (x + 60, SH - 70), touchEnabled=True, scale9=True,
                      size=[120, 36]),
                text("text_%d" % i, ("仙宗", "好友", "附近")[i - 1], (x + 60, SH - 70), 18, "#fff1c4",
                     anchor=(0.5, 0.5)),
            ]
        children.append(button("applyBtn", "邀请", (SW // 2, 40), box=(140, 44)))
    return window((SW, SH), children)


def art():
    pngart.png(os.path.join(HERE, "..", "common_", "cross_sanjie.png"), 64, 64,
               lambda x, y, w, h: (220, 40, 40, 230) if abs(x - y) < 6 or abs(x + y - w + 1) < 6 else (0, 0, 0, 0))
    # The best player's mark: the word on a gold plate.
    pngart.png(os.path.join(HERE, "best.png"), 44, 24,
               cjktext.over(pngart.frame((150, 90, 20, 255), (246, 214, 0, 255), 2), 44, 24, "最佳", 16,
                            (120, 30, 10)))
    objectart.save("ui/sanjie/box_bg.png", objectart.medallion(56, (150, 160, 180, 255), (60, 70, 90, 255)))
    pngart.png(os.path.join(HERE, "box.png"), 44, 40, pngart.frame((120, 70, 20, 255), (214, 160, 60, 255), 3))
    pngart.png(os.path.join(HERE, "red.png"), 14, 14, pngart.disc((230, 40, 40, 255)))
    pngart.png(os.path.join(HERE, "bar.png"), 24, 14, pngart.frame((60, 40, 10, 255), (246, 190, 40, 255), 2))
    # The bar's track: the unfilled part, a warm brown lighter than the body.
    pngart.png(os.path.join(HERE, "bar_bg.png"), 24, 14, pngart.frame((60, 40, 10, 255), (80, 64, 46, 255), 2))
    pngart.png(os.path.join(HERE, "split.png"), 6, 400, pngart.frame((120, 110, 90, 255), (80, 70, 60, 255), 1))
    # The team leader's mark: a gold medal struck with 首.
    objectart.save("ui/sanjie/leader.png", objectart.medal(32, (246, 214, 0, 255), "首"))
    pngart.png(os.path.join(HERE, "check_bg.png"), 28, 28, pngart.frame((200, 200, 200, 255), (40, 40, 50, 255), 2))
    # The opened box is the welfare hall's (res/ui/fuli/make_layouts.py draws it).
    pngart.png(os.path.join(HERE, "check.png"), 20, 20, pngart.disc((133, 244, 138, 255)))
    # The mark of the chosen tab of a tab group.
    pngart.png(os.path.join(HERE, "..", "common_", "btn_side.png"), 32, 32,
               pngart.frame((246, 214, 0, 255), (240, 225, 190, 255), 3))
    # Frame only: the chosen tab's mark shows through it.
    pngart.png(os.path.join(HERE, "tab.png"), 24, 24, pngart.frame((120, 90, 40, 255), (0, 0, 0, 0), 2))


def main():
    write(os.path.join(HERE, "sanjieRankWin.json"), rank_layout())
    write(os.path.join(HERE, "sanjieDataWin.json"), data_layout())
    write(os.path.join(HERE, "sanjieWin.json"), main_layout())
    write(os.path.join(HERE, "sanjieApplyInfoWin.json"), side_layout("申请组队列表", True, False))
    write(os.path.join(HERE, "sanjieInviteInfoWin.json"), side_layout("邀请组队列表", True, False))
    write(os.path.join(HERE, "SanjieInviteOtherWin.json"), side_layout("邀请玩家", False, True))
    write(os.path.join(HERE, "..", "csd", "teamfb", "TeamFbMemModel.json"), team_row())
    art()
    # The titles the rank reward rows give the first three places.
    for title_id, word, colour in ((40, "三界第一", (190, 60, 40)), (41, "三界第二", (60, 110, 170)),
                                   (42, "三界第三", (90, 140, 80))):
        title_effect(title_id, word, colour)


if __name__ == "__main__":
    main()
