#!/usr/bin/env python3
"""Writes the seven divine-web tables (our own small rows, the magic
implement's first rows as given): mountshenluoconf.json, wingshenluoconf.json,
shenbingshenluoconf.json, petshenluoconf.json, faqishenluoconf.json,
zhanqishenluoconf.json and yingjishenluoconf.json under their lines' folders.
Each line has three stages of nine stars (0 to 8); star-ups and breakthroughs
spend the line's item. Run from the repository root; it rewrites the same
files on every run."""
import json
import os

CONFIG = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# folder, table, item, needStep
LINES = [("mounts", "mountshenluoconf", 31000, 1), ("wing", "wingshenluoconf", 33000, 1),
         ("shenbing", "shenbingshenluoconf", 34000, 1), ("pet", "petshenluoconf", 32000, 1),
         ("faqi", "faqishenluoconf", 35000, 10), ("zhanqi", "zhanqishenluoconf", 36000, 1),
         ("yingji", "yingjishenluoconf", 37000, 1)]


def stages():
    rows = []
    for step in range(3):
        base = step * 8
        stars = [{"star": t, "attrs": [{"type": 3, "value": 2000 * (base + t)}, {"type": 5, "value": 300 * (base + t)},
                                       {"type": 7, "value": 100 * (base + t)}],
                  "processCount": 5, "processMax": 100, "addValue": 50} for t in range(9)]
        rows.append({"step": step, "stepCount": 10, "attrs": [] if step == 0 else [{"type": 3, "value": 5000 * step}],
                     "starconf": stars})
    return rows


def main():
    for folder, table, item, need in LINES:
        doc = {"needStep": need, "processId": item, "stepItemId": item, "stepconf": stages()}
        with open(os.path.join(CONFIG, folder, table + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
