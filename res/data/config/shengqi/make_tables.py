#!/usr/bin/env python3
"""Writes the holy artifact table of this folder, ShengqiConf.json: four
artifacts in the order the window lists them, each with its base attributes,
activation skill and cost, four totem rows, soul-binding star rows 0 to 30
(5 stars a level) and level rows 0 to 6, three of which carry a raise of
another artifact's attributes. Run from the repository root; the output is
committed and the same on every run."""
import json

LIFE, ATTACK, DEFENCE = 3, 5, 7
STARS_PER_LEVEL = 5
TOP_STAR = 30

# id, name, open level, skill, totems that open soul binding, special raises by level
ROWS = [
    (1, "轩辕圣器", 1, 751, 4, {2: (1, 550), 4: (2, 1000), 6: (1, 1500)}),
    (2, "伏羲圣器", 1, 752, 2, {3: (2, 800)}),
    (3, "神农圣器", 30, 757, 4, {5: (3, 1200)}),
    (4, "女娲圣器", 10, 758, 4, {}),
]


def row(aid, name, open_lv, skill, fuhun_need, specials):
    unit = 1000 * aid
    return {
        "id": aid, "name": name, "openLv": open_lv,
        "attrs": [{"type": LIFE, "value": unit * 10}, {"type": ATTACK, "value": unit}, {"type": DEFENCE, "value": unit // 2}],
        "skills": [{"skillId": skill, "skillLevel": 1}],
        "needItemId": 50230, "needItemCount": 1, "openFuhunNeed": fuhun_need,
        "needStarOneLevel": STARS_PER_LEVEL,
        "tutengConf": [{"tutengNo": n,
                        "attrs": [{"type": LIFE, "value": unit * 5 * n}, {"type": ATTACK, "value": unit // 2 * n}],
                        "skills": [{"skillId": skill, "skillLevel": n + 1}],
                        "needItemId": 50231, "needItemCount": n} for n in range(1, 5)],
        "starConf": [{"star": s,
                      "attrs": [{"type": LIFE, "value": 600 * s * aid}, {"type": DEFENCE, "value": 40 * s * aid}],
                      "needItemId": 50232, "needItemCount": 1 + s // STARS_PER_LEVEL} for s in range(0, TOP_STAR + 1)],
        "fuhunConf": [{"level": lv, "addAttrsProp": list(specials[lv]) if lv in specials else []}
                      for lv in range(0, TOP_STAR // STARS_PER_LEVEL + 1)],
    }


if __name__ == "__main__":
    with open("res/data/config/shengqi/ShengqiConf.json", "w", encoding="utf-8") as f:
        json.dump([row(*r) for r in ROWS], f, ensure_ascii=False, indent=1)
        f.write("\n")
