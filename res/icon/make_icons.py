#!/usr/bin/env python3
"""Writes the icons the tables name and no window's script draws:

- an item icon for every icon id of the item tables (res/icon/item/<icon>.png,
  64 x 64) but the gems' (res/ui/equip/make_gems.py), each a picture of what
  the item is (read from its name: a sword, a robe, a pill, a card, a chest...)
  on a dark plate in the colour of its quality, the fallback icon 01 for
  an item without a picture and the "?" plate for one named without an id
  (res/icon/skill/default.png);
- the buff icons of the buff table (res/icon/buff/<icon>.png, 50 x 50);
- the next-feature icons of the feature-opening table (res/icon/sysopen/<id>.png,
  80 x 80, each a picture of its feature: res/icon/make_feature_icons.py) and
  the icons of the features windows show by id, each its own
  (res/icon/system_icon/<id>.png, 159 the fallback);
- the skeleton icons of the HUD's activity buttons and its kill-boss button
  (res/icon/dragonbone/<name>_ske.json, _tex.json, _tex.png: one idle
  animation over one picture).

Plain shapes drawn with the drawing helpers of the login art; needs only
Python, and writes the same bytes on every run. Run from anywhere:

    python3 res/icon/make_icons.py
"""
import glob
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, ".."))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(RES, "ui", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, png, write, mix, hexc, flat, vgrad = art.Image, art.png, art.write, art.mix, art.hexc, art.flat, art.vgrad

WHITE = (255, 255, 255, 255)
# Quality colours: white, green, blue, purple, orange, red.
QUALITY = ["#c8c8c8", "#5fbf6a", "#4a8fe0", "#a05fd8", "#f0a030", "#e04a3a"]
GEM_ICONS = range(40001, 40411)


def shade(c, k):
    return mix(c, (0, 0, 0, 255), k) if k > 0 else mix(c, WHITE, -k)


def limb(img, x0, y0, x1, y1, w, colour):
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    px, py = -dy / n * w / 2, dx / n * w / 2
    img.polygon([(x0 + px, y0 + py), (x1 + px, y1 + py), (x1 - px, y1 - py), (x0 - px, y0 - py)], flat(colour))
    img.disc(x0, y0, w / 2, lambda x, y, d: colour)
    img.disc(x1, y1, w / 2, lambda x, y, d: colour)


def plate(size, quality):
    img = Image(size, size)
    edge = hexc(QUALITY[quality % len(QUALITY)])
    img.rounded_rect(1, 1, size - 1, size - 1, size * 0.14, vgrad(hexc("#3a3440"), hexc("#16121a"), 0, size), 2,
                     mix(edge, (0, 0, 0, 255), 0.35))
    img.disc(size / 2, size / 2, size * 0.42, lambda x, y, d: edge[:3] + (int(60 * max(0.0, 1 - d)),))
    return img


# ---- pictograms, drawn on a 64 x 64 plate ------------------------------------------------

def sword(img, c):
    limb(img, 16, 50, 46, 14, 6, shade(c, -0.4))
    limb(img, 15, 51, 20, 46, 5, hexc("#6a4a2a"))
    limb(img, 14, 40, 26, 52, 4, hexc("#d8b45a"))


def robe(img, c):
    img.polygon([(22, 12), (42, 12), (54, 26), (48, 30), (46, 54), (18, 54), (16, 30), (10, 26)],
                vgrad(shade(c, -0.3), shade(c, 0.2), 12, 54))
    img.polygon([(28, 12), (36, 12), (32, 24)], flat(hexc("#f4efe2")))
    img.rounded_rect(18, 32, 46, 36, 1, flat(hexc("#d8b45a")))


def helmet(img, c):
    img.disc(32, 34, 18, lambda x, y, d: shade(c, -0.3 + 0.5 * d))
    img.rounded_rect(12, 34, 52, 46, 3, flat(shade(c, 0.2)))
    img.polygon([(30, 12), (34, 12), (36, 20), (28, 20)], flat(hexc("#e04a3a")))


def bracer(img, c):
    img.rounded_rect(18, 14, 46, 50, 8, vgrad(shade(c, -0.3), shade(c, 0.2), 14, 50), 2, shade(c, 0.5))
    for y in (22, 32, 42):
        img.rounded_rect(18, y, 46, y + 3, 1, flat(hexc("#d8b45a")))


def pants(img, c):
    img.polygon([(18, 12), (46, 12), (50, 54), (36, 54), (32, 28), (28, 54), (14, 54)],
                vgrad(shade(c, -0.25), shade(c, 0.25), 12, 54))
    img.rounded_rect(18, 12, 46, 17, 2, flat(hexc("#d8b45a")))


def ring(img, c):
    img.ring(32, 36, 15, 5, hexc("#e0c060"))
    img.disc(32, 19, 7, lambda x, y, d: mix(WHITE, c, d))


def necklace(img, c):
    for k in range(11):
        a = math.radians(200 + k * 14)
        img.disc(32 + 18 * math.cos(a), 26 - 14 * math.sin(a), 2.6, lambda x, y, d: hexc("#e0c060"))
    img.polygon([(32, 36), (40, 46), (32, 56), (24, 46)], flat(shade(c, -0.3)))


def pendant(img, c):
    limb(img, 32, 10, 32, 22, 2, hexc("#e0c060"))
    img.disc(32, 36, 14, lambda x, y, d: mix(shade(c, -0.5), c, d))
    img.ring(32, 36, 14, 3, hexc("#e0c060"))


def belt(img, c):
    img.rounded_rect(8, 26, 56, 38, 4, vgrad(shade(c, -0.2), shade(c, 0.3), 26, 38))
    img.rounded_rect(26, 22, 38, 42, 3, flat(hexc("#e0c060")), 2, hexc("#8a6a2a"))


def boots(img, c):
    img.polygon([(20, 10), (36, 10), (36, 40), (52, 46), (52, 54), (18, 54)], vgrad(shade(c, -0.2), shade(c, 0.3), 10, 54))
    img.rounded_rect(18, 50, 53, 55, 2, flat(hexc("#3a2a1a")))


def pill(img, c):
    img.disc(32, 36, 16, lambda x, y, d: mix(shade(c, -0.6), c, d))
    img.disc(26, 30, 5, lambda x, y, d: (255, 255, 255, int(200 * max(0.0, 1 - d))))


def gourd(img, c):
    img.disc(32, 40, 14, lambda x, y, d: mix(shade(c, -0.4), c, d))
    img.disc(32, 22, 9, lambda x, y, d: mix(shade(c, -0.4), c, d))
    img.rounded_rect(29, 8, 35, 14, 2, flat(hexc("#6a4a2a")))


def card(img, c):
    img.rounded_rect(16, 10, 48, 54, 4, vgrad(shade(c, -0.3), shade(c, 0.2), 10, 54), 2, hexc("#e0c060"))
    img.disc(32, 30, 8, lambda x, y, d: mix(WHITE, hexc("#e0c060"), d))
    img.rounded_rect(22, 42, 42, 46, 1, flat(hexc("#f4efe2", 200)))


def stone(img, c):
    img.polygon([(32, 10), (50, 24), (44, 52), (20, 52), (14, 24)], vgrad(shade(c, -0.5), shade(c, 0.2), 10, 52))
    img.polygon([(32, 10), (38, 26), (26, 26)], flat((255, 255, 255, 120)))


def chest(img, c):
    img.rounded_rect(12, 28, 52, 54, 3, vgrad(hexc("#a06a30"), hexc("#6a4218"), 28, 54), 2, hexc("#3a2410"))
    img.rounded_rect(10, 18, 54, 30, 6, vgrad(hexc("#b07a3a"), hexc("#8a5a2a"), 18, 30), 2, hexc("#3a2410"))
    img.rounded_rect(28, 24, 36, 36, 2, flat(shade(c, -0.3)))


def gift(img, c):
    img.rounded_rect(12, 24, 52, 54, 3, vgrad(shade(c, -0.2), shade(c, 0.2), 24, 54))
    img.rounded_rect(29, 24, 35, 54, 1, flat(hexc("#e0c060")))
    img.rounded_rect(10, 20, 54, 28, 2, flat(shade(c, -0.3)))
    for side in (-1, 1):
        img.disc(32 + side * 7, 16, 6, lambda x, y, d: hexc("#e0c060"))


def feather(img, c):
    img.polygon([(46, 10), (52, 16), (26, 50), (18, 52), (20, 44)], vgrad(shade(c, -0.4), c, 10, 52))
    limb(img, 48, 12, 14, 56, 2, hexc("#f4efe2"))


def book(img, c):
    img.rounded_rect(14, 12, 50, 54, 3, vgrad(shade(c, -0.2), shade(c, 0.3), 12, 54), 2, hexc("#3a2410"))
    img.rounded_rect(20, 18, 44, 30, 2, flat(hexc("#f4efe2")))
    for y in (22, 26):
        img.rounded_rect(23, y, 41, y + 1.5, 0.5, flat(hexc("#3a3440")))


def shards(img, c):
    for x, y, r in ((22, 40, 9), (40, 44, 8), (32, 24, 10)):
        img.polygon([(x, y - r), (x + r, y), (x, y + r * 0.8), (x - r * 0.8, y)], vgrad(shade(c, -0.5), c, y - r, y + r))


def horn(img, c):
    img.polygon([(14, 28), (28, 28), (50, 14), (50, 50), (28, 36), (14, 36)], vgrad(hexc("#e0c060"), hexc("#a07a2a"), 14, 50))


def saddle(img, c):
    img.polygon([(10, 30), (22, 22), (42, 22), (54, 30), (50, 40), (14, 40)], vgrad(shade(c, -0.3), shade(c, 0.2), 22, 40))
    limb(img, 24, 40, 24, 54, 3, hexc("#6a4a2a"))


def reins(img, c):
    img.ring(32, 34, 16, 3, shade(c, -0.2))
    img.disc(32, 18, 4, lambda x, y, d: hexc("#e0c060"))


def seal(img, c):
    img.disc(32, 34, 18, lambda x, y, d: mix(shade(c, -0.5), shade(c, 0.1), d))
    for k in range(3):
        a = math.radians(90 + k * 120)
        limb(img, 32, 34, 32 + 13 * math.cos(a), 34 - 13 * math.sin(a), 3, hexc("#f0e080"))


def flower(img, c):
    """A bloom of petals round a heart on a leafed stem, in the reds of roses."""
    c = mix(c, hexc("#e03a5a"), 0.65)
    green = hexc("#4a9a48")
    limb(img, 32, 36, 30, 58, 3, green)
    img.polygon([(31, 48), (18, 42), (24, 52)], flat(green))
    img.polygon([(31, 50), (44, 45), (38, 55)], flat(green))
    for k in range(5):
        a = math.radians(90 + k * 72)
        img.disc(32 + 9 * math.cos(a), 24 - 9 * math.sin(a), 9, lambda x, y, d: mix(shade(c, -0.35), shade(c, 0.25), d))
    img.disc(32, 24, 6, lambda x, y, d: mix(hexc("#ffe08a"), shade(c, 0.3), d))


def chocolate(img, c):
    """A heart of chocolate with a ribbon across it."""
    brown = hexc("#6a3a1e")
    img.disc(24, 26, 11, lambda x, y, d: mix(hexc("#8a5230"), brown, d))
    img.disc(40, 26, 11, lambda x, y, d: mix(hexc("#8a5230"), brown, d))
    img.polygon([(14, 30), (50, 30), (32, 54)], vgrad(hexc("#7a4626"), brown, 30, 54))
    limb(img, 14, 40, 50, 28, 4, shade(c, -0.2))


def knot(img, c):
    """A knot of three loops round a diamond, a tassel hanging under it: a keepsake."""
    for dx, dy in ((-13, 20), (13, 20), (0, 8)):
        img.disc(32 + dx, dy + 4, 7, lambda x, y, d: mix(shade(c, -0.3), shade(c, 0.2), d))
        img.disc(32 + dx, dy + 4, 3, lambda x, y, d: hexc("#2a2230"))
    img.polygon([(32, 16), (42, 26), (32, 36), (22, 26)], vgrad(shade(c, 0.2), shade(c, -0.4), 16, 36))
    limb(img, 32, 36, 32, 44, 3, shade(c, -0.2))
    img.polygon([(28, 44), (36, 44), (39, 58), (25, 58)], vgrad(shade(c, -0.1), shade(c, -0.5), 44, 58))


def orb(img, c):
    img.disc(32, 34, 17, lambda x, y, d: mix(WHITE, c, d))


def lantern(img, c):
    img.rounded_rect(29, 8, 35, 14, 1, flat(hexc("#d8b050")))
    img.disc(32, 32, 17, lambda x, y, d: mix(hexc("#ffd890"), c, d))
    img.rounded_rect(26, 48, 38, 52, 1, flat(hexc("#d8b050")))
    img.rounded_rect(31, 52, 33, 58, 0, flat(hexc("#d8b050")))


# Name parts and what they show, the first match counts.
PICTURES = [
    (("宝箱", "礼包", "卡盒", "测试箱", "礼盒"), chest),
    (("玫瑰", "花束"), flower),
    (("巧克力",), chocolate),
    (("同心结", "信物"), knot),
    (("灯笼",), lantern),
    (("匣",), chest),
    (("剑", "神武"), sword),
    (("衣", "战甲"), robe),
    (("盔", "冠"), helmet),
    (("护腕",), bracer),
    (("裤",), pants),
    (("戒",), ring),
    (("链", "锁"), necklace),
    (("坠", "佩", "护符", "饰品", "守护"), pendant),
    (("带",), belt),
    (("靴", "蹄"), boots),
    (("鞍",), saddle),
    (("缰", "项圈"), reins),
    (("露",), gourd),
    (("丹",), pill),
    (("卡", "令", "券", "罗盘", "符"), card),
    (("碎片", "精华", "结晶", "玉髓"), shards),
    (("羽",), feather),
    (("书", "秘卷"), book),
    (("喇叭",), horn),
    (("咒印",), seal),
    (("石", "晶", "玉", "珠"), stone),
]


def picture_for(name):
    for parts, draw in PICTURES:
        if any(p in name for p in parts):
            return draw
    return orb


def hue(seed):
    """A bright colour picked by a number."""
    palette = ["#e05a4a", "#4ab0e0", "#5fcf7a", "#b07ae0", "#e0b040", "#40d0c0", "#e07ab0", "#a0a0e0"]
    return hexc(palette[seed % len(palette)])


# Things told apart by their colour alone (the lanterns of the lantern
# draw: "红灯笼" is exchanged with "黄灯笼" ...) wear the colour their name
# says.
NAMED_COLOURS = {"红": "#e04848", "黄": "#f0d040", "绿": "#50c860", "紫": "#a060e0", "金": "#f0b030",
                 "蓝": "#4890e0", "白": "#e8e8f0"}
COLOURED_BY_NAME = ("灯笼",)


def item_icon(name, quality, seed):
    img = plate(64, quality)
    colour = hue(seed)
    if any(word in name for word in COLOURED_BY_NAME) and name[:1] in NAMED_COLOURS:
        colour = hexc(NAMED_COLOURS[name[0]])
    picture_for(name)(img, colour)
    return img


def fallback_icon():
    img = plate(64, 0)
    img.rounded_rect(22, 14, 42, 50, 6, flat(hexc("#5a5460")))
    img.disc(32, 24, 5, lambda x, y, d: hexc("#c8c8c8"))
    img.rounded_rect(30, 32, 34, 44, 1, flat(hexc("#c8c8c8")))
    return img


def item_rows():
    rows = {}
    for path in sorted(glob.glob(os.path.join(RES, "data", "config", "item", "StdItems*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for row in (data.values() if isinstance(data, dict) else data):
            if isinstance(row, dict) and "icon" in row and "id" in row:
                rows[row["id"]] = row
    return rows


def items():
    drawn = set()
    for item_id, row in sorted(item_rows().items()):
        icon = int(row["icon"])
        if icon in GEM_ICONS or icon in drawn:
            continue
        drawn.add(icon)
        quality = int(row.get("color") or 0)
        png("icon/item/%d.png" % icon, item_icon(row.get("name", ""), quality, icon))
    png("icon/item/01.png", fallback_icon())
    png("icon/skill/default.png", unknown_icon())


def unknown_icon():
    """A grey plate with a question mark: what an item named without an id shows."""
    import sys
    sys.path.insert(0, os.path.join(RES, "ui"))
    import cjktext
    img = plate(64, 0)
    cjktext.centred(img, cjktext.text_image("?", 40, (230, 226, 214), stroke=(40, 36, 44), stroke_width=2), 32, 32)
    return img


# ---- buffs, features and skeletons ------------------------------------------------------

def buff_icon(icon):
    img = Image(50, 50)
    colour = hue(icon)
    img.rounded_rect(1, 1, 49, 49, 8, vgrad(shade(colour, -0.2), shade(colour, 0.45), 0, 50), 2, hexc("#1a1410"))
    # An arrow up for a strengthening, a drop for the rest.
    if icon in (1, 2, 10, 11, 12):
        img.polygon([(25, 8), (40, 26), (31, 26), (31, 42), (19, 42), (19, 26), (10, 26)], flat(hexc("#fff4d0")))
    else:
        img.disc(25, 29, 11, lambda x, y, d: hexc("#fff4d0"))
        img.polygon([(25, 8), (34, 24), (16, 24)], flat(hexc("#fff4d0")))
    return img


def feature_pictures():
    spec = importlib.util.spec_from_file_location("make_feature_icons", os.path.join(HERE, "make_feature_icons.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def features():
    feature_pictures().main()
    system_icons()


# The icons of the features that windows show by feature id (the soul-stone
# sources, the dungeon feast's rows, the materials' sources, the role
# window's soul blade and shield), 80 x 80: a medal with the feature's
# character. 159, the battlefield's, is also the icon of a feature that has none.
SYSTEM_ICONS = {4: ("#3a8a4a", "战"), 20: ("#c84a3a", "福"), 22: ("#8a5a2a", "封"), 35: ("#6a4ab0", "幻"),
                40: ("#3a78c8", "盾"), 41: ("#b03a3a", "刃"), 150: ("#b07a2a", "材"), 157: ("#4aa85a", "经"),
                159: ("#8a3a6a", "魔"), 162: ("#a8502a", "首"), 182: ("#c8901e", "购"), 191: ("#5a3a8a", "禁")}


def system_icons():
    import sys
    sys.path.insert(0, os.path.join(RES, "ui"))
    import objectart
    for sys_id, (colour, glyph) in sorted(SYSTEM_ICONS.items()):
        objectart.save("icon/system_icon/%d.png" % sys_id, objectart.medal(80, hexc(colour), glyph))


def buffs():
    with open(os.path.join(RES, "data", "config", "buff", "BuffConf.json"), encoding="utf-8") as f:
        table = json.load(f)
    rows = table.values() if isinstance(table, dict) else table
    for icon in sorted({int(r["icon"]) for r in rows if isinstance(r, dict) and "icon" in r}):
        png("icon/buff/%d.png" % icon, buff_icon(icon))


def skeleton_icon(name, picture, frames=48):
    """A skeleton icon: the armature with its idle animation, the atlas of one
    picture and the picture."""
    w, h = picture.w, picture.h
    ske = {"frameRate": 24, "name": name, "version": "5.5",
           "armature": [{"name": name, "frameRate": 24, "aabb": {"x": -w / 2, "y": -h / 2, "width": w, "height": h},
                         "animation": [{"name": "idle", "duration": frames, "playTimes": 0}]}]}
    tex = {"name": name, "imagePath": "%s_tex.png" % name, "width": w, "height": h,
           "SubTexture": [{"name": name, "x": 0, "y": 0, "width": w, "height": h}]}
    write("icon/dragonbone/%s_ske.json" % name, (json.dumps(ske, separators=(",", ":")) + "\n").encode())
    write("icon/dragonbone/%s_tex.json" % name, (json.dumps(tex, separators=(",", ":")) + "\n").encode())
    png("icon/dragonbone/%s_tex.png" % name, picture)


def kill_boss():
    img = Image(100, 100)
    img.disc(50, 50, 48, lambda x, y, d: mix(hexc("#ff6a3a"), hexc("#6a1008"), d))
    img.ring(50, 50, 48, 4, hexc("#ffd27a"))
    # Two crossed swords over a horned skull.
    img.disc(50, 52, 18, lambda x, y, d: hexc("#f4efe2"))
    for side in (-1, 1):
        img.polygon([(50 + side * 12, 40), (50 + side * 26, 22), (50 + side * 16, 42)], flat(hexc("#f4efe2")))
        img.disc(50 + side * 7, 52, 4.5, lambda x, y, d: hexc("#3a0a08"))
    img.rounded_rect(40, 62, 60, 70, 2, flat(hexc("#f4efe2")))
    limb(img, 20, 80, 78, 22, 5, hexc("#dfe8f4"))
    limb(img, 80, 80, 22, 22, 5, hexc("#dfe8f4"))
    return img


def skeletons():
    # The activity hall's flag and the mall's coins are the HUD buttons' own
    # pictures (res/ui/mainpanel/make_menu_icons.py); the xianqipu's is its
    # feature's picture.
    menu_spec = importlib.util.spec_from_file_location(
        "make_menu_icons", os.path.join(RES, "ui", "mainpanel", "make_menu_icons.py"))
    menu = importlib.util.module_from_spec(menu_spec)
    menu_spec.loader.exec_module(menu)
    skeleton_icon("a2", menu.flag(68))
    skeleton_icon("a4", menu.coins(68))
    skeleton_icon("a5", feature_pictures().feature_icon("仙器谱", 68))
    skeleton_icon("killboss", kill_boss())


def main():
    items()
    buffs()
    features()
    skeletons()


if __name__ == "__main__":
    main()
