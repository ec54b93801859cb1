#!/usr/bin/env python3
"""Writes the title table of the development world beside this script
(chenghaoConf.json): the four server-opening ranking prizes as the game
publishes them, then titles of our own in every tab (a timed one, the title
17 that is worn as soon as it is gained, privileged titles of a channel and
a title with a large id), the head-title table titlesConf.json: one row
per cultivation level, three levels sharing each icon, every third level
needing an item, and each title's looped effect (the rebirth stages'
titles too) (a plate with a word, drawn
by the shared title art of res/ui/titleart.py). Run
from anywhere:

    python3 res/data/config/chenghao/make_titles.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "ui"))
from titleart import title_effect  # noqa: E402


def row(tid, desc, attrs, title_type, index, kind=1, ditch=None):
    return {"id": tid, "Desc": desc, "attrs": [{"type": t, "value": v} for t, v in attrs],
            "titleType": title_type, "titleIndex": index, "type": kind, "isUnique": 0,
            "ditchId": ditch or [], "way": 0}


PRIZE = [(5, 2250), (7, 750), (3, 15000)]
ROWS = [
    row(1, "开服活动坐骑排行第一", PRIZE, 2, 1),
    row(2, "开服活动宠物排行第一", PRIZE, 2, 2),
    row(3, "开服活动神兵排行第一", PRIZE, 2, 3),
    row(4, "开服活动翅膀排行第一", PRIZE, 2, 4),
    row(5, "等级排行第一", [(5, 1800), (3, 12000)], 2, 5),
    row(10, "初入仙途：角色达到30级", [(3, 3000)], 3, 10),
    row(11, "降妖除魔：击杀黑风妖100只", [(5, 600)], 3, 11),
    row(12, "一代宗师：宗门等级达到5级", [(7, 900), (3, 6000)], 3, 12),
    row(17, "新手仙友：完成新手引导", [(3, 1000), (5, 100)], 1, 17),
    row(18, "七日仙缘：限时称号，获得后7天有效", [(5, 3000), (7, 1000)], 1, 18, kind=2),
    row(20, "竞技场第一名", [(5, 2000), (7, 800)], 4, 20),
    row(21, "竞技场前十名", [(5, 1000), (7, 400)], 4, 21, kind=2),
    row(30, "渠道专属：开发渠道", [(3, 8000)], 5, 30, ditch=["1-1001"]),
    row(61064, "天下第一：跨服争霸冠军", [(5, 8000), (7, 3000), (3, 60000)], 4, 22),
]


HEAD_NAMES = ["炼气初期", "炼气中期", "炼气后期", "筑基初期", "筑基中期", "筑基后期",
              "金丹初期", "金丹中期", "金丹后期"]
# The item the higher levels need (a stack of the bag's pills).
HEAD_ITEM = 42001


def head_rows():
    rows = []
    for n, name in enumerate(HEAD_NAMES, start=1):
        needs = [{"itemId": HEAD_ITEM, "count": n // 3}] if n % 3 == 0 else []
        rows.append({"name": name, "icon": (n + 2) // 3,
                     "attrs": [{"type": 3, "value": 2000 * n}, {"type": 5, "value": 200 * n},
                               {"type": 7, "value": 100 * n}],
                     "needFightPower": 1000 * n * n, "needItems": needs})
    return rows


# The word on each title's plate and its colour.
TITLE_LOOKS = {1: ("坐骑第一", (170, 110, 40)), 2: ("宠物第一", (60, 140, 90)), 3: ("神兵第一", (60, 110, 170)),
               4: ("翅膀第一", (150, 70, 150)), 5: ("等级第一", (190, 60, 40)), 10: ("初入仙途", (90, 120, 80)),
               11: ("降妖除魔", (120, 60, 60)), 12: ("一代宗师", (140, 100, 40)),
               17: ("新手仙友", (70, 130, 160)), 18: ("七日仙缘", (160, 90, 140)),
               20: ("竞技之王", (190, 140, 40)), 21: ("竞技十强", (120, 120, 150)),
               30: ("渠道专属", (80, 150, 120)), 61064: ("天下第一", (200, 70, 40))}


# The rebirth stages name a title each (zhuansheng/zhuanshengconf.json): a
# plate with the stage's name, warmer with each stage.
REBIRTH_TABLE = os.path.join(HERE, "..", "zhuansheng", "zhuanshengconf.json")


def rebirth_looks():
    with open(REBIRTH_TABLE, encoding="utf-8") as f:
        stages = json.load(f)
    looks = {}
    for n, stage in enumerate(stages):
        looks[stage["titleId"]] = (stage["title"], (110 + 12 * n, 80 + 4 * n, 150 - 10 * n))
    return looks


def title_effects():
    for row in ROWS:
        word, colour = TITLE_LOOKS[row["id"]]
        title_effect(row["id"], word, colour)
    for title_id, (word, colour) in rebirth_looks().items():
        title_effect(title_id, word, colour)


def main():
    title_effects()
    with open(os.path.join(HERE, "chenghaoConf.json"), "w", encoding="utf-8") as f:
        json.dump(ROWS, f, ensure_ascii=False, indent=1)
        f.write("\n")
    with open(os.path.join(HERE, "titlesConf.json"), "w", encoding="utf-8") as f:
        json.dump(head_rows(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
