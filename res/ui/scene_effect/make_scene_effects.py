#!/usr/bin/env python3
"""Writes two effects of the scene (our own art):

- the flying sword of a sword-borne jump (scene_effect/csd/feijian): the
  sword sweeps in, turning, and lands level ("feijian_act", once, 0.75 s),
  then hovers, bobbing, while the hero rides it ("feijian_fly", looped);
- the ascension on the hero (scene_effect/csd/feisheng): a pillar of light
  rises over the hero's feet inside two widening golden rings and fades
  ("act_01", once).

Layout animations under res/ui/scene_effect/csd/, their pictures under
res/ui/scene_effect/. Drawn with the helpers of the login art; needs only
Python. Run from anywhere; it writes the same bytes on every run:

    python3 res/ui/scene_effect/make_scene_effects.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import objectart  # noqa: E402

art = objectart.art
Image, hexc, mix, vgrad, flat = art.Image, art.hexc, art.mix, art.vgrad, art.flat


def sword():
    """A long sword lying level, point to the right, in a pale blue glow."""
    w, h = 260, 60
    img = Image(w, h)
    cy = h / 2
    for y in range(h):
        for x in range(w):
            d = abs(y + 0.5 - cy) / (h / 2)
            along = x / w
            glow = max(0.0, 1 - d) ** 2 * 0.35 * (0.4 + along)
            if glow > 0:
                img.blend(x, y, hexc("#9fe0ff"), glow)
    # Blade, ridge, guard, grip and pommel.
    img.polygon([(70, cy - 7), (226, cy - 5), (252, cy), (226, cy + 5), (70, cy + 7)],
                vgrad(hexc("#f4fbff"), hexc("#9fb8d0"), cy - 7, cy + 7))
    img.polygon([(70, cy - 1), (240, cy - 0.5), (240, cy + 0.5), (70, cy + 1)], flat(hexc("#ffffff")))
    img.rounded_rect(58, cy - 16, 72, cy + 16, 4, vgrad(hexc("#f0d070"), hexc("#9a6a1c"), cy - 16, cy + 16), 1,
                     hexc("#5a3a0c"))
    img.rounded_rect(20, cy - 5, 60, cy + 5, 3, flat(hexc("#5a2a1c")), 1, hexc("#2a120a"))
    for k in range(5):
        img.polygon([(24 + 8 * k, cy - 5), (28 + 8 * k, cy - 5), (24 + 8 * k, cy + 5), (20 + 8 * k, cy + 5)],
                    flat(hexc("#c8a050")))
    img.disc(16, cy, 7, lambda x, y, d: mix(hexc("#ffe9a0"), hexc("#a87a24"), d))
    return img


def pillar():
    """A column of golden light, brightest at its foot and in its middle."""
    w, h = 120, 300
    img = Image(w, h)
    for y in range(h):
        up = 1 - y / (h - 1)  # 1 at the top
        for x in range(w):
            across = 1 - abs(x + 0.5 - w / 2) / (w / 2)
            cover = max(0.0, across) ** 1.6 * (1 - 0.75 * up)
            if cover > 0:
                img.blend(x, y, mix(hexc("#fff6d0"), hexc("#ffc84a"), 1 - across), cover)
    return img


def ring():
    """A flat golden ring seen from above the ground."""
    w, h = 240, 90
    img = Image(w, h)
    for y in range(h):
        for x in range(w):
            d = math.hypot((x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2))
            cover = max(0.0, 1 - abs(d - 0.85) / 0.1) + max(0.0, 1 - d) * 0.25
            if cover > 0:
                img.blend(x, y, hexc("#ffd866"), min(1.0, cover))
    return img


def key(*pairs):
    return [{"frame": f, "value": v} for f, v in pairs]


def write_json(relative, doc):
    art.write(relative, (json.dumps(doc, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


def main():
    art.png("ui/scene_effect/feijian_sword.png", sword())
    write_json("ui/scene_effect/csd/feijian.json", {
        "version": 1,
        "root": {"kind": "Node", "name": "feijian", "children": [
            {"kind": "Sprite", "name": "Sprite_sword", "image": "ui/scene_effect/feijian_sword.png",
             "anchor": [0.5, 0.5]}]},
        "timeline": {"fps": 60, "animations": [{"name": "feijian_act", "start": 0, "end": 44, "loop": False},
                                               {"name": "feijian_fly", "start": 45, "end": 104, "loop": True}],
                     "tracks": [
                         {"target": "Sprite_sword", "property": "position",
                          "keyframes": key((0, [-260, 160]), (30, [380, 10]), (44, [400, 0]), (45, [0, 0]),
                                           (75, [0, 8]), (104, [0, 0]))},
                         {"target": "Sprite_sword", "property": "rotation",
                          "keyframes": key((0, -40), (30, 10), (44, 0), (45, 0), (75, -3), (104, 0))},
                         {"target": "Sprite_sword", "property": "opacity",
                          "keyframes": key((0, 0), (10, 255), (104, 255))}]}})

    art.png("ui/scene_effect/feisheng_pillar.png", pillar())
    art.png("ui/scene_effect/feisheng_ring.png", ring())
    write_json("ui/scene_effect/csd/feisheng.json", {
        "version": 1,
        "root": {"kind": "Node", "name": "feisheng", "children": [
            {"kind": "Sprite", "name": "Sprite_ring1", "image": "ui/scene_effect/feisheng_ring.png",
             "anchor": [0.5, 0.5], "blend": "additive"},
            {"kind": "Sprite", "name": "Sprite_ring2", "image": "ui/scene_effect/feisheng_ring.png",
             "anchor": [0.5, 0.5], "blend": "additive", "position": [0, 60]},
            {"kind": "Sprite", "name": "Sprite_pillar", "image": "ui/scene_effect/feisheng_pillar.png",
             "anchor": [0.5, 0.0], "blend": "additive"}]},
        "timeline": {"fps": 60, "animations": [{"name": "act_01", "start": 0, "end": 89, "loop": False}],
                     "tracks": [
                         {"target": "Sprite_pillar", "property": "scaleY", "keyframes": key((0, 0.1), (24, 1.0))},
                         {"target": "Sprite_pillar", "property": "opacity",
                          "keyframes": key((0, 0), (12, 255), (60, 255), (89, 0))},
                         {"target": "Sprite_ring1", "property": "scale", "keyframes": key((0, 0.3), (50, 1.3))},
                         {"target": "Sprite_ring1", "property": "opacity",
                          "keyframes": key((0, 255), (50, 200), (89, 0))},
                         {"target": "Sprite_ring2", "property": "scale", "keyframes": key((0, 0.2), (20, 0.2),
                                                                                            (70, 1.1))},
                         {"target": "Sprite_ring2", "property": "position",
                          "keyframes": key((0, [0, 40]), (89, [0, 180]))},
                         {"target": "Sprite_ring2", "property": "opacity",
                          "keyframes": key((0, 0), (20, 255), (89, 0))}]}})


if __name__ == "__main__":
    main()
