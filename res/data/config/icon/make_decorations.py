#!/usr/bin/env python3
"""Writes the decoration tables of the development world beside this script:
head icons (IconConf.json), chat bubbles (BubbleConf.json) and head frames
(IconFrameConf.json), the first rows as the game publishes them, the rest
our own, each with the short description its row's plate shows; the three star tables of the decoration star-up (IconStarConf.json,
IconFrameStarConf.json, BubbleStarConf.json, the same ten rows each); and the
rename record (../changename/ChangeNameConf.json). Run from
anywhere:

    python3 res/data/config/icon/make_decorations.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BONUS = [(3, 180000), (5, 27000), (7, 9000)]


def entry(id_field, eid, title, cond_tip, attrs=(), describe="", cond=()):
    return {id_field: eid, "title": title, "describe": describe, "condTip": cond_tip,
            "Attributes": [{"type": t, "value": v} for t, v in attrs],
            "cond": [{"type": t, "value": v} for t, v in cond]}


HEADS = [
    entry("IconId", 0, "剑侠", "飞升为剑侠客激活", describe="仗剑行侠的少年剑客", cond=[(1, 0)]),
    entry("IconId", 1, "剑宗", "飞升为御剑宗激活", describe="御剑凌空的剑宗弟子", cond=[(1, 1)]),
    entry("IconId", 2, "灵狐", "飞升为灵狐仙激活", [(3, 20000)], "灵动的狐仙", [(1, 2)]),
    entry("IconId", 3, "天师", "飞升为天师激活", [(5, 3000)], "镇妖除魔", [(1, 3)]),
    entry("IconId", 4, "仙尊", "飞升为仙尊激活", [(3, 40000), (5, 6000)], "位列仙班的至尊仙人", [(1, 4)]),
]
BUBBLES = [
    entry("bubbleId", 0, "默认气泡框", "默认激活", describe="朴素的默认聊天气泡"),
    entry("bubbleId", 1, "处女座气泡框", "道具激活", BONUS, "星座限定气泡", [(1, 62018)]),
    entry("bubbleId", 2, "春节气泡框", "道具激活", [(3, 90000)], "喜庆的春节限定气泡", [(1, 62019)]),
    entry("bubbleId", 3, "仙侣气泡框", "道具激活", [(5, 12000)], "仙侣情深的专属气泡", [(1, 62020)]),
]
FRAMES = [
    entry("iconFrameId", 0, "默认头像框", "默认激活", describe="朴素的默认头像框"),
    entry("iconFrameId", 1, "教师节头像框", "道具激活", BONUS, "尊师重道的节日头像框", [(1, 62021)]),
    entry("iconFrameId", 2, "中秋头像框", "道具激活", [(3, 90000)], "月圆人团圆的中秋头像框", [(1, 62022)]),
    entry("iconFrameId", 3, "宗门头像框", "道具激活", [(7, 6000)], "宗门弟子的专属头像框", [(1, 62023)]),
]
# star, needItemCnt, maxProgressVal, life, attack, defence
STARS = [
    (1, 1, 1, 200000, 30000, 10000),
    (2, 1, 2, 600000, 90000, 30000),
    (3, 1, 3, 1200000, 180000, 60000),
    (4, 2, 2, 2000000, 300000, 100000),
    (5, 2, 3, 3200000, 480000, 160000),
    (6, 2, 4, 4800000, 720000, 240000),
    (7, 3, 3, 6600000, 990000, 330000),
    (8, 3, 4, 9000000, 1350000, 450000),
    (9, 4, 4, 12200000, 1830000, 610000),
    (10, 4, 5, 16200000, 2430000, 810000),
]
STAR_MATERIAL = 50065


def star_rows():
    return [{"star": star, "needItemId": STAR_MATERIAL, "needItemCnt": cnt, "maxProgressVal": need,
             "addProgressOneTime": 1,
             "attrs": [{"type": 3, "value": life}, {"type": 5, "value": attack}, {"type": 7, "value": defence}]}
            for star, cnt, need, life, attack, defence in STARS]


# The cooldown in minutes: seven days.
CHANGE_NAME = {"ChangeCd": 10080, "ItemId": 50021, "NeedItemCount": 1}


def write(path, table):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write(os.path.join(HERE, "IconConf.json"), HEADS)
    write(os.path.join(HERE, "BubbleConf.json"), BUBBLES)
    write(os.path.join(HERE, "IconFrameConf.json"), FRAMES)
    for name in ("IconStarConf", "IconFrameStarConf", "BubbleStarConf"):
        write(os.path.join(HERE, name + ".json"), star_rows())
    write(os.path.join(HERE, "..", "changename", "ChangeNameConf.json"), CHANGE_NAME)


if __name__ == "__main__":
    main()
