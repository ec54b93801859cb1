#!/usr/bin/env python3
"""Writes the chaos-card table of the development world beside this script
(HundunCardConf.json): card 1 as the game publishes it, and a few cards of
our own in each of the four groups. Every card has 18 stars (0 to 17), its
card level one above its star. Run from anywhere:

    python3 res/data/config/hunduncard/make_cards.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
STARS = 18

# id, name, colour, group, activation item, least equipment stage
CARDS = [
    (1, "藏剑公子", 1, 3, 50074, 6),
    (2, "青鸾仙子", 1, 1, 50074, 6),
    (3, "赤炎魔君", 2, 1, 50075, 6),
    (4, "玄冥老祖", 3, 1, 50076, 7),
    (5, "碧波龙女", 3, 2, 50076, 7),
    (6, "紫电真人", 2, 2, 50075, 6),
    (7, "白泽灵兽", 4, 2, 50077, 8),
    (8, "金翅大鹏", 4, 3, 50077, 8),
    (9, "九尾天狐", 3, 3, 50076, 7),
    (10, "太虚剑圣", 5, 4, 50078, 9),
    (11, "幽冥鬼帝", 4, 4, 50077, 8),
    (12, "昆仑散人", 1, 4, 50074, 6),
]
EQUIP_LEVELS = [(1, 75000), (2, 150000), (3, 225000), (4, 300000), (8, 375000), (10, 450000)]


def card(cid, name, colour, group, item, stage):
    scale = 1 + (colour - 1) * 0.25
    stars = []
    for s in range(STARS):
        hp = 26660 if s == 0 else int(26660 + 13330 * s)
        stars.append({
            "star": s, "level": s + 1,
            "needItemId": item, "needItemCnt": 1 if s == 0 else 1 + s // 3,
            "attrs": [{"type": 3, "value": int(hp * scale)}, {"type": 5, "value": int((4000 + 2000 * s) * scale)},
                      {"type": 7, "value": int((1333 + 666 * s) * scale)}],
        })
    equip = []
    for k, (lv, value) in enumerate(EQUIP_LEVELS):
        nxt = EQUIP_LEVELS[k + 1][0] if k + 1 < len(EQUIP_LEVELS) else 0
        equip.append({"cardLv": lv, "nextLevel": nxt, "attrs": [{"type": 3, "value": int(value * scale)}]})
    return {"cardId": cid, "name": name, "color": colour, "groupIndex": group,
            "ActNeedItemId": item, "ActNeedItemCnt": 1, "EquipAttrNeedEquipStage": stage,
            "StarConf": stars, "EquipAttrConf": equip}


def main():
    table = [card(*c) for c in CARDS]
    with open(os.path.join(HERE, "HundunCardConf.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
