#!/usr/bin/env python3
"""Writes the sect windows' layouts (our own): the sect window "guildWin" with
its five tabs, information, member and building pages; the sect list
"guildListWin", the founding window "guildCreateWin"; the member rows
csd/guild/GuildInfoModel and csd/guild/MemberModel and the sect list row
csd/guild/GuildModel; and the row highlight ui/guild/selectImage.png.
Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

W, H = 960, 600
DOT = "ui/common_/new_notice.png"
INK = "#32373b"
# The captions' brown, dark enough to read on the gold cells as well as on parchment.
CAPTION = "#6a4a2c"
PAPER = "#e6dcc4"
ROW_W, ROW_H = 649, 63


def dot(name, pos):
    return image(name, DOT, pos, visible=False)


# A sect tab at rest; the chosen one is drawn gold by its window.
TAB = "ui/common_/tab_top1.png"


def tabs():
    out = []
    for i, label in enumerate(["信息", "成员", "建筑", "聚宝", "领地"], start=1):
        out.append(button("tag_%d" % i, "", (W - 50, H - 90 - (i - 1) * 70), normal=TAB, box=(90, 60), children=[
            text("txt_%d" % i, label, (45, 30), 22, "#f7f0dd", anchor=(0.5, 0.5)),
            dot("tagDot_%d" % i, (84, 54))]))
    return out


def header(name, label, x, y):
    return text(name, label, (x, y), 20, "#7b2600", anchor=(0.5, 0.5), touchEnabled=True, children=[
        image(name + "Arrow", "ui/common_/guild_arrow.png", (len(label) * 20 + 14, 10), scale=0.5, visible=False)])


def field(label, name, x, y):
    return [text(name + "Title", label, (x, y), 20, CAPTION), text(name, "", (x + 90, y), 20, INK)]


def info_page():
    kids = []
    for i, (label, name) in enumerate([("仙宗名称", "guildName"), ("宗主", "leaderName"), ("仙宗等级", "level"),
                                        ("仙宗威望", "weiwang"), ("仙宗资金", "money"), ("成员数量", "memberNum")]):
        kids += field(label, name, 20, 520 - i * 34)
    kids.append(image("campImg", "ui/common_2/guildCamp0.png", (250, 520)))
    kids.append(text("noticeTitle", "仙宗公告", (20, 300), 20, CAPTION))
    kids.append(panel("noticePanel", (250, 150), (20, 130), backgroundColor="#f2ead6", backgroundOpacity=255))
    for i, (name, label) in enumerate([("donateBtn", "捐献"), ("managerJobBtn", "职位管理"), ("editNotice", "编辑公告"),
                                        ("editGuildNameBtn", "修改名称"), ("mailBtn", "仙宗邮件"),
                                        ("switchCampBtn", "阵营转换"), ("backBtn", "回到属地")]):
        kids.append(button(name, label, (70 + (i % 4) * 125, 90 - (i // 4) * 56), box=(118, 46)))
    kids += [header("h1_xiuwei", "修为", 330, 540), header("h1_name", "名字", 450, 540),
             header("h1_level", "等级", 600, 540), header("h1_job", "职位", 720, 540)]
    kids.append(panel("memberList", (ROW_W, 400), (290, 120)))
    return panel("Panel_1", (W - 100, H), (0, 0), children=kids)


def member_page():
    kids = [header("h2_xiuwei", "修为", 40, 540), header("h2_name", "名字", 140, 540), header("h2_level", "等级", 250, 540),
            header("h2_job", "职位", 330, 540), header("h2_contrib", "贡献", 420, 540), header("h2_active", "活跃", 500, 540),
            header("h2_online", "在线", 590, 540)]
    kids.append(panel("memberList", (ROW_W + 120, 430), (10, 90)))
    kids.append(button("exitGuildBtn", "退出仙宗", (120, 45), box=(140, 50)))
    kids.append(button("applyListBtn", "申请列表", (300, 45), box=(140, 50), children=[dot("applyDot", (134, 44))]))
    kids.append(button("guildListBtn", "仙宗列表", (480, 45), box=(140, 50)))
    return panel("Panel_2", (W - 100, H), (0, 0), visible=False, children=kids)


def building_page():
    kids = []
    for i, (name, label) in enumerate([("mainBuild", "主殿"), ("zhenbaoBuild", "珍宝阁"), ("weaponBuild", "兵器阁")]):
        x = 150 + i * 280
        kids.append(button(name, label, (x, 320), box=(220, 220), children=[
            text(name + "Lv", "1", (110, 30), 24, INK, anchor=(0.5, 0.5)), dot(name + "Dot", (212, 212))]))
    kids.append(text("weaponTip", "敬请期待", (710, 180), 20, CAPTION, anchor=(0.5, 0.5)))
    return panel("Panel_3", (W - 100, H), (0, 0), visible=False, children=kids)


def guild_window():
    kids = [panel("page", (W - 100, H), (0, 0), backgroundColor=PAPER, backgroundOpacity=255,
                  children=[info_page(), member_page(), building_page()])]
    kids.append(image("lingdiBg", "ui/common_/black_alpha.png", ((W - 100) / 2, H / 2), scale9=True,
                      size=[W - 100, H], visible=False))
    kids += tabs()
    kids.append(button("closeBtn", "X", (W - 24, H - 24), box=(48, 48)))
    kids.append(button("detailBtn", "?", (W - 80, H - 24), box=(48, 48)))
    return window((W, H), kids)


# The cultivation-title icons carry their title's name: they are drawn large
# enough to read it (at half size and below its two characters blur).
def member_row(name, wide):
    kids = [image("bg", "ui/guild/selectImage.png", (0, 0), anchor=(0, 0), scale9=True,
                  size=[ROW_W + (120 if wide else 0), ROW_H], opacity=0),
            image("xiuwei", "ui/common_/1.png", (40 if wide else 40, ROW_H / 2), scale=0.9),
            text("name", "", (90, ROW_H / 2), 20, INK),
            image("vip", "icon/vip/vip0.png", (200, ROW_H / 2), scale=0.6),
            text("level", "", (240 if wide else 310, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
            text("job", "", (320 if wide else 430, ROW_H / 2), 20, INK, anchor=(0.5, 0.5))]
    if wide:
        kids += [text("contrib", "", (410, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
                 text("active", "", (490, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
                 text("online", "", (580, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
                 button("assistBtn", "协助", (700, ROW_H / 2), box=(80, 44), visible=False)]
    size = (ROW_W + (120 if wide else 0), ROW_H)
    model = panel("model", size, (0, 0), touchEnabled=True, children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def list_window():
    kids = [panel("page", (W, H), (0, 0), backgroundColor=PAPER, backgroundOpacity=255)]
    for i, label in enumerate(["阵营", "仙宗名称", "等级", "人数", "宗主"]):
        kids.append(text("head_%d" % i, label, (60 + i * 120, 560), 20, "#7b2600", anchor=(0.5, 0.5)))
    kids.append({"kind": "ListView", "name": "listView", "size": [620, 7 * 64], "anchor": [0, 0], "position": [20, 90],
                 "direction": "vertical", "itemsMargin": 0})
    kids.append(text("declTitle", "仙宗宣言", (660, 540), 20, CAPTION))
    kids.append(panel("noticePanel", (270, 300), (660, 220), backgroundColor="#f2ead6", backgroundOpacity=255))
    kids.append(button("editNoticeBtn", "编辑宣言", (795, 190), box=(140, 46), visible=False))
    kids.append(button("prevBtn", "上一页", (140, 45), box=(120, 46)))
    kids.append(text("pageTxt", "1/1", (330, 45), 22, INK, anchor=(0.5, 0.5)))
    kids.append(button("nextBtn", "下一页", (520, 45), box=(120, 46)))
    kids.append(button("createBtn", "创建仙宗", (720, 110), box=(140, 50)))
    kids.append(button("applyBtn", "申请加入", (870, 110), box=(140, 50)))
    kids.append(button("closeBtn", "X", (W - 24, H - 24), box=(48, 48)))
    return window((W, H), kids)


def list_row():
    kids = [image("bg", "ui/guild/selectImage.png", (0, 0), anchor=(0, 0), scale9=True, size=[620, 64], opacity=0),
            text("camp", "", (40, 32), 20, INK, anchor=(0.5, 0.5)),
            text("guildName", "", (180, 32), 20, INK, anchor=(0.5, 0.5)),
            text("level", "", (300, 32), 20, INK, anchor=(0.5, 0.5)),
            text("num", "", (420, 32), 20, INK, anchor=(0.5, 0.5)),
            text("leaderName", "", (520, 32), 20, INK, anchor=(0.5, 0.5)),
            image("vip", "icon/vip/vip0.png", (590, 46), scale=0.5),
            image("title", "ui/common_/1.png", (590, 18), scale=0.75),
            image("marker", "ui/guild/applied.png", (14, 50), visible=False)]
    model = panel("model", (620, 64), (0, 0), touchEnabled=True, children=kids)
    return {"version": 1, "root": panel("root", (620, 64), (0, 0), [model])}


def create_window():
    w, h = 620, 460
    kids = [panel("page", (w, h), (0, 0), backgroundColor=PAPER, backgroundOpacity=255),
            text("title", "创建仙宗", (w / 2, h - 30), 26, "#7b2600", anchor=(0.5, 0.5)),
            text("nameTitle", "仙宗名字", (30, 380), 20, CAPTION),
            panel("nameBg", (300, 40), (140, 360), backgroundColor="#f2ead6", backgroundOpacity=255),
            panel("declBg", (440, 80), (140, 255), backgroundColor="#f2ead6", backgroundOpacity=255),
            {"kind": "TextField", "name": "nameInput", "placeholder": "", "fontName": "font0.ttf", "fontSize": 22,
             "textColor": INK, "size": [300, 40], "anchor": [0, 0.5], "position": [140, 380], "touchEnabled": True},
            text("declTitle", "仙宗宣言", (30, 320), 20, CAPTION),
            {"kind": "TextField", "name": "noticeInput", "placeholder": "", "fontName": "font0.ttf", "fontSize": 20,
             "textColor": INK, "size": [440, 80], "anchor": [0, 1], "position": [140, 335], "touchEnabled": True},
            text("campTitle", "选择阵营", (30, 210), 20, CAPTION)]
    for i, label in enumerate(["神", "魔"], start=1):
        kids.append(panel("camp_%d" % i, (120, 44), (140 + (i - 1) * 160, 188), touchEnabled=True, children=[
            image("box", "ui/common_/checkbox_bg.png", (22, 22)),
            image("tick", "ui/equip/check_tick.png", (22, 22), visible=False),
            text("label", label, (52, 22), 22, INK)]))
    for i in (1, 2):
        kids.append(panel("option_%d" % i, (220, 44), (30 + (i - 1) * 280, 120), touchEnabled=True, children=[
            image("box", "ui/common_/checkbox_bg.png", (22, 22)),
            image("tick", "ui/equip/check_tick.png", (22, 22), visible=False),
            text("price", "", (52, 22), 22, INK),
            # The currency's small icon (22 px) drawn as tall as the price beside it.
            image("moneyIcon", "icon/money/2.png", (124, 22), scale=1.6)]))
    kids += [button("okBtn", "创建", (w / 2 + 110, 50), box=(140, 50)),
             button("cancelBtn", "取消", (w / 2 - 110, 50), box=(140, 50)),
             button("helpBtn", "?", (w - 80, h - 30), box=(44, 44)),
             button("closeBtn", "X", (w - 28, h - 30), box=(44, 44))]
    return window((w, h), kids)


def small_window(w, h, title, kids):
    # A brown edge round the paper: these windows open over the sect window,
    # whose paper is the same colour.
    return window((w, h), [panel("edge", (w + 8, h + 8), (-4, -4), backgroundColor=CAPTION, backgroundOpacity=255),
                           panel("page", (w, h), (0, 0), backgroundColor=PAPER, backgroundOpacity=255),
                           text("title", title, (w / 2, h - 30), 26, "#7b2600", anchor=(0.5, 0.5))] + kids)


def member_panel():
    w, h = 300, 500
    names = ["私聊", "申请好友", "查看信息", "踢出仙宗", "申请组队", "禅让宗主", "任命副宗主", "任命长老"]
    kids = []
    for t, count in ((1, 3), (2, 5), (3, 8)):
        buttons = [button("btn_%d" % (i + 1), names[i], (w / 2, h - 90 - i * 50), box=(200, 44)) for i in range(count)]
        kids.append(panel("group_%d" % t, (w, h), (0, 0), visible=(t == 1), children=buttons))
    kids.append(button("closeBtn", "X", (w - 26, h - 26), box=(44, 44)))
    return small_window(w, h, "成员操作", kids)


def tick_row(name, label, pos, width=360):
    return panel(name, (width, 44), pos, touchEnabled=True, children=[
        image("box", "ui/common_/checkbox_bg.png", (22, 22)),
        image("tick", "ui/equip/check_tick.png", (22, 22), visible=False),
        text("label", label, (52, 22), 22, INK)])


def setting_window():
    w, h = 460, 320
    # Rows as wide as the window allows: the longest caption runs 310 px.
    kids = [tick_row("set_1", "自动同意VIP2及以上玩家的申请", (30, 200), 400),
            tick_row("set_2", "自动同意60级及以上玩家的申请", (30, 140), 400),
            tick_row("set_3", "自动同意所有玩家的申请", (30, 80), 400),
            button("okBtn", "确定", (w / 2, 40), box=(140, 50))]
    return small_window(w, h, "申请设置", kids)


def camp_window():
    w, h = 560, 360
    kids = []
    for i, label in ((1, "神"), (2, "魔")):
        kids.append(panel("camp_%d" % i, (180, 150), (60 + (i - 1) * 260, 130), touchEnabled=True,
                          backgroundColor="#d8c7a0", backgroundOpacity=255, children=[
                              image("campIcon", "ui/common_2/guildCamp%d.png" % i, (90, 90)),
                              text("label", label, (90, 30), 26, INK, anchor=(0.5, 0.5)),
                              image("mark", "ui/equip/check_tick.png", (160, 130), visible=False)]))
    kids += [text("noticeTxt", "", (w / 2, 100), 18, "#9c3a14", anchor=(0.5, 0.5)),
             button("okBtn", "确定", (w / 2 + 100, 45), box=(140, 50)),
             button("cancelBtn", "取消", (w / 2 - 100, 45), box=(140, 50))]
    return small_window(w, h, "阵营选择", kids)


def field_node(name, size, pos):
    return [panel(name + "Bg", size, pos, backgroundColor="#f2ead6", backgroundOpacity=255),
            {"kind": "TextField", "name": name, "placeholder": "", "fontName": "font0.ttf", "fontSize": 20,
             "textColor": INK, "size": list(size), "anchor": [0, 0], "position": list(pos), "touchEnabled": True}]


def notice_window():
    w, h = 560, 400
    kids = [panel("content_1", (w, h), (0, 0), children=field_node("inputField", (480, 180), (40, 120))),
            panel("content_2", (w, h), (0, 0), visible=False, children=field_node("nameInput", (300, 44), (130, 220))),
            panel("content_3", (w, h), (0, 0), visible=False, children=[
                text("countTitle", "捐献次数", (60, 290), 20, CAPTION),
                button("minusBtn", "-", (200, 290), box=(44, 44)),
                text("donateNum", "0", (260, 290), 22, INK, anchor=(0.5, 0.5)),
                button("addBtn", "+", (320, 290), box=(44, 44)),
                text("leftTitle", "剩余次数", (60, 240), 20, CAPTION),
                text("leftTime", "", (170, 240), 22, INK),
                text("gain1", "获得贡献", (60, 190), 20, CAPTION),
                image("moneyImage_1", "icon/money/s4.png", (180, 190)),
                text("money_1", "0", (205, 190), 22, INK),
                text("gain2", "仙宗资金", (300, 190), 20, CAPTION),
                text("money_2", "0", (400, 190), 22, INK)]),
            panel("content_4", (w, h), (0, 0), visible=False, children=field_node("xuanyanInput", (480, 120), (40, 170))),
            panel("content_5", (w, h), (0, 0), visible=False, children=field_node("inputMailField", (480, 180), (40, 120))),
            image("Image_1", "ui/common_/black_alpha.png", (w / 2, 90), scale9=True, size=[260, 36]),
            text("huafei", "花费", (w / 2 - 110, 90), 20, "#f6d600"),
            image("moneyType", "ui/common_/build_money.png", (w / 2 - 40, 90)),
            text("consumeNum", "0", (w / 2 - 15, 90), 20, "#ffffff"),
            button("okBtn", "确定", (w / 2 + 100, 40), box=(140, 50)),
            button("cancelBtn", "取消", (w / 2 - 100, 40), box=(140, 50))]
    return small_window(w, h, "仙宗公告", kids)


def apply_window():
    w, h = 760, 520
    kids = [text("h_name", "名字", (120, 440), 20, "#7b2600", anchor=(0.5, 0.5)),
            text("h_level", "等级", (280, 440), 20, "#7b2600", anchor=(0.5, 0.5)),
            text("h_fight", "战力", (400, 440), 20, "#7b2600", anchor=(0.5, 0.5)),
            panel("listArea", (ROW_W + 40, 340), (30, 90)),
            button("settingBtn", "申请设置", (140, 45), box=(140, 50)),
            button("emptyBtn", "清空列表", (380, 45), box=(140, 50)),
            button("refreshBtn", "刷新", (600, 45), box=(140, 50)),
            button("closeBtn", "X", (w - 26, h - 26), box=(44, 44))]
    return small_window(w, h, "申请列表", kids)


def apply_row():
    size = (ROW_W + 40, ROW_H)
    kids = [image("bg", "ui/guild/selectImage.png", (0, 0), anchor=(0, 0), scale9=True, size=list(size), opacity=0),
            image("title", "ui/common_/1.png", (30, ROW_H / 2), scale=0.8),
            text("name", "", (60, ROW_H / 2), 20, INK),
            image("vip", "icon/vip/vip0.png", (190, ROW_H / 2), scale=0.6),
            text("level", "", (250, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
            text("fight", "", (370, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
            button("agreeBtn", "同意", (520, ROW_H / 2), box=(90, 44)),
            button("refuseBtn", "拒绝", (630, ROW_H / 2), box=(90, 44))]
    model = panel("model", size, (0, 0), touchEnabled=True, children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def building_window():
    w, h = 820, 540
    kids = []
    for i, label in enumerate(["主殿", "珍宝阁", "兵器阁"], start=1):
        kids.append(button("tag_%d" % i, "", (110 + (i - 1) * 150, h - 80), box=(140, 50), children=[
            text("txt_%d" % i, label, (70, 25), 22, "#3a2a14", anchor=(0.5, 0.5)), dot("tagDot_%d" % i, (134, 44))]))
    kids += [image("buildImage", "ui/guild/main_building.png", (170, 280)),
             text("nameTxt", "", (170, 150), 24, INK, anchor=(0.5, 0.5)),
             text("moneyTitle", "仙宗资金", (340, 400), 20, CAPTION), text("moneyTxt", "0", (440, 400), 20, INK),
             text("costTitle", "升级消耗", (340, 360), 20, CAPTION), text("costNum", "", (440, 360), 20, INK),
             text("condTxt", "", (340, 320), 20, INK)]
    for i in range(1, 6):
        # As wide as the window leaves them: the longest line of a building (24 characters) fits.
        kids.append(panel("desc_%d" % i, (470, 30), (340, 290 - i * 32), children=[
            image("bullet", "ui/common_/t_icon.png", (8, 15)), text("line", "", (22, 15), 18, INK)]))
    kids.append(panel("boxPanel", (300, 110), (30, 20), backgroundColor="#d8c7a0", backgroundOpacity=255, children=[
        panel("boxSlot", (90, 90), (10, 10)),
        text("countdownTxt", "00:00", (110, 85), 20, INK), text("boxCount", "", (200, 85), 20, INK),
        image("boxMoneyIcon", "icon/money/s4.png", (120, 50)), text("boxPrice", "0", (140, 50), 20, INK),
        button("exchangeBtn", "兑换", (230, 30), box=(110, 44), children=[dot("exchangeDot", (104, 38))])]))
    kids += [button("upgradeBtn", "升级", (w - 120, 60), box=(140, 50), children=[dot("upgradeDot", (134, 44))]),
             button("closeBtn", "X", (w - 26, h - 26), box=(44, 44))]
    return small_window(w, h, "仙宗建筑", kids)


def assist_window():
    w, h = 620, 460
    kids = [text("nameTitle", "协助", (40, h - 70), 20, CAPTION), text("nameTxt", "", (100, h - 70), 20, INK),
            text("leftTitle", "剩余协助次数", (340, h - 70), 20, CAPTION), text("helpLeft", "0", (480, h - 70), 20, INK),
            {"kind": "ListView", "name": "listView", "size": [560, 320], "anchor": [0, 0], "position": [30, 30],
             "direction": "vertical", "itemsMargin": 4},
            button("closeBtn", "X", (w - 26, h - 26), box=(44, 44))]
    return small_window(w, h, "仙宗协助", kids)


def assist_row():
    size = (560, 90)
    kids = [panel("itemBg", (82, 82), (6, 4)), text("itemName", "", (100, 62), 20, INK),
            text("countTxt", "0/1", (100, 28), 20, INK),
            button("giveBtn", "给予", (330, 45), box=(100, 44)),
            button("payBtn", "", (470, 45), box=(140, 44), children=[
                image("payIcon", "icon/money/3.png", (30, 22)), text("payNum", "0", (60, 22), 20, "#3a2a14")])]
    model = panel("model", size, (0, 0), children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def weapon_window():
    w, h = 860, 540
    kids = [text("stageNum", "", (200, h - 70), 24, "#7b2600", anchor=(0.5, 0.5)),
            button("changePanelBtn", "切换", (360, h - 70), box=(100, 44)),
            {"kind": "ListView", "name": "listView", "size": [420, 400], "anchor": [0, 0], "position": [20, 30],
             "direction": "vertical", "itemsMargin": 4},
            panel("cosumeBg", (180, 36), (480, 120), children=[
                text("consumTitle", "消耗", (0, 18), 20, CAPTION), image("guildMoneyImage", "icon/money/s4.png", (70, 18)),
                text("consumNum", "0", (95, 18), 20, INK)]),
            panel("ownBg", (180, 36), (660, 120), children=[
                text("ownTitle", "拥有", (0, 18), 20, CAPTION), image("guildMoneyImage", "icon/money/s4.png", (70, 18)),
                text("ownNum", "0", (95, 18), 20, INK)])]
    for j in range(1, 4):
        kids.append(panel("quality_%d" % j, (110, 130), (470 + (j - 1) * 120, 320), children=[
            panel("item_bg", (90, 90), (10, 36)), text("probability", "", (55, 16), 20, INK, anchor=(0.5, 0.5))]))
    kids += [panel("duanzaoBg", (90, 90), (600, 190)),
             image("namebg", "ui/common_/black_alpha.png", (645, 175), scale9=True, size=[180, 30]),
             text("duanzaoName", "", (645, 175), 20, "#ffffff", anchor=(0.5, 0.5)),
             button("duanzaoBtn", "打造", (w - 140, 60), box=(140, 50)),
             button("closeBtn", "X", (w - 26, h - 26), box=(44, 44))]
    return small_window(w, h, "兵器阁", kids)


def weapon_stage_row():
    size = (420, 90)
    kids = []
    for j in (1, 2):
        kids.append(button("stageBtn_%d" % j, "", (105 + (j - 1) * 210, 45), box=(190, 80), children=[
            text("stageTxt", "", (95, 55), 22, "#3a2a14", anchor=(0.5, 0.5)),
            text("limitTxt", "", (95, 25), 18, "#6a2208", anchor=(0.5, 0.5))]))
    model = panel("model", size, (0, 0), children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def weapon_row():
    size = (420, 96)
    kids = [panel("item_1", (420, 96), (0, 0), touchEnabled=True, children=[
        image("selectImage", "ui/guild/selectImage.png", (0, 0), anchor=(0, 0), scale9=True, size=[420, 96], visible=False),
        panel("slot", (90, 90), (6, 3)), text("itemName", "", (110, 64), 20, INK),
        text("levelTitle", "等级", (110, 28), 18, CAPTION), text("level", "", (160, 28), 18, INK)])]
    model = panel("model", size, (0, 0), children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def shop_window():
    w, h = 900, 540
    kids = [{"kind": "ListView", "name": "listView", "size": [520, 420], "anchor": [0, 0], "position": [20, 30],
             "direction": "vertical", "itemsMargin": 4},
            text("itemCurName", "", (560, 450), 22, INK), text("leftTitle", "剩余", (560, 410), 20, CAPTION),
            text("itemLeftNum", "", (620, 410), 20, INK),
            panel("descPanel", (300, 140), (560, 250), backgroundColor="#4a3f35", backgroundOpacity=255),
            button("minusBtn", "-", (590, 200), box=(44, 44)),
            panel("inputBg", (120, 44), (620, 178), touchEnabled=True, backgroundColor="#f2ead6", backgroundOpacity=255,
                  children=[text("inputNum", "1", (60, 22), 22, INK, anchor=(0.5, 0.5))]),
            button("addBtn", "+", (770, 200), box=(44, 44)),
            panel("cosumeBg", (300, 36), (560, 120), children=[
                text("t1", "总价", (0, 18), 20, CAPTION), image("guildMoneyImage", "icon/money/s4.png", (70, 18)),
                text("consumNum", "0", (95, 18), 20, INK)]),
            panel("cosumeBg_0", (300, 36), (560, 80), children=[
                text("t2", "拥有", (0, 18), 20, CAPTION), image("guildMoneyImage", "icon/money/s4.png", (70, 18)),
                text("hasNum", "0", (95, 18), 20, INK)]),
            button("buyBtn", "购买", (w - 130, 45), box=(140, 50)),
            button("closeBtn", "X", (w - 26, h - 26), box=(44, 44))]
    return small_window(w, h, "珍宝阁", kids)


def shop_row():
    size = (520, 110)
    kids = []
    for j in (1, 2):
        kids.append(panel("item_%d" % j, (255, 106), (2 + (j - 1) * 262, 2), touchEnabled=True,
                          backgroundColor="#d8c7a0", backgroundOpacity=255, children=[
                              image("selectImage", "ui/guild/selectImage.png", (0, 0), anchor=(0, 0), scale9=True,
                                    size=[255, 106], visible=False),
                              panel("itemBg", (90, 90), (6, 8)), text("itemName", "", (104, 74), 20, INK),
                              image("Image_2", "icon/money/s4.png", (116, 34)),
                              text("buildMoneyConsume", "0", (136, 34), 20, INK),
                              image("soldOut", "ui/guild/soldOut.png", (220, 80), visible=False, children=[
                                  text("soldTxt", "售罄", (30, 15), 18, "#ffffff", anchor=(0.5, 0.5),
                                       outline={"color": "#5a1010", "size": 2})])]))
    model = panel("model", size, (0, 0), children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def nick_window():
    w, h = 820, 560
    kids = [button("tag_1", "", (120, h - 80), normal=TAB, box=(150, 50), children=[text("txt_1", "称谓", (75, 25), 22, "#f7f0dd", anchor=(0.5, 0.5))]),
            button("tag_2", "", (290, h - 80), normal=TAB, box=(150, 50), children=[text("txt_2", "职位管理", (75, 25), 22, "#f7f0dd", anchor=(0.5, 0.5))]),
            panel("editPanel", (w, h - 120), (0, 0), children=[
                panel("memberList", (ROW_W, 340), (80, 90)), button("saveBtn", "保存", (w / 2, 45), box=(140, 50))]),
            panel("managePanel", (w, h - 120), (0, 0), visible=False, children=[
                panel("buildingTag", (w, 50), (0, h - 180), children=[
                    button("subTag_1", "禅让宗主", (130, 25), box=(160, 44)),
                    button("subTag_2", "", (310, 25), box=(160, 44), children=[text("subTxt_2", "副宗主0/0", (80, 22), 20, "#3a2a14", anchor=(0.5, 0.5))]),
                    button("subTag_3", "", (490, 25), box=(160, 44), children=[text("subTxt_3", "长老0/0", (80, 22), 20, "#3a2a14", anchor=(0.5, 0.5))])]),
                text("countDownTime", "", (w / 2, h - 210), 20, "#b4461e", anchor=(0.5, 0.5), visible=False),
                panel("editContent", (w, 360), (0, 20), children=[
                    panel("memberList", (ROW_W, 290), (80, 60)),
                    button("jobChangeBtn", "任命", (w / 2, 28), box=(160, 48), visible=False)])]),
            button("closeBtn", "X", (w - 26, h - 26), box=(44, 44))]
    return small_window(w, h, "职位管理", kids)


def nick_row():
    size = (ROW_W, ROW_H)
    kids = [text("memberName", "", (20, ROW_H / 2), 20, INK), text("jobName", "", (260, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
            panel("nickBg", (200, 40), (400, 11), backgroundColor="#f2ead6", backgroundOpacity=255),
            {"kind": "TextField", "name": "nickInput", "placeholder": "", "fontName": "font0.ttf", "fontSize": 20,
             "textColor": INK, "size": [200, 40], "anchor": [0, 0], "position": [400, 11], "touchEnabled": True}]
    model = panel("model", size, (0, 0), children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def manage_row():
    size = (ROW_W, ROW_H)
    kids = [text("memberName", "", (20, ROW_H / 2), 20, INK), text("jobName", "", (260, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
            text("level", "", (380, ROW_H / 2), 20, INK, anchor=(0.5, 0.5)),
            button("changeJobBtn", "禅让", (540, ROW_H / 2), box=(120, 44), visible=False),
            panel("selectImageBg", (40, 40), (520, 11), touchEnabled=True, visible=False, children=[
                image("box", "ui/common_/checkbox_bg.png", (20, 20)),
                image("selectImage", "ui/equip/check_tick.png", (20, 20), visible=False)])]
    model = panel("model", size, (0, 0), children=kids)
    return {"version": 1, "root": panel("root", size, (0, 0), [model])}


def art():
    pngart.png(os.path.join(HERE, "selectImage.png"), 32, 32, pngart.frame((200, 120, 40, 255), (246, 214, 140, 255), 3))
    pngart.png(os.path.join(HERE, "applied.png"), 22, 22, pngart.disc((60, 160, 90, 255)))
    pngart.png(os.path.join(HERE, "curGuild.png"), 22, 22, pngart.disc((200, 60, 40, 255)))
    objectart.save("ui/guild/soldOut.png", objectart.seal("售罄", 60, 30, (200, 40, 40, 255)))
    # The sect's buildings, each with its name on its plaque.
    for name, kind, label in (("main_building", "hall", "主殿"), ("zhenbao_building", "pavilion", "珍宝阁"),
                              ("weapon", "armory", "兵器阁")):
        objectart.save("ui/guild/%s.png" % name, objectart.building(kind, 200, label))
    common = os.path.join(HERE, "..", "common_")
    # The sect's funds and the yuanbao beside the costs of its buildings.
    objectart.save("ui/common_/build_money.png", objectart.medal(28, (90, 170, 210, 255), "资"))
    objectart.save("ui/common_/yuanbao.png", objectart.ingot(28, 20))
    pngart.png(os.path.join(common, "t_icon.png"), 14, 14, pngart.disc((180, 90, 40, 255)))


def main():
    write(os.path.join(HERE, "guildWin.json"), guild_window())
    write(os.path.join(HERE, "guildListWin.json"), list_window())
    write(os.path.join(HERE, "guildCreateWin.json"), create_window())
    write(os.path.join(HERE, "guildMemberBtnPanel.json"), member_panel())
    write(os.path.join(HERE, "guildSettingWin.json"), setting_window())
    write(os.path.join(HERE, "guildSwitchCampWin.json"), camp_window())
    write(os.path.join(HERE, "noticeEditWin.json"), notice_window())
    write(os.path.join(HERE, "guildApplyWin.json"), apply_window())
    write(os.path.join(HERE, "guildBuildingWin.json"), building_window())
    write(os.path.join(HERE, "guildAssistWin.json"), assist_window())
    write(os.path.join(HERE, "guildWeaponWin.json"), weapon_window())
    write(os.path.join(HERE, "guildZhenbaoWin.json"), shop_window())
    write(os.path.join(HERE, "guildNickNameEditWin.json"), nick_window())
    csd = os.path.join(HERE, "..", "csd", "guild")
    write(os.path.join(csd, "AssisiModel.json"), assist_row())
    write(os.path.join(csd, "GuildWeaponStageModel.json"), weapon_stage_row())
    write(os.path.join(csd, "GuildWeaponModel.json"), weapon_row())
    write(os.path.join(csd, "GuildDuanzaoItemModel.json"), shop_row())
    write(os.path.join(csd, "GuildNickModel.json"), nick_row())
    write(os.path.join(csd, "GuildManageModel.json"), manage_row())
    write(os.path.join(csd, "MemberApplyModel.json"), apply_row())
    write(os.path.join(csd, "GuildInfoModel.json"), member_row("info", False))
    write(os.path.join(csd, "MemberModel.json"), member_row("member", True))
    write(os.path.join(csd, "GuildModel.json"), list_row())
    art()


if __name__ == "__main__":
    main()
