#!/usr/bin/env python3
"""Writes the startling-god array window layout (res/ui/god_spell/
GodSpellWin.json: the model holder, the summon tip, the vertical stage, the
fight value, the current and next damage and attack power, three attribute
rows, five stars, the training panel with its slot place and the max note)
and draws its background (res/async_ui/god_spell/bg.png) and the array's
seal behind its spirit (res/ui/god_spell/emblem.png), our own art. Run
from the repository root; it rewrites the same files on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, GREEN, INK  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import png  # noqa: E402
import cjktext  # noqa: E402
import objectart  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))


def bg(x, y, w, h):
    d = ((x - w * 0.3) ** 2 + (y - h * 0.5) ** 2) ** 0.5
    glow = max(0, 80 - int(d / 4))
    return (20 + glow // 3, 30 + glow // 2, 60 + glow, 255)


def emblem(size=320):
    """The array's seal the window shows behind its spirit: a gold circle
    with the array's name in its band, the eight-pointed star of two squares
    glowing blue inside it and a light in its heart, where the spirit stands."""
    img = objectart.Image(size, size)
    shade, mix, hexc = objectart.shade, objectart.mix, objectart.hexc
    c = size / 2
    gold, blue = hexc("#f0c860"), hexc("#6ad0ff")
    objectart.glow(img, c, c, c, blue, 0.45)
    # The outer band with its marks and words.
    img.ring(c, c, c * 0.96, 4, gold)
    img.ring(c, c, c * 0.78, 3, shade(gold, -0.15))
    img.ring(c, c, c * 0.87, c * 0.16, shade(blue, -0.55)[:3] + (150,))
    for k in range(24):
        a = k * math.pi / 12
        x, y = c + math.cos(a) * c * 0.87, c + math.sin(a) * c * 0.87
        if k % 6 == 0:
            continue
        img.disc(x, y, 3 if k % 2 else 2, lambda *_: shade(gold, 0.3))
    for k, word in enumerate("惊神阵咒"):
        a = -math.pi / 2 + k * math.pi / 2
        glyph = cjktext.text_image(word, int(c * 0.16), shade(gold, 0.5)[:3], stroke=(60, 40, 10), stroke_width=1)
        cjktext.centred(img, glyph, c + math.cos(a) * c * 0.87, c + math.sin(a) * c * 0.87)
    # The eight-pointed star: two squares turned by an eighth, in lines of light.
    for turn in (0.0, math.pi / 4):
        pts = [(c + math.cos(turn + k * math.pi / 2) * c * 0.74, c + math.sin(turn + k * math.pi / 2) * c * 0.74)
               for k in range(4)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
            n = math.hypot(bx - ax, by - ay)
            px, py = -(by - ay) / n * 2.5, (bx - ax) / n * 2.5
            img.polygon([(ax + px, ay + py), (bx + px, by + py), (bx - px, by - py), (ax - px, ay - py)],
                        lambda x, y: mix(shade(blue, 0.6), blue, abs(math.hypot(x - c, y - c) - c * 0.6) / (c * 0.2)))
        for x, y in pts:
            img.disc(x, y, 7, lambda x_, y_, d: mix(shade(gold, 0.6), gold, d))
    # The heart, where the array's spirit stands: an inner ring over a light.
    img.ring(c, c, c * 0.44, 3, gold)
    img.disc(c, c, c * 0.4, lambda x, y, d: shade(blue, -0.5)[:3] + (int(200 * (1 - d * 0.5)),))
    objectart.glow(img, c, c, c * 0.4, shade(blue, 0.5), 0.6)
    return img


def main():
    png(os.path.join(RES, "async_ui", "god_spell", "bg.png"), 240, 150, bg)
    objectart.save("ui/god_spell/emblem.png", emblem())
    attrs = []
    for k in range(1, 4):
        y = 330 - (k - 1) * 36
        attrs += [image("image_attr_%d" % k, "ui/common_/icon_1.png", (560, y), scale=0.8),
                  text("text_attr_%d" % k, "", (585, y), 18, INK), text("text_attr_value_%d" % k, "0", (660, y), 18),
                  image("upFlag_%d" % k, "ui/common_/up.png", (760, y), visible=False),
                  text("text_attr_temp_%d" % k, "", (775, y), 18, GREEN, visible=False)]
    stars = [image("Image_stars%d" % k, "ui/up_step/starsGrey.png", (580 + (k - 1) * 44, 400), scale=0.8)
             for k in range(1, 6)]
    kids = [
        image("Image_bg", "async_ui/god_spell/bg.png", (480, 290), scale9=True, size=[960, 580]),
        text("Text_title", "惊神阵", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("btn_close", "X", (935, 545), box=(50, 50), size=22),
        # The array's seal, with its spirit standing over it.
        image("Image_emblem", "ui/god_spell/emblem.png", (260, 300)),
        panel("panel_model", (360, 300), (80, 170), []),
        panel("panel_tip", (440, 40), (40, 110), []),
        text("stageNum", "", (60, 480), 24, GOLD, anchor=(0.5, 1)),
        text("Text_fight_cap", "战力", (560, 470), 20, GOLD),
        text("atlas_fight_value", "0", (620, 470), 22, GOLD),
        text("Text_damage_cap", "固定伤害", (560, 215), 18, INK),
        text("text_cur_fixed_damage", "0", (660, 215), 18),
        text("text_next_fixed_damage", "0", (780, 215), 18, GREEN),
        text("Text_ack_cap", "攻击力", (560, 180), 18, INK),
        text("text_cur_ack", "0%", (660, 180), 18),
        text("text_next_ack", "0%", (780, 180), 18, GREEN),
    ] + attrs + stars + [
        panel("panel_main_train", (400, 150), (540, 20), [
            panel("node_1", (1, 1), (60, 80), []),
            # The name in its quality colour, outlined to read on the dark body.
            text("itemName", "", (120, 100), 18, outline={"color": "#1a1206", "size": 1}),
            text("item_need_count", "0/0", (120, 65), 18),
            button("btn_train", "修炼", (300, 70), box=(150, 52)),
        ]),
        text("text_max_show", "已满阶", (740, 90), 24, GOLD, anchor=(0.5, 0.5), visible=False),
    ]
    write(os.path.join(HERE, "GodSpellWin.json"), window((960, 580), kids), indent=1)


if __name__ == "__main__":
    main()
