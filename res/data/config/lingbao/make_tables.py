#!/usr/bin/env python3
"""Writes the spirit treasure table LingbaoMainConf.json (our own small rows):
ten treasures (ids 101 to 110; 1 to 5 attack, 6 to 10 defence) of ten
stages each, trained with item 50045, and the two classes' skills by the
lowest stage of their five treasures; and the skill table page of those
skills (res/data/config/skill/SkillConfig39.json). Run from the repository
root; it rewrites the same files on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["青龙", "白虎", "朱雀", "玄武", "麒麟", "金乌", "玉兔", "灵龟", "仙鹤", "神鹿"]


def skill_id(cls, k):
    """Class skill k (1 to 3) of a class: 780 to 782 attack, 783 to 785 defence."""
    return 780 + (cls - 1) * 3 + k - 1


def main():
    rows = []
    for i, name in enumerate(NAMES):
        cls = 1 if i < 5 else 2
        t = 5 if cls == 1 else 7
        rows.append({"lingbaoId": 101 + i, "name": name, "class": cls,
                     "zeroAttrs": [{"type": t, "value": 10}, {"type": 3, "value": 100}],
                     "stageConf": [{"attrs": [{"type": t, "value": 10 + 60 * s}, {"type": 3, "value": 100 + 400 * s}],
                                    "maxExp": 30, "needItem": 50045, "needItemCount": 1} for s in range(1, 11)]})
    skills = {str(c): {"skills": [{"stage": s, "skillId": skill_id(c, k), "skillLevel": k}
                                  for k, s in enumerate((2, 5, 8), 1)]} for c in (1, 2)}
    with open(os.path.join(HERE, "LingbaoMainConf.json"), "w", encoding="utf-8") as f:
        json.dump({"LingbaoConf": rows, "skillConf": skills}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    page = {}
    for c, (word, what) in ((1, ("攻", "攻击提升%d%%")), (2, ("防", "防御提升%d%%"))):
        for k in (1, 2, 3):
            sid = skill_id(c, k)
            page[str(sid)] = {"id": sid, "name": "%s之灵·%d重" % (word, k), "iconID": sid,
                              "skillSubLevel": [{"cooldownTime": 0, "desc": what % (3 * lv)} for lv in (1, 2, 3)]}
    with open(os.path.join(HERE, "..", "skill", "SkillConfig39.json"), "w", encoding="utf-8") as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
