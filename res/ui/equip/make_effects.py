#!/usr/bin/env python3
"""Writes the looped effects of the equipment pieces (our own art): the
casting glow of each casting level on a bag slot (effects 52 + level, 53 to
57; level 1's sparkle 52 comes with res/ui/mainpanel/make_combat_art.py) and
on a worn piece (57 + level, 58 to 63; level 5 shares effect 62 with the HUD's
change-god button, drawn there), the worn pieces' quality glow (318)
and the hidden weapon's aura (506). Each is a ring that turns or pulses over
the piece's icon. Run from anywhere; it rewrites the same files on every run.

    python3 res/ui/equip/make_effects.py
"""
import colorsys
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
import pngart  # noqa: E402


def ring(rgb, width, dashes=0):
    """A soft ring, broken into `dashes` arcs when given."""
    import math

    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        mid = w / 2 - width - 2
        cover = 1 - abs(d - mid) / width
        if cover <= 0:
            return (0, 0, 0, 0)
        if dashes:
            a = (math.atan2(y - h / 2, x - w / 2) + math.pi) / (2 * math.pi) * dashes
            if a - int(a) > 0.6:
                return (0, 0, 0, 0)
        return rgb + (int(220 * cover),)
    return pixel


def effect(eid, image, track):
    doc = {"version": 1,
           "root": {"kind": "Node", "name": "effect_%d" % eid, "children": [
               {"kind": "Node", "name": "Node", "children": [
                   {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5], "blend": "additive"}]}]},
           "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                        "tracks": [dict(target="Node/Sprite_1", **track)]}}
    path = os.path.join(RES, "ui", "frame_res", "csb", "new_uieffect", str(eid), "act_all.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, ensure_ascii=False, indent=1) + "\n")


def hue(h):
    return tuple(int(255 * c) for c in colorsys.hsv_to_rgb(h, 0.55, 1.0))


# Drawn by another script.
SHARED = {52, 62}
SPIN = {"property": "rotation", "keyframes": [{"frame": 0, "value": 0}, {"frame": 59, "value": 360}]}
PULSE = {"property": "opacity", "keyframes": [{"frame": 0, "value": 90}, {"frame": 30, "value": 230},
                                             {"frame": 59, "value": 90}]}


def main():
    for level in range(1, 7):
        colour = hue(0.58 - 0.1 * (level - 1))
        for eid, size in ((52 + level, 76), (57 + level, 84)):
            if eid in SHARED:
                continue
            image = "frame_res/effect/%d/0.png" % eid
            pngart.png(os.path.join(RES, image), size, size, ring(colour, 5, dashes=2 + level))
            effect(eid, image, SPIN)
    image = "frame_res/effect/318/0.png"
    pngart.png(os.path.join(RES, image), 84, 84, ring((255, 214, 110), 7))
    effect(318, image, PULSE)
    image = "frame_res/effect/506/0.png"
    pngart.png(os.path.join(RES, image), 120, 120, ring((170, 120, 255), 9, dashes=5))
    effect(506, image, SPIN)


if __name__ == "__main__":
    main()
