#!/usr/bin/env python3
"""Draws the map pictures of the development maps and the marks the mini map
and the map window put on them:

    res/nopack/maps/<id>.png   a map's picture: 4 pixels a tile (8 map pixels
                               a picture pixel, mapConfig's ratio), the tiles'
                               colours, bottom-left corner at the map's
    res/ui/common_/circle_*.png, teleport.png, tab_top*.png, listviewitem_*.png
    res/ui/map/*.png            the flag, the current-scene marker, the world
                               picture and its slot, the name strip
    res/ui/main/map/*.png       the HUD's map button and name strip

Only Python; the same bytes on every run. Run from anywhere:

    python3 res/map/make_map_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "ui", "login"))
import make_map  # noqa: E402
from make_art import Image, png  # noqa: E402

PIXELS_PER_TILE = 4


def picture(ground, tiles, width, height):
    colours = [make_map.average(t) for t in tiles]
    img = Image(width * PIXELS_PER_TILE, height * PIXELS_PER_TILE)
    for y in range(img.h):
        for x in range(img.w):
            c = colours[ground[y // PIXELS_PER_TILE][x // PIXELS_PER_TILE] - 1]
            i = (y * img.w + x) * 4
            img.px[i:i + 4] = bytes(c[:3]) + b"\xff"
    return img


def disc(size, colour, ring=(255, 255, 255, 255)):
    img = Image(size, size)
    r = size / 2.0
    for y in range(size):
        for x in range(size):
            d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
            if d <= r - 2:
                img.blend(x, y, colour)
            elif d <= r:
                img.blend(x, y, ring)
    return img


def box(w, h, fill, border=(0, 0, 0, 0), radius=6):
    img = Image(w, h)
    img.rounded_rect(0, 0, w, h, radius, lambda x, y: fill, 2 if border[3] else 0, border if border[3] else None)
    return img


def flag():
    img = Image(20, 28)
    for y in range(28):
        img.blend(2, y, (60, 40, 30, 255))
        img.blend(3, y, (60, 40, 30, 255))
    for y in range(2, 14):
        for x in range(4, 4 + (14 - abs(y - 8))):
            img.blend(x, y, (214, 38, 38, 255))
    return img


def marker():
    img = Image(24, 24)
    for y in range(24):
        half = (24 - y) // 2
        for x in range(12 - half, 12 + half):
            img.blend(x, y, (255, 208, 64, 255))
    return img


def teleport():
    img = Image(24, 30)
    for y in range(30):
        for x in range(24):
            dx, dy = (x - 12) / 11.0, (y - 12) / 12.0
            if dx * dx + dy * dy <= 1.0:
                img.blend(x, y, (90, 70, 220, 255) if dx * dx + dy * dy > 0.45 else (190, 220, 255, 255))
    return img


def world():
    img = Image(1400, 700)
    img.vertical_gradient([(0.0, (120, 170, 210, 255)), (0.5, (146, 190, 120, 255)), (1.0, (96, 140, 80, 255))])
    return img


def main():
    sheet, tiles = make_map.tileset()
    _, ground = make_map.world()
    png("nopack/maps/1001.png", picture(ground, tiles, make_map.W, make_map.H))
    png("ui/common_/circle_blue.png", disc(16, (60, 140, 240, 255)))
    png("ui/common_/circle_red.png", disc(12, (220, 50, 50, 255)))
    png("ui/common_/circle_green.png", disc(12, (60, 200, 90, 255)))
    png("ui/common_/teleport.png", teleport())
    png("ui/common_/tab_top1.png", box(140, 50, (96, 70, 48, 255)))
    png("ui/common_/tab_top2.png", box(140, 50, (246, 214, 140, 255)))
    png("ui/common_/listviewitem_n.png", box(160, 58, (236, 222, 196, 255)))
    png("ui/common_/listviewitem_s.png", box(160, 58, (250, 200, 110, 255)))
    png("ui/map/red_flag.png", flag())
    png("ui/map/currentScene.png", marker())
    png("ui/map/world.png", world())
    png("ui/map/place.png", box(60, 110, (240, 226, 190, 255), (120, 80, 40, 255)))
    png("ui/map/name_bg.png", box(40, 200, (40, 30, 20, 200)))
    png("ui/main/map/map_button.png", box(126, 152, (20, 30, 40, 120), (200, 170, 100, 255), 20))
    png("ui/main/map/name_bg.png", box(140, 26, (16, 24, 40, 200)))


if __name__ == "__main__":
    main()
