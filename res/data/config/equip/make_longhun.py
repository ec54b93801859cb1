#!/usr/bin/env python3
"""Writes LongHunConf.json: the dragon-soul parts of the ten equipment slots
(index = slot type), their attributes and level rows, and the rune records.
Run from this folder; the output is committed."""
import json

MAX_LEVEL = 7
ATTACK_MATERIAL, DEFENCE_MATERIAL, RUNE = 8500, 8501, 8502
NAMES = ["初醒", "觉醒", "通灵", "化形", "入圣", "归真", "天命"]
ATTACK_VALUES = [12500, 25000, 50000, 100000, 200000, 300000, 450000]
DEFENCE_VALUES = [v // 2 for v in ATTACK_VALUES]


def fixed(values):
    return [{"minValue": v, "maxValue": v} for v in values]


def ranged(lows, width):
    return [{"minValue": v, "maxValue": v + width} for v in lows]


def attr(t, name, is_percent, levels, pool=1):
    return {"type": t, "typeName": name, "isPercent": is_percent, "attrLevelConf": levels,
            "poolIdx": pool, "weight": 100}


def level_rows(material, kind_name):
    rows = []
    for i in range(MAX_LEVEL):
        rows.append({
            "name": kind_name + NAMES[i],
            "itemId": material,
            "itemCount": 1 + i,
            "lingTiLevel": i,
            "equipBaseAttrRate": 10 * (i + 1),
            "rate": 10000 if i == 0 else max(1250, 10000 - 1250 * i),
            "returnItemId": material,
            "returnItemCount": i,
        })
    return rows


def attack_part(slot):
    # The weapon carries attack, critical rate (a fraction shown as a
    # percentage) and dragon-soul damage; the other attack parts carry
    # attack with a per-ten-thousand hit rate in a range.
    if slot == 1:
        conf = {
            "5": attr(5, "攻击", 0, fixed(ATTACK_VALUES)),
            "75": attr(75, "暴击率", 2, fixed([round(0.05 + 0.01 * i, 2) for i in range(MAX_LEVEL)])),
            "79": attr(79, "龙魂伤害", 0, fixed(ATTACK_VALUES)),
        }
    else:
        conf = {
            "5": attr(5, "攻击", 0, fixed(ATTACK_VALUES)),
            "77": attr(77, "命中率", 1, ranged([100 * (i + 1) for i in range(MAX_LEVEL)], 50)),
        }
    return {"buweiType": 1, "attrConf": conf, "levelConf": level_rows(ATTACK_MATERIAL, "龙魂·攻")}


def defence_part(slot):
    conf = {
        "7": attr(7, "物理防御", 0, fixed(DEFENCE_VALUES)),
        "76": attr(76, "抗暴率", 2, ranged([round(0.02 + 0.01 * i, 2) for i in range(MAX_LEVEL)], 0.01)),
        "80": attr(80, "龙魂减伤", 0, ranged(DEFENCE_VALUES, 5000)),
    }
    return {"buweiType": 0, "attrConf": conf, "levelConf": level_rows(DEFENCE_MATERIAL, "龙魂·守")}


# Weapon, ring, necklace, ornament and trousers attack; the rest defend.
ATTACK_SLOTS = {1, 5, 6, 7, 8}
table = {
    "attackSkillId": 280,
    "defenceSkillId": 281,
    "buweiConf": {str(s): (attack_part(s) if s in ATTACK_SLOTS else defence_part(s)) for s in range(1, 11)},
    "hufuConf": {
        "1": {"itemId": RUNE, "hfLevelConf": [{"level": L, "count": (L + 1) // 2, "addRate": 500 * L}
                                               for L in range(1, MAX_LEVEL + 1)]},
    },
}
with open("LongHunConf.json", "w", encoding="utf-8") as f:
    json.dump(table, f, ensure_ascii=False, indent=1, sort_keys=True)
    f.write("\n")
