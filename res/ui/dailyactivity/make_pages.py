#!/usr/bin/env python3
"""Writes the pages of the daily container (每日活动) that its own folder
builds, and draws their pictures (our own art):

- the tier pages ../csd/dailyactivity/happy_recharge_layer.json (欢乐累充),
  hundred_return_layer.json (百倍返利), consumeback_layer.json (消费好礼) and
  rapid_award_layer.json (单笔充值): the amount "Text_money", the countdown
  "Text_time", the button "Button_go" and the tier list "ListView_award"
  (rows of ../csd/yunying/award_item3.json);
- the draw pages consume_turntable_layer.json (消费转盘, eight sectors round
  a wheel) and yiyuan_layer.json (聚宝盆, six sectors over a bowl): the
  sector places "Panel_sector_<n>", the hit frame "Image_hit", "Text_money",
  "Text_left", "Text_rule", "Text_time" and "Button_draw";
- the daily limited purchase meirixiangou_layer.json (每日限购, the goods
  list "ListView_goods") and its goods row xiangou_item.json;
- the banners, wheel, bowl and hit frame under ui/dailyactivity/.
Run from anywhere; it writes the same files on every run."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from layoutart import button, image, listview, panel, text, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

PAGE_W, PAGE_H = 880, 590
GOLD = "#f6d600"
LIGHT = "#f0e6d2"
GREEN = "#8ef08a"
CLEAR = (0, 0, 0, 0)
ART = "ui/dailyactivity/"
CSD = os.path.join(UI, "csd", "dailyactivity")

# Each page's name, title, description and body colour.
TIERS = {
    "happy_recharge": ("欢乐累充", "活动期间每日累计充值达到档位，即可领取对应奖励", "#3a1424",
                       "今日累计充值", "前往充值"),
    "hundred_return": ("百倍返利", "充值达到档位即返百倍价值好礼，每档限领一次", "#2c1a3c",
                       "活动累计充值", "前往充值"),
    "consumeback": ("消费好礼", "活动期间累计消费元宝达到档位，即可领取好礼", "#14283a",
                    "今日累计消费", "前往商城"),
    "rapid_award": ("单笔充值", "单笔充值达到档位即可领取，每档限领一次", "#1c2e20",
                    "最大单笔充值", "前往充值"),
}


def doc(kids):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [PAGE_W, PAGE_H], "anchor": [0, 0],
                                   "position": [0, 0], "children": kids}}


def head(name, title, desc, colour):
    """The opaque body, the banner with the page's title and its one-line rule."""
    return [
        panel("Panel_bg", (PAGE_W, PAGE_H), (0, 0), backgroundColor=colour, backgroundOpacity=255),
        image("Image_banner", ART + "banner_%s.png" % name, (PAGE_W / 2, 545)),
        text("Text_page_title", title, (40, 555), 30, GOLD),
        text("Text_desc", desc, (40, 515), 18, LIGHT),
    ]


def countdown(x, y):
    return [text("Text_leftcap", "今日剩余：", (x, y), 18, LIGHT), text("Text_time", "", (x + 95, y), 18, GREEN)]


def tier_page(name):
    title, desc, colour, caption, go = TIERS[name]
    return doc(head(name, title, desc, colour) + [
        text("Text_cap", caption + "：", (40, 470), 20, LIGHT),
        text("Text_money", "0", (185, 470), 20, GREEN),
        text("Text_unit", "元宝", (245, 470), 20, LIGHT),
    ] + countdown(440, 470) + [
        button("Button_go", go, (790, 470), box=(130, 48)),
        listview("ListView_award", (660, 430), (110, 16)),
    ])


def sector(n, x, y):
    """A sector place, 90 x 90 centred on (x, y), over a plate."""
    return panel("Panel_sector_%d" % n, (90, 90), (x - 45, y - 45), [image("Image_plate", ART + "sector.png", (45, 45))])


def draw_side(caption, leftcap, draw):
    return [
        text("Text_cap", caption, (520, 430), 20, LIGHT),
        text("Text_money", "0", (640, 430), 20, GREEN),
        text("Text_leftnum", leftcap, (520, 390), 20, LIGHT),
        text("Text_left", "0", (640, 390), 20, GREEN),
        text("Text_rule", "", (520, 350), 18, GOLD),
        button("Button_draw", draw, (660, 260), box=(170, 60), size=24),
    ] + countdown(520, 160)


def turntable_page():
    cx, cy, r = 260, 235, 150
    kids = head("turntable", "消费转盘", "每日消费元宝即可获得抽奖次数，次数当日有效", "#2a1a10")
    kids.append(image("Image_wheel", ART + "wheel.png", (cx, cy)))
    for n in range(1, 9):
        a = math.pi / 2 - (n - 1) * math.pi / 4
        kids.append(sector(n, round(cx + r * math.cos(a)), round(cy + r * math.sin(a))))
    kids.append(image("Image_hit", ART + "hit.png", (cx, cy + r), visible=False))
    kids += draw_side("今日消费：", "剩余次数：", "抽 奖")
    return doc(kids)


def yiyuan_page():
    kids = head("yiyuan", "聚宝盆", "投入元宝聚宝一次，必得盆中一件珍宝", "#102a2a")
    kids.append(image("Image_bowl", ART + "bowl.png", (260, 130)))
    for n in range(1, 7):
        row, col = divmod(n - 1, 3)
        kids.append(sector(n, 140 + col * 120, 420 - row * 110))
    kids.append(image("Image_hit", ART + "hit.png", (140, 420), visible=False))
    kids += draw_side("已投元宝：", "今日次数：", "聚 宝")
    return doc(kids)


def xiangou_page():
    return doc(head("xiangou", "每日限购", "每日特惠商品限量购买，次日刷新", "#2a2014") + countdown(520, 470) + [
        listview("ListView_goods", (800, 440), (40, 16)),
    ])


def xiangou_item():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [800, 110], "anchor": [0, 0],
                                   "position": [0, 0], "children": [panel("Panel_item", (800, 110), (0, 0), [
        image("Image_row_bg", ART + "goods_bg.png", (400, 55)),
        panel("Panel_slot", (82, 82), (20, 14)),
        text("Text_name", "", (120, 78), 20, GOLD),
        text("Text_limit", "", (120, 35), 18, LIGHT),
        text("Text_origcap", "原价：", (380, 75), 18, LIGHT),
        text("Text_original", "0", (440, 75), 18, LIGHT),
        text("Text_pricecap", "现价：", (380, 35), 20, LIGHT),
        text("Text_price", "0", (440, 35), 20, GREEN),
        text("Text_priceunit", "元宝", (495, 35), 20, LIGHT),
        button("Button_buy", "购买", (710, 55), box=(120, 48)),
        image("Image_over", ART + "over.png", (710, 55), visible=False,
              children=[text("Text_over_mark", "已售罄", (60, 22), 18, "#f0f0f0", anchor=(0.5, 0.5))]),
    ])]}}


# ---- pictures ----

def banner(top, bottom):
    def pixel(x, y, w, h):
        t = y / max(1, h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        edge = y >= h - 3
        return (230, 190, 90, 255) if edge else c + (255,)
    return pixel


def wheel(x, y, w, h):
    dx, dy = x - w / 2 + 0.5, y - h / 2 + 0.5
    d = math.hypot(dx, dy)
    if d > w / 2 - 1:
        return CLEAR
    if d > w / 2 - 10:
        return (230, 180, 60, 255)
    k = int(((math.atan2(dy, dx) + math.pi) / (2 * math.pi)) * 8) % 8
    return (150, 40, 40, 255) if k % 2 else (110, 30, 60, 255)


def hit(x, y, w, h):
    inner = 6 <= x < w - 6 and 6 <= y < h - 6
    return CLEAR if inner else (255, 230, 80, 255)


def pictures():
    art = os.path.join(UI, "dailyactivity")
    hues = {"happy_recharge": ((150, 40, 70), (70, 16, 36)), "hundred_return": ((110, 60, 160), (44, 26, 70)),
            "consumeback": ((40, 100, 160), (16, 40, 64)), "rapid_award": ((50, 130, 70), (20, 50, 30)),
            "turntable": ((160, 90, 30), (60, 30, 12)), "yiyuan": ((30, 130, 130), (12, 50, 50)),
            "xiangou": ((150, 110, 40), (60, 42, 16))}
    for name, (top, bottom) in hues.items():
        pngart.png(os.path.join(art, "banner_%s.png" % name), PAGE_W, 90, banner(top, bottom))
    pngart.png(os.path.join(art, "wheel.png"), 400, 400, wheel)
    objectart.save("ui/dailyactivity/bowl.png", objectart.bowl(300, 150))
    pngart.png(os.path.join(art, "sector.png"), 90, 90, pngart.frame((230, 180, 60, 255), (40, 24, 20, 255), 2))
    pngart.png(os.path.join(art, "hit.png"), 100, 100, hit)
    pngart.png(os.path.join(art, "goods_bg.png"), 800, 106, pngart.frame((230, 180, 60, 255), (60, 40, 24, 255), 2))
    pngart.png(os.path.join(art, "over.png"), 120, 44, pngart.frame((170, 170, 170, 255), (100, 100, 100, 255), 2))


def main():
    for name in TIERS:
        write(os.path.join(CSD, "%s_layer.json" % name), tier_page(name), indent=1)
    write(os.path.join(CSD, "consume_turntable_layer.json"), turntable_page(), indent=1)
    write(os.path.join(CSD, "yiyuan_layer.json"), yiyuan_page(), indent=1)
    write(os.path.join(CSD, "meirixiangou_layer.json"), xiangou_page(), indent=1)
    write(os.path.join(CSD, "xiangou_item.json"), xiangou_item(), indent=1)
    pictures()


if __name__ == "__main__":
    main()
