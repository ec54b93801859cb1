#!/usr/bin/env python3
"""Writes the images of the HUD's task area: the tab selection mark, the
team page's button face, the collection bar's progress mark and the dot of
its progress trail. Plain shapes drawn with the drawing helpers of the login
art; needs only Python. Run from anywhere:

    python3 res/ui/main/make_task_art.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("login_art", os.path.join(HERE, "..", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

Image, png, hexc, vgrad, flat = art.Image, art.png, art.hexc, art.vgrad, art.flat


def main():
    ui = "ui/mainpanel/"
    tab = Image(110, 34)
    tab.rounded_rect(0, 0, 110, 34, 6, vgrad(hexc("#ffe9a8"), hexc("#dcae50"), 0, 34), 2, hexc("#7b2600"))
    png(ui + "select_tab.png", tab)
    bottom = Image(60, 40)
    bottom.rounded_rect(0, 0, 60, 40, 8, vgrad(hexc("#3a4a6a"), hexc("#1a2438"), 0, 40), 2, hexc("#c9a45c"))
    png(ui + "task_bottom.png", bottom)
    mark = Image(16, 22)
    mark.polygon([(8, 22), (0, 6), (8, 0), (16, 6)], flat(hexc("#f0c0ff")))
    png(ui + "xianqi_collect_mark.png", mark)
    dot = Image(16, 16)
    dot.disc(8, 8, 7, lambda x, y, d: (255, 255, 255, int(255 * (1 - d))))
    png("ui/common_/dian_1.png", dot)


if __name__ == "__main__":
    main()
