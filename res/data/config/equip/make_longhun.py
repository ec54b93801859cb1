#!/usr/bin/env python3
"""Writes LongHunConf.json: the dragon-soul parts of the ten equipment slots
(index = slot type), their attributes and level rows, and the rune records;
and the two suit skills' rows in the skill table (../skill/SkillConfig14.json,
one level per part level, each with the effect the suit gives at it) with
their descriptions (../skill/skilldescribe.json). Run from this folder; the
output is committed."""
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

# The suit skills. A kind's suit counts once all five of its parts are
# activated, at the lowest level among them: level L of the skill is the
# suit with every part of the kind at level L or above.
SLOT_NAMES = ["武器", "衣服", "头盔", "护腕", "裤子", "戒指", "项链", "饰品", "腰带", "鞋子"]
SUITS = [
    # (skill id, name, slots, effect at level L)
    (280, "龙魂.攻", sorted(ATTACK_SLOTS),
     lambda L: "攻击提升%d%%，龙魂伤害提升%d%%" % (2 * L, 3 * L)),
    (281, "龙魂.守", sorted(set(range(1, 11)) - ATTACK_SLOTS),
     lambda L: "物理防御提升%d%%，龙魂减伤提升%d%%" % (2 * L, 3 * L)),
]
SKILL_PAGE = "../skill/SkillConfig14.json"
with open(SKILL_PAGE, encoding="utf-8") as f:
    page = json.load(f)
with open("../skill/skilldescribe.json", encoding="utf-8") as f:
    describe = json.load(f)
for sid, name, slots, effect in SUITS:
    assert sid // 20 == 14, "the suit skills live on page 14"
    parts = "、".join(SLOT_NAMES[s - 1] for s in slots)
    page[str(sid)] = {"id": sid, "name": name, "iconID": sid, "skillSubLevel": [
        {"cooldownTime": 0,
         "desc": "全套达到%s（%d阶）：%s" % (NAMES[L - 1], L, effect(L))}
        for L in range(1, MAX_LEVEL + 1)]}
    describe[str(sid)] = {"describe": "%s五个部位全部激活后生效，套装等级为其中最低的部位阶数。" % parts}
with open(SKILL_PAGE, "w", encoding="utf-8") as f:
    json.dump(page, f, ensure_ascii=False, indent=1)
    f.write("\n")
with open("../skill/skilldescribe.json", "w", encoding="utf-8") as f:
    json.dump(dict(sorted(describe.items(), key=lambda kv: int(kv[0]))), f, ensure_ascii=False, indent=1)
    f.write("\n")
