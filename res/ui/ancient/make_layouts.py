#!/usr/bin/env python3
"""Writes the layouts of the ancient artifact windows ("AncientWin",
"AncientTip", "AncientLvWin", "AncientPathWin", "LingXianDanTips",
"ShenXuSkillTips") and of the divine-artifact page (csd/ancient/shenxuLayer),
and draws their plain pictures: the hole captions, the tab icons, the stone
icons, the pill icons, the artifacts' show figures and the effects of the
artifact page (the skill icons come from res/icon/make_skill_icons.py). Our
own art. Run from the repository root; it rewrites the same files on every
run."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, listview, panel, root, text, write  # noqa: E402
from pngart import arrow_up, frame, png, rounded  # noqa: E402
from pngart import write as pngwrite  # noqa: E402
import objectart  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
DARK = "#1c2433"
CLEAR = (0, 0, 0, 0)
RED_DOT = "ui/common_/new_notice.png"
# Hole k's place around the figure (a ring of eight).
# The lowest hole stands high enough for its caption to clear the skill row.
HOLE_PLACES = [(230, 440), (360, 400), (400, 280), (360, 160), (230, 136), (100, 160), (60, 280), (100, 400)]


def red_dot(name="Image_redPoint", pos=(100, 40)):
    return image(name, RED_DOT, pos, visible=False)


# ---- the artifact window ----

def artifact_page():
    tab = panel("tabModel", (170, 86), (0, 0), [
        image("bg", "ui/common_/bg_item_common.png", (85, 43), scale9=True, size=[166, 82]),
        image("icon", "ui/ancient/1001.png", (40, 43)),
        text("tabText", "", (80, 58), 20, INK),
        text("cond", "", (80, 26), 16, INK),
    ], touchEnabled=True)
    holes = [panel("s_%d" % (k + 1), (80, 80), (x - 40, y - 40), [
        image("holeName", "ui/ancient/11.png", (40, -8)),
        image("equipIcon", "ui/ancient/hole.png", (40, 40), touchEnabled=True),
    ], backgroundImage="ui/ancient/hole.png") for k, (x, y) in enumerate(HOLE_PLACES)]
    skills = [panel("skill_%d" % (k + 1), (64, 64), (40 + k * 76, 10), [
        image("skillIcon", "icon/skill/1.png", (32, 32), scale=0.75)]) for k in range(5)]
    base = panel("fightbg_1", (300, 110), (80, 10), [
        item for i in range(3) for item in (
            text("attrName_%d" % (i + 1), "", (20, 90 - i * 32), 18, INK),
            text("attrValue_%d" % (i + 1), "", (100, 90 - i * 32), 18, "#5ae35a"))])
    centre = panel("centerPanel", (460, 540), (190, 0), [
        panel("displayPanel", (460, 540), (0, 0), []),
        image("front_bg", "ui/ancient/front_bg.png", (230, 280)),
        image("front", "ui/ancient/front.png", (230, 280)),
        text("avatarName", "", (230, 515), 24, GOLD, anchor=(0.5, 0.5)),
    ] + holes + skills + [
        # The combat power in the upper left corner, clear of the holes and the skill row.
        panel("fightbg", (150, 40), (10, 480), [
            text("Text_fight", "战力", (10, 20), 20, GOLD),
            text("AtlasLabel_4", "0", (60, 20), 22, GOLD)], touchEnabled=True),
        base,
        image("fightImage_1", "ui/ancient/fight.png", (150, 140)),
        text("AtlasLabel_1", "0", (190, 140), 22, GOLD),
        text("activeTxt", "", (230, 180), 18, INK, anchor=(0.5, 0.5)),
        button("activeBtn", "激活", (230, 230), box=(150, 50)),
    ])
    rows = []
    for r, cap in enumerate(["生命", "攻击", "防御", "破甲", "暴击", "闪避", "韧性", "命中", "伤害追加", "伤害减免", "暴击伤害"]):
        y = 470 - r * 38
        rows += [text("attr_name_%d" % (r + 1), cap, (30, y), 18, INK),
                 text("attr_value_%d" % (r + 1), "0", (180, y), 18, "#5ae35a")]
    attr = panel("attrPanel", (300, 540), (660, 0), rows + [
        button("Image_3", "器魂", (150, 30), box=(120, 44), size=18)], visible=False,
        backgroundColor="#222c3d", backgroundOpacity=255)
    right = panel("rightPanel", (300, 540), (660, 0), [
        text("Text_bag", "器魂背包", (20, 515), 20, GOLD),
        listview("bagList", (280, 440), (10, 60)),
        button("swallowBtn", "获取途径", (80, 30), box=(120, 44), size=18),
        button("backToBag", "属性", (220, 30), box=(120, 44), size=18),
    ])
    return panel("Panel_1", (980, 540), (10, 10), [
        listview("tabList", (176, 540), (0, 0), [tab]),
        centre, attr, right,
        button("detailBtn", "?", (930, 510), box=(44, 44)),
    ])


def ancient_win():
    top = [
        # Tab faces: the window draws the chosen one light, the other dark.
        button("Button_shenqi", "神器", (80, 590), normal="ui/common_/tab_top1.png", box=(120, 46),
               titleColor="#fff1c4", children=[red_dot(pos=(112, 40))]),
        button("Button_shenxu", "神墟", (210, 590), normal="ui/common_/tab_top1.png", box=(120, 46),
               titleColor="#fff1c4", children=[red_dot(pos=(112, 40))]),
    ]
    return root((1000, 620), [
        panel("Panel_bg", (1000, 620), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        artifact_page(),
        panel("Panel_0", (1000, 560), (0, 0), []),
    ] + top + [
        button("closeBtn", "X", (975, 600), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ])


# ---- the soul-stone tip ----

def ancient_tip():
    def rich(k, title=False):
        kids = [image("Image_1_2_0", "ui/ancient/title_bar.png", (170, 14), scale9=True, size=[330, 24])] if title else []
        return panel("RichTextPanel_%d" % k, (340, 40), (10, 400 - k * 60), kids)
    return root((360, 580), [
        panel("Panel_1", (360, 580), (0, 0), [
            panel("topPanel", (360, 100), (0, 480), [
                text("text_name", "", (105, 70), 22, GOLD),
                text("level", "", (270, 70), 20, INK),
                text("expTxt", "", (105, 30), 18, INK),
                text("expValue", "", (195, 30), 18, INK),
            ]),
            rich(1), rich(2, True), rich(3), rich(4),
        ], backgroundColor=DARK, backgroundOpacity=255),
        panel("btns_panel", (120, 240), (365, 0), []),
    ])


# ---- the swallow window ----

def lv_win():
    drop_rows = [panel("dropModel", (200, 40), (0, 0), [text("curDropName", "", (100, 20), 18, INK, anchor=(0.5, 0.5))],
                       backgroundColor="#2e3a50", backgroundOpacity=255)]
    return root((640, 580), [
        panel("Panel_bg", (640, 580), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        image("equipIcon", "icon/artifacts/1.png", (70, 510)),
        text("text_name", "", (130, 530), 22, GOLD),
        text("curLv", "Lv1", (130, 495), 20, INK),
        image("jiantou", "ui/ancient/arrow.png", (200, 495), visible=False),
        text("nextLv", "", (230, 495), 20, INK, visible=False),
        image("yellowBar", "ui/ancient/bar_yellow.png", (300, 495), anchor=(0, 0.5), scale9=True, size=[200, 16]),
        image("greenBar", "ui/ancient/bar_green.png", (300, 495), anchor=(0, 0.5), scale9=True, size=[200, 16]),
        text("expValue", "0/0", (510, 495), 18, INK),
        listview("equipList", (540, 330), (50, 110)),
        button("swallowBtn", "吞噬", (500, 50), box=(150, 50)),
        panel("dropPanel", (200, 40), (60, 30), [text("curDropName", "", (100, 20), 18, INK, anchor=(0.5, 0.5))],
              backgroundColor="#2e3a50", backgroundOpacity=255),
        image("dropImage", "ui/ancient/arrow.png", (280, 50)),
        panel("dropClip", (200, 200), (60, 70), [listview("listView", (200, 200), (0, 200), drop_rows)],
              clipping=True),
        button("closeBtn", "X", (615, 560), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ])


# ---- the sources window ----

def path_win():
    row = panel("model", (560, 90), (0, 0), [
        panel("pathBg", (80, 80), (10, 5), [image("path", "icon/system_icon/159.png", (40, 40))],
              backgroundImage="ui/ancient/hole.png"),
        text("pathName", "", (110, 65), 22, "#6a3a0c"),
        text("desc", "", (110, 40), 18, INK),
        button("gotoBtn", "前往", (490, 45), box=(100, 44), size=18),
    ], backgroundColor="#f0e6d2", backgroundOpacity=255)
    return root((600, 480), [
        panel("Panel_bg", (600, 480), (0, 0), backgroundColor=DARK, backgroundOpacity=255),
        text("title", "", (300, 450), 26, GOLD, anchor=(0.5, 0.5)),
        listview("listView", (560, 400), (20, 20), [row], itemsMargin=6),
        button("exitBtn", "X", (575, 460), normal="ui/common_/btn_red(medium).png", box=(44, 40), titleColor="#ffffff"),
    ])


# ---- the divine-artifact tips ----

def pill_tips():
    kids = [panel("tipBg", (440, 420), (0, 0), backgroundColor=DARK, backgroundOpacity=255, touchEnabled=True),
            panel("materialBg", (82, 82), (20, 310), []),
            text("itemName", "", (120, 370), 22, GOLD),
            text("leftNum", "", (250, 370), 18, INK),
            text("propDetailName", "", (120, 330), 20, INK)]
    for i in range(3):
        y = 260 - i * 45
        kids.append(panel("Panel_%d" % (i + 1), (400, 40), (20, y - 20), [
            image("Image_icon", "ui/common_/icon_1.png", (15, 20)),
            text("Text_type", "", (40, 20), 18, INK),
            text("Text_value", "0", (110, 20), 18, "#ffffff"),
            image("Image_arrow", "ui/ancient/arrow.png", (230, 20)),
            text("Text_addValue", "0", (260, 20), 18, "#5ae35a")]))
    kids.append(panel("Panel_sum", (400, 40), (20, 90), [
        text("Text_sum", "总提升", (0, 20), 18, INK),
        text("Text_sum_value", "0%", (110, 20), 18, "#ffffff"),
        text("Text_sum_addValue", "0%", (260, 20), 18, "#5ae35a")]))
    kids += [button("useBtn", "使用", (140, 40), box=(130, 48)),
             button("closeBtn", "关闭", (300, 40), box=(130, 48))]
    return root((440, 420), kids)


def skill_tips():
    return root((420, 520), [
        panel("tipBg", (420, 520), (0, 0), backgroundColor="#e8e0cc", backgroundOpacity=255, touchEnabled=True),
        image("Image_skillIcon", "icon/skill/1.png", (60, 460)),
        text("skillName", "", (120, 470), 22, "#32373b"),
        image("Image_active", "ui/ancient/inactive.png", (360, 470)),
        text("Text_describe", "", (20, 400), 18, "#32373b"),
        panel("Panel_1", (380, 110), (20, 290), []),
        text("Text_next_describe", "", (20, 270), 18, "#32373b"),
        text("Text_nextTitle", "下一级", (20, 270), 18, "#7a4c0e"),
        panel("Panel_2", (380, 110), (20, 150), []),
        text("Text_conditionTitle", "", (20, 130), 20, "#7a4c0e"),
        text("Text_condition", "", (20, 90), 18, "#32373b"),
        button("closeBtn", "关闭", (210, 30), box=(130, 44)),
    ])


# ---- the divine-artifact page ----

def shenxu_layer():
    prop = panel("Panel_prop", (360, 36), (0, 0), [
        image("Image_icon", "ui/common_/icon_1.png", (15, 18)),
        text("Text_type", "", (40, 18), 18, INK),
        text("Text_value", "0", (110, 18), 18, "#ffffff"),
        image("upFlag", "ui/ancient/arrow.png", (230, 18)),
        text("text_upValue", "", (250, 18), 18, "#5ae35a")])
    main = panel("Panel_main", (1000, 560), (0, 0), [
        panel("Panel_leftModel", (300, 380), (120, 120), [], backgroundImage="ui/ancient/front_bg.png"),
        panel("Panel_rightModel", (300, 380), (580, 120), [], backgroundImage="ui/ancient/front_bg.png"),
        text("Text_leftName", "", (270, 90), 24, GOLD, anchor=(0.5, 0.5)),
        text("Text_rightName", "", (730, 90), 24, GOLD, anchor=(0.5, 0.5)),
        image("Image_left_RedPoint", RED_DOT, (410, 490)),
        image("Image_right_RedPoint", RED_DOT, (870, 490)),
        panel("Panel_skill", (90, 90), (455, 260), [image("Image_skillIcon", "icon/skill/1.png", (45, 45))],
              backgroundImage="ui/ancient/hole.png"),
    ])
    content = panel("Panel_content", (1000, 560), (0, 0), [
        button("Button_return", "返回", (70, 520), box=(110, 44), size=18),
        text("Text_shenqiName", "", (300, 510), 24, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_shenqiModel", (360, 360), (120, 110), []),
        panel("Panel_stars", (320, 40), (140, 60), []),
        panel("Panel_effect", (360, 360), (120, 110), []),
        panel("Panel_lingdan", (80, 80), (40, 300), [image("Image_lingdan", "icon/item/01.png", (40, 40))]),
        panel("Panel_xiandan", (80, 80), (40, 200), [image("Image_xiandan", "icon/item/01.png", (40, 40))]),
        text("Text_fight", "战力", (560, 510), 20, GOLD),
        text("fightAtlas", "0", (620, 510), 22, GOLD),
        listview("ListView_props", (380, 230), (560, 260), [prop]),
        panel("Panel_material", (380, 120), (560, 110), [
            panel("Panel_items", (82, 82), (10, 20), []),
            text("itemName", "", (110, 80), 18, INK),
            text("item_need_count", "", (110, 45), 18, "#5ae35a")]),
        button("btn_train", "修炼", (750, 60), box=(160, 50)),
    ], visible=False)
    return {"version": 1, "root": {"kind": "Layout", "name": "shenxuLayer", "size": [1000, 560], "anchor": [0, 0],
                                   "position": [0, 0], "children": [main, content]}}


# ---- pictures ----

def gem(rgb, facet=0.0):
    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2
        d = abs(x - cx) / (w / 2 - 2) + abs(y - cy) / (h / 2 - 2)
        if d > 1:
            return CLEAR
        t = 1 - d
        shade = 0.6 + 0.4 * t + (0.15 if (x - cx) * (y - cy) * (1 if facet else -1) > 0 else 0)
        return tuple(min(255, int(c * shade)) for c in rgb) + (255,)
    return pixel


def ring(rgb, inner=0.72):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2, y - h / 2) / (w / 2)
        if d > 1 or d < inner:
            return CLEAR
        return rgb + (255,)
    return pixel


def bell(rgb, band=(120, 60, 160)):
    """A bell standing on its mouth: the hanging loop, the body widening down
    to its flared rim, two bands round it and the clapper under the mouth,
    lit from the left."""
    def pixel(x, y, w, h):
        cx = w / 2
        dx = x - cx
        if math.hypot(dx, y - 26) <= 14 and math.hypot(dx, y - 26) >= 8:
            return (150, 110, 40, 255)
        if math.hypot(dx, y - 178) <= 12:
            return (170, 130, 50, 255)
        if 38 <= y < 150:
            half = 24 + 44 * ((y - 38) / 112) ** 1.6
        elif 150 <= y < 164:
            half = 76
        else:
            return CLEAR
        if abs(dx) > half:
            return CLEAR
        colour = band if (84 <= y < 92 or 124 <= y < 132) else rgb
        if y >= 150:
            colour = tuple(int(c * 0.8) for c in rgb)
        shade = 1.15 - 0.5 * (dx + half) / (2 * half)
        if abs(dx + half * 0.45) < half * 0.08:
            shade += 0.2
        return tuple(min(255, int(c * shade)) for c in colour) + (255,)
    return pixel


def bar(rgb):
    def pixel(x, y, w, h):
        return rgb + (255,) if 1 <= y < h - 1 else (30, 40, 50, 255)
    return pixel


def sword(rgb):
    def pixel(x, y, w, h):
        cx = w / 2
        if y > h * 0.25 and abs(x - cx) < 6 * (1 - (y - h * 0.25) / (h * 0.8)) + 1:
            return rgb + (255,)
        if h * 0.18 < y <= h * 0.25 and abs(x - cx) < 24:
            return (220, 190, 90, 255)
        if y <= h * 0.18 and abs(x - cx) < 4:
            return (120, 80, 40, 255)
        return CLEAR
    return pixel


def write_json(path, doc):
    write(path, doc, indent=1)


def effect(folder, eid, image_path, track, loop=True):
    write_json("res/ui/frame_res/csb/%s/%d/act_all.json" % (folder, eid), {
        "version": 1,
        "root": {"kind": "Node", "name": "effect_%d" % eid, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": image_path, "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 29 if not loop else 59,
                                                "loop": loop}],
                     "tracks": [dict(target="Node/Sprite_1", **track)]}})


PULSE = {"property": "opacity", "keyframes": [{"frame": 0, "value": 255}, {"frame": 30, "value": 120},
                                              {"frame": 59, "value": 255}]}
GROW = {"property": "scale", "keyframes": [{"frame": 0, "value": 0.3}, {"frame": 29, "value": 1.2}]}

STONE_COLOURS = {0: (90, 200, 90), 1: (70, 140, 230), 2: (190, 90, 220), 3: (230, 180, 60), 4: (230, 70, 60)}


# The soul-stone icons under res/icon/artifacts: this script owns them; the
# bag's art script (res/ui/bag/make_art.py) calls this to draw them.
STONE_IDS = [(k, 0) for k in range(1, 9)] + [(k, 2) for k in range(11, 19)] + \
    [(21, 3), (22, 1), (31, 3), (32, 1), (41, 4)]


def stone_icons(res_root="res"):
    for sid, quality in STONE_IDS:
        png(os.path.join(res_root, "icon/artifacts/%d.png" % sid), 80, 80, gem(STONE_COLOURS[quality], sid % 2))


# Hole n (1 to 8) takes the stones of position n - 1 and shows caption k.
HOLE_CAPTION_K = [11, 15, 12, 16, 13, 17, 14, 18]
HOLE_CAPTION_POS = {k: n for n, k in enumerate(HOLE_CAPTION_K)}


def common_stone_names():
    """The name of the common (quality 0) stone of each position."""
    path = os.path.join("res", "data", "config", "artifacts", "ArtifactsStoneConf.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    return {r["pos"]: r["name"] for r in rows if r["artifactId"] == 0 and r["quality"] == 0}


def pictures():
    ui = "res/ui/ancient"
    # A hole's caption names the kind of soul stone the hole takes: caption
    # k is that of stone position HOLE_CAPTION_POS[k], named by the common
    # stone of that position in the stone table.
    stones = common_stone_names()
    for k, pos in HOLE_CAPTION_POS.items():
        objectart.save("ui/ancient/%d.png" % k, objectart.seal(stones[pos], 44, 22, (120, 84, 40, 255), px=14))
    png(os.path.join(ui, "hole.png"), 80, 80, ring((200, 170, 110)))
    png(os.path.join(ui, "equip_big.png"), 82, 82, ring((230, 200, 120), 0.88))
    png(os.path.join(ui, "front_bg.png"), 300, 300, ring((60, 80, 110), 0.9))
    png(os.path.join(ui, "front.png"), 200, 200, ring((120, 100, 60), 0.95))
    objectart.save("ui/ancient/fight.png", objectart.crossed_swords(40, (200, 60, 40, 255)))
    pngwrite(os.path.join(ui, "title_bar.png"), 380, 24, rounded(380, 24, (70, 60, 40, 255), (150, 120, 60, 255), 4))
    png(os.path.join(ui, "arrow.png"), 20, 24, arrow_up)
    png(os.path.join(ui, "bar_green.png"), 40, 16, bar((80, 200, 90)))
    png(os.path.join(ui, "bar_yellow.png"), 40, 16, bar((240, 200, 70)))
    png(os.path.join(ui, "icon_bg.png"), 110, 110, frame((170, 140, 90, 255), (40, 44, 56, 255), 4))
    pngwrite(os.path.join(ui, "active.png"), 60, 30, rounded(60, 30, (60, 170, 80, 255), (230, 250, 230, 255), 6))
    pngwrite(os.path.join(ui, "inactive.png"), 60, 30, rounded(60, 30, (110, 110, 110, 255), (200, 200, 200, 255), 6))
    png(os.path.join(ui, "1001.png"), 56, 56, gem((80, 170, 230), 1))
    png(os.path.join(ui, "1002.png"), 56, 56, sword((220, 220, 240)))
    stone_icons()
    # The skill icons (217 to 226 and 402) come from res/icon/make_skill_icons.py.
    # The item icons (star material and pills) come from res/icon/make_icons.py.
    # Show figures of the artifacts and the divine artifacts.
    for mid, draw in ((1001, gem((80, 170, 230), 1)), (1002, sword((220, 220, 240))),
                      (2001, sword((120, 220, 200))), (2002, bell((200, 160, 60)))):
        png("res/frame_res/uishow/artifacts/%d.png" % mid, 160, 200, draw)
        write_json("res/ui/frame_res/csb/uishow/artifacts/%d/act_all.json" % mid, {
            "version": 1,
            "root": {"kind": "Node", "name": "artifact_%d" % mid, "children": [
                {"kind": "Node", "name": "Node", "children": [
                    {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uishow/artifacts/%d.png" % mid,
                     "anchor": [0.5, 0.5]}]}]},
            "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                         "tracks": [{"target": "Node/Sprite_1", "property": "positionY",
                                     "keyframes": [{"frame": 0, "value": 0}, {"frame": 30, "value": 8},
                                                   {"frame": 59, "value": 0}]}]}})
    # Effects: selection (101, 102, once), hole hint (301), skill slots (311 to 315), stage-up (69, once).
    for eid, rgb, track, loop in [(101, (120, 200, 255), GROW, False), (102, (255, 220, 140), GROW, False),
                                  (69, (255, 230, 120), GROW, False), (301, (120, 255, 160), PULSE, True)] + \
            [(311 + k, (255, 210, 90), PULSE, True) for k in range(5)]:
        png("res/frame_res/effect/ancient/%d.png" % eid, 90, 90, ring(rgb, 0.8))
        effect("new_uieffect", eid, "frame_res/effect/ancient/%d.png" % eid, track, loop)


if __name__ == "__main__":
    write("res/ui/ancient/AncientWin.json", ancient_win(), indent=1)
    write("res/ui/ancient/AncientTip.json", ancient_tip(), indent=1)
    write("res/ui/ancient/AncientLvWin.json", lv_win(), indent=1)
    write("res/ui/ancient/AncientPathWin.json", path_win(), indent=1)
    write("res/ui/ancient/LingXianDanTips.json", pill_tips(), indent=1)
    write("res/ui/ancient/ShenXuSkillTips.json", skill_tips(), indent=1)
    write("res/ui/csd/ancient/shenxuLayer.json", shenxu_layer(), indent=1)
    pictures()
