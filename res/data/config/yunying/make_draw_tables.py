#!/usr/bin/env python3
"""Writes the tables of three draws under this folder and the item rows
they hand out:

- xianshifanpaiConf.json, the card flip: the gold price of a paid flip;
- GaoGuaDengLongConf.json, the lantern hanging: a list of rows, the
  activity record's conf naming the row in use (row 2 sells dearer and
  shows other rare rewards);
- HunDunMiBaoConf.json, the chaos treasure: a list of variants (variant 1
  shows the pet, variant 2 the first holy artifact): the draw label, the
  14 prizes by board position, the items bought with one and ten draws and
  their prices, and the exchange rows in rising level tiers;
- the rows of the five lanterns, the lantern gift box and the chaos key in
  res/data/config/item/StdItems76.json (added when missing; their icons come
  from res/icon/make_icons.py).

Our own values; the output is the same on every run. Run from anywhere."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = os.path.join(HERE, "..", "item", "StdItems76.json")

LANTERNS = [(38101, "红灯笼", 1), (38102, "黄灯笼", 2), (38103, "绿灯笼", 2), (38104, "紫灯笼", 3), (38105, "金灯笼", 4)]
GIFT, KEY = (38110, "祈福礼盒", 3), (38120, "混沌秘钥", 4)
TEAR = 11  # award type of chaos tears


def award(item, count, kind=0, bind=1):
    return {"type": kind, "id": item, "count": count, "bind": bind}


def item_row(item, name, colour, desc):
    return {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": colour, "dealPrice": 0, "dealType": 0,
            "desc": "{c=fff6c7}" + desc, "equipIdentifyPrice": 0, "friendly": 0, "getPath": "", "icon": item,
            "id": item, "level": 1, "link": 0, "name": name, "sellBasePrice": 0, "sellDefaultPrice": 0,
            "sellType": 0, "specialSmeltGainType": 0, "time": 0, "type": 82}


def lantern_row(one, ten, rare, exchange):
    return {
        "GuaDengOneTimeNeedYB": one,
        "GuaDengTenTimeNeedYB": ten,
        "GuaDengOneTimeAwards": [award(GIFT[0], 1)],
        "GuaDengTenTimeAwards": [award(GIFT[0], 10)],
        "DengLong": [{"index": i + 1, "itemId": item} for i, (item, _, _) in enumerate(LANTERNS)],
        "xiyou": rare,
        "Exchange": [{"index": i + 1, "needDengLong": needs} for i, needs in enumerate(exchange)],
    }


LANTERN_SHOP = [[38101, 5], [38101, 3, 38102, 3], [38102, 2, 38103, 2, 38104, 1], [38105, 1], [38104, 2, 38105, 2]]
BOARD = [award(38001, 5), award(38051, 10), award(60000, 1), award(0, 20, TEAR), award(38052, 5), award(38001, 10),
         award(38053, 5), award(0, 50, 15), award(38054, 5), award(326, 1), award(38055, 5), award(0, 40, TEAR),
         award(426, 1), award(104, 1)]
# The shop's item ids travel as int16: items below 32768 only.
EXCHANGE = [(322, 90), (102, 90), (325, 110), (221, 110), (426, 130), (101, 130), (427, 150), (428, 150), (104, 170),
            (103, 170)]


def chaos_variant(show, label, one, ten):
    return {
        "showShengqiId": show,
        "DrawConf": [{
            "LabelId": label,
            "DrawItemsConf": [dict(a, index=i + 1) for i, a in enumerate(BOARD)],
            "OneTimeDrawAward": [award(KEY[0], 1)],
            "TenTimesDrawAward": [award(KEY[0], 10)],
            "OneTimeDrawNeedYB": one,
            "TenTimesDrawNeedYB": ten,
        }],
        "ExchangeConf": [{"itemId": item, "levelLimit": level} for item, level in EXCHANGE],
    }


def dump(name, data):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def add_items():
    with open(ITEMS, encoding="utf-8") as f:
        rows = json.load(f)
    wanted = [item_row(i, n, c, "挂灯祈福所得的灯笼，可在灯笼兑换中换取奖励") for i, n, c in LANTERNS]
    wanted.append(item_row(GIFT[0], GIFT[1], GIFT[2], "高挂灯笼活动中购买所得，内含祈福之物"))
    wanted.append(item_row(KEY[0], KEY[1], KEY[2], "混沌秘宝活动中购买所得，可开启秘宝"))
    for row in wanted:
        rows.setdefault(str(row["id"]), row)
    with open(ITEMS, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    dump("xianshifanpaiConf.json", {"money": [{"moneyType": 3, "moneyValue": 20}]})
    dump("GaoGuaDengLongConf.json", [lantern_row(30, 270, [38105, 60000, 104], LANTERN_SHOP),
                                     lantern_row(50, 450, [104, 42127, 426, 60000], LANTERN_SHOP)])
    dump("HunDunMiBaoConf.json", [chaos_variant(0, 1, 60, 540), chaos_variant(1, 2, 80, 720)])
    add_items()


if __name__ == "__main__":
    main()
