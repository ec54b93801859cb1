#!/usr/bin/env python3
"""Writes the activity hall's layouts (res/ui/csd/activity/) and pictures:

- "activityHallWin": the daily tab (grid, timed list, description, rewards,
  view-details and rule buttons), the activeness tab (bar, five boxes,
  target list), the box tip and the rule panel;
- the daily item "activityItem", the timed row "activity_smallItem", the
  target row "targetItem";
- the detail window "duliActivity";
- the prompt list "activityPromptWin" and its row "promptItem";
- the pictures: selected and unselected item backgrounds, the tag images,
  the timed row's background. The activities' icons, title plates and
  detail pictures are make_art.py's.

Deterministic; run from anywhere: python3 res/ui/activity/make_layouts.py"""
import colorsys
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
RES = os.path.dirname(UI)
sys.path.insert(0, UI)

import layoutart as L  # noqa: E402
import pngart  # noqa: E402

CSD = os.path.join(UI, "csd", "activity")
ART = "ui/activity/"
GOLD = "#ffe27a"
# The white captions on the coloured corner tags stand out by a dark outline.
TAG_OUTLINE = {"color": "#2a1e10", "size": 1}
CREAM = "#fff1c4"
INK = "#32373b"
BROWN = "#81380d"
GREEN = "#2c863f"
W, H = 1040, 600
BAR_X, BAR_W = 90, 860
# Where the boxes stand along the bar: the bar's percentage at each threshold.
BOX_AT = [17, 39, 59, 79, 100]


def listview(name, pos, size, direction="vertical", margin=0):
    return {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": direction, "itemsMargin": margin, "children": []}


def hall():
    # Tall enough to hold the timed list's heading above its list.
    daily = L.panel("Panel_dailyWin", (W, 560), (0, 0), [
        L.panel("gridBg", (640, 380), (16, 145), backgroundColor="#263247", backgroundOpacity=255),
        listview("ListView_activity1", (20, 150), (632, 370)),
        L.panel("listBg", (352, 380), (672, 145), backgroundColor="#263247", backgroundOpacity=255),
        L.text("timedHead", "限时活动", (848, 540), 20, GOLD, anchor=(0.5, 0.5)),
        listview("ListView_activity2", (678, 150), (340, 370), margin=4),
        L.panel("describeBg", (780, 128), (16, 10), backgroundColor="#f6efdc", backgroundOpacity=255),
        L.panel("Panel_describe", (280, 118), (26, 14)),
        L.text("rewardHead", "奖励：", (316, 122), 18, BROWN),
        L.panel("Panel_reward", (470, 90), (316, 16)),
        L.button("Button_check", "查看详情", (880, 100), box=(140, 50)),
        L.button("Button_newquestion", "规则", (880, 40), box=(140, 50)),
    ])
    boxes = []
    for i in range(1, 6):
        x = BAR_X + BAR_W * BOX_AT[i - 1] / 100.0
        boxes.append(L.button("Button_treasure%d" % (20 * i), "", (x, 470),
                              normal=("ui/fuli/box_white.png" if i <= 2 else
                                      "ui/fuli/box_yellow.png" if i <= 4 else "ui/common_/treasureClose.png")))
        boxes.append(L.image("Image_red_%d" % i, ART + "marker.png", (x, 430), scale9=True, size=[18, 26]))
        boxes.append(L.text("Text_%d" % (20 * i), str(20 * i), (x, 400), 18, CREAM, anchor=(0.5, 0.5)))
    target = L.panel("Panel_targetWin", (W, 530), (0, 0), [
        # Above the boxes' row: the first box stands where a two-digit total runs.
        L.text("activeHead", "今日活跃度：", (40, 516), 22, CREAM),
        L.text("Text_active", "0", (180, 516), 22, GOLD),
        L.image("Slider_experience_bg", ART + "bar_bg.png", (BAR_X, 430), anchor=(0, 0.5), scale9=True,
                size=[BAR_W, 18]),
        {"kind": "LoadingBar", "name": "Slider_experience", "image": ART + "bar_fill.png", "scale9": True,
         "size": [BAR_W, 18], "anchor": [0, 0.5], "position": [BAR_X, 430], "percent": 0},
        *boxes,
        L.panel("targetBg", (980, 370), (30, 10), backgroundColor="#263247", backgroundOpacity=255),
        listview("ListView_activity", (35, 15), (970, 360), margin=6),
    ], visible=False)
    tips = L.panel("Panel_tigs", (440, 280), (300, 150), [
        L.image("Image_reward_bg", ART + "reward_bg.png", (20, 100), anchor=(0, 0), scale9=True, size=[400, 96]),
        L.text("Text_reward_number", "", (220, 236), 20, CREAM, anchor=(0.5, 0.5)),
        L.button("Button_confirm", "", (220, 50), box=(150, 54), children=[
            L.text("Text_confirm", "领取", (75, 27), 22, "#3a2a14", anchor=(0.5, 0.5))]),
        L.button("close_btn", "X", (414, 254), box=(40, 40)),
    ], backgroundColor="#2e2a3a", backgroundOpacity=255, touchEnabled=True, visible=False, zOrder=20)
    question = L.panel("Panel_question", (W, H), (0, 0), [
        L.panel("questionBg", (540, 540), (250, 30), backgroundColor="#f6efdc", backgroundOpacity=255),
        listview("ListView_1", (275, 50), (490, 500), margin=8),
        L.button("Button_close", "X", (776, 556), box=(40, 40)),
    ], backgroundColor="#000000", backgroundOpacity=120, touchEnabled=True, visible=False, zOrder=30)
    doc = L.window((W, H), [
        L.text("title", "活动大厅", (W // 2, 576), 26, GOLD, anchor=(0.5, 0.5)),
        L.button("Button_day", "日常活动", (110, 562), box=(150, 50), normal=ART + "tab.png",
                 pressed=ART + "tab_on.png"),
        L.button("Button_target", "活跃度", (270, 562), box=(150, 50), normal=ART + "tab.png",
                 pressed=ART + "tab_on.png"),
        L.image("Image_red", "ui/fuli/dot.png", (340, 582), visible=False),
        daily, target, tips,
        L.panel("Panel_2", (10, 10), (0, 0), visible=False),
        question,
        L.button("button_Close", "X", (W - 26, H - 26), box=(44, 44)),
    ])
    L.write(os.path.join(CSD, "activityHallWin.json"), doc, indent=1)


def daily_item():
    item = L.image("Image_Item", ART + "activity_unselect.png", (80, 115), touchEnabled=True, children=[
        L.text("Text_name", "", (80, 206), 20, CREAM, anchor=(0.5, 0.5)),
        L.image("Image_tile", ART + "tile.png", (80, 140), children=[
            L.image("Image_icon", "ui/common_/activity_icon/1/fuben1.png", (46, 46))]),
        L.image("Image_tag", ART + "activity_1.png", (20, 196), children=[
            L.text("Text_tag", "", (14, 22), 14, "#ffffff", anchor=(0.5, 0.5), outline=TAG_OUTLINE)]),
        L.text("Text_86", "次数：", (22, 78), 17, CREAM),
        L.text("Text_number", "", (74, 78), 17, GOLD),
        L.button("Button_enter", "前往", (80, 34), box=(120, 44), children=[
            L.image("Image_red", "ui/fuli/dot.png", (112, 38), visible=False)]),
        L.image("Image_wancheng", ART + "done.png", (124, 96), visible=False),
        L.panel("panel_disable", (160, 96), (0, 0), [
            L.text("text_open_level", "", (80, 62), 18, "#ff8f6b", anchor=(0.5, 0.5)),
            L.text("text_open_day", "", (80, 30), 16, "#ff8f6b", anchor=(0.5, 0.5)),
        ], visible=False),
    ])
    doc = {"version": 1, "root": L.panel("root", (160, 230), (0, 0), [
        L.panel("Panel_1", (160, 230), (0, 0), [item])])}
    L.write(os.path.join(CSD, "activityItem.json"), doc, indent=1)


def small_item():
    bg = L.image("Image_bg", ART + "small_bg.png", (0, 0), anchor=(0, 0), scale9=True, size=[340, 100],
                 touchEnabled=True, children=[
        L.image("Image_tile", ART + "tile_small.png", (52, 50), children=[
            L.image("Image_icon", "ui/common_/activity_icon/2/activity1.png", (35, 35))]),
        L.image("Image_tag", ART + "activity_2.png", (16, 80), children=[
            L.text("Text_tag", "", (14, 22), 14, "#ffffff", anchor=(0.5, 0.5), outline=TAG_OUTLINE)]),
        L.text("Text_name", "", (104, 66), 20, CREAM),
        L.text("Text_time", "", (104, 32), 18, GOLD),
        L.button("Button_item", "参加", (278, 50), box=(100, 44)),
        L.image("Image_select", ART + "small_select.png", (0, 0), anchor=(0, 0), scale9=True, size=[340, 100],
                visible=False),
    ])
    doc = {"version": 1, "root": L.panel("root", (340, 100), (0, 0), [
        L.panel("Panel_1", (340, 100), (0, 0), [bg])])}
    L.write(os.path.join(CSD, "activity_smallItem.json"), doc, indent=1)


def target_item():
    bg = L.panel("Image_bg", (475, 84), (0, 0), [
        L.image("Image_tile", ART + "tile_small.png", (42, 42), children=[
            L.image("Image_icon", ART + "icon/taget_icon1.png", (35, 35))]),
        L.text("Text_name", "", (86, 60), 20, CREAM),
        L.text("Text_cishu", "", (86, 24), 17, CREAM),
        L.text("Text_huoyue", "", (230, 24), 17, GOLD),
        L.button("Button_item", "前往", (412, 42), box=(100, 44)),
        L.image("Image_wangcheng", ART + "done.png", (412, 42), visible=False),
    ], backgroundColor="#34425c", backgroundOpacity=255)
    doc = {"version": 1, "root": L.panel("root", (475, 84), (0, 0), [L.panel("Panel_12", (475, 84), (0, 0), [bg])])}
    L.write(os.path.join(CSD, "targetItem.json"), doc, indent=1)


def detail_win():
    doc = L.window((900, 560), [
        L.image("Image_activity_bg", "async_ui/duli_activity/1.jpg", (250, 330)),
        L.image("Image_titile", ART + "title1.png", (250, 520)),
        L.image("Image_hero", ART + "hero.png", (250, 250), visible=False),
        L.text("timeHead", "活动时间：", (30, 150), 20, CREAM),
        L.text("Text_time", "", (130, 150), 20, GOLD),
        L.text("Text_activity_des", "", (30, 126), 18, CREAM, anchor=(0, 1), areaSize=[440, 60]),
        L.text("rewardHead", "活动奖励：", (30, 44), 20, CREAM),
        L.panel("Panel_reward", (330, 80), (130, 4)),
        L.image("Image_des_bg", ART + "des_bg.png", (685, 330), scale9=True, size=[405, 300]),
        L.button("Button_question", "?", (860, 44), box=(48, 48)),
        L.button("Button_enter", "进入", (685, 44), box=(160, 56)),
        L.button("Button_return", "X", (874, 534), box=(44, 44)),
    ])
    L.write(os.path.join(CSD, "duliActivity.json"), doc, indent=1)


def prompt_win():
    doc = L.window((620, 460), [
        L.text("title", "活动提示", (310, 434), 24, GOLD, anchor=(0.5, 0.5)),
        L.button("button_Close", "X", (594, 434), box=(44, 44)),
        listview("ListView_item", (30, 90), (560, 320), margin=6),
        L.button("Button_1", "全部清除", (310, 44), box=(160, 52)),
    ])
    L.write(os.path.join(CSD, "activityPromptWin.json"), doc, indent=1)
    row = L.panel("Panel_1", (560, 90), (0, 0), [
        L.panel("Image_1", (560, 90), (0, 0), [
            L.text("Text_title", "", (20, 62), 20, GOLD),
            L.text("Text_data", "", (20, 28), 17, CREAM),
            L.button("Button_join", "参加", (488, 45), box=(110, 46)),
        ], backgroundColor="#34425c", backgroundOpacity=255)])
    L.write(os.path.join(CSD, "promptItem.json"), {"version": 1, "root": L.panel("root", (560, 90), (0, 0), [row])},
            indent=1)


# ---- pictures ----

def hue(n, s=0.6, v=0.85):
    r, g, b = colorsys.hsv_to_rgb((n * 0.137) % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def p(*parts):
    return os.path.join(RES, *parts)


def ramp(top, bottom):
    def pixel(x, y, w, h):
        t = y / max(h - 1, 1)
        c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
        edge = x < 3 or y < 3 or x >= w - 3 or y >= h - 3
        return (200, 170, 90, 255) if edge else c + (255,)
    return pixel


def stamp(x, y, w, h):
    """The done stamp: a red ring with a tick."""
    d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
    red = (214, 52, 40, 255)
    if w / 2 - 5 <= d <= w / 2 - 1:
        return red
    u, v = x / w, y / h
    if 0.22 <= u <= 0.45 and abs(v - (0.5 + (u - 0.22) * 0.9)) < 0.06:
        return red
    if 0.42 <= u <= 0.8 and abs(v - (0.7 - (u - 0.42) * 0.95)) < 0.06:
        return red
    return (0, 0, 0, 0)


def pictures():
    pngart.png(p("ui", "activity", "activity_unselect.png"), 160, 230, ramp((62, 78, 108), (38, 48, 70)))
    pngart.png(p("ui", "activity", "activity_select.png"), 160, 230, ramp((120, 96, 50), (70, 56, 30)))
    pngart.png(p("ui", "activity", "small_bg.png"), 40, 40, pngart.frame((90, 104, 130, 255), (46, 58, 82, 255), 2))
    pngart.png(p("ui", "activity", "small_select.png"), 40, 40,
               lambda x, y, w, h: (255, 214, 90, 255) if x < 3 or y < 3 or x >= w - 3 or y >= h - 3 else (0, 0, 0, 0))
    pngart.png(p("ui", "activity", "tab.png"), 40, 40, pngart.frame((170, 120, 50, 255), (96, 64, 28, 255), 3))
    pngart.png(p("ui", "activity", "tab_on.png"), 40, 40, pngart.frame((150, 96, 30, 255), (250, 222, 150, 255), 3))
    pngart.png(p("ui", "activity", "tile.png"), 92, 92, pngart.disc((30, 36, 50, 255), (214, 170, 80, 255)))
    pngart.png(p("ui", "activity", "tile_small.png"), 70, 70, pngart.disc((30, 36, 50, 255), (214, 170, 80, 255)))
    pngart.png(p("ui", "activity", "done.png"), 56, 56, stamp)
    pngart.png(p("ui", "activity", "marker.png"), 18, 26, pngart.frame((120, 80, 20, 255), (250, 214, 90, 255), 2))
    pngart.png(p("ui", "activity", "bar_bg.png"), 24, 18, pngart.frame((90, 70, 40, 255), (30, 30, 40, 255), 2))
    pngart.png(p("ui", "activity", "bar_fill.png"), 24, 18, pngart.frame((150, 100, 20, 255), (250, 196, 50, 255), 2))
    pngart.png(p("ui", "activity", "reward_bg.png"), 40, 40, pngart.frame((120, 110, 90, 255), (56, 50, 66, 255), 2))
    pngart.png(p("ui", "activity", "des_bg.png"), 40, 40, pngart.frame((170, 140, 80, 255), (40, 46, 62, 255), 3))
    pngart.png(p("ui", "activity", "hero.png"), 120, 200, lambda x, y, w, h: (
        (250, 226, 160, 255) if (x - 60) ** 2 + (y - 40) ** 2 < 26 ** 2 else
        (170, 60, 50, 255) if 30 <= x < 90 and 66 <= y < 190 else (0, 0, 0, 0)))
    # Tag kinds: 1 personal, 2 several players, 3 sect, 4 cross-server.
    for kind in range(1, 5):
        pngart.png(p("ui", "activity", "activity_%d.png" % kind), 28, 44,
                   pngart.frame((250, 230, 190, 255), hue(kind * 3, 0.7, 0.7), 2))
    # The icons, title plates and detail pictures are drawn by make_art.py, each a
    # picture of its activity.


def main():
    hall()
    daily_item()
    small_item()
    target_item()
    detail_win()
    prompt_win()
    pictures()


if __name__ == "__main__":
    main()
