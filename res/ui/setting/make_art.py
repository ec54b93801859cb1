#!/usr/bin/env python3
"""Draws the settings window's plain images (our own art): the check box and
its tick, the translucent strip, the skill slot frame and the slider parts.
Run from the repository root; it rewrites the PNG files."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngart import frame, png  # noqa: E402




def tick(x, y, w, h):
    # A tick: the short stroke down to the bottom, the long one up to the right.
    on_short = abs((y - h * 0.55) - (x - w * 0.2)) < 3 and w * 0.2 <= x <= w * 0.45
    on_long = abs((y - h * 0.8) + (x - w * 0.45) * 1.4) < 3 and w * 0.45 <= x <= w * 0.85
    return (255, 214, 0, 255) if on_short or on_long else (0, 0, 0, 0)


def ball(x, y, w, h):
    inside = (x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2 <= (w / 2 - 1) ** 2
    return (246, 214, 0, 255) if inside else (0, 0, 0, 0)


png("res/ui/common_/checkbox_bg.png", 36, 36, frame((205, 217, 228, 255), (32, 44, 60, 255)))
png("res/ui/common_/select_btn.png", 36, 36, tick)
png("res/ui/common_/black_alpha.png", 16, 16, lambda x, y, w, h: (0, 0, 0, 150))
png("res/ui/common_/skill_icon/skill_bg1.png", 84, 84, frame((176, 140, 70, 255), (24, 30, 42, 255), 4))
png("res/ui/setting/slider_bar.png", 300, 14, frame((120, 110, 90, 255), (40, 40, 48, 255), 2))
png("res/ui/setting/slider_progress.png", 300, 14, frame((120, 110, 90, 255), (230, 170, 40, 255), 2))
png("res/ui/setting/slider_ball.png", 30, 30, ball)
