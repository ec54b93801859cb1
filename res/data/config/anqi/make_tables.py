#!/usr/bin/env python3
"""Writes the hidden weapon's tables (our own small rows): AnQiConf.json, six
positions of 40 levels with one attribute each and the training item 50038,
and AnQiName.json, the 31 names of the overall levels 0 to 30. Run from the
repository root; it rewrites the same files on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
# The attribute of each position: attack, life, defence, critical, dodge, armour break.
TYPES = [5, 3, 7, 9, 11, 13]
STEP = {5: 4200, 3: 28000, 7: 1400, 9: 300, 11: 300, 13: 300}


def main():
    rows = []
    for pos, t in enumerate(TYPES, 1):
        levels = [{"level": lv, "attrs": [{"type": t, "value": STEP[t] * (lv - 1)}], "maxExp": 5 + (lv - 1) // 10 * 5,
                   "expWeights": [2, 3000, 3, 6000, 5, 1000]} for lv in range(1, 41)]
        rows.append({"id": pos, "levelConf": levels, "needItemId": 50038, "needItemCount": 1, "weight": 1666})
    names = [{"level": lv, "name": "神之手里剑"} for lv in range(1, 32)]
    for name, doc in (("AnQiConf", rows), ("AnQiName", names)):
        with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
