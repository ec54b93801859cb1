#!/usr/bin/env python3
"""Writes the tables of the three lottery treasures and their event items.

ShenMoJianBaoConf.json  the god-devil treasure: per config variant the three
                        draw options, the board prizes and their places, the
                        five progress rewards
JiGuanBaoKuConf.json    the mechanism treasury: five treasuries, one row each,
                        distinct prices, the item a hunt is sold as
DragonBoatConf.json     the winter contest: rank bands, draw prices and packs,
                        progress stages (the first at 0)
and adds the events' items (the draw ticket, the hunt's chest, the ski pack)
to res/data/config/item/StdItems76.json. Run from the repository root.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = os.path.join(HERE, "..", "item", "StdItems76.json")

TICKET, CHEST, SKI = 38130, 38131, 38132


def award(i, count=1, t=0, bind=1):
    return {"type": t, "id": i, "count": count, "bind": bind}


def write(name, rows):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def god_devil():
    prizes = [104, 60000, 38105, 50000, 38104, 40001, 38001, 38103, 38051, 102]
    rows = []
    for variant in (1, 2):
        price = 100 if variant == 1 else 120
        rows.append({
            "choice": [
                {"consume": {"type": 3, "count": price}, "consumeItem": TICKET, "itemCount": 1,
                 "oneItemForNGold": price, "times": 1},
                {"consume": {"type": 3, "count": price * 10}, "consumeItem": TICKET, "itemCount": 10,
                 "oneItemForNGold": price, "times": 10},
                {"consume": {"type": 3, "count": price * 45}, "consumeItem": TICKET, "itemCount": 50,
                 "oneItemForNGold": price * 9 // 10, "times": 50},
            ],
            "showreward": [award(i, 1) for i in prizes],
            "reward": [{"id": i, "showIndex": k + 1} for k, i in enumerate(prizes)],
            # The second variant's last row is still to be settled: it lists four.
            "progressConf": [
                {"value": v, "reward": [award(r, c)]}
                for v, r, c in ((10, 38001, 5), (50, 40001, 3), (100, 50000, 1), (200, 38105, 2), (500, 60000, 1))
            ][: 5 if variant == 1 else 4],
        })
    write("ShenMoJianBaoConf.json", rows)


def mechanism():
    names = ["青铜宝库", "白银宝库", "黄金宝库", "翡翠宝库", "天机宝库"]
    write("JiGuanBaoKuConf.json", [
        {"index": k + 1, "BaoKuName": n, "NeedYB": 50 + 25 * k, "UseYBAward": [award(CHEST, 1)]}
        for k, n in enumerate(names)
    ])


def winter():
    pools = [
        [38001, 38051, 40001, 102, 38103, 38104, 50000, 38105, 60000, 104, 38110],
        [38104, 38051, 40001, 102, 38103, 38001, 50000, 38105, 60000, 104, 38110],
        [104, 38051, 40001, 102, 38103, 38104, 50000, 38105, 60000, 38001, 38110],
    ]
    progress = []
    for k, value in enumerate((0, 500, 2000)):
        progress.append({
            "value": value,
            "pool": [{"award": [award(i, 1)]} for i in pools[k]],
            "award": [award(i, c) for i, c in ((38105, 1 + k), (50000, 1), (40001, 2))],
        })
    write("DragonBoatConf.json", [{
        "rank": [
            {"min": 1, "max": 1, "award": [award(104, 1), award(60000, 1)]},
            {"min": 2, "max": 3, "award": [award(60000, 1), award(38105, 2)]},
            {"min": 4, "max": 10, "award": [award(38105, 1), award(50000, 1)]},
        ],
        "drawConf": [{
            "freeDrawAward": [award(SKI, 1)],
            "tenTimeDrawAward": [award(SKI, 10)],
            "fiftyTimesDrawAward": [award(SKI, 50)],
            "tenTimeDrawNeedYB": [{"type": 3, "count": 280}],
            "fiftyTimesDrawNeedYB": [{"type": 3, "count": 1300}],
        }],
        "progress": progress,
    }])


def items():
    with open(ITEMS, encoding="utf-8") as f:
        table = json.load(f)
    base = table["38110"]
    for item_id, name, icon, color, desc in (
        (TICKET, "神魔宝鉴", 38120, 4, "{c=fff6c7}神魔鉴宝活动中用于鉴宝"),
        (CHEST, "机关宝匣", 38110, 3, "{c=fff6c7}机关宝库活动中购买所得，附赠探宝一次"),
        (SKI, "冬日雪橇", 38110, 3, "{c=fff6c7}冬日奇缘活动中购买所得，附赠抽奖"),
    ):
        row = dict(base)
        row.update({"id": item_id, "icon": icon, "name": name, "color": color, "desc": desc})
        table[str(item_id)] = row
    with open(ITEMS, "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1, sort_keys=False)
        f.write("\n")


if __name__ == "__main__":
    god_devil()
    mechanism()
    winter()
    items()
