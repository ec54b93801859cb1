#!/usr/bin/env python3
"""Writes the magic-treasure tables of this folder: fabaoList.json (the
treasure table: every treasure row in order, normal ones at the positions of
their ids, then the awakened versions, and the gain rules), fabaoSkill.json
(the anger rows and skill-name pictures of the treasure skills),
fabaoConfig.json (formation, skill-book and pavilion tables), and the two
tables no window reads (fabaorecycleconf.json, fabaozhenyi.json). Run from
this folder; the output is committed and the same on every run. The
treasures' passive skills go into the skill table's page of their ids
(../skill/SkillConfig6.json) and their stories into ../skill/skilldescribe.json."""
import json

LIFE, ATTACK, DEFENCE = 3, 5, 7
MATERIAL = 38001          # the training material of every treasure
TOKEN = 60000             # the item that activates or awakens a treasure

# id, name, relateID, modelID, quality, stages, stars per stage, skill rows,
# passive skills, their unlock stages
NORMAL = [
    (1, "诛仙剑", 101, 1003, 4, 3, 5, [(101, 1)], [125, 122, 123, 124], [1, 10, 20, 30]),
    (2, "昆仑镜", 102, 1014, 3, 12, 2, [(102, 1)], [126, 121, 128, 125], [1, 3, 6, 9]),
    (3, "炼妖壶", 103, 1001, 2, 3, 5, [(101, 2), (102, 1)], [127, 123, 128, 122], [1, 2, 3, 4]),
    (4, "东皇钟", 104, 1015, 4, 3, 5, [(102, 1)], [122, 125, 127, 124], [1, 2, 3, 4]),
    (5, "轩辕剑", 105, 1004, 5, 3, 5, [(101, 1)], [121, 126, 124, 127], [1, 2, 3, 4]),
    (6, "盘古斧", 106, 1016, 5, 3, 5, [(102, 1)], [123, 121, 126, 128], [1, 2, 3, 4]),
]
# The passive skills that the treasures' stages unlock (ids 121 to 128, a
# page of the skill table of their own): id, name, what it gives, its story.
PASSIVES = [
    (121, "法宝·锋芒", "攻击提高3%", "法宝锋芒外露，助主人攻伐。"),
    (122, "法宝·金甲", "防御提高3%", "法宝化作金甲，护住主人周身。"),
    (123, "法宝·长生", "生命上限提高3%", "法宝灵气滋养，延年益寿。"),
    (124, "法宝·通灵", "每次攻击额外回复1点怒气", "法宝与主人心意相通，怒气更易积聚。"),
    (125, "法宝·护主", "受到的伤害降低3%", "法宝自行护主，挡下来袭的攻击。"),
    (126, "法宝·破妄", "暴击提高3%", "法宝看破虚妄，直击要害。"),
    (127, "法宝·镇邪", "对怪物的伤害提高5%", "法宝镇压邪祟，降妖更易。"),
    (128, "法宝·聚灵", "打怪获得的经验提高5%", "法宝聚拢天地灵气，修行更快。"),
]
HIGH_NAMES = {101: "诛仙剑·觉醒", 102: "昆仑镜·觉醒", 103: "炼妖壶·觉醒", 104: "东皇钟·觉醒", 105: "轩辕剑·觉醒",
              106: "盘古斧·觉醒"}
# the gain rule of every treasure: way, value, window id, condition text
GAINS = {
    1: (1, 10, 0, "角色等级达到10级"),
    2: (4, 3, 0, "VIP3可激活"),
    3: (5, TOKEN, 0, "使用法宝令·青莲激活"),
    4: (1, 30, 0, "角色等级达到30级"),
    5: (4, 5, 0, "VIP5可激活"),
    6: (5, TOKEN, 0, "使用法宝令·青莲激活"),
    101: (5, TOKEN, 0, "使用法宝令·青莲觉醒"),
    102: (0, 0, 1, "参与百倍返利活动获得"),
    103: (4, 6, 0, "VIP6可觉醒"),
    104: (0, 0, 2, "参与运营活动获得"),
    105: (5, TOKEN, 0, "使用法宝令·青莲觉醒"),
    106: (0, 0, 1, "参与百倍返利活动获得"),
}


def star_rows(stages, stars, high):
    """Attribute totals of every step; row 1 of the first treasure is
    (stage 1, star 0): life 5000, attack 750, defence 250, then attack 850."""
    rows = []
    boost = 1.3 if high else 1.0
    step = 0
    for stage in range(1, stages + 1):
        for star in range(stars):
            attack = 750 + 100 * step + 250 * (stage - 1)
            defence = 250 + 40 * (step // 2) + 80 * (stage - 1)
            life = 5000 + 1000 * (stage - 1) + 200 * (step // 2)
            rows.append({
                "stage": stage, "starNum": star,
                "attrs": [{"type": LIFE, "value": int(life * boost)}, {"type": ATTACK, "value": int(attack * boost)},
                          {"type": DEFENCE, "value": int(defence * boost)}],
                "item": {"id": MATERIAL, "count": stage},
                "money": {"type": 0, "count": 0},
            })
            step += 1
    return rows


def tupo_rows(stages, quality):
    return [{"type": 1, "quality": quality, "stage": s, "attrs": [{"type": ATTACK, "value": 200 * s}]}
            for s in range(1, stages + 1)]


def row(tid, kind, name, relate, model, quality, stages, stars, skills, passives, unlocks):
    return {
        "id": tid, "type": kind, "name": name, "relateID": relate, "modelID": model, "quality": quality,
        "skillConf": [{"skillId": s, "skillLevel": lv} for s, lv in skills],
        "starConf": star_rows(stages, stars, kind == 2),
        "tupoConf": tupo_rows(stages, quality),
        "skillId": passives, "jihuostage": unlocks,
        "assistSkillType": 1, "xiliandan_cost": 1, "majorSkillID": skills[0][0],
        "attrs": [{"type": 1, "quality": quality}], "expConf": [100],
    }


fabaos = []
for tid, name, relate, model, quality, stages, stars, skills, passives, unlocks in NORMAL:
    fabaos.append(row(tid, 1, name, relate, model, quality, stages, stars, skills, passives, unlocks))
for tid, name, relate, model, quality, stages, stars, skills, passives, unlocks in NORMAL:
    high_skills = [(skills[0][0], 1), (102 if skills[0][0] == 101 else 101, 1)]
    fabaos.append(row(relate, 2, HIGH_NAMES[relate], tid, model + 1, min(quality + 1, 6), stages, stars, high_skills,
                      passives, unlocks))
gains = [{"fabaoId": k, "gainway": w, "value": v, "winId": win, "desc": d} for k, (w, v, win, d) in GAINS.items()]
fabaoconf = {"fabaos": fabaos, "gainConf": gains, "exp_point": 10, "peiyangdan_id": MATERIAL, "xiliandan_id": 38002}

KIND_A = ("角色每次攻击回复1点", 1, 0)
KIND_B = ("每秒回复3点怒气", 0, 3)
SKILLS = [(101, 101, KIND_A), (102, 101, KIND_A), (103, 102, KIND_B), (113, 102, KIND_B), (141, 105, KIND_B),
          (142, 105, KIND_B), (135, 104, KIND_B), (136, 104, KIND_B), (147, 106, KIND_A), (148, 106, KIND_A),
          (105, 103, KIND_A), (130, 103, KIND_A), (111, 111, KIND_A), (114, 111, KIND_A)]
skillconf = {"skillInfoConf": [{"skillId": s, "path": p, "desc": k[0], "maxAnger": 100, "skillAddAnger": k[1],
                                "timerAddAnger": k[2]} for s, p, k in SKILLS]}

fazhen = {
    "extra_attr_conf": [{"quality": 1, "extra_attr": [
        {"count": c, "attrs": [{"type": ATTACK, "value": 240 * c}, {"type": DEFENCE, "value": 80 * c},
                               {"type": LIFE, "value": 1600 * c}]} for c in range(1, 5)]}],
    "fazhenConf": [{"max_slot_count": n, "name": "%d星法阵" % n, "consume_money": 1000 * n} for n in range(1, 4)],
    "rewardConf": [{"count": 3, "desc": "三件法宝上阵"}],
}
fights = [4000, 20000, 61000, 143000, 328000]
skillbook = {
    "majorSkillConf": [{"id": n, "majorFightConf": [{"level": lv, "need_fight": fights[lv - 2]}
                                                    for lv in range(2, n + 1)]} for n in range(2, 7)],
    "skills": [{"skillId": 101, "skillType": 1}, {"skillId": 102, "skillType": 2}],
    "skillBookConf": [{"itemID": 38003}],
    "skillBuffConf": [{"skillId": 101, "level": 1, "attrs": 120}],
}
yibaoge = {
    "daiquanID": 42003,
    "one_consume": [{"type": 3, "count": 100}], "ten_consume": [{"type": 3, "count": 880}],
    "yibaogeChou": [{"index": i, "id": [{"Id": MATERIAL, "count": 1}], "israre": 1 if i == 4 else 0, "type": 1,
                     "weight": w} for i, w in [(1, 3333), (2, 2777), (3, 2222), (4, 150), (5, 8), (7, 3333),
                                               (8, 2777)]],
}
recycle = {
    "expRecyclingPercent": 50,
    "xilianRecycling": [{"skillLevel": lv, "num": n} for lv, n in enumerate([0, 1, 2, 4, 8, 16, 32])],
    "zizhiRecycling": [{"quality": q, "awards": [{"type": 0, "id": 38002 if q == 1 else 38001,
                                                  "count": 1 if q == 1 else 2 ** (q - 2), "bind": 1}]}
                       for q in range(1, 7)],
}
zhenyi = {
    "attr_target_score": 20,
    "attrszhenyi": [{"quality": q, "score": s} for q, s in zip(range(1, 6), ["1.0", "2.0", "4.0", "7.0", "8.0"])],
    "skillscore": [{"level": lv, "score": lv} for lv in range(1, 7)],
    "skillzhenyi": [{"level": lv, "skill_target_score": t} for lv, t in zip(range(1, 7), [2, 5, 8, 11, 14, 17])],
}

for name, doc in (("fabaoList", fabaoconf), ("fabaoSkill", skillconf),
                  ("fabaoConfig", {"fazhenconf": fazhen, "fabaoSkillconf": skillbook, "yibaogeconf": yibaoge}),
                  ("fabaorecycleconf", recycle), ("fabaozhenyi", zhenyi)):
    with open(name + ".json", "w", encoding="utf-8") as f:
        if name == "fabaoList":
            # one treasure row, or one gain rule, a line
            f.write("{\n")
            keys = list(doc)
            for k in keys:
                value = doc[k]
                if isinstance(value, list):
                    lines = ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in value)
                    f.write(' "%s": [\n%s\n ]' % (k, lines))
                else:
                    f.write(' "%s": %s' % (k, json.dumps(value)))
                f.write(",\n" if k != keys[-1] else "\n")
            f.write("}\n")
        else:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


# The passive skills in the skill table: one level each, the level text being
# what the passive gives; the story is the skill tip's main text.
skill_page = {str(sid): {"id": sid, "name": name, "iconID": sid,
                         "skillSubLevel": [{"cooldownTime": 0, "desc": gives, "getDesc": "法宝升阶可激活"}]}
              for sid, name, gives, _story in PASSIVES}
assert all(sid // 20 == 6 for sid, *_ in PASSIVES), "one page of twenty ids"
with open("../skill/SkillConfig6.json", "w", encoding="utf-8") as f:
    json.dump(skill_page, f, ensure_ascii=False, indent=1)
    f.write("\n")
with open("../skill/skilldescribe.json", encoding="utf-8") as f:
    describe = json.load(f)
for sid, _name, _gives, story in PASSIVES:
    describe[str(sid)] = {"describe": story}
with open("../skill/skilldescribe.json", "w", encoding="utf-8") as f:
    json.dump(dict(sorted(describe.items(), key=lambda kv: int(kv[0]))), f, ensure_ascii=False, indent=1)
    f.write("\n")
