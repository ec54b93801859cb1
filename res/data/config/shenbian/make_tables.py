#!/usr/bin/env python3
"""Writes the transformation tables of this folder: shenbianconf.json (one row
per transformation, ids equal to positions: the figure's model, the main
skill, the name and the star table with the material, the attributes and the
skill list of every star) and huanzhuangconf.json (the six equipment
positions of each transformation with their star tables); and the
transformations' skills into the skill pages (their levels' texts, which the
skill tip shows) and their descriptions into skilldescribe.json. Run from the
repository root; the output is committed and the same on every run."""
import json

LIFE, ATTACK, DEFENCE, CRIT = 3, 5, 7, 9
TOKEN, EQUIP_STONE = 50220, 50221

# id, name, model, main skill, star count, skill list per star (skill, passive)
ROWS = [
    (1, "天罡神变", 3001, 601, 3, {1: [(601, 0), (602, 0), (603, 1)], 2: [(601, 0), (602, 0), (604, 0)],
                                   3: [(601, 0), (602, 0), (604, 0), (603, 1)]}),
    (2, "九幽魔变", 3002, 611, 3, {1: [(611, 0), (612, 0)], 2: [(611, 0), (612, 0)], 3: [(611, 0), (612, 0)]}),
    (3, "玄武真身", 3003, 611, 2, {1: [(611, 0), (612, 0)], 2: [(611, 0), (612, 0), (603, 1)]}),
    (4, "朱雀法相", 3004, 652, 2, {1: [(652, 0), (653, 0)], 2: [(652, 0), (653, 0), (651, 1)]}),
    (5, "麒麟圣体", 3005, 652, 4, {1: [(651, 1), (652, 0), (653, 0)], 2: [(651, 1), (652, 0), (653, 0)],
                                   3: [(651, 1), (652, 0), (653, 0), (601, 0), (602, 0), (604, 0)],
                                   4: [(651, 1), (652, 0), (653, 0), (601, 0), (602, 0), (604, 0)]}),
]


def shenbian():
    out = []
    for tid, name, model, skill, stars, skills in ROWS:
        table = []
        for s in range(1, stars + 1):
            table.append({"star": s, "item": {"ids": [TOKEN], "count": s},
                          "attrs": [{"type": LIFE, "value": 8000 * s * tid}, {"type": ATTACK, "value": 800 * s * tid},
                                    {"type": DEFENCE, "value": 400 * s * tid}],
                          "skillList": [{"skillId": k, "level": s, "isBeiDong": bool(p)} for k, p in skills[s]]})
        out.append({"id": tid, "modeId": model, "skillId": skill, "desc": name, "huashenconf": table})
    return out


def huanzhuang():
    out = []
    for tid, name, _model, _skill, _stars, _skills in ROWS:
        positions = []
        for pos in range(1, 7):
            kind = (LIFE, ATTACK, DEFENCE)[(pos - 1) % 3]
            top = 3 if pos != 6 else 1
            table = [{"item": {"ids": [EQUIP_STONE], "count": s}, "attrs": [{"type": kind, "value": 300 * s * tid}]}
                     for s in range(1, top + 1)]
            positions.append({"equipId": 109 + pos, "huanzhuangstarconf": table})
        out.append({"id": tid, "desc": name, "posconf": positions})
    return out


# The transformations' skills (the skill lists above name them): name, passive,
# what a level does (from the level), how the next level is reached, and the
# skill's description. Four levels: a skill's level is the star it is listed at.
LEVELS = 4
SKILLS = {
    601: ("变身·斩", False, "对前方敌人造成{}%攻击的伤害", "神变星级提升后升级", "神变后挥出的重斩。"),
    602: ("变身·破", False, "对周围敌人造成{}%攻击的伤害并击退", "神变星级提升后升级", "神变后震破四周的一击。"),
    603: ("变身·护体", True, "神变期间防御提高{}%", "神变星级提升后升级", "神变期间护住周身的被动技能。"),
    604: ("变身·裂空", False, "对前方远处敌人造成{}%攻击的伤害", "神变二星后领悟", "神变二星后领悟的远击。"),
    611: ("魔变·噬魂", False, "对前方敌人造成{}%攻击的伤害并吸取生命", "神变星级提升后升级", "九幽之力凝成的噬魂一击。"),
    612: ("魔变·幽冥", False, "对周围敌人造成{}%攻击的伤害并减速", "神变星级提升后升级", "召出幽冥之气缠绕四周。"),
    651: ("圣体·不灭", True, "神变期间生命上限提高{}%", "神变星级提升后升级", "圣体护身的被动技能。"),
    652: ("法相·焚天", False, "对前方敌人造成{}%攻击的火焰伤害", "神变星级提升后升级", "朱雀真火焚烧前方。"),
    653: ("法相·炎翼", False, "对周围敌人造成{}%攻击的火焰伤害", "神变星级提升后升级", "展开炎翼扫过四周。"),
}


# The blow of an active skill that its page does not give one: a hit on the
# target, as 变身·斩 strikes.
BLOW = {"cooldownTime": 3000, "actRange": [{"actions": [{"act": 1, "effect": 0}],
                                            "specialHurt": [{"delay": 0, "effectID": 0, "onBody": 1, "dir": 1}]}]}


def skill_levels(sid, old):
    """The skill's levels: each level's own fields where the skill page has
    them (its cooldown and hits), with the level's texts."""
    _name, passive, does, reach, _describe = SKILLS[sid]
    levels = []
    for lv in range(1, LEVELS + 1):
        base = dict(old[lv - 1]) if lv <= len(old) else (dict(old[-1]) if old else
                                                         ({"cooldownTime": 0} if passive else json.loads(json.dumps(BLOW))))
        base["desc"] = does.format((5 if passive else 120) * lv + (0 if passive else 30 * (lv - 1)))
        base["getDesc"] = reach
        levels.append(base)
    return levels


def write_skills():
    pages = {}
    for sid in SKILLS:
        pages.setdefault(sid // 20, []).append(sid)
    for shard, ids in sorted(pages.items()):
        path = "res/data/config/skill/SkillConfig%d.json" % shard
        try:
            page = json.load(open(path, encoding="utf-8"))
        except FileNotFoundError:
            page = {}
        for sid in ids:
            old = page.get(str(sid), {})
            page[str(sid)] = dict(old, id=sid, name=SKILLS[sid][0], iconID=sid,
                                  skillSubLevel=skill_levels(sid, old.get("skillSubLevel", [])))
        write(path, dict(sorted(page.items(), key=lambda kv: int(kv[0]))))
    describe_file = "res/data/config/skill/skilldescribe.json"
    describe = json.load(open(describe_file, encoding="utf-8"))
    for sid, (_name, _passive, _does, _reach, text) in SKILLS.items():
        describe[str(sid)] = {"describe": text}
    write(describe_file, dict(sorted(describe.items(), key=lambda kv: int(kv[0]))))


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("res/data/config/shenbian/shenbianconf.json", shenbian())
    write("res/data/config/shenbian/huanzhuangconf.json", huanzhuang())
    write_skills()
