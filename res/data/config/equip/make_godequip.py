#!/usr/bin/env python3
"""Writes the four god-equipment tables of the development world beside this
script: enchant (EquipEnchantConf.json), star colour
(shenzhuanghuancaiConf.json), soul fusion (EquipRongHunConf.json) and the
xuanjing stones (EquipStoneConf.json). The first rows of each follow the
game's published figures; the rest continue them evenly up to each top.
Run from anywhere:

    python3 res/data/config/equip/make_godequip.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

ENCHANT_TOP = 24        # 2阶12段
STAR_TOP = 16           # 2阶8星
SOUL_FUSION_TOP = 109   # the last level named "满品"
XUANJING_TOP = 9
ENCHANT_ITEM = 39008
STAR_ITEM = 51112
SOUL_ITEMS = (50034, 39100)
# Stone type of every hole of a slot type, and the stone item of each type.
HOLE_TYPES = {1: 1, 2: 2, 3: 2, 4: 3, 5: 3, 6: 4, 7: 4, 8: 4, 9: 5, 10: 5}
STONE_ITEMS = {1: 52001, 2: 52002, 3: 52003, 4: 52004, 5: 52005}


def attr(t, v):
    return {"type": t, "value": v}


def enchant():
    pos_conf = []
    for pos in range(10):
        levels = []
        for lv in range(ENCHANT_TOP + 1):
            if lv == 0:
                attrs = [attr(3, 0), attr(7, 0), attr(5, 0)]
            else:
                attrs = [attr(3, 3340 + 3500 * (lv - 1)), attr(7, 167 + 175 * (lv - 1)), attr(5, 500 + 525 * (lv - 1))]
            levels.append({"level": lv, "attrs": attrs, "consumeId": ENCHANT_ITEM, "consumeCount": 1,
                           "expUpLimit": 10 * max(1, lv), "addExpOnce": 10})
        pos_conf.append({"posId": pos, "minColor": 4, "minLevel": 6, "pos": levels})
    suits = []
    for need, value in ((6, 20000), (12, 50000), (18, 90000), (24, 150000)):
        suits.append({"requireLevels": [{"posId": p, "level": need} for p in range(10)],
                      "attrs": [attr(3, value), attr(5, value // 4)]})
    return {"posConf": pos_conf, "suitConf": suits}


def star_colour():
    names = ["未激活"] + ["%d阶%d星" % ((s - 1) // 8 + 1, (s - 1) % 8 + 1) for s in range(1, STAR_TOP + 1)]
    pos_conf = []
    for pos in range(10):
        stars = []
        for s in range(STAR_TOP + 1):
            attrs = [attr(45, 0 if s < 2 else 50 * (s - 1)), attr(5, 1341 * s), attr(9, 268 * s)]
            stars.append({"star": s, "attrs": attrs, "itemId": STAR_ITEM, "count": 5,
                          "tips": 0 if s == 0 else (1 if s <= 8 else 2), "showName": names[s]})
        pos_conf.append({"posId": pos, "minColor": 4, "minLevel": 6, "pos": stars})
    return {"posConf": pos_conf}


def soul_fusion():
    buwei = {}
    for slot in range(1, 11):
        levels = {}
        for lv in range(1, SOUL_FUSION_TOP + 1):
            attrs = [attr(5, 7500 * lv), attr(81, 300 + 20 * ((lv - 1) // 10)), attr(82, 5000 + 1500 * (lv - 1))]
            consume = [{"count": 8 + (lv - 1) // 10, "ids": [SOUL_ITEMS[0]]},
                       {"count": 10 + 2 * ((lv - 1) // 10), "ids": [SOUL_ITEMS[1]]}]
            levels[str(lv)] = {"attrs": attrs, "consume": consume}
        buwei[str(slot)] = {"buweiIdx": slot, "levelConf": levels}
    names = ["凡品", "精品", "灵品", "宝品", "仙品", "圣品", "神品", "天品", "尊品", "满品"]
    colours = [1, 1, 2, 2, 2, 2, 3, 3, 3, 3]
    return {"buweiConf": buwei, "minLevel": 130, "minQuality": 4,
            "qualityName": {str(i + 1): n for i, n in enumerate(names)},
            "qualityColor": {str(i + 1): c for i, c in enumerate(colours)}}


def stones():
    holes = {str(slot): [[{"stoneType": t}] for _ in range(5)] for slot, t in HOLE_TYPES.items()}
    stone_conf = {str(t): {"itemId": item, "attr": [attr(3, 800 * t)]} for t, item in STONE_ITEMS.items()}
    level_conf = {}
    for slot in range(1, 11):
        by_level = {}
        for lv in range(1, XUANJING_TOP + 1):
            by_level[str(lv)] = [
                {"attr": [attr(3, 1000 * lv), attr(86, 50 * lv)], "ShowAttr": [attr(3, 1000 * lv)]},
                {"attr": [attr(3, 200 * lv), attr(5, 400 * lv)], "ShowAttr": [attr(5, 400 * lv)]},
            ]
        level_conf[str(slot)] = by_level
    return {"holeConf": holes, "stoneConf": stone_conf, "levelConf": level_conf}


def write(name, table):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def main():
    write("EquipEnchantConf.json", enchant())
    write("shenzhuanghuancaiConf.json", star_colour())
    write("EquipRongHunConf.json", soul_fusion())
    write("EquipStoneConf.json", stones())


if __name__ == "__main__":
    main()
