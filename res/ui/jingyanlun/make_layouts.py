#!/usr/bin/env python3
"""Writes the experience wheel window layout (res/ui/jingyanlun/
jingyanlunWin.json: the level page, the claims, the water gauge with its time
label, the claim and level buttons and the figure holder) and draws its plain
pictures (our own art: the water, its surface, the round stencil that keeps
them inside the gauge ring, and the ring; the money icons are the shared
ones). Run from the repository root; it rewrites the same files on
every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import disc, png  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
GREEN = "#5ae35a"
HERE = os.path.dirname(os.path.abspath(__file__))


def art():
    png(os.path.join(HERE, "waterslot.png"), 130, 230,
        lambda x, y, w, h: (40, 120 + (y * 80) // h, 220, 230))
    png(os.path.join(HERE, "wave.png"), 130, 12,
        lambda x, y, w, h: (180, 230, 255, 255 if (x // 8 + y) % 3 else 160))
    png(os.path.join(HERE, "ring.png"), 150, 150, disc((0, 0, 0, 0), ring=(230, 200, 120, 255)))
    # The gauge's round vessel: the water and its surface show only where this disc is drawn.
    png(os.path.join(HERE, "gauge_disc.png"), 130, 130, disc((255, 255, 255, 255)))


def level_page():
    rows = [("生命", "Text__hp", "Text_nextlevel_shengming"), ("攻击", "Text__fight", "Text_nextlevel_gongji"),
            ("防御", "Text__defense", "Text_nextlevel_fangyu")]
    kids = [text("Text_cap", "仙轮等级", (20, 330), 20, GOLD), text("Text_level", "1", (120, 330), 20, GOLD),
            text("Text_fight_cap", "战力", (20, 295), 20, GOLD), text("Text_fight_data", "0", (120, 295), 20, GOLD)]
    for i, (cap, cur, nxt) in enumerate(rows):
        y = 255 - i * 32
        kids += [text("Text_cap_%d" % i, cap, (20, y), 18, INK), text(cur, "0", (90, y), 18),
                 text(nxt, "", (200, y), 18, GREEN)]
    kids += [text("Text_bonus_cap", "经验加成", (20, 150), 18, INK), text("Text_basiclevel", "0%", (110, 150), 18),
             text("Text_nextlevel", "", (200, 150), 18, GREEN),
             text("Text_cond_cap", "下级条件", (20, 115), 18, INK), text("Text_nextTiojian", "", (110, 115), 18, GOLD),
             button("Button_shengji", "激活", (150, 50), box=(150, 50))]
    return panel("Panel_level", (330, 360), (640, 100), kids)


def gauge():
    return [
        # The wheel's figure stands in its own ring beside the gauge.
        image("Image_figure_bg", "ui/jingyanlun/ring.png", (520, 330)),
        panel("Image_28", (10, 10), (210, 330), []),
        panel("Image_solt", (130, 150), (255, 250), [
            image("Image_water", "ui/jingyanlun/waterslot.png", (65, 0), anchor=(0.5, 1)),
            image("Image_wave", "ui/jingyanlun/wave.png", (65, 0), anchor=(0.5, 0.5)),
        ]),
        image("Image_ring", "ui/jingyanlun/ring.png", (320, 325), scale=0.95),
        text("Text_time", "00:00:00", (320, 220), 20, GOLD, anchor=(0.5, 0.5)),
        image("Image_solt_0", "ui/common_/fight_bg.png", (320, 180), scale9=True, size=[200, 34]),
    ]


def claim():
    return [
        text("Text_number_cap", "可领次数", (120, 130), 18, INK),
        text("Text_number", "", (210, 130), 18),
        text("Text_price_cap", "领取消耗", (120, 95), 18, INK),
        image("Image_money", "icon/money/s3.png", (220, 95)),
        text("Text_xianbi", "0", (245, 95), 18),
        button("Button_lingqu", "领取", (320, 45), box=(150, 50), children=[
            image("Image_notice_state", "ui/common_/red_dot.png", (140, 44), visible=False)]),
    ]


def main():
    art()
    kids = [text("Text_title", "仙轮", (500, 520), 26, GOLD, anchor=(0.5, 0.5)),
            button("button_Close", "X", (975, 520), box=(50, 50), size=22)]
    kids += gauge() + claim() + [level_page()]
    write(os.path.join(HERE, "jingyanlunWin.json"), window((1000, 560), kids), indent=1)


if __name__ == "__main__":
    main()
