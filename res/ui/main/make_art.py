#!/usr/bin/env python3
"""Writes the images of the main HUD "mainWin": the hero panel (head frame,
HP bar, level badge, VIP badges, hero heads), money marks, the experience
bar, the device state (signal, battery), the PK-mode buttons, the joystick,
the combat corner's buttons, the auto-fight button's turning ring, the
chat strip's mail tip and the page button of the right-top rows. Plain shapes drawn with the drawing helpers of the
login art; needs only Python. Run from anywhere:

    python3 res/ui/main/make_art.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("login_art", os.path.join(HERE, "..", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

Image, png, mix, hexc, vgrad, flat = art.Image, art.png, art.mix, art.hexc, art.vgrad, art.flat


def orb(size, inner, outer, rim, glyph=None):
    """A round button: a radial fill, a rim and an optional glyph drawn over it."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: mix(inner, outer, d))
    img.ring(c, c, c - 1, max(2, size // 20), rim)
    if glyph:
        glyph(img, c)
    return img


def bar(w, h, top, bottom, radius=None):
    img = Image(w, h)
    img.rounded_rect(0, 0, w, h, radius if radius is not None else h / 2, vgrad(top, bottom, 0, h))
    return img


def sword(img, c):
    gold = hexc("#fff1c0")
    img.polygon([(c - 4, c + c * 0.5), (c + c * 0.45, c - c * 0.55), (c + c * 0.55, c - c * 0.45),
                 (c + 4, c + c * 0.58)], flat(gold))
    img.polygon([(c - c * 0.35, c + c * 0.2), (c - c * 0.2, c + c * 0.05), (c + c * 0.1, c + c * 0.45),
                 (c - c * 0.05, c + c * 0.6)], flat(hexc("#c9a45c")))


def star(points, r_out, r_in):
    def draw(img, c):
        pts = []
        for i in range(points * 2):
            r = r_out * c if i % 2 == 0 else r_in * c
            a = math.pi * i / points - math.pi / 2
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        img.polygon(pts, flat(hexc("#fff6d8", 230)))
    return draw


def arrow_up(img, c):
    img.polygon([(c, c * 0.35), (c * 1.55, c * 1.25), (c * 0.45, c * 1.25)], flat(hexc("#fff6d8", 230)))


def chevrons_left(img, c):
    """Two arrow heads pointing left: the way a HUD row fills."""
    for dx in (-0.3, 0.25):
        x = c + dx * c
        img.polygon([(x - c * 0.3, c), (x + c * 0.15, c - c * 0.42), (x + c * 0.3, c - c * 0.3),
                     (x - c * 0.02, c), (x + c * 0.3, c + c * 0.3), (x + c * 0.15, c + c * 0.42)],
                    flat(hexc("#fff6d8", 230)))


def ring_glyph(img, c):
    img.ring(c, c, c * 0.55, max(2, int(c * 0.16)), hexc("#fff6d8", 220))


def head(sex, icon):
    """A hero's face: skin disc, hair by sex, a tint by icon id."""
    size = 80
    img = Image(size, size)
    back = [hexc("#3d5a80"), hexc("#6b3d80"), hexc("#3d8060"), hexc("#80603d")][icon % 4]
    img.disc(40, 40, 39, lambda x, y, d: mix(back, hexc("#101820"), d * 0.8))
    img.disc(40, 44, 22, lambda x, y, d: mix(hexc("#ffe0c0"), hexc("#e8b890"), d))
    hair = hexc("#2a1a10") if sex == 0 else hexc("#4a2030")
    img.polygon([(18, 40), (22, 22), (40, 14), (58, 22), (62, 40), (54, 30), (26, 30)], flat(hair))
    if sex == 1:
        img.polygon([(18, 40), (14, 64), (24, 60), (24, 38)], flat(hair))
        img.polygon([(62, 40), (66, 64), (56, 60), (56, 38)], flat(hair))
    img.disc(32, 46, 2.5, lambda x, y, d: hexc("#201010"))
    img.disc(48, 46, 2.5, lambda x, y, d: hexc("#201010"))
    return img


def vip_badge(level):
    """A gold plate with its VIP level: "V" and the number (grey at 0)."""
    import sys
    sys.path.insert(0, os.path.join(HERE, ".."))
    import cjktext
    w, h = 60, 24
    img = Image(w, h)
    gold = hexc("#ffd76a") if level > 0 else hexc("#9a9a9a")
    img.rounded_rect(0, 0, w, h, 8, vgrad(mix(gold, (255, 255, 255, 255), 0.3), gold, 0, h), 2, hexc("#6a4a10"))
    words = cjktext.text_image("V%d" % level, 19, (122, 32, 16), stroke=(255, 244, 210), stroke_width=1)
    cjktext.centred(img, words, w / 2, h / 2)
    return img


def joystick_bg():
    w, h = 234, 212
    img = Image(w, h)
    img.disc(117, 106, 100, lambda x, y, d: (30, 40, 60, int(60 + 90 * d)))
    img.ring(117, 106, 100, 4, hexc("#c9d6f0", 200))
    for a in range(4):
        ang = a * math.pi / 2
        cx, cy = 117 + 82 * math.sin(ang), 106 - 82 * math.cos(ang)
        img.polygon([(cx + 9 * math.sin(ang), cy - 9 * math.cos(ang)),
                     (cx + 8 * math.cos(ang), cy + 8 * math.sin(ang)),
                     (cx - 8 * math.cos(ang), cy - 8 * math.sin(ang))], flat(hexc("#e6eefc", 200)))
    return img


def envelope():
    img = Image(40, 30)
    img.rounded_rect(1, 3, 39, 28, 3, flat(hexc("#f4ead0")), 2, hexc("#8a6a30"))
    img.polygon([(3, 5), (20, 18), (37, 5), (37, 8), (20, 21), (3, 8)], flat(hexc("#8a6a30")))
    return img


def battery_bg():
    # The empty part of the cell: a slate grey, so a low battery reads as low
    # over the dark of the screen's edge as over the world.
    img = Image(36, 18)
    img.rounded_rect(0, 1, 32, 17, 3, flat((56, 60, 68, 220)), 2, hexc("#e0e0e0"))
    img.rounded_rect(32, 6, 36, 12, 1, flat(hexc("#e0e0e0")))
    return img


def signal(colour="#7cf08a"):
    img = Image(40, 18)
    for i in range(4):
        hgt = 5 + i * 4
        img.rounded_rect(i * 10 + 1, 18 - hgt, i * 10 + 8, 18, 1.5, flat(hexc(colour)))
    return img


def arrow_left():
    img = Image(28, 60)
    img.rounded_rect(0, 0, 28, 60, 6, flat((20, 30, 50, 200)), 1, hexc("#c9a45c"))
    img.polygon([(19, 16), (19, 44), (8, 30)], flat(hexc("#ffe9a8")))
    return img


def fight_ring():
    size = 84
    img = Image(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            a = (math.degrees(math.atan2(y + 0.5 - c, x + 0.5 - c)) + 360) % 120
            cover = max(0.0, 1 - abs(d - (c - 5)) / 3.5)
            if cover > 0 and a < 80:
                img.blend(x, y, hexc("#ffe9a8", int(230 * (1 - a / 80))), cover)
    return img


def main():
    ui = "ui/mainpanel/"
    png(ui + "head_frame.png", orb(100, (0, 0, 0, 0), (0, 0, 0, 0), hexc("#c9a45c")))
    png(ui + "hp_bg.png", bar(206, 20, hexc("#1a1010"), hexc("#3a2020")))
    png(ui + "hp_bar.png", bar(200, 14, hexc("#ff6a5a"), hexc("#b01810"), radius=5))
    png(ui + "level_bg.png", orb(36, hexc("#6a4a20"), hexc("#2a1a08"), hexc("#ffd76a")))
    png(ui + "exp_bar.png", bar(16, 8, hexc("#fff08a"), hexc("#d0a020"), radius=3))
    # The experience bar's track: the part still to gain, a deep brown under the gold.
    png(ui + "exp_bg.png", bar(16, 8, hexc("#4e341c"), hexc("#3c2812"), radius=3))
    png(ui + "signal.png", signal())
    # The signal's track: the four bars in grey, the ones the signal does not reach.
    png(ui + "signal_bg.png", signal("#66707c"))
    png(ui + "battery_bg.png", battery_bg())
    png(ui + "battery.png", bar(26, 10, hexc("#9cf08a"), hexc("#40b030"), radius=2))
    png(ui + "yuanbao.png", orb(22, hexc("#fff0a0"), hexc("#d09a20"), hexc("#7a5010")))
    png(ui + "bind_yuanbao.png", orb(22, hexc("#ffffff"), hexc("#a0b0c0"), hexc("#506070")))
    pk = [hexc("#4ac06a"), hexc("#4a90e0"), hexc("#e0a040"), hexc("#e04a4a"), hexc("#a04ae0")]
    for mode, colour in enumerate(pk):
        png(ui + "pk%d.png" % mode, orb(44, mix(colour, (255, 255, 255, 255), 0.4), colour, hexc("#f0e0b0"),
                                        star(mode + 3, 0.5, 0.25)))
    png(ui + "attack.png", orb(120, hexc("#e86a4a"), hexc("#701810"), hexc("#ffd76a"), sword))
    png(ui + "skill_slot.png", orb(72, hexc("#5a7ac0"), hexc("#1a2850"), hexc("#c9d6f0"), star(5, 0.55, 0.25)))
    png(ui + "skill_bg.png", orb(78, (0, 0, 0, 90), (0, 0, 0, 140), hexc("#808080")))
    png(ui + "jump.png", orb(64, hexc("#6ad0e0"), hexc("#105060"), hexc("#e0f8ff"), arrow_up))
    png(ui + "change.png", orb(56, hexc("#c0c0c0"), hexc("#404850"), hexc("#ffffff"), ring_glyph))
    png(ui + "ride.png", orb(56, hexc("#c0a070"), hexc("#5a3a10"), hexc("#ffe9a8"), star(4, 0.5, 0.2)))
    png(ui + "fight_manual.png", orb(70, hexc("#a0a0a0"), hexc("#303030"), hexc("#ffffff"), sword))
    png(ui + "fight_auto.png", orb(70, hexc("#ffd76a"), hexc("#a05010"), hexc("#ffffff"), sword))
    png(ui + "fabao.png", orb(70, hexc("#c06ae0"), hexc("#401060"), hexc("#f0d8ff"), star(6, 0.55, 0.3)))
    png(ui + "bianshen.png", orb(64, hexc("#ff9a4a"), hexc("#802010"), hexc("#ffe0c0"), star(8, 0.55, 0.35)))
    png(ui + "unite.png", orb(64, hexc("#4ae0a0"), hexc("#106040"), hexc("#d8fff0"), ring_glyph))
    png(ui + "anger_progress.png", orb(80, (0, 0, 0, 0), (0, 0, 0, 0), hexc("#ff4a2a")))
    png(ui + "joy_bg.png", joystick_bg())
    png(ui + "joy_center1.png", orb(80, hexc("#e6eefc"), hexc("#7a8aa8"), hexc("#ffffff")))
    png(ui + "joy_center2.png", orb(80, hexc("#ffffff"), hexc("#a0b8e0"), hexc("#ffe9a8")))
    png(ui + "joy_direction.png", orb(48, (255, 255, 255, 40), (255, 255, 255, 160), hexc("#ffe9a8"), arrow_up))
    png(ui + "arrow.png", arrow_left())
    png(ui + "mail.png", envelope())
    png(ui + "vipcard.png", orb(44, hexc("#ffd76a"), hexc("#a06010"), hexc("#fff6d8"), star(5, 0.5, 0.22)))
    png(ui + "vip_bg.png", orb(50, (0, 0, 0, 60), (0, 0, 0, 140), hexc("#c9a45c")))
    png(ui + "restore_dan.png", orb(60, hexc("#ff8aa0"), hexc("#801030"), hexc("#ffe0e8"), ring_glyph))
    # The page button of a HUD row longer than the corner.
    png(ui + "icon/row_page.png", orb(64, hexc("#8a7ad0"), hexc("#281850"), hexc("#ffe9a8"), chevrons_left))
    # The world-level button's globe: res/ui/mainpanel/make_menu_icons.py.
    # The auto-fight button's looping effect (UI effect 33): a broken ring that turns.
    png("frame_res/uieffect/33/ring.png", fight_ring())
    for sex in (0, 1):
        for icon in range(4):
            png("icon/head/head_%d_%d.png" % (icon, sex), head(sex, icon))
    for level in range(11):
        png("icon/vip1/vip%d.png" % level, vip_badge(level))


if __name__ == "__main__":
    main()
