#!/usr/bin/env python3
"""Writes the gloves table of this folder, InfiniteGlovesConf.json: the glove
row (slot 0) as shipped, with five stars, and six gem holes (slots 1 to 6),
each inlaid with its own gem (items 50201 to 50206) and raised with it, four
stars each. Run from the repository root; the output is committed and the
same on every run."""
import json

LIFE, ATTACK, DEFENCE = 3, 5, 7
GLOVE_ITEM = 50200


def glove():
    stars = [(1, 50000, 5000, 5000, 0), (2, 150000, 15000, 15000, 2), (3, 300000, 30000, 30000, 3),
             (4, 500000, 50000, 50000, 4), (5, 750000, 75000, 75000, 5)]
    return {"slot": 0, "needItem": GLOVE_ITEM,
            "attrs": [{"type": LIFE, "value": 50000}, {"type": ATTACK, "value": 5000}, {"type": DEFENCE, "value": 5000}],
            "skills": [{"skillId": 403, "level": 1}],
            "StarConf": [{"star": s, "attrs": [{"type": LIFE, "value": hp}, {"type": ATTACK, "value": at},
                                               {"type": DEFENCE, "value": de}],
                          "needItem": GLOVE_ITEM, "needItemNum": n} for s, hp, at, de, n in stars]}


def hole(slot):
    gem = 50200 + slot
    kind = (LIFE, ATTACK, DEFENCE)[(slot - 1) % 3]
    unit = (20000, 2000, 2000)[(slot - 1) % 3]
    return {"slot": slot, "needItem": gem, "attrs": [], "skills": [],
            "StarConf": [{"star": s, "attrs": [{"type": kind, "value": unit * s * s}], "needItem": gem,
                          "needItemNum": 0 if s == 1 else s} for s in range(1, 5)]}


if __name__ == "__main__":
    table = {"InlayConf": [glove()] + [hole(i) for i in range(1, 7)]}
    with open("res/data/config/infinitegloves/InfiniteGlovesConf.json", "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")
