#!/usr/bin/env python3
"""Writes the tier tables of the server-opening rankings (our own numbers):
the advancement ranking's rank tiers and target per day, the advancement
return's stage tiers, the ten sects' leader and member tiers, the
collection-book, level and fight-power rank tiers, the tower floors and the
equipment page's grade rows. Run from anywhere; it writes the same files on
every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def award(item, count=1, bind=1):
    return {"type": 0, "id": item, "count": count, "bind": bind}


def money(kind, count):
    return {"type": kind, "id": 0, "count": count, "bind": 1}


def write(name, doc):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Rank tiers: ranks min + 1 to max.
RANKS = [(0, 1), (1, 2), (2, 3), (3, 10), (10, 20), (20, 50)]


def rank_tiers(scale):
    return [{"min": lo, "max": hi, "rewards": [award(38001, max(1, scale // hi)), money(7, scale * 10 // hi)]}
            for lo, hi in RANKS]


def main():
    write("StageRankConf", {"rows": [
        {"day": d, "targetStage": 3 + d % 3, "targetRewards": [award(38051, 2), money(7, 200)],
         "rank": rank_tiers(60 + 10 * d)} for d in range(1, 8)]})
    write("stagereturnconf", {"actconf": [
        {"actday": d, "configIndex": c,
         "rewardconf": [{"stage": s, "rewards": [award(38051, s - 1), money(7, 100 * s)]} for s in (3, 4, 5, 6, 7)]}
        for d in range(1, 8) for c in (1, 2)]})
    write("ShidaxianzongConf", {"GuildAward": [
        {"min": lo, "max": hi, "pos": pos, "rewards": [award(38001, 5 if pos == 5 else 2), money(7, 500 // hi)]}
        for lo, hi in [(0, 1), (1, 3), (3, 10)] for pos in (5, 1)]})
    write("tujianRankConf", {"rank": rank_tiers(40)})
    write("LevelRankConf", {"rank": rank_tiers(50)})
    write("powerRankConf", {"rank": rank_tiers(80)})
    write("WDXMRankConf", {"rows": [
        {"layer": f, "rewards": [award(38001, f // 3 + 1), money(7, 50 * f)]} for f in (3, 6, 9, 12)]})
    grades = ["c", "b", "a", "s"]

    def grade_rows(step):
        return [{"min": i * step, "max": (i + 1) * step - 1, "name": g} for i, g in enumerate(grades)]
    write("EquipRankConf", {"equipGrade": grade_rows(5000), "qianghuaGrade": grade_rows(2000),
                            "xiangqianGrade": grade_rows(1500), "jinglianGrade": grade_rows(1000)})


if __name__ == "__main__":
    main()
