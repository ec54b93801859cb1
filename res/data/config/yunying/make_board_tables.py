#!/usr/bin/env python3
"""Writes the tables of the two board games under this folder and the item
row they hand out:

- linglonghuanjingConf.json, the linglong illusion: a list of rows, the
  activity record's conf naming the row in use (row 2 prices dearer). Each
  row holds the 66 board rewards (pool of the first treasure row), the
  pavilion hunt's rewards and its slot count (maxNum of the second treasure
  row), the hunt prices by hunt number (mixLottery), the hunt's showcase,
  and the gold prices of one and ten board draws (second and third lottery
  rows) and of a paid refresh (second refresh row);
- LKBXGeneralConf.json, the dragon-cave treasure: one row with the scroll
  item, the scrolls a roll takes, the gold price of a missing scroll, the
  reset price, the reset strip's awards and the 30 cells with their chest
  kinds and awards, the last one the grand chest;
- the row of the dragon-cave scroll in res/data/config/item/StdItems76.json
  (added when missing; its icon comes from res/icon/make_icons.py).

Our own values; the output is the same on every run. Run from anywhere."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_draw_tables import ITEMS, award, dump, item_row  # noqa: E402

SCROLL = (38140, "龙窟秘卷", 3)
# Items of the shipped item table the boards hand out.
GOODS = [38001, 38051, 38052, 38053, 38054, 38055, 38056, 60000, 326, 104, 426, 38002]


def money(kind, count):
    return award(0, count, kind)


def board_pool(variant):
    """66 cells: items in turn, every eleventh cell gold or bound gold."""
    cells = []
    for i in range(66):
        if i % 11 == 10:
            cells.append(money(15, 20 * variant) if i % 22 == 21 else money(7, 100 * variant))
        else:
            item = GOODS[(i * 5 + variant) % len(GOODS)]
            cells.append(award(item, 1 + (i % 4) * variant))
    return cells


def hunt_rewards(variant):
    out = []
    for i in range(16):
        if i % 5 == 4:
            out.append(money(7, 200 * variant + 50 * i))
        else:
            out.append(award(GOODS[(i * 3 + 2) % len(GOODS)], 1 + i % 3))
    return out


def linglong_row(variant, one, ten, flush):
    mix = [{"YBtype": 3, "YBcount": 0, "integral": 0},
           {"YBtype": 3, "YBcount": 10 * variant, "integral": 0},
           {"YBtype": 3, "YBcount": 20 * variant, "integral": 10},
           {"YBtype": 3, "YBcount": 0, "integral": 30},
           {"YBtype": 3, "YBcount": 40 * variant, "integral": 40}]
    return {
        "conf": variant,
        "treasure": [{"pool": board_pool(variant)}, {"maxNum": 8}],
        "rewards": hunt_rewards(variant),
        "mixLottery": mix,
        "specShowAwards": [award(60000, 1), award(104, 1), award(426, 1), money(15, 500 * variant)],
        "lottery": [{"YBcount": 0}, {"YBcount": one}, {"YBcount": ten}],
        "refresh": [{"YBcount": 0}, {"YBcount": flush}],
    }


def dragon_cells():
    cells = []
    for n in range(1, 31):
        if n == 30:
            cells.append({"baoXiangType": 3, "awardItems": [award(60000, 1), award(104, 1), money(15, 300),
                                                             award(38001, 10), award(426, 1)]})
        elif n % 5 == 0:
            cells.append({"baoXiangType": 2, "awardItems": [award(38001, 2 + n // 5), money(7, 100 * (n // 5))]})
        else:
            cells.append({"baoXiangType": 1, "awardItems": [award(GOODS[n % 7], 1 + n % 3)]})
    return cells


def dragon_row():
    return {"purchaseItem": SCROLL[0], "purchaseItemCount": 2, "purchaseCoin": 15, "resetPrice": 100,
            "resetAwards": [award(60000, 1), award(104, 1), award(426, 1), money(15, 300)],
            "baoXiangConf": dragon_cells()}


def add_items():
    with open(ITEMS, encoding="utf-8") as f:
        rows = json.load(f)
    row = item_row(SCROLL[0], SCROLL[1], SCROLL[2], "龙窟宝藏活动中探宝所需的秘卷")
    rows.setdefault(str(row["id"]), row)
    with open(ITEMS, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    dump("linglonghuanjingConf.json", [linglong_row(1, 20, 180, 30), linglong_row(2, 30, 270, 50)])
    dump("LKBXGeneralConf.json", [dragon_row()])
    add_items()


if __name__ == "__main__":
    main()
