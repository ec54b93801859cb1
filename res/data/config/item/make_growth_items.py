#!/usr/bin/env python3
"""Adds the small growth lines' materials to the item table page they belong
to (StdItems100.json: the sheath's cultivation and breakthrough stones and
pills, the hidden weapon's, spirit treasure's, holy spirit's and array's
training items); their icons are drawn from the table by res/icon/make_icons.py.
Rows already there are rewritten with the same values. Run from the repository
root."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

ITEMS = [(50030, "剑鞘修炼石", 3), (50031, "剑鞘突破石", 4), (50032, "剑鞘灵丹", 4), (50033, "剑鞘仙丹", 5),
         (50038, "暗器修炼石", 3), (50040, "惊神阵符", 4), (50045, "灵宝精华", 3), (50047, "圣灵之羽", 4)]


def main():
    path = os.path.join(HERE, "StdItems100.json")
    with open(path, encoding="utf-8") as f:
        page = json.load(f)
    for item_id, name, colour in ITEMS:
        page[str(item_id)] = {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": colour, "dealPrice": 0,
                              "dealType": 0, "desc": "{c=fff6c7}成长材料", "equipIdentifyPrice": 0, "friendly": 0,
                              "getPath": "{c=fff6c7}【成长副本】", "icon": item_id, "id": item_id, "level": 1,
                              "link": -1, "name": name, "sellBasePrice": 0, "sellDefaultPrice": 0, "sellType": 0,
                              "specialSmeltGainType": 0, "time": 0, "type": 1}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
