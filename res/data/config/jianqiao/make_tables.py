#!/usr/bin/env python3
"""Writes the sword sheath's tables (our own small rows): the stage table
jianqiaoStageConf.json (five stages of a cultivation and a breakthrough
level each, with the gain of one attempt per level), the blessing table
jianqiaoBlessConf.json and the look table JianQiaoHuanHuaConf.json. Run from
the repository root; it rewrites the same files on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["青壶", "赤霄", "紫电", "玄冥", "太虚"]
TIP = "{c=ffd76a}%s{c=ffffff}的剑鞘由%s进阶为%s"


def attrs(level):
    if level == 1:
        return [{"type": t, "value": 0} for t in (5, 3, 7, 9)]
    k = level - 1
    return [{"type": 5, "value": 300 * k}, {"type": 3, "value": 2000 * k}, {"type": 7, "value": 100 * k},
            {"type": 9, "value": 20 * k}]


def stages():
    rows = []
    for s, name in enumerate(NAMES, 1):
        for breakthrough in (False, True):
            level = len(rows) + 1
            first = level <= 2
            rows.append({
                "stateLv": s, "isJinjieState": breakthrough, "modelId": 1000 + s - 1,
                "modelX": 285, "modelY": 90, "modelScal": 100, "name": name,
                "item": {"ids": [50031 if breakthrough else 50030], "count": 1 if first else s},
                "money": {"type": 0, "count": 0},
                "attrs": attrs(level),
                "LingDanUseTimeLimit": 0 if level < 3 else 5 * s,
                "XianDanUseTimeLimit": 0 if level < 5 else 3 * s,
                "needBless": 190 if level == 1 else (40 if level == 2 else 100 * s),
                "tip": TIP, "tip1": TIP + " {c=5ae35a}<我也要进阶>",
            })
    return rows


def main():
    rows = stages()
    times = [{"attrs": [{"type": 5, "value": 15 * (l + 1)}, {"type": 3, "value": 100 * (l + 1)},
                        {"type": 7, "value": 5 * (l + 1)}, {"type": 9, "value": l + 1}]} for l in range(len(rows))]
    stage = {"LingDanBaseAttr": [{"type": 3, "value": 8000}, {"type": 5, "value": 1200}, {"type": 7, "value": 400}],
             "XianDanBaseProp": 0.01, "lingDanItemId": 50032, "xiandanItemId": 50033, "stages": rows,
             "timesAttr": times}
    bless = {"stages": [{"needBless": 60 if r["isJinjieState"] else 100 + 20 * i} for i, r in enumerate(rows)]}
    looks = {"models": [{"modelId": 1000 + i, "name": n} for i, n in enumerate(NAMES)]}
    for name, doc in (("jianqiaoStageConf", stage), ("jianqiaoBlessConf", bless), ("JianQiaoHuanHuaConf", looks)):
        with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
