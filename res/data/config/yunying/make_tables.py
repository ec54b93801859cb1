#!/usr/bin/env python3
"""Writes the operational data tables of the national-day, smash, flower and
mid-autumn events (our own numbers): the smash price and rare rewards, the
single-recharge tiers, the spending red bag's percentages, the daily group
buy's goods, the seven-day recharge texts, the mid-autumn tasks and gift
pack and the act types' names. Run from anywhere; it writes the same files
on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def award(item, count=1, bind=1):
    return {"type": 0, "id": item, "count": count, "bind": bind}


def write(name, doc):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("SmashEggConf.json", [
        {"consumeCount": 20, "xiyou": [104, 103, 102, 101]},
        {"consumeCount": 20, "xiyou": [103, 104, 101]},
    ])
    write("jisujiangliConf.json", [
        {"RechargeList": [{"needRechargeMax": 98}, {"needRechargeMax": 328}, {"needRechargeMax": 648}]},
    ])
    write("xiaofeifanliConf.json", [
        {"conf": [{"day": d, "percent": 10} for d in range(1, 8)]},
    ])
    goods = [
        {"consumeCount": 88, "rewards": [award(101, 5)], "limitCount": 50},
        {"consumeCount": 188, "rewards": [award(102, 2)], "limitCount": 30},
        {"consumeCount": 388, "rewards": [award(103, 1)], "limitCount": 10},
    ]
    write("meirituangouConf.json", [{"conf": [{"days": goods} for _ in range(7)]}])
    write("QiTianLianChong.json", [
        {"tips": "", "rechargeMoney": 0},
        {"tips": "活动期间每日累计充值达到目标即算一天，累计天数达到即可领取奖励", "rechargeMoney": 0},
        {"tips": "", "rechargeMoney": 0},
        {"tips": "", "rechargeMoney": 0},
        {"tips": "", "rechargeMoney": 0},
        {"tips": "", "rechargeMoney": 60},
    ])
    tasks = ["完成进阶副本", "整理背包", "挑战问鼎仙门", "挑战守灵禁地", "参与幸运转盘",
             "提升剑气", "通关守灵禁地", "剑气升阶", "转动幸运转盘"]
    write("huanrezhongqiuconf.json", [
        {"integral": [{"integral": 100}],
         "process": [{"desc": d, "value": 5 if i % 2 == 0 else 3, "integral": 10 + 5 * i} for i, d in enumerate(tasks)]},
    ])
    write("huahaoyueyuanConf.json", [
        {"conf": [{"fuliShow": "结为仙侣即可领取中秋福利", "originalPrice": 0, "consumeCount": 0},
                  {"fuliShow": "中秋礼包限购一次", "originalPrice": 980, "consumeCount": 588}]},
    ])
    write("YunyingActTypeNameConf.json", [
        {"index": 13, "name": "鲜花活动"},
        {"index": 14, "name": "魅力活动"},
        {"index": 15, "name": "花好月圆"},
    ])


if __name__ == "__main__":
    main()
