#!/usr/bin/env python3
"""Writes the equipment growth tables under res/data/config/equip/.

The strengthen pages hold levels 1 to 30 and the level that ends each stage
(10, 20, ..., 180); the other levels of the full table are not shipped.
Run from the repository root."""
import json, os

OUT = "res/data/config/equip"
ATTR_ORDER = [3, 5, 7, 21, 11, 9, 23, 13]
STAGE_RATES = [10000, 9000, 8000, 7000, 10000, 7000, 5500, 4500, 8000, 7000, 7000, 6000, 6800, 6000, 5500, 5000, 5000, 4500]
# Per slot, the attributes a level adds (weapon, clothes, then our own).
PER_LEVEL = {
    1: {5: 72, 13: 2}, 2: {5: 32, 7: 40, 23: 2}, 3: {3: 400, 7: 20}, 4: {5: 40, 21: 2},
    5: {3: 360, 7: 30}, 6: {5: 60, 9: 2}, 7: {5: 50, 11: 2}, 8: {3: 300, 23: 2},
    9: {7: 36, 11: 2}, 10: {3: 320, 21: 2},
}
# Rows the data set gives whole: {level: (rate, holes, stone, stone count, tupo, weapon, clothes)}.
TELLING = {
    50: (10000, 4, 39001, 3, [39004, 10], {5: 15120, 13: 420}, {5: 6720, 7: 8400, 23: 420}),
    100: (7000, 4, 39002, 4, [39006, 1], {5: 100080, 13: 2780}, {5: 44480, 7: 55600, 23: 2780}),
    170: (5000, 4, 39003, 3, [39007, 5], {5: 416620, 13: 11520}, {5: 185500, 7: 232000, 23: 11600}),
    180: (4500, 4, 39003, 4, [], {5: 488282, 13: 13497}, {5: 217405, 7: 271910, 23: 13590}),
}

def stone(level):
    if level <= 40: return 39000
    if level <= 80: return 39001
    if level <= 120: return 39002
    return 39003

def tupo(level):
    if level % 10 or level == 180: return []
    if level <= 50: return [39004, 1]
    if level <= 90: return [39005, 1]
    if level <= 130: return [39006, 1]
    return [39007, 1]

def holes(level):
    if level < 5: return 0
    if level < 10: return 1
    return min(4, level // 10 + 1)

def rate(level):
    if level < 10: return 10000
    return STAGE_RATES[(level + 9) // 10 - 1]

def attrs(values):
    return [{"type": t, "value": values.get(t, 0)} for t in ATTR_ORDER]

def row(level):
    if level in TELLING:
        r, h, st, n, tp, weapon, clothes = TELLING[level]
        types = []
        for slot in range(1, 11):
            gain = weapon if slot == 1 else clothes if slot == 2 else {t: v * level for t, v in PER_LEVEL[slot].items()}
            types.append({"attrs": attrs(gain), "needItemId": [st, n], "money": [{"type": 0, "count": 1000}],
                          "tupoNeedItemId": tp})
        return {"strengthenLevel": level, "scussRate": r, "GemHoldNum": h, "typeConf": types}
    types = []
    for slot in range(1, 11):
        gain = {t: v * level for t, v in PER_LEVEL[slot].items()}
        types.append({"attrs": attrs(gain), "needItemId": [stone(level), 1],
                      "money": [{"type": 0, "count": 1000}], "tupoNeedItemId": tupo(level)})
    return {"strengthenLevel": level, "scussRate": rate(level), "GemHoldNum": holes(level), "typeConf": types}

def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")

levels = sorted(set(range(1, 31)) | set(range(10, 181, 10)))
write("StrengthenLevel0", [row(l) for l in levels if l < 10])
for p in range(1, 19):
    write("StrengthenLevel%d" % p, {str(l): row(l) for l in levels if l // 10 == p})

suit = [(1, 1, 10, "10个一级宝石", 400, 60, 20), (2, 1, 20, "20个一级宝石", 670, 100, 33),
        (3, 1, 30, "30个一级宝石", 800, 120, 40)]
names = "二三四五六七八九十"
base = (1600, 240, 80)
for i in range(9):
    k = 2 ** i
    suit.append((4 + i, 2 + i, 30, "30个%s级宝石" % names[i], base[0] * k, base[1] * k, base[2] * k))
write("EquipInlayConf", {"GemSuitLevel": [
    {"level": l, "needGemLevel": g, "needGemNbr": n, "desc": d,
     "addAttrs": [{"type": 3, "value": hp}, {"type": 5, "value": at}, {"type": 7, "value": df}]}
    for l, g, n, d, hp, at, df in suit]})

def wash(stage):
    return 100 if stage == 1 else 500 * (stage - 1) if stage <= 10 else 5000
write("EquipRefineConf", [{
    "consumeNum": [{"stage": s, "type": 0, "consume": wash(s)} for s in range(1, 19)],
    "exchangeConsume": [{"stage": s, "type": 0, "consume": wash(s)} for s in range(1, 12)],
    "restoreNeedConsume": {"type": 0, "consume": 20}}])

def growth(rows, key):
    return [{"itemId": a, key: b, "costId": i + 1,
             "cost": [{"takeItem": [{"type": 0, "id": m, "count": n}]}]} for i, (a, b, m, n) in enumerate(rows)]
quality = [(420, 430, 39100, 20), (421, 431, 39102, 20), (422, 432, 39101, 20), (423, 433, 39102, 20),
           (424, 434, 39102, 20), (100, 110, 39100, 5)]
write("EquipQualityUpGeneralConf", {"confId": 1, "EquipQualityUpConf": growth(quality, "qualityUpItemId")})
stage = [(430 + i, 530 + i, 520 + i, 1) for i in range(5)] + [(110, 201, 520, 1)]
write("EquipStageUpGeneralConf", {"confId": 1, "EquipStageUpConf": growth(stage, "stageUpItemId")})

red = "参加活动可获得红装材料"
write("GetMaterialPath", [
    {"itemId": 39100, "linkId": 23, "title": "封印妖兽", "desc": red},
    {"itemId": 39100, "linkId": 19, "title": "野外boss", "desc": red},
    {"itemId": 39101, "linkId": 20, "title": "六道轮回", "desc": red},
    {"itemId": 39101, "linkId": 19, "title": "野外boss", "desc": red},
    {"itemId": 39102, "linkId": 44, "title": "真仙之路", "desc": red},
    {"itemId": 39102, "linkId": 19, "title": "野外boss", "desc": red},
    {"itemId": 1, "linkId": 45, "title": "封魔坛", "desc": "参加活动可获得橙色装备"}])

# 50014 to 50016 as shipped; 7 and 8 are the development world's guardian gear.
guard = {50014: (2592000, 388, 3001), 50015: (604800, 288, 3002), 50016: (2592000, 588, 3003),
         7: (604800, 288, 3002), 8: (2592000, 588, 3003)}
write("ShouHuEquipConf", {str(k): {"ItemId": k, "ShouHuEquipXuFeiAddTime": t, "ShouHuEquipXuFeiNeedYB": y,
                                   "lingqiModelId": m} for k, (t, y, m) in guard.items()})

legend = [(15, [300.0, 800.0], 1), (50, [5.0, 10.0], 1), (49, [5.0, 10.0], 1), (22, [0.02, 0.05], 1),
          (10, [0.02, 0.05], 1), (54, [0.05, 0.1], 1), (25, [300.0, 800.0], 2), (51, [5.0, 10.0], 2),
          (52, [5.0, 10.0], 2)]
write("EquipLegencyAttrConf", {"MaxStar": 3, "weight": [1000, 5000, 3000, 1000], "attrs": [
    {"attrType": t, "attrValue": v, "posType": p, "stage": 3, "weight": 100} for t, v, p in legend]})

# Spirit casting: 30 levels; slot characters, then grade and segment in formal numerals.
SLOT_CHARS = "天地玄黄宇宙洪荒日月"
NUM = "壹贰叁肆伍陆柒捌玖拾"
CAST_ITEM = {1: 39103, 2: 39109}
CAST_ATTRS = {1: (72, 1440), 2: (73, 480)}
cast = []
for lv in range(1, 31):
    grade, seg = (lv - 1) // 10 + 1, (lv - 1) % 10 + 1
    per = []
    for slot in range(1, 11):
        extra_type, extra = CAST_ATTRS.get(slot, (72 if slot % 2 else 73, 960))
        per.append({"attrs": [{"type": 5, "value": 1080 * lv}, {"type": extra_type, "value": extra * lv},
                              {"type": 7, "value": 1080 * lv}],
                    "effectId": grade, "levelName": SLOT_CHARS[slot - 1] + NUM[grade - 1] + "等" + NUM[seg - 1] + "段",
                    "needItemId": [CAST_ITEM.get(slot, 39110 + slot), lv // 10 + 1],
                    "money": [{"count": 0, "type": 0}]})
    cast.append({"castspiritLevel": lv, "belongToBigLevel": grade,
                 "scussRate": 10000 if lv == 1 else max(3000, 8550 - (lv - 2) * 200),
                 "castspiritFailAddRate": 500, "levelConf": per})
write("EquipCastSpiritConf", {"openSysLevel": 90, "CastSpiritLevelConf": cast})
