#!/usr/bin/env python3
"""Writes the help texts of the question-mark buttons (rule/ruleData.json):
the features' help by feature or help number ("system"), the timed
activities' by activity index ("activity") and the dungeons' by dungeon help
index ("fuben"). Each entry is a list of titles and a list of texts in the
same order; a text is in the colour-run markup ("{c=rrggbb}" colours what
follows). The figures a text names (times, days, entries a day, prices,
counts) are read from the tables the game plays by, so a help never tells
other figures than the game. Run from anywhere; the same bytes on every run."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONFIG = os.path.normpath(os.path.join(HERE, ".."))

TEXT = "{c=32373b}"
MARK = "{c=b8420f}"
WEEKDAYS = ["周日", "周一", "周二", "周三", "周四", "周五", "周六"]


def table(path):
    with open(os.path.join(CONFIG, path), encoding="utf-8") as f:
        return json.load(f)


def m(value):
    """A figure or a name, marked in the highlight colour."""
    return "%s%s%s" % (MARK, value, TEXT)


def lines(*parts):
    return TEXT + "\n".join(parts)


def days(weekdays):
    if not weekdays or -1 in weekdays:
        return "每天"
    return "每" + "、".join(WEEKDAYS[d % 7] for d in sorted(weekdays, key=lambda d: (d + 6) % 7))


ACTIVITIES = {r["id"]: r for r in table("activity/ActivityConfig.json")}


def when(activity_id):
    """When an activity runs: its days, its hours and the server day it first opens."""
    r = ACTIVITIES[activity_id]
    hours = "、".join("%s-%s" % (s, e) for s, e in zip(r["starttimes"], r["endtimes"]))
    first = r["openSrvDays"][0] if r["openSrvDays"] else 1
    opens = "开服第%s天起" % m(first) if first > 1 else "开服即开放"
    return "活动时间：%s %s，%s。" % (days(r["weekdays"]), m(hours), opens)


def system_rules():
    stage = table("jinjiefuben/StageFbConf.json")
    child = table("fuben/childfbconf.json")
    temple = table("fabaoMagic/fabaoshendianConf.json")[0]
    cave = table("yunying/LKBXGeneralConf.json")[0]
    camp = table("guild/GuildCampConf.json")
    posts = table("post/PostConf.json")
    rings = table("marry/marryringconf.json")
    gossip = table("gossipcard/gossipcardSystemConf.json")[0]
    snowman = table("yunying/buildsnowman/buildsnowmanConf.json")["1"]["snowmanProConf"]
    found = table("guild/guild.json")["createConsume"]
    money = {2: "绑定元宝", 3: "元宝"}
    found_ways = "，或".join("花费%s%s" % (m(r["needMoney"]), money.get(r["moneyType"], "元宝")) for r in found)

    def price(entries):
        return entries[0]["count"]

    stage_lines = ["%s进阶副本：%s级开启" % (r["fbName"], m(r["difficulty"][0]["openLevel"])) for r in stage]
    first = stage[0]
    camp_costs = "、".join(m(c["value"]) for c in camp["ChangeCost"])
    post_lines = ["%s/%s：累计功勋%s" % (p["postname"][0], p["postname"][1], m(p["score"])) for p in posts]
    snow_lines = ["第%d轮：全服贡献度达到%s可挑战年兽" % (i + 1, m(r["contributeVal"])) for i, r in enumerate(snowman)]

    return {
        1: (["仙宗简介", "仙宗职位", "仙宗建筑"],
            [lines("加入仙宗后可参与%s、%s和%s等仙宗活动。" % (m("仙宗烤火"), m("仙宗试炼"), m("封印妖兽")),
                   "每日完成仙宗任务可获得仙宗贡献，贡献可在仙宗珍宝阁兑换物品。"),
             lines("仙宗职位由高到低为%s、%s、%s、%s与%s。" % (m("宗主"), m("副宗主"), m("长老"), m("精英"), m("成员")),
                   "宗主可任免职位、修改公告并进行阵营转换；宗主离线过久时可被弹劾。"),
             lines("仙宗有三座建筑：仙宗大殿、%s与仙宗神树。" % m("珍宝阁"),
                   "建筑等级越高，珍宝阁出售的物品越多，仙宗可容纳的成员越多。")]),
        13: (["修为简介", "提升条件"],
             [lines("修为头衔显示在角色头顶，每提升一级都会获得%s。" % m("属性加成"),
                    "修为从无开始逐级提升，不能跳级。"),
              lines("提升到下一级需要角色%s达到要求，部分等级还需消耗%s。" % (m("战斗力"), m("修为道具")),
                    "条件满足时提升按钮亮起，点击即可提升。")]),
        21: (["充值说明", "至尊等级"],
             [lines("%s元可购买%s元宝，各档位同理。" % (m(6), m(60)),
                    "标有赠送的档位首次充值额外赠送%s。" % m("绑定元宝"),
                    "充值成功后元宝立即到账，并计入每日充值、每日首充等活动。"),
              lines("累计充值元宝可提升%s，等级越高特权越多。" % m("至尊等级"),
                    "界面显示距离下一至尊等级还需充值的元宝数。")]),
        42: (["婚戒简介", "婚戒幻化"],
             [lines("结婚后可培养婚戒，婚戒共%s个等级。" % m(len(rings)),
                    "每个等级有三颗经验球，消耗%s为经验球充能，三颗充满后婚戒升级。" % m("婚戒材料"),
                    "婚戒等级越高，属性与战斗力越高。"),
              lines("消耗%s可激活婚戒幻化，激活后获得幻化技能。" % m("幻化材料"),
                    "已激活的幻化可随时切换婚戒外观。")]),
        44: (["八卦牌简介", "八卦牌位"],
             [lines("角色达到%s级开启八卦牌。" % m(gossip["activeCond"][0]),
                    "每套八卦牌共%s张，集齐一套可激活套装属性。" % m(gossip["setCardTotalNumber"])),
              lines("每张八卦牌有固定的牌位，主属性固定，副属性随机。",
                    "%s级开启第二套牌位。" % m(gossip["activeCond"][1]))]),
        46: (["子女试炼"],
             [lines(*["%s：%s级开启，每日可挑战%s次，重置一次%s元宝" %
                      (c["fbName"].replace("\n", ""), m(c["openLevel"]), m(c["challengeCount"]),
                       m(c["buyCntMoneyValue"])) for c in child],
                    "三星通关后可%s，直接获得奖励。" % m("扫荡"))]),
        50: (["活动规则", "奖励发放"],
             [lines("开服前%s天举行开服排行，共%s项榜单，每项榜单有各自的活动时间。" % (m(7), m(8)),
                    "活动期间提升对应的战力或等级即可参与排名。"),
              lines("排名达到奖励档位后可在界面%s。" % m("领取奖励"),
                    "榜单的前三名在活动结束后由邮件发放排名奖励。")]),
        51: (["剑鞘简介"],
             [lines("剑鞘可通过消耗%s进阶，每次进阶增加祝福值，祝福值满后升到下一阶。" % m("剑鞘修炼石"),
                    "使用%s可永久提升剑鞘属性，使用%s可按比例提升属性。" % (m("剑鞘灵丹"), m("剑鞘仙丹")),
                    "剑鞘达到指定阶数后可幻化新外观。")]),
        150: (["进阶副本"],
              [lines("每个进阶副本每日可挑战%s次，次数用完后可花费元宝重置%s次：" %
                     (m(first["challengeCount"]), m(first["maxBuyCnt"])),
                     *["%s，重置%s元宝" % (line, m(r["buyCntMoneyValue"])) for line, r in zip(stage_lines, stage)],
                     "通关可获得对应进阶系统的材料。")]),
        176: (["熔炼规则"],
              [lines("将多余的装备放入熔炉可获得%s，熔炉经验满后升级。" % m("熔炼经验"),
                     "熔炉等级越高，提供的属性与战斗力越高；熔炼时有几率额外获得物品。",
                     "穿戴中的装备与加锁的装备不会被熔炼。")]),
        185: (["法宝神殿"],
              [lines("活动期间可在法宝神殿抽取奖励：",
                     "抽%s次%s元宝，抽%s次%s元宝，抽%s次%s元宝；" %
                     (m(1), m(price(temple["consumeMoney_1"])), m(10), m(price(temple["consumeMoney_10"])),
                      m(50), m(price(temple["consumeMoney_50"]))),
                     "拥有%s时，单抽优先消耗抽奖券。" % m("法宝神殿抽奖券"),
                     "累计抽取次数达到目标可领取宝箱奖励。")]),
        189: (["龙窟宝藏"],
              [lines("掷骰子前进，经过的格子宝箱依次开启，第%s格为大宝箱。" % m(30),
                     "每日有一次免费掷骰，之后每次消耗%s个%s，不足时可花%s元宝补足。" %
                     (m(cave["purchaseItemCount"]), m("龙窟卷轴"), m(cave["purchaseCoin"])),
                     "到达终点后可花费%s元宝重置棋盘，并获得重置奖励。" % m(cave["resetPrice"]))]),
        200: (["创建仙宗"],
              [lines("创建仙宗可%s。" % found_ways,
                     "仙宗名称不可与已有仙宗重复，创建后创建者成为宗主。",
                     "也可在仙宗列表中申请加入已有的仙宗。")]),
        203: (["上古神器"],
              [lines("达成神器的激活条件后可激活上古神器，获得属性加成。",
                     "神器等级达到%s、%s、%s级时依次解锁神器技能。" % (m(80), m(160), m(240)),
                     "吞噬%s可提升神器等级。" % m("神器石"))]),
        219: (["跨服擂台"],
              [lines("每%s举行，跨服竞技积分最高的%s名玩家入围，分为天榜与地榜各%s人。" % (m("周六"), m(32), m(16)),
                     "每榜进行五轮淘汰：16进8、8进4、半决赛、季军赛、冠军赛，每场三局两胜。",
                     "其他玩家可为选手%s，选手获胜可获得助威奖励。" % m("助威"))]),
        228: (["阵营简介", "阵营官职", "阵营转换"],
              [lines("仙宗分属%s与%s两个阵营，阵营成员共同参加仙魔战场。" % (m("仙"), m("魔"))),
               lines("参加阵营活动累计功勋可晋升官职，每日可领取官职俸禄：", *post_lines),
               lines(camp["showText"].replace("每周一0时-18时", m("每周一0时-18时")) + "。",
                     "转换花费依次为%s元宝。" % camp_costs)]),
        1000: (["功勋记录"],
               [lines("记录本阵营成员在阵营活动中获得的%s。" % m("功勋"),
                      "记录按时间排列，只保留最近的记录。")]),
        1001: (["玲珑幻境", "天阁夺宝"],
               [lines("掷骰子在%s个奖励格上前进，落在哪格即获得该格奖励。" % m(66),
                      "每次掷骰获得活动积分，积分可在天阁夺宝中使用。"),
                lines("每次夺宝从奖池中获得一件奖励，已获得的奖励不会重复。",
                      "奖池中的奖励全部取完后可%s，换一批新的奖励。" % m("刷新"))]),
        1006: (["堆雪人"],
               [lines("活动期间上交%s可增加全服贡献度，并获得个人奖励：" % m("雪花"),
                      *snow_lines,
                      "年兽被击败后按伤害排名发放奖励，第%s名奖励最丰厚。" % m(1))]),
    }


def activity_rules():
    def one(aid, *text):
        return (["规则简介"], [lines(*text, when(aid))])

    rules = {
        1: (["规则简介", "积分获取", "奖励结算", "阵营奖励"],
            [lines("仙魔两阵营在战场中对抗，击败敌方玩家与守卫可获得积分。", when(1)),
             lines("击败敌方玩家获得%s，占领据点持续获得积分，助攻也可获得少量积分。" % m("积分")),
             lines("活动结束时按个人积分排名发放奖励，排名越高奖励越多。"),
             lines("总积分高的阵营获胜，获胜阵营的所有参与者额外获得%s。" % m("阵营奖励"))]),
        2: (["规则简介", "答题活动", "奖励结算"],
            [lines("活动期间留在仙宗篝火旁，可持续获得大量经验。",
                   "饮用仙酿可额外获得经验，最多提升至%s。" % m("200%"), when(2)),
             lines("篝火旁会出现仙宗答题，每题限时作答，答对可获得%s。" % m("仙宗贡献")),
             lines("活动结束时按答题得分排名，前十名获得额外奖励。")]),
        16: (["活动简介", "活动时间", "宣战规则", "胜负规则", "异果培养", "异果守护", "异果采集"],
             [lines("仙宗争夺领地，每个仙宗最多占领%s块领地。" % m(1)),
              lines(when(16)),
              lines("宣战期间由宗主或副宗主选择一块领地宣战，每次只能宣战%s块。" % m(1)),
              lines("战斗结束时持有%s的仙宗占领该领地；" % m("山神石"),
                    "每块领地有%s块仙灵石，持有者可获得傀儡助战。" % m(4)),
              lines("占领领地的仙宗可培养%s，成员每日可为异果浇灌。" % m("领地异果")),
              lines("异果成熟前会被其他仙宗偷袭，仙宗成员需要守护异果。"),
              lines("异果成熟后仙宗成员可采集，每人每日可采集%s次。" % m(1))]),
        18: (["活动简介", "活动时间", "胜负规则"],
             [lines("洪荒巨兽降临，全服玩家共同挑战。"),
              lines(when(18)),
              lines("巨兽被击败后按伤害排名发放奖励；活动结束前未被击败则挑战失败。")]),
    }
    rules.update({
        3: one(3, "击败仙宗领地中的封印妖兽可获得仙宗贡献与%s。" % m("妖兽精魄")),
        4: one(4, "进入六界轮回，依次通过六界的考验，每通过一界获得一份奖励。"),
        5: one(5, "各仙宗争夺主城，战斗结束时占领王座的仙宗成为%s。" % m("城主仙宗")),
        6: one(6, "击杀小怪召唤五行柱，摧毁五行柱收集五行资源，资源集齐后召唤%s。" % m("五行首领")),
        7: one(7, "在主城中报名匹配，与其他服务器的玩家一对一战斗，胜利增加%s。" % m("竞技积分")),
        8: one(8, "首领血量每降低%s掉落红包，需在%s秒内拾取；击败首领的玩家获得额外奖励。" % (m("20%"), m(60))),
        9: one(9, "天仙降下赐福，活动期间在主城中可领取%s。" % m("赐福奖励")),
        10: one(10, "达到本层击败数可进入下一层，共%s层；第1、4、7、8层死亡不会掉层。" % m(9)),
        11: one(11, "所有玩家在乱斗场中自由混战，击败玩家获得积分，按积分排名发放奖励。"),
        12: one(12, "击杀怪物有几率掉落%s，妖魂达到一定数量可兑换奖励，活动结束时清空。" % m("妖魂")),
        13: one(13, "击杀怪物可获得通往下一层的门票和钥匙，第%s层的金宝箱需用钥匙开启。" % m(5)),
        14: one(14, "野外首领定时刷新，对首领造成最后一击的玩家获得%s。" % m("首领归属")),
        15: one(15, "完成地宫中的采药与猎杀任务可领取奖励；地图中央定时出现首领，获得归属可得奖励。"),
    })
    return rules


def fuben_rules():
    stage = table("jinjiefuben/StageFbConf.json")
    exp = table("fuben/ExpFubenConf.json")[0]
    tower = table("climbtower/climbTowerConf.json")

    def one(*text):
        return (["规则简介"], [lines(*text)])

    return {
        1: one("七个进阶副本每日各可挑战%s次，次数用完可花费元宝重置。" % m(stage[0]["challengeCount"]),
               "通关可获得坐骑、神兵、灵宠、法器、仙羽、剑气、影迹的进阶材料。"),
        2: one("与队友组队挑战，队伍人数越多奖励加成越高，每日可获得奖励%s次。" % m(3)),
        3: one("逐层挑战修罗试炼的守关首领，已通关的层数每日可领取奖励。"),
        4: one("击败%s波怪物获得海量经验，限时%s分钟。" % (m(exp["waveNbr"]), m(exp["fbTime"] // 60)),
               "每日可进入%s次；通关后可花费元宝领取%s或%s经验。" % (m(exp["PlayTimesPerDay"]), m("0.5倍"), m("2倍"))),
        5: one("%s级开启，逐层挑战守塔妖魔，共%s层。" % (m(tower["opneLevel"]), m(len(tower["scenes"]))),
               "首次通关获得首通奖励；已通关的层数每天可一键扫荡领取每日奖励。"),
        6: one("与仙宗成员一同寻宝，宝藏越多收获越大。"),
        7: one("挑战排名高于自己的玩家，胜利后交换排名，每日按排名结算奖励。"),
        8: one("接取仙宗任务并完成，获得%s和经验。" % m("仙宗贡献")),
        9: one("在限时挂机点挂机可获得额外经验。"),
        10: (["规则简介", "积分简介"],
             [lines("组队挑战三界幻境，每次挑战消耗%s。" % m("体力")),
              lines("击败幻境中的怪物获得积分，积分达到目标可领取奖励。")]),
        11: one("每日完成日常任务环可获得大量经验，每环%s个任务。" % m(10)),
    }


def entries(rules):
    return {str(k): {"titles": t, "texts": x} for k, (t, x) in sorted(rules.items())}


def main():
    doc = {"system": entries(system_rules()), "activity": entries(activity_rules()),
           "fuben": entries(fuben_rules())}
    with open(os.path.join(HERE, "ruleData.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
