#!/usr/bin/env python3
"""Writes the daily first top-up's day table DailyRechargeConf.json: seven
days, each with its first top-up reward (stage 1 only) and its cumulative
reward in three stages; every stage has two showcase items. Day 1 is a gift
day whose first top-up reward asks 10 ingots and gives seven items, showing
the first of them. Run from anywhere."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def award(item, count=1, bind=1):
    return {"bind": bind, "count": count, "id": item, "identify": 0, "type": 0}


def show(item):
    return {"bind": 1, "count": 1, "id": item, "type": 0}


FIRST_ITEMS = [10100, 50000, 50001, 50002, 50003, 50030, 50031]
# Showcase pairs of the cumulative stages, by day.
SHOWCASE = [(11500, 13000), (11000, 50000), (12000, 10100), (13000, 11500), (50000, 11000), (10100, 12000),
            (11500, 50000)]


def stage(items, showcase):
    return {"items": items, "showItem": [show(i) for i in showcase]}


def day(n):
    first_show = FIRST_ITEMS[0] if n == 1 else SHOWCASE[n - 1][1]
    first = {"goal": 10 if n == 1 else 60, "yuanbao": 10 if n == 1 else 60,
             "jinjie": [{"items": [award(i) for i in FIRST_ITEMS], "showItem": [show(first_show)]}]}
    stages = []
    for s in range(1, 4):
        items = [award(50000, 10 * s), award(50001, s), award(50002, s), award(50003, 5 * s)]
        stages.append(stage(items, SHOWCASE[n - 1]))
    total = {"goal": 300 * n, "yuanbao": 300 * n, "jinjie": stages}
    return {"Reward": [first, total], "flag": 1 if n in (1, 2) else 2}


def main():
    doc = {"confId": [day(n) for n in range(1, 8)]}
    with open(os.path.join(HERE, "DailyRechargeConf.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
