#!/usr/bin/env python3
"""Writes the operational data tables of the national-day, smash, flower and
mid-autumn events (our own numbers): the smash price and rare rewards, the
single-recharge tiers, the spending red bag's percentages, the daily group
buy's goods, the seven-day recharge texts, the mid-autumn tasks and gift
pack, the act types' names, and the award tables that YunYingConfig reads
(each in its own folder). Run from anywhere; it writes the same files
on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def award(item, count=1, bind=1):
    return {"type": 0, "id": item, "count": count, "bind": bind}


def write(name, doc):
    os.makedirs(os.path.dirname(os.path.join(HERE, name)), exist_ok=True)
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def money(kind, count):
    return {"type": kind, "id": 0, "count": count, "bind": 1}


def accessor_tables():
    """The award tables behind YunYingConfig, each in its own folder."""
    tips = "活动期间每日累计充值达到目标即算一天，累计天数达到即可领取奖励"
    # Row 2's tips are the national-day page's text and row 6's amount the day's target.
    write("qitianlianchong/QiTianLianChong.json", [
        {"day": d, "rechargeMoney": 60 if d == 6 else 0, "tips": tips if d <= 2 else "",
         "award": [award(38001, d), money(7, 50 * d)]} for d in range(1, 8)])
    write("rechargeaddup/RechargeAddUpConf.json", [
        {"day": d, "confId": c, "Award": [award(38051, 2 * d), money(7, 100 * d * c)]}
        for c in (1, 2) for d in range(1, 8)])
    write("yiquanjubao/YiYuanReward.json", [
        {"idx": i, "reward": [award(38001, i), money(5, 10000 * i)]} for i in range(1, 6)])
    write("consumeround/ConsumeRoundConf.json", [
        {"day": d, "confId": 1, "awardTypeToday": [dict(money(7, 20 * (k + 1)), index=(d - 1) * 8 + k + 1)
                                                   for k in range(8)]} for d in range(1, 4)])
    write("baibeifanli/baibeifanliConf.json", [
        {"idx": i, "needMoney": m, "award": [money(7, m * 10)]} for i, m in enumerate((6, 30, 98), 1)])
    lines = [(3, "坐骑"), (3, "仙羽"), (4, "神兵"), (4, "灵宠"), (5, "法器")]
    write("quanminjinjie/QMJJGeneralConf.json",
          {"QMJJConf": [{"day": d, "stage": s, "name": n} for d, (s, n) in enumerate(lines, 1)]})
    write("wangzhizhilu/WZZLConf.json", [
        {"day": d, "ItemConf": [award(38051, d), money(5, 20000 * d)]} for d in range(1, 8)])
    write("openservertarget/fashionExchangeConf.json", [{"fashionId": 3001, "cost": [award(38001, 20)]}])
    write("openservertarget/OpenServerTargetConf.json", [
        {"day": d, "targets": [
            {"type": 1, "value": 40 + 10 * d, "desc": f"等级达到{40 + 10 * d}级", "award": [award(38001, d)]},
            {"type": 2, "value": 50000 * d, "desc": f"战力达到{50000 * d}", "award": [money(7, 100 * d)]}]}
        for d in range(1, 8)])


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
    accessor_tables()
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
