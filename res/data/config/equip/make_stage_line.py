#!/usr/bin/env python3
"""Writes the red weapon line that the equipment's stage-up raises: 仙器·剑,
the red piece a quality-up of 仙灵剑 gives, and its next two stages, each a
higher level (and so a higher stage) of the same sword with more attack and
critical strike, into the item table page they belong to (item/StdItems0.json),
and their stage-up rows (equip/EquipStageUpGeneralConf.json): stage 1 to 2 for
one 一阶升阶石, stage 2 to 3 for one 二阶升阶石; stage 3 is the top. The other
rows of both files stay as they are. Icons are drawn from the item table by
res/icon/make_icons.py. Run from anywhere; the same bytes on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = os.path.join(HERE, "..", "item", "StdItems0.json")
ROWS = os.path.join(HERE, "EquipStageUpGeneralConf.json")

RED = 5
# id, template level (50 and 70 are the first levels of stages 2 and 3), attack, critical strike
LINE = [(110, 1, 180.0, 5.0), (120, 50, 360.0, 10.0), (121, 70, 720.0, 20.0)]
# the stage-up material of each step: 一阶升阶石, 二阶升阶石
STONES = [520, 521]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def piece(item_id, level, attack, crit):
    return {"IdentifyLevel": 1, "canSmelt": True, "colGroup": 0, "color": RED,
            "conds": [{"cond": 1, "value": level}, {"cond": 5, "value": 0}], "dealPrice": 100, "dealType": 0,
            "desc": "", "equipIdentifyPrice": 100, "friendly": 0, "getPath": "", "icon": item_id, "id": item_id,
            "level": level, "link": 0, "name": "仙器·剑", "sellBasePrice": 0, "sellDefaultPrice": 0, "sellType": 2,
            "specialSmeltGainType": 0,
            "staitcAttrs": [{"type": 5, "value": attack}, {"type": 13, "value": crit}], "time": 0, "type": 1}


def main():
    page = load(ITEMS)
    for item_id, level, attack, crit in LINE:
        page[str(item_id)] = piece(item_id, level, attack, crit)
    save(ITEMS, page)

    doc = load(ROWS)
    line_ids = {item_id for item_id, *_ in LINE}
    rows = [r for r in doc["EquipStageUpConf"] if r["itemId"] not in line_ids]
    cost_id = max([r["costId"] for r in rows] + [0])
    for step, stone in enumerate(STONES):
        cost_id += 1
        rows.append({"itemId": LINE[step][0], "stageUpItemId": LINE[step + 1][0], "costId": cost_id,
                     "cost": [{"takeItem": [{"type": 0, "id": stone, "count": 1}]}]})
    doc["EquipStageUpConf"] = rows
    save(ROWS, doc)


if __name__ == "__main__":
    main()
