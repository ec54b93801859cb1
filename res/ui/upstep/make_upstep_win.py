#!/usr/bin/env python3
"""Writes the advancement window's layout (res/ui/upstep/UpStepWin.json): the
seven line tabs down the left, the chosen line's name and the entry to its
divine web. Run from the repository root; it rewrites the same file on
every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, INK  # noqa: E402
from layoutart import button, text, window, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
LABELS = ["坐骑", "仙羽", "神兵", "灵宠", "法器", "剑气", "影迹"]


def main():
    tabs = [button("Button_line%d" % k, label, (110, 470 - (k - 1) * 62), normal="ui/common_/tab_top1.png",
                   box=(140, 50), titleColor="#fff1c4") for k, label in enumerate(LABELS, 1)]
    kids = [text("Text_title", "进阶", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
            button("closeBtn", "X", (935, 545), box=(50, 50), size=22)] + tabs + [
        text("Text_line", "", (560, 420), 30, GOLD, anchor=(0.5, 0.5)),
        text("Text_note", "本线的神络在此修炼", (560, 360), 20, INK, anchor=(0.5, 0.5)),
        button("Button_shenluo", "神络", (560, 260), box=(180, 60), size=24),
    ]
    write(os.path.join(HERE, "UpStepWin.json"), window((960, 580), kids), indent=1)


if __name__ == "__main__":
    main()
