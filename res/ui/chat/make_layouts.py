#!/usr/bin/env python3
"""Writes the chat feature's small windows (our own): the marquee band
"noticeWin" with the panel "Panel_18" the lines scroll in, and the chat
player window with its four buttons. Run from the repository root."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import layoutart as L  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def notice_win():
    # A band across the middle of the 1136 x 640 design screen: lines start at
    # x = 600 of it (beyond its right end) and leave at its left end. The window moves
    # it up or down to where it covers none of the HUD's controls.
    band = L.panel("Panel_18", (480, 36), (328, 520), backgroundColor="#000000", backgroundOpacity=150,
                   clipping=True)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "anchor": [0, 0],
                                   "position": [0, 0], "children": [band]}}


def player_win():
    buttons = [
        L.button("Button_check", "查看", (150, 190), box=(160, 56)),
        L.button("Button_addFriend", "加为好友", (150, 120), box=(160, 56)),
        L.button("Button_shielding", "屏蔽", (150, 50), box=(160, 56)),
        L.button("Button_close", "X", (280, 250), size=24, box=(40, 40)),
    ]
    background = L.panel("Panel_1", (1136, 640), (-418, -180), touchEnabled=True)
    return L.window((300, 280), [background] + buttons)


def main():
    L.write(os.path.join(HERE, "noticeWin.json"), notice_win(), indent=1)
    L.write(os.path.join(HERE, "chatPlayerWin.json"), player_win(), indent=1)


if __name__ == "__main__":
    main()
