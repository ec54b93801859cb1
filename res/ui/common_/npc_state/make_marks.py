#!/usr/bin/env python3
"""Writes the quest marks over NPCs (a gold "!" where a quest can be taken, a
gold "?" where one can be handed in, a grey "?" where one is to be handed in
but is not complete), the speech bubble of monsters and NPCs (a dark
rounded panel drawn nine-sliced), the other marks over heads (the boss
killer's banner 首领击杀, a frame of the shared sheet, and the server's image
mark 1, a red arrow pointing down at the one to follow) and the red frame a
player's attack flashes round the screen. Plain shapes drawn here with the
drawing helpers of the login art (the words with res/ui/cjktext.py); run
res/ui/make_sheets.py after it. Needs only Python. Run from anywhere:

    python3 res/ui/common_/npc_state/make_marks.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "login"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import cjktext  # noqa: E402
from make_art import Image, flat, hexc, mix, png, vgrad  # noqa: E402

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

    # The boss killer's banner over the name: a crimson plate in gold, with a crown on top.
    banner = Image(120, 52)
    banner.polygon([(40, 16), (46, 4), (53, 12), (60, 2), (67, 12), (74, 4), (80, 16)], flat(hexc("#ffd23c")))
    banner.rounded_rect(4, 16, 116, 48, 8, vgrad(hexc("#b8282a"), hexc("#5e0c10"), 16, 48), 2, hexc("#f0c860"))
    cjktext.centred(banner, cjktext.text_image("首领击杀", 20, (255, 236, 180), stroke=(70, 10, 10), stroke_width=2),
                    60, 32)
    png("ui/common_/boss.png", banner)

    # The image mark 1: a red arrow pointing down at the one the player follows.
    arrow = Image(44, 56)
    arrow.polygon([(6, 22), (38, 22), (22, 52)], flat(hexc("#5a0c0c")))
    arrow.polygon([(10, 25), (34, 25), (22, 46)], vgrad(hexc("#ff6a50"), hexc("#c81c1c"), 25, 46))
    arrow.rounded_rect(14, 2, 30, 26, 4, vgrad(hexc("#ff6a50"), hexc("#c81c1c"), 2, 26), 2, hexc("#5a0c0c"))
    png("icon/title/1.png", arrow)

    # The red frame round the screen when another player strikes: clear in
    # the middle, deepening to red at the edges (600 x 386, as the code scales it to the screen).
    w, h = 600, 386
    frame = Image(w, h)
    for y in range(h):
        for x in range(w):
            ex = min(1.0, min(x, w - 1 - x) / (w * 0.22))
            ey = min(1.0, min(y, h - 1 - y) / (h * 0.22))
            t = 1 - (ex * (2 - ex)) * (ey * (2 - ey))
            if t > 0:
                frame.blend(x, y, mix(hexc("#ff3a2a"), hexc("#a00808"), t), t ** 1.6 * 0.85)
    png("nopack/hurt.png", frame)


if __name__ == "__main__":
    main()
