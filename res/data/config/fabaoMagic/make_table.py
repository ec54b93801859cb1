#!/usr/bin/env python3
"""Writes fabaoshendianConf.json, the treasure temple table: a list of rows,
the running activity's record naming the row in use. Per row: the prize of
each of the 16 pool indexes (chouConf), the item each purchase gives
(giveRewards_1/10/50), its price (consumeMoney_1/10/50: type 3 yuanbao),
the draw voucher (consumeItem_1) and the show model. Our own values; run
from this folder, the output is committed and the same on every run."""
import json

VOUCHER = 64000
MATERIAL, TOKEN = 38001, 60000
# (item id, count) of each pool index: training material, tokens, shards
POOL = [(MATERIAL, 1), (MATERIAL, 2), (38051, 5), (MATERIAL, 3), (TOKEN, 1), (38052, 2), (38053, 2), (MATERIAL, 5),
        (38054, 2), (38055, 2), (MATERIAL, 1), (38051, 10), (MATERIAL, 8), (TOKEN, 2), (38052, 5), (MATERIAL, 10)]


def award(item, count, kind=0):
    return {"type": kind, "id": item, "count": count, "bind": 1}


def row(price_one, model):
    return {
        "chouConf": [{"index": i + 1, "awards": [award(item, count)]} for i, (item, count) in enumerate(POOL)],
        "giveRewards_1": [award(MATERIAL, 1)],
        "giveRewards_10": [award(MATERIAL, 10)],
        "giveRewards_50": [award(MATERIAL, 50)],
        "consumeMoney_1": [{"type": 3, "count": price_one}],
        "consumeMoney_10": [{"type": 3, "count": price_one * 9}],
        "consumeMoney_50": [{"type": 3, "count": price_one * 45}],
        "consumeItem_1": [{"id": VOUCHER, "count": 1}],
        "showModelId": model,
    }


with open("fabaoshendianConf.json", "w", encoding="utf-8") as f:
    json.dump([row(100, 1016), row(80, 1004)], f, ensure_ascii=False, indent=1)
    f.write("\n")
