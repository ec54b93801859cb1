#!/usr/bin/env python3
"""Writes the soul blade and spirit shield tables of this folder
(knifeconf.json, aegisconf.json: 12 grade rows, four stages, each row with
seven star entries) and adds the materials of the soul weapons,
transformations, holy artifacts and gloves to the item page
res/data/config/item/StdItems100.json (ids 50200 to 50239). Run from the
repository root; the output is committed and the same on every run."""
import json

LIFE, ATTACK, DEFENCE = 3, 5, 7
ROWS = 12
NAMES = ["青锋", "赤霄", "龙渊", "太阿"]
SHIELD_NAMES = ["玄龟", "青鸾", "麒麟", "白泽"]

# id: (name, icon kind, quality colour, description)
ITEMS = {
    50200: ("无限手套", "glove", 5, "装备后可镶嵌宝石"),
    50201: ("力量宝石", "gem", 4, "镶嵌在无限手套上"),
    50202: ("空间宝石", "gem", 4, "镶嵌在无限手套上"),
    50203: ("现实宝石", "gem", 4, "镶嵌在无限手套上"),
    50204: ("灵魂宝石", "gem", 4, "镶嵌在无限手套上"),
    50205: ("时间宝石", "gem", 4, "镶嵌在无限手套上"),
    50206: ("心灵宝石", "gem", 4, "镶嵌在无限手套上"),
    50210: ("魂刃激活石", "stone", 4, "激活魂刃"),
    50211: ("淬炼石", "stone", 3, "魂刃、灵盾淬炼材料"),
    50212: ("突破石", "stone", 4, "魂刃、灵盾突破材料"),
    50213: ("魂刃灵丹", "pill", 4, "使用后增加魂刃属性"),
    50214: ("灵盾激活石", "stone", 4, "激活灵盾"),
    50215: ("灵盾灵丹", "pill", 4, "使用后增加灵盾属性"),
    50220: ("神变令", "card", 4, "激活神变、提升神变星级"),
    50221: ("幻装石", "stone", 4, "激活、提升神变装备"),
    50230: ("圣器之魂", "stone", 5, "激活圣器"),
    50231: ("图腾石", "stone", 4, "激活圣器图腾"),
    50232: ("附魂石", "stone", 4, "提升圣器附魂"),
}


def item_row(iid, name, colour, desc):
    return {"IdentifyLevel": 1, "canSmelt": False, "colGroup": 0, "color": colour, "dealPrice": 0, "dealType": 0,
            "desc": "{c=fff6c7}" + desc, "equipIdentifyPrice": 0, "friendly": 0, "getPath": "{c=fff6c7}【商城】",
            "icon": iid, "id": iid, "level": 1, "link": -1, "name": name, "sellBasePrice": 0,
            "sellDefaultPrice": 0, "sellType": 0, "specialSmeltGainType": 0, "time": 0, "type": 0}


def twin(names, first_attr, first_unit, skills, active_item, pill):
    rows = []
    for g in range(1, ROWS + 1):
        stage = (g - 1) // 3 + 1
        base = 200 * g
        attrs = [{"type": first_attr, "value": first_unit * g}, {"type": ATTACK, "value": base},
                 {"type": DEFENCE, "value": base // 2}]
        stars = []
        for s in range(7):
            stars.append({"attrs": [{"type": a["type"], "value": a["value"] // 10 * s} for a in attrs],
                          "progress": 50 + 10 * stage, "progressCount": 1 + stage})
        skill = []
        if g in skills:
            skill = [{"skillId": skills[g][0], "level": skills[g][1]}]
        rows.append({"name": names[stage - 1], "attrs": attrs, "star": stars, "needCount": stage + 1,
                     "lingdanCount": 0 if g < 7 else 10 * (stage - 2), "skill": skill})
    return {"step": rows, "activeItem": [{"id": active_item, "count": 1}], "progressItemId": 50211,
            "stepItemId": 50212, "lingdanId": pill,
            "lingdanAttr": [{"type": ATTACK, "value": 2.5}, {"type": LIFE, "value": 50}, {"type": DEFENCE, "value": 12}]}


# The twins' passive skills: id -> (name, level texts, main description).
SKILLS = {
    751: ("魂刃·破军", ["攻击时有5%几率造成额外伤害", "攻击时有8%几率造成额外伤害"], "魂刃之力，破敌锋芒。"),
    752: ("魂刃·斩魄", ["暴击伤害提升3%", "暴击伤害提升6%"], "魂刃斩魄，一击必杀。"),
    753: ("魂刃·噬魂", ["击杀回复生命2%"], ""),
    757: ("灵盾·守护", ["受到伤害减少%d点", "受到伤害减少%d点", "受到伤害减少%d点"], "灵盾护体，万法不侵。"),
    758: ("灵盾·反震", ["反弹伤害3%"], "灵盾反震，以彼之道。"),
}


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    # The blade brings skill 751 at stage 1 (raised at grade 2), 752 at stage 2 (real grade 4), and 753 only
    # at a stage's second row (not listed); the shield brings 757 at stage 1 (level 2 at grade 6) and 758 at stage 3.
    write("res/data/config/hunrenlingdun/knifeconf.json",
          twin(NAMES, LIFE, 2000, {1: (751, 1), 2: (751, 2), 4: (752, 1), 8: (753, 1), 10: (752, 2)}, 50210, 50213))
    write("res/data/config/hunrenlingdun/aegisconf.json",
          twin(SHIELD_NAMES, LIFE, 2500, {1: (757, 1), 6: (757, 2), 7: (758, 1)}, 50214, 50215))
    shard = {}
    for sid, (name, levels, _describe) in SKILLS.items():
        shard[str(sid)] = {"id": sid, "name": name, "iconID": sid,
                           "skillSubLevel": [{"cooldownTime": 0, "desc": t} for t in levels]}
    write("res/data/config/skill/SkillConfig37.json", shard)
    describe_file = "res/data/config/skill/skilldescribe.json"
    describe = json.load(open(describe_file, encoding="utf-8"))
    for sid, (_name, _levels, text) in SKILLS.items():
        if text:
            describe[str(sid)] = {"describe": text}
    write(describe_file, dict(sorted(describe.items(), key=lambda kv: int(kv[0]))))
    page = "res/data/config/item/StdItems100.json"
    items = json.load(open(page, encoding="utf-8"))
    for iid, (name, _kind, colour, desc) in sorted(ITEMS.items()):
        items[str(iid)] = item_row(iid, name, colour, desc)
    write(page, items)
