#!/usr/bin/env python3
"""Writes the hero's level table (our own rows), HeroLevelConf.json: for each
level 1 to 300 the experience the level takes to pass and the hero's figures
at that level (life, attack, defence, hit, tenacity and the fight value they
make). The game server gives the hero these figures; the development world
reads this table for its heroes. A level-1 hero has 1,200 life and needs 500
experience; every level adds to each figure. Run from anywhere; it rewrites
the same file on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = 300


def row(level):
    n = level - 1
    return {
        "level": level,
        # The experience that takes the hero from this level to the next.
        "maxExp": 500 + 300 * n + 50 * n * n,
        "maxHp": 1200 + 200 * n,
        "attack": 120 + 20 * n,
        "defence": 60 + 10 * n,
        "hit": 100 + 10 * n,
        "tenacity": 20 + 5 * n,
        "fightValue": 3500 + 450 * n,
    }


def main():
    rows = [row(level) for level in range(1, TOP + 1)]
    with open(os.path.join(HERE, "HeroLevelConf.json"), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
