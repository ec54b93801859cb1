#!/usr/bin/env python3
"""Writes the scene title card's pictures: for each scene prefix a background
landscape (res/ui/jpg/poem/<prefix>_bg.png) and, in the sprite sheet
res/ui/poem/0.png with its frame list 0.json, the title column (80 x 176)
and the two verse columns (30 x 180) in the interface's font
(res/ui/cjktext.py, through FreeType). Plain shapes drawn with the login
art's helpers. Run from anywhere:

    python3 res/ui/poem/make_art.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login"))
import make_art as art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cjktext  # noqa: E402

# Prefix and the two tones of its landscape (sky top, ridge).
PREFIXES = [
    ("xian", "#3b5a86", "#24344f"), ("qing", "#4f7f5a", "#2c4a33"), ("cao", "#7c8a3e", "#4a5322"),
    ("ru", "#6e4f86", "#3f2c4f"), ("feng", "#a0603a", "#5a3320"), ("ming", "#2f4f6f", "#1b2c3f"),
    ("jin", "#9a7a30", "#57441a"), ("bing", "#6f9fbf", "#3b5a6f"), ("wu", "#5a5a6a", "#30303a"),
    ("hai", "#2f6f8f", "#1a3f52"), ("bu", "#7f3f3f", "#472222"),
    # The development world's valley and wolf wood.
    ("xia", "#b0604a", "#5a2f2a"), ("lang", "#3f5f3a", "#1f3320"),
]

# Prefix -> the card's title and its two verses.
POEMS = {
    "xian": ("仙人谷", "云深不知仙踪处", "一壶清酒醉长风"),
    "qing": ("青石村", "青石小径入山林", "炊烟袅袅是人家"),
    "cao": ("草木原", "草色连天接远山", "风吹牧笛过溪湾"),
    "ru": ("如意镇", "十里长街灯火明", "如意坊前客不停"),
    "feng": ("枫林渡", "霜染枫林万点红", "孤舟一叶渡江风"),
    "ming": ("冥幽谷", "幽谷深深鬼火寒", "阴风阵阵锁重关"),
    "jin": ("金沙城", "金沙漫漫连大漠", "驼铃声里望孤城"),
    "bing": ("冰封岭", "千里冰封雪满山", "寒光照甲夜如年"),
    "wu": ("雾隐峰", "云雾缭绕隐奇峰", "仙鹤一声入碧空"),
    "hai": ("东海滨", "沧海横流浪拍天", "蓬莱隐约在云间"),
    "bu": ("不周山", "不周山下烽烟起", "英雄何惧万重关"),
    "xia": ("落霞谷", "落霞孤鹜齐飞处", "谷口秋风过客稀"),
    "lang": ("苍狼林", "苍狼夜啸月如钩", "林深不见樵人路"),
}


def verse_column(w, h, text, colour, px):
    """A column of the text, one character a row, centred."""
    img = art.Image(w, h)
    words = cjktext.fitted(text, w, h, px, colour[:3], vertical=True, stroke=(40, 30, 20), stroke_width=1)
    cjktext.centred(img, words, w / 2.0, h / 2.0)
    return img


def title_column(text):
    img = art.Image(80, 176)
    img.rounded_rect(4, 2, 76, 174, 8, art.flat(art.hexc("#2a1c10", 200)), 2, art.hexc("#e6c878"))
    words = cjktext.fitted(text, 56, 150, 44, art.hexc("#ffe9b0")[:3], vertical=True, spacing=6)
    cjktext.centred(img, words, 40, 88)
    return img


def background(sky, ridge, seed):
    top = art.hexc(sky)
    low = art.hexc(ridge)
    return art.landscape(568, 320, [(0.0, art.mix(top, (20, 20, 30, 255), 0.5)), (1.0, top)],
                         [(0.75, 0.3, art.mix(low, top, 0.4), seed), (0.95, 0.25, low, seed + 1)],
                         moon=(440, 80, 26), stars=40, seed=seed)


def main():
    frames = []
    for i, (prefix, sky, ridge) in enumerate(PREFIXES):
        art.png("ui/jpg/poem/%s_bg.png" % prefix, background(sky, ridge, 10 + i * 3))
        title, verse1, verse2 = POEMS[prefix]
        frames.append((prefix + "_title.png", title_column(title)))
        frames.append((prefix + "_1.png", verse_column(30, 180, verse1, art.hexc("#fff4cc"), 24)))
        frames.append((prefix + "_2.png", verse_column(30, 180, verse2, art.hexc("#fff4cc"), 24)))
    width = sum(img.w for _, img in frames)
    height = max(img.h for _, img in frames)
    sheet = art.Image(width, height)
    listed = []
    x = 0
    for name, img in frames:
        for py in range(img.h):
            for px in range(img.w):
                sheet.blend(x + px, py, img.get(px, py))
        listed.append({"name": "ui/poem/" + name, "rect": [x, 0, img.w, img.h]})
        x += img.w
    art.png("ui/poem/0.png", sheet)
    art.write("ui/poem/0.json", (json.dumps({"frames": listed}, indent=2) + "\n").encode())


if __name__ == "__main__":
    main()
