#!/usr/bin/env python3
"""Writes the gossip-card tables of this folder (gossipcardSystemConf.json,
gossipcardSetConf.json, gossipcardConf.json, buguaConf.json) and the item
templates that stand for the cards in item slots (ids 8100 to 8115 in
res/data/config/item/StdItems16.json). Run from the repository root; the
output is committed and the same on every run."""
import json
import os

LIFE, ATTACK, DEFENCE, CRIT, DODGE, ARMOR, DMG_ADD, HIT, TOUGH, DMG_CUT = 3, 5, 7, 9, 11, 13, 15, 21, 23, 25
OUT = "res/data/config/gossipcard"


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def attrs(*pairs):
    return [{"type": t, "value": v} for t, v in pairs]


# The names players read for the attribute types (the attribute table's texts).
ATTR_NAMES = {LIFE: "生命", ATTACK: "攻击", DEFENCE: "防御", CRIT: "暴击", DODGE: "闪避", ARMOR: "破甲", HIT: "命中"}


def described(*pairs):
    """The description lines of a tier that grants these attributes: one
    line per attribute, its name and the amount it adds."""
    return ["%s+%d" % (ATTR_NAMES[t], v) for t, v in pairs]


SYSTEM = [{"activeCond": [120, 140], "setCardTotalNumber": 8, "totalPoker": 2}]

SETS = [
    {"id": 1, "name": "千世", "wearCond": "70级", "iconId": 1, "setAddConf": [
        {"minCount": 3, "activateDesc": described((LIFE, 6000)), "setAttrs": attrs((LIFE, 6000)), "setIconId": 1003,
         "skillConf": []},
        {"minCount": 5, "activateDesc": described((LIFE, 6000), (DEFENCE, 400), (ARMOR, 250)),
         "setAttrs": attrs((LIFE, 6000), (DEFENCE, 400), (ARMOR, 250)), "setIconId": 1005, "skillConf": []},
        {"minCount": 8, "activateDesc": ["技能变为无限晕"],
         "setAttrs": attrs((LIFE, 6000), (DEFENCE, 400), (ARMOR, 250)), "setIconId": 1008,
         "skillConf": [{"skillId": 701, "skillLevel": 1}]},
    ]},
    {"id": 2, "name": "万象", "wearCond": "90级", "iconId": 2, "setAddConf": [
        {"minCount": 3, "activateDesc": ["攻击+1500"], "setAttrs": attrs((ATTACK, 1500)), "setIconId": 2003,
         "skillConf": []},
        {"minCount": 5, "activateDesc": ["攻击+2000", "暴击+300"], "setAttrs": attrs((ATTACK, 2000), (CRIT, 300)),
         "setIconId": 2005, "skillConf": []},
        {"minCount": 8, "activateDesc": ["攻击+4000", "命中+500", "闪避+300"],
         "setAttrs": attrs((ATTACK, 4000), (HIT, 500), (DODGE, 300)), "setIconId": 2008, "skillConf": []},
    ]},
]

# The main attribute of each position, and the secondary candidates every card draws from.
MASTER = {1: (LIFE, 6000), 2: (ATTACK, 800), 3: (DEFENCE, 500), 4: (LIFE, 5000), 5: (ATTACK, 700),
          6: (DEFENCE, 450), 7: (CRIT, 300), 8: (DODGE, 300)}
SLAVES = [
    {"attrType": DMG_ADD, "attrValue": [300, 800], "weight": 500},
    {"attrType": 50, "attrValue": [5, 10], "weight": 3000},
    {"attrType": 22, "attrValue": [0.02, 0.05], "weight": 2000},
    {"attrType": HIT, "attrValue": [100, 300], "weight": 1500},
    {"attrType": TOUGH, "attrValue": [100, 250], "weight": 1500},
    {"attrType": DMG_CUT, "attrValue": [200, 600], "weight": 1500},
]


def cards():
    out = []
    for s, (set_name, gualing, level) in enumerate([("千世", 10, 120), ("万象", 20, 130)], start=1):
        for pos in range(1, 9):
            cid = (s - 1) * 8 + pos
            t, v = MASTER[pos]
            out.append({"id": cid, "name": "%s%d号牌" % (set_name, pos), "pos": pos, "gossipcardSetId": s,
                        "iconId": 100 + cid, "itemIcon": 8099 + cid, "minLevel": level,
                        "masterAttrs": attrs((t, v * s)), "slaveAttrs": SLAVES, "addGualingValue": gualing,
                        "desc": "八卦牌，可穿戴于第%d位" % pos, "getPath": "战功兑换"})
    return out


# Divination: 30 grades a position; grade 1 gives nothing, every further grade a little more.
GRADES = 30
POS_TYPES = {1: (LIFE, ATTACK, DEFENCE), 2: (ATTACK, DEFENCE, LIFE), 3: (DEFENCE, LIFE, ATTACK),
             4: (LIFE, ATTACK, DEFENCE), 5: (ATTACK, DEFENCE, LIFE), 6: (DEFENCE, LIFE, ATTACK),
             7: (LIFE, CRIT, DODGE), 8: (ATTACK, HIT, TOUGH)}
STEP = {LIFE: 100, ATTACK: 15, DEFENCE: 10, CRIT: 8, DODGE: 8, HIT: 8, TOUGH: 8}
BASE = {LIFE: 3000, ATTACK: 450, DEFENCE: 150, CRIT: 100, DODGE: 100, HIT: 100, TOUGH: 100}


def grade_rows(deck, pos):
    rows = []
    for g in range(1, GRADES + 1):
        values = []
        for t in POS_TYPES[pos]:
            v = 0 if g == 1 else (BASE[t] + STEP[t] * (g - 2)) * deck
            values.append((t, v))
        row_attrs = attrs(*values)
        if pos in (7, 8) and g > 1:
            # The fourth line: a per-cent bonus of its own.
            row_attrs.append({"type": 22, "value": round(0.002 * (g - 1), 4)})
        rows.append({"index": g, "needGualingValue": 30 + 10 * (g - 1),
                     "successProbability": 8000 if g < 10 else 5800 if g < 20 else 3050,
                     "Attributes": row_attrs})
    return rows


def bugua():
    return [{"psIdConf": [{"buguaPosConf": grade_rows(deck, pos)} for pos in range(1, 9)]} for deck in (1, 2)]


def items():
    path = "res/data/config/item/StdItems16.json"
    with open(path, encoding="utf-8") as f:
        page = json.load(f)
    for card in cards():
        iid = card["itemIcon"]
        page[str(iid)] = {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": 3 if card["gossipcardSetId"] == 1 else 4,
                          "dealPrice": 0, "dealType": 0, "desc": "{c=fff6c7}" + card["name"], "equipIdentifyPrice": 0,
                          "friendly": 0, "getPath": "", "icon": iid, "id": iid, "level": 1, "link": 78,
                          "name": card["name"], "sellBasePrice": 0, "sellDefaultPrice": 0, "sellType": 0,
                          "specialSmeltGainType": 0, "time": 0, "type": 83}
    page = dict(sorted(page.items(), key=lambda kv: int(kv[0])))
    write(path, page)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write(os.path.join(OUT, "gossipcardSystemConf.json"), SYSTEM)
    write(os.path.join(OUT, "gossipcardSetConf.json"), SETS)
    write(os.path.join(OUT, "gossipcardConf.json"), cards())
    write(os.path.join(OUT, "buguaConf.json"), bugua())
    items()
