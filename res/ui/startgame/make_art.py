#!/usr/bin/env python3
"""Writes the images of the welcome card "startGameDialog" that greets a new
role at its first scene entry: the card's background plate, the figure on
its left, the title plate and the line plate. Plain shapes drawn with the
drawing helpers of the login art; deterministic, needs only Python. Run from
anywhere:

    python3 res/ui/startgame/make_art.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("login_art", os.path.join(HERE, "..", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

Image, png, mix, hexc, vgrad, flat = art.Image, art.png, art.mix, art.hexc, art.vgrad, art.flat


def card(w, h):
    """A dark scroll with a gold rim and a soft light behind the words."""
    img = art.panel(w, h)
    img.disc(w * 0.62, h * 0.5, h * 0.42, lambda x, y, d: (255, 214, 140, int(60 * max(0.0, 1 - d) ** 1.5)))
    return img


def lines(w, h, seed):
    """A plate of brush marks standing for a line of words."""
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 10, flat(hexc("#000000", 90)))
    x = 24.0
    step = 0
    while x < w - 40:
        length = 18 + (seed * 7 + step * 13) % 14
        img.rounded_rect(x, h / 2 - 3, x + length, h / 2 + 3, 3, flat(hexc("#f3e2b3", 235)))
        x += length + 10
        step += 1
    return img


def main():
    ui = "ui/startgame/"
    png(ui + "bg.png", card(760, 380))
    png(ui + "role.png", art.figure(hexc("#2f5d8a"), hexc("#16324f"), hexc("#d8b45a"), False, 3).scaled(300, 460))
    png(ui + "title.png", art.title_plate(420, 90, hexc("#8a2a22")))
    png(ui + "text.png", lines(420, 60, 5))


if __name__ == "__main__":
    main()
