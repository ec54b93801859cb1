#!/usr/bin/env python3
"""Writes the ancient artifact tables of this folder (ArtifactsConf.json,
ArtifactsStoneConf.json, ShenxuConf.json), the skill records of the artifact
and combined skills (res/data/config/skill/SkillConfig10.json, 11, 20) and
the divine-artifact materials and pills in the item page
res/data/config/item/StdItems100.json (ids 50090 to 50092). Run from the
repository root; the output is committed and the same on every run."""
import json
import os

LIFE, ATTACK, DEFENCE, CRIT, DODGE, ARMOR, DMG_ADD, HIT, TOUGH, DMG_CUT = 3, 5, 7, 9, 11, 13, 15, 21, 23, 25
OUT = "res/data/config/artifacts"


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def attrs(*pairs):
    return [{"type": t, "value": v} for t, v in pairs]


# ---- artifacts ----
ARTIFACTS = [
    {"id": 1, "name": "定海珠", "iconId": 1001, "modelID": 1001, "effectID": 101, "activeCond": [{"type": 2, "value": 66}],
     "attrs": attrs((LIFE, 6000), (DEFENCE, 400), (ARMOR, 250)),
     "SkillConf": [{"artifactLevel": lv, "skillId": 217 + i, "skillLevel": 1}
                   for i, lv in enumerate((80, 160, 240, 320, 400))]},
    {"id": 2, "name": "斩仙飞刀", "iconId": 1002, "modelID": 1002, "effectID": 102, "activeCond": [{"type": 1, "value": 1}],
     "attrs": attrs((ATTACK, 2000), (DEFENCE, 1000), (HIT, 200)),
     "SkillConf": [{"artifactLevel": lv, "skillId": 222 + i, "skillLevel": 1}
                   for i, lv in enumerate((80, 160, 240, 320, 400))]},
]
SKILL_ATTRS = {217: (LIFE, 3000), 218: (DEFENCE, 300), 219: (DMG_CUT, 200), 220: (TOUGH, 150), 221: (LIFE, 9000),
               222: (ATTACK, 800), 223: (CRIT, 200), 224: (DMG_ADD, 250), 225: (HIT, 150), 226: (ATTACK, 2400)}
SKILL_NAMES = {217: "定海·镇潮", 218: "定海·玄甲", 219: "定海·回澜", 220: "定海·坚守", 221: "定海·无量",
               222: "飞刀·斩魄", 223: "飞刀·追影", 224: "飞刀·破军", 225: "飞刀·锁命", 226: "飞刀·诛仙"}

# ---- soul stones: (id, name, artifactId, pos, quality, iconId, CanNotInlay) ----
POS_NAMES = ["乾", "坤", "震", "巽", "坎", "离", "艮", "兑"]
QUALITY_NAMES = ["良品", "优品", "精品", "极品", "太初"]
COLOUR_NAMES = ["绿", "蓝", "紫", "金", "红"]
PATHS = ["酆都及之后的野外挂机可得", "野外首领掉落", "首领禁地掉落", "首领禁地掉落", "限购商城购买"]
COMMON = ["大风", "细雨", "惊雷", "流云", "寒泉", "烈火", "磐石", "清泽"]
STONES = []
for pos in range(8):
    STONES.append((1 + pos, COMMON[pos], 0, pos, 0, 1 + pos, "0"))
for pos in range(8):
    STONES.append((11 + pos, COMMON[pos] + "·精", 0, pos, 2, 11 + pos, "0"))
STONES += [
    (21, "定海·潮音", 1, 0, 3, 21, "0"),
    (22, "定海·澜心", 1, 1, 1, 22, "0"),
    (31, "飞刀·寒芒", 2, 0, 3, 31, "0"),
    (32, "飞刀·血刃", 2, 1, 1, 32, "0"),
    (41, "器魂精华", 0, 0, 4, 41, "1"),
]
# The common 大风's ten levels; the others scale them by quality.
NEED = [0, 30, 80, 170, 300, 480, 710, 990, 1320, 1690]
DAFENG_ATTACK = [197, 328, 492, 689, 919, 1181, 1476, 1804, 2165, 2559]
POS_TYPES = [ATTACK, LIFE, DEFENCE, ARMOR, CRIT, DODGE, TOUGH, HIT]


def stone_row(sid, name, artifact, pos, quality, icon, cannot):
    scale = 1 + quality * 0.5
    kind = POS_TYPES[pos]
    levels = []
    top = 1 if cannot != "0" else 10
    for lv in range(1, top + 1):
        base = DAFENG_ATTACK[lv - 1]
        value = base if sid == 1 else round(base * scale * (3 if kind == LIFE else 1))
        levels.append({"level": lv, "needExp": NEED[lv - 1], "attrs": attrs((kind, value))})
    return {"id": sid, "name": name, "artifactId": artifact, "pos": pos, "posName": POS_NAMES[pos],
            "quality": quality, "qualityName": QUALITY_NAMES[quality], "colorName": COLOUR_NAMES[quality],
            "iconId": icon, "desc": "吞噬其他器魂可提升等级" if cannot == "0" else "只能被其他器魂吞噬",
            "getPath": PATHS[quality], "uptakeExp": 10 * (quality + 1) * (5 if cannot != "0" else 1),
            "CanNotInlay": cannot, "StoneLevel": levels}


# ---- divine artifacts ----
STAGE_END = [7, 14, 21]


def star_rows(life, attack, defence):
    rows = []
    for star in range(0, STAGE_END[-1] + 1):
        stage = next(i + 1 for i, end in enumerate(STAGE_END) if star <= end)
        row = {"star": star, "stage": stage,
               "attrs": attrs((LIFE, life * star), (ATTACK, attack * star), (DEFENCE, defence * star))}
        if star > 0:
            row["needItemId"] = 50090
            row["needItemCnt"] = 1 if star <= 7 else 2 if star <= 14 else 3
        rows.append(row)
    return rows


SHENXU = {
    "ShenqiConf": [
        {"id": 1, "name": "青虹剑", "modelId": 2001, "modelScale": 0.8, "modelX": 32, "modelY": -60,
         "lingdanItemid": 50091, "lingdanAdd": attrs((LIFE, 2000), (ATTACK, 400), (DEFENCE, 400)),
         "xiandanItemid": 50092, "xiandanProp": 100, "StarConf": star_rows(46660, 7000, 2333)},
        {"id": 2, "name": "紫金铃", "modelId": 2002, "modelScale": 0.8, "modelX": 32, "modelY": -60,
         "lingdanItemid": 50091, "lingdanAdd": attrs((LIFE, 1500), (ATTACK, 500), (DEFENCE, 300)),
         "xiandanItemid": 50092, "xiandanProp": 100, "StarConf": star_rows(40000, 8000, 2000)},
    ],
    "SkillConf": [{"conds": [1, s, 2, s], "skillId": 402, "skillLevel": lv}
                  for lv, s in enumerate((7, 21, 35, 49), 1)],
}


def skills():
    pages = {}
    for sid, (kind, value) in SKILL_ATTRS.items():
        text = "永久提升{}{}".format({LIFE: "生命", ATTACK: "攻击", DEFENCE: "防御", CRIT: "暴击", HIT: "命中",
                                    TOUGH: "韧性", DMG_ADD: "伤害追加", DMG_CUT: "伤害减免"}[kind],
                                   value / 100 if kind in (DMG_ADD, DMG_CUT) else value)
        if kind in (DMG_ADD, DMG_CUT):
            text += "%"
        pages.setdefault(sid // 20, {})[str(sid)] = {
            "id": sid, "name": SKILL_NAMES[sid], "iconID": sid,
            "skillSubLevel": [{"cooldownTime": 0, "desc": "{c=1fa22e}" + text,
                               "actRange": [{"actions": [], "results": [{"param1": kind, "param2": value}]}]}]}
    combo = {"id": 402, "name": "神墟·共鸣", "iconID": 402,
             "skillSubLevel": [{"cooldownTime": 0, "desc": "两件神器共鸣，生命提升{}%".format(lv * 2)} for lv in range(1, 5)]}
    return pages, combo


def items():
    path = "res/data/config/item/StdItems100.json"
    with open(path, encoding="utf-8") as f:
        page = json.load(f)
    for iid, name, colour, desc in ((50090, "神墟晶石", 4, "提升神墟神器星级"), (50091, "神墟灵丹", 4, "提升神墟神器属性"),
                                     (50092, "神墟仙丹", 5, "按比例提升神墟神器属性")):
        page[str(iid)] = {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": colour, "dealPrice": 0,
                          "dealType": 0, "desc": "{c=fff6c7}" + desc, "equipIdentifyPrice": 0, "friendly": 0,
                          "getPath": "{c=fff6c7}【商城】", "icon": iid, "id": iid, "level": 1, "link": -1, "name": name,
                          "sellBasePrice": 0, "sellDefaultPrice": 0, "sellType": 0, "specialSmeltGainType": 0,
                          "time": 0, "type": 0}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(OUT, "ArtifactsConf.json"), ARTIFACTS)
    write(os.path.join(OUT, "ArtifactsStoneConf.json"), [stone_row(*s) for s in STONES])
    write(os.path.join(OUT, "ShenxuConf.json"), SHENXU)
    pages, combo = skills()
    for page, rows in pages.items():
        write("res/data/config/skill/SkillConfig{}.json".format(page), rows)
    with open("res/data/config/skill/SkillConfig20.json", encoding="utf-8") as f:
        p20 = json.load(f)
    p20["402"] = combo
    with open("res/data/config/skill/SkillConfig20.json", "w", encoding="utf-8") as f:
        json.dump(p20, f, ensure_ascii=False, indent=1)
        f.write("\n")
    items()
