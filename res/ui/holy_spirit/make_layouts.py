#!/usr/bin/env python3
"""Writes the holy spirit windows' layouts (res/ui/holy_spirit/
HolySpiritWin.json: the tab holder, the spirit's name and model holder, the
fight value, three attribute rows, three skill buttons and the train button;
HolySpiritTrainWin.json: the name and model holder, seven stars with their
selection marks and name plates, the fight value and gain, the grade names,
three attribute rows with their next values, the training panel with its
slot place, rate and button, and the max note) and draws their plain
pictures (our own art: the lit and dark star dots, the selection ring, the
name plate and the three spirits' show figures, each a shaded drawing of its
creature: the blue bird 青鸾, the white beast 白泽, the golden winged dragon
应龙; their skill icons come from
res/icon/make_skill_icons.py). Run from the repository root; it rewrites
the same files on every run."""
import importlib.util
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, GREEN, INK, show_figure  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import png, rounded  # noqa: E402
from pngart import write as pngwrite  # noqa: E402
import objectart  # noqa: E402

Image, hexc = objectart.Image, objectart.hexc

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, ".."))


def ring(colour, width=4):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
        return colour if w / 2 - width <= d <= w / 2 - 1 else (0, 0, 0, 0)
    return pixel


# ---- the spirits' show figures: 青鸾 (1), 白泽 (2), 应龙 (3) -----------------------------------

W, H = 200, 220
shade = objectart.shade
mix, flat = objectart.mix, objectart.flat


def lit(colour, cx, cy, r, light=0.5, dark=-0.45):
    """A round form's fill: lighter towards its upper left, darker towards its
    lower right (r its size), for disc and polygon alike."""
    top, bottom = shade(colour, light), shade(colour, dark)

    def at(x, y, *_):
        t = ((x - cx + r * 0.45) + (y - cy + r * 0.55)) / (2.6 * r) + 0.5
        return mix(top, bottom, max(0.0, min(1.0, t)))
    return at


# The creatures' script's turned ellipse.
_spec = importlib.util.spec_from_file_location(
    "make_creatures", os.path.join(HERE, "..", "frame_res", "csb", "make_creatures.py"))
creatures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(creatures)
oval = creatures.ellipse


def stroke(img, points, w0, w1, colour_at, width=None):
    """A tapering band along the points, w0 wide at the first and w1 at the
    last (or width(t) wide at the share t of its length)."""
    n = len(points)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(0, i - 1)]
        bx, by = points[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1.0
        t = i / max(1, n - 1)
        w = (width(t) if width else w0 + (w1 - w0) * t) / 2
        left.append((x - dy / length * w, y + dx / length * w))
        right.append((x + dy / length * w, y - dx / length * w))
    img.polygon(left + right[::-1], colour_at)


def curve(p0, p1, p2, steps=16):
    """A quadratic curve from p0 to p2 bent towards p1."""
    out = []
    for k in range(steps + 1):
        t = k / steps
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


def eye(img, x, y, r, iris=(30, 20, 30, 255)):
    img.disc(x, y, r, lambda *_: iris)
    img.disc(x - r * 0.35, y - r * 0.35, r * 0.4, lambda *_: (255, 255, 255, 230))


def feather(img, root, bend, tip, width, colour, light=0.45):
    """A feather from its root to its tip: darker at the root, light at the
    tip, its shaft a fine light line."""
    pts = curve(root, bend, tip)
    # Narrow at the root, broadest past the middle, coming to a point.
    stroke(img, pts, 0, 0, lambda x, y: mix(
        shade(colour, -0.3), shade(colour, light),
        min(1.0, math.hypot(x - root[0], y - root[1]) / (math.hypot(tip[0] - root[0], tip[1] - root[1]) or 1))),
        width=lambda t: width * (0.35 + 0.65 * math.sin(min(1.0, t * 1.25) * math.pi / 2)) * min(1.0, (1 - t) * 5 + 0.15))
    stroke(img, pts[:-2], 1.2, 0.6, flat(shade(colour, 0.7)[:3] + (160,)))


def qingluan(colour):
    """青鸾: a crested blue bird with its wings spread and long tail plumes
    that end in gold eyes."""
    img = Image(W, H)
    objectart.glow(img, 100, 112, 98, colour, 0.4)
    gold = hexc("#f0c860")
    # The tail plumes, behind everything.
    for k, (tx, ty) in enumerate(((40, 206), (74, 214), (108, 216), (140, 210), (168, 196))):
        root = (100 + (k - 2) * 3, 146)
        feather(img, root, ((root[0] + tx) / 2 + (k - 2) * 6, 190), (tx, ty), 16, shade(colour, -0.1 + 0.05 * k))
        img.disc(tx, ty - 6, 6, lambda x, y, d: mix(gold, shade(gold, -0.4), d))
        img.disc(tx, ty - 6, 2.6, lambda *_: shade(colour, -0.6))
    # The wings: a fan of long feathers on each side, the far one darker.
    for side, far in ((-1, True), (1, False)):
        base = shade(colour, -0.25 if far else 0.0)
        for k in range(5):
            a = math.radians(-168 + k * 16) if side < 0 else math.radians(-12 - k * 16)
            length = 84 - k * 8
            root = (100 + side * 10, 104)
            tip = (root[0] + math.cos(a) * length, root[1] + math.sin(a) * length)
            bend = (root[0] + math.cos(a + side * 0.35) * length * 0.55,
                    root[1] + math.sin(a + side * 0.35) * length * 0.55)
            feather(img, root, bend, tip, 22 - k * 2, base)
        oval(img, 100 + side * 22, 100, 26, 15, lit(base, 100 + side * 22, 100, 26), angle=side * -28)
    # The body and the breast.
    oval(img, 100, 122, 23, 34, lit(colour, 100, 122, 30), angle=8)
    oval(img, 104, 116, 12, 20, flat(shade(colour, 0.6)[:3] + (150,)), angle=8)
    # The neck, the head, the beak and the crest.
    stroke(img, curve((100, 100), (112, 80), (108, 60)), 20, 15, lit(colour, 106, 80, 20))
    img.disc(110, 54, 14, lit(colour, 110, 54, 14))
    img.polygon([(121, 50), (136, 56), (121, 60)], lit(gold, 128, 55, 8))
    eye(img, 114, 51, 2.8)
    for k, (dx, dy) in enumerate(((-16, -26), (-8, -30), (0, -28))):
        feather(img, (106 + k * 2, 44), (100 + k * 3 + dx * 0.4, 32), (106 + dx, 44 + dy), 7, colour, 0.6)
        img.disc(106 + dx, 44 + dy, 3, lambda x, y, d: mix(gold, shade(gold, -0.3), d))
    objectart.sheen(img, 98, 118, 24)
    return img


def baize(colour):
    """白泽: a white horned beast standing, its mane and tail curling like
    blue flame, its horns gold."""
    img = Image(W, H)
    objectart.glow(img, 100, 120, 98, shade(colour, -0.1), 0.35)
    gold, cloud = hexc("#e8c060"), hexc("#8fb8ff")
    body = lit(colour, 96, 126, 50, 0.6, -0.28)

    def flame_curl(x, y, r):
        img.disc(x, y, r, lambda x_, y_, d: mix(shade(cloud, 0.55), shade(cloud, -0.15), d))
        img.disc(x - r * 0.3, y - r * 0.3, r * 0.45, lambda *_: shade(cloud, 0.75)[:3] + (200,))

    # The far legs, darker, then the tail with its tuft of flame.
    for x0, x1 in ((68, 62), (122, 128)):
        stroke(img, [(x0, 136), (x0 - 2, 170), (x1, 200)], 20, 12, flat(shade(colour, -0.3)))
        oval(img, x1 + 2, 202, 9, 5, flat(shade(cloud, -0.45)))
    stroke(img, curve((50, 118), (14, 112), (26, 74), 20), 12, 6, lit(colour, 30, 95, 30, 0.4, -0.25))
    for x, y, r in ((26, 72, 10), (18, 62, 8), (32, 60, 8), (24, 50, 6)):
        flame_curl(x, y, r)
    # The body, a little deeper at the chest.
    oval(img, 96, 126, 52, 28, body, angle=-8)
    oval(img, 126, 118, 24, 26, body)
    # The near legs with their hooves.
    for x0, x1 in ((76, 70), (132, 140)):
        stroke(img, [(x0, 136), (x0 + 2, 172), (x1, 204)], 22, 13, lit(colour, x0, 172, 24, 0.5, -0.25))
        oval(img, x1 + 2, 206, 10, 5, flat(shade(cloud, -0.35)))
    # The mane: curls of flame round the back of the head and down the neck.
    for k in range(9):
        a = math.radians(110 + k * 18)
        flame_curl(150 + math.cos(a) * 24, 80 - math.sin(a) * 22 + k * 1.5, 12 - abs(k - 4))
    # The neck and the head with its snout.
    stroke(img, curve((122, 120), (138, 102), (148, 84)), 30, 24, body)
    img.disc(152, 76, 20, lit(colour, 152, 76, 20, 0.6, -0.25))
    oval(img, 170, 86, 14, 10, lit(colour, 170, 86, 14, 0.5, -0.2), angle=18)
    img.disc(181, 88, 2.2, lambda *_: shade(colour, -0.7))
    stroke(img, curve((166, 93), (172, 96), (178, 94)), 1.6, 1.0, flat(shade(colour, -0.5)))
    eye(img, 160, 72, 3.2, (40, 70, 140, 255))
    # The beard and the two gold horns sweeping back.
    stroke(img, curve((164, 94), (160, 112), (150, 118)), 8, 2, flat(shade(cloud, 0.3)))
    for dx in (0, 10):
        stroke(img, curve((146 + dx, 60), (136 + dx, 38), (118 + dx, 30)), 8, 2, lit(gold, 134 + dx, 44, 14))
    objectart.sheen(img, 90, 118, 40)
    return img


def yinglong(colour):
    """应龙: a golden winged dragon coiling upwards, its wings spread behind
    it, its head raised with horns and whiskers."""
    img = Image(W, H)
    objectart.glow(img, 100, 112, 98, colour, 0.4)
    dark, fire = shade(colour, -0.45), hexc("#ff7a30")
    # The wings: bones from the shoulder and the membrane between them.
    for side, far in ((-1, True), (1, False)):
        base = shade(colour, -0.3 if far else -0.05)
        shoulder = (100 + side * 8, 96)
        tips = [(100 + side * 92, 26), (100 + side * 96, 70), (100 + side * 80, 110), (100 + side * 52, 126)]
        img.polygon([shoulder] + tips, lambda x, y, b=base: mix(shade(b, 0.35), b, min(1.0, abs(x - 100) / 95))[:3]
                    + (235,))
        for tip in tips:
            stroke(img, [shoulder, tip], 5, 2, flat(shade(base, -0.4)))
    # The coiled body: a thick curve from the tail up to the neck, scaled
    # along its length, its belly lighter.
    spine = curve((40, 206), (190, 190), (100, 128), 60) + curve((100, 128), (40, 100), (112, 66), 30)[1:]
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        r = 5 + 13 * i / (n - 1)
        img.disc(x, y, r, lit(colour, x, y, r, 0.45, -0.4))
        if i % 7 == 0 and i:
            img.ring(x, y, r * 0.7, 1.4, shade(colour, -0.25)[:3] + (150,))
    # Claws on the body.
    for x, y in ((132, 170), (72, 118)):
        stroke(img, [(x, y), (x + 10, y + 12), (x + 18, y + 14)], 7, 3, flat(dark))
    # The head: a long snout, the jaw, a horn pair, whiskers, a red eye.
    img.disc(116, 58, 16, lit(colour, 116, 58, 16))
    img.polygon([(118, 46), (150, 52), (152, 60), (122, 70)], lit(colour, 134, 56, 18))
    img.polygon([(122, 66), (148, 62), (140, 72), (120, 74)], flat(shade(colour, -0.3)))
    for dx in (-6, 4):
        stroke(img, curve((112 + dx, 46), (100 + dx, 24), (84 + dx, 16)), 7, 2, lit(shade(colour, 0.3), 100, 30, 16))
    for dy in (0, 6):
        stroke(img, curve((148, 58 + dy), (170, 66 + dy), (178, 88 + dy)), 2.4, 1, flat(shade(colour, 0.5)))
    eye(img, 124, 54, 3.2, (200, 40, 30, 255))
    img.disc(158, 58, 5, lambda x, y, d: fire[:3] + (int(200 * max(0.0, 1 - d)),))
    objectart.sheen(img, 106, 116, 30)
    return img


SPIRITS = {1: (qingluan, (70, 190, 220, 255)), 2: (baize, (236, 238, 246, 255)), 3: (yinglong, (236, 180, 70, 255))}


def figures():
    for mid, (draw, colour) in SPIRITS.items():
        objectart.save("frame_res/uishow/shengshou/%d.png" % mid, draw(colour))
        show_figure(os.path.join(RES, ".."), "shengshou", mid, "spirit", 10, indent=1)
    # The spirits' skill icons (760 to 768) come from res/icon/make_skill_icons.py.


def pictures():
    objectart.save("ui/holy_spirit/is_dot.png", objectart.star_socket(40, (90, 90, 115, 255), lit=True))
    objectart.save("ui/holy_spirit/not_dot.png", objectart.star_socket(40, (90, 90, 115, 255)))
    png(os.path.join(HERE, "select.png"), 56, 56, ring((120, 240, 255, 255)))
    pngwrite(os.path.join(HERE, "plate.png"), 76, 28, rounded(76, 28, (60, 48, 36, 230), (190, 150, 90, 255), 8))


def main_win():
    attrs = []
    for k in range(1, 4):
        y = 330 - (k - 1) * 40
        attrs += [image("image_attr_%d" % k, "ui/common_/icon_1.png", (590, y), scale=0.8),
                  text("text_attr_%d" % k, "", (615, y), 18, INK), text("text_attr_value_%d" % k, "0", (720, y), 18)]
    skills = [button("btn_skill_%d" % k, "", (600 + (k - 1) * 100, 160), normal="icon/skill/1.png", box=(72, 72))
              for k in range(1, 4)]
    kids = [
        text("Text_title", "圣灵", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("btn_close", "X", (935, 545), box=(50, 50), size=22),
        panel("panel_title", (880, 50), (40, 460), []),
        text("text_model_name", "", (280, 420), 24, GOLD, anchor=(0.5, 0.5)),
        panel("panel_model", (240, 300), (160, 90), []),
        text("Text_fight_cap", "战力", (590, 400), 20, GOLD),
        text("atlas_fight_value", "0", (650, 400), 22, GOLD),
        text("Text_skill_cap", "圣灵技能", (590, 215), 20, GOLD),
    ] + attrs + skills + [button("btn_train", "培养", (700, 60), box=(150, 52))]
    return window((960, 580), kids)


def train_win():
    stars = []
    for k in range(1, 8):
        a = math.radians(160 - (k - 1) * 23.3)
        x, y = 250 + 190 * math.cos(a), 250 + 170 * math.sin(a)
        stars.append(image("image_star_%d" % k, "ui/holy_spirit/not_dot.png", (x, y), children=[
            image("image_select", "ui/holy_spirit/select.png", (20, 20), visible=False)]))
        stars.append(image("image_name_1_%d" % k, "ui/holy_spirit/plate.png", (x, y - 34), children=[
            text("text_star_name", "", (38, 14), 16, INK, anchor=(0.5, 0.5))]))
    attrs = []
    for k in range(1, 4):
        y = 330 - (k - 1) * 40
        attrs += [image("image_attr_%d" % k, "ui/common_/icon_1.png", (560, y), scale=0.8, visible=False),
                  text("text_attr_%d" % k, "", (585, y), 18, INK), text("text_attr_value_%d" % k, "", (690, y), 18),
                  image("upFlag_%d" % k, "ui/common_/up.png", (790, y), visible=False),
                  text("text_attr_temp_%d" % k, "", (805, y), 18, GREEN, visible=False)]
    kids = [
        text("Text_title", "圣灵培养", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("btn_close", "X", (935, 545), box=(50, 50), size=22),
        text("text_model_name", "", (250, 490), 24, GOLD, anchor=(0.5, 0.5)),
        panel("panel_model", (200, 240), (150, 130), []),
    ] + stars + [
        text("Text_fight_cap", "战力", (560, 470), 20, GOLD),
        text("atlas_fight", "0", (620, 470), 22, GOLD),
        image("upFlag", "ui/common_/up.png", (720, 470), visible=False),
        text("tempTotalAddValue", "", (735, 470), 18, GREEN, visible=False),
        panel("panel_grade_name", (360, 40), (560, 390), [
            text("text_cur_grade_name", "", (0, 20), 20, GOLD),
            image("nameUpFlag", "ui/common_/right_arrow.png", (170, 20)),
            text("text_next_grade_name", "", (200, 20), 20, GREEN)]),
    ] + attrs + [
        panel("panel_train", (400, 190), (540, 20), [
            panel("item_node", (1, 1), (60, 110), []),
            text("text_success_rate", "", (120, 150), 18, INK),
            button("btn_train", "培养", (300, 60), box=(150, 52)),
        ]),
        text("text_max_show", "已满段", (740, 110), 24, GOLD, anchor=(0.5, 0.5), visible=False),
    ]
    return window((960, 580), kids)


def main():
    pictures()
    figures()
    write(os.path.join(HERE, "HolySpiritWin.json"), main_win(), indent=1)
    write(os.path.join(HERE, "HolySpiritTrainWin.json"), train_win(), indent=1)


if __name__ == "__main__":
    main()
