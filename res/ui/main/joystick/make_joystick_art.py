#!/usr/bin/env python3
"""Writes the images of the HUD's virtual joystick: the pad, the knob at rest
and pressed, and the direction marker that follows the finger. Drawn with
the shapes of the login screens' art script; needs only Python. Run from
anywhere:

    python3 res/ui/main/joystick/make_joystick_art.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "login"))
from make_art import Image, hexc, mix, png  # noqa: E402


def pad(size):
    """A dark disc in a light ring, with faint marks at the four axes."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 3, lambda x, y, d: mix(hexc("#24384f", 150), hexc("#0d1826", 210), d))
    img.ring(c, c, c - 1, 4, hexc("#c9d6e4", 200))
    img.ring(c, c, c * 0.55, 2, hexc("#8ea3ba", 120))
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        img.disc(c + dx * (c - 16), c + dy * (c - 16), 5, lambda x, y, d: hexc("#dfe8f2", 190))
    return img


def knob(size, centre, rim):
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 2, lambda x, y, d: mix(hexc(centre), hexc(rim), d))
    img.ring(c, c, c - 1, 3, hexc("#f3f6fa", 230))
    return img


def marker(size):
    """A glowing dot: where the finger points inside the pad."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: hexc("#ffe9a8", int(220 * max(0.0, 1 - d) ** 1.2)))
    img.disc(c, c, c * 0.35, lambda x, y, d: mix(hexc("#ffffff"), hexc("#ffd670"), d))
    return img


def main():
    png("ui/main/joystick/bg.png", pad(180))
    png("ui/main/joystick/center1.png", knob(72, "#7c8ea3", "#3b4a5c"))
    png("ui/main/joystick/center2.png", knob(72, "#ffe2a0", "#c08a2c"))
    png("ui/main/joystick/direction.png", marker(44))


if __name__ == "__main__":
    main()
