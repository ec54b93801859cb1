#!/usr/bin/env python3
"""Writes the art of the HUD's combat corner and its two small windows: the
cooldown cover of the skill buttons, the slot background, the skill-open
window's frame and title, the PK-mode window's panel, close button and
selection mark, the round medallion the skill icons are drawn on (the icons
themselves come from res/icon/make_skill_icons.py), and the three looping
effects of the corner with their layouts: the change-god button's ready ring
(UI effect 62), the unite button's halo (UI effect 306) and the full-anger
glow of the treasure gauge (effect 1020). The treasure button's anger ring
comes with the HUD's own art (res/ui/main/make_art.py).
Plain shapes drawn with the drawing helpers of the login art; needs only
Python. Run from anywhere:

    python3 res/ui/mainpanel/make_combat_art.py
"""
import colorsys
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login"))
from make_art import Image, flat, hexc, png, vgrad, write  # noqa: E402


def disc_colour(colour_at):
    """The disc helper also hands over the distance from the centre."""
    return lambda x, y, _d: colour_at(x, y)


def star(cx, cy, outer, inner, points, turn=0.0):
    out = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / points + turn
        out.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return out


def medallion(size, hue, points):
    """A disc of the hue lit from above in a gold rim, with a star of that
    many points (none for 0)."""
    img = Image(size, size)
    c = size / 2
    r, g, b = colorsys.hsv_to_rgb(hue, 0.65, 0.85)
    base = (int(r * 255), int(g * 255), int(b * 255), 255)
    r2, g2, b2 = colorsys.hsv_to_rgb(hue, 0.8, 0.35)
    dark = (int(r2 * 255), int(g2 * 255), int(b2 * 255), 255)
    img.disc(c, c, c - 1, disc_colour(vgrad(base, dark, 0, size)))
    img.ring(c, c, c - 3, 4, hexc("#f0d890"))
    if points:
        img.polygon(star(c, c, c * 0.58, c * 0.26, points), flat(hexc("#fff4d0", 235)))
    return img


def effect_layout(name, image, animation, track):
    """A looping layout effect: one sprite centred on the node, one keyframed property."""
    return {
        "version": 1,
        "root": {"kind": "Node", "name": name, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": animation, "start": 0, "end": 59, "loop": True}],
                     "tracks": [dict(target="Node/Sprite_1", **track)]},
    }


def write_json(relative, value):
    write(relative, (json.dumps(value, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


def dashed_ring(size, colour, dashes):
    img = Image(size, size)
    c = size / 2
    for k in range(dashes):
        a0 = 2 * math.pi * k / dashes
        pts = [(c + r * math.sin(a0 + t * math.pi / dashes), c - r * math.cos(a0 + t * math.pi / dashes))
               for r, ts in ((c - 2, (0, 0.5, 1)), (c - 9, (1, 0.5, 0))) for t in ts]
        img.polygon(pts, flat(colour))
    return img


def main():
    cover = Image(86, 86)
    cover.disc(43, 43, 42, disc_colour(flat(hexc("#000000", 150))))
    png("ui/mainpanel/skill_cd_cover.png", cover)

    slot = Image(86, 86)
    slot.disc(43, 43, 42, disc_colour(flat(hexc("#1a2230", 200))))
    slot.ring(43, 43, 40, 3, hexc("#8aa0b8"))
    png("ui/mainpanel/skill_slot_bg.png", slot)

    frame = Image(300, 200)
    frame.rounded_rect(0, 0, 300, 200, 18, vgrad(hexc("#2a3346"), hexc("#121722"), 0, 200), border=3,
                       border_colour=hexc("#d8b060"))
    png("ui/mainpanel/skill_open_frame.png", frame)

    title = Image(220, 48)
    title.rounded_rect(0, 0, 220, 48, 22, vgrad(hexc("#f2c65a"), hexc("#a86a1c"), 0, 48), border=2,
                       border_colour=hexc("#5a3200"))
    title.polygon(star(110, 24, 16, 7, 5), flat(hexc("#fff4d0")))
    png("ui/mainpanel/skill_open_title.png", title)

    panel = Image(48, 48)
    panel.rounded_rect(0, 0, 48, 48, 12, flat(hexc("#141c28")), border=2, border_colour=hexc("#8aa0b8"))
    png("ui/mainpanel/pk_mode_bg.png", panel)

    close = Image(40, 40)
    close.disc(20, 20, 19, disc_colour(flat(hexc("#7a1c1c"))))
    close.polygon([(11, 14), (14, 11), (29, 26), (26, 29)], flat(hexc("#ffe9b0")))
    close.polygon([(26, 11), (29, 14), (14, 29), (11, 26)], flat(hexc("#ffe9b0")))
    png("ui/mainpanel/close.png", close)

    select = Image(132, 68)
    select.rounded_rect(0, 0, 132, 68, 14, flat(hexc("#ffd23c", 90)), border=3, border_colour=hexc("#ffd23c"))
    png("ui/common_/bg_item_select.png", select)

    # The list rows of the shared scroll menu, unselected and selected.
    for name, top, bottom, rim in (("menu_normal", "#3a4660", "#222a3c", "#8aa0b8"),
                                   ("menu_select", "#9a6420", "#7a4c14", "#fff0c0")):
        row = Image(220, 60)
        row.rounded_rect(0, 0, 220, 60, 12, vgrad(hexc(top), hexc(bottom), 0, 60), border=2, border_colour=hexc(rim))
        png("ui/common_/%s.png" % name, row)
    # The attribute icons (1 life, 2 attack, 3 defence, 4 toughness, 5 hit,
    # 6 dodge, 7 armour break, 8 critical): a medallion of its own hue each.
    for n in range(1, 9):
        png("ui/common_/icon_%d.png" % n, medallion(32, (n - 1) / 8.0, 3 + n))
    sparkle = Image(120, 120)
    sparkle.polygon(star(60, 60, 56, 16, 4), flat(hexc("#fff2b0", 220)))
    sparkle.ring(60, 60, 40, 4, hexc("#ffd060", 180))
    png("frame_res/effect/52/0.png", sparkle)
    write_json("ui/frame_res/csb/new_uieffect/52/act_all.json", effect_layout(
        "effect_52", "frame_res/effect/52/0.png", "show_0",
        {"property": "scale", "keyframes": [{"frame": 0, "value": 0.8}, {"frame": 30, "value": 1.1},
                                            {"frame": 59, "value": 0.8}]}))
    png("frame_res/effect/62/0.png", dashed_ring(104, hexc("#ffe27a", 230), 12))
    write_json("ui/frame_res/csb/new_uieffect/62/act_all.json", effect_layout(
        "effect_62", "frame_res/effect/62/0.png", "show_0",
        {"property": "rotation", "keyframes": [{"frame": 0, "value": 0}, {"frame": 59, "value": 360}]}))
    halo = Image(108, 108)
    halo.ring(54, 54, 52, 8, hexc("#8ad8ff", 200))
    halo.ring(54, 54, 44, 3, hexc("#e8f8ff", 160))
    png("frame_res/effect/306/0.png", halo)
    write_json("ui/frame_res/csb/new_uieffect/306/act_all.json", effect_layout(
        "effect_306", "frame_res/effect/306/0.png", "show_0",
        {"property": "opacity", "keyframes": [{"frame": 0, "value": 255}, {"frame": 30, "value": 110},
                                              {"frame": 59, "value": 255}]}))
    glow = Image(112, 112)
    for r, alpha in ((54, 60), (50, 110), (46, 170)):
        glow.ring(56, 56, r, 5, hexc("#ffb43c", alpha))
    png("frame_res/effect/1020/0.png", glow)
    write_json("ui/frame_res/csb/effect/1020/act_all.json", effect_layout(
        "effect_1020", "frame_res/effect/1020/0.png", "1020_0",
        {"property": "scale", "keyframes": [{"frame": 0, "value": 0.95}, {"frame": 30, "value": 1.08},
                                            {"frame": 59, "value": 0.95}]}))


if __name__ == "__main__":
    main()
