#!/usr/bin/env python3
"""Writes the pictures behind the feature preview's model area
(res/ui/jpg/systemEnter/: zuoqi.jpg for the advancement lines, xianzong.jpg
for the sect, faobao.jpg for the magic treasure and the marriage) and the
plate under its fight value (res/ui/common_/fight_bg.png). Plain landscapes
drawn with the login art's helpers; needs only Python. Run from anywhere:

    python3 res/ui/jpg/systemEnter/make_art.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "login"))
import make_art as art  # noqa: E402


def main():
    hexc = art.hexc
    dawn = [(0.0, hexc("#3a5a8a")), (0.6, hexc("#8ab0d0")), (1.0, hexc("#2a3a5a"))]
    art.jpeg("ui/jpg/systemEnter/zuoqi.jpg",
             art.landscape(300, 260, dawn, [(0.66, 0.2, hexc("#2f4a6a"), 2), (0.82, 0.16, hexc("#1c2c44"), 4)],
                           None, 0, 7))
    jade = [(0.0, hexc("#1e4a3e")), (0.6, hexc("#4a8a70")), (1.0, hexc("#102a22"))]
    art.jpeg("ui/jpg/systemEnter/xianzong.jpg",
             art.landscape(300, 260, jade, [(0.62, 0.24, hexc("#1c3c30"), 5), (0.8, 0.18, hexc("#0e2018"), 9)],
                           (220, 60, 22), 20, 9))
    rose = [(0.0, hexc("#4a1e3e")), (0.6, hexc("#a05478")), (1.0, hexc("#2a1028"))]
    art.jpeg("ui/jpg/systemEnter/faobao.jpg",
             art.landscape(300, 260, rose, [(0.7, 0.2, hexc("#5a2448"), 3), (0.86, 0.16, hexc("#341430"), 6)],
                           (80, 70, 26), 30, 13))
    art.png("ui/common_/fight_bg.png", art.title_plate(160, 36, hexc("#5a2a12")))


if __name__ == "__main__":
    main()
