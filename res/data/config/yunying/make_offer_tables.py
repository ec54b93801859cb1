#!/usr/bin/env python3
"""Writes the tables of the advancement offers (our own values): the child
and rune offers (zinvtehuiConf, shenwentehuiConf), the time-limited
advancement offers (jinjiexianshitehuiConf) and the soul-blade and
spirit-shield offers (hunrentehuiConf, lingduntehuiConf). Each is a list of
variants, variant 1 first. Run from the repository root:

    python3 res/data/config/yunying/make_offer_tables.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

STONE = 38001      # the soul lines' stone (洗炼石)
SPIRIT = 38056     # the children's consumed item (灵石)
# The show models of the seven kinds (kind 1 mount ... 7 shadow trace), by the kind's line.
MODELS = {1: 1001, 2: 1001, 3: 1001, 4: 1102, 5: 1001, 6: 1, 7: 1}
EQUIP = [100, 111, 112, 113, 114, 115, 116]


def award(item, count, kind=0, bind=1):
    return {"type": kind, "id": item, "count": count, "bind": bind}


def gold(count):
    return award(0, count, kind=15)


def child_variant(need_lv, rune):
    return {
        "stageOriginalPrice": 1980 if not rune else 2680,
        "stageConsumeCount": 680 if not rune else 880,
        "itemId": SPIRIT,
        "stageGiftConf": [{"needLvIndex": lv} for lv in need_lv],
        "consumeItemGift": [{"minItemNumber": n} for n in (10, 30, 60, 100)],
    }


def jinjie_variant():
    kinds = []
    for k in range(1, 8):
        stages = []
        for s in range(1, 4):
            stages.append({
                "keepTime": 86400 * 2 if s == 1 else 3600 * (6 * s),
                "describe": [
                    {"str1": "<c=2669a8>%d阶<c=32373b>进阶丹" % (s + 2), "str2": "进阶必备材料"},
                    {"str1": "<c=c41c1c>稀有<c=32373b>灵石", "str2": "镶嵌与合成"},
                    {"str1": "元宝返还", "str2": "购买立返"},
                ],
                "showItemId": k,
                "showModelId": MODELS[k],
                "grade": s + 2,
                "consunmeCount": 300 * s,
                "consunmeType": 3,
                "equipItemId": EQUIP[k - 1],
            })
        kinds.append({"jinjieType": stages})
    return {"conf": kinds}


def soul_variant(first_lv):
    return {"conf": [{
        "stoneId": STONE,
        "activeConsumeCount": 288,
        "activeRewards": [award(38056, 5), award(38001, 10), gold(100)],
        "advancedConsumeCount": 588,
        "advancedConsumeRewards": [award(38001, 20), award(38069, 1)],
        "advancedGiftRewards": [
            {"hunrenLv": first_lv + k, "awards": [award(38001, 5 * (k + 1)), award(38056, 2 + k), gold(50 * (k + 1))]}
            for k in range(5)],
        "consumeStoneRewards": [
            {"minStoneNumber": n, "rewards": [award(38056, 1 + n // 20), gold(n)]} for n in (20, 50, 100, 200)],
        "ultimateRewards": [award(38069, 2), award(38001, 50), gold(500), award(38056, 10)],
    }]}


def write(name, doc):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    # Child grades (the bless stages' indexes) and curse-seal grades.
    write("zinvtehuiConf.json", [child_variant([6, 12, 18, 24, 30, 36], False)])
    write("shenwentehuiConf.json", [child_variant([5, 10, 15, 20, 25], True)])
    write("jinjiexianshitehuiConf.json", [jinjie_variant()])
    write("hunrentehuiConf.json", [soul_variant(1)])
    write("lingduntehuiConf.json", [soul_variant(1)])


if __name__ == "__main__":
    main()
