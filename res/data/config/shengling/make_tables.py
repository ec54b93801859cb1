#!/usr/bin/env python3
"""Writes the holy spirit table shenglingConf.json (our own small rows):
three spirits keyed by index, each with seven stars of six grades (0 to 5)
trained with item 50047 (grade g + 1 of it from grade g, the rate falling
with the grade) and three skills whose levels follow chosen stars' grades;
and the skill table page of those skills (res/data/config/skill/
SkillConfig38.json). Run from the repository root; it rewrites the same
files on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SPIRITS = [("青鸾", 1, 139), ("白泽", 2, 150), ("应龙", 3, 160)]
STARS = ["天枢", "天璇", "天玑", "天权", "玉衡", "开阳", "摇光"]
GRADES = 6
SKILL_TEXTS = [("灵护", "受到攻击时有%d%%几率减免伤害"), ("灵击", "攻击时有%d%%几率造成额外伤害"),
               ("灵愈", "每秒恢复%d%%生命")]
# Per star: the attribute types it raises.
STAR_TYPES = [(3, 5), (5, 7), (3, 7), (5, 9), (3, 11), (7, 9), (5, 11)]


def star(k, spirit):
    t1, t2 = STAR_TYPES[k]
    scale = 1 + spirit
    return {"starName": STARS[k],
            "stage": [{"attrs": [{"type": t1, "value": (200 + 50 * k) * g * scale},
                                 {"type": t2, "value": (20 + 5 * k) * g * scale}],
                       "count": g + 1, "sucRate": 100 if g < 2 else 100 - 10 * g}
                      for g in range(GRADES)]}


def skills(spirit):
    out = []
    for s in range(3):
        out.append({"skillID": 760 + spirit * 3 + s,
                    "levelInfo": [{"needLevel": 2 * s + 1, "needStage": 1, "skillLv": 1},
                                  {"needLevel": 2 * s + 1, "needStage": 3, "skillLv": 2},
                                  {"needLevel": 2 * s + 2, "needStage": 5, "skillLv": 3}]})
    return out


def main():
    table = {}
    for i, (name, model, level) in enumerate(SPIRITS):
        table[str(i + 1)] = {"name": name, "modelID": model, "openLevel": level, "itemID": 50047,
                             "star": {str(k + 1): star(k, i) for k in range(7)}, "skill": skills(i)}
    with open(os.path.join(HERE, "shenglingConf.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")
    page = {}
    for i, (name, _, _) in enumerate(SPIRITS):
        for s, (title, what) in enumerate(SKILL_TEXTS):
            sid = 760 + i * 3 + s
            page[str(sid)] = {"id": sid, "name": name + "·" + title, "iconID": sid,
                              "skillSubLevel": [{"cooldownTime": 0, "desc": what % (3 * lv + i)}
                                                for lv in range(1, 4)]}
    with open(os.path.join(HERE, "..", "skill", "SkillConfig38.json"), "w", encoding="utf-8") as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
