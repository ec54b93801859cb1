#!/usr/bin/env python3
"""Writes the shared sprite sheets that the scene entry and the login load
(res/ui/<folder>/0.png and its frame list 0.json for the folders common_,
common_2, icon_color, fabao_skill, main, rank and climbtower): every picture of the folder and
its sub-folders up to 256 pixels a side, packed in rows, each frame named by
its path ("ui/common_/circle_blue.png"), so a frame of the sheet is the
picture of that name; and the weekly quest window's sheet of the task folder
(which holds no picture of its own: an empty sheet). The system-open panel's
sheet of up_step lists no frame: that folder's 0.png is the digit 0, so each
of its pictures is looked up as its file. Before packing it draws the
pictures of these folders that the code asks for and no window's script
draws: the pressed page tab (common_/v_btn_press.png), the sect-camp marks
(common_2/guildCamp<n>.png), the module title bar's emblem and plate
(common_/module_icon.png, module_title.png) and the frame of a skill the
system-open panel shows (up_step/skill_bg.png).

Run it after the other art scripts (the sheets hold what they wrote). Needs
only Python, and writes the same bytes on every run:

    python3 res/ui/make_sheets.py
"""
import importlib.util
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, ".."))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(HERE, "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, png, write, mix, hexc, flat, vgrad = art.Image, art.png, art.write, art.mix, art.hexc, art.flat, art.vgrad

SHEETS = ["common_", "common_2", "icon_color", "fabao_skill", "main", "rank", "climbtower", "wonderfulActivity", "task"]
MAX_SIDE = 256
SHEET_WIDTH = 512
GAP = 2


def read_png(path):
    """An 8-bit PNG (grey, grey and alpha, RGB or RGBA, not interlaced) as an Image."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        n = struct.unpack(">I", data[pos:pos + 4])[0]
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if tag == b"IHDR":
            w, h, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or body[12] != 0:
                raise ValueError("%s: only 8-bit, not interlaced pictures" % path)
        elif tag == b"IDAT":
            idat += body
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[kind]
    raw = zlib.decompress(idat)
    stride = w * channels
    img = Image(w, h)
    prev = bytearray(stride)
    i = 0
    for y in range(h):
        kind_of_filter = raw[i]
        row = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = row[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind_of_filter == 1:
                row[x] = (row[x] + a) & 255
            elif kind_of_filter == 2:
                row[x] = (row[x] + b) & 255
            elif kind_of_filter == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(w):
            px = row[x * channels:(x + 1) * channels]
            rgba = {1: lambda v: (v[0], v[0], v[0], 255), 2: lambda v: (v[0], v[0], v[0], v[1]),
                    3: lambda v: (v[0], v[1], v[2], 255), 4: lambda v: tuple(v)}[channels](px)
            j = (y * w + x) * 4
            img.px[j:j + 4] = bytes(rgba)
        prev = row
    return img


def pictures(folder):
    """(frame name, file) of every picture of the folder that a sheet holds, by name."""
    root = os.path.join(RES, "ui", folder)
    out = []
    for base, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".png") or (base == root and name == "0.png"):
                continue
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                w, h = struct.unpack(">II", f.read(24)[16:24])
            if w > MAX_SIDE or h > MAX_SIDE:
                continue
            out.append(("ui/" + os.path.relpath(path, os.path.join(RES, "ui")).replace(os.sep, "/"), path))
    return sorted(out)


def pack(folder):
    items = [(name, read_png(path)) for name, path in pictures(folder)]
    # Tallest first (then by name): rows of similar height.
    items.sort(key=lambda item: (-item[1].h, item[0]))
    frames, x, y, row = [], 0, 0, 0
    for name, img in items:
        if x + img.w > SHEET_WIDTH:
            x, y, row = 0, y + row + GAP, 0
        frames.append((name, img, x, y))
        x += img.w + GAP
        row = max(row, img.h)
    height = max(4, y + row)
    sheet = Image(SHEET_WIDTH, height)
    for name, img, fx, fy in frames:
        for yy in range(img.h):
            j = ((fy + yy) * SHEET_WIDTH + fx) * 4
            sheet.px[j:j + img.w * 4] = img.px[yy * img.w * 4:(yy + 1) * img.w * 4]
    png("ui/%s/0.png" % folder, sheet)
    listed = [{"name": name, "rect": [fx, fy, img.w, img.h]} for name, img, fx, fy in sorted(frames, key=lambda f: f[0])]
    write("ui/%s/0.json" % folder, (json.dumps({"frames": listed}, indent=1) + "\n").encode())


def pressed_tab():
    """The bag window's chosen page tab: its blue tab in gold."""
    w, h = 70, 90
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 10, vgrad(hexc("#f6d77a"), hexc("#d8b050"), 0, h), 2, hexc("#6a4a14"))
    img.rounded_rect(4, 3, w - 4, h * 0.4, 7, lambda x, y: (255, 255, 255, int(70 * (1 - y / (h * 0.4)))))
    return img


def camp_mark(colour):
    """A sect camp's mark: a small shield in the camp's colour (0: none, grey)."""
    img = Image(40, 44)
    img.polygon([(4, 4), (36, 4), (36, 22), (20, 41), (4, 22)], vgrad(mix(colour, (255, 255, 255, 255), 0.3), colour, 4, 41))
    img.polygon([(4, 4), (36, 4), (36, 7), (4, 7)], flat(hexc("#e6c878")))
    img.disc(20, 18, 6, lambda x, y, d: hexc("#f4efe2"))
    return img


def module_icon():
    """The module title bar's emblem: a gold-rimmed dark disc with a lozenge."""
    img = Image(80, 80)
    img.disc(40, 40, 37, lambda x, y, d: mix(hexc("#2c3c5a"), hexc("#101828"), d))
    img.ring(40, 40, 38, 4, hexc("#d8b45a"))
    img.polygon([(40, 18), (58, 40), (40, 62), (22, 40)], vgrad(hexc("#fff0b8"), hexc("#c8902c"), 18, 62))
    return img


def module_title():
    """The module title bar's plate: dark red, gold-edged, with a knot at each end."""
    w, h = 200, 50
    img = Image(w, h)
    img.rounded_rect(0.5, 4.5, w - 0.5, h - 4.5, 10, vgrad(hexc("#8a2a1e"), hexc("#4a0e0a"), 4, h - 4), 2,
                     hexc("#e2bd6a"))
    for cx in (14, w - 14):
        img.disc(cx, h / 2, 6, lambda x, y, d: mix(hexc("#fff1c0"), hexc("#c89a3c"), d))
    return img


def skill_frame():
    """The frame of a skill on the system-open panel: a gold ring round a dark well."""
    img = Image(96, 96)
    img.disc(48, 48, 44, lambda x, y, d: mix(hexc("#1a2230", 220), hexc("#2c3a52", 220), d))
    img.ring(48, 48, 47, 5, hexc("#d8b45a"))
    img.ring(48, 48, 41, 2, hexc("#8a6a2a"))
    return img


def main():
    png("ui/common_/v_btn_press.png", pressed_tab())
    for camp, colour in enumerate(("#8a8a8a", "#c84a3a", "#3a78c8", "#4aa85a")):
        png("ui/common_2/guildCamp%d.png" % camp, camp_mark(hexc(colour)))
    png("ui/common_/module_icon.png", module_icon())
    png("ui/common_/module_title.png", module_title())
    png("ui/up_step/skill_bg.png", skill_frame())
    for folder in SHEETS:
        pack(folder)
    write("ui/up_step/0.json", (json.dumps({"frames": []}, indent=1) + "\n").encode())


if __name__ == "__main__":
    main()
