#!/usr/bin/env python3
"""Writes the tabbed event containers' windows (the festival container
FestivalActivityWin.json, the server-merge container ../hefuActivity/
hefuActivity.json and the daily container ../dailyactivity/
dailyActivityWin.json: the tab menu "Panel_menu", the page area
"Panel_right", the close button "Button_break" and, in the two that hide
it, the question button "Button_quiestion"), the festival's idle double-experience page
(../csd/festivalActivity/guajishuangbei.json) and draws their pictures
(our own art: the page's background, title, lantern and caption, and the
server-merge and daily HUD icons). Run from the repository root; it writes
the same files on every run."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402
import cjktext  # noqa: E402

W, H = 1120, 630
PAGE_W, PAGE_H = 880, 590
GOLD = "#f6d600"
LIGHT = "#f0e6d2"
CLEAR = (0, 0, 0, 0)


def container(title, menu_height, question=True):
    """A container window: its title over the tab menu, the page area on the
    right, the close button and (when asked) the question button."""
    kids = [
        panel("Panel_menu", (200, menu_height), (10, 570 - menu_height), backgroundColor="#101722",
              backgroundOpacity=200),
        text("Text_title", title, (110, 596), 28, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_right", (PAGE_W, PAGE_H), (226, 16), backgroundColor="#2a1a1a", backgroundOpacity=255),
        button("Button_break", "X", (W - 26, H - 26), box=(48, 48)),
    ]
    if question:
        kids.append(button("Button_quiestion", "?", (W - 84, H - 26), box=(48, 48)))
    return window((W, H), kids)


def double_exp_page():
    """The idle double-experience page: background, title, the picture and
    its caption, the rules and the dates."""
    kids = [
        image("bg", "async_ui/festivalActivity/bg_1.png", (PAGE_W / 2, PAGE_H / 2)),
        image("img_tiltle", "async_ui/festivalActivity/title_1.png", (PAGE_W / 2, 530)),
        image("img_act_1", "async_ui/festivalActivity/img_2.png", (230, 270)),
        image("title_act_1", "async_ui/festivalActivity/text_2.png", (230, 90)),
        text("text_time_cap", "活动时间:", (450, 440), 22, GOLD),
        text("text_act_time", "", (560, 440), 22, "#8ef08a"),
        text("text_act_desc", "", (450, 380), 22, LIGHT, anchor=(0, 1)),
    ]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [PAGE_W, PAGE_H], "anchor": [0, 0],
                                   "position": [0, 0], "children": kids}}


# ---- pictures ----

def page_bg(x, y, w, h):
    """Deep red fading to dark, with a soft band of gold near the top."""
    t = y / h
    r = int(120 - 70 * t)
    g = int(24 - 10 * t)
    b = int(30 - 8 * t)
    if 0.08 < t < 0.1:
        return (200, 150, 60, 255)
    return (r, g, b, 255)


def title_banner(x, y, w, h):
    """A gold ribbon with darker ends."""
    edge = min(x, w - 1 - x)
    if edge < 18 and abs(y - h / 2) > (18 - edge) * 0.9:
        return CLEAR
    if y < 3 or y >= h - 3:
        return (150, 90, 20, 255)
    shade = int(30 * math.sin(math.pi * y / h))
    return (210 + shade // 2, 150 + shade, 40, 255)


def lantern(x, y, w, h):
    """A red lantern with gold caps and a tassel."""
    cx = w / 2
    if y < h * 0.12:
        return (230, 180, 60, 255) if abs(x - cx) < w * 0.18 else CLEAR
    if y > h * 0.84:
        return (230, 180, 60, 255) if abs(x - cx) < 4 + (y - h * 0.84) * 0.3 else CLEAR
    ry = (y - h * 0.48) / (h * 0.36)
    rx = (x - cx) / (w * 0.46)
    if rx * rx + ry * ry > 1:
        return CLEAR
    rib = abs(math.sin((x - cx) / (w * 0.46) * math.pi * 2.5)) < 0.12
    return (170, 20, 20, 255) if rib else (225, 45, 35, 255)


def caption_plate(x, y, w, h):
    """A dark plate with a gold rim (the picture's caption)."""
    if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
        return (230, 180, 60, 255)
    stripe = (x // 14 + y // 14) % 2 == 0
    return (90, 20, 20, 255) if stripe else (110, 28, 26, 255)


def hud_icon(fill, mark):
    """A round HUD icon: a gold rim round `fill`, the pale mark where mark(x, y, w, h) holds."""
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        if d > w / 2 - 1:
            return CLEAR
        if d > w / 2 - 5:
            return (240, 200, 90, 255)
        return (255, 240, 180, 255) if mark(x, y, w, h) else fill
    return pixel


def two_swords(x, y, w, h):
    return abs((x - w / 2) - (y - h / 2)) < 4 or abs((x - w / 2) + (y - h / 2)) < 4


def calendar(x, y, w, h):
    inside = w * 0.28 < x < w * 0.72 and h * 0.3 < y < h * 0.72
    return inside and (abs(y - h * 0.4) < 3 or (x // 8 + y // 8) % 3 == 0)


def pictures():
    asy = os.path.join(RES, "async_ui", "festivalActivity")
    pngart.png(os.path.join(asy, "bg_1.png"), PAGE_W, PAGE_H, page_bg)
    pngart.png(os.path.join(asy, "title_1.png"), 420, 64,
               cjktext.over(title_banner, 420, 64, "双倍经验", 40, (120, 30, 10), stroke=(255, 236, 170), stroke_width=2,
                            spacing=8))
    pngart.png(os.path.join(asy, "img_2.png"), 220, 300, lantern)
    pngart.png(os.path.join(asy, "text_2.png"), 240, 56,
               cjktext.over(caption_plate, 240, 56, "挂机经验翻倍", 30, (255, 236, 170), stroke=(60, 10, 10),
                            stroke_width=2))
    icons = os.path.join(UI, "mainpanel", "icon")
    pngart.png(os.path.join(icons, "hefu.png"), 70, 70, hud_icon((60, 90, 170, 255), two_swords))
    pngart.png(os.path.join(icons, "daily.png"), 70, 70, hud_icon((60, 140, 80, 255), calendar))


def main():
    write(os.path.join(HERE, "FestivalActivityWin.json"), container("欢度新春", 414, question=False), indent=1)
    write(os.path.join(UI, "hefuActivity", "hefuActivity.json"), container("合服争霸", 514), indent=1)
    write(os.path.join(UI, "dailyactivity", "dailyActivityWin.json"), container("每日活动", 514), indent=1)
    write(os.path.join(UI, "csd", "festivalActivity", "guajishuangbei.json"), double_exp_page(), indent=1)
    pictures()


if __name__ == "__main__":
    main()
