#!/usr/bin/env python3
"""Writes the skill effects the development world's skills show, the
ground shadow every figure stands on (res/shadow.png), the marks on the
ground (the ring of a tap on the map, frame_res/uieffect/999/tap.png, and
the circle under the chosen target, nopack/select_circle.png), the glow
of the worn-slot effect (frame_res/uieffect/49/glow.png), the sheet the
skill burst loads (frame/effect/20000/0.json, its explosion) and the one of
the foot trail under a skill's flying ghost (frame/effect/107/0.json): for each
effect id an image (res/frame_res/effect/<id>/0.png) and, where none ships
yet, its layout-animation file (res/ui/frame_res/csb/effect/<id>/act_all.json)
whose sprite "Node/Sprite_1" shows the image with additive light, plays the
direction-free animation "<id>_0" once and fades (and grows) over it. The
shapes are our own: glows, rings, slashes, bolts, swords and a flame burst.
Two looping effects fill the experience wheel's water gauge: the light
drifting through the water (701, timeline "701_0") and the rolling crest of
its surface (702, timeline "702_0"); each is a strip of repeating tiles that
slides by one tile per loop, so the loop has no seam.
Uses the drawing helpers of the login art; needs only Python. Run from
anywhere:

    python3 res/ui/frame_res/csb/effect/make_effects.py
"""
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(RES, "ui", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, png, hexc, mix = art.Image, art.png, art.hexc, art.mix


def glow(size, colour):
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, t: colour[:3] + (int(colour[3] * max(0.0, 1 - t) ** 1.6),))
    return img


def ring(size, colour, width=6):
    img = glow(size, colour[:3] + (70,))
    img.ring(size / 2, size / 2, size / 2 - 2, width, colour)
    return img


def slash(w, h, colour):
    img = Image(w, h)
    pts = []
    for k in range(17):
        t = k / 16
        pts.append((4 + t * (w - 8), h / 2 - math.sin(t * math.pi) * (h / 2 - 4)))
    for k in range(16, -1, -1):
        t = k / 16
        pts.append((4 + t * (w - 8), h / 2 - math.sin(t * math.pi) * (h / 2 - 4) * 0.55))
    img.polygon(pts, lambda x, y: colour)
    return img


def bolt(w, h, colour):
    img = Image(w, h)
    xs = [0.5, 0.3, 0.62, 0.38, 0.7, 0.5]
    pts = [(w * x, h * k / (len(xs) - 1)) for k, x in enumerate(xs)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        steps = int(max(abs(bx - ax), abs(by - ay))) + 1
        for s in range(steps):
            t = s / steps
            img.disc(ax + (bx - ax) * t, ay + (by - ay) * t, 4, lambda x, y, d: colour[:3] + (int(colour[3] * max(0.0, 1 - d)),))
    return img


def sword(w, h, blade, hilt):
    img = Image(w, h)
    c = w / 2
    img.polygon([(c, h - 2), (c + w * 0.18, h * 0.3), (c - w * 0.18, h * 0.3)], lambda x, y: blade)
    img.rounded_rect(c - w * 0.4, h * 0.24, c + w * 0.4, h * 0.3, 2, lambda x, y: hilt)
    img.rounded_rect(c - 3, 2, c + 3, h * 0.25, 2, lambda x, y: hilt)
    return img


def flame(size, inner, outer):
    img = glow(size, outer)
    c = size / 2
    for k in range(7):
        a = k / 7 * 2 * math.pi
        img.disc(c + math.cos(a) * size * 0.22, c + math.sin(a) * size * 0.22, size * 0.14,
                 lambda x, y, t: outer[:3] + (int(200 * max(0.0, 1 - t)),))
    img.disc(c, c, size * 0.2, lambda x, y, t: inner[:3] + (int(255 * max(0.0, 1 - t * 0.6)),))
    return img


def aura(w, h, colour, sparks=5):
    """The light a treasure stands in, seen from the side: a column rising
    from a ring on the ground, brightest in its middle and fading upwards,
    with a few sparks in it."""
    img = Image(w, h)
    cx, ground = w / 2, h - h * 0.14
    for y in range(h):
        rise = max(0.0, min(1.0, (ground - y) / (ground * 0.95)))
        for x in range(w):
            across = abs(x + 0.5 - cx) / (w * 0.36)
            if across >= 1 or y > ground:
                continue
            a = (1 - across ** 2) * (1 - rise) ** 1.4
            if a > 0.01:
                img.blend(x, y, colour[:3] + (int(colour[3] * 0.75 * a),))
    for y in range(h):
        for x in range(w):
            d = math.hypot((x + 0.5 - cx) / (w * 0.42), (y + 0.5 - ground) / (h * 0.12))
            t = abs(d - 0.8) / 0.2
            if t < 1:
                img.blend(x, y, colour[:3] + (int(colour[3] * (1 - t) ** 1.5),))
    for k in range(sparks):
        sx = cx + math.sin(k * 2.4 + 1) * w * 0.22
        sy = ground - (0.2 + 0.6 * ((k * 0.37) % 1)) * ground
        img.disc(sx, sy, max(2.0, w * 0.03), lambda x, y, t: (255, 255, 240, int(230 * max(0.0, 1 - t))))
    return img


# The treasure's quality colours (white, green, blue, purple, orange, red, gold).
TREASURE = ["#c8c8c8", "#5fbf6a", "#4a8fe0", "#a05fd8", "#f0a030", "#e04a3a", "#ffd84a"]

# id -> (image, frames, end scale)
EFFECTS = {
    10004: (lambda: slash(160, 70, hexc("#9fd8ff", 230)), 15, 1.2),   # the combo's sweep
    801: (lambda: slash(140, 60, hexc("#ffe28a", 230)), 15, 1.1),     # sword wave, first cut
    802: (lambda: slash(150, 64, hexc("#ffb35c", 230)), 15, 1.1),     # sword wave, second cut
    10015: (lambda: ring(200, hexc("#8ec9ff", 230)), 20, 1.5),        # the thunder's circle
    10033: (lambda: ring(120, hexc("#b48cff", 230), 8), 18, 1.3),     # the shadow strike's mark
    10009: (lambda: glow(90, hexc("#ffd27a", 240)), 12, 1.4),         # a companion's hit
    10005: (lambda: slash(110, 46, hexc("#c6ffb0", 230)), 12, 1.2),   # a child's cut
    10008: (lambda: glow(64, hexc("#7fe0ff", 255)), 15, 1.0),         # the flying orb
    3005: (lambda: ring(80, hexc("#ff7a7a", 230), 5), 15, 1.2),       # a mark over the head
    10031: (lambda: sword(60, 180, hexc("#e8f4ff", 240), hexc("#6d8fb8", 255)), 20, 1.0),
    10032: (lambda: bolt(40, 150, hexc("#bfe4ff", 240)), 10, 1.0),
    10035: (lambda: sword(60, 180, hexc("#ffe8f4", 240), hexc("#b86d8f", 255)), 20, 1.0),
    10036: (lambda: bolt(40, 150, hexc("#ffd0ec", 240)), 10, 1.0),
    20000: (lambda: flame(140, hexc("#fff2a8"), hexc("#ff7a2a", 230)), 18, 1.6),  # the burst's explosion
    # The treasure's show effect in its window, one for each quality 1 to 6
    # (210 to 215), and the light that follows a treasure of quality 5 or 6
    # in the world (314, 315); their layouts are written by hand.
    **{210 + q - 1: (lambda q=q: aura(120, 96, hexc(TREASURE[q], 235)), 30, 1.0) for q in range(1, 7)},
    314: (lambda: aura(100, 80, hexc(TREASURE[5], 220), 4), 30, 1.0),
    315: (lambda: aura(100, 80, hexc(TREASURE[6], 220), 4), 30, 1.0),
    # The hero's preloaded set (the action tables' preload lists).
    10001: (lambda: slash(150, 60, hexc("#ffffff", 230)), 12, 1.1),
    10002: (lambda: slash(150, 60, hexc("#e0f0ff", 230)), 12, 1.1),
    10003: (lambda: slash(170, 72, hexc("#ffe9b0", 230)), 14, 1.2),
    10006: (lambda: glow(120, hexc("#a8ffd8", 230)), 15, 1.4),
    10007: (lambda: ring(140, hexc("#ffd27a", 230), 6), 18, 1.4),
    108: (lambda: glow(100, hexc("#ffeeaa", 220)), 15, 1.3),
    # The knock-away burst of the dash show and the other hits and marks of
    # the action and buff tables (their layouts are written by hand).
    6: (lambda: flame(110, hexc("#ffffff"), hexc("#ffd060", 230)), 15, 1.3),
    7: (lambda: glow(90, hexc("#ffb0a0", 230)), 15, 1.3),
    8: (lambda: glow(90, hexc("#b0d0ff", 230)), 15, 1.3),
    800: (lambda: slash(130, 56, hexc("#fff0c0", 230)), 15, 1.1),
    2005: (lambda: ring(120, hexc("#ff9a5a", 220), 6), 20, 1.2),
    2010: (lambda: ring(110, hexc("#9affc0", 220), 6), 20, 1.2),
    2011: (lambda: ring(110, hexc("#c09aff", 220), 6), 20, 1.2),
    2360: (lambda: glow(120, hexc("#ffe070", 220)), 18, 1.3),
    2903: (lambda: glow(120, hexc("#a0f0ff", 220)), 18, 1.3),
    8001: (lambda: glow(100, hexc("#fff8d0", 230)), 15, 1.2),
    50021: (lambda: ring(140, hexc("#ffd27a", 220), 8), 20, 1.3),
}


def layout(effect_id, frames, scale):
    end = frames - 1
    return {
        "version": 1,
        "root": {"kind": "Node", "name": "effect_%d" % effect_id, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/effect/%d/0.png" % effect_id,
                 "anchor": [0.5, 0.5], "blend": "additive"}]}]},
        "timeline": {
            "fps": 30,
            "animations": [{"name": "%d_0" % effect_id, "start": 0, "end": end}],
            "tracks": [
                {"target": "Node/Sprite_1", "property": "opacity",
                 "keyframes": [{"frame": 0, "value": 255}, {"frame": end, "value": 0}]},
                {"target": "Node/Sprite_1", "property": "scale",
                 "keyframes": [{"frame": 0, "value": 1.0}, {"frame": end, "value": scale}]},
            ],
        },
    }


# The gauge's water: a strip of three 100-wide tiles of drifting light (soft
# caustic bands and rising bubbles) over the water picture.
WATER_TILE, WATER_TILES, WATER_H = 100, 3, 240
# The gauge's surface: a strip of four 100-wide tiles of one wave crest each.
CREST_TILE, CREST_TILES, CREST_H = 100, 4, 26


def water_light():
    img = Image(WATER_TILE * WATER_TILES, WATER_H)
    for x in range(img.w):
        u = x / WATER_TILE * 2 * math.pi
        for y in range(img.h):
            v = y / WATER_H
            band = math.sin(u + v * 9.0 + math.sin(v * 13.0 + u) * 1.3)
            if band > 0.55:
                img.blend(x, y, (200, 240, 255, int(70 * (band - 0.55) / 0.45)))
    bubbles = [(18, 200, 5), (47, 140, 3.5), (71, 60, 4.5), (88, 175, 3), (33, 90, 2.5), (60, 215, 2.5)]
    for tile in range(WATER_TILES):
        for bx, by, r in bubbles:
            cx = tile * WATER_TILE + bx
            img.disc(cx, by, r, lambda x, y, t: (230, 250, 255, int(90 * t)))
            img.ring(cx, by, r, 1.2, (240, 252, 255, 200))
    return img


def surface_crest():
    img = Image(CREST_TILE * CREST_TILES, CREST_H)
    for x in range(img.w):
        crest = CREST_H * 0.35 + math.sin(x / CREST_TILE * 2 * math.pi) * CREST_H * 0.22
        for y in range(img.h):
            d = y + 0.5 - crest
            if d < -1:
                continue
            if d < 2.5:
                img.blend(x, y, (240, 252, 255, 240), min(1.0, d + 1))
            else:
                img.blend(x, y, (120, 200, 245, int(200 * max(0.0, 1 - (d - 2.5) / (CREST_H - crest)))))
    return img


def looping_strip(effect_id, image, tile, frames, blend=None, pulse=None):
    """A strip that slides left by one tile over the loop; pulse=(low, high) breathes its opacity."""
    sprite = {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5]}
    if blend:
        sprite["blend"] = blend
    tracks = [{"target": "Node/Sprite_1", "property": "positionX",
               "keyframes": [{"frame": 0, "value": tile / 2}, {"frame": frames, "value": -tile / 2}]}]
    if pulse:
        low, high = pulse
        tracks.append({"target": "Node/Sprite_1", "property": "opacity",
                       "keyframes": [{"frame": 0, "value": high}, {"frame": frames // 2, "value": low},
                                     {"frame": frames, "value": high}]})
    return {
        "version": 1,
        "root": {"kind": "Node", "name": "effect_%d" % effect_id,
                 "children": [{"kind": "Node", "name": "Node", "children": [sprite]}]},
        "timeline": {"fps": 30,
                     "animations": [{"name": "%d_0" % effect_id, "start": 0, "end": frames, "loop": True}],
                     "tracks": tracks},
    }


LOOPING = {
    701: (water_light, WATER_TILE, 120, "additive", (170, 255)),
    702: (surface_crest, CREST_TILE, 60, None, None),
}


def shadow(w, h):
    """The soft ground shadow under every figure (res/shadow.png)."""
    img = Image(w, h)
    cx, cy = w / 2, h / 2
    for y in range(h):
        for x in range(w):
            d = ((x + 0.5 - cx) / (w / 2)) ** 2 + ((y + 0.5 - cy) / (h / 2)) ** 2
            if d < 1:
                img.blend(x, y, (0, 0, 0, int(120 * (1 - d) ** 0.8)))
    return img


def ground_ring(w, h, colour, width):
    """A flat ring lying on the ground: an ellipse twice as wide as high."""
    img = Image(w, h)
    cx, cy = w / 2, h / 2
    for y in range(h):
        for x in range(w):
            d = math.hypot((x + 0.5 - cx) / (w / 2), (y + 0.5 - cy) / (h / 2))
            t = abs(d - (1 - width)) / width
            if t < 1:
                img.blend(x, y, colour[:3] + (int(colour[3] * (1 - t) ** 1.5),))
    return img


def streak(w, h, colour):
    """A dash of light lying along the picture: a bright round head 0.8 of the
    way across, its tail thinning and fading to the left (the foot trail of a
    skill's flying ghost, whose sprite turns it along the flight)."""
    img = Image(w, h)
    head = w * 0.8
    for x in range(w):
        # 0 at the tail's end, 1 at the head, then the head's round front.
        t = x / head if x <= head else max(0.0, 1 - (x - head) / (w - head))
        half = h / 2 * (0.2 + 0.8 * t ** 0.7) if x <= head else h / 2 * t ** 0.5
        for y in range(h):
            d = abs(y + 0.5 - h / 2) / max(half, 0.5)
            if d >= 1:
                continue
            core = max(0.0, 1 - d / 0.45)
            c = mix(colour, (255, 255, 255, 255), core * t)
            img.blend(x, y, c[:3] + (int(colour[3] * (1 - d) ** 1.3 * t ** 1.2),))
    return img


def main():
    png("shadow.png", shadow(72, 28))
    # The foot trail that flashes under a skill's flying ghost (the "shadow"
    # event), a sheet of one frame.
    trail = streak(140, 36, hexc("#9ad8ff", 230))
    png("frame/effect/107/0.png", trail)
    art.write("frame/effect/107/0.json", (json.dumps(
        {"texture": "0.png", "frames": [{"name": "frame/effect/107/nodir/1_0.png", "rect": [0, 0, trail.w, trail.h]}]},
        indent=1) + "\n").encode())
    png("frame_res/uieffect/999/tap.png", ground_ring(96, 48, hexc("#a0ffc0", 240), 0.22))
    png("nopack/select_circle.png", ground_ring(110, 48, hexc("#ff5040", 230), 0.16))
    png("frame_res/uieffect/49/glow.png", glow(96, hexc("#ffe08a", 230)))
    for effect_id, (draw, frames, scale) in sorted(EFFECTS.items()):
        png(os.path.join("frame_res", "effect", str(effect_id), "0.png"), draw())
        path = os.path.join(HERE, str(effect_id), "act_all.json")
        if os.path.exists(path):
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(layout(effect_id, frames, scale), f, indent=1)
            f.write("\n")
    # The sheet the skill burst loads as it starts (frame/effect/20000): its
    # explosion as the one frame.
    burst = EFFECTS[20000][0]()
    png("frame/effect/20000/0.png", burst)
    art.write("frame/effect/20000/0.json", (json.dumps(
        {"texture": "0.png", "frames": [{"name": "frame/effect/20000/00000.png", "rect": [0, 0, burst.w, burst.h]}]},
        indent=1) + "\n").encode())
    for effect_id, (draw, tile, frames, blend, pulse) in sorted(LOOPING.items()):
        image = "frame_res/effect/%d/0.png" % effect_id
        png(image, draw())
        path = os.path.join(HERE, str(effect_id), "act_all.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(looping_strip(effect_id, image, tile, frames, blend, pulse), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
