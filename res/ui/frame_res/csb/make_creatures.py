#!/usr/bin/env python3
"""Writes the figures of the monsters and NPCs of the monster and NPC tables
(and the decorative monster of the dash show, model 11). Each figure is a
layout-animation file (res/ui/frame_res/csb/<kind>/<model>/act_all.json,
kind "monster" or "npc") whose sprite "Node/Sprite_1" shows one drawn image
per action and facing (res/frame_res/<kind>/<model>/<action>_<facing>.png)
and moves by keyframes while the action plays. Monsters and NPCs face one of
two ways: 2 (away from the viewer, to the right and up) and 4 (towards the
viewer, to the right and down); the figure is mirrored for the left-hand
facings, so every image looks to the right.

Monsters play "idle", "run", "attack1" (with an "event" frame at the blow),
"hurt" and "dead"; NPCs "idle" and "run". Also written: the still pictures
of the static monsters (res/frame/monster/<model>/0.png) and the picture of
the collectable herb (res/frame/collectable/<model>/1.png), and the guide's
talk portraits (res/icon/npc/half/<npc>.png, 250 x 320). Uses the drawing
helpers of the login art; needs only Python, and writes the same bytes on
every run. The heights of the monsters' entries in the entity-size table
(res/data/config/monster/entitySizeConfig.json, "size"), over which the
head root and the name stand, become the standing figures' drawn heights
(the tallest idle picture, from its feet to its topmost inked row). Run from
anywhere:

    python3 res/ui/frame_res/csb/make_creatures.py
"""
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(RES, "ui", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, png, mix, hexc, flat, vgrad = art.Image, art.png, art.mix, art.hexc, art.flat, art.vgrad

FPS = 30
FACINGS = (2, 4)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)

# (action, frames, loop, motion): motion(t) gives (dx, dy, rotation) at t in [0, 1].
MONSTER_ACTIONS = [
    ("idle", 30, True, lambda t: (0, 1.5 * math.sin(t * 2 * math.pi), 0)),
    ("run", 20, True, lambda t: (0, 3 * abs(math.sin(t * 2 * math.pi)), 0)),
    ("attack1", 24, False, lambda t: (14 * math.sin(t * math.pi), 2 * math.sin(t * math.pi), 0)),
    ("hurt", 12, False, lambda t: (-6 * math.sin(t * math.pi), 0, -4 * math.sin(t * math.pi))),
    ("dead", 30, False, lambda t: (0, -2 * min(1.0, t * 2), 0)),
]
NPC_ACTIONS = MONSTER_ACTIONS[:2]
# A story dungeon's boss also has the heavy blow its entrance show plays
# (drawn as its attack, swung wider).
BOSS_ACTIONS = MONSTER_ACTIONS + [
    ("attack2", 30, False, lambda t: (22 * math.sin(t * math.pi), 4 * math.sin(t * math.pi), 6 * math.sin(t * math.pi))),
]
BOSSES = {4001}
# The blow of an attack lands at this share of its frames.
BLOW_AT = 0.45


# ---- shapes ------------------------------------------------------------------------

def ellipse(img, cx, cy, rx, ry, colour_at, angle=0.0, steps=40):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    pts = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    img.polygon(pts, colour_at)


def limb(img, x0, y0, x1, y1, w0, w1, colour):
    """A tapering limb from (x0, y0) to (x1, y1) with round ends."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    px, py = -dy / n, dx / n
    img.polygon([(x0 + px * w0 / 2, y0 + py * w0 / 2), (x1 + px * w1 / 2, y1 + py * w1 / 2),
                 (x1 - px * w1 / 2, y1 - py * w1 / 2), (x0 - px * w0 / 2, y0 - py * w0 / 2)], flat(colour))
    img.disc(x0, y0, w0 / 2, lambda x, y, d: colour)
    img.disc(x1, y1, w1 / 2, lambda x, y, d: colour)


def joint(x, y, angle, length):
    """The end of a segment of the length leaving (x, y) at the angle (degrees,
    0 straight down, positive towards the facing)."""
    a = math.radians(angle)
    return x + length * math.sin(a), y + length * math.cos(a)


def leg(img, x, y, thigh, shin, hip_angle, knee_bend, w, colour, paw=None):
    kx, ky = joint(x, y, hip_angle, thigh)
    fx, fy = joint(kx, ky, hip_angle + knee_bend, shin)
    limb(img, x, y, kx, ky, w, w * 0.8, colour)
    limb(img, kx, ky, fx, fy, w * 0.8, w * 0.6, colour)
    if paw:
        ellipse(img, fx + 2, fy, w * 0.55, w * 0.32, flat(paw))
    return fx, fy


def tinted(img, colour, amount):
    """The image with every pixel moved towards the colour by the amount."""
    out = Image(img.w, img.h)
    for i in range(0, len(img.px), 4):
        a = img.px[i + 3]
        if a:
            for k in range(3):
                out.px[i + k] = int(round(img.px[i + k] + (colour[k] - img.px[i + k]) * amount))
            out.px[i + 3] = a
    return out


def faded(img, alpha):
    out = Image(img.w, img.h)
    out.px[:] = img.px
    for i in range(3, len(out.px), 4):
        out.px[i] = int(round(out.px[i] * alpha))
    return out


def laid_down(img, lift=0):
    """The standing figure fallen backwards: turned a quarter round about its
    feet and squeezed into the same canvas, lying on the ground."""
    out = Image(img.w, img.h)
    # The figure's height becomes its length along the ground.
    box = [img.w, img.h, 0, 0]
    for y in range(img.h):
        for x in range(img.w):
            if img.px[(y * img.w + x) * 4 + 3]:
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    if box[2] < box[0]:
        return out
    x0, y0, x1, y1 = box
    tall, wide = y1 - y0 + 1, x1 - x0 + 1
    length = min(out.w - 4, tall)
    thick = max(1, round(wide * length / tall))
    for oy in range(thick):
        for ox in range(length):
            # Lying with the head to the left: output x runs from the head down to the feet.
            sx = x0 + (thick - 1 - oy) * wide // thick
            sy = y0 + ox * tall // length
            c = img.get(sx, sy)
            if c[3]:
                out.blend((out.w - length) // 2 + ox, out.h - 2 - thick + oy - lift, c)
    return out


def shade(c, k):
    return mix(c, BLACK, k) if k > 0 else mix(c, WHITE, -k)


# ---- quadrupeds: the wolves ---------------------------------------------------------

POSES = ("idle", "run", "attack1", "hurt")


def wolf_lying(facing, fur, belly, size, mane):
    """A fallen wolf on its side, the legs stretched out, the eyes shut."""
    s = size
    img = Image(int(128 * s), int(88 * s))
    ground = img.h - 3
    bx, by = 60 * s, ground - 12 * s
    img.polygon([(bx - 26 * s, by - 2 * s), (bx - 56 * s, by + 4 * s), (bx - 54 * s, by + 10 * s), (bx - 24 * s, by + 6 * s)],
                flat(shade(fur, 0.1)))
    for k, x in enumerate((bx - 16 * s, bx - 6 * s, bx + 14 * s, bx + 24 * s)):
        limb(img, x, by + 4 * s, x + (18 + 3 * k) * s, by + 7 * s, 7 * s, 5 * s, shade(fur, 0.3 if k % 2 else 0.1))
    ellipse(img, bx, by - 1 * s, 32 * s, 11 * s, vgrad(shade(fur, -0.1), shade(fur, 0.15), by - 12 * s, by + 10 * s))
    ellipse(img, bx + 2 * s, by + 5 * s, 22 * s, 4.5 * s, flat(belly))
    if mane:
        ellipse(img, bx + 28 * s, by - 2 * s, 10 * s, 9 * s, flat(mane))
    hx, hy = bx + 40 * s, ground - 9 * s
    ellipse(img, hx, hy, 10 * s, 8 * s, flat(fur))
    img.polygon([(hx + 4 * s, hy - 3 * s), (hx + 17 * s, hy + 1 * s), (hx + 16 * s, hy + 5 * s), (hx + 3 * s, hy + 5 * s)],
                flat(shade(fur, -0.1)))
    img.polygon([(hx - 6 * s, hy - 5 * s), (hx - 16 * s, hy - 9 * s), (hx - 5 * s, hy + 1 * s)], flat(shade(fur, 0.2)))
    img.disc(hx + 17 * s, hy + 2 * s, 2 * s, lambda x, y, d: hexc("#1a1414"))
    if facing == 4:
        for a, b in (((-2, -4), (2, 0)), ((-2, 0), (2, -4))):
            limb(img, hx + 4 * s + a[0] * s, hy - 2 * s + a[1] * s / 2, hx + 4 * s + b[0] * s, hy - 2 * s + b[1] * s / 2,
                 1.3 * s, 1.3 * s, hexc("#1a1414"))
    return tinted(img, (70, 70, 80), 0.25)


def wolf(pose, facing, fur, belly, eye, size=1.0, mane=None):
    """A wolf seen from the side, looking right; facing 2 shows its back and
    the head turned away, facing 4 its flank and face."""
    if pose == "dead":
        return wolf_lying(facing, fur, belly, size, mane)
    w, h = int(128 * size), int(88 * size)
    img = Image(w, h)
    s = size
    ground = h - 3
    far, near = shade(fur, 0.3), fur
    # Pose figures: the legs' swings (degrees, + towards the facing), the
    # body's push forward, the head's drop and how far the jaws open.
    front, back, lunge, head_dy, jaw = {
        "idle": ((-4, 6), (4, -6), 0, 0, 0),
        "run": ((38, -30), (-36, 30), 4, 3, 0.3),
        "attack1": ((30, 10), (-20, -10), 10, 8, 1.0),
        "hurt": ((-14, -4), (12, 8), -6, -6, 0.6),
    }[pose]
    bx = 58 * s + lunge * s
    by = ground - 34 * s
    # Tail behind the body.
    tail_up = {"idle": 10, "run": -6, "attack1": -10, "hurt": 20}[pose]
    tip = (bx - 48 * s, by - (12 + tail_up) * s)
    img.polygon([(bx - 24 * s, by - 7 * s), (tip[0] + 6 * s, tip[1] - 5 * s), tip, (tip[0] + 2 * s, tip[1] + 9 * s),
                 (bx - 24 * s, by + 5 * s)], vgrad(fur, shade(fur, 0.25), tip[1], by))
    img.disc(tip[0] + 2, tip[1] + 2, 4 * s, lambda x, y, d: shade(belly, 0.1))
    # Far legs, then the body, then the near legs.
    thigh, shin, lw = 15 * s, 14 * s, 9 * s
    leg(img, bx + 20 * s, by + 4 * s, thigh, shin, front[1], -8, lw * 0.9, far, shade(far, 0.2))
    leg(img, bx - 18 * s, by + 4 * s, thigh, shin, back[1], 14, lw * 0.9, far, shade(far, 0.2))
    ellipse(img, bx, by, 33 * s, 15 * s, vgrad(shade(fur, -0.15), shade(fur, 0.1), by - 15 * s, by + 15 * s),
            angle=-4 if pose == "attack1" else 0)
    ellipse(img, bx + 2 * s, by + 8 * s, 22 * s, 6 * s, flat(belly))
    if facing == 2:
        # The back seen from above: a dark stripe along the spine.
        ellipse(img, bx - 2 * s, by - 10 * s, 27 * s, 4.5 * s, flat(shade(fur, 0.35)))
    leg(img, bx + 22 * s, by + 6 * s, thigh, shin, front[0], -8, lw, near, shade(near, 0.25))
    leg(img, bx - 16 * s, by + 6 * s, thigh, shin, back[0], 14, lw, near, shade(near, 0.25))
    # Neck and head.
    hx, hy = bx + 34 * s, by - (16 - head_dy) * s
    img.polygon([(bx + 14 * s, by - 11 * s), (hx - 3 * s, hy - 8 * s), (hx + 6 * s, hy + 8 * s), (bx + 22 * s, by + 9 * s)],
                flat(shade(fur, -0.05)))
    if mane:
        # A ruff of long hair round the neck.
        for k in range(6):
            a = math.radians(-120 + k * 38)
            mx, my = bx + 20 * s + 10 * s * math.cos(a), by - 6 * s + 10 * s * math.sin(a)
            img.polygon([(mx - 6 * s, my), (mx + 10 * s * math.cos(a - 0.6), my + 12 * s * math.sin(a - 0.6)),
                         (mx + 6 * s, my + 4 * s)], flat(mane))
    ellipse(img, hx, hy, 11 * s, 9.5 * s, flat(fur))
    ear_colour = shade(fur, 0.2)
    for ex in ((-6, -1), (0, 5)) if facing == 4 else ((-4, 1),):
        img.polygon([(hx + ex[0] * s, hy - 6 * s), (hx + (ex[0] + ex[1]) / 2 * s, hy - 19 * s), (hx + ex[1] * s, hy - 6 * s)],
                    flat(ear_colour))
    snout = 17 if facing == 4 else 11
    open_ = jaw * 6 * s
    img.polygon([(hx + 4 * s, hy - 5 * s), (hx + snout * s, hy - 1 * s), (hx + snout * s, hy + 2 * s),
                 (hx + 4 * s, hy + 4 * s)], flat(shade(fur, -0.1)))
    img.polygon([(hx + 3 * s, hy + 3 * s), (hx + (snout - 2) * s, hy + 2 * s + open_), (hx + (snout - 3) * s, hy + 5 * s + open_),
                 (hx + 2 * s, hy + 7 * s)], flat(belly))
    if open_ > 1:
        img.polygon([(hx + 5 * s, hy + 3 * s), (hx + (snout - 2) * s, hy + 1.5 * s), (hx + (snout - 2) * s, hy + 2 * s + open_)],
                    flat(hexc("#7a1a1a")))
        for tx in (0.55, 0.8):
            tx_ = hx + (4 + (snout - 6) * tx) * s
            img.polygon([(tx_, hy + 1.5 * s), (tx_ + 1.5 * s, hy + 1.5 * s), (tx_ + 0.7 * s, hy + 4 * s)], flat(WHITE))
    img.disc(hx + snout * s, hy - 0.5 * s, 2.2 * s, lambda x, y, d: hexc("#1a1414"))
    if facing == 4:
        if pose == "hurt":
            limb(img, hx + 3 * s, hy - 3 * s, hx + 8 * s, hy - 2 * s, 1.6 * s, 1.6 * s, hexc("#1a1414"))
        else:
            img.disc(hx + 5 * s, hy - 2.5 * s, 2.3 * s, lambda x, y, d: eye)
            img.disc(hx + 5.6 * s, hy - 2.8 * s, 0.9 * s, lambda x, y, d: hexc("#1a1414"))
    return img


# ---- humanoids: the demons, the shadow and the NPCs ---------------------------------------

def humanoid(pose, facing, robe_top, robe_bottom, skin, hair, size=1.0, head="plain", held=None, trim=None,
             beard=None, glow=None, cape=None, alpha=255):
    """A standing figure in a robe, looking right. Facing 4 shows the face,
    facing 2 the back of the head (hair, hat or hood)."""
    w, h = int(90 * size), int(124 * size)
    img = Image(w, h)
    s = size
    ground = h - 3
    cx = w / 2
    arm_front, arm_back, lean, step = {
        "idle": (8, -6, 0, 0),
        "run": (40, -34, 6, 1),
        "attack1": (100, -20, 10, 0),
        "hurt": (-30, -40, -8, 0),
    }[pose]
    lean_x = lean * s * 0.6
    hip_y = ground - 34 * s
    shoulder_y = ground - 78 * s
    # Cape and the far arm behind the body.
    if cape:
        img.polygon([(cx - 12 * s + lean_x, shoulder_y), (cx + 10 * s + lean_x, shoulder_y), (cx + 8 * s, ground - 4 * s),
                     (cx - 26 * s, ground - 2 * s)], vgrad(cape, shade(cape, 0.4), shoulder_y, ground))
    far_arm = shade(robe_top, 0.3)
    ax, ay = joint(cx - 6 * s + lean_x, shoulder_y + 4 * s, arm_back, 30 * s)
    limb(img, cx - 6 * s + lean_x, shoulder_y + 4 * s, ax, ay, 9 * s, 7 * s, far_arm)
    img.disc(ax, ay, 4 * s, lambda x, y, d: shade(skin, 0.2))
    # Legs under the robe when running.
    if step:
        leg(img, cx - 2 * s, hip_y, 17 * s, 17 * s, -28, 10, 8 * s, shade(robe_bottom, 0.4), shade(robe_bottom, 0.6))
        leg(img, cx + 2 * s, hip_y, 17 * s, 17 * s, 30, -6, 8 * s, shade(robe_bottom, 0.2), shade(robe_bottom, 0.5))
        hem = ground - 20 * s
    else:
        hem = ground - 2 * s
    # The robe: a flared gown.
    img.polygon([(cx - 13 * s + lean_x, shoulder_y), (cx + 13 * s + lean_x, shoulder_y), (cx + 24 * s, hem),
                 (cx - 24 * s, hem)], vgrad(robe_top, robe_bottom, shoulder_y, hem))
    if trim:
        img.polygon([(cx - 24 * s, hem - 5 * s), (cx + 24 * s, hem - 5 * s), (cx + 24 * s, hem), (cx - 24 * s, hem)],
                    flat(trim))
        img.polygon([(cx - 14 * s + lean_x * 0.6, hip_y - 6 * s), (cx + 14 * s + lean_x * 0.6, hip_y - 6 * s),
                     (cx + 15 * s + lean_x * 0.5, hip_y), (cx - 15 * s + lean_x * 0.5, hip_y)], flat(trim))
    if facing == 4:
        img.polygon([(cx - 5 * s + lean_x, shoulder_y), (cx + 5 * s + lean_x, shoulder_y), (cx + lean_x, shoulder_y + 14 * s)],
                    flat(shade(robe_top, -0.5)))
    # Head.
    hx, hy = cx + lean_x * 1.4, shoulder_y - 14 * s
    img.disc(hx, hy, 12 * s, lambda x, y, d: skin)
    if head == "horns":
        for side in (-1, 1):
            img.polygon([(hx + side * 6 * s, hy - 8 * s), (hx + side * 16 * s, hy - 24 * s), (hx + side * 10 * s, hy - 6 * s)],
                        flat(hexc("#e8dcc0")))
    if head == "hat":
        img.polygon([(hx - 24 * s, hy - 6 * s), (hx + 24 * s, hy - 6 * s), (hx, hy - 24 * s)],
                    vgrad(hexc("#e0c070"), hexc("#a8863a"), hy - 24 * s, hy - 6 * s))
    if head == "hood":
        img.disc(hx - 1 * s, hy - 1 * s, 14 * s, lambda x, y, d: hair)
    if facing == 4:
        if head in ("plain", "bald", "horns"):
            img.polygon([(hx - 12 * s, hy - 2 * s), (hx - 8 * s, hy - 12 * s), (hx + 6 * s, hy - 13 * s),
                         (hx + 12 * s, hy - 6 * s), (hx + 12 * s, hy - 9 * s), (hx, hy - 15 * s), (hx - 13 * s, hy - 8 * s)],
                        flat(hair))
        if head == "bald":
            img.disc(hx - 2 * s, hy - 13 * s, 5 * s, lambda x, y, d: hair)
        if head == "hood":
            img.disc(hx + 3 * s, hy + 1 * s, 9 * s, lambda x, y, d: skin)
        eye = glow or hexc("#2a1a14")
        if pose == "hurt":
            for ex in (-1, 6):
                limb(img, hx + (ex - 2) * s, hy - 1 * s, hx + (ex + 2) * s, hy - 1 * s, 1.5 * s, 1.5 * s, eye)
        else:
            for ex in (-1, 6):
                img.disc(hx + ex * s, hy - 1 * s, 1.9 * s, lambda x, y, d: eye)
        if beard:
            img.polygon([(hx - 8 * s, hy + 3 * s), (hx + 10 * s, hy + 3 * s), (hx + 4 * s, hy + 26 * s), (hx - 2 * s, hy + 22 * s)],
                        vgrad(beard, shade(beard, 0.15), hy, hy + 26 * s))
            img.polygon([(hx - 4 * s, hy + 2 * s), (hx + 8 * s, hy + 2 * s), (hx + 2 * s, hy + 5 * s)], flat(beard))
    else:
        # The back of the head.
        if head != "hat":
            img.disc(hx - 1 * s, hy - 1 * s, 12.5 * s, lambda x, y, d: hair)
        if head == "bald":
            img.disc(hx - 1 * s, hy - 1 * s, 12.5 * s, lambda x, y, d: skin)
            img.disc(hx - 2 * s, hy - 13 * s, 5 * s, lambda x, y, d: hair)
            img.polygon([(hx - 12 * s, hy), (hx + 10 * s, hy), (hx + 10 * s, hy + 6 * s), (hx - 12 * s, hy + 6 * s)],
                        flat(hair))
        if head == "horns":
            for side in (-1, 1):
                img.polygon([(hx + side * 6 * s, hy - 8 * s), (hx + side * 16 * s, hy - 24 * s), (hx + side * 10 * s, hy - 6 * s)],
                            flat(hexc("#e8dcc0")))
        if head == "hat":
            img.disc(hx, hy, 12 * s, lambda x, y, d: hair)
            img.polygon([(hx - 24 * s, hy - 6 * s), (hx + 24 * s, hy - 6 * s), (hx, hy - 24 * s)],
                        vgrad(hexc("#e0c070"), hexc("#a8863a"), hy - 24 * s, hy - 6 * s))
    # The near arm and what it holds.
    sx, sy = cx + 6 * s + lean_x, shoulder_y + 4 * s
    ax, ay = joint(sx, sy, arm_front, 30 * s)
    if held == "staff":
        img.polygon([(ax - 1.5 * s, ay - 44 * s), (ax + 1.5 * s, ay - 44 * s), (ax + 1.5 * s, ay + 40 * s), (ax - 1.5 * s, ay + 40 * s)],
                    flat(hexc("#7a5230")))
        img.disc(ax, ay - 46 * s, 5 * s, lambda x, y, d: mix(hexc("#c0f0d0"), hexc("#3a9a6a"), d))
    if held == "spear":
        if pose == "attack1":
            tip, tail = (ax + 40 * s, ay - 2 * s), (ax - 36 * s, ay + 2 * s)
        else:
            # Held upright beside the body, the butt on the ground.
            lean_spear = {"run": 14, "hurt": -10}.get(pose, 4) * s
            tip, tail = (ax + lean_spear, shoulder_y - 40 * s), (ax - lean_spear * 0.4, ground - 1)
        limb(img, tail[0], tail[1], tip[0], tip[1], 2.6 * s, 2.6 * s, hexc("#6a4a2a"))
        d = math.hypot(tip[0] - tail[0], tip[1] - tail[1]) or 1
        ux, uy = (tip[0] - tail[0]) / d, (tip[1] - tail[1]) / d
        img.polygon([(tip[0] + ux * 10 * s, tip[1] + uy * 10 * s), (tip[0] - uy * 4 * s, tip[1] + ux * 4 * s),
                     (tip[0] + uy * 4 * s, tip[1] - ux * 4 * s)], flat(hexc("#d0d8e0")))
    limb(img, sx, sy, ax, ay, 9.5 * s, 7.5 * s, robe_top)
    img.disc(ax, ay, 4.2 * s, lambda x, y, d: skin)
    if held == "claws":
        for k in (-1, 0, 1):
            img.polygon([(ax + 2 * s, ay + k * 2 * s), (ax + 12 * s, ay + k * 4 * s - 2 * s), (ax + 3 * s, ay + k * 2 * s + 2 * s)],
                        flat(hexc("#f0e8d8")))
    if held == "orb":
        img.disc(ax + 6 * s, ay - 4 * s, 7 * s, lambda x, y, d: mix(WHITE, glow or hexc("#a060ff"), d))
    if alpha < 255:
        img = faded(img, alpha / 255)
    return img


def wind(img, colour, seed, strength=1.0):
    """Streaks of wind swirling round the lower body."""
    cx, base = img.w / 2, img.h - 6
    for k in range(5):
        r = 14 + k * 5 + (seed * 7 + k * 3) % 5
        y = base - k * 9
        a0 = (seed * 40 + k * 67) % 360
        for j in range(14):
            a = math.radians(a0 + j * 12)
            x0, y0 = cx + r * math.cos(a), y + r * 0.28 * math.sin(a)
            img.disc(x0, y0, 1.6 + 0.1 * j, lambda x, y, d: colour[:3] + (int(colour[3] * strength * (j / 14)),))


# ---- the golem, the plants, the spirit, the imp, the chest and the stone -------------

def golem(pose, facing):
    w, h = 120, 136
    img = Image(w, h)
    ground = h - 3
    stone, dark, rune = hexc("#8c8478"), hexc("#5a544c"), hexc("#60e0ff")
    arm, lean, step = {"idle": (6, 0, 0), "run": (30, 6, 1), "attack1": (95, 12, 0), "hurt": (-25, -8, 0)}[pose]
    cx = w / 2 + lean * 0.5
    hip, shoulder = ground - 30, ground - 86

    def block(x0, y0, x1, y1, c):
        img.rounded_rect(x0, y0, x1, y1, 6, vgrad(shade(c, -0.12), shade(c, 0.18), y0, y1), 2, shade(c, 0.45))

    # Far arm, legs, body, head, near arm.
    fx, fy = joint(cx - 16, shoulder + 10, -arm * 0.5 - 8, 38)
    limb(img, cx - 16, shoulder + 10, fx, fy, 18, 16, shade(dark, 0.1))
    img.rounded_rect(fx - 11, fy - 8, fx + 11, fy + 10, 5, flat(shade(dark, 0.2)))
    for side, swing in ((-1, -18 * step), (1, 22 * step)):
        kx, ky = joint(cx + side * 12, hip, swing, 26)
        block(min(cx + side * 12, kx) - 10, hip - 4, max(cx + side * 12, kx) + 10, ground, stone if side > 0 else dark)
    block(cx - 30, shoulder, cx + 30, hip + 6, stone)
    # Cracks and moss.
    for (x0, y0, x1, y1) in ((cx - 18, shoulder + 12, cx - 8, shoulder + 30), (cx + 12, hip - 20, cx + 22, hip - 6)):
        limb(img, x0, y0, x1, y1, 1.6, 1.2, shade(stone, 0.5))
    ellipse(img, cx - 20, shoulder + 4, 10, 4, flat(hexc("#5a8a4a", 220)))
    if facing == 4:
        img.disc(cx + 4, shoulder + 30, 7, lambda x, y, d: mix(WHITE, rune, d) if d < 0.6 else rune[:3] + (90,))
    else:
        for k in range(3):
            limb(img, cx - 12 + k * 10, shoulder + 20, cx - 8 + k * 10, shoulder + 36, 2.2, 2.2, rune[:3] + (200,))
    hx, hy = cx + 6 + lean * 0.4, shoulder - 14
    block(hx - 15, hy - 14, hx + 15, hy + 14, shade(stone, -0.05))
    if facing == 4:
        glow_at = 0.4 if pose == "hurt" else 1.0
        for ex in (-5, 7):
            img.rounded_rect(hx + ex - 3, hy - 3, hx + ex + 3, hy + 1, 1, flat(rune[:3] + (int(255 * glow_at),)))
    ax, ay = joint(cx + 18, shoulder + 10, arm, 40)
    limb(img, cx + 18, shoulder + 10, ax, ay, 20, 18, stone)
    block(ax - 12, ay - 10, ax + 12, ay + 12, shade(stone, 0.05))
    return img


def herb(pose, facing, leaf, flower, size=1.0):
    w, h = int(80 * size), int(96 * size)
    img = Image(w, h)
    s = size
    ground = h - 3
    sway, open_ = {"idle": (0, 0.3), "run": (10, 0.2), "attack1": (18, 1.0), "hurt": (-14, 0.1)}[pose]
    cx = w / 2
    # Roots as feet.
    for k in (-1, 0, 1):
        limb(img, cx, ground - 10 * s, cx + k * 14 * s, ground - 1, 4 * s, 2 * s, hexc("#6a4a2a"))
    top = (cx + sway * 0.6 * s, ground - 58 * s)
    limb(img, cx, ground - 8 * s, top[0], top[1], 7 * s, 5 * s, shade(leaf, 0.25))
    for side in (-1, 1):
        lx = top[0] + side * (8 + 16 * open_) * s
        ellipse(img, (top[0] + lx) / 2, top[1] + 24 * s - side * open_ * 6 * s, 16 * s, 6 * s,
                vgrad(shade(leaf, -0.2), leaf, top[1], top[1] + 30 * s), angle=side * (30 - 30 * open_))
    img.disc(top[0], top[1], 15 * s, lambda x, y, d: mix(shade(flower, -0.4), flower, d))
    for k in range(6):
        a = math.radians(k * 60 + sway * 3)
        img.disc(top[0] + 13 * s * math.cos(a), top[1] + 13 * s * math.sin(a), 6 * s,
                 lambda x, y, d: mix(shade(flower, -0.3), shade(flower, 0.1), d))
    if facing == 4:
        for ex in (-4, 5):
            if pose == "hurt":
                limb(img, top[0] + (ex - 2) * s, top[1], top[0] + (ex + 2) * s, top[1], 1.4 * s, 1.4 * s, BLACK)
            else:
                img.disc(top[0] + ex * s, top[1] - 1 * s, 2 * s, lambda x, y, d: hexc("#1a2a1a"))
        img.polygon([(top[0] - 3 * s, top[1] + 5 * s), (top[0] + 4 * s, top[1] + 5 * s), (top[0], top[1] + 8 * s * (0.4 + open_))],
                    flat(hexc("#7a2a2a")))
    return img


def spirit(pose, facing):
    w, h = 84, 110
    img = Image(w, h)
    lift = {"idle": 0, "run": 4, "attack1": -6, "hurt": 6}[pose]
    cx, cy = w / 2, 46 + lift
    core = hexc("#b0f0ff")
    img.disc(cx, cy, 30, lambda x, y, d: core[:3] + (int(90 * max(0.0, 1 - d) ** 1.5),))
    for k in range(8):
        a = math.radians(k * 45 + (20 if pose == "run" else 0))
        img.rounded_rect(cx + 26 * math.cos(a) - 3, cy + 10 * math.sin(a) - 3, cx + 26 * math.cos(a) + 3,
                         cy + 10 * math.sin(a) + 3, 1, flat(hexc("#f0d070")))
    img.ring(cx, cy, 27, 2, hexc("#f0d070", 200))
    img.disc(cx, cy, 15 if pose != "attack1" else 18, lambda x, y, d: mix(WHITE, hexc("#40b0e0"), d))
    if facing == 4 and pose != "hurt":
        img.disc(cx + 4, cy - 2, 3, lambda x, y, d: hexc("#104060"))
    img.disc(cx, h - 8, 16, lambda x, y, d: core[:3] + (int(70 * max(0.0, 1 - d)),))
    return img


def imp(pose, facing):
    w, h = 72, 84
    img = Image(w, h)
    ground = h - 3
    skin, cloth = hexc("#c8503a"), hexc("#4a3a2a")
    arm, lean, step = {"idle": (10, 0, 0), "run": (50, 8, 1), "attack1": (110, 10, 0), "hurt": (-30, -10, 0)}[pose]
    cx = w / 2 + lean * 0.4
    for side, swing in ((-1, -26 * step), (1, 28 * step)):
        leg(img, cx + side * 5, ground - 20, 10, 10, swing, -side * 6, 6, shade(skin, 0.2 if side < 0 else 0))
    ellipse(img, cx, ground - 32, 13, 15, vgrad(skin, shade(skin, 0.2), ground - 46, ground - 18))
    img.polygon([(cx - 13, ground - 28), (cx + 13, ground - 28), (cx + 12, ground - 18), (cx - 12, ground - 18)], flat(cloth))
    hx, hy = cx + 4 + lean * 0.3, ground - 54
    img.disc(hx, hy, 11, lambda x, y, d: skin)
    for side in (-1, 1):
        img.polygon([(hx + side * 5, hy - 7), (hx + side * 11, hy - 19), (hx + side * 9, hy - 4)], flat(hexc("#f0e0c0")))
    if facing == 4:
        for ex in (0, 6):
            img.disc(hx + ex, hy - 1, 2 if pose != "hurt" else 1, lambda x, y, d: hexc("#ffe040"))
        img.polygon([(hx, hy + 5), (hx + 8, hy + 5), (hx + 4, hy + 8)], flat(hexc("#501010")))
    ax, ay = joint(cx + 8, ground - 40, arm, 16)
    limb(img, cx + 8, ground - 40, ax, ay, 6, 5, skin)
    club = joint(ax, ay, arm + 180, 20) if pose != "attack1" else (ax + 18, ay - 6)
    limb(img, ax, ay, club[0], club[1], 4, 8, hexc("#7a5a3a"))
    return img


def chest(pose, facing):
    w, h = 96, 80
    img = Image(w, h)
    ground = h - 3
    wood, gold = hexc("#8a5a2a"), hexc("#e0b040")
    if pose == "dead":
        # Broken open, the lid fallen off beside it.
        img.rounded_rect(14, ground - 30, w - 14, ground, 4, flat(shade(wood, 0.35)), 2, shade(wood, 0.6))
        img.rounded_rect(4, ground - 12, w / 2, ground, 6, flat(shade(wood, 0.2)), 2, shade(wood, 0.6))
        img.disc(w / 2 + 14, ground - 30, 4, lambda x, y, d: shade(gold, 0.3))
        return img
    lid_open = {"idle": 0, "run": 0, "attack1": 14, "hurt": 4, "still": 0}[pose]
    x0, x1 = 14, w - 14
    img.rounded_rect(x0, ground - 34, x1, ground, 4, vgrad(shade(wood, -0.1), shade(wood, 0.25), ground - 34, ground), 2,
                     shade(wood, 0.5))
    img.rounded_rect(x0 - 2, ground - 50 - lid_open, x1 + 2, ground - 32 - lid_open * 0.3, 8,
                     vgrad(shade(wood, -0.2), wood, ground - 50, ground - 32), 2, shade(wood, 0.5))
    for x in (x0 + 10, x1 - 14):
        img.rounded_rect(x, ground - 50 - lid_open, x + 5, ground, 1, flat(gold))
    if lid_open:
        img.rounded_rect(x0 + 4, ground - 36, x1 - 4, ground - 30, 2, flat(hexc("#ffe890")))
        for k in range(5):
            img.disc(x0 + 12 + k * 13, ground - 36, 4, lambda x, y, d: mix(WHITE, gold, d))
    if facing == 4:
        img.rounded_rect(w / 2 - 6, ground - 38, w / 2 + 6, ground - 24, 2, flat(gold))
        img.disc(w / 2, ground - 31, 2, lambda x, y, d: hexc("#3a2a10"))
    return img


def chest_poses():
    draw = lambda pose, facing: chest(pose, facing)
    draw.draws_dead = True
    return draw


def seal_stone():
    w, h = 90, 130
    img = Image(w, h)
    img.rounded_rect(10, h - 18, w - 10, h - 2, 4, flat(hexc("#5a5a60")))
    img.rounded_rect(20, 10, w - 20, h - 14, 10, vgrad(hexc("#a0a0a8"), hexc("#60606a"), 10, h - 14), 2, hexc("#404048"))
    for k in range(5):
        img.rounded_rect(w / 2 - 9, 24 + k * 18, w / 2 + 9, 34 + k * 18, 2, flat(hexc("#c03030", 220)))
    return img


def styptic_herb():
    """止血草: a low leafy plant with red buds."""
    w, h = 64, 56
    img = Image(w, h)
    for (x1, y1, lean) in ((14, 22, -1), (24, 12, -0.5), (36, 10, 0.3), (48, 20, 1), (30, 18, 0)):
        limb(img, 32, h - 4, x1, y1, 3, 2, hexc("#2a6a2a"))
        ellipse(img, x1, y1, 9, 4, vgrad(hexc("#5aaa4a"), hexc("#2a6a2a"), y1 - 4, y1 + 4), angle=lean * 30)
    for (x, y) in ((24, 9), (37, 7), (30, 15), (46, 17)):
        img.disc(x, y, 3.2, lambda xx, yy, d: mix(hexc("#ff6a5a"), hexc("#a81a1a"), d))
    return img


def lingzhi():
    w, h = 64, 56
    img = Image(w, h)
    limb(img, 32, h - 4, 30, 26, 8, 6, hexc("#d8c8a0"))
    ellipse(img, 30, 24, 26, 13, vgrad(hexc("#c05a2a"), hexc("#7a2a10"), 10, 36))
    ellipse(img, 30, 22, 18, 7, flat(hexc("#e08a4a", 200)))
    ellipse(img, 48, 38, 12, 6, vgrad(hexc("#c05a2a"), hexc("#7a2a10"), 32, 44))
    return img


# ---- the spider and the serpent -----------------------------------------------------

def spider(pose, facing, body, belly, eye, size=1.0, marks=None):
    """A great spider seen from the side, looking right: the round abdomen
    behind, the head in front, four legs a side bent high at the knees;
    facing 4 shows its cluster of eyes, facing 2 the marks on its back."""
    s = size
    w, h = int(120 * s), int(84 * s)
    img = Image(w, h)
    ground = h - 3
    raise_, lunge, crouch = {"idle": (0, 0, 0), "run": (10, 4, 2), "attack1": (50, 10, 6),
                             "hurt": (-10, -6, -4)}[pose]
    bx, by = 54 * s + lunge * s, ground - (30 - crouch) * s
    far, near = shade(body, 0.35), shade(body, 0.1)
    hips = [(bx - 8 * s, by), (bx - 2 * s, by + 1 * s), (bx + 4 * s, by + 1 * s), (bx + 10 * s, by)]
    # Each leg's thigh angle (degrees from straight down, + towards the
    # facing) and its shin's, the foot on the ground.
    thighs, shins = (-130, -155, 155, 130), (-40, -15, 15, 40)
    step = 12 if pose == "run" else 0

    def spider_leg(k, side, width, colour):
        x, y = hips[k]
        hip = thighs[k] + (step if (k + side) % 2 else -step)
        end = shins[k]
        kx, ky = joint(x, y, hip, (20 + 2 * side) * s)
        if pose == "attack1" and k >= 2 + side:
            # The front legs raised to strike.
            fx, fy = joint(kx, ky, 150, 24 * s)
        else:
            fx, fy = kx + (ground - 1 - ky) * math.tan(math.radians(end)), ground - 1
        limb(img, x, y, kx, ky, width, width * 0.85, colour)
        limb(img, kx, ky, fx, fy, width * 0.85, width * 0.45, colour)

    for k in range(4):
        spider_leg(k, 0, 5 * s, far)
    ellipse(img, bx - 26 * s, by - 8 * s, 28 * s, 22 * s, vgrad(shade(body, -0.15), shade(body, 0.2), by - 30 * s, by + 14 * s))
    if marks and facing == 2:
        for k in range(3):
            img.disc(bx - 30 * s + k * 8 * s, by - 18 * s + k * 3 * s, (5 - k) * s, lambda x, y, d: marks)
    elif marks:
        ellipse(img, bx - 28 * s, by - 6 * s, 10 * s, 6 * s, flat(marks), angle=-20)
    ellipse(img, bx - 24 * s, by + 6 * s, 20 * s, 6 * s, flat(belly))
    hx, hy = bx + 14 * s, by - (2 + raise_ * 0.12) * s
    ellipse(img, hx, hy, 15 * s, 12 * s, vgrad(shade(body, -0.1), shade(body, 0.25), hy - 12 * s, hy + 12 * s))
    for k in range(4):
        spider_leg(k, 1, 6 * s, near)
    # The fangs and the eyes.
    for fx in (4, 9):
        img.polygon([(hx + fx * s, hy + 6 * s), (hx + (fx + 4) * s, hy + 6 * s), (hx + (fx + 3) * s, hy + 14 * s)],
                    flat(hexc("#f0e8d8")))
    if facing == 4:
        shut = pose == "hurt"
        for ex, ey, r in ((6, -5, 2.6), (11, -4, 2.6), (3, -8, 1.8), (9, -9, 1.8)):
            if shut:
                limb(img, hx + (ex - 2) * s, hy + ey * s, hx + (ex + 2) * s, hy + ey * s, 1.2 * s, 1.2 * s, eye)
            else:
                img.disc(hx + ex * s, hy + ey * s, r * s, lambda x, y, d: mix(WHITE, eye, min(1.0, d + 0.4)))
    return img


def serpent(pose, facing, scales, belly, eye, size=1.0, horns=None, crest=None):
    """A great serpent coiled on the ground, the tail behind to the left and
    the neck raised to the right; facing 4 shows the pale belly and the face,
    facing 2 the dark stripe along its back. With horns (and a crest down
    the neck) it is a dragon."""
    s = size
    w, h = int(130 * s), int(110 * s)
    img = Image(w, h)
    ground = h - 3
    reach, rise, sway = {"idle": (0, 0, 0), "run": (4, -4, 6), "attack1": (22, -10, 0),
                         "hurt": (-10, 6, -4)}[pose]
    # The coil on the ground, then the neck rising from its front.
    points = []
    for k in range(15):
        t = k / 14
        x = 14 * s + t * 70 * s
        y = ground - 9 * s - 5 * s * math.sin(t * 2.6 * math.pi + sway * 0.2)
        points.append((x, y, (5 + 6 * t) * s))
    neck0 = points[-1]
    hx, hy = 90 * s + reach * s, ground - (66 + rise) * s
    for k in range(1, 11):
        t = k / 10
        bend = math.sin(t * math.pi) * 12 * s
        points.append((neck0[0] + (hx - neck0[0]) * t - bend, neck0[1] + (hy - neck0[1]) * t, (11 - 3 * t) * s))
    for k, (x, y, r) in enumerate(points):
        img.disc(x, y, r, lambda xx, yy, d: mix(shade(scales, -0.15), shade(scales, 0.2), d))
    for k, (x, y, r) in enumerate(points):
        if facing == 4:
            img.disc(x + r * 0.25, y + r * 0.35, r * 0.5, lambda xx, yy, d: belly)
        else:
            img.disc(x - r * 0.1, y - r * 0.45, r * 0.35, lambda xx, yy, d: shade(scales, 0.4))
    if crest:
        for k in range(15, len(points) - 1, 2):
            x, y, r = points[k]
            img.polygon([(x - r, y - r * 0.3), (x - r * 1.9, y - r * 0.2), (x - r * 0.8, y + r * 0.4)], flat(crest))
    # The head, the jaws open in the blow.
    jaw = {"attack1": 1.0, "hurt": 0.5}.get(pose, 0.15)
    img.polygon([(hx - 6 * s, hy - 8 * s), (hx + 16 * s, hy - 4 * s), (hx + 18 * s, hy + 1 * s), (hx - 6 * s, hy + 4 * s)],
                vgrad(shade(scales, -0.1), scales, hy - 8 * s, hy + 4 * s))
    img.polygon([(hx - 5 * s, hy + 3 * s), (hx + 15 * s, hy + 2 * s + jaw * 7 * s), (hx + 13 * s, hy + 5 * s + jaw * 7 * s),
                 (hx - 5 * s, hy + 7 * s)], flat(belly if facing == 4 else shade(scales, 0.2)))
    if jaw > 0.4:
        img.polygon([(hx + 2 * s, hy + 2 * s), (hx + 16 * s, hy + 1 * s), (hx + 14 * s, hy + 2 * s + jaw * 7 * s)],
                    flat(hexc("#7a1a1a")))
        img.polygon([(hx + 10 * s, hy + 1 * s), (hx + 12 * s, hy + 1 * s), (hx + 11 * s, hy + 5 * s)], flat(WHITE))
    if horns:
        for dx in ((-4, -14), (0, -8)) if facing == 4 else ((-4, -14),):
            img.polygon([(hx + dx[0] * s, hy - 6 * s), (hx + dx[1] * s, hy - 20 * s), (hx + (dx[0] + 4) * s, hy - 7 * s)],
                        flat(horns))
    if facing == 4:
        if pose == "hurt":
            limb(img, hx + 4 * s, hy - 3 * s, hx + 9 * s, hy - 3 * s, 1.5 * s, 1.5 * s, hexc("#1a1414"))
        else:
            img.disc(hx + 6 * s, hy - 3 * s, 2.4 * s, lambda x, y, d: eye)
            img.disc(hx + 6.5 * s, hy - 3 * s, 0.8 * s, lambda x, y, d: hexc("#1a1414"))
    return img


# ---- the figures ----------------------------------------------------------------------

def fallen(img):
    """A figure that falls over when it dies."""
    return laid_down(tinted(img, (70, 70, 80), 0.35))


def sunk(img):
    """A figure that slumps into a heap when it dies: squashed to half its
    height on the ground, darkened."""
    dark = tinted(img, (60, 60, 70), 0.4)
    out = Image(img.w, img.h)
    keep = img.h // 2
    for y in range(keep):
        for x in range(img.w):
            sx = min(img.w - 1, max(0, round(img.w / 2 + (x - img.w / 2) / 1.12)))
            c = dark.get(sx, y * img.h // keep)
            if c[3]:
                out.blend(x, img.h - keep + y, c)
    return out


def with_flash(draw, death=fallen):
    """The hurt pose lit up white for a moment; the dead one made from the
    hurt one by `death`, unless the drawing has its own."""
    def out(pose, facing):
        if pose == "dead":
            own = draw("dead", facing) if getattr(draw, "draws_dead", False) else None
            return own or death(draw("hurt", facing))
        img = draw(pose, facing)
        return tinted(img, WHITE, 0.35) if pose == "hurt" else img
    return out


def wolf_poses(fur, belly, eye, size=1.0, mane=None):
    def draw(pose, facing):
        return wolf(pose, facing, fur, belly, eye, size, mane)
    draw.draws_dead = True
    return draw


def windy(draw, colour):
    def out(pose, facing):
        img = draw(pose, facing)
        if pose != "dead":
            wind(img, colour, {"idle": 1, "run": 2, "attack1": 3, "hurt": 4}[pose], 1.0)
        return img
    return out


def humanoid_poses(**look):
    return lambda pose, facing: humanoid(pose, facing, **look)


MONSTERS = {
    # 山野狼: a grey wolf.
    1001: with_flash(wolf_poses(hexc("#8a8a90"), hexc("#d8d4cc"), hexc("#f0c040"))),
    # 赤眼狼王: the wolf king, larger and darker, red-eyed, with a mane.
    1002: with_flash(wolf_poses(hexc("#4a4448"), hexc("#9a9090"), hexc("#ff3020"), 1.25, hexc("#2a2226"))),
    # 黑风妖: a horned wind demon in black.
    1003: windy(with_flash(humanoid_poses(robe_top=hexc("#2a2a34"), robe_bottom=hexc("#0a0a10"), skin=hexc("#7a8a9a"),
                                          hair=hexc("#101018"), head="horns", held="claws", glow=hexc("#ff4040"),
                                          trim=hexc("#404060"))), hexc("#a0b0c8", 150)),
    # 九幽魔尊: the demon lord, tall, in purple armour with a cape.
    1004: with_flash(humanoid_poses(robe_top=hexc("#5a2a7a"), robe_bottom=hexc("#2a0a3a"), skin=hexc("#b0a0c0"),
                                    hair=hexc("#1a0a20"), size=1.3, head="horns", held="orb", trim=hexc("#e0b040"),
                                    glow=hexc("#ff60ff"), cape=hexc("#8a1020"))),
    # 灵草: a walking spirit herb.
    1005: with_flash(lambda pose, facing: herb(pose, facing, hexc("#50a040"), hexc("#f0d0f0"))),
    # 石傀儡: the stone golem with glowing runes.
    1006: with_flash(golem, sunk),
    # 影子: a shadow in the shape of a swordsman, half see-through.
    1008: with_flash(humanoid_poses(robe_top=hexc("#202028"), robe_bottom=hexc("#08080c"), skin=hexc("#303038"),
                                    hair=hexc("#101014"), head="hood", held="spear", glow=hexc("#c0c0ff"), alpha=190)),
    # 阵灵: the spirit of a formation, a floating orb in a ring of runes.
    1009: with_flash(spirit, sunk),
    # 灵芝 on the map (the collectable's picture is written below).
    1011: with_flash(lambda pose, facing: herb(pose, facing, hexc("#7a4a20"), hexc("#c0602a"), 0.8)),
    # 林狼: the brown wolf of the wolf wood.
    1012: with_flash(wolf_poses(hexc("#7a5a3a"), hexc("#d8c09a"), hexc("#e8a030"))),
    # 止血草 on the map (the collectable's picture is written below).
    1013: with_flash(lambda pose, facing: herb(pose, facing, hexc("#3a8a3a"), hexc("#d83a3a"), 0.8)),
    # 灵山巫王: the cave's witch king, tall, horned, in moss green with a dark
    # cape and a glowing green orb.
    4001: with_flash(humanoid_poses(robe_top=hexc("#3a5a3a"), robe_bottom=hexc("#142414"), skin=hexc("#a8b890"),
                                    hair=hexc("#0a140a"), size=1.35, head="horns", held="orb", trim=hexc("#b08a3a"),
                                    glow=hexc("#70ff90"), cape=hexc("#3a1a4a"))),
    # The personal bosses, one for each band of hero levels.
    # 赤焰狮王: a great red lion-wolf with a flaming gold mane.
    4101: with_flash(wolf_poses(hexc("#b0401c"), hexc("#e8a060"), hexc("#ffe040"), 1.45, hexc("#f0b020"))),
    # 玄冥龟将: a turtle general in dark green plates with a spear.
    4102: with_flash(humanoid_poses(robe_top=hexc("#2a5a4a"), robe_bottom=hexc("#10281e"), skin=hexc("#8aa080"),
                                    hair=hexc("#1a3a2a"), size=1.25, head="bald", held="spear", trim=hexc("#a08a3a"),
                                    cape=hexc("#3a4a2a"))),
    # 裂风鹰王: the eagle king in grey and white, taloned, in a gust of wind.
    4103: windy(with_flash(humanoid_poses(robe_top=hexc("#8a8a90"), robe_bottom=hexc("#3a3a44"), skin=hexc("#e0d0b0"),
                                          hair=hexc("#f4f4f0"), size=1.25, head="plain", held="claws",
                                          glow=hexc("#f0c020"), trim=hexc("#c09030"))), hexc("#d0e0f0", 150)),
    # 碧眼蟾尊: the toad lord, green-skinned and hooded, with a green orb.
    4104: with_flash(humanoid_poses(robe_top=hexc("#5a7a2a"), robe_bottom=hexc("#22300e"), skin=hexc("#9ac070"),
                                    hair=hexc("#3a5a1a"), size=1.3, head="hood", held="orb", glow=hexc("#60ff60"),
                                    trim=hexc("#c0a040"))),
    # 霜牙狼皇: the frost wolf emperor, white and ice blue.
    4105: with_flash(wolf_poses(hexc("#c8d8e8"), hexc("#f4f8ff"), hexc("#40c0ff"), 1.5, hexc("#8ab0d0"))),
    # 焚山火魔: a horned fire demon in red and orange, in a hot wind.
    4106: windy(with_flash(humanoid_poses(robe_top=hexc("#d04a10"), robe_bottom=hexc("#5a1004"), skin=hexc("#e07040"),
                                          hair=hexc("#3a0a04"), size=1.3, head="horns", held="claws",
                                          glow=hexc("#fff040"), trim=hexc("#ffb020"))), hexc("#ffa040", 150)),
    # 幽谷鬼姬: the ghost lady of the valley, pale and half see-through.
    4107: with_flash(humanoid_poses(robe_top=hexc("#d8c0e0"), robe_bottom=hexc("#6a5080"), skin=hexc("#f0e8f0"),
                                    hair=hexc("#201830"), size=1.2, head="plain", held="orb", glow=hexc("#c080ff"),
                                    trim=hexc("#a070c0"), alpha=200)),
    # 金刚石魔: the stone golem in gold.
    4108: with_flash(lambda pose, facing: tinted(golem(pose, facing), hexc("#e0b040"), 0.45), sunk),
    # 九尾妖狐: the nine-tailed fox, orange with a white chest.
    4109: with_flash(wolf_poses(hexc("#e07a20"), hexc("#fff0e0"), hexc("#40e0a0"), 1.3, hexc("#fff4e8"))),
    # 血河老祖: the old master of the blood river, bearded, in dark red with a staff.
    4110: with_flash(humanoid_poses(robe_top=hexc("#7a1010"), robe_bottom=hexc("#2a0404"), skin=hexc("#d8b0a0"),
                                    hair=hexc("#e8e0e0"), size=1.3, head="bald", held="staff", trim=hexc("#c03030"),
                                    beard=hexc("#f0e8e8"), cape=hexc("#4a0808"))),
    # 雷泽龙君: the dragon lord of the thunder marsh, horned, in blue and gold with a spear.
    4111: with_flash(humanoid_poses(robe_top=hexc("#1a4aa0"), robe_bottom=hexc("#0a1a4a"), skin=hexc("#a0c0e0"),
                                    hair=hexc("#0a1030"), size=1.35, head="horns", held="spear", trim=hexc("#f0d040"),
                                    glow=hexc("#80e0ff"), cape=hexc("#203060"))),
    # 天煞魔神: the sky-slaying demon god, black and violet, with a dark orb.
    4112: with_flash(humanoid_poses(robe_top=hexc("#2a1040"), robe_bottom=hexc("#0a0414"), skin=hexc("#9080a0"),
                                    hair=hexc("#08040c"), size=1.4, head="horns", held="orb", trim=hexc("#a040e0"),
                                    glow=hexc("#e040ff"), cape=hexc("#500a30"))),
    # 混沌古兽: the ancient beast of chaos, huge, dark violet with a grey mane.
    4113: with_flash(wolf_poses(hexc("#3a2a4a"), hexc("#6a5a7a"), hexc("#ff4060"), 1.7, hexc("#9a90a8"))),
    # The six realms' bosses, each in the colours of its realm, all larger
    # than a field demon.
    # 天道·青帝: the azure emperor of heaven, in a gold hat and a white
    # mantle, holding a pale jade orb.
    4201: with_flash(humanoid_poses(robe_top=hexc("#2a7a6a"), robe_bottom=hexc("#0e3a34"), skin=hexc("#f0dcc0"),
                                    hair=hexc("#1a2a28"), size=1.3, head="hat", held="orb", trim=hexc("#e8d080"),
                                    beard=hexc("#e8e8e0"), glow=hexc("#60f0d8"), cape=hexc("#e8ece8"))),
    # 人道·赤帝: the red emperor of men, a spearman in crimson with gold trim.
    4202: with_flash(humanoid_poses(robe_top=hexc("#b02a20"), robe_bottom=hexc("#4a0a08"), skin=hexc("#f0c8a0"),
                                    hair=hexc("#1a0c08"), size=1.3, head="plain", held="spear", trim=hexc("#f0c040"),
                                    cape=hexc("#6a1010"))),
    # 修罗道·白帝: the white emperor of the asuras, horned, in silver, with claws.
    4203: with_flash(humanoid_poses(robe_top=hexc("#c8ccd8"), robe_bottom=hexc("#5a6070"), skin=hexc("#d8c8c0"),
                                    hair=hexc("#f0f0f4"), size=1.3, head="horns", held="claws", trim=hexc("#6080c0"),
                                    glow=hexc("#ff5040"), cape=hexc("#303848"))),
    # 畜生道·黑帝: the black emperor of beasts, a great black wolf with a
    # bristling grey mane and gold eyes.
    4204: with_flash(wolf_poses(hexc("#2a2830"), hexc("#6a6470"), hexc("#ffd040"), 1.6, hexc("#8a8490"))),
    # 饿鬼道·黄帝: the yellow emperor of the hungry ghosts, a hooded, half
    # see-through wraith in ochre with a staff.
    4205: windy(with_flash(humanoid_poses(robe_top=hexc("#b08a2a"), robe_bottom=hexc("#3a2a0a"), skin=hexc("#c8c0a0"),
                                          hair=hexc("#5a4210"), size=1.3, head="hood", held="staff",
                                          glow=hexc("#f0f080"), trim=hexc("#6a5a20"), alpha=215)),
                hexc("#e0d090", 140)),
    # 地狱道·冥帝: the dark emperor of hell, horned, in black and blood red
    # with a burning red orb.
    4206: with_flash(humanoid_poses(robe_top=hexc("#3a0a10"), robe_bottom=hexc("#0a0204"), skin=hexc("#8a6a6a"),
                                    hair=hexc("#0a0000"), size=1.35, head="horns", held="orb", trim=hexc("#c02020"),
                                    glow=hexc("#ff3010"), cape=hexc("#1a0a0a"))),
    # The bosses of the forbidden ground, five on each of its three floors.
    # 赤炎魔君: the red flame demon lord, horned, with claws, in a hot wind.
    2200: windy(with_flash(humanoid_poses(robe_top=hexc("#c02a10"), robe_bottom=hexc("#3a0804"), skin=hexc("#d86040"),
                                          hair=hexc("#200402"), size=1.3, head="horns", held="claws",
                                          glow=hexc("#ffe040"), trim=hexc("#ff8a20"), cape=hexc("#2a0a08"))),
                hexc("#ff7030", 150)),
    # 玄冰妖皇: the ice demon emperor in white and pale blue, with a frost orb.
    2201: with_flash(humanoid_poses(robe_top=hexc("#a8d0f0"), robe_bottom=hexc("#30507a"), skin=hexc("#d8ecf8"),
                                    hair=hexc("#e8f4ff"), size=1.3, head="horns", held="orb", trim=hexc("#f4fcff"),
                                    glow=hexc("#60d0ff"), cape=hexc("#1a3a6a"))),
    # 裂地狂狮: the earth-splitting lion, sandy with a dark brown mane.
    2202: with_flash(wolf_poses(hexc("#c0903a"), hexc("#ecd8a8"), hexc("#ff6a20"), 1.5, hexc("#5a3410"))),
    # 幽冥鬼母: the ghost mother of the underworld, hooded in grey-green, half
    # see-through, with a staff.
    2203: with_flash(humanoid_poses(robe_top=hexc("#4a6a5a"), robe_bottom=hexc("#101c18"), skin=hexc("#c8dcd0"),
                                    hair=hexc("#1a2a24"), size=1.3, head="hood", held="staff", glow=hexc("#80ffc0"),
                                    trim=hexc("#2a4a3a"), alpha=210)),
    # 九首蛇王: the nine-headed serpent king, green with a yellow belly.
    2204: with_flash(lambda pose, facing: serpent(pose, facing, hexc("#3a7a2a"), hexc("#e0d070"), hexc("#ffe020"), 1.3,
                                                  crest=hexc("#a0c030")), sunk),
    # 血翼蝠王: the blood-winged bat king, dark red wings for a cape.
    2205: with_flash(humanoid_poses(robe_top=hexc("#4a1018"), robe_bottom=hexc("#14040a"), skin=hexc("#a07070"),
                                    hair=hexc("#0a0204"), size=1.3, head="horns", held="claws", glow=hexc("#ff2020"),
                                    trim=hexc("#a01020"), cape=hexc("#8a0a14"))),
    # 金甲尸将: the corpse general in gold armour, grey-skinned, with a spear.
    2206: with_flash(humanoid_poses(robe_top=hexc("#c09a30"), robe_bottom=hexc("#4a3a10"), skin=hexc("#8a9a88"),
                                    hair=hexc("#2a2a24"), size=1.3, head="bald", held="spear", glow=hexc("#c0ff80"),
                                    trim=hexc("#f0d060"), cape=hexc("#3a3020"))),
    # 噬魂妖狐: the soul-eating fox, violet with a white ruff.
    2207: with_flash(wolf_poses(hexc("#8a4ab0"), hexc("#f0e0f8"), hexc("#ff60c0"), 1.35, hexc("#f4ecf8"))),
    # 雷鸣巨猿: the thunder ape, huge and brown-furred, in a crackling wind.
    2208: windy(with_flash(humanoid_poses(robe_top=hexc("#6a4a2a"), robe_bottom=hexc("#2a1a0a"), skin=hexc("#8a6a4a"),
                                          hair=hexc("#3a2410"), size=1.45, head="bald", held="claws",
                                          glow=hexc("#80e0ff"), trim=hexc("#4060c0"))), hexc("#a0e0ff", 160)),
    # 焚天火凤: the phoenix that burns the sky, in red and gold with flame wings.
    2209: windy(with_flash(humanoid_poses(robe_top=hexc("#f06010"), robe_bottom=hexc("#8a1a04"), skin=hexc("#f8d0a0"),
                                          hair=hexc("#ff4010"), size=1.25, head="plain", held="orb",
                                          glow=hexc("#fff060"), trim=hexc("#ffd040"), cape=hexc("#ff9020"))),
                hexc("#ffc040", 150)),
    # 碧水龙君: the dragon lord of the jade waters, horned, in teal and silver.
    2210: with_flash(humanoid_poses(robe_top=hexc("#1a8a8a"), robe_bottom=hexc("#0a3034"), skin=hexc("#b0e0d8"),
                                    hair=hexc("#0a2a2a"), size=1.35, head="horns", held="spear", trim=hexc("#d0e0e8"),
                                    glow=hexc("#60fff0"), cape=hexc("#104a60"))),
    # 摄魂魔女: the soul-snatching witch in magenta and black, with a pink orb.
    2211: with_flash(humanoid_poses(robe_top=hexc("#a01a7a"), robe_bottom=hexc("#200414"), skin=hexc("#f0d0e0"),
                                    hair=hexc("#100410"), size=1.2, head="plain", held="orb", trim=hexc("#e060c0"),
                                    glow=hexc("#ff80e0"), cape=hexc("#3a0a3a"))),
    # 天罡战神: the war god of heaven, in gold under a gold hat, with a spear.
    2212: with_flash(humanoid_poses(robe_top=hexc("#e0b030"), robe_bottom=hexc("#6a4a10"), skin=hexc("#f0d0a8"),
                                    hair=hexc("#1a1008"), size=1.4, head="hat", held="spear", trim=hexc("#c02020"),
                                    cape=hexc("#a01818"))),
    # 修罗魔尊: the asura lord, horned, black and crimson, with claws.
    2213: with_flash(humanoid_poses(robe_top=hexc("#1a0a10"), robe_bottom=hexc("#4a0410"), skin=hexc("#7a5a5a"),
                                    hair=hexc("#000000"), size=1.4, head="horns", held="claws", trim=hexc("#e02030"),
                                    glow=hexc("#ff4040"), cape=hexc("#6a0a14"))),
    # 混沌古兽: the ancient beast of chaos of the last floor, black with an
    # ember mane, in a dark wind.
    2214: windy(with_flash(wolf_poses(hexc("#242024"), hexc("#5a4a50"), hexc("#ff8020"), 1.6, hexc("#c04a10"))),
                hexc("#7a50a0", 150)),
    # The treasure waves' bosses (and the soldiers of the treasure cave).
    # 噬宝魔蛛: the treasure-eating spider, black with gold marks.
    4802: with_flash(lambda pose, facing: spider(pose, facing, hexc("#2a2430"), hexc("#5a4a50"), hexc("#ff3030"), 1.3,
                                                 hexc("#e0b030")), sunk),
    # 夺宝妖将: the treasure-robbing demon general in bronze, with a spear.
    4803: with_flash(humanoid_poses(robe_top=hexc("#9a6a30"), robe_bottom=hexc("#3a2410"), skin=hexc("#b08a70"),
                                    hair=hexc("#1a1008"), size=1.25, head="horns", held="spear", trim=hexc("#e0c060"),
                                    glow=hexc("#ffb020"))),
    # 宝窟魔君: the demon lord of the treasure cave, purple under a gold hat.
    4804: with_flash(humanoid_poses(robe_top=hexc("#5a2a8a"), robe_bottom=hexc("#1a0a30"), skin=hexc("#c0a8c8"),
                                    hair=hexc("#100818"), size=1.3, head="hat", held="orb", trim=hexc("#f0c040"),
                                    glow=hexc("#ffd040"), cape=hexc("#2a1040"))),
    # 宝窟妖兵: a soldier of the treasure cave, small, brown, with a spear.
    4805: with_flash(humanoid_poses(robe_top=hexc("#6a5a3a"), robe_bottom=hexc("#2a2214"), skin=hexc("#a07a5a"),
                                    hair=hexc("#1a140a"), size=1.05, head="horns", held="spear", trim=hexc("#8a7a4a"),
                                    glow=hexc("#ffe080"))),
    # 裂宝妖狼: the treasure-rending wolf, golden with a dark mane.
    4806: with_flash(wolf_poses(hexc("#d0a040"), hexc("#f4e4b0"), hexc("#ff4020"), 1.3, hexc("#4a3010"))),
    # 吞金妖蟒: the gold-swallowing python, gold and black.
    4807: with_flash(lambda pose, facing: serpent(pose, facing, hexc("#c09020"), hexc("#f8e8a0"), hexc("#40ff60"), 1.35),
                     sunk),
    # 镇宝魔尊: the demon lord who guards the treasure, black and gold, horned.
    4808: with_flash(humanoid_poses(robe_top=hexc("#201a10"), robe_bottom=hexc("#080604"), skin=hexc("#8a7a60"),
                                    hair=hexc("#000000"), size=1.4, head="horns", held="orb", trim=hexc("#f0c030"),
                                    glow=hexc("#ffd020"), cape=hexc("#6a5010"))),
    # The cross-server boss's dungeon.
    # 混沌巨兽: the giant beast of chaos, a stone hulk gone dark violet.
    5101: with_flash(lambda pose, facing: tinted(golem(pose, facing), hexc("#4a2a6a"), 0.5), sunk),
    # 太古凶兽: the fierce beast of the ancient days, huge and brown, red-maned.
    5102: with_flash(wolf_poses(hexc("#5a3a24"), hexc("#a08a70"), hexc("#ffe020"), 1.75, hexc("#a02010"))),
    # 守关神将: the divine general at the pass, white and gold, with a spear.
    5103: with_flash(humanoid_poses(robe_top=hexc("#f0ece0"), robe_bottom=hexc("#8a8070"), skin=hexc("#f0d0a8"),
                                    hair=hexc("#1a1410"), size=1.25, head="hat", held="spear", trim=hexc("#e0b030"),
                                    cape=hexc("#3a5aa0"))),
    # 镇魔石像: the statue that holds demons down, pale weathered stone.
    5104: with_flash(lambda pose, facing: tinted(golem(pose, facing), hexc("#e0dccc"), 0.45), sunk),
    # 护法妖灵: the guardian spirit, a violet orb in its ring.
    5105: with_flash(lambda pose, facing: tinted(spirit(pose, facing), hexc("#a040ff"), 0.4), sunk),
    # 九幽魔龙: the demon dragon of the nine depths, black-violet, horned.
    5106: with_flash(lambda pose, facing: serpent(pose, facing, hexc("#3a1a50"), hexc("#a080c0"), hexc("#ff3040"), 1.5,
                                                  horns=hexc("#e8dcc0"), crest=hexc("#c02040")), sunk),
    # 八卦守护兽: the bagua realm's guardian beast, black with a white mane.
    5804: with_flash(wolf_poses(hexc("#1a1a1e"), hexc("#e8e8e8"), hexc("#f0c040"), 1.55, hexc("#f4f4f0"))),
    # 宝箱守卫: a treasure chest that snaps.
    3002: with_flash(chest_poses()),
    # The small imps of the dash show.
    11: with_flash(imp),
}

NPC_LOOKS = {
    # 村长: the village head, a robed elder with a white beard and a staff.
    2001: dict(robe_top=hexc("#6a4a8a"), robe_bottom=hexc("#3a2450"), skin=hexc("#f0d0b0"), hair=hexc("#e8e8e8"),
               head="bald", held="staff", trim=hexc("#d8b45a"), beard=hexc("#f4f4f4")),
    # 守谷人: the keeper of the valley, a warden in a straw hat with a spear.
    2002: dict(robe_top=hexc("#3a6a4a"), robe_bottom=hexc("#1e3a28"), skin=hexc("#e0b890"), hair=hexc("#2a1a10"),
               head="hat", held="spear", trim=hexc("#8a6a3a")),
    # 守林人: the forester of the wolf wood, hooded in brown with a staff.
    2003: dict(robe_top=hexc("#6a5030"), robe_bottom=hexc("#3a2c18"), skin=hexc("#e4bc94"), hair=hexc("#3a2a1a"),
               head="hood", held="staff", trim=hexc("#4a7a3a")),
}
NPCS = {model: humanoid_poses(**look) for model, look in NPC_LOOKS.items()}


def image_path(kind, model, action, facing):
    return "frame_res/%s/%s/%s_%d.png" % (kind, model, action, facing)


def drawn_height(img):
    """Rows from the picture's bottom (the figure's feet) to its topmost inked row."""
    for y in range(img.h):
        row = img.px[y * img.w * 4:(y + 1) * img.w * 4]
        if any(row[x * 4 + 3] > 40 for x in range(img.w)):
            return img.h - y
    return 0


def standing_height(draw):
    return max(drawn_height(draw("idle", facing)) for facing in FACINGS)


SIZE_TABLE = os.path.join(RES, "data", "config", "monster", "entitySizeConfig.json")


def write_size_heights(heights):
    """Sets the height of each model's existing entry of the size table, the
    rest of the file as it stands."""
    import re
    with open(SIZE_TABLE, encoding="utf-8") as f:
        text = f.read()
    for model, height in sorted(heights.items()):
        pattern = r'(\n  "%d": \{\n   "width": \d+,\n   "height": )\d+' % model
        text = re.sub(pattern, lambda m: m.group(1) + str(height), text, count=1)
    with open(SIZE_TABLE, "w", encoding="utf-8") as f:
        f.write(text)


def write_figure(kind, model, draw, actions):
    animations, textures, positions, rotations, events = [], [], [], [], []
    frame = 0
    for facing in FACINGS:
        for name, frames, loop, motion in actions:
            path = image_path(kind, model, name, facing)
            png(path, draw(name, facing))
            start, end = frame, frame + frames - 1
            animations.append({"name": "%s_%d" % (name, facing), "start": start, "end": end, "loop": loop})
            textures.append({"frame": start, "value": path})
            for k in range(5):
                t = k / 4
                dx, dy, rot = motion(t)
                at = start + round(t * (frames - 1))
                positions.append({"frame": at, "value": [round(dx, 2), round(dy, 2)], "ease": "sineInOut"})
                rotations.append({"frame": at, "value": round(rot, 2)})
            if name.startswith("attack"):
                events.append({"frame": start + round(BLOW_AT * (frames - 1)), "name": "event", "target": "Node/Sprite_1"})
            frame = end + 1
    layout = {
        "version": 1,
        "root": {"kind": "Node", "name": "%s_%s" % (kind, model), "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": textures[0]["value"], "anchor": [0.5, 0.0]}]}]},
        "timeline": {
            "fps": FPS,
            "animations": animations,
            "tracks": [
                {"target": "Node/Sprite_1", "property": "texture", "keyframes": textures},
                {"target": "Node/Sprite_1", "property": "position", "keyframes": positions},
                {"target": "Node/Sprite_1", "property": "rotation", "keyframes": rotations},
            ],
        },
    }
    if events:
        layout["timeline"]["events"] = events
    path = os.path.join(RES, "ui", "frame_res", "csb", kind, str(model), "act_all.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def main():
    for model, draw in MONSTERS.items():
        if model in BOSSES:
            write_figure("monster", model, lambda pose, facing, draw=draw: draw("attack1" if pose == "attack2" else pose,
                                                                               facing), BOSS_ACTIONS)
        else:
            write_figure("monster", model, draw, MONSTER_ACTIONS)
    write_size_heights({model: standing_height(draw) for model, draw in MONSTERS.items()})
    for model, draw in NPCS.items():
        write_figure("npc", model, draw, NPC_ACTIONS)
    # The static monsters' pictures (the map's 镇妖石, a window's 宝箱守卫) and
    # the collectable herb.
    png("frame/monster/3001/0.png", seal_stone())
    png("frame/monster/3002/0.png", chest("still", 4))
    png("frame/collectable/1011/1.png", lingzhi())
    png("frame/collectable/1013/1.png", styptic_herb())
    for npc, look in sorted(PORTRAITS.items()):
        png("icon/npc/half/%d.png" % npc, portrait(look))


# The guide's talk portraits, by the NPC ids of its talks (res/icon/npc/half/<id>.png):
# the village head and the valley keeper as on the map, and the guide's fairy.
PORTRAITS = {
    1: NPC_LOOKS[2001],
    2: NPC_LOOKS[2002],
    12: dict(robe_top=hexc("#f0a0c8"), robe_bottom=hexc("#a04a7a"), skin=hexc("#f4dcc4"), hair=hexc("#2a1a28"),
             trim=hexc("#fff0b0")),
}


def portrait(look):
    """The figure drawn three times its size, facing the viewer, from the top
    of its head down, fitted to the 250 x 320 portrait."""
    figure = humanoid("idle", 4, size=3.0, **look)
    w, h = 250, 320
    out = Image(w, h)
    crop_w = figure.w
    crop_h = int(crop_w * h / w)
    top = max(0, figure.h - drawn_height(figure) - 10)
    for y in range(h):
        sy = top + y * crop_h // h
        if sy >= figure.h:
            break
        for x in range(w):
            c = figure.get(x * crop_w // w, sy)
            if c[3]:
                out.blend(x, y, c)
    return out

if __name__ == "__main__":
    main()
