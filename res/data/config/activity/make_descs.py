#!/usr/bin/env python3
"""Writes the one-line descriptions of the activity hall's timed activities
(activityDes.json) and of its first dungeons (fubenDes.json): what the
activity is about, in a line that fits the hall's description box. The
other fields of both tables stay as they are. Run from anywhere; the same
bytes on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

ACTIVITIES = {
    1: "仙魔两阵营在战场对抗，按积分排名领取奖励。",
    2: "留在仙宗篝火旁获得经验，答对仙宗题目得贡献。",
    3: "击败仙宗领地中的封印妖兽，获得贡献与妖兽精魄。",
    4: "依次通过六界的考验，每通过一界获得一份奖励。",
    5: "各仙宗争夺主城，占领王座的仙宗成为城主仙宗。",
    6: "摧毁五行柱收集资源，召唤并击败五行首领。",
    7: "与其他服务器的玩家一对一对战，赢取竞技积分。",
    8: "首领受伤时掉落红包，伤害越高宝箱越多。",
    9: "天仙降下赐福，活动期间在主城领取赐福奖励。",
    10: "逐层击败对手登上九层，争夺真仙之路的宝藏。",
    11: "在乱斗场中自由混战，按积分排名发放奖励。",
    12: "击杀怪物收集妖魂，妖魂可兑换奖励。",
    13: "收集门票与钥匙逐层前进，开启第五层金宝箱。",
    14: "野外首领定时刷新，最后一击获得首领归属。",
    15: "完成地宫的采药与猎杀任务，挑战定时出现的首领。",
    16: "仙宗宣战争夺领地，占领后培养领地异果。",
    17: "跨服竞技积分前32名入围，淘汰赛决出冠军。",
    18: "全服玩家共同挑战洪荒巨兽，按伤害排名领奖。",
    19: "仙魔两界的跨服之战，按阵营与个人积分领奖。",
}
DUNGEONS = {
    1: "七条进阶线各有副本，通关获得对应的进阶材料。",
    2: "与队友组队挑战，队伍人数越多奖励加成越高。",
    3: "逐层挑战修罗试炼的守关首领，通关层数每日领奖。",
}


def rewrite(name, descs):
    path = os.path.join(HERE, name)
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    for row in rows:
        if row["id"] in descs:
            row["desc"] = "%s：%s" % (row["name"], descs[row["id"]])
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    rewrite("activityDes.json", ACTIVITIES)
    rewrite("fubenDes.json", DUNGEONS)


if __name__ == "__main__":
    main()
