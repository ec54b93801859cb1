#!/usr/bin/env python3
"""Writes the children's data tables: the five tables under
res/data/config/baby (blessing thresholds, stages, skill ladder, looks, idle
talk), the two curse-seal tables under res/data/config/zhouyin, the child
trial table res/data/config/fuben/childfbconf.json, and the item templates
the children's pages use (growth material, look token, seal material and
pills, trial reward, extra child equipment). Our own numbers. Run from the
repository root; it rewrites the same files on every run."""
import json
import os

BABY = "res/data/config/baby"
ZHOUYIN = "res/data/config/zhouyin"
FUBEN = "res/data/config/fuben"
ITEMS = "res/data/config/item"

GROW_ITEM = 38067
LOOK_ITEM = 65054
SEAL_ITEM = 38071
SEAL_ITEM_2 = 38075
XIANDAN = 38072
LINGDAN = 38073
TRIAL_BOX = 42617
# The child's normal attack and the joint skill of child and parent: the skill records of the world.
CHILD_ATTACK = 502
CHILD_JOINT = 501
TALK = ["爹娘，等等我！", "我也要去打怪！", "这里好好玩呀。", "我长大了要保护你们！"]


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- the child ----

# Grades per (age, period), in order: the first rows as shipped, then runs of our own.
RUNS = [(1, 1, [30, 40, 40, 50, 50, 100]), (1, 2, [60, 60, 80, 80, 100, 200]), (1, 3, [90, 90, 120, 120, 150])]
for n, (age, period) in enumerate([(1, 4), (2, 1), (2, 2), (2, 3), (2, 4), (3, 1), (3, 2), (3, 3), (3, 4)]):
    base = 160 + 40 * n
    RUNS.append((age, period, [base, base, base + 20, base + 20, base + 60, base + 120]))


def child_grades():
    rows = []
    for age, period, needs in RUNS:
        for need in needs:
            rows.append({"index": len(rows) + 1, "age": age, "period": period, "needBless": need})
    return rows


def child_stage(row):
    g = row["index"]
    first = {1: (3600, 1200, 24000), 2: (3840, 1280, 25600), 3: (4110, 1370, 27400)}
    attack, defence, life = first.get(g, (3600 + 270 * (g - 1), 1200 + 90 * (g - 1), 24000 + 1800 * (g - 1)))
    attrs = [{"type": 5, "value": float(attack)}, {"type": 7, "value": float(defence)},
             {"type": 3, "value": float(life)}]
    if g >= 25:
        attrs.append({"type": 9, "value": float(10 * (g - 24))})
    return {"index": g, "attrs": attrs, "item": {"count": 1 if g < 25 else 2, "ids": [GROW_ITEM]},
            "money": {"count": 0, "type": 0}, "needBless": row["needBless"], "modelId": 1000, "skillId": CHILD_ATTACK}


def baby_tables():
    grades = child_grades()
    write(os.path.join(BABY, "babyBlessConf.json"), {"stages": grades})
    write(os.path.join(BABY, "babyStageConf.json"), {
        "adoptConf": [{"value": 3}, {"value": 288}], "battleNeed": 25, "xiakeId": 1100,
        "stages": [child_stage(r) for r in grades]})
    ladder = [{"needStage": s, "newLevel": 1, "togetherSkillLevel": 0} for s in range(1, 14)]
    ladder += [{"needStage": 24, "newLevel": 1, "togetherSkillLevel": 1},
               {"needStage": 45, "newLevel": 2, "togetherSkillLevel": 2},
               {"needStage": len(grades), "newLevel": 3, "togetherSkillLevel": 3}]
    write(os.path.join(BABY, "babySkillConf.json"), {
        "skills": [{"skillId": CHILD_ATTACK, "togetherSkillId": CHILD_JOINT, "levelInfo": ladder}], "systemName": "xiakeskill"})
    write(os.path.join(BABY, "BabyHuanHuaConf.json"), {"stage": 1, "models": {"1001": {
        "modelId": 1001, "name": "小小忍者", "needItem": LOOK_ITEM, "needItemCount": 1,
        "attrs": [{"type": 3, "value": 50000.0}, {"type": 5, "value": 7500.0}, {"type": 7, "value": 2500.0}],
        "skillId": 0, "skillLevel": 0, "skillObject": 0, "expireTime": 0}}})
    write(os.path.join(BABY, "babyTalkStrConf.json"), TALK)


# ---- the curse seal ----

NAMES = ["掣电", "建木", "息壤", "焚日", "玄冰"]
TOP_SEAL = 60


def seal_stage(g):
    first = {1: (5000, 750, 250), 2: (10340, 1550, 517)}
    life, attack, defence = first.get(g, (5000 + 5340 * (g - 1), 750 + 800 * (g - 1), 250 + 267 * (g - 1)))
    tier = (g + 4) // 5
    row = {"attrs": [{"type": 3, "value": float(life)}, {"type": 5, "value": float(attack)},
                     {"type": 7, "value": float(defence)}],
           "item": {"count": 1 if g <= 20 else 2, "ids": [SEAL_ITEM] if g <= 20 else [SEAL_ITEM_2, SEAL_ITEM]},
           "LingDanUseTimeLimit": 0 if g <= 2 else 5 * tier,
           "XianDanUseTimeLimit": 0 if g <= 5 else 3 * tier,
           "modelId": tier, "money": {"count": 0, "type": 0}, "name": "%d阶%s" % (tier, NAMES[(g - 1) % 5]),
           "needBless": 0,
           "tip": "{c=ffffff}%s的子女咒印进阶为{c=ff0000}%s{c=ffffff}，战力提升%s",
           "tip1": "{c=ffffff}%s的子女咒印进阶为{c=ff0000}%s{c=ffffff}，战力提升%s {link=89}"}
    if g >= 6:
        row["specialAttr"] = [{"type": 25, "value": float(100 * tier)}]
    return row


def zhouyin_tables():
    write(os.path.join(ZHOUYIN, "ZhouYinStageConf.json"), {
        "lingDanItemId": LINGDAN, "xiandanItemId": XIANDAN,
        "LingDanBaseAttr": [{"type": 3, "value": 800.0}, {"type": 5, "value": 120.0}, {"type": 7, "value": 40.0}],
        "XianDanBaseProp": 0.01, "zhouYinName": NAMES, "stages": [seal_stage(g) for g in range(1, TOP_SEAL + 1)]})
    write(os.path.join(ZHOUYIN, "ZhouYinBlessConf.json"), {
        "noClearStage": 11, "tempAttrs": [],
        "stages": [{"needBless": 20 + 10 * g} for g in range(1, TOP_SEAL + 1)]})


# ---- the child trial ----

def trial_table():
    waves1 = [(10, "玩性", 3600), (1, "淘气", 3700), (10, "玩性", 3601), (1, "顽皮", 3701), (10, "玩性", 3602),
              (1, "叛逆", 3702)]
    waves2 = [(15, "贪玩", 3603), (1, "捣蛋", 3703), (15, "贪玩", 3604), (1, "逆反", 3704)]

    def goals(waves):
        return [{"count": c, "desc": d, "mid": m, "posx1": 10, "posx2": 40, "posy1": 10, "posy2": 30}
                for c, d, m in waves]
    write(os.path.join(FUBEN, "childfbconf.json"), [
        {"fbIndex": 1, "fbName": "养\n育\n试\n炼", "fbid": 65, "fight": 400000, "gameTime": 300,
         "challengeCount": 2, "buyCntMoneyType": 3, "buyCntMoneyValue": 20, "delayTime": 10, "openLevel": 115,
         "goals": goals(waves1),
         "passRewards": [{"type": 0, "id": TRIAL_BOX, "count": 1}, {"type": 0, "id": GROW_ITEM, "count": 1},
                         {"type": 2, "id": 0, "count": 500000}],
         "scoreConfig": [{"throughTime": 300}, {"throughTime": 200}, {"throughTime": 120}]},
        {"fbIndex": 2, "fbName": "成\n长\n试\n炼", "fbid": 66, "fight": 800000, "gameTime": 300,
         "challengeCount": 2, "buyCntMoneyType": 3, "buyCntMoneyValue": 40, "delayTime": 10, "openLevel": 130,
         "goals": goals(waves2),
         "passRewards": [{"type": 0, "id": TRIAL_BOX, "count": 2}, {"type": 0, "id": GROW_ITEM, "count": 2},
                         {"type": 2, "id": 0, "count": 900000}],
         "scoreConfig": [{"throughTime": 300}, {"throughTime": 210}, {"throughTime": 150}]}])


# ---- item templates ----

def template(item_id, name, item_type, color, desc, conds=(), attrs=()):
    return {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": color, "conds": list(conds),
            "dealPrice": 0, "dealType": 0, "desc": desc, "equipIdentifyPrice": 0, "friendly": 0, "getPath": "",
            "icon": item_id, "id": item_id, "level": 1, "link": 0, "name": name, "sellBasePrice": 0,
            "sellDefaultPrice": 0, "sellType": 0, "specialSmeltGainType": 0, "staitcAttrs": list(attrs), "time": 0,
            "type": item_type}


def add_items(rows):
    by_file = {}
    for row in rows:
        by_file.setdefault(row["id"] // 500, []).append(row)
    for n, items in by_file.items():
        path = os.path.join(ITEMS, "StdItems%d.json" % n)
        doc = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        for row in items:
            doc[str(row["id"])] = row
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


def items():
    cond = lambda g: [{"cond": 1, "value": g}]  # noqa: E731
    add_items([
        template(GROW_ITEM, "养育丹", 82, 3, "{c=fff6c7}子女养育进阶所需"),
        template(LOOK_ITEM, "忍者幻化卡", 82, 4, "{c=fff6c7}激活子女幻化小小忍者"),
        template(SEAL_ITEM, "咒印石", 82, 3, "{c=fff6c7}咒印进阶所需"),
        template(SEAL_ITEM_2, "咒印晶", 82, 4, "{c=fff6c7}高阶咒印进阶所需"),
        template(XIANDAN, "神纹仙果", 82, 4, "{c=fff6c7}提升咒印属性百分比"),
        template(LINGDAN, "神纹灵果", 82, 3, "{c=fff6c7}提升咒印属性"),
        template(TRIAL_BOX, "试炼宝箱", 82, 3, "{c=fff6c7}子女试炼奖励"),
        template(9003, "虎头冠", 70, 3, "", cond(7), [{"type": 3, "value": 900.0}, {"type": 5, "value": 90.0}]),
        template(9004, "麒麟锁", 71, 4, "", cond(40), [{"type": 3, "value": 3000.0}, {"type": 5, "value": 300.0}]),
        template(9503, "咒印·玄天", 177, 4, "", cond(6),
                 [{"type": 5, "value": 1200.0}, {"type": 7, "value": 1200.0}]),
    ])


if __name__ == "__main__":
    baby_tables()
    zhouyin_tables()
    trial_table()
    items()
