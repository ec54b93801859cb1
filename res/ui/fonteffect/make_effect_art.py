#!/usr/bin/env python3
"""Writes the pictures and small files of the effect helpers: the digit strips
of the fight-value panel (gold counter digits, white difference digits that
the panel tints), its up and down arrows and its layout; the side ornament and
glyphs of the auto-fight and auto-pathing banners (their words, drawn with
the system's Chinese font through res/ui/cjktext.py); a frame sheet of five
frames (effect 8) and one with a sub-effect (effect 29, sub-effect 2); the
frame-action effect 7001 (sheet and action file); and the boss-death flourish.
Plain shapes drawn here; needs only Python. Run from anywhere:

    python3 res/ui/fonteffect/make_effect_art.py
"""
import importlib.util
import json
import math
import os
import sys

# The picture and the PNG writer of the login art, loaded by its path (another
# script of this folder bears the same name).
_spec = importlib.util.spec_from_file_location(
    "login_art", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login", "make_art.py"))
_login_art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_login_art)
Image, png, write = _login_art.Image, _login_art.png, _login_art.write

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cjktext  # noqa: E402


def write_json(relative, value):
    write(relative, (json.dumps(value, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


class Canvas(Image):
    """The login art's picture with solid fills (coordinates: x right, y down)."""

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(rgba)

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, rgba)

    def fill_polygon(self, points, rgba):
        self.polygon(points, lambda x, y: rgba)

    def fill_disc(self, cx, cy, r, rgba):
        self.disc(cx, cy, r, lambda x, y, t: rgba)

    def png(self, relative):
        png(relative, self)


# ---- digits ------------------------------------------------------------------------

# Seven segments: a top, b top right, c bottom right, d bottom, e bottom left,
# f top left, g middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}
GLYPH_W, GLYPH_H = 27, 36


def digit(canvas, ox, ch, fill, edge):
    t = 5  # stroke
    x0, x1 = ox + 4, ox + GLYPH_W - 4
    y0, ym, y1 = 3, GLYPH_H // 2, GLYPH_H - 3
    boxes = {
        "a": (x0, y0, x1, y0 + t), "d": (x0, y1 - t, x1, y1), "g": (x0, ym - t // 2, x1, ym + t - t // 2),
        "f": (x0, y0, x0 + t, ym + 1), "b": (x1 - t, y0, x1, ym + 1),
        "e": (x0, ym, x0 + t, y1), "c": (x1 - t, ym, x1, y1),
    }
    for s in SEGMENTS[ch]:
        bx0, by0, bx1, by1 = boxes[s]
        canvas.rect(bx0 - 1, by0 - 1, bx1 + 1, by1 + 1, edge)
    for s in SEGMENTS[ch]:
        canvas.rect(*boxes[s], fill)


def digit_strip(relative, fill, edge):
    c = Canvas(GLYPH_W * 10, GLYPH_H)
    for i, ch in enumerate("0123456789"):
        digit(c, i * GLYPH_W, ch, fill, edge)
    c.png(relative)


# ---- arrows and banners ----------------------------------------------------------------

def arrow(relative, fill, pointing_up):
    c = Canvas(24, 30)
    head = [(12, 1), (23, 14), (16, 14), (16, 29), (8, 29), (8, 14), (1, 14)]
    if not pointing_up:
        head = [(x, 30 - y) for x, y in head]
    c.fill_polygon(head, fill)
    c.png(relative)


def banner_side(relative):
    # A wing pointing right: the right one is this image mirrored.
    c = Canvas(40, 24)
    c.fill_polygon([(0, 12), (39, 2), (29, 12), (39, 22)], (255, 214, 90, 255))
    c.fill_polygon([(6, 12), (31, 6), (25, 12), (31, 18)], (190, 110, 20, 255))
    c.png(relative)


# The banners' words, one glyph a picture: the auto-fight banner reads 1 2 6 7 5
# (自动战斗中), the auto-pathing banner 1 2 3 4 5 (自动寻路中).
BANNER_WORDS = {1: "自", 2: "动", 3: "寻", 4: "路", 5: "中", 6: "战", 7: "斗"}


def banner_glyph(relative, n):
    # Glyph n: its word in gold with a dark brown rim, as large as the picture holds.
    c = Canvas(28, 28)
    word = cjktext.fitted(BANNER_WORDS[n], 28, 28, 26, (255, 214, 90), stroke=(90, 40, 5), stroke_width=2)
    cjktext.centred(c, word, 14, 14)
    c.png(relative)


def fight_value_layout():
    write_json("ui/csd/main/FightValuePanel.json", {
        "version": 1,
        "root": {
            "kind": "Layout", "name": "FightValuePanel", "size": [0, 0],
            "children": [{
                "kind": "Layout", "name": "Panel_fight", "size": [340, 60], "position": [-170, -30],
                "children": [{
                    "kind": "Text", "name": "zhanli_1", "text": "战力", "fontSize": 28, "textColor": "#ffd24a",
                    "anchor": [0, 0.5], "position": [21, 30],
                }],
            }],
        },
    })


# ---- frame sheets and the frame-action effect ---------------------------------------------

def ring_frames(count, rgb):
    """count frames of 32 x 32 side by side: a ring growing frame by frame."""
    c = Canvas(32 * count, 32)
    for i in range(count):
        r = 5 + i * 10 / max(1, count - 1)
        cx = 32 * i + 16
        for y in range(32):
            for x in range(32 * i, 32 * i + 32):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - 16)
                if r - 3 <= d <= r:
                    c.put(x, y, rgb + (255,))
    return c


def frame_sheet(folder, names, rgb):
    ring_frames(len(names), rgb).png(folder + "/0.png")
    write_json(folder + "/0.json", {
        "texture": "0.png",
        "frames": [{"name": n, "rect": [32 * i, 0, 32, 32]} for i, n in enumerate(names)],
    })


def frame_sheets():
    frame_sheet("frame/uieffect/8", ["frame/uieffect/8/%05d.png" % i for i in range(5)], (255, 200, 60))
    # Sub-effect 2 (three frames) and the worn slots' quality sparkle, sub-effect 3 (six frames).
    frame_sheet("frame/uieffect/29", ["frame/uieffect/29/2/%05d.png" % i for i in range(3)] +
                ["frame/uieffect/29/3/%05d.png" % i for i in range(6)], (90, 200, 255))
    names = ["frame/effect/7001/%05d.png" % i for i in range(4)]
    frame_sheet("frame/effect/7001", names, (255, 120, 200))
    write_json("frame/effect/7001/act.json", {"actions": [
        {"id": 0, "delay": 0.1, "prefix": "frame/effect/7001/", "start": 0, "count": 4, "digits": 5},
        {"id": 1, "delay": 0.05, "frames": names[::-1]},
    ]})
    write_json("data/config/effect/EffectConfig.json", {"effects": {
        "7001": {"path": "frame/effect/7001/0.plist", "json": "frame/effect/7001/act.json"},
    }})


def boss_dead():
    c = Canvas(64, 64)
    c.fill_disc(32, 32, 30, (255, 150, 30, 200))
    c.fill_disc(32, 32, 18, (255, 240, 200, 255))
    c.png("engine_anim/csb/public/bossdead.png")
    write_json("ui/engine_anim/csb/public/bossdead.json", {
        "version": 1,
        "root": {"kind": "Node", "name": "bossdead", "children": [{
            "kind": "Node", "name": "Node", "children": [{
                "kind": "Sprite", "name": "Sprite_1", "image": "engine_anim/csb/public/bossdead.png",
                "anchor": [0.5, 0.5], "blend": "additive"}]}]},
        "timeline": {
            "fps": 60,
            "animations": [{"name": "bossdead", "start": 0, "end": 30}],
            "tracks": [
                {"target": "Node/Sprite_1", "property": "scale",
                 "keyframes": [{"frame": 0, "value": 0.3}, {"frame": 30, "value": 2.0}]},
                {"target": "Node/Sprite_1", "property": "opacity",
                 "keyframes": [{"frame": 0, "value": 255}, {"frame": 30, "value": 0}]},
            ],
        },
    })


def main():
    digit_strip("ui/fonteffect/fightvaluenumber.png", (255, 210, 70, 255), (110, 50, 0, 255))
    digit_strip("ui/fonteffect/add.png", (255, 255, 255, 255), (255, 255, 255, 255))
    arrow("ui/fonteffect/up.png", (60, 220, 80, 255), True)
    arrow("ui/common_/arrow_03.png", (230, 30, 30, 255), False)
    banner_side("ui/autorun/img.png")
    for n in (1, 2, 3, 4, 5, 6, 7):
        banner_glyph("ui/autorun/%d.png" % n, n)
    fight_value_layout()
    frame_sheets()
    boss_dead()


if __name__ == "__main__":
    main()
