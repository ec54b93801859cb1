#!/usr/bin/env python3
"""Writes the mechanism treasury's windows "LimitmachineWin" (the route of
five treasuries with the head marker, the pool, the price, the countdown,
the featured pet and skill, the own results and the all-server scroller) and
"LimitmachineAwardWin" (a treasury's pool preview), the five treasury name
plates (each with its treasury's name of the client's table), the ring and route pictures, the UI effects the window plays (new
style 206 selection frame, 207 the hero's treasury, 208 a ring, 209 the name
plate's flash, 300 the pool's arrival burst) and the featured pet (show
model 1103). Our own art. Run from the repository root."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import cjktext  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

W, H = 1100, 600
GOLD = "#f6d600"
PALE = "#fff1c4"
CENTRE = (574.72, 238.03)
ROUTE = [(370.44, 166.82), (389.90, 357.23), (569.20, 440.12), (748.79, 357.87), (773.41, 167.25)]
PLATES = [(150, 110, 70), (190, 190, 200), (230, 190, 60), (60, 180, 120), (150, 80, 220)]


def plate(colour):
    def pixel(x, y, w, h):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return (240, 210, 130, 255)
        shade = 0.75 + 0.25 * math.sin(x / 11.0)
        return (int(colour[0] * shade), int(colour[1] * shade), int(colour[2] * shade), 255)
    return pixel


def treasury_names():
    """The treasuries' names of the client's table, by treasury number: the
    window shows the plate of the treasury the hero stands in."""
    with open(os.path.join(RES, "data", "config", "yunying", "JiGuanBaoKuConf.json"), encoding="utf-8") as f:
        rows = json.load(f)
    return [row["BaoKuName"] for row in sorted(rows, key=lambda row: row["index"])]


def route(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2)
    if abs(d - w / 2 + 6) < 3:
        return (150, 120, 70, 200)
    return (0, 0, 0, 0)


def ring_pic(colour, width=5):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
        if w / 2 - width - 1 < d < w / 2 - 1:
            return colour
        return (0, 0, 0, 0)
    return pixel


def frame_pic(x, y, w, h):
    edge = min(x, y, w - 1 - x, h - 1 - y)
    return (120, 230, 255, 255 - edge * 40) if edge < 5 else (0, 0, 0, 0)


def flash(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2) / (w / 2)
    return (255, 245, 200, int(220 * max(0.0, 1 - d)))


def beast(x, y, w, h):
    """The featured pet: a mechanical owl of brass and blue."""
    cx, cy = w / 2, h * 0.5
    for ex in (-0.14, 0.14):
        if math.hypot(x - (cx + ex * w), y - h * 0.4) < w * 0.07:
            return (120, 220, 255, 255)
    d = math.hypot((x - cx) / (w * 0.32), (y - cy) / (h * 0.4))
    if d <= 1:
        k = 1 - d
        return (int(150 + 80 * k), int(110 + 60 * k), int(40 + 40 * k), 255)
    if abs(y - h * 0.15) < 6 and abs(x - cx) < w * 0.3:
        return (110, 80, 30, 255)
    return (0, 0, 0, 0)


def effect(eid, sprite, loop, frames=30, pulse=True):
    tracks = [{"target": "Node/Sprite_1", "property": "opacity",
               "keyframes": [{"frame": 0, "value": 255}, {"frame": frames // 2, "value": 140},
                             {"frame": frames - 1, "value": 255 if loop else 0}]}]
    if not loop:
        tracks.append({"target": "Node/Sprite_1", "property": "scale",
                       "keyframes": [{"frame": 0, "value": 0.6}, {"frame": frames - 1, "value": 1.4}]})
    doc = {"version": 1, "root": {"kind": "Node", "name": f"effect_{eid}", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": sprite, "anchor": [0.5, 0.5], "blend": "additive"}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": frames - 1, "loop": loop}],
                     "tracks": tracks}}
    write(os.path.join(UI, "frame_res", "csb", "new_uieffect", str(eid), "act_all.json"), doc, indent=1)


def effects():
    base = os.path.join(RES, "frame_res", "effect", "machine")
    pngart.png(os.path.join(base, "frame.png"), 72, 72, frame_pic)
    pngart.png(os.path.join(base, "here.png"), 96, 96, ring_pic((255, 210, 80, 255), 7))
    pngart.png(os.path.join(base, "ring.png"), 90, 90, ring_pic((120, 200, 255, 200), 4))
    pngart.png(os.path.join(base, "flash.png"), 160, 80, flash)
    pngart.png(os.path.join(base, "burst.png"), 200, 200, flash)
    effect(206, "frame_res/effect/machine/frame.png", True)
    effect(207, "frame_res/effect/machine/here.png", True)
    effect(208, "frame_res/effect/machine/ring.png", True, 60)
    effect(209, "frame_res/effect/machine/flash.png", False, 18)
    effect(300, "frame_res/effect/machine/burst.png", False, 18)


def pet_show():
    pngart.png(os.path.join(RES, "frame_res", "uishow", "pet", "1103", "0.png"), 160, 160, beast)
    show = {"version": 1, "root": {"kind": "Node", "name": "uishow_pet_1103", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uishow/pet/1103/0.png", "anchor": [0.5, 0]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "position",
                                 "keyframes": [{"frame": 0, "value": [0, 0], "ease": "sineInOut"},
                                               {"frame": 30, "value": [0, 10], "ease": "sineInOut"},
                                               {"frame": 59, "value": [0, 0], "ease": "sineInOut"}]}]}}
    write(os.path.join(UI, "frame_res", "csb", "uishow", "pet", "1103", "act_all.json"), show)


def main_window():
    rings = []
    for i, (x, y) in enumerate(ROUTE, start=1):
        rings.append(panel(f"circle_in_{i}", (90, 90), (x, y), anchor=[0.5, 0.5], children=[
            image(f"ring_{i}", "ui/machine_lottery/ring.png", (45, 45)),
            text(f"ring_no_{i}", str(i), (45, 45), 22, PALE, anchor=(0.5, 0.5))]))
    pool = panel("itemPanel", (310, 170), (CENTRE[0] - 155, CENTRE[1] - 95), children=[
        panel("scaleImage", (310, 170), (0, 0))])
    doc = window((W, H), [
        text("title", "机关宝库", (W // 2, H - 26), 28, "#f0e0b0", anchor=(0.5, 0.5)),
        text("timeHead", "活动倒计时:", (820, H - 26), 18, PALE),
        text("leftTime", "", (925, H - 26), 18, GOLD),
        image("routeRing", "ui/machine_lottery/route.png", CENTRE),
        *rings,
        pool,
        image("imageName", "ui/machine_lottery/item_1.png", (CENTRE[0], CENTRE[1] + 100)),
        image("headImage", "ui/machine_lottery/head_frame.png", ROUTE[0], anchor=(0.5, 0.0), children=[
            image("headIcon", "icon/head/icon_head_0_0.png", (32, 32), scale=0.55)]),
        panel("Panel_2", (260, 200), (20, 365)),
        image("skillBg", "ui/machine_lottery/head_frame.png", (60, 335)),
        image("skillIcon", "icon/skill/1.png", (60, 335), scale=0.7),
        text("skillHead", "专属技能", (100, 335), 16, PALE),
        panel("descPanel", (270, 150), (20, 150)),
        text("myHead", "我的记录", (20, 132), 18, GOLD),
        {"kind": "ListView", "name": "myListView", "size": [260, 110], "anchor": [0, 0], "position": [20, 16],
         "direction": "vertical", "itemsMargin": 4, "children": []},
        text("allHead", "全服记录", (870, 550), 18, GOLD),
        panel("allServerRecordPanel", (230, 180), (860, 350), backgroundColor="#0c1018", backgroundOpacity=255),
        text("text_lottery_desc", "", (CENTRE[0], 112), 18, PALE, anchor=(0.5, 0.5)),
        image("goldIcon", "icon/money/s1.png", (CENTRE[0] - 30, 86)),
        text("yuanbaoNum", "0", (CENTRE[0] - 12, 86), 20, GOLD),
        text("Text_6", "可用绑定元宝", (CENTRE[0] + 60, 86), 16, "#85f48a"),
        button("tanbaoBtn", "探宝", (CENTRE[0], 44), box=(160, 56)),
        button("closeBtn", "X", (W - 24, H - 24), box=(40, 40)),
    ])
    write(os.path.join(HERE, "LimitmachineWin.json"), doc)


def award_window():
    w, h = 520, 420
    doc = window((w, h), [
        text("title", "", (w // 2, h - 28), 24, "#f0e0b0", anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "listView", "size": [445, 270], "anchor": [0, 0], "position": [40, 80],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        text("Text_6_0", "", (w // 2, 50), 18, PALE, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (w - 24, h - 24), box=(40, 40)),
    ])
    write(os.path.join(HERE, "LimitmachineAwardWin.json"), doc)


def hud_icon():
    """The event's HUD icon: a shut chest inside a bronze cog on a dark disc."""
    img = objectart.Image(70, 70)
    for k in range(12):
        a = k / 12 * 2 * math.pi
        img.disc(35 + math.cos(a) * 29, 35 + math.sin(a) * 29, 5, lambda x, y, d: (200, 150, 70, 255))
    img.disc(35, 35, 30, lambda x, y, d: (200, 150, 70, 255))
    img.disc(35, 35, 26, lambda x, y, d: objectart.mix((70, 60, 90, 255), (30, 24, 40, 255), d))
    objectart.paste(img, objectart.chest(40), 15, 13)
    return img


def main():
    objectart.save("ui/mainpanel/icon/jiguanbaoku.png", hud_icon())
    for i, (colour, name) in enumerate(zip(PLATES, treasury_names()), start=1):
        pngart.png(os.path.join(HERE, f"item_{i}.png"), 160, 44,
                   cjktext.over(plate(colour), 160, 44, name, 26, (255, 250, 230),
                                stroke=tuple(int(c * 0.35) for c in colour), stroke_width=2))
    pngart.png(os.path.join(HERE, "route.png"), 460, 460, route)
    pngart.png(os.path.join(HERE, "ring.png"), 84, 84, ring_pic((200, 170, 90, 255)))
    objectart.save("ui/machine_lottery/head_frame.png", objectart.medallion(64, (240, 200, 90, 255), (40, 30, 50, 255)))
    effects()
    pet_show()
    main_window()
    award_window()


if __name__ == "__main__":
    main()
