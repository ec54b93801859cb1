#!/usr/bin/env python3
"""Writes the images of the simple dialogs: the stamina icon of the stamina
purchase prompt and the panel background the prompts share. Plain shapes
drawn here; needs only Python. Run from anywhere:

    python3 res/ui/dialogs/make_art.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngart  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def png(name, w, h, pixel):
    pngart.write(os.path.join(HERE, name), w, h, pixel)


def stamina(x, y):
    # A green drop: a circle below, narrowing to a point at the top.
    cx, cy, r = 16.0, 19.0, 10.0
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    inside = dx * dx + dy * dy <= r * r or (y + 0.5 < cy and abs(dx) <= (y + 0.5 - 3.0) * r / (cy - 3.0))
    if not inside:
        return (0, 0, 0, 0)
    shade = max(0, min(60, int(40 - dx * 3 - dy * 2)))
    return (40 + shade, 170 + shade // 2, 70, 255)


def panel(x, y):
    w, h = 48, 48
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if edge < 2:
        return (110, 72, 30, 255)
    if edge < 4:
        return (196, 150, 82, 255)
    return (236, 224, 196, 250)


png("stamina.png", 32, 32, stamina)
png("panel_bg.png", 48, 48, panel)
