#!/usr/bin/env python3
"""Writes the pictures of the chat window and its small windows (our own,
drawn by this script): tab buttons, the input and bubble backgrounds, the
envelopes and mail rows, the voice marks and microphone, the red dot, the
menu button, the head slot and the VIP mark. Run from the repository root;
the output is the same on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import pngart  # noqa: E402

RES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def out(*parts):
    return os.path.join(RES, *parts)


def box(fill, edge, radius=8):
    def pixel(x, y, w, h):
        return pngart.rounded(w, h, fill, edge, radius)(x, y)
    return pixel


def envelope(open_flap):
    def pixel(x, y, w, h):
        if not (4 <= x < w - 4 and 10 <= y < h - 8):
            return (0, 0, 0, 0)
        on_edge = x < 6 or x >= w - 6 or y < 12 or y >= h - 10
        cx = w / 2
        # The flap: a V from the top corners (closed) or pointing up (open).
        t = abs(x - cx) / (cx - 4)
        flap_y = (10 + (1 - t) * (h / 2 - 10)) if not open_flap else (10 + t * 8)
        if abs(y - flap_y) < 1.6:
            return (120, 70, 30, 255)
        if on_edge:
            return (120, 70, 30, 255)
        return (250, 236, 200, 255) if open_flap else (236, 200, 120, 255)
    return pixel


def mic(level):
    def pixel(x, y, w, h):
        cx = w / 2
        body = abs(x - cx) < 14 and 10 < y < 52 and (y > 24 or math.hypot(x - cx, y - 24) < 14)
        stand = abs(x - cx) < 2 and 52 <= y < 64 or (64 <= y < 68 and abs(x - cx) < 12)
        if body:
            if level == 3:
                return (180, 60, 50, 255)
            return (120, 200, 120, 255) if level == 2 and y > 32 else (230, 230, 230, 255)
        if stand:
            return (230, 230, 230, 255)
        if level == 3 and abs((x - cx) - (y - 38)) < 2 and abs(x - cx) < 22:
            return (240, 80, 60, 255)
        return (0, 0, 0, 0)
    return pixel


def waves():
    def pixel(x, y, w, h):
        cy = h / 2 - 0.5
        d = math.hypot(x - 2, y - cy)
        ang = abs(math.atan2(y - cy, x - 2))
        if ang < 0.8 and (d < 4 or 7 < d < 9.5 or 12.5 < d < 15):
            return (70, 70, 70, 255)
        return (0, 0, 0, 0)
    return pixel


def keyboard():
    def pixel(x, y, w, h):
        base = pngart.rounded(w, h, (240, 230, 210, 255), (110, 80, 40, 255), 6)(x, y)
        if base[3] and 10 < y < h - 10 and (x - 8) % 8 < 5 and (y - 12) % 8 < 5 and 8 < x < w - 8:
            return (110, 80, 40, 255)
        return base
    return pixel


def speaker():
    def pixel(x, y, w, h):
        base = pngart.disc((240, 230, 210, 255), (110, 80, 40, 255))(x, y, w, h)
        if base[3] and waves()(x - 12, y, w, h)[3]:
            return (110, 80, 40, 255)
        return base
    return pixel


def vip():
    def pixel(x, y, w, h):
        base = pngart.rounded(w, h, (210, 40, 40, 255), (255, 220, 120, 255), 5)(x, y)
        # A "V" in the middle.
        cx = w / 2 - 0.5
        if base[3] and 4 <= y < h - 4 and abs(abs(x - cx) - (h - 4 - y) * 0.45) < 1.4:
            return (255, 255, 255, 255)
        return base
    return pixel


def play_mark(paused):
    """A round button with a play triangle or two pause bars."""
    def pixel(x, y, w, h):
        base = pngart.disc((240, 230, 210, 255), (110, 80, 40, 255))(x, y, w, h)
        if base[3] == 0:
            return base
        cx, cy = w / 2, h / 2
        if paused:
            inside = abs(y - cy) < h * 0.22 and (abs(x - (cx - w * 0.1)) < w * 0.06 or abs(x - (cx + w * 0.1)) < w * 0.06)
        else:
            u = x - (cx - w * 0.14)
            inside = 0 <= u < w * 0.32 and abs(y - cy) < (w * 0.32 - u) * 0.7
        return (110, 80, 40, 255) if inside else base
    return pixel


def smiley():
    def pixel(x, y, w, h):
        base = pngart.disc((250, 220, 110, 255), (110, 80, 40, 255))(x, y, w, h)
        if base[3] == 0:
            return base
        cx, cy = w / 2, h / 2
        eye = any((x - (cx + dx)) ** 2 + (y - (cy - h * 0.12)) ** 2 < (w * 0.07) ** 2 for dx in (-w * 0.15, w * 0.15))
        r = math.hypot(x - cx, y - cy)
        mouth = y > cy + h * 0.02 and abs(r - w * 0.24) < w * 0.04
        return (110, 80, 40, 255) if eye or mouth else base
    return pixel


def main():
    pngart.png(out("ui", "chat", "leght_btn_normal.png"), 100, 52, box((230, 200, 150, 255), (140, 100, 60, 255)))
    pngart.png(out("ui", "chat", "leght_btn_select.png"), 100, 52, box((240, 192, 96, 255), (150, 80, 20, 255)))
    pngart.png(out("ui", "chat", "input_bg.png"), 48, 48, box((60, 46, 34, 255), (140, 110, 70, 255), 10))
    pngart.png(out("ui", "chat", "chatbg3.png"), 48, 48, box((250, 246, 236, 255), (150, 130, 100, 255), 10))
    pngart.png(out("ui", "chat", "chat_voice.png"), 48, 48, box((214, 240, 200, 255), (90, 140, 80, 255), 10))
    pngart.png(out("ui", "chat", "voice.png"), 20, 20, waves())
    pngart.png(out("ui", "chat", "open_mail.png"), 60, 50, envelope(True))
    pngart.png(out("ui", "chat", "close_mail.png"), 60, 50, envelope(False))
    pngart.png(out("ui", "chat", "long_bg.png"), 64, 40, box((250, 240, 218, 255), (190, 160, 110, 255), 8))
    pngart.png(out("ui", "chat", "long_bg1.png"), 64, 40, box((236, 222, 250, 255), (140, 110, 190, 255), 8))
    pngart.png(out("ui", "chat", "name_bg.png"), 160, 36, box((236, 222, 190, 255), (190, 160, 110, 255), 6))
    pngart.png(out("ui", "chat", "btn_speak.png"), 44, 44, speaker())
    pngart.png(out("ui", "chat", "btn_keyboard.png"), 44, 44, keyboard())
    for level in (1, 2, 3):
        pngart.png(out("ui", "chat", "mic_%d.png" % level), 60, 72, mic(level))
    pngart.png(out("ui", "chat", "point.png"), 12, 12, pngart.disc((255, 255, 255, 255)))
    pngart.png(out("ui", "common_", "talk_play.png"), 44, 44, play_mark(False))
    pngart.png(out("ui", "common_", "talk_pause.png"), 44, 44, play_mark(True))
    pngart.png(out("ui", "mainpanel", "talk_start.png"), 36, 36, play_mark(False))
    pngart.png(out("ui", "mainpanel", "talk_stop.png"), 36, 36, play_mark(True))
    pngart.png(out("ui", "common_", "left_ground.png"), 48, 48, box((60, 46, 34, 235), (220, 180, 110, 255), 12))
    pngart.png(out("ui", "chat", "trumpet.png"), 40, 40, speaker())
    pngart.png(out("ui", "chat", "btn_face.png"), 44, 44, smiley())
    pngart.png(out("ui", "common_", "page_select_circle.png"), 16, 16, pngart.disc((230, 30, 30, 255),
                                                                                   (255, 220, 200, 255)))
    pngart.png(out("ui", "common_", "btn_bg.png"), 156, 66, box((170, 70, 40, 255), (255, 210, 130, 255), 10))
    pngart.png(out("ui", "common_", "head_slot.png"), 84, 84, box((70, 56, 44, 255), (220, 180, 110, 255), 10))
    pngart.png(out("ui", "common_richtext", "icon_vip.png"), 30, 20, vip())
    pngart.png(out("ui", "common", "slot_selected.png"), 90, 90, pngart.frame((255, 210, 60, 255), (0, 0, 0, 0), 4))


if __name__ == "__main__":
    main()
