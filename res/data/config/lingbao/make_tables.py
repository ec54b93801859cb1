#!/usr/bin/env python3
"""Writes the spirit treasure table LingbaoMainConf.json (our own small rows):
ten treasures (ids 101 to 110; 1 to 5 attack, 6 to 10 defence) of ten
stages each, trained with item 50045, and the two classes' skills by the
lowest stage of their five treasures. Run from the repository root; it
rewrites the same file on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["青龙", "白虎", "朱雀", "玄武", "麒麟", "金乌", "玉兔", "灵龟", "仙鹤", "神鹿"]


def main():
    rows = []
    for i, name in enumerate(NAMES):
        cls = 1 if i < 5 else 2
        t = 5 if cls == 1 else 7
        rows.append({"lingbaoId": 101 + i, "name": name, "class": cls,
                     "zeroAttrs": [{"type": t, "value": 10}, {"type": 3, "value": 100}],
                     "stageConf": [{"attrs": [{"type": t, "value": 10 + 60 * s}, {"type": 3, "value": 100 + 400 * s}],
                                    "maxExp": 30, "needItem": 50045, "needItemCount": 1} for s in range(1, 11)]})
    skills = {str(c): {"skills": [{"stage": s, "skillId": 700 + c * 10 + k, "skillLevel": k}
                                  for k, s in enumerate((2, 5, 8), 1)]} for c in (1, 2)}
    with open(os.path.join(HERE, "LingbaoMainConf.json"), "w", encoding="utf-8") as f:
        json.dump({"LingbaoConf": rows, "skillConf": skills}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
