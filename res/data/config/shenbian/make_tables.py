#!/usr/bin/env python3
"""Writes the transformation tables of this folder: shenbianconf.json (one row
per transformation, ids equal to positions: the figure's model, the main
skill, the name and the star table with the material, the attributes and the
skill list of every star) and huanzhuangconf.json (the six equipment
positions of each transformation with their star tables). Run from the
repository root; the output is committed and the same on every run."""
import json

LIFE, ATTACK, DEFENCE, CRIT = 3, 5, 7, 9
TOKEN, EQUIP_STONE = 50220, 50221

# id, name, model, main skill, star count, skill list per star (skill, passive)
ROWS = [
    (1, "天罡神变", 3001, 601, 3, {1: [(601, 0), (602, 0), (603, 1)], 2: [(601, 0), (602, 0), (604, 0)],
                                   3: [(601, 0), (602, 0), (604, 0), (603, 1)]}),
    (2, "九幽魔变", 3002, 611, 3, {1: [(611, 0), (612, 0)], 2: [(611, 0), (612, 0)], 3: [(611, 0), (612, 0)]}),
    (3, "玄武真身", 3003, 611, 2, {1: [(611, 0), (612, 0)], 2: [(611, 0), (612, 0), (603, 1)]}),
    (4, "朱雀法相", 3004, 652, 2, {1: [(652, 0), (653, 0)], 2: [(652, 0), (653, 0), (651, 1)]}),
    (5, "麒麟圣体", 3005, 652, 4, {1: [(651, 1), (652, 0), (653, 0)], 2: [(651, 1), (652, 0), (653, 0)],
                                   3: [(651, 1), (652, 0), (653, 0), (601, 0), (602, 0), (604, 0)],
                                   4: [(651, 1), (652, 0), (653, 0), (601, 0), (602, 0), (604, 0)]}),
]


def shenbian():
    out = []
    for tid, name, model, skill, stars, skills in ROWS:
        table = []
        for s in range(1, stars + 1):
            table.append({"star": s, "item": {"ids": [TOKEN], "count": s},
                          "attrs": [{"type": LIFE, "value": 8000 * s * tid}, {"type": ATTACK, "value": 800 * s * tid},
                                    {"type": DEFENCE, "value": 400 * s * tid}],
                          "skillList": [{"skillId": k, "level": s, "isBeiDong": bool(p)} for k, p in skills[s]]})
        out.append({"id": tid, "modeId": model, "skillId": skill, "desc": name, "huashenconf": table})
    return out


def huanzhuang():
    out = []
    for tid, name, _model, _skill, _stars, _skills in ROWS:
        positions = []
        for pos in range(1, 7):
            kind = (LIFE, ATTACK, DEFENCE)[(pos - 1) % 3]
            top = 3 if pos != 6 else 1
            table = [{"item": {"ids": [EQUIP_STONE], "count": s}, "attrs": [{"type": kind, "value": 300 * s * tid}]}
                     for s in range(1, top + 1)]
            positions.append({"equipId": 109 + pos, "huanzhuangstarconf": table})
        out.append({"id": tid, "desc": name, "posconf": positions})
    return out


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("res/data/config/shenbian/shenbianconf.json", shenbian())
    write("res/data/config/shenbian/huanzhuangconf.json", huanzhuang())
