#!/usr/bin/env python3
"""Writes the two effects of a level-up: the screen's burst (UI effect 5, a
golden ring of rays that swells and fades at the top of the screen) and the
hero's pillar of light (UI effect 34, rising over the hero's root and
fading). Each is a layout of one additive sprite with its timeline, played
once, and its picture. Plain shapes drawn with the helpers of the login art;
needs only Python. Run from anywhere:

    python3 res/ui/frame_res/csd/uieffect/make_levelup.py
"""
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "login_art", os.path.join(HERE, "..", "..", "..", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

Image, png, hexc = art.Image, art.png, art.hexc


def radial(size, paint):
    """A round picture: paint(d, degrees) gives the colour and coverage (or
    None) at each point of the disc, d its distance from the centre over the
    radius (below 1) and degrees its angle from the right, clockwise."""
    img = Image(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy) / c
            if d >= 1:
                continue
            painted = paint(d, (math.degrees(math.atan2(dy, dx)) + 360) % 360)
            if painted and painted[1] > 0:
                img.blend(x, y, painted[0], painted[1])
    return img


def burst():
    """A ring of twelve rays round a soft golden core."""
    def paint(d, degrees):
        a = degrees % 30
        ray = max(0.0, 1 - abs(a - 15) / 4) * (1 - d)
        core = max(0.0, 1 - d / 0.45)
        ring = max(0.0, 1 - abs(d - 0.62) / 0.05)
        return hexc("#ffe38a"), min(1.0, ray * 1.6 + core * 0.8 + ring)
    return radial(240, paint)


def pillar():
    """A column of light, brightest in its middle, fading upwards."""
    w, h = 90, 260
    img = Image(w, h)
    for y in range(h):
        up = y / (h - 1)  # 0 at the top
        for x in range(w):
            across = 1 - abs(x + 0.5 - w / 2) / (w / 2)
            cover = max(0.0, across) ** 1.5 * (0.25 + 0.75 * up)
            if cover > 0:
                img.blend(x, y, hexc("#fff4c0"), cover)
    return img


def layout(effect, image, tracks, end):
    name = "uieffect_%d" % effect
    return {
        "version": 1,
        "root": {"kind": "Node", "name": name, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5 if effect == 5 else 0.0],
                 "blend": "additive"}]}]},
        "timeline": {"fps": 60, "animations": [{"name": name, "start": 0, "end": end, "loop": False}],
                     "tracks": [{"target": "Node/Sprite_1", "property": p, "keyframes": k} for p, k in tracks]},
    }


def key(*pairs):
    return [{"frame": f, "value": v} for f, v in pairs]


def write_json(relative, value):
    art.write(relative, (json.dumps(value, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


def main():
    png("frame_res/uieffect/5/burst.png", burst())
    png("frame_res/uieffect/34/pillar.png", pillar())
    write_json("ui/frame_res/csd/uieffect/uieffect_5.json", layout(
        5, "frame_res/uieffect/5/burst.png",
        [("scale", key((0, 0.3), (18, 1.15), (40, 1.0))), ("opacity", key((0, 255), (40, 255), (59, 0)))], 59))
    write_json("ui/frame_res/csd/uieffect/uieffect_34.json", layout(
        34, "frame_res/uieffect/34/pillar.png",
        [("scaleY", key((0, 0.2), (20, 1.0))), ("opacity", key((0, 230), (30, 230), (59, 0)))], 59))


if __name__ == "__main__":
    main()
