#!/usr/bin/env python3
"""Writes the panels that scene activities show in the HUD's quest area of
"mainWin" (res/ui/main/mainWin.json): the boss forbidden ground's panel
"shoujingjingdi" (its boss list and its owner part) and the bagua realm's
panel "baguaPanel" (four task rows and the boss row). The rest of the HUD
layout is kept as it stands. Run from the repository root."""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text  # noqa: E402
import pngart  # noqa: E402

LAYOUT = os.path.join(HERE, "mainWin.json")
W, H = 330, 200
ROW_H = 28
GREEN = "#2c863f"
RED = "#c41c1c"


def ground_panel():
    rows = []
    for i in range(1, 8):
        y = H - 16 - (i - 1) * ROW_H
        rows += [
            text("Text_jingdiboss_name%d" % i, "", (12, y), 18, GREEN, touchEnabled=True),
            # The underline lies in the name's own line, under its letters, clear
            # of the row below.
            text("Text_boss_side%d" % i, "", (12, y), 18, GREEN, touchEnabled=True),
            text("Text_jingdi_time%d" % i, "", (318, y), 18, RED, anchor=(1, 0.5)),
        ]
    owner = panel("Panel_jingdi_guishu", (W, H), (0, 0), visible=False, children=[
        text("ownerHead", "归属者:", (12, 160), 20, "#f0e0b0"),
        text("Text_guishuzhe", "", (96, 160), 20, "#ffffff"),
        text("hpHead", "首领血量:", (12, 120), 20, "#f0e0b0"),
        text("Text_hp", "", (116, 120), 20, "#f6d600"),
        button("Button_attack", "攻击归属者", (90, 50), box=(150, 46)),
        button("Button_reward", "归属奖励", (250, 50), box=(130, 46)),
    ])
    return panel("shoujingjingdi", (W, H), (0, 0), visible=False, backgroundColor="#101722",
                 backgroundOpacity=170, children=[panel("shoulingmijing", (W, H), (0, 0), children=rows), owner])


def bagua_panel():
    children = []
    for i in range(1, 5):
        y = H - 12 - (i - 1) * 38
        children += [
            text("Text_bagua_task_name%d" % i, "", (10, y), 18, "#ffffff"),
            text("Text_bagua_task_state%d" % i, "", (110, y), 18, RED),
            text("Text_bagua_reward%d" % i, "", (10, y - 18), 14, "#cdd9e4"),
            image("Image_task_state%d" % i, "ui/mainpanel/bagua_done.png", (290, y - 6), visible=False),
            button("Button_task%d" % i, "前往", (290, y - 6), box=(70, 30), size=16),
        ]
    children += [
        text("bossHead", "首领", (10, 20), 18, "#f0e0b0"),
        panel("Image_task_5", (90, 36), (52, 2)),
        button("Button_question", "?", (160, 20), box=(26, 26), size=16),
        text("Text_bagua_time", "", (184, 20), 18, "#f6d600"),
        button("Button_task5", "前往", (290, 20), box=(70, 30), size=16, visible=False),
    ]
    return panel("baguaPanel", (W, H), (0, 0), visible=False, backgroundColor="#101722", backgroundOpacity=170,
                 children=children)


# Names the earlier layout kept as bare placeholders inside the quest list's panel.
PLACEHOLDERS = re.compile(r"^(Button_task\d|Text_boss_side\d|Text_jingdi_time\d|Text_bagua_task_state\d|"
                          r"Image_task_state\d|shoujingjingdi|Text_guishuzhe|Text_hp|Text_bagua_time|"
                          r"Button_question)$")


def find(node, name):
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        got = find(c, name)
        if got:
            return got
    return None


def dump(doc):
    out = json.dumps(doc, ensure_ascii=False, indent=2) + "\n"
    # Short lists of numbers on one line, as the layout keeps them.
    return re.sub(r"\[\s+([^\[\]{}]*?)\s+\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", out)


def art():
    ui = os.path.join(HERE, "..")

    def done(x, y, w, h):
        # A green tick in a ring.
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        on_tick = abs(y - (h * 0.55 + (x - w * 0.3))) < 2.5 and x < w * 0.45 or \
            abs(y - (h * 0.75 - (x - w * 0.42) * 1.3)) < 2.5 and w * 0.4 <= x < w * 0.78
        if on_tick and d < w / 2 - 4:
            return (133, 244, 138, 255)
        return (133, 244, 138, 255) if w / 2 - 4 <= d <= w / 2 - 1 else (0, 0, 0, 0)
    pngart.png(os.path.join(ui, "mainpanel", "bagua_done.png"), 34, 34, done)
    pngart.write(os.path.join(ui, "common_", "btn_yellow_small_most.png"), 70, 30,
                 pngart.rounded(70, 30, (246, 196, 60, 255), (150, 100, 20, 255), 6))


def main():
    art()
    with open(LAYOUT, encoding="utf-8") as f:
        doc = json.load(f)
    task = find(doc["root"], "taskPanel")
    content = find(task, "contentPanel")
    content["children"] = [c for c in content.get("children", []) if not PLACEHOLDERS.match(c.get("name", ""))]
    kept = [c for c in task["children"] if c.get("name") not in ("baguaPanel", "shoujingjingdi")]
    at = next(i for i, c in enumerate(kept) if c.get("name") == "contentPanel") + 1
    task["children"] = kept[:at] + [bagua_panel(), ground_panel()] + kept[at:]
    with open(LAYOUT, "w", encoding="utf-8") as f:
        f.write(dump(doc))


if __name__ == "__main__":
    main()
