#!/usr/bin/env python3
"""Writes the chat feature's pictures (our own, drawn by this script): the
HUD chat strip's background, horn, toggle, settings button and tip icons,
the channel tags and small marks of chat rows, and the 60 faces of
frame_anim/faceImage with their action file (and each still, ui/face/<n>.png,
the inline image of a text's face code). Run from the repository root;
the output is the same on every run."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cjktext  # noqa: E402
import pngart  # noqa: E402
from font5x7 import FONT  # noqa: E402

RES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def out(*parts):
    return os.path.join(RES, *parts)


def tag(colour, letters):
    """A rounded tag in the colour with the letters (5x7, doubled) in white."""
    def pixel(x, y, w, h):
        base = pngart.rounded(w, h, colour + (255,), (255, 255, 255, 200), radius=5)(x, y)
        cx = (w - len(letters) * 12 + 2) // 2
        cy = (h - 14) // 2
        gx, gy = x - cx, y - cy
        if 0 <= gy < 14 and 0 <= gx < len(letters) * 12:
            i, col = divmod(gx, 12)
            glyph = FONT.get(letters[i])
            if glyph and col < 10 and glyph[gy // 2][col // 2] == "#":
                return (255, 255, 255, 255)
        return base
    return pixel


def icon(colour, mark):
    """A round tip icon with a mark: '!' a bang, 'M' a letter, 'C' a bubble, '*' a star, '$' a bag."""
    def face(x, y, cx, cy, d):
        lit = False
        if mark == "!":
            lit = abs(x - cx) < 3 and (cy - 12 < y < cy + 4 or cy + 7 < y < cy + 11)
        elif mark == "M":
            lit = (abs(y - cy) < 9 and abs(x - cx) < 13) and (abs(y - cy) > 6 or abs(x - cx) > 10 or
                                                              abs(abs(x - cx) - (y - cy + 8)) < 2)
        elif mark == "C":
            lit = ((x - cx) / 13) ** 2 + ((y - cy + 2) / 9) ** 2 < 1 or (cx - 8 < x < cx - 2 and cy + 5 < y < cy + 12)
        elif mark == "*":
            a = math.atan2(y - cy, x - cx)
            lit = d < 7 + 6 * abs(math.cos(2.5 * a))
        elif mark == "$":
            lit = abs(x - cx) < 10 and cy - 6 < y < cy + 12 or (abs(x - cx) < 5 and cy - 11 < y <= cy - 6)
        return (255, 255, 255, 255) if lit else colour + (255,)
    return pngart.rimmed_face((255, 240, 200, 255), face)


def strip_art():
    pngart.png(out("ui", "common_", "main_chat.png"), 48, 48,
               pngart.frame((120, 100, 70, 220), (10, 14, 24, 170), edge=2))
    pngart.png(out("ui", "common_", "horn.png"), 36, 30, horn((250, 200, 60)))
    pngart.png(out("ui", "common_richtext", "horn_image.png"), 24, 20, horn((250, 200, 60)))
    pngart.png(out("ui", "common_", "set_up.png"), 30, 30, gear())
    pngart.png(out("ui", "mainpanel", "extension.png"), 32, 26, arrow())
    pngart.png(out("ui", "common_", "chat_voice.png"), 24, 18,
               pngart.frame((90, 170, 90, 255), (40, 90, 40, 230), edge=2))
    pngart.png(out("ui", "common_richtext", "voice.png"), 16, 16, waves())
    pngart.png(out("ui", "common_richtext", "icon_vip_small.png"), 30, 18, tag((200, 40, 40), "V"))
    for path, colour, mark in [
        (("ui", "common_", "new_meail_tips.png"), (200, 120, 30), "M"),
        (("ui", "common_", "new_tanhao_tips.png"), (210, 50, 40), "!"),
        (("ui", "common_", "new_chat_tips.png"), (40, 140, 200), "C"),
        (("ui", "mainpanel", "new_yanhua_tips.png"), (170, 60, 200), "*"),
        (("ui", "mainpanel", "new_redbag_tips.png"), (200, 30, 40), "$"),
    ]:
        pngart.png(out(*path), 50, 50, icon(colour, mark))


def word_tag(colour, word):
    """A rounded tag in the colour with the channel's word in white, rimmed in the tag's dark,
    as large as the tag holds (the chat strip draws the tag small)."""
    base = pngart.rounded(30, 20, colour + (255,), (255, 255, 255, 200), radius=5)
    img = cjktext.art.Image(30, 20)
    for y in range(20):
        for x in range(30):
            img.blend(x, y, base(x, y))
    rim = tuple(int(c * 0.45) for c in colour)
    cjktext.centred(img, cjktext.text_image(word, 16, (255, 255, 255), stroke=rim, stroke_width=1), 15, 10)
    return lambda x, y, w, h: img.get(x, y)


def channel_tags():
    # The channel tags of chat rows, each the channel's word: 2 team, 3 sect, 4 world, 5 system,
    # 6 camp, 8 private.
    for channel, colour, word in [(2, (70, 150, 90), "队"), (3, (150, 110, 40), "宗"), (4, (60, 120, 190), "世"),
                                  (5, (190, 60, 60), "系"), (6, (40, 150, 160), "阵"), (8, (170, 80, 160), "私")]:
        pngart.png(out("ui", "common_richtext", "chat_channel_%d.png" % channel), 30, 20, word_tag(colour, word))


def horn(colour):
    def pixel(x, y, w, h):
        t = x / w
        half = h * (0.18 + 0.32 * t)
        return colour + (255,) if abs(y - h / 2) < half and 0.1 < t < 0.9 else (0, 0, 0, 0)
    return pixel


def gear():
    def pixel(x, y, w, h):
        cx, cy = w / 2 - 0.5, h / 2 - 0.5
        d = math.hypot(x - cx, y - cy)
        teeth = 11 + 3 * (math.cos(8 * math.atan2(y - cy, x - cx)) > 0)
        if d < 4:
            return (0, 0, 0, 0)
        return (210, 210, 220, 255) if d < teeth else (0, 0, 0, 0)
    return pixel


def arrow():
    def pixel(x, y, w, h):
        inside = abs(x - w / 2) < (h - y) * 0.9 and y > 3
        return (240, 220, 160, 255) if inside else (0, 0, 0, 0)
    return pixel


def waves():
    def pixel(x, y, w, h):
        d = math.hypot(x, y - h / 2)
        return (255, 255, 255, 255) if int(d) % 5 in (0, 1) and x > 0 else (0, 0, 0, 0)
    return pixel


def face(n, frame):
    """Face n (0 to 59): a round face whose colour, eyes and mouth follow n; frame 1 blinks."""
    hue = (n * 37) % 360
    r = int(200 + 55 * math.cos(math.radians(hue)))
    g = int(190 + 50 * math.cos(math.radians(hue - 120)))
    b = int(60 + 40 * math.cos(math.radians(hue - 240)))
    smile = (n % 5) - 2
    eye = 1 + n % 3

    def pixel(x, y, w, h):
        cx, cy = w / 2 - 0.5, h / 2 - 0.5
        d = math.hypot(x - cx, y - cy)
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        if d > w / 2 - 2.5:
            return (90, 60, 20, 255)
        for ex in (cx - 5, cx + 5):
            if frame == 1:
                if abs(y - (cy - 3)) < 1 and abs(x - ex) < eye + 1:
                    return (40, 30, 20, 255)
            elif math.hypot(x - ex, y - (cy - 3)) < eye:
                return (40, 30, 20, 255)
        mouth_y = cy + 5 + smile * ((x - cx) / 7) ** 2
        if abs(x - cx) < 7 and abs(y - mouth_y) < 1.1:
            return (150, 40, 40, 255)
        return (min(r, 255), min(g, 255), max(b, 0), 255)
    return pixel


def faces():
    actions = []
    for n in range(60):
        frames = []
        for k in range(2):
            name = "frame_anim/faceImage/face_%02d_%d.png" % (n, k)
            pngart.png(out(*name.split("/")), 30, 30, face(n, k))
            frames.append(name)
        # The same face, still, as the inline image of a text's face code "<n>".
        pngart.png(out("ui", "face", "%d.png" % n), 30, 30, face(n, 0))
        actions.append({"id": n, "delay": 0.4, "frames": frames})
    with open(out("frame_anim", "faceImage", "action.json"), "w", encoding="utf-8") as f:
        json.dump({"actions": actions}, f, indent=1)
        f.write("\n")


def main():
    strip_art()
    channel_tags()
    faces()


if __name__ == "__main__":
    main()
