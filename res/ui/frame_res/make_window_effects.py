#!/usr/bin/env python3
"""Writes the UI effects that windows play and no other script draws (our
own art, in the way of the level-up and quest-done effects):

    64    the equipment's spirit casting succeeded (the casting page): an
          azure burst of rays behind the words 注灵成功, once ("show_0")
    68    a fashion's star rose (the fashion window): a golden star bursting
          out of a ring, with 升星成功, once ("show_0")
    319   the dragon soul's chosen part (its ring of parts): a golden ring
          that flashes in ("show_1", once) and then breathes ("show_2", looped)
    10    the smelting furnace's fire, looped ("uieffect_10")
    19    a new look revealed (the system-open panel): rays turning behind it
          as they swell and fade, once ("uieffect_19")
    1000  the teleport picture's vortex, looped ("uieffect_1000")

The numbered effects 64, 68 and 319 are layout animations under
res/ui/frame_res/csb/new_uieffect/<id>/act_all.json, the others
res/ui/frame_res/csd/uieffect/uieffect_<id>.json; their pictures are
res/frame_res/uieffect/<id>/*.png. Needs only Python (and the text helper's
FreeType and font, as every script that writes words). Run from anywhere;
it writes the same bytes on every run:

    python3 res/ui/frame_res/make_window_effects.py
"""
import importlib.util
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, UI)
import cjktext  # noqa: E402

_spec = importlib.util.spec_from_file_location("levelup", os.path.join(UI, "frame_res", "csd", "uieffect",
                                                                      "make_levelup.py"))
levelup = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(levelup)
art = levelup.art
Image, hexc, mix = art.Image, art.hexc, art.mix


# ---- pictures ------------------------------------------------------------------------

def rays(size, colour, count, core=0.45, ring_at=0.62, width=4.0):
    """A soft core, a thin ring and `count` rays fading outwards."""
    step = 360.0 / count

    def paint(d, degrees):
        a = degrees % step
        ray = max(0.0, 1 - abs(a - step / 2) / width) * (1 - d)
        glow = max(0.0, 1 - d / core)
        ring = max(0.0, 1 - abs(d - ring_at) / 0.04) if ring_at else 0.0
        return colour, min(1.0, ray * 1.6 + glow * 0.7 + ring * 0.8)
    return levelup.radial(size, paint)


def star(size, colour, edge):
    """A five-pointed star with a light edge and a soft glow round it."""
    img = Image(size, size)
    c = size / 2
    outer, inner = size * 0.40, size * 0.17
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = math.radians(-90 + 36 * k)
        points.append((c + r * math.cos(a), c + r * math.sin(a)))
    img.disc(c, c, size * 0.48, lambda x, y, t: colour[:3] + (int(90 * (1 - t) ** 2),))
    img.polygon(points, lambda x, y: edge)
    shrunk = [(c + (px - c) * 0.82, c + (py - c) * 0.82) for px, py in points]
    img.polygon(shrunk, lambda x, y: mix(colour, edge, max(0.0, (c - y) / size)))
    return img


def halo_ring(size, colour, width):
    """A glowing ring: bright along its line, soft inside and out."""
    img = Image(size, size)
    c = size / 2
    line = c - width * 1.5
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            cover = max(0.0, 1 - abs(d - line) / width) ** 1.5 + max(0.0, 1 - abs(d - line) / (width * 2.5)) * 0.35
            if cover > 0:
                img.blend(x, y, colour, min(1.0, cover))
    return img


def flame(w, h, seed):
    """Three tongues of fire over an ember glow, white-yellow at the heart."""
    img = Image(w, h)
    tongues = [(0.5, 1.0, 0.3), (0.3, 0.7, 0.2), (0.7, 0.76, 0.2)]
    for y in range(h):
        up = 1 - (y + 0.5) / h  # 0 at the foot, 1 at the top
        for x in range(w):
            u = (x + 0.5) / w
            heat = 0.0
            for cx, height, half in tongues:
                sway = 0.03 * math.sin(up * 9 + seed + cx * 5)
                reach = half * max(0.0, 1 - up / height) ** 0.8
                if reach > 0:
                    heat = max(heat, 1 - abs(u - cx - sway * up) / reach)
            ember = max(0.0, 1 - math.hypot(u - 0.5, up - 0.08) / 0.45)
            heat = max(heat, ember * 0.8)
            if heat <= 0:
                continue
            colour = mix(hexc("#ff4a12"), hexc("#ffd23c"), heat)
            colour = mix(colour, hexc("#fff6cf"), max(0.0, heat - 0.75) * 4)
            img.blend(x, y, colour, min(1.0, heat * 1.4))
    return img


def vortex(size, colour, arms):
    """A spiral of `arms` arms round a bright eye."""
    def paint(d, degrees):
        phase = (math.radians(degrees) * arms / (2 * math.pi) + d * 2.2) % 1.0
        arm = max(0.0, 1 - abs(phase - 0.5) / 0.22) * (1 - d) ** 0.7
        eye = max(0.0, 1 - d / 0.3)
        return mix(colour, hexc("#ffffff"), eye), min(1.0, arm * 0.9 + eye)
    return levelup.radial(size, paint)


def words(text, px, colour, stroke):
    return cjktext.text_image(text, px, hexc(colour), stroke=hexc(stroke), stroke_width=3)


# ---- layouts -------------------------------------------------------------------------

def key(*pairs):
    return [{"frame": f, "value": v} for f, v in pairs]


def sprite(name, image, blend="additive", **extra):
    node = {"kind": "Sprite", "name": name, "image": image, "anchor": [0.5, 0.5]}
    if blend != "normal":
        node["blend"] = blend
    node.update(extra)
    return node


def layout(name, sprites, fps, animations, tracks):
    """One node "Node" holding the sprites; tracks: (sprite, property, keyframes)."""
    return {
        "version": 1,
        "root": {"kind": "Node", "name": name, "children": [{"kind": "Node", "name": "Node", "children": sprites}]},
        "timeline": {"fps": fps, "animations": animations,
                     "tracks": [{"target": "Node/" + s, "property": p, "keyframes": k} for s, p, k in tracks]},
    }


def write_json(relative, doc):
    art.write(relative, (json.dumps(doc, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


def new_effect(eid, doc):
    write_json("ui/frame_res/csb/new_uieffect/%d/act_all.json" % eid, doc)


def old_effect(eid, doc):
    write_json("ui/frame_res/csd/uieffect/uieffect_%d.json" % eid, doc)


def picture(eid, name, img):
    relative = "frame_res/uieffect/%d/%s.png" % (eid, name)
    art.png(relative, img)
    return relative


# ---- the effects ---------------------------------------------------------------------

def spirit_casting_success():
    burst = picture(64, "burst", rays(200, hexc("#8fd8ff"), 16))
    text = picture(64, "words", words("注灵成功", 34, "#eaf8ff", "#1b4f8a"))
    doc = layout("effect_64", [sprite("Sprite_1", burst), sprite("Sprite_2", text, "normal")], 30,
                 [{"name": "show_0", "start": 0, "end": 26, "loop": False}],
                 [("Sprite_1", "scale", key((0, 0.3), (9, 1.15), (26, 1.0))),
                  ("Sprite_1", "rotation", key((0, 0), (26, 40))),
                  ("Sprite_1", "opacity", key((0, 255), (16, 230), (26, 0))),
                  ("Sprite_2", "scale", key((0, 0.4), (6, 1.15), (10, 1.0))),
                  ("Sprite_2", "opacity", key((0, 0), (4, 255), (22, 255), (26, 0)))])
    new_effect(64, doc)


def fashion_star_up_success():
    ring = picture(68, "ring", rays(240, hexc("#ffd86a"), 10, core=0.3, ring_at=0.7))
    glow = picture(68, "star", star(120, hexc("#ffc234"), hexc("#fff4c4")))
    text = picture(68, "words", words("升星成功", 36, "#fff3c2", "#7a3a08"))
    doc = layout("effect_68",
                 [sprite("Sprite_1", ring), sprite("Sprite_2", glow, "normal"),
                  sprite("Sprite_3", text, "normal", position=[0, -96])], 30,
                 [{"name": "show_0", "start": 0, "end": 35, "loop": False}],
                 [("Sprite_1", "scale", key((0, 0.2), (12, 1.2), (35, 1.3))),
                  ("Sprite_1", "opacity", key((0, 255), (20, 220), (35, 0))),
                  ("Sprite_2", "scale", key((0, 2.0), (8, 0.9), (12, 1.0))),
                  ("Sprite_2", "rotation", key((0, -72), (10, 0))),
                  ("Sprite_2", "opacity", key((0, 0), (6, 255), (28, 255), (35, 0))),
                  ("Sprite_3", "scale", key((0, 0.5), (10, 1.1), (14, 1.0))),
                  ("Sprite_3", "opacity", key((0, 0), (8, 255), (30, 255), (35, 0)))])
    new_effect(68, doc)


def dragon_soul_highlight():
    ring = picture(319, "ring", halo_ring(104, hexc("#ffd45c"), 5))
    doc = layout("effect_319", [sprite("Sprite_1", ring)], 30,
                 [{"name": "show_1", "start": 0, "end": 11, "loop": False},
                  {"name": "show_2", "start": 12, "end": 71, "loop": True}],
                 [("Sprite_1", "scale", key((0, 1.6), (11, 1.0), (12, 1.0), (42, 1.06), (71, 1.0))),
                  ("Sprite_1", "opacity", key((0, 0), (6, 255), (11, 255), (12, 255), (42, 150), (71, 255)))])
    new_effect(319, doc)


def furnace_fire():
    frames = [picture(10, "flame%d" % k, flame(120, 150, k * 2.1)) for k in range(3)]
    doc = layout("uieffect_10", [sprite("Sprite_1", frames[0], anchor=[0.5, 0.0])], 60,
                 [{"name": "uieffect_10", "start": 0, "end": 35, "loop": True}],
                 [("Sprite_1", "texture", key((0, frames[0]), (12, frames[1]), (24, frames[2]))),
                  ("Sprite_1", "scaleY", key((0, 1.0), (18, 1.08), (35, 1.0))),
                  ("Sprite_1", "opacity", key((0, 235), (18, 255), (35, 235)))])
    old_effect(10, doc)


def new_look_revealed():
    burst = picture(19, "rays", rays(260, hexc("#ffe9a6"), 14, core=0.35, ring_at=0.0, width=5.0))
    doc = layout("uieffect_19", [sprite("Sprite_1", burst)], 60,
                 [{"name": "uieffect_19", "start": 0, "end": 89, "loop": False}],
                 [("Sprite_1", "scale", key((0, 0.4), (24, 1.2), (89, 1.3))),
                  ("Sprite_1", "rotation", key((0, 0), (89, 60))),
                  ("Sprite_1", "opacity", key((0, 0), (10, 255), (60, 220), (89, 0)))])
    old_effect(19, doc)


def teleport_vortex():
    eye = picture(1000, "vortex", vortex(220, hexc("#9fd6ff"), 3))
    doc = layout("uieffect_1000", [sprite("Sprite_1", eye)], 60,
                 [{"name": "uieffect_1000", "start": 0, "end": 59, "loop": True}],
                 [("Sprite_1", "rotation", key((0, 0), (59, -360))),
                  ("Sprite_1", "scale", key((0, 1.0), (30, 1.08), (59, 1.0)))])
    old_effect(1000, doc)


def main():
    spirit_casting_success()
    fashion_star_up_success()
    dragon_soul_highlight()
    furnace_fire()
    new_look_revealed()
    teleport_vortex()


if __name__ == "__main__":
    main()
