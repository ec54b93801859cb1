#!/usr/bin/env python3
"""Writes the layouts of the character windows: the character window
"roleWin" (role/roleWin), another player's panel (role/OtherRoleWin) and the
shared equipment slot layer (csd/role/equip_Layer). Run from the repository
root; it rewrites the files."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import FONT, button, image, panel, text, window  # noqa: E402
from layoutart import write as write_json  # noqa: E402
from pngart import disc, frame, png  # noqa: E402
import cjktext  # noqa: E402

LABEL = "#f0e0b0"
VALUE = "#ffffff"





# Quality frames 1 (white) to 6 (red), the soul-fusion frames, the empty
# slots, the round buttons and the small pieces of the character windows.
QUALITY = [(200, 200, 200, 255), (90, 200, 90, 255), (80, 140, 240, 255), (180, 90, 230, 255),
           (240, 160, 40, 255), (230, 60, 60, 255)]


def art():
    base = "res/ui/role_win/"
    for i, colour in enumerate(QUALITY, 1):
        png(base + "equip_bg%d.png" % i, 80, 80, frame(colour, (40, 44, 60, 255), 4))
        png(base + "ronghun_%d.png" % i, 80, 80, frame(colour, (70, 30, 30, 255), 6))
    for k in range(1, 12):
        png(base + "equip_icon%d.png" % k, 80, 80, frame((110, 110, 130, 255), (34, 38, 52, 255), 2))
    png(base + "round_btn.png", 70, 70, disc((60, 70, 100, 255), (220, 190, 120, 255)))
    png(base + "zhanli_bg.png", 190, 36, frame((220, 190, 120, 255), (60, 40, 20, 230), 2))
    png(base + "btn_select.png", 120, 44, frame((250, 220, 140, 255), (240, 200, 110, 255), 2))
    png(base + "btn_normal.png", 120, 44, frame((206, 196, 176, 255), (176, 166, 146, 255), 2))
    png(base + "text_bg.png", 60, 20, frame((0, 0, 0, 160), (0, 0, 0, 160), 1))
    png(base + "gouyu.png", 16, 16, disc((240, 200, 60, 255), (240, 200, 60, 255)))
    png(base + "line.png", 560, 4, frame((220, 190, 120, 255), (220, 190, 120, 255), 1))
    # The dragon-soul entry's picture: a gold disc bearing "龙".
    png(base + "entry_dragonsoul.png", 50, 50,
        cjktext.over(disc((150, 60, 40, 255), (240, 200, 90, 255)), 50, 50, "龙", 30, (255, 236, 180),
                     stroke=(70, 20, 10), stroke_width=2))








def slot(k, pos, red_dot=True):
    """One equipment slot of type k: the slot image, its red dot, the
    strengthen text on its background and the three legend marks."""
    children = [
        image("image_text_bg_%d" % k, "ui/role_win/text_bg.png", (40, 12), size=[60, 20], scale9=True,
              visible=False, children=[text("Text_%d" % k, "", (30, 10), 16, "#85f48a", (0.5, 0.5))]),
        panel("panel_cq_%d" % k, (60, 16), (10, 62), [
            image("iamge_gouyu_%d" % i, "ui/role_win/gouyu.png", (10 + 20 * (i - 1), 8)) for i in (1, 2, 3)],
            visible=False),
    ]
    if red_dot:
        children.append(image("Image_%d_%d" % (k, k), "ui/common_/red_dot.png", (72, 72), visible=False))
    return image("Button_%d" % k, "ui/role_win/equip_icon%d.png" % k, pos, size=[80, 80], ignoreSize=False,
                 touchEnabled=False, children=children)


def slot_columns(red_dot=True):
    """The ten slots in two columns of five: 1 to 5 on the left, 6 to 10 on the right."""
    left = [slot(k, (50, 410 - 90 * (k - 1)), red_dot) for k in range(1, 6)]
    right = [slot(k, (370, 410 - 90 * (k - 6)), red_dot) for k in range(6, 11)]
    return left + right


def equip_layer():
    role = panel("Panel_role", (200, 360), (110, 80), [
        image("Image_zhanliBG", "ui/role_win/zhanli_bg.png", (100, 340), size=[190, 36], scale9=True, children=[
            text("fightValueLabel", "战力", (20, 18), 20, LABEL),
            text("fightValueNumber", "0", (80, 18), 22, "#f6d600")]),
    ])
    equip = panel("Panel_equip", (420, 460), (0, 0), slot_columns())
    lingqi = image("btn_lingqi", "ui/role_win/equip_icon11.png", (210, 50), size=[80, 80], ignoreSize=False,
                   touchEnabled=True, children=[image("image_lingqi", "", (40, 40), visible=False)])
    data = panel("Panel_data", (420, 460), (0, 0), [role, equip, lingqi])
    return {"version": 1, "root": panel("root", (420, 460), (0, 0), [data])}


ATTRIBUTES = [
    ("生命", "Text_hp_data"), ("攻击", "Text_attack_data"), ("防御", "Text_defense_data"),
    ("破甲", "Text_sunderArmorRate_data"), ("暴击", "Text_criticalStrikesRate_data"), ("闪避", "Text_dodgeRate_data"),
    ("韧性", "Text_renxing_data"), ("命中", "Text_mingzhong_data"), ("伤害加成", "Text_more_hurt"),
    ("伤害减免", "Text_little_hurt"), ("暴击伤害", "Text_baoji_hurt"),
]


def attribute_page():
    children = []
    for i, (label, name) in enumerate(ATTRIBUTES):
        y = 380 - 34 * i
        children += [text("label_%s" % name, label, (20, y), 20, LABEL), text(name, "0", (150, y), 20)]
    return panel("Panel_attribute", (400, 400), (480, 80), children, visible=False)


def role_rows(with_go):
    rows = [
        text("label_lv", "等级", (20, 380), 20, LABEL), text("Text_LV", "0", (120, 380)),
        text("label_name", "名字", (20, 346), 20, LABEL), text("Text_name", "", (120, 346)),
        image("guildCampPic", "ui/common_2/guildCamp0.png", (330, 363)),
        text("label_xiuwei", "修为", (20, 312), 20, LABEL), text("Text_xiuwei_value", "", (190, 312)),
        text("Text_xiuwei_show", "无", (120, 312)), image("image_xiuwei", "", (150, 312), visible=False),
        text("label_feisheng", "飞升", (20, 278), 20, LABEL), text("text_feisheng_value", "", (120, 278)),
        text("label_xianjie", "仙阶", (20, 244), 20, LABEL), text("text_xianjie_value", "", (120, 244)),
        text("label_guild", "仙宗", (20, 210), 20, LABEL), text("text_guild_name", "", (120, 210)),
        text("label_marry", "仙侣", (20, 142), 20, LABEL), text("text_marry_name", "", (120, 142)),
    ]
    if with_go:
        rows += [text("label_post", "官职", (20, 176), 20, LABEL), text("text_post_name", "", (120, 176))]
    if with_go:
        for n, y in ((1, 312), (2, 278), (3, 244), (4, 210), (5, 176)):
            rows.append(panel("panel_goto_%d" % n, (70, 30), (310, y - 15), [
                button("btn_go_%d" % n, "前往", (35, 15), size=16)]))
    return panel("Panel_roledata", (400, 400), (480, 80), rows)


def sub_page_switch():
    return [
        panel("panel_role_btn", (120, 44), (500, 490), [
            image("Image_bg_1", "ui/role_win/btn_select.png", (60, 22), size=[120, 44], scale9=True),
            text("Text_role_btn", "角色信息", (60, 22), 20, "#3a2a14", (0.5, 0.5))], touchEnabled=True),
        panel("panel_attribute_btn", (120, 44), (640, 490), [
            image("Image_bg_2", "ui/role_win/btn_normal.png", (60, 22), size=[120, 44], scale9=True),
            text("Text_attribute_btn", "属性", (60, 22), 20, "#3a2a14", (0.5, 0.5))], touchEnabled=True),
    ]


def red(name, pos=(56, 20)):
    return image(name, "ui/common_/red_dot.png", pos, visible=False)


def role_win():
    row = []
    for i, (name, child) in enumerate((("btn_hunren", "icon"), ("btn_lingdun", "icon"), ("btn_dragonSoul", "Image_icom"),
                                        ("btn_anQi", "Image_icom"), ("btn_gloves", "Image_icom"))):
        # Each entry shows its picture (the soul blade and shield take theirs from the
        # feature icons, the hidden weapon plays its effect) above its label.
        picture = {"btn_dragonSoul": ("ui/role_win/entry_dragonsoul.png", 1.0),
                   "btn_gloves": ("ui/infiniteGloves/glove_1.png", 0.3)}.get(name, ("", 1.0))
        extra = {"scale": picture[1]} if picture[1] != 1.0 else {}
        row.append(button(name, "", (520 + 86 * i, 40), "ui/role_win/round_btn.png", box=(70, 70),
                          children=[image(child, picture[0], (35, 35), **extra)]))
    side = []
    for i, (name, title) in enumerate((("btn_fashion", "时装"), ("btn_xiangqian", "称号"), ("btn_head", "头像"),
                                        ("btn_qianghua", "强化"))):
        # Between the right column of slots (its edge at 430) and the role rows (at 500).
        side.append(button(name, title, (464, 450 - 64 * i), "ui/common_/btn_white.png"))
    top = []
    for i, (name, title) in enumerate((("Button_zhuansheng", "飞升"), ("Button_shenbian", "神变"),
                                        ("Button_hundun", "混沌"), ("Button_marry", "仙侣"), ("editNameBtn", "改名"))):
        kids = []
        if name == "Button_zhuansheng":
            kids = [red("Image_feisheng_red", (82, 42))]
        if name == "Button_marry":
            kids = [red("Image_marry_red", (82, 42))]
        # The tabs of the top row stand side by side, each 92 wide at a 96 pitch,
        # their light titles on the dark tab face.
        top.append(button(name, title, (80 + 96 * i, 560), "ui/common_/tab_top1.png", box=(92, 50), children=kids,
                          titleColor="#fff1c4"))
    return window((1000, 600), [
        panel("Panel_equip", (420, 460), (20, 70)),
        role_rows(True), attribute_page(),
        text("Text_title", "角色", (780, 560), 26, LABEL, (0.5, 0.5)),
        button("Button_break", "", (972, 572), "ui/main/menu/close.png"),
    ] + sub_page_switch() + row + side + top)


def other_role_win():
    equip = panel("Panel_equip", (420, 460), (20, 20), slot_columns(red_dot=False) + [
        image("Image_playerbg", "", (210, 250), size=[200, 300], ignoreSize=False),
        image("Image_zhanli", "ui/role_win/zhanli_bg.png", (210, 40), children=[
            text("fightValueLabel", "战力", (20, 18), 20, LABEL), text("ZhanliNumber", "0", (80, 18), 22, "#f6d600")]),
    ])
    playerdata = panel("Panel_playerdata", (960, 500), (0, 0), [
        equip, role_rows(False), attribute_page(),
        button("Button_equip", "宝石套装", (520, 50), size=18, box=(120, 44)),
        button("Button_qianghua", "强化套装", (660, 50), size=18, box=(120, 44)),
        button("Button_dragon", "龙魂", (800, 50), size=18, box=(120, 44)),
    ])
    holders = [image("equipBg_%d" % n, "ui/role_win/equip_icon%d.png" % n, (620 + 100 * (n - 1), 80),
                     size=[80, 80], ignoreSize=False) for n in (1, 2, 3)]
    upstep = panel("Panel_upstep", (960, 500), (0, 0), [
        {"kind": "ListView", "name": "tabList", "size": [130, 460], "position": [10, 20], "anchor": [0, 0],
         "direction": "vertical", "itemsMargin": 4},
        image("avatarBg", "", (360, 280), size=[300, 320], ignoreSize=False),
        text("stageNum", "", (180, 400), 24, "#f6d600", (0.5, 0.5)),
        text("avatarName", "", (360, 460), 24, "#f6d600", (0.5, 0.5)),
        text("fight_label", "战力", (560, 430), 20, LABEL), text("nowfightValue", "0", (640, 430), 22, "#f6d600"),
        text("attack_label", "攻击", (560, 380), 20, LABEL), text("attackValue", "0", (640, 380)),
        text("life_label", "生命", (560, 340), 20, LABEL), text("lifeValue", "0", (640, 340)),
        text("defence_label", "防御", (560, 300), 20, LABEL), text("defenceValue", "0", (640, 300)),
        text("criticalTxt", "", (560, 260), 20, LABEL), text("criticalValue", "", (640, 260)),
    ] + holders, visible=False)
    return window((1000, 600), [
        playerdata, upstep,
        image("Image_61", "ui/role_win/line.png", (700, 520)),
        button("Button_attributes", "角色属性", (110, 565), "ui/common_/tab_top1.png"),
        button("Button_upstep", "进阶", (270, 565), "ui/common_/tab_top1.png"),
        button("closeBtn", "", (972, 572), "ui/main/menu/close.png"),
    ] + sub_page_switch())


if __name__ == "__main__":
    write_json("res/ui/csd/role/equip_Layer.json", equip_layer(), indent=1)
    write_json("res/ui/role/roleWin.json", role_win(), indent=1)
    write_json("res/ui/role/OtherRoleWin.json", other_role_win(), indent=1)
    art()
