#!/usr/bin/env python3
"""Writes the row layout of the equipment window's list of worn pieces
("csd/equip/strong_item") and draws its pictures (our own art): the empty slots
"icon/upQuality/1.jpg" to "10.jpg", one greyed outline per slot type (the
files hold PNG data; the image loader reads them by their content), and the
row background and selection mark of the list. Run from
the repository root; it rewrites the files."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pagenodes import image, panel, text, write  # noqa: E402
from pngart import frame, png  # noqa: E402

SIZE = 82
EDGE = (96, 92, 86, 255)
FILL = (44, 42, 40, 255)
MARK = (120, 116, 108, 255)


def _icons():
    """The item icons' script, for its pictures of the ten kinds of worn piece."""
    import importlib.util
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "icon", "make_icons.py")
    spec = importlib.util.spec_from_file_location("make_icons", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


ICONS = _icons()
# The slot types 1..10: weapon, robe, helmet, bracer, trousers, ring,
# necklace, pendant, belt, boots.
KINDS = [ICONS.sword, ICONS.robe, ICONS.helmet, ICONS.bracer, ICONS.pants, ICONS.ring, ICONS.necklace,
         ICONS.pendant, ICONS.belt, ICONS.boots]


def slot_picture(kind):
    """A dark square with a grey border and the greyed outline of what the
    slot takes (a sword, a robe, a helmet ...): the item icons' picture of
    that kind, in one muted grey."""
    shape = ICONS.Image(64, 64)
    KINDS[kind - 1](shape, ICONS.hexc("#c8c8c8"))
    offset = (SIZE - 64) // 2

    def pixel(x, y, w, h):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return EDGE
        sx, sy = x - offset, y - offset
        if 0 <= sx < 64 and 0 <= sy < 64:
            r, g, b, a = shape.get(sx, sy)
            if a:
                # The shape's own light and shade, in grey, over the slot.
                grey = (r * 30 + g * 59 + b * 11) // 100
                level = MARK[0] * 0.55 + grey * 0.25
                t = a / 255
                return tuple(int(FILL[k] * (1 - t) + level * t) for k in range(3)) + (255,)
        return FILL
    return pixel


def selected(x, y, w, h):
    """A deep gold border, 4 pixels wide, over a faint gold wash."""
    if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
        return (196, 120, 20, 255)
    return (240, 190, 80, 70)


def row_layout():
    """The row: "item_panel" with its background, the selection mark
    "selected_bg", the slot holder "slot_panel" with the red-dot picture
    "up_level" above the slot, the name line (outlined, so that every
    quality colour and the placeholder grey read on the parchment) and the
    description line."""
    item = panel("item_panel", (0, 0), (290, 96), anchor=(0, 0), children=[
        image("row_bg", (145, 48), "ui/equip/row_bg.png", (286, 92), scale9=True),
        image("selected_bg", (145, 48), "ui/equip/row_selected.png", (290, 96), scale9=True),
        panel("slot_panel", (10, 7), (82, 82), anchor=(0, 0), children=[
            image("up_level", (72, 72), "ui/common_/up.png")]),
        # A near-black rim: the quality colours (the pure red of a mythic
        # piece too) stand out from it, and it from the parchment.
        text("equip_nane_text", (104, 64), "", 20, "#fff1c4", outline={"color": "#0c0804", "size": 2}),
        text("equip_desc", (104, 32), "", 18, "#275c0f"),
    ])
    return {"version": 1, "root": panel("root", (0, 0), (290, 96), anchor=(0, 0), children=[item])}


def main():
    write("res/ui/csd/equip/strong_item.json", row_layout())
    for kind in range(1, 11):
        png("res/icon/upQuality/%d.jpg" % kind, SIZE, SIZE, slot_picture(kind))
    # The row of the list and its selection mark.
    png("res/ui/equip/row_bg.png", 290, 96, frame((150, 120, 80, 255), (232, 220, 194, 255), 2))
    png("res/ui/equip/row_selected.png", 290, 96, selected)


if __name__ == "__main__":
    main()
