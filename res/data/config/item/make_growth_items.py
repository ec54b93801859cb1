#!/usr/bin/env python3
"""Adds the small growth lines' materials to the item table page they belong
to (StdItems100.json: the sheath's cultivation and breakthrough stones and
pills, the hidden weapon's, spirit treasure's, holy spirit's and array's
training items) and draws their icons (res/icon/item/, our own art). Rows
already there are rewritten with the same values. Run from the repository
root."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(RES, "ui"))
from pngart import disc, png  # noqa: E402

ITEMS = [(50030, "剑鞘修炼石", 3, (120, 200, 240)), (50031, "剑鞘突破石", 4, (240, 170, 90)),
         (50032, "剑鞘灵丹", 4, (120, 230, 140)), (50033, "剑鞘仙丹", 5, (240, 220, 120)),
         (50038, "暗器修炼石", 3, (190, 190, 210)), (50040, "惊神阵符", 4, (150, 140, 250)),
         (50045, "灵宝精华", 3, (110, 220, 220)), (50047, "圣灵之羽", 4, (250, 150, 200))]


def main():
    path = os.path.join(HERE, "StdItems100.json")
    with open(path, encoding="utf-8") as f:
        page = json.load(f)
    for item_id, name, colour, rgb in ITEMS:
        page[str(item_id)] = {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": colour, "dealPrice": 0,
                              "dealType": 0, "desc": "{c=fff6c7}成长材料", "equipIdentifyPrice": 0, "friendly": 0,
                              "getPath": "{c=fff6c7}【成长副本】", "icon": item_id, "id": item_id, "level": 1,
                              "link": -1, "name": name, "sellBasePrice": 0, "sellDefaultPrice": 0, "sellType": 0,
                              "specialSmeltGainType": 0, "time": 0, "type": 1}
        png(os.path.join(RES, "icon", "item", "%d.png" % item_id), 64, 64, disc(rgb + (255,), ring=(255, 255, 255, 255)))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
