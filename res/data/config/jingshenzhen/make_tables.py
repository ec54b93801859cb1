#!/usr/bin/env python3
"""Writes the startling-god array table JingShenZhenConf.json (our own small
rows): one row per star count, six stars to a stage, the array monster 10009
shown throughout, the training item 50040 at a count rising with the stage.
Run from the repository root; it rewrites the same file on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    rows = []
    for k in range(1, 19):
        stage = k // 6 + 1
        rows.append({"showMonsterId": 10009, "needItemId": 50040, "needItemCnt": stage,
                     "attrs": [{"type": 3, "value": 1500 * k}, {"type": 5, "value": 220 * k},
                               {"type": 7, "value": 80 * k}],
                     "stage": stage, "fixedDamage": 500 * k, "attackPower": 10 + 2 * k,
                     "callProbability": min(5 + k, 30)})
    with open(os.path.join(HERE, "JingShenZhenConf.json"), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
