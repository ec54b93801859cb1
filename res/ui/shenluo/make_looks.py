#!/usr/bin/env python3
"""Draws the default looks the divine web window shows for a line whose own
look is not known yet (our own art): the mount, wing, pet, artefact, sword
aura and shadow trace looks 1000, each a still picture with its show
animation (res/ui/frame_res/csb/<root>/<kind>/1000/act_all.json and
res/frame_res/<root>/<kind>/1000.png). Run from the repository root; it
rewrites the same files on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import show_figure  # noqa: E402
from pngart import png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
# (root, kind, animation, colour) of each line's look 1000.
LOOKS = [("player", "mount", "idle_4", (200, 160, 110)), ("uishow", "wing", "show_0", (150, 210, 250)),
         ("uishow", "pet", "show_0", (240, 200, 120)), ("player", "flyingmount", "idle_0", (170, 140, 230)),
         ("player", "zhanqi", "show_0", (120, 230, 200)), ("player", "yingji", "idle_0", (230, 120, 150))]


def emblem(rgb):
    """A glowing diamond over a soft halo."""
    def pixel(x, y, w, h):
        cx, cy = w / 2, h * 0.45
        if abs(x - cx) / (w * 0.3) + abs(y - cy) / (h * 0.4) <= 1:
            return rgb + (255,)
        d = math.hypot(x - cx, y - cy) / (w * 0.5)
        return rgb + (int(120 * (1 - d)),) if d < 1 else (0, 0, 0, 0)
    return pixel


def main():
    for root, kind, animation, rgb in LOOKS:
        png(os.path.join(RES, "frame_res", root, kind, "1000.png"), 160, 200, emblem(rgb))
        show_figure(RES, kind, 1000, kind, 6, indent=1, root=root, animation=animation)


if __name__ == "__main__":
    main()
