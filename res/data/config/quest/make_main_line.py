#!/usr/bin/env python3
"""Writes the main quest line of the development world into the first quest
page, Quest0.json, and the rows of the branch quests that fill its level gap;
every other row of the page stays as it stands.

The line, for a new role from level 1 to level 15 (the mount), in the village
青石村 (scene 1001), the wolf wood 苍狼林 (scene 1005, through the village's
east gate) and the cave 镇妖洞 (story dungeon 26, scene 521):

    1  初入江湖     kill three 山野狼 in the village          (村长)
    2  采集灵芝     gather two 灵芝 east of the village       (村长)
    3  镇妖洞       the cave: its boss 灵山巫王 (6051)        (村长)
    19 林中来信     talk to 守林人 in the wood                (村长 -> 守林人)
    20 林狼成患     kill five 林狼 in the wood                (守林人)
    21 采集止血草   gather three 止血草 in the wood           (守林人)
    22 赤眼狼王     kill the wolf king in the wood            (守林人)
    23 回村复命     talk to 村长 back in the village          (守林人 -> 村长)
    24 石傀儡作乱   kill two 石傀儡 north-west of the village (村长)
    25 山门告急     from level 12: kill six 林狼 in the wood  (村长 -> 守林人)
    26 狼王再现     kill the wolf king again                  (守林人)
    27 坐骑之约     talk to 村长                              (守林人 -> 村长)
    4  远行         from level 60                             (村长)

Between quests 24 and 25 the line waits for level 12: the village head's
three branch quests (30, 31, 32, on offer from level 10) bring the
experience. Each quest's experience award is what its level takes to pass
(res/data/config/hero/HeroLevelConf.json), so that each hand-in is about one
level. Run from anywhere; it rewrites the page with the same rows every time.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = os.path.join(HERE, "Quest0.json")

VILLAGE, WOOD, CAVE = 1001, 1005, 521
HEAD, FORESTER = 1, 3
NPC_NAME = {HEAD: "村长", FORESTER: "守林人"}
WOLF, GOLEM, LINGZHI = 10001, 10006, 10011
WOOD_WOLF, HERB, WOLF_KING, CAVE_BOSS = 10012, 10013, 10002, 6051
MAIN, BRANCH = 0, 1


def max_exp(level):
    n = level - 1
    return 500 + 300 * n + 50 * n * n


def talks(*lines):
    """Talk lines of one side and the order string: (text, position) pairs."""
    if not lines:
        return ""
    return [text for text, _ in lines] + [",".join(str(at) for _, at in lines)]


def kill(monster, count, scene):
    return {"type": 0, "id": monster, "count": count, "sceneid": scene}


def talk(npc, scene):
    return {"type": 6, "id": npc, "count": 1, "sceneid": scene}


def quest(qid, kind, name, desc, lines, target, giver, taker, exp, copper, level=None, fbid=0,
          prom=(), prom_self=(), comp=(), comp_self=(), passing=(), pass_self=()):
    """One quest row; `lines` are the tracker's texts to take, while under
    way, to hand in and while waiting for the level."""
    row = {
        "id": qid,
        "type": kind,
        "name": name,
        "desc": desc,
        "content": list(lines),
        "conds": [{"type": 0, "count": level}] if level else [],
        "target": [target] if target else [],
        "prom": {"npcId": giver[0], "sceneId": giver[1]},
        "comp": {"npcId": taker[0], "sceneId": taker[1], "type": 0},
        "fbid": fbid,
        "autofly": False,
        "awards": [{"type": 2, "id": 0, "count": exp}, {"type": 5, "id": 0, "count": copper}],
        "PromMsTalks": talks(*prom) if prom else ["少侠来得正好。", "1"],
        "PromMsSelfTalks": talks(*prom_self),
        "CompMsTalks": talks(*comp) if comp else ["做得好！", "1"],
        "CompMsSelfTalks": talks(*comp_self),
        "PassMsTalks": talks(*passing),
        "PassMsSelfTalks": talks(*pass_self),
    }
    return row


def rows():
    head, forester = (HEAD, VILLAGE), (FORESTER, WOOD)
    return [
        quest(1, MAIN, "初入江湖", "村外的山野狼伤了村民，去除掉三只。",
              ("与村长交谈", "初入江湖", "回复村长", ""), kill(WOLF, 3, VILLAGE), head, head, max_exp(1), 50,
              prom=(("少侠来得正好。", 1),)),
        quest(2, MAIN, "采集灵芝", "村东的灵芝可以入药，采两株回来。",
              ("与村长交谈", "采集灵芝", "回复村长", ""), kill(LINGZHI, 2, VILLAGE), head, head, max_exp(2), 80,
              prom=(("村民被狼咬伤了，得用灵芝入药。", 1),)),
        quest(3, MAIN, "镇妖洞", "镇妖洞里的妖物蠢蠢欲动，进洞将它除掉。",
              ("与村长交谈", "镇妖洞", "回复村长", ""), kill(CAVE_BOSS, 1, CAVE), head, head, max_exp(3), 120,
              fbid=26, prom=(("镇妖洞的封印松动了，洞里的妖物要出来作乱。", 1),),
              comp=(("灵山巫王伏诛，村子总算太平了。", 1),),
              passing=(("洞里妖气冲天，小心！", 1),), pass_self=(("我这就去。", 2),)),
        quest(19, MAIN, "林中来信", "苍狼林的守林人捎来口信，说林中的狼越来越多，去林中见他。",
              ("与村长交谈", "前往苍狼林找守林人", "回复守林人", ""), talk(FORESTER, WOOD), head, forester,
              max_exp(4), 150,
              prom=(("苍狼林的守林人捎来口信，林子里不太平。", 1), ("出村东的林口，就是苍狼林。", 2)),
              passing=(("你就是村长说的那位少侠？", 1),), pass_self=(("村长让我来帮忙。", 2),),
              comp=(("林子里的事，就拜托你了。", 1),)),
        quest(20, MAIN, "林狼成患", "林狼成群出没，伤了好几个樵夫，除掉五只。",
              ("与守林人交谈", "林狼成患", "回复守林人", ""), kill(WOOD_WOLF, 5, WOOD), forester, forester,
              max_exp(5), 180, prom=(("林子南边的空地上全是林狼。", 1),)),
        quest(21, MAIN, "采集止血草", "受伤的樵夫等着止血草，去林口附近采三株。",
              ("与守林人交谈", "采集止血草", "回复守林人", ""), kill(HERB, 3, WOOD), forester, forester,
              max_exp(6), 210, prom=(("樵夫们伤得不轻，林口长着止血草。", 1),)),
        quest(22, MAIN, "赤眼狼王", "狼群的头领赤眼狼王就在空地深处，除掉它。",
              ("与守林人交谈", "赤眼狼王", "回复守林人", ""), kill(WOLF_KING, 1, WOOD), forester, forester,
              max_exp(7), 240, prom=(("狼王不除，狼群还会再来。", 1),), comp=(("狼王一死，林子清静多了。", 1),)),
        quest(23, MAIN, "回村复命", "林中已经太平，回青石村告诉村长。",
              ("与守林人交谈", "回青石村见村长", "回复村长", ""), talk(HEAD, VILLAGE), forester, head,
              max_exp(8), 270, prom=(("替我谢过村长。", 1),),
              passing=(("林子里的狼都除掉了？好！", 1),), pass_self=(("守林人让我来复命。", 2),)),
        quest(24, MAIN, "石傀儡作乱", "村西北的石傀儡又动了起来，打碎两个。",
              ("与村长交谈", "石傀儡作乱", "回复村长", ""), kill(GOLEM, 2, VILLAGE), head, head, max_exp(9), 300,
              prom=(("村子西北的石傀儡又动了起来。", 1),)),
        quest(25, MAIN, "山门告急", "狼群又在苍狼林聚了起来，去林中除掉六只林狼。",
              ("与村长交谈", "山门告急", "回复守林人", "等级达到12级后与村长交谈"), kill(WOOD_WOLF, 6, WOOD), head,
              forester, max_exp(12), 360, level=12,
              prom=(("守林人又送信来了，狼群回来了。", 1),), comp=(("来得及时！", 1),)),
        quest(26, MAIN, "狼王再现", "又一只赤眼狼王领着狼群，除掉它。",
              ("与守林人交谈", "狼王再现", "回复守林人", ""), kill(WOLF_KING, 1, WOOD), forester, forester,
              max_exp(13), 390, prom=(("新的狼王就在空地深处。", 1),)),
        quest(27, MAIN, "坐骑之约", "村长有一匹坐骑要送给你，回村见他。",
              ("与守林人交谈", "回青石村见村长", "回复村长", ""), talk(HEAD, VILLAGE), forester, head,
              max_exp(14), 420, prom=(("村长说有东西要给你。", 1),),
              passing=(("少侠辛苦了，这匹坐骑就送给你。", 1),), pass_self=(("多谢村长！", 2),)),
        quest(4, MAIN, "远行", "修为到了六十级再来找我。",
              ("与村长交谈", "远行", "回复村长", "等级达到60级后与村长交谈"), talk(HEAD, VILLAGE), head, head,
              max_exp(60), 2000, level=60),
        quest(30, BRANCH, "清剿山狼", "村外的山野狼又多了起来，除掉三只。",
              ("与村长交谈", "清剿山狼", "回复村长", ""), kill(WOLF, 3, VILLAGE), head, head, 7000, 100, level=10),
        quest(31, BRANCH, "采药", "药铺缺灵芝，再采两株。",
              ("与村长交谈", "采药", "回复村长", ""), kill(LINGZHI, 2, VILLAGE), head, head, 5000, 100, level=10),
        quest(32, BRANCH, "镇压石傀儡", "石傀儡又动了，再打碎两个。",
              ("与村长交谈", "镇压石傀儡", "回复村长", ""), kill(GOLEM, 2, VILLAGE), head, head, 3000, 100, level=10),
    ]


def main():
    with open(PAGE, encoding="utf-8") as f:
        page = json.load(f)
    for row in rows():
        page[str(row["id"])] = row
    # The treasure waves' branch quest comes on offer at their first level row.
    page["18"]["conds"] = [{"type": 0, "count": 40}]
    with open(PAGE, "w", encoding="utf-8") as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
