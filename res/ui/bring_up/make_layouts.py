#!/usr/bin/env python3
"""Writes the layouts of the children windows ("BringUpWin", "BringUpFuBenWin",
"BringUpClothesWin") and of the children window's pages (csd/bring_up: the
rearing page, the curse-seal page, the child trial page and its list item),
and draws their plain pictures: the page backgrounds, the trial list
pictures, the equipment slot backs, the child figures and the infant and
seal effects. Our own art. Run from the
repository root; it rewrites the same files on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, listview, panel, root, text, write  # noqa: E402
from pngart import arrow_up, frame, png, rounded  # noqa: E402
from pngart import write as pngwrite  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
GREEN = "#5ae35a"
DARK = "#1c2433"
PAGE = (960, 520)
BAR = "ui/bring_up/bar.png"
TICK = "ui/common_/select_btn.png"
BOX = "ui/common_/checkbox_bg.png"


def page(name, children):
    return {"version": 1, "root": {"kind": "Layout", "name": name, "size": list(PAGE), "anchor": [0, 0],
                                   "position": [0, 0], "children": children}}


def bar(name, pos, size=(278, 27), percent=0, picture=BAR):
    return {"kind": "LoadingBar", "name": name, "image": picture, "scale9": True, "size": list(size), "percent": percent,
            "direction": "left", "anchor": [0, 0.5], "position": list(pos)}


def attr_rows(x, y, with_icon=True, prefix_icon="image_attr_", prefix_name="text_attr_"):
    rows = []
    for i in range(1, 4):
        yy = y - (i - 1) * 34
        if with_icon:
            rows.append(image("%s%d" % (prefix_icon, i), "ui/common_/icon_%d.png" % i, (x, yy)))
        if prefix_name:
            rows.append(text("%s%d" % (prefix_name, i), "", (x + 22, yy), 18, INK))
        rows += [text("text_attr_value_%d" % i, "0", (x + 90, yy), 18, "#ffffff"),
                 image("upFlag_%d" % i, "ui/bring_up/arrow.png", (x + 190, yy), visible=False),
                 text("text_attr_temp_%d" % i, "", (x + 204, yy), 18, GREEN, visible=False)]
    return rows


def advance_panel(x, once, auto, auto_title, once_title):
    """The blessing bar, the material and the advance buttons."""
    return panel("panel_up_step", (440, 200), (x, 10), [
        bar("bless_bar_bg", (80, 180), percent=100, picture="ui/bring_up/bar_bg.png"),
        bar("blessLoadingBar", (80, 180)),
        text("curBlessNum", "0", (200, 180), 16, "#ffffff", anchor=(1, 0.5)),
        text("text11", "/", (210, 180), 16, "#ffffff", anchor=(0.5, 0.5)),
        text("needBlessNum", "0", (220, 180), 16, "#ffffff"),
        panel("materialSlot", (82, 82), (10, 60), []),
        text("matiralNum", "0", (100, 110), 18, "#ff0000"),
        text("text_slash", "/", (150, 110), 18, INK),
        text("totalJinjiedan", "0", (162, 110), 18, INK),
        image("select_buy_bg", BOX, (115, 70), touchEnabled=True),
        image("autoBuy", TICK, (115, 70), visible=False),
        text("text_auto_buy", "自动购买", (135, 70), 16, INK),
        button(once, once_title, (300, 110), box=(130, 46)),
        button(auto, auto_title, (300, 50), box=(130, 46)),
        image("image_gold", "icon/money/1.png", (20, 20), scale=0.5),
        text("YuanbaoNum", "0", (40, 20), 16, GOLD),
        image("image_bind_gold", "icon/money/1.png", (160, 20), scale=0.5),
        text("YuanbaoNum_0", "0", (180, 20), 16, GOLD),
    ])


def equip_slots(x, y):
    nodes = []
    for i in range(1, 4):
        nodes.append(image("equipBg_%d" % i, "ui/jpg/mount/8_%d.png" % i, (x + (i - 1) * 100, y), children=[
            image("equip_btn_%d" % i, "ui/bring_up/arrow.png", (70, 47.93), visible=False)]))
    return nodes


# ---- the children window ----

def bring_up_win():
    tabs = []
    for k, (name, title) in enumerate([("btn_bring_up", "养育"), ("btn_shilian", "试炼"), ("btn_zhouyin", "咒印")]):
        tabs.append(button(name, "", (90 + k * 150, 575), normal="ui/common_/tab_top1.png", box=(140, 46), children=[
            text("text_title", title, (70, 23), 22, "#fff1c4", anchor=(0.5, 0.5))]))
    return root((1000, 610), [
        panel("Panel_bg", (1000, 610), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        panel("panel_main", PAGE, (20, 20), []),
    ] + tabs + [
        button("btn_close", "X", (975, 590), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ])


def rearing_page():
    no_child = panel("panel_no_child", PAGE, (0, 0), [
        image("image_bg", "ui/bring_up/page_bg.png", (480, 260)),
        panel("panel_son_model", (300, 300), (120, 150), []),
        panel("panel_girl_model", (300, 300), (540, 150), []),
        button("btn_get_son", "领养儿子", (270, 110), box=(160, 50)),
        button("btn_get_girl", "领养女儿", (690, 110), box=(160, 50)),
        # The adoption conditions are written in ink: a parchment strip under them.
        panel("panel_tip_bg", (790, 74), (90, 10), [], backgroundColor="#f2ead8", backgroundOpacity=255),
        panel("panel_tip_1", (760, 30), (100, 50), []),
        panel("panel_tip_2", (380, 30), (100, 15), []),
    ])
    stars = [image("Image_stars%d" % i, "ui/up_step/starsGrey.png", (40 + i * 34, 470)) for i in range(1, 6)]
    child = panel("panel_child", PAGE, (0, 0), [
        image("image_bg_2", "ui/bring_up/page_bg.png", (480, 260)),
        text("text_stage", "阶段", (30, 430), 20, GOLD),
        image("image_age_1", "ui/up_step/1.png", (90, 430), visible=False),
        image("image_age_2", "ui/up_step/1.png", (110, 430)),
        image("image_age_3", "ui/up_step/0.png", (140, 430), visible=False),
        text("text_age_unit", "级", (170, 430), 20, GOLD),
    ] + stars + [
        panel("panel_child_model", (300, 300), (110, 110), []),
        panel("panel_child_infancy", (300, 300), (110, 110), []),
        image("skillbg", "icon/skill/1.png", (60, 330), touchEnabled=True, scale=0.8),
        text("text_joint", "合击", (60, 290), 16, INK, anchor=(0.5, 0.5)),
        image("image_skill", "icon/skill/1.png", (60, 220), touchEnabled=True, scale=0.8),
        button("btn_clothes", "幻化", (400, 360), box=(100, 44)),
        button("btn_go_fight", "出战", (400, 300), box=(100, 44)),
        text("text_fight", "战力", (500, 480), 20, GOLD),
        text("AtlasLabel_4", "0", (560, 480), 22, GOLD),
        image("upFlag", "ui/bring_up/arrow.png", (680, 480), visible=False),
        text("tempTotalAddValue", "", (694, 480), 18, GREEN, visible=False),
    ] + attr_rows(510, 430) + [
        text("criticalTxt", "", (532, 328), 18, INK, visible=False),
        text("criticalValue", "", (600, 328), 18, "#ffffff", visible=False),
    ] + equip_slots(60, 50) + [advance_panel(500, "btn_bring_up", "btn_auto_bring_up", "自动养育", "养育")])
    return page("bring_up_layer", [no_child, child])


def seal_page():
    seals = []
    for i in range(1, 6):
        x = 60 + (i - 1) * 80
        seals += [panel("panel_model_%d" % i, (80, 80), (x - 40, 400), []),
                  text("text_name_%d" % i, "", (x, 385), 16, INK, anchor=(0.5, 0.5))]
    pills = [
        image("lingDan", "ui/bring_up/pill_bg.png", (60, 300), touchEnabled=True, children=[
            image("lingSprite", "icon/item/01.png", (40, 40), scale=0.6)]),
        text("lingdanOpen", "", (60, 255), 14, "#ff5a5a", anchor=(0.5, 0.5), visible=False),
        image("xiandan", "ui/bring_up/pill_bg.png", (60, 200), touchEnabled=True, children=[
            image("xianSprite", "icon/item/01.png", (40, 40), scale=0.6)]),
        text("xiandanOpen", "", (60, 155), 14, "#ff5a5a", anchor=(0.5, 0.5), visible=False),
    ]
    slots = []
    for i in range(1, 4):
        slots.append(image("equipBg_%d" % i, "ui/jpg/mount/9_%d.png" % i, (160 + (i - 1) * 100, 60), children=[
            image("equip_btn_%d" % i, "ui/bring_up/arrow.png", (70, 47.93), visible=False)]))
    return page("zhou_yin_layer", [
        image("image_zhouyin_bg", "ui/bring_up/page_bg.png", (480, 260)),
        text("stageNum", "", (470, 440), 26, GOLD, anchor=(0.5, 1)),
        text("text_select_name", "", (300, 190), 22, GOLD, anchor=(0.5, 0.5)),
        panel("panel_select_model", (160, 160), (220, 210), []),
    ] + seals + pills + slots + [
        text("text_fight", "战力", (540, 480), 20, GOLD),
        text("AtlasLabel_4", "0", (600, 480), 22, GOLD),
        image("upFlag", "ui/bring_up/arrow.png", (720, 480), visible=False),
        text("tempTotalAddValue", "", (734, 480), 18, GREEN, visible=False),
        text("text_life", "生命", (540, 430), 18, INK),
        text("text_attack", "攻击", (540, 396), 18, INK),
        text("text_defence", "防御", (540, 362), 18, INK),
    ] + attr_rows(540, 430, with_icon=False, prefix_name=None) + [
        text("criticalTxt", "", (540, 328), 18, INK, visible=False),
        text("criticalValue", "", (620, 328), 18, "#ffffff", visible=False),
        # The label is written in the dark text colour or in red: it stands on a light plate.
        panel("blessEmptyPlate", (240, 26), (572, 212), [], backgroundColor="#f2ead8", backgroundOpacity=255),
        text("blessEmptyLabel", "", (580, 225), 16, "#ab110b"),
        button("shuomingBlessBtn", "?", (900, 225), box=(36, 36), size=18),
        advance_panel(500, "btn_jinjie", "btn_auto_jinjie", "自动进阶", "进阶"),
    ])


def trial_item():
    return page("bring_up_shilian_item", [
        panel("Panel_1", (150, 300), (0, 0), [
            image("Image_item", "ui/bring_up/trial_item.png", (75, 150), children=[
                text("Text_title_name", "", (75, 170), 24, GOLD, anchor=(0.5, 0.5)),
                image("Image_pass", "ui/bring_up/pass.png", (110, 260), visible=False),
                text("Text_on_open", "敬请期待", (75, 40), 18, INK, anchor=(0.5, 0.5), visible=False)])])])


def trial_page():
    stars = [image("Image_star%d" % i, "ui/up_step/starsGrey.png", (620 + i * 40, 440)) for i in range(1, 4)]
    return page("bring_up_shilian", [
        listview("ListView_4", (520, 320), (20, 170), direction="horizontal"),
        text("Text_title", "", (760, 480), 26, GOLD, anchor=(0.5, 0.5)),
    ] + stars + [
        text("text_fight_need", "推荐战力", (600, 390), 18, INK),
        text("fightValue", "0", (700, 390), 18, GOLD),
        text("Text_reward_name", "通关奖励", (600, 340), 18, INK),
        image("Image_des_bg", "ui/bring_up/reward_bg.png", (600, 320), anchor=(0, 0.5), size=[300, 10]),
        text("Text_cishu_des", "今日剩余次数：", (600, 200), 18, INK),
        text("Text_cishu", "0", (740, 200), 18, GREEN),
        text("Text_enter_des", "三星通关后可以直接一键通关", (600, 160), 16, INK),
        image("Image_money", "icon/money/1.png", (620, 110), scale=0.5, visible=False),
        text("Text_xiaohao", "", (640, 110), 18, GOLD, visible=False),
        button("Button_enter", "发起挑战", (800, 80), box=(170, 54)),
        button("Button_rule", "?", (920, 480), box=(40, 40), size=18),
        text("text_trial_hint", "子女试炼", (40, 120), 18, INK),
    ])


def fuben_win():
    # On the left, where the HUD's quest panel stood before the dungeon put it
    # away: clear of the map, the way out and the skill buttons on the right.
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [320, 170], "anchor": [0, 1],
                                   "position": [0, 500], "children": [
        panel("Panel_bg", (320, 170), (0, 0), backgroundColor=DARK, backgroundOpacity=200),
        text("text_target", "目标", (14, 150), 18, GOLD),
        text("Text_boshu", "0/0", (70, 150), 18, GOLD),
        text("Text_npc_hp", "", (14, 118), 18, INK),
        text("Text_boshu_jindu", "0/0", (150, 118), 18, GREEN),
        bar("Slider_experience_bg", (14, 88), (292, 16), 100, "ui/bring_up/bar_bg.png"),
        bar("Slider_experience", (14, 88), (292, 16)),
        text("Text_san_xing", "3星评价倒计时：", (14, 56), 18, INK),
        text("text_sanxing_time", "--:--", (190, 56), 18, GOLD),
        text("text_time_left", "剩余时间：", (14, 24), 18, INK),
        text("text_fuben_time", "--:--", (190, 24), 18, GOLD),
    ]}}


def clothes_win():
    rows = []
    for i in range(1, 4):
        y = 300 - (i - 1) * 34
        rows += [image("image_attr_type_%d" % i, "ui/common_/icon_%d.png" % i, (420, y)),
                 text("text_attr_type_%d" % i, "", (440, y), 18, INK),
                 text("text_attr_value_%d" % i, "0", (520, y), 18, "#ffffff")]
    return root((760, 520), [
        panel("Panel_bg", (760, 520), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        text("text_title", "子女幻化", (380, 495), 24, GOLD, anchor=(0.5, 0.5)),
        listview("tabList", (160, 440), (20, 30)),
        panel("avatarBg", (220, 300), (190, 160), []),
        text("text_fight", "战力", (420, 400), 20, GOLD),
        text("fightAtlas", "0", (480, 400), 22, GOLD),
        panel("panel_skill", (90, 90), (620, 330), [image("image_skill", "icon/skill/1.png", (45, 45))]),
    ] + rows + [
        panel("panel_consume", (320, 110), (410, 100), [
            panel("materialBg", (320, 110), (0, 0), [
                panel("materialSlot", (82, 82), (10, 14), []),
                text("matiralNum", "0", (110, 70), 18, GREEN),
                text("text_slash", "/", (150, 70), 18, INK),
                text("totalJinjiedan", "0", (162, 70), 18, INK)]),
            button("activeBtn", "激活", (150, -40), box=(140, 46))]),
        panel("panel_forever", (320, 60), (410, 130), [text("text_forever", "永久激活", (160, 30), 22, GOLD,
                                                             anchor=(0.5, 0.5))], visible=False),
        panel("panel_xuqi", (320, 60), (410, 200), [button("xuqiBtn", "续期", (260, 30), box=(100, 40)),
                                                    text("leftTime", "", (10, 30), 16, INK)], visible=False),
        button("changeBtn", "幻化", (420, 60), box=(140, 46), visible=False),
        button("closeBtn", "X", (735, 495), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ])


# ---- pictures ----

def write_json(path, doc):
    write(path, doc, indent=1)


def ring(rgb, inner=0.72):
    def pixel(x, y, w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 / (min(w, h) / 2)
        if d > 1:
            return (0, 0, 0, 0)
        if d > inner:
            return rgb + (255,)
        return tuple(c // 3 for c in rgb) + (150,)
    return pixel


def disc(rgb):
    def pixel(x, y, w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 / (min(w, h) / 2)
        if d > 1:
            return (0, 0, 0, 0)
        shade = int(60 * (1 - d))
        return tuple(min(255, c + shade) for c in rgb) + (255,)
    return pixel


def child_figure(body, hair):
    """A small standing child: a round head over a rounded body."""
    def pixel(x, y, w, h):
        hx, hy, hr = w / 2, h * 0.28, w * 0.2
        if (x - hx) ** 2 + (y - hy) ** 2 <= hr * hr:
            return hair + (255,) if y < hy - hr * 0.3 else (250, 220, 190, 255)
        if h * 0.45 <= y <= h * 0.95 and abs(x - w / 2) <= w * (0.18 + 0.15 * (y - h * 0.45) / (h * 0.5)):
            return body + (255,)
        return (0, 0, 0, 0)
    return pixel


def effect(eid, image_path, loop=True):
    write_json("res/ui/frame_res/csb/new_uieffect/%d/act_all.json" % eid, {
        "version": 1,
        "root": {"kind": "Node", "name": "effect_%d" % eid, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": image_path, "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": loop}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 255}, {"frame": 30, "value": 130},
                                               {"frame": 59, "value": 255}]}]}})


def show_figure(folder, mid, picture, anchor=(0.5, 0)):
    write_json("res/ui/frame_res/csb/uishow/%s/%d/act_all.json" % (folder, mid), {
        "version": 1,
        "root": {"kind": "Node", "name": "%s_%d" % (folder, mid), "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": picture, "anchor": list(anchor)}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "positionY",
                                 "keyframes": [{"frame": 0, "value": 0}, {"frame": 30, "value": 6},
                                               {"frame": 59, "value": 0}]}]}})


SEAL_COLOURS = [(120, 200, 255), (110, 220, 120), (200, 160, 90), (250, 120, 60), (170, 220, 250)]


def pictures():
    ui = "res/ui/bring_up"
    pngwrite(os.path.join(ui, "page_bg.png"), 940, 500, rounded(940, 500, (38, 46, 64, 255), (90, 80, 60, 255), 12))
    pngwrite(os.path.join(ui, "bar.png"), 40, 16, rounded(40, 16, (90, 200, 100, 255), (40, 90, 50, 255), 6))
    # The bars' track (a full bar under each fill): a warm grey lighter than
    # the dark panels, so the unfilled part reads as such.
    pngwrite(os.path.join(ui, "bar_bg.png"), 40, 16, rounded(40, 16, (80, 72, 64, 255), (110, 110, 120, 255), 6))
    png(os.path.join(ui, "arrow.png"), 20, 24, arrow_up)
    png(os.path.join(ui, "pill_bg.png"), 80, 80, ring((200, 170, 110)))
    pngwrite(os.path.join(ui, "trial_item.png"), 140, 290, rounded(140, 290, (70, 60, 90, 255), (200, 170, 110, 255), 10))
    png(os.path.join(ui, "pass.png"), 60, 60, ring((230, 80, 60), 0.8))
    pngwrite(os.path.join(ui, "reward_bg.png"), 20, 10, rounded(20, 10, (0, 0, 0, 0), (0, 0, 0, 0), 2))
    asyncs = "res/async_ui/bring_up"
    pngwrite(os.path.join(asyncs, "bring_up_bg.png"), 940, 500,
             rounded(940, 500, (52, 44, 60, 255), (120, 100, 70, 255), 12))
    pngwrite(os.path.join(asyncs, "clothes_bg.png"), 940, 500,
             rounded(940, 500, (40, 52, 62, 255), (110, 110, 80, 255), 12))
    pngwrite(os.path.join(asyncs, "zhou_yin_bg.png"), 940, 500,
             rounded(940, 500, (34, 40, 70, 255), (100, 90, 140, 255), 12))
    pngwrite(os.path.join(asyncs, "on_open.png"), 140, 290, rounded(140, 290, (60, 60, 60, 255), (120, 120, 120, 255), 10))
    for k in (1, 2):
        hue = (140, 90, 60) if k == 1 else (60, 110, 150)
        pngwrite(os.path.join(asyncs, "step_%d.png" % k), 140, 290,
                 rounded(140, 290, hue + (255,), (255, 220, 120, 255), 10))
        pngwrite(os.path.join(asyncs, "step_%d_%d.png" % (k, k)), 140, 290,
                 rounded(140, 290, tuple(c // 2 for c in hue) + (255,), (150, 130, 90, 255), 10))
    for i in range(1, 4):
        png("res/ui/jpg/mount/8_%d.png" % i, 90, 90, frame((180, 150, 100, 255), (50, 46, 40, 255), 4))
        png("res/ui/jpg/mount/9_%d.png" % i, 90, 90, frame((140, 120, 200, 255), (40, 38, 60, 255), 4))
    # The child figures: the plain son and daughter and the ninja look of each.
    for mid, body, hair in [(1000, (80, 140, 220), (40, 30, 20)), (2000, (230, 110, 150), (60, 30, 20)),
                            (1001, (50, 50, 60), (20, 20, 30)), (2001, (70, 50, 80), (20, 20, 30))]:
        png("res/frame_res/uishow/zinv/%d.png" % mid, 90, 140, child_figure(body, hair))
        show_figure("zinv", mid, "frame_res/uishow/zinv/%d.png" % mid)
        png("res/frame_res/uishow/zinv_weapon/%d.png" % mid, 16, 60, disc((200, 200, 210)))
        show_figure("zinv_weapon", mid, "frame_res/uishow/zinv_weapon/%d.png" % mid)
    # The cloud the child figures stand on.
    png("res/frame_res/uishow/zinv_mount/1000.png", 120, 30, disc((230, 236, 250)))
    show_figure("zinv_mount", 1000, "frame_res/uishow/zinv_mount/1000.png", (0.5, 0.85))
    # Infant effects (302 to 305) and the seal effects (307 to 310 the five seals, 316 the fifth chosen).
    for eid, rgb in [(302, (120, 180, 255)), (303, (255, 150, 190)), (304, (100, 160, 240)), (305, (240, 130, 170))]:
        png("res/frame_res/effect/bring_up/%d.png" % eid, 120, 120, disc(rgb))
        effect(eid, "frame_res/effect/bring_up/%d.png" % eid)
    for eid in (307, 308, 309, 310, 316):
        rgb = SEAL_COLOURS[(eid - 307) % 5]
        png("res/frame_res/effect/bring_up/%d.png" % eid, 80, 80, ring(rgb, 0.6))
        effect(eid, "frame_res/effect/bring_up/%d.png" % eid)
    # The children's item icons come from res/icon/make_icons.py.


if __name__ == "__main__":
    write("res/ui/bring_up/BringUpWin.json", bring_up_win(), indent=1)
    write("res/ui/bring_up/BringUpFuBenWin.json", fuben_win(), indent=1)
    write("res/ui/bring_up/BringUpClothesWin.json", clothes_win(), indent=1)
    write("res/ui/csd/bring_up/bring_up_layer.json", rearing_page(), indent=1)
    write("res/ui/csd/bring_up/zhou_yin_layer.json", seal_page(), indent=1)
    write("res/ui/csd/bring_up/bring_up_shilian.json", trial_page(), indent=1)
    write("res/ui/csd/bring_up/bring_up_shilian_item.json", trial_item(), indent=1)
    pictures()
