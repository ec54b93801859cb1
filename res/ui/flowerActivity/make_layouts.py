#!/usr/bin/env python3
"""Writes the ranking pages of the flower family and their pictures (our own):

- the flower-giving, charm and recharge page csd/FlowerActivity/flowerLayer
  (first place on the left, rewards and own rank on the right, the
  invitation panel "Panel_invite" over it) with its friend row
  csd/FlowerActivity/friend_item and reward row
  csd/wonderfulActivity/award_item_3;
- the spending-rank page csd/wonderfulActivity/kf_cost_rank_layer with its
  reward row csd/wonderfulActivity/award_item_2;
- the rank-list window kfActRank/KfActRankWin;
- the backgrounds under async_ui/flowerActivity and async_ui/wonderfulActivity
  and the medals ui/wonderfulActivity/mingci_1..3.png (make_sheets.py packs
  them into the sheet ui/wonderfulActivity/0.png the pages load).
Deterministic; run from anywhere, then res/ui/make_sheets.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

PAGE_W, PAGE_H = 880, 590
ROW_W = 560
GOLD = "#f6d600"
LIGHT = "#f0e6d2"
INK = "#3a2a14"
GREEN = "#8ef08a"
CLEAR = (0, 0, 0, 0)


def listview(name, pos, size, margin=6):
    return {"kind": "ListView", "name": name, "position": list(pos), "size": list(size), "anchor": [0, 0],
            "direction": "vertical", "itemsMargin": margin, "touchEnabled": True}


def doc(w, h, kids):
    return {"version": 1, "root": panel("root", (w, h), (0, 0), kids)}


def ranking_page(own_rank_bg, invite):
    """The shared arrangement of both ranking pages."""
    kids = [
        image("Image_bg", "async_ui/wonderfulActivity/bg_4.png", (PAGE_W / 2, PAGE_H / 2)),
        # The first place.
        image("Image_playerBg", "async_ui/flowerActivity/playerBg2.png", (150, 320)),
        text("Text_firstCap", "榜首", (150, 545), 22, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_chenghao", (220, 60), (40, 460)),
        panel("Panel_model", (200, 200), (50, 250)),
        text("Text_firstName", "虚位以待", (150, 140), 20, LIGHT, anchor=(0.5, 0.5)),
        text("Text_firstGuild", "", (150, 112), 18, GREEN, anchor=(0.5, 0.5)),
        text("Text_leftTime", "", (20, 575), 18, GREEN),
        button("Button_rank", "排行榜", (80, 50), box=(120, 48)),
        button("Button_good", "点赞", (220, 50), box=(120, 48), noticePos=[112, 40]),
        # The rewards and the own rank.
        text("Text_rewardCap", "排名奖励", (320, 570), 22, GOLD),
        listview("ListView_award", (310, 150), (ROW_W, 400)),
        image("Image_myRankBg", own_rank_bg, (310 + ROW_W / 2, 110)),
        text("Text_myRankCap", "我的排名：", (326, 110), 20, INK),
        text("Text_myRank", "", (430, 110), 20, "#b03020"),
        text("Text_noRank", "未上榜", (430, 110), 20, "#5a4a3a"),
        text("Text_amountCap", "", (560, 110), 20, INK),
        text("Text_myAmount", "0", (720, 110), 20, "#b03020"),
        text("Text_tip", "", (320, 45), 16, LIGHT),
        button("Button_action", "", (790, 45), box=(140, 52)),
    ]
    if invite:
        kids.append(panel("Panel_invite", (PAGE_W, PAGE_H), (0, 0), [
            panel("Panel_inviteBox", (440, 440), (220, 70), [
                text("Text_inviteTitle", "邀请在线好友送礼", (220, 410), 22, GOLD, anchor=(0.5, 0.5)),
                listview("ListView_friend", (20, 50), (400, 340)),
                text("Text_inviteClose", "点击空白处关闭", (220, 24), 16, LIGHT, anchor=(0.5, 0.5)),
            ], backgroundColor="#1c2433", backgroundOpacity=240),
        ], backgroundColor="#000000", backgroundOpacity=150, visible=False, touchEnabled=True))
    return doc(PAGE_W, PAGE_H, kids)


def award_item_3():
    return doc(ROW_W, 100, [panel("Panel_item", (ROW_W, 100), (0, 0), [
        image("Image_bg", "async_ui/wonderfulActivity/awardBtnBg2.png", (ROW_W / 2, 50), scaleX=ROW_W / 840.0),
        image("Image_scale9", "async_ui/wonderfulActivity/awardBtnScale9.png", (88, 50), scaleX=1.12),
        image("Image_medal", "ui/wonderfulActivity/mingci_1.png", (85, 60), visible=False),
        text("Text_rank", "", (85, 62), 22, INK, anchor=(0.5, 0.5)),
        text("Text_caption", "", (85, 30), 18, "#6a4a14", anchor=(0.5, 0.5)),
        panel("Panel_icons", (380, 84), (170, 8)),
    ])])


def award_item_2():
    return doc(ROW_W, 130, [panel("Panel_item", (ROW_W, 130), (0, 0), [
        image("Image_bg", "async_ui/wonderfulActivity/item_bg_4.png", (ROW_W / 2, 65)),
        panel("Panel_title", (520, 30), (20, 92)),
        panel("Panel_icons", (520, 80), (20, 8)),
    ])])


def friend_item():
    return doc(400, 80, [panel("Panel_item", (400, 80), (0, 0), [
        image("Image_rowBg", "async_ui/flowerActivity/rankBg2.png", (200, 40), scaleX=400 / 560.0, scaleY=1.5),
        image("Image_head", "icon/head/icon_head_1_1.png", (44, 40), scale=0.6),
        text("Text_name", "", (96, 52), 20, INK),
        text("Text_level", "", (96, 24), 16, "#6a4a14"),
        button("Button_invite", "邀请", (334, 40), box=(100, 44)),
    ])])


def rank_window():
    return window((600, 500), [
        text("Text_title", "排行榜", (300, 470), 26, GOLD, anchor=(0.5, 0.5)),
        text("Text_head", "名次  名字  仙宗  等级  数量", (36, 436), 18, GREEN),
        listview("ListView_rank", (30, 90), (540, 330), margin=4),
        text("Text_myRankCap", "我的排名：", (40, 50), 20, LIGHT),
        text("Text_myRank", "未上榜", (150, 50), 20, GOLD),
        text("Text_myAmountCap", "数量：", (320, 50), 20, LIGHT),
        text("Text_myAmount", "0", (390, 50), 20, GOLD),
        button("closeBtn", "X", (574, 474), box=(48, 48)),
    ])


def gradient(top, bottom):
    def pixel(x, y, w, h):
        t = y / max(1, h - 1)
        return tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
    return pixel


def medal(fill, mark):
    """A round medal with its rank's number of bars."""
    ring = (250, 240, 200, 255)

    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        if d > w / 2 - 1:
            return CLEAR
        if d > w / 2 - 5:
            return ring
        for k in range(mark):
            cx = w / 2 + (k - (mark - 1) / 2) * 10
            if abs(x - cx) < 3 and abs(y - h / 2) < 12:
                return ring
        return fill
    return pixel


def art():
    flower = os.path.join(RES, "async_ui", "flowerActivity")
    wonder = os.path.join(RES, "async_ui", "wonderfulActivity")
    pngart.png(os.path.join(wonder, "bg_4.png"), PAGE_W, PAGE_H, gradient((70, 30, 60, 255), (24, 12, 28, 255)))
    pngart.png(os.path.join(flower, "playerBg2.png"), 280, 500, gradient((120, 50, 90, 230), (50, 20, 50, 230)))
    pngart.write(os.path.join(flower, "rankBg2.png"), ROW_W, 50,
                 pngart.rounded(ROW_W, 50, (240, 228, 200, 255), (176, 138, 60, 255), 10))
    pngart.write(os.path.join(wonder, "item_bg_4.png"), ROW_W, 126,
                 pngart.rounded(ROW_W, 126, (236, 226, 204, 255), (176, 138, 60, 255), 10))
    medals = os.path.join(UI, "wonderfulActivity")
    for n, fill in ((1, (230, 180, 40, 255)), (2, (170, 180, 196, 255)), (3, (196, 120, 60, 255))):
        pngart.png(os.path.join(medals, "mingci_%d.png" % n), 64, 64, medal(fill, n))


def main():
    csd = os.path.join(UI, "csd")
    write(os.path.join(csd, "FlowerActivity", "flowerLayer.json"),
          ranking_page("async_ui/flowerActivity/rankBg2.png", True), indent=1)
    write(os.path.join(csd, "FlowerActivity", "friend_item.json"), friend_item(), indent=1)
    write(os.path.join(csd, "wonderfulActivity", "award_item_3.json"), award_item_3(), indent=1)
    write(os.path.join(csd, "wonderfulActivity", "kf_cost_rank_layer.json"),
          ranking_page("async_ui/wonderfulActivity/item_bg_4.png", False), indent=1)
    write(os.path.join(csd, "wonderfulActivity", "award_item_2.json"), award_item_2(), indent=1)
    write(os.path.join(UI, "kfActRank", "KfActRankWin.json"), rank_window(), indent=1)
    art()


if __name__ == "__main__":
    main()
