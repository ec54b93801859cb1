#!/usr/bin/env python3
"""Writes the quest marks over NPCs (a gold "!" where a quest can be taken, a
gold "?" where one can be handed in, a grey "?" where one is to be handed in
but is not complete) and the speech bubble of monsters and NPCs (a dark
rounded panel drawn nine-sliced). Plain shapes drawn here with the drawing
helpers of the login art; needs only Python. Run from anywhere:

    python3 res/ui/common_/npc_state/make_marks.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "login"))
from make_art import Image, flat, hexc, png  # noqa: E402

W, H = 28, 48
SAMPLES = 4


def segment(ax, ay, bx, by, half):
    def d(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - half
    return d


def dot(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def arc(cx, cy, radius, start, end, half):
    """Angles in degrees, clockwise from the top (y down), start to end."""
    def d(x, y):
        angle = math.degrees(math.atan2(x - cx, -(y - cy))) % 360
        if (angle - start) % 360 <= (end - start) % 360:
            return abs(math.hypot(x - cx, y - cy) - radius) - half
        ends = []
        for a in (start, end):
            px = cx + radius * math.sin(math.radians(a))
            py = cy - radius * math.cos(math.radians(a))
            ends.append(math.hypot(x - px, y - py) - half)
        return min(ends)
    return d


def mark(parts, fill, outline):
    img = Image(W, H)
    for y in range(H):
        for x in range(W):
            inner = edge = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
                    d = min(p(px, py) for p in parts)
                    inner += d < 0
                    edge += d < 2.0
            n = SAMPLES * SAMPLES
            if edge:
                img.blend(x, y, outline, edge / n)
            if inner:
                img.blend(x, y, fill, inner / n)
    return img


EXCLAMATION = [segment(14, 7, 14, 29, 4.0), dot(14, 39, 4.5)]
QUESTION = [arc(14, 15, 8, 270, 150, 3.2), segment(18.0, 21.9, 14, 26, 3.2), segment(14, 26, 14, 29, 3.2),
            dot(14, 39, 4.5)]


def main():
    gold, brown = hexc("#ffd23c"), hexc("#5a3200")
    png("ui/common_/npc_state/finish.png", mark(EXCLAMATION, gold, brown))
    png("ui/common_/npc_state/can.png", mark(QUESTION, gold, brown))
    png("ui/common_/npc_state/cannot.png", mark(QUESTION, hexc("#c8c8c8"), hexc("#3c3c3c")))

    bubble = Image(48, 48)
    bubble.rounded_rect(0, 0, 48, 48, 12, flat(hexc("#141c28", 224)), border=2, border_colour=hexc("#8aa0b8"))
    png("nopack/dialog.png", bubble)


if __name__ == "__main__":
    main()
