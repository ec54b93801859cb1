#!/usr/bin/env python3
"""Writes the layouts and pictures of the small solo dungeons:

- the treasure wave dungeon's window "fabaoFbWin" (fabaofb/fabaoFbWin.json)
  and its top layer (csd/fabaofb/fabaofb_msg_layer.json);
- the dungeon-name banner (csd/fabaofb/fbname2_ayer.json);
- the personal boss's side panel (personal_boss/personalBossWin.json);
- the six-realms boss window (liudaolunhui/liudaolunhuiWin.json);
- the idle hunt window (guaji/guaJiWin.json);
- their pictures under ui/fabaofb/ (bar back and fill, the slide arrow, the
  banner's scroll and the panels' frames).

Our own layouts and plain shapes; needs only Python and writes the same
bytes on every run. Run from anywhere:

    python3 res/ui/fabaofb/make_layouts.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

ART = "ui/fabaofb/"
PALE = "#f0e0b0"
GOLD = "#f6d600"
CREAM = "#fff6c7"
INK = "#32373b"


def bar(name, size, pos, percent=0):
    return {"kind": "LoadingBar", "name": name, "image": ART + "bar_fill.png", "scale9": True, "size": list(size),
            "anchor": [0, 0.5], "position": list(pos), "percent": percent}


def bar_back(name, size, pos):
    return image(name, ART + "bar_bg.png", pos, anchor=(0, 0.5), scale9=True, size=list(size))


def node(size, children):
    """A free node's layout: a root of that size at the origin."""
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0, 0],
                                   "position": [0, 0], "children": list(children)}}


def fabao_win():
    W, H = 820, 520
    return window((W, H), [
        text("title", "法宝秘境", (W // 2, H - 30), 28, PALE, anchor=(0.5, 0.5)),
        button("Button_close", "X", (W - 30, H - 30), box=(48, 48)),
        image("Image_banner", ART + "banner.png", (W // 2, 360)),
        text("countHead", "今日剩余次数：", (60, 250), 22, PALE),
        text("Text_count", "", (220, 250), 22, GOLD),
        panel("Panel_desc", (700, 80), (60, 150)),
        text("awardHead", "可获得奖励", (60, 140), 22, PALE),
        panel("Panel_award", (560, 100), (40, 20)),
        button("Button_go", "前往挑战", (W - 120, 70), box=(180, 64), size=24),
    ])


def top_layer():
    return node((300, 170), [
        panel("Panel_bg", (290, 170), (0, 0), backgroundColor="#141c2a", backgroundOpacity=200, children=[
            text("timeHead", "剩余时间：", (14, 146), 20, PALE),
            text("Text_time", "", (116, 146), 20, GOLD),
            text("waveHead", "波数：", (14, 112), 20, PALE),
            text("Text_wave", "", (76, 112), 20, CREAM),
            text("Text_monster", "", (14, 78), 20, CREAM),
            text("Text_kill", "", (270, 78), 20, GOLD, anchor=(1, 0.5)),
            bar_back("LoadingBar_bg", (262, 18), (14, 40)),
            bar("LoadingBar_kill", (262, 18), (14, 40)),
        ]),
        button("Button_arrow", "", (300, 85), normal=ART + "arrow.png"),
    ])


def name_banner():
    return node((400, 90), [
        image("Image_bg", ART + "name_bg.png", (200, 45)),
        text("Text_fb_name", "", (200, 45), 34, GOLD, anchor=(0.5, 0.5)),
    ])


def personal_boss():
    # A side panel at the left edge under the hero panel, where the quest area stands outside dungeons.
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [260, 220], "anchor": [0, 1],
                                   "position": [10, 500], "children": [
        panel("Panel_bg", (260, 220), (0, 0), backgroundColor="#141c2a", backgroundOpacity=255),
        text("title", "个人首领", (130, 198), 22, PALE, anchor=(0.5, 0.5)),
        text("timeHead", "剩余时间", (16, 162), 20, PALE),
        text("text_cur_time", "", (244, 162), 20, GOLD, anchor=(1, 0.5)),
        text("hpHead", "首领血量", (16, 128), 20, PALE),
        text("text_hp", "", (244, 128), 20, CREAM, anchor=(1, 0.5)),
        panel("Panel_boss", (260, 100), (0, 0), children=[
            text("rewardHead", "击杀奖励", (16, 60), 20, PALE),
            button("Button_reward", "", (190, 50), normal=ART + "slot_frame.png"),
        ]),
    ]}}


def liudaolunhui():
    W, H = 960, 580
    return window((W, H), [
        text("title", "六界轮回", (W // 2, H - 30), 28, PALE, anchor=(0.5, 0.5)),
        button("Button_close", "X", (W - 30, H - 30), box=(48, 48)),
        panel("Panel_boss_list", (240, 480), (20, 30), backgroundColor="#263247", backgroundOpacity=255),
        panel("Panel_model", (380, 340), (280, 190), backgroundColor="#202a3c", backgroundOpacity=255, children=[
            image("defeatImage", "ui/climbtower/defeat.png", (300, 280), visible=False),
        ]),
        text("awardHead", "挑战奖励", (680, 500), 22, PALE),
        text("awardNote", "按等级发放", (680, 468), 18, "#cdd9e4"),
        panel("Panel_award", (640, 100), (280, 70)),
        text("openHead", "活动期间击败首领可获得奖励", (680, 400), 18, "#cdd9e4"),
        button("Button_enter", "进入挑战", (W - 130, 300), box=(180, 64), size=24),
    ])


def guaji():
    W, H = 720, 460
    return window((W, H), [
        text("title", "挂机", (W // 2, H - 30), 28, PALE, anchor=(0.5, 0.5)),
        button("Button_close", "X", (W - 30, H - 30), box=(48, 48)),
        text("mapHead", "推荐地图：", (50, 370), 22, PALE),
        text("Text_map", "", (170, 370), 22, CREAM),
        text("Text_pos", "", (330, 370), 22, CREAM),
        text("monsterHead", "推荐怪物：", (50, 330), 22, PALE),
        text("Text_monster", "", (170, 330), 22, GOLD),
        text("countHead", "今日挂机击杀：", (50, 280), 22, PALE),
        text("Text_count", "", (210, 280), 22, GOLD),
        text("stateHead", "挂机收益：", (400, 280), 22, PALE),
        text("Text_state", "", (520, 280), 22, GOLD),
        text("bar1Head", "收益正常", (50, 230), 18, "#cdd9e4"),
        bar_back("LoadingBar_1_bg", (600, 20), (50, 204)),
        bar("LoadingBar_1", (600, 20), (50, 204)),
        text("bar2Head", "收益衰减", (50, 170), 18, "#cdd9e4"),
        bar_back("LoadingBar_2_bg", (600, 20), (50, 144)),
        bar("LoadingBar_2", (600, 20), (50, 144)),
        button("Button_team", "组队挂机", (220, 60), box=(180, 60), size=22),
        button("Button_go", "前往挂机", (500, 60), box=(180, 60), size=22),
    ])


def pictures():
    pngart.png(os.path.join(UI, "fabaofb", "bar_bg.png"), 24, 18, pngart.frame((20, 20, 24, 255), (52, 48, 44, 255)))
    pngart.png(os.path.join(UI, "fabaofb", "bar_fill.png"), 24, 18,
               lambda x, y, w, h: (255, 255, 255, 255) if 2 <= y < h - 2 and 2 <= x < w - 2 else (0, 0, 0, 0))

    def arrow(x, y, w, h):
        # A left-pointing chevron on a dark tab.
        cy = h / 2
        on = abs(y - cy) <= (x - 8) * 0.9 and 8 <= x <= 24
        return (246, 214, 0, 255) if on else (20, 28, 42, 220)
    pngart.png(os.path.join(UI, "fabaofb", "arrow.png"), 32, 56, arrow)

    def scroll(x, y, w, h):
        # A dark ribbon fading out to both ends.
        edge = min(x, w - 1 - x) / 60.0
        alpha = int(200 * max(0.0, min(1.0, edge)))
        stripe = y in (4, 5, h - 6, h - 5)
        return (200, 160, 60, alpha) if stripe else (30, 20, 14, alpha)
    pngart.png(os.path.join(UI, "fabaofb", "name_bg.png"), 400, 80, scroll)
    pngart.write(os.path.join(UI, "fabaofb", "slot_frame.png"), 82, 82,
                 pngart.rounded(82, 82, (40, 36, 48, 255), (140, 120, 80, 255)))

    def banner(x, y, w, h):
        # A treasure bead in a golden ring over waves of night light.
        cx, cy = w * 0.5, h * 0.5
        d = math.hypot(x - cx, (y - cy) * 1.0)
        t = math.sin(x / 24.0 + y / 40.0) * 0.5 + 0.5
        back = (int(24 + 30 * t), int(32 + 26 * t), int(66 + 50 * t), 255)
        if d <= 34:
            k = d / 34.0
            return (int(250 - 60 * k), int(236 - 90 * k), int(150 - 100 * k), 255)
        if 44 <= d <= 52:
            return (214, 170, 60, 255)
        glow = max(0.0, 1.0 - (d - 52) / 90.0)
        if d > 52 and glow > 0:
            return (int(back[0] + (200 - back[0]) * glow * 0.45), int(back[1] + (160 - back[1]) * glow * 0.45),
                    int(back[2] + (80 - back[2]) * glow * 0.45), 255)
        return back
    pngart.png(os.path.join(UI, "fabaofb", "banner.png"), 700, 140, banner)


def main():
    write(os.path.join(UI, "fabaofb", "fabaoFbWin.json"), fabao_win())
    write(os.path.join(UI, "csd", "fabaofb", "fabaofb_msg_layer.json"), top_layer())
    write(os.path.join(UI, "csd", "fabaofb", "fbname2_ayer.json"), name_banner())
    write(os.path.join(UI, "personal_boss", "personalBossWin.json"), personal_boss())
    write(os.path.join(UI, "liudaolunhui", "liudaolunhuiWin.json"), liudaolunhui())
    write(os.path.join(UI, "guaji", "guaJiWin.json"), guaji())
    pictures()


if __name__ == "__main__":
    main()
