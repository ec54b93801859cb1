#!/usr/bin/env python3
"""Writes the stage tables of the seven advancement lines (our own small rows
in the shared shape: mounts/mountStageConf.json, wing/wingStageConf.json,
shenbing/shenbingStageConf.json, pet/xiakeStageConf.json,
faqi/zunbaoStageConf.json, zhanqi/zhanqiStageConf.json,
yingji/yingjiStageConf.json), the magic implement's further tables
(faqi/FaQiHuanHuaConf.json, faqi/faqiSkillConf.json, faqi/zunbaoBlessConf.json)
and the direct-rise item table item/StageUpItemGeneralConf.json. Run from the
repository root; it rewrites the same files on every run."""
import json
import os

CONFIG = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TIP = "{c=ffd76a}%s{c=ffffff}的%s进阶为%s"
# folder, table, kind, pill ids (lingdan, xiandan), materials, fourth type, first name, line name
LINES = [("mounts", "mountStageConf", 1, 31003, 31002, 31001, 31000, None, "蓝焰", "坐骑"),
         ("wing", "wingStageConf", 2, 33003, 33002, 33001, 33000, 11, "月影白灵", "仙羽"),
         ("shenbing", "shenbingStageConf", 3, 34003, 34002, 34001, 34000, 13, "松纹剑", "神兵"),
         ("pet", "xiakeStageConf", 4, 32003, 32002, 32001, 32000, None, "仙灵", "灵宠"),
         ("faqi", "zunbaoStageConf", 5, 35003, 35002, 35001, 35000, 21, "狱火灵气", "法器"),
         ("zhanqi", "zhanqiStageConf", 6, 36003, 36002, 36001, 36000, 9, "辟水绕光", "剑气"),
         ("yingji", "yingjiStageConf", 7, 37003, 37002, 37001, 37000, 23, "月影靴灵", "影迹")]
NUMERALS = ["一", "二", "三", "四", "五", "六"]


def save(folder, name, doc):
    path = os.path.join(CONFIG, folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def stage_rows(folder, fourth, first_name, line_name, m1, m2):
    rows = []
    base = 1001 if folder == "shenbing" else 1000
    for s in range(1, 6):
        k = 1 if s == 1 else (4 if s == 2 else 4 * s - 4)
        attrs = [{"type": 3, "value": 3400 * k - (0 if s < 3 else 0)}, {"type": 5, "value": 500 * k},
                 {"type": 7, "value": 170 * k}]
        if s == 2:
            attrs = [{"type": 3, "value": 13400}, {"type": 5, "value": 2000}, {"type": 7, "value": 670}]
        if fourth:
            attrs.append({"type": fourth, "value": 60 if s == 1 else (240 if s == 2 else 60 * k)})
        row = {"attrs": attrs, "item": {"ids": [m1, m2], "count": s + 1}, "money": {"type": 0, "count": 0},
               "modelId": base + s - 1, "name": first_name if s == 1 else "%s%s阶" % (line_name, NUMERALS[s - 1]),
               "needBless": 100 * s, "LingDanUseTimeLimit": 0 if s < 3 else 5 * s,
               "XianDanUseTimeLimit": 0 if s < 4 else 3 * s}
        if folder == "pet":
            row["tip"] = "{c=ffd76a}%s{c=ffffff}的灵宠由" + NUMERALS[s - 1] + "阶%s进阶为" + NUMERALS[s] + "阶%s"
        else:
            row["tip"] = TIP
        row["tip1"] = row["tip"] + " {c=5ae35a}<我也要进阶>"
        if folder == "mounts":
            row["moveSpeed"] = -75
        if folder == "pet":
            row["skillId"] = 201
        rows.append(row)
    if folder == "mounts":
        rows = rows[:1] + rows[1:]
    return rows


def main():
    for folder, table, kind, ling, xian, m1, m2, fourth, first, line_name in LINES:
        doc = {"LingDanBaseAttr": [{"type": 3, "value": 800}, {"type": 5, "value": 120}, {"type": 7, "value": 40}],
               "XianDanBaseProp": 0.01, "lingDanItemId": ling, "xiandanItemId": xian,
               "stages": stage_rows(folder, fourth, first, line_name, m1, m2),
               "needZhisheng": [5, 6], "zhishengTrigger": 5, "zhishengValue": 8888, "zhishengAdd": 5555,
               "getzhishengPath": 1}
        if folder == "mounts":
            doc["humanOffsets"] = [0, 0, 0, 0, 0, 0, 0, -30, -25, -22, 0, 0]
            doc["humanOffsetsSp"] = [-42, 15, -42] + [0] * 9
            doc["jinjiedanPath"] = [15, 30]
            doc["lingdanPath"] = [49]
            doc["xiandanPath"] = ""
        if folder == "pet":
            doc["xiakeId"] = 1000
        save(folder, table, doc)

    looks = {"stage": 1, "models": {"1101": {
        "modelId": 1101, "name": "小花辇", "activeDesc": "参与累充活动获得", "needItem": 65005, "needItemCount": 1,
        "attrs": [{"type": 3, "value": 30000}, {"type": 5, "value": 5000}, {"type": 7, "value": 2000}],
        "expireTime": 0, "skillId": 0,
        "modelStageConf": [
            {"index": 1, "needBless": 60, "addBless": 10, "item": {"ids": [38070], "count": 1},
             "money": {"type": 0, "count": 0}, "attrs": [], "skillId": 0, "skillLevel": 0},
            {"index": 2, "needBless": 100, "addBless": 10, "item": {"ids": [38070], "count": 1},
             "money": {"type": 0, "count": 0},
             "attrs": [{"type": 5, "value": 9000}, {"type": 7, "value": 3000}, {"type": 3, "value": 60000}],
             "skillId": 0, "skillLevel": 0}]}}}
    save("faqi", "FaQiHuanHuaConf", looks)
    skill = {"systemName": "faqiskill", "skills": [{"skillId": 604, "levelInfo": [
        {"level": k, "needStage": k + 2, "item": {"id": 35004, "count": k}, "money": {"type": 0, "count": 0},
         "path": [15]} for k in range(1, 9)]}]}
    save("faqi", "faqiSkillConf", skill)
    vip = [{"minVipLevel": 0, "maxVipLevel": 99, "critical": [{"rate": 100, "value": 1}]}]
    bless = {"stages": [
        {"needBless": 100, "failBless": {"min": 10, "max": 10},
         "blessRate": [{"min": 0, "max": 25, "rate": 0}, {"min": 25, "max": 60, "rate": 10000},
                       {"min": 60, "max": 100, "rate": 10000}], "blessCritical": vip},
        {"needBless": 110, "failBless": {"min": 10, "max": 10},
         "blessRate": [{"min": 0, "max": 30, "rate": 0}, {"min": 30, "max": 40, "rate": 200},
                       {"min": 50, "max": 80, "rate": 10000}, {"min": 80, "max": 100, "rate": 10000}],
         "blessCritical": vip}],
        "tempAttrs": [{"type": 3, "value": 30}, {"type": 5, "value": 3}, {"type": 7, "value": 1}],
        "clearCountdown": 24, "noClearStage": 4, "minTypeId": 46, "maxTypeId": 47}
    save("faqi", "zunbaoBlessConf", bless)

    items = []
    for item_id, typ, name, lo, hi, b in [(31011, 3, "坐骑", 4, 5, 100), (31012, 3, "坐骑", 6, 7, 150),
                                           (32011, 9, "灵宠", 4, 5, 100), (32012, 9, "灵宠", 6, 7, 150),
                                           (34011, 7, "神兵", 4, 5, 100), (34012, 7, "神兵", 6, 7, 150),
                                           (33011, 8, "仙羽", 4, 5, 100), (33012, 8, "仙羽", 6, 7, 150),
                                           (35011, 10, "法器", 4, 5, 100), (35012, 10, "法器", 6, 7, 150),
                                           (36011, 11, "剑气", 4, 5, 100), (36012, 11, "剑气", 6, 7, 150),
                                           (37011, 12, "影迹", 4, 5, 100), (37012, 12, "影迹", 6, 7, 150),
                                           (64001, 3, "坐骑", 6, 7, 150), (64003, 9, "灵宠", 6, 7, 150)]:
        items.append({"itemId": item_id, "type": typ, "typeName": name, "minStage": lo, "maxStage": hi, "bless": b})
    triggers = []
    for idx, name, typ, item_id, trig, value, add, path in [
            (1, "坐骑", 3, 31011, 5, 6666, 22400, 1), (1, "坐骑", 3, 31012, 7, 18888, 34000, 3),
            (2, "仙羽", 8, 33011, 5, 6666, 22400, 3), (3, "神兵", 7, 34011, 5, 6666, 22400, 3),
            (4, "灵宠", 9, 32011, 5, 6666, 22400, 3), (4, "灵宠", 9, 32012, 7, 18888, 34000, 2),
            (5, "法器", 10, 35011, 5, 6666, 22400, 3), (6, "剑气", 11, 36011, 5, 6666, 22400, 3),
            (7, "影迹", 12, 37011, 5, 6666, 22400, 3)]:
        triggers.append({"sysIndex": idx, "sysName": name, "sysType": typ, "needZhisheng": [item_id],
                         "zhishengTrigger": trig, "zhishengValue": value, "zhishengAdd": add,
                         "getzhishengPath": path})
    save("item", "StageUpItemGeneralConf", {"StageUpItemConf": items, "stageUpTrigger": triggers})


if __name__ == "__main__":
    main()
