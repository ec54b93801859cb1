#!/usr/bin/env python3
"""Writes the fashion table (fashionConf.json) and the suit table
(suitConf.json). Run from the repository root."""
import json

DIR = "res/data/config/fashion/"
STONE = 102  # the star material


def attrs(*pairs):
    return [{"type": t, "value": v} for t, v in pairs]


def models(male, female):
    return [{"modId": male, "sex": 0}, {"modId": female, "sex": 1}]


def stars(n, base):
    return [{"itemId": STONE, "count": level + 1 if level < 4 else 5,
             "attrs": attrs((5, base * (level + 1)), (3, base * 6 * (level + 1)))} for level in range(n)]


rows = [
    {"id": 1, "name": "仙风道骨", "desc": "基础时装", "type": 1, "attrs": attrs((5, 100), (7, 30), (3, 690)),
     "modelId": models(1000, 2000), "way": 2, "cond": [1], "link": 0},
    {"id": 2, "name": "仙剑问情", "desc": "完成开服7天目标兑换", "type": 1, "attrs": attrs((5, 120), (7, 40), (3, 800)),
     "modelId": models(1005, 2005), "way": 0, "cond": [], "link": 0},
    {"id": 3, "name": "须弥魔柱", "desc": "激活黄金仙尊卡获得", "type": 1, "attrs": attrs((5, 150), (7, 50), (3, 900)),
     "modelId": models(1007, 2007), "way": 10, "cond": [0], "link": 0},
    {"id": 4, "name": "流云霓裳", "desc": "使用流云霓裳获得", "type": 1, "attrs": attrs((5, 160), (7, 60), (3, 1000)),
     "modelId": models(1008, 2008), "way": 0, "cond": [104], "link": 0, "starConf": stars(3, 20)},
    {"id": 5, "name": "星河战衣", "desc": "活动获得", "type": 1, "attrs": attrs((5, 180), (7, 70), (3, 1100)),
     "modelId": models(1009, 2009), "way": 3, "cond": [], "link": 0, "starConf": stars(5, 25)},
    {"id": 6, "name": "月华流光", "desc": "限时活动获得", "type": 2, "attrs": attrs((5, 90), (3, 500)),
     "modelId": models(1010, 2010), "way": 3, "cond": [], "link": 0},
]
suits = [{"count": c, "attrMod": m} for c, m in
         zip(range(2, 18), [5, 7, 10, 12, 15, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38])]

for name, data in (("fashionConf.json", rows), ("suitConf.json", suits)):
    with open(DIR + name, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
