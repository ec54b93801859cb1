#!/usr/bin/env python3
"""Writes the experience jade's layouts: the claim window (res/ui/jingyanyu/
jingyanyu.json: the floating jade, its fill over a backing, three option
panels with their texts and buttons, the close button) and the tip
(res/ui/csd/jingyanyu/jingyanyu_tips.json: the stored line and the claim
button), and draws the jade and the fill line's plate (our own art). Run from the repository root; it
rewrites the same files on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, INK  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
from pngart import rounded, write as write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CSD = os.path.join(HERE, "..", "csd", "jingyanyu")


def main():
    objectart.save("ui/jingyanyu/jade.png", objectart.jade(120))
    # The plate of the fill line: a dark bar in a gold rim with nothing over
    # its ends, so the figures read up to its edges when it is stretched to
    # the line's width plus 40.
    write_png(os.path.join(HERE, "exp_bg.png"), 60, 30, rounded(60, 30, (52, 36, 26, 255), (214, 176, 96, 255), 10))
    options = []
    for i in range(1, 4):
        # The first option's line stands clear under the fill line's plate.
        options.append(panel("Panel_item%d" % i, (600, 60), (60, 200 - (i - 1) * 75), [
            text("Text_item%d" % i, "", (10, 30), 18, INK),
            button("btn_item%d" % i, "领取", (530, 30), box=(110, 46))]))
    kids = [text("Text_title", "经验玉", (360, 460), 26, GOLD, anchor=(0.5, 0.5)),
            button("btnClose", "X", (690, 460), box=(50, 50), size=22),
            image("Image_jade", "ui/jingyanyu/jade.png", (360, 370)),
            image("Image_exp_bg", "ui/jingyanyu/exp_bg.png", (360, 300), scale9=True, size=[200, 30]),
            text("Text_exp", "0/0", (360, 300), 18, anchor=(0.5, 0.5))] + options
    write(os.path.join(HERE, "jingyanyu.json"), window((720, 500), kids), indent=1)
    tips = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [360, 200], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("panelTips", (360, 200), (0, 0), [
            panel("Panel_13", (360, 200), (0, 0), [
                text("Text_name", "经验玉", (20, 170), 22, GOLD),
                text("textGetin", "", (20, 120), 18, INK),
                text("textGetinNumber", "", (110, 120), 18),
                text("textGetinMaxNumber", "", (200, 120), 18),
                button("btn_get", "领取", (180, 40), box=(130, 48))])],
            backgroundColor="#1c2433", backgroundOpacity=255, touchEnabled=True)]}}
    write(os.path.join(CSD, "jingyanyu_tips.json"), tips, indent=1)


if __name__ == "__main__":
    main()
