#!/usr/bin/env python3
"""Writes the player figures of the map: bodies of both sexes (and the masked
and one transformation body), weapons, a wing, two mounts (one with a mask
layer), a flying mount, three companions (treasure, sword sheath, spirit
vessel), battle auras (one with a follow-up effect), a trail, a pet and a child (body, weapon, a mount with its
mask layer and a halo). Each figure is a layout-animation file
(res/ui/frame_res/csb/player/<kind>/<id>/act_all.json) whose sprite
"Node/Sprite_1" shows one drawn image per direction
(res/frame_res/player/<kind>/<id>/<direction>.png) and moves by keyframes in
every animation the figure plays. Also the figures of the windows (every
body, the fashions' bodies, the weapons and the wing:
res/ui/frame_res/csb/uishow/<kind>/<id>/act_all.json over one picture each,
res/frame_res/uishow/<kind>/<id>/0.png), and the stages' figures the
advancement windows show (mounts, wings, weapons, pets, battle auras and
trails; see stage_figures), and the frame sheets of the ghost a skill's
"shadow" event throws (res/frame/player/<kind>/<id>/<action>.json, every
worn body and weapon in the actions the event table names; see
ghost_sheets). Uses the drawing helpers of the login art; needs only
Python. Run from anywhere:

    python3 res/ui/frame_res/csb/player/make_figures.py

Animation names: "<action>_<direction>" for the directions 1 (up) to 5 (down)
(left-hand facings are the right-hand ones mirrored), the riding variants
"mount_<action>_<direction>", "attack6_1", "show_nodir"; mounts, pets and
the child's layers play "<action>_<direction>", the flying mount "idle_0",
the child's halo "show_0"; the treasure "idle_0" (and "show_0" for windows),
the sword sheath "show_0" and the spirit vessel "idle_1"; the auras and
their follow-up play "show_0" once, the trail image "idle_0" once.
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
Image, png, mix, hexc, flat, vgrad = art.Image, art.png, art.mix, art.hexc, art.flat, art.vgrad

FPS = 30
DIRS = [1, 2, 3, 4, 5]
# (action, frames, loop, motion): motion(t) gives (dx, dy, rotation) at t in [0, 1].
ACTIONS = [
    ("idle", 30, True, lambda t: (0, 1.5 * math.sin(t * 2 * math.pi), 0)),
    ("run", 20, True, lambda t: (0, 4 * abs(math.sin(t * 2 * math.pi)), 3 * math.sin(t * 2 * math.pi))),
    ("attack1", 24, False, lambda t: (12 * math.sin(t * math.pi), 0, 8 * math.sin(t * math.pi))),
    ("attack2", 24, False, lambda t: (16 * math.sin(t * math.pi), 4 * math.sin(t * math.pi), -10 * math.sin(t * math.pi))),
    ("attack3", 24, False, lambda t: (8 * math.sin(t * math.pi), 10 * math.sin(t * math.pi), 0)),
    ("attack4", 30, False, lambda t: (20 * math.sin(t * math.pi), 0, 360 * t)),
    ("hurt", 12, False, lambda t: (-6 * math.sin(t * math.pi), 0, -6 * math.sin(t * math.pi))),
    ("dead", 30, False, lambda t: (0, 0, 90 * min(1.0, t * 1.5))),
    ("jump1", 20, True, lambda t: (0, 30 * math.sin(t * math.pi), 0)),
    ("jump2", 20, True, lambda t: (0, 20 * math.sin(t * math.pi), -20 * math.sin(t * math.pi))),
]
RIDDEN = ["idle", "run", "attack1", "attack2", "attack3", "attack4", "hurt"]
MOUNT_ACTIONS = ["idle", "run", "attack1", "attack2", "attack3", "attack4", "hurt", "dead"]


# ---- timelines ---------------------------------------------------------------------

class Timeline:
    """Animations one after the other on one sprite: a texture held per
    animation and position and rotation keyframes of its motion."""

    def __init__(self, anchor=(0.5, 0.0)):
        # The sprite's anchor: its foot by default; a picture that turns
        # turns about this point.
        self.anchor = [anchor[0], anchor[1]]
        self.frame = 0
        self.animations = []
        self.textures = []
        self.positions = []
        self.rotations = []
        self.events = []

    def add(self, name, frames, loop, image, motion, steps=4, events=()):
        """events: frames, counted from the animation's start, that carry an
        "event" frame event."""
        start = self.frame
        end = start + frames - 1
        self.animations.append({"name": name, "start": start, "end": end, "loop": loop})
        for at in events:
            self.events.append({"frame": start + at, "name": "event", "target": "Node/Sprite_1"})
        self.textures.append({"frame": start, "value": image})
        for k in range(steps + 1):
            t = k / steps
            frame = start + round(t * (frames - 1))
            if self.positions and self.positions[-1]["frame"] >= frame:
                continue
            dx, dy, rot = motion(t)
            self.positions.append({"frame": frame, "value": [round(dx, 2), round(dy, 2)], "ease": "sineInOut"})
            self.rotations.append({"frame": frame, "value": round(rot, 2)})
        self.frame = end + 1

    def json(self, name):
        layout = {
            "version": 1,
            "root": {"kind": "Node", "name": name, "children": [
                {"kind": "Node", "name": "Node", "children": [
                    {"kind": "Sprite", "name": "Sprite_1", "image": self.textures[0]["value"], "anchor": self.anchor}]}]},
            "timeline": {
                "fps": FPS,
                "animations": self.animations,
                "tracks": [
                    {"target": "Node/Sprite_1", "property": "texture", "keyframes": self.textures},
                    {"target": "Node/Sprite_1", "property": "position", "keyframes": self.positions},
                    {"target": "Node/Sprite_1", "property": "rotation", "keyframes": self.rotations},
                ],
            },
        }
        if self.events:
            layout["timeline"]["events"] = self.events
        return layout


def write_layout(kind, model, timeline):
    path = os.path.join(RES, "ui", "frame_res", "csb", "player", kind, str(model), "act_all.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(timeline.json("%s_%s" % (kind, model)), f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


# Kinds drawn once for every direction (mirrored by the figure for the left).
ONE_IMAGE = {"weapon", "wing", "mount", "flyingmount", "fabao", "jianqiao", "pet", "zhanqi", "yingji", "zinv_weapon",
             "zinv_mount", "zinv_halo"}


def image_path(kind, model, direction):
    return "frame_res/player/%s/%s/%s.png" % (kind, model, 0 if kind in ONE_IMAGE else direction)


def still(t):
    return (0, 0, 0)


# The "event" frames of a body's attack animations: the k-th of them runs
# the k-th frame events of the skill being cast (its script in the action
# event table). At 67, 167, 267 and 367 ms every skill's events fall within
# its cast time: the 290 ms of 普攻三 hold its two, the 500 ms of 普攻四 its
# four.
CAST_EVENTS = (2, 5, 8, 11)


def worn_timeline(kind, model):
    """Body, weapon and wing: every action per direction, riding included; a
    body's attacks carry the cast's event frames."""
    tl = Timeline()

    def events(name):
        return CAST_EVENTS if kind == "human" and name.startswith("attack") else ()

    for d in DIRS:
        img = image_path(kind, model, d)
        for name, frames, loop, motion in ACTIONS:
            tl.add("%s_%d" % (name, d), frames, loop, img, motion, events=events(name))
        for name, frames, loop, motion in ACTIONS:
            if name in RIDDEN:
                tl.add("mount_%s_%d" % (name, d), frames, loop, img, motion, events=events(name))
    front = image_path(kind, model, 5)
    tl.add("attack6_1", 30, False, front, lambda t: (0, 24 * math.sin(t * math.pi), 0))
    tl.add("show_nodir", 30, True, front, lambda t: (0, 2 * math.sin(t * 2 * math.pi), 0))
    return tl


def creature_timeline(kind, model):
    """Pets and the child's body and weapon: every action per direction; a
    pet also its "show_0", the idle pose facing the player, which the
    feature's reveal plays on the figure of the map."""
    tl = Timeline()
    for d in DIRS:
        img = image_path(kind, model, d)
        for name, frames, loop, motion in ACTIONS:
            tl.add("%s_%d" % (name, d), frames, loop, img, motion)
    if kind == "pet":
        _, frames, loop, motion = ACTIONS[0]
        tl.add("show_0", frames, loop, image_path(kind, model, 5), motion)
    return tl


def mount_timeline(kind, model):
    tl = Timeline()
    for d in DIRS:
        img = image_path(kind, model, d)
        for name, frames, loop, motion in ACTIONS:
            if name in MOUNT_ACTIONS:
                tl.add("%s_%d" % (name, d), frames, loop, img, lambda t, m=motion: (0, m(t)[1] / 2, 0))
    return tl


# ---- drawing -----------------------------------------------------------------------

def turned(front, direction, back_colour):
    """The front view for direction 5; narrower for the side facings; the
    head covered by hair from behind for up and right-up."""
    widths = {1: 1.0, 2: 0.85, 3: 0.7, 4: 0.85, 5: 1.0}
    img = front.scaled(max(1, int(front.w * widths[direction])), front.h)
    out = Image(front.w, front.h)
    x0 = (front.w - img.w) // 2
    for y in range(img.h):
        for x in range(img.w):
            c = img.get(x, y)
            if c[3]:
                out.blend(x0 + x, y, c)
    if direction in (1, 2):
        cx = front.w / 2 - (0 if direction == 1 else front.w * 0.04)
        out.disc(cx, front.h * 0.205, front.w * 0.12, lambda x, y, d: back_colour)
    return out


def body(robe_top, robe_bottom, sash, hair_long, seed):
    return art.figure(robe_top, robe_bottom, sash, hair_long, seed).scaled(60, 100)


def sword(blade, hilt):
    img = Image(24, 84)
    img.polygon([(10, 4), (14, 4), (15, 60), (9, 60)], vgrad(mix(blade, (255, 255, 255, 255), 0.5), blade, 4, 60))
    img.polygon([(4, 60), (20, 60), (20, 65), (4, 65)], flat(hilt))
    img.polygon([(10, 65), (14, 65), (14, 80), (10, 80)], flat(hexc("#4a2e1a")))
    img.disc(12, 81, 3, lambda x, y, d: hilt)
    return img


def wing(colour):
    img = Image(120, 90)
    for side in (-1, 1):
        pts = [(60, 40), (60 + side * 56, 6), (60 + side * 50, 40), (60 + side * 58, 60), (60 + side * 30, 70)]
        img.polygon(pts, lambda x, y: mix(colour, (255, 255, 255, 170), abs(x - 60) / 70))
    return img


def horse(coat, mane, with_head=True):
    img = Image(140, 96)
    img.disc(70, 90, 50, lambda x, y, d: (0, 0, 0, int(60 * (1 - d))))
    img.rounded_rect(30, 34, 110, 66, 14, vgrad(mix(coat, (255, 255, 255, 255), 0.2), coat, 34, 66))
    for lx in (38, 52, 90, 102):
        img.polygon([(lx, 60), (lx + 7, 60), (lx + 6, 92), (lx + 1, 92)], flat(mix(coat, (0, 0, 0, 255), 0.2)))
    img.polygon([(28, 40), (14, 56), (20, 60), (34, 48)], flat(mane))
    if with_head:
        img.polygon([(98, 40), (118, 12), (130, 16), (112, 46)], flat(coat))
        img.rounded_rect(112, 8, 136, 24, 6, flat(coat))
        img.polygon([(100, 36), (116, 10), (110, 8), (94, 34)], flat(mane))
    return img


def horse_front(coat, mane):
    """The mask layer: the neck and head drawn over the rider's legs."""
    img = Image(140, 96)
    img.polygon([(98, 40), (118, 12), (130, 16), (112, 46)], flat(coat))
    img.rounded_rect(112, 8, 136, 24, 6, flat(coat))
    img.polygon([(100, 36), (116, 10), (110, 8), (94, 34)], flat(mane))
    return img


def cloud(colour):
    img = Image(140, 60)
    for cx, cy, r in ((40, 34, 20), (70, 28, 26), (100, 34, 20), (60, 42, 18), (86, 42, 18)):
        img.disc(cx, cy, r, lambda x, y, d: mix((255, 255, 255, 240), colour, d))
    return img


def orb(colour):
    img = Image(40, 40)
    img.disc(20, 20, 18, lambda x, y, d: mix((255, 255, 255, 255), colour, d))
    return img


def sheath(colour):
    img = Image(20, 70)
    img.rounded_rect(4, 4, 16, 66, 5, vgrad(mix(colour, (255, 255, 255, 255), 0.3), colour, 4, 66))
    return img


def critter(fur, belly):
    """A small four-legged pet seen from the side."""
    img = Image(64, 48)
    img.disc(32, 45, 22, lambda x, y, d: (0, 0, 0, int(50 * (1 - d))))
    img.rounded_rect(12, 18, 50, 38, 9, vgrad(mix(fur, (255, 255, 255, 255), 0.25), fur, 18, 38))
    img.rounded_rect(18, 28, 44, 36, 4, flat(belly))
    for lx in (15, 24, 38, 45):
        img.polygon([(lx, 34), (lx + 4, 34), (lx + 4, 46), (lx, 46)], flat(mix(fur, (0, 0, 0, 255), 0.25)))
    img.disc(52, 18, 9, lambda x, y, d: mix(fur, (255, 255, 255, 255), 0.2 * (1 - d)))
    img.polygon([(46, 12), (50, 2), (54, 11)], flat(fur))
    img.disc(55, 16, 1.6, lambda x, y, d: (20, 20, 20, 255))
    img.polygon([(12, 22), (2, 12), (5, 10), (14, 19)], flat(fur))
    return img


def halo(colour):
    img = Image(60, 60)
    img.disc(30, 30, 28, lambda x, y, d: colour if d > 0.75 else (0, 0, 0, 0))
    return img


def floating(kind, model, img, animations=("idle_0",)):
    """A companion beside its master: the looping animations it plays (on the
    map, and in the windows that show it)."""
    write_images(kind, model, img)
    tl = Timeline()
    for name in animations:
        tl.add(name, 40, True, image_path(kind, model, 0), lambda t: (0, 4 * math.sin(t * 2 * math.pi), 0))
    write_layout(kind, model, tl)


def flare(kind, model, img, name, frames, motion):
    """A look played once (an aura's flare, a trail image): one animation."""
    write_images(kind, model, img)
    tl = Timeline()
    tl.add(name, frames, False, image_path(kind, model, 0), motion)
    write_layout(kind, model, tl)


def spin(kind, model, img, name, frames, degrees, loop=False):
    """A ring that turns in place: it turns about its middle, which stands
    where the middle of a foot-anchored picture would (half its height over
    the figure's point), so it keeps its place on the figure as it turns."""
    write_images(kind, model, img)
    tl = Timeline(anchor=(0.5, 0.5))
    tl.add(name, frames, loop, image_path(kind, model, 0), lambda t: (0, img.h / 2, degrees * t))
    write_layout(kind, model, tl)
    return tl


def footprint(colour, scale=1):
    """A trail image: a pair of glowing boot prints on a soft patch of light,
    with a few motes rising from them (a walker drops one every few steps; the
    reveal and the advancement window show it alone). 112 x 64, or that times
    scale (the pictures that show the trail larger)."""
    k = scale
    img = Image(int(round(112 * k)), int(round(64 * k)))
    img.disc(56 * k, 44 * k, 40 * k, lambda x, y, d: colour[:3] + (int(colour[3] * 0.45 * max(0.0, 1 - d) ** 1.4),))
    bright = (255, 255, 255, 235)
    for cx, cy, turn in ((40 * k, 46 * k, -0.35), (72 * k, 36 * k, 0.35)):
        # The sole: an oval leaning with the step, the heel a disc behind it.
        c, s_ = math.cos(turn), math.sin(turn)
        sole = [(cx + k * (9 * math.cos(a) * c - 15 * math.sin(a) * s_),
                 cy + k * (-6 + 9 * math.cos(a) * s_ + 15 * math.sin(a) * c))
                for a in (n * math.pi / 12 for n in range(24))]
        img.polygon(sole, lambda x, y, cx=cx, cy=cy: mix(bright, colour, min(1.0, math.hypot(x - cx, y - cy + 6 * k) / (15 * k))))
        img.disc(cx - 16 * k * s_, cy + 14 * k * c, 6 * k, lambda x, y, d: mix(bright, colour, d))
    for mx, my, r in ((30, 18, 3), (56, 10, 2.5), (86, 16, 3), (64, 24, 2)):
        img.disc(mx * k, my * k, r * k, lambda x, y, d: mix(bright, colour, d)[:3] + (int(220 * (1 - d)),))
    return img


# The bodies and weapons the map's figures wear, by (kind, model): their front
# picture and hair colour, for the ghosts' sheets (ghost_sheets).
WORN = {}


def write_images(kind, model, front, back_colour=None):
    if kind in ("human", "weapon"):
        WORN[(kind, model)] = (front, back_colour)
    if kind in ONE_IMAGE:
        png(image_path(kind, model, 0), front)
        return
    for d in DIRS:
        png(image_path(kind, model, d), turned(front, d, back_colour))


def main():
    hair = hexc("#1b1420")
    bodies = {
        2001: body(hexc("#3a5a8c"), hexc("#1e2c4a"), hexc("#c8a040"), False, 1),  # male
        2002: body(hexc("#e0a0b8"), hexc("#8c3a5a"), hexc("#f4efe2"), True, 2),  # female
        10000: body(hexc("#2a2a2a"), hexc("#0e0e0e"), hexc("#5a5a5a"), False, 3),  # masked
        3005: body(hexc("#c84a1a"), hexc("#5a1a08"), hexc("#f0d040"), True, 4),  # transformation
        # The other transformations of the transformation table.
        3001: body(hexc("#d8a040"), hexc("#6a4010"), hexc("#fff0b0"), True, 4),
        3002: body(hexc("#6a3a9a"), hexc("#24103a"), hexc("#c080ff"), True, 4),
        3003: body(hexc("#2a8a6a"), hexc("#0a3a2a"), hexc("#a0f0d0"), True, 4),
        3004: body(hexc("#d84040"), hexc("#5a1010"), hexc("#ffb040"), True, 4),
    }
    for model, front in bodies.items():
        write_images("human", model, front, hair)
        write_layout("human", model, worn_timeline("human", model))

    # The bodies another player's look may name (the ranking's looks among them).
    for seed, (model, (top, bottom, sash, long_hair)) in enumerate(
            ((1001, ("#7a3a2a", "#3a1a10", "#e0c060", False)), (1002, ("#2a6a4a", "#103a24", "#f0f0d0", False))),
            start=101):
        figure = art.figure(hexc(top), hexc(bottom), hexc(sash), long_hair, seed)
        write_show("human", model, figure.scaled(*SHOW_BODY), "show_0")
    for model, blade, hilt in ((1001, hexc("#9aa4b0"), hexc("#5a5a5a")), (1002, hexc("#c8e0ff"), hexc("#d8b45a"))):
        write_images("weapon", model, sword(blade, hilt))
        write_layout("weapon", model, worn_timeline("weapon", model))

    write_images("wing", 1001, wing(hexc("#a0d8ff", 220)))
    write_layout("wing", 1001, worn_timeline("wing", 1001))

    # The mounts; 1000 is the first stage of the mount line (蓝焰), which the
    # hero rides and the feature preview and the advancement window show.
    for model, coat, mane in ((1000, hexc("#3a6ac8"), hexc("#b0e0ff")), (1001, hexc("#8a5a2a"), hexc("#2a1a0a")),
                              (1002, hexc("#e8e8f0"), hexc("#a0a0c0"))):
        write_images("mount", model, horse(coat, mane, with_head=(model != 1002)))
        write_layout("mount", model, mount_timeline("mount", model))
    write_images("mount", "1002_1", horse_front(hexc("#e8e8f0"), hexc("#a0a0c0")))
    write_layout("mount", "1002_1", mount_timeline("mount", "1002_1"))

    floating("flyingmount", 1001, cloud(hexc("#c0e0ff")))
    # The first stages of the other lines, as the feature preview and the
    # advancement window show them: the artefact's cloud, the sword aura's
    # flare and the shadow trace's footprint (the wing and the pet are window
    # figures, with the others of show_figures).
    floating("flyingmount", 1000, cloud(hexc("#d0b0ff")))
    spin("zhanqi", 1000, halo(hexc("#78e6c8", 200)), "show_0", 24, 180)
    flare("yingji", 1000, footprint(hexc("#e67896", 180)), "idle_0", 18, still)
    # Companions: a treasure, a sword sheath and a spirit vessel.
    floating("fabao", 1002, orb(hexc("#f0c040")), ("idle_0", "show_0"))
    # The first treasure, as the next-feature preview shows it.
    floating("fabao", 1000, orb(hexc("#80d0ff")), ("idle_0", "show_0"))
    floating("jianqiao", 2, sheath(hexc("#406080")), ("show_0",))
    # The spirit vessels of the guardian gear (the table's models 3001 to
    # 3003; 3001 also stands for an item the table lacks), following their
    # master and shown by the gear's renewal.
    for model, glow in ((3001, "#f0c060"), (3002, "#60e0a0"), (3003, "#c080ff")):
        floating("pet", model, orb(hexc(glow)), ("idle_1",))
    # Battle auras over the figure, each flaring once per play; aura 1012 with
    # its follow-up effect "1012_1".
    rise = lambda t: (0, 12 * t, 0)
    flare("zhanqi", 1, wing(hexc("#ff6040", 120)), "show_0", 24, rise)
    spin("zhanqi", 1012, halo(hexc("#80c0ff", 200)), "show_0", 24, 180)
    flare("zhanqi", "1012_1", cloud(hexc("#a0d0ff", 160)), "show_0", 30, rise)
    # A trail image left behind a walking figure.
    flare("yingji", 1, footprint(hexc("#60c0ff", 180)), "idle_0", 18, still)

    # A pet that walks beside its master.
    write_images("pet", 4001, critter(hexc("#d08a3a"), hexc("#f4e0c0")))
    write_layout("pet", 4001, creature_timeline("pet", 4001))

    # Two children: small bodies with their weapons, riding mount 1000 (drawn with a
    # mask layer over the legs), and a halo.
    children = {
        7: (art.figure(hexc("#60a060"), hexc("#2a5a2a"), hexc("#f0d040"), False, 5), hexc("#e0c0ff")),
        8: (art.figure(hexc("#f0a060"), hexc("#a04a20"), hexc("#ffffff"), True, 6), hexc("#ffd0a0")),
    }
    for model, (figure, blade) in children.items():
        write_images("zinv", model, figure.scaled(36, 60), hair)
        write_layout("zinv", model, creature_timeline("zinv", model))
        write_images("zinv_weapon", model, sword(blade, hexc("#8040a0")).scaled(14, 50))
        write_layout("zinv_weapon", model, creature_timeline("zinv_weapon", model))
    write_images("zinv_mount", 1000, horse(hexc("#b0b0b8"), hexc("#505060"), with_head=False).scaled(84, 58))
    write_layout("zinv_mount", 1000, mount_timeline("zinv_mount", 1000))
    write_images("zinv_mount", "1000_1", horse_front(hexc("#b0b0b8"), hexc("#505060")).scaled(84, 58))
    write_layout("zinv_mount", "1000_1", mount_timeline("zinv_mount", "1000_1"))
    spin("zinv_halo", 1, halo(hexc("#ffe080", 200)), "show_0", 40, 360, loop=True)


# ---- the window figures --------------------------------------------------------------

SHOW_BODY = (150, 250)


def write_show(kind, model, img, animation, at=(0, 0), rotation=0.0, places=None):
    """A figure of the windows (res/ui/frame_res/csb/uishow/<kind>/<model>):
    one picture centred on the figure's point (at that offset), breathing
    slowly in its looping animation (or each of a tuple of animations);
    `places` gives an animation an offset and a turn of its own."""
    path = "frame_res/uishow/%s/%s/0.png" % (kind, model)
    png(path, img)
    tl = Timeline()
    for name in (animation,) if isinstance(animation, str) else animation:
        (x, y), turn = (places or {}).get(name, (at, rotation))
        tl.add(name, 60, True, path,
               lambda t, x=x, y=y, turn=turn: (x, y + 3 * math.sin(t * 2 * math.pi), turn + 2 * math.sin(t * 2 * math.pi)),
               steps=4)
    layout = tl.json("uishow_%s_%s" % (kind, model))
    layout["root"]["children"][0]["children"][0]["anchor"] = [0.5, 0.5]
    out = os.path.join(RES, "ui", "frame_res", "csb", "uishow", kind, str(model), "act_all.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


# A weapon worn beside a body ("show1_0") hangs at its hand, turned; shown
# alone ("show_0": the reveal of the line, the advancement windows) it stands
# upright over its point, its hilt just above it, as a figure stands on its feet.
WEAPON_SHOWS = ("show_0", "show1_0")
WEAPON_ALONE = {"show_0": ((0, 90), 0.0)}


def show_figures():
    """The bodies of the character window, another player's panel, the
    dragon-soul figure and the fashion preview (the map's bodies and every
    fashion's), the weapons and the wing beside them."""
    looks = {
        2001: ("#3a5a8c", "#1e2c4a", "#c8a040", False),
        2002: ("#e0a0b8", "#8c3a5a", "#f4efe2", True),
        10000: ("#2a2a2a", "#0e0e0e", "#5a5a5a", False),
        3005: ("#c84a1a", "#5a1a08", "#f0d040", True),
        3001: ("#d8a040", "#6a4010", "#fff0b0", True),
        3002: ("#6a3a9a", "#24103a", "#c080ff", True),
        3003: ("#2a8a6a", "#0a3a2a", "#a0f0d0", True),
        3004: ("#d84040", "#5a1010", "#ffb040", True),
    }
    # The fashions of the fashion table, for a man (1000...) and a woman (2000...).
    fashions = [("#f4f0e6", "#a8b4c8", "#6a8ab8"), ("#5a8ad8", "#1a3a7a", "#e8e0c0"), ("#5a2a6a", "#1a0a24", "#c04040"),
                ("#9ad8e8", "#4a8aa8", "#ffffff"), ("#2a2a5a", "#0a0a2a", "#e0c060"), ("#f0e0a0", "#a08040", "#ffffff")]
    for k, suffix in enumerate((0, 5, 7, 8, 9, 10)):
        top, bottom, sash = fashions[k]
        looks[1000 + suffix] = (top, bottom, sash, False)
        looks[2000 + suffix] = (top, bottom, sash, True)
    for seed, (model, (top, bottom, sash, long_hair)) in enumerate(sorted(looks.items()), start=1):
        figure = art.figure(hexc(top), hexc(bottom), hexc(sash), long_hair, seed)
        write_show("human", model, figure.scaled(*SHOW_BODY), "show_0")
    for model, blade, hilt in ((1001, hexc("#9aa4b0"), hexc("#5a5a5a")), (1002, hexc("#c8e0ff"), hexc("#d8b45a"))):
        write_show("weapon", model, sword(blade, hilt).scaled(48, 168), WEAPON_SHOWS, at=(52, -10), rotation=-15,
                   places=WEAPON_ALONE)
    # The default weapon look (a look that names weapon -1 shows it).
    write_show("weapon", 1000, sword(hexc("#b0b8c0"), hexc("#6a4a2a")).scaled(48, 168), WEAPON_SHOWS, at=(52, -10),
               rotation=-15, places=WEAPON_ALONE)
    write_show("wing", 1001, wing(hexc("#a0d8ff", 220)).scaled(300, 225), "show_0", at=(0, -190))
    # The first stages of the wing and pet lines (model 1000), as the feature
    # preview and the advancement window show them.
    write_show("wing", 1000, wing(hexc("#96d2fa", 220)).scaled(240, 180), "show_0", at=(0, 40))
    write_show("pet", 1000, critter(hexc("#f0c878"), hexc("#fff4dc")).scaled(128, 96), "show_0", at=(0, 60))


def stage_figures():
    """The figures the advancement windows show for the stages of their
    tables that no other figure serves: mounts 1003 and 1004 (ridden on the
    map too), wings 1002 to 1004, weapons 1003 to 1005 (also as worn beside
    a body, "show1_0"), pets 1001 to 1004, battle auras 1001 to 1004 and
    trails 1001 to 1004, each stage in its own colours; and the wings (1000,
    1002 to 1004), weapons (1003 to 1005) and pets (1000 to 1004) of the
    stages as they are worn or follow on the map."""
    for model, coat, mane in ((1003, hexc("#3a3a4a"), hexc("#c8282a")), (1004, hexc("#f0c850"), hexc("#fff4d0"))):
        write_images("mount", model, horse(coat, mane))
        write_layout("mount", model, mount_timeline("mount", model))
    # Each wing, weapon and pet of a stage is worn (or follows) on the map too.
    for model, colour in ((1000, hexc("#d0e8ff", 220)), (1002, hexc("#ffb0d8", 220)), (1003, hexc("#b0ffc8", 220)),
                          (1004, hexc("#ffd870", 230))):
        if model != 1000:
            write_show("wing", model, wing(colour).scaled(300, 225), "show_0", at=(0, -190))
        write_images("wing", model, wing(colour))
        write_layout("wing", model, worn_timeline("wing", model))
    for model, blade, hilt in ((1003, hexc("#ffb0a0"), hexc("#8a2a1a")), (1004, hexc("#b0ffd0"), hexc("#2a6a4a")),
                               (1005, hexc("#ffe890"), hexc("#d8902a"))):
        write_show("weapon", model, sword(blade, hilt).scaled(48, 168), WEAPON_SHOWS, at=(52, -10),
                   rotation=-15, places=WEAPON_ALONE)
        write_images("weapon", model, sword(blade, hilt))
        write_layout("weapon", model, worn_timeline("weapon", model))
    for model, fur, belly in ((1000, hexc("#f0c070"), hexc("#fff0d0")), (1001, hexc("#e8e8f0"), hexc("#ffd0e0")),
                              (1002, hexc("#5a5a6a"), hexc("#c8c8d8")), (1003, hexc("#d84a2a"), hexc("#ffd8a0")),
                              (1004, hexc("#4a8ad8"), hexc("#d8f0ff"))):
        if model != 1000:
            write_show("pet", model, critter(fur, belly).scaled(160, 120), "show_0")
        write_images("pet", model, critter(fur, belly))
        write_layout("pet", model, creature_timeline("pet", model))
    rise = lambda t: (0, 10 * t, 0)  # noqa: E731
    for model, colour in ((1001, hexc("#ff8040", 150)), (1002, hexc("#40a0ff", 150)), (1003, hexc("#c060ff", 150)),
                          (1004, hexc("#ffd040", 160))):
        flare("zhanqi", model, wing(colour), "show_0", 24, rise)
    for model, colour in ((1001, hexc("#ff80a0", 180)), (1002, hexc("#80ffb0", 180)), (1003, hexc("#b080ff", 180)),
                          (1004, hexc("#ffe060", 190))):
        flare("yingji", model, footprint(colour), "idle_0", 18, still)


# ---- the ghosts of the skills' "shadow" events ------------------------------------------

def shadow_actions():
    """The actions the ghosts of the skill events play: {folder: frames}, the
    "shadow" records' frame lists (folder, first frame, count) of the skill
    event table, each folder with the frames up to its furthest record's."""
    path = os.path.join(RES, "data", "config", "action", "actionEventConfig.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    actions = {}

    def records(value):
        # A slot's records, lists of records nested in it included.
        if isinstance(value, dict):
            yield value
        elif isinstance(value, list):
            for item in value:
                yield from records(item)

    for slots in table.values():
        for slot in slots.values():
            for record in records(slot):
                if record.get("type") == "shadow" and record.get("frameList"):
                    folder, first, count = record["frameList"]
                    actions[folder] = max(actions.get(folder, 0), first + count)
    return actions


def posed(img, canvas, foot, dx, dy, degrees):
    """The picture stood with its foot (bottom middle) on `foot` of a clear
    canvas (w, h), moved by (dx, dy) (y up) and turned clockwise about the
    foot by the degrees, as the figure's sprite is in its layout."""
    out = Image(*canvas)
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    fx, fy = foot[0] + dx, foot[1] - dy
    for y in range(out.h):
        for x in range(out.w):
            # Back from the canvas into the picture, the foot at its bottom middle.
            ux, uy = x + 0.5 - fx, y + 0.5 - fy
            sx, sy = ux * ca + uy * sa + img.w / 2, -ux * sa + uy * ca + img.h
            ix, iy = int(math.floor(sx)), int(math.floor(sy))
            if 0 <= ix < img.w and 0 <= iy < img.h:
                c = img.get(ix, iy)
                if c[3]:
                    out.blend(x, y, c)
    return out


def ghost_sheets():
    """The sheets the ghost of a "shadow" event takes its frames from, one per
    worn body and weapon and action (res/frame/player/<kind>/<model>/<action>.json
    with its picture): the frame 10000 x r + n of direction r (1 up to 5 down)
    is the figure of that direction in step n of the action's movement,
    named "frame/player/<kind>/<model>/<action>/<r>/<10000 x r + n>.png".
    Every frame of a model has the same size with the foot at the same point,
    so the body and the weapon drawn centred over each other stand as the
    figure does."""
    motions = {name: motion for name, _, _, motion in ACTIONS}
    # Room round the widest and tallest figure for the action's movement.
    margin = 24
    canvas = (max(front.w for front, _ in WORN.values()) + 2 * margin,
              max(front.h for front, _ in WORN.values()) + 2 * margin)
    foot = (canvas[0] / 2, canvas[1] - margin)
    for (kind, model), (front, back_colour) in sorted(WORN.items(), key=lambda e: (e[0][0], str(e[0][1]))):
        for folder, count in sorted(shadow_actions().items()):
            motion = motions.get(folder, still)
            sheet = Image(canvas[0] * count, canvas[1] * len(DIRS))
            frames = []
            for row, d in enumerate(DIRS):
                picture = front if kind in ONE_IMAGE else turned(front, d, back_colour)
                for n in range(count):
                    dx, dy, turn = motion(n / max(1, count - 1))
                    cell = posed(picture, canvas, foot, dx, dy, turn)
                    x0, y0 = n * canvas[0], row * canvas[1]
                    for y in range(cell.h):
                        i, j = ((y0 + y) * sheet.w + x0) * 4, y * cell.w * 4
                        sheet.px[i:i + cell.w * 4] = cell.px[j:j + cell.w * 4]
                    frames.append({"name": "frame/player/%s/%s/%s/%d/%d.png" % (kind, model, folder, d, 10000 * d + n),
                                   "rect": [x0, y0, canvas[0], canvas[1]]})
            base = "frame/player/%s/%s/%s" % (kind, model, folder)
            png(base + ".png", sheet)
            art.write(base + ".json", (json.dumps({"texture": folder + ".png", "frames": frames}, indent=1) +
                                       "\n").encode())


if __name__ == "__main__":
    main()
    show_figures()
    stage_figures()
    ghost_sheets()
