#!/usr/bin/env python3
"""Writes the magic-treasure layouts (the treasure window with its detail
area, its list row csd/fabao/FabaoModel, the awakening preview, the
activation display and the two skill descriptions) and draws their plain
pictures (our own art: the digit strip, tags, marks, frames, description
banners, icons and skill-name pictures). Run from the repository root; it
rewrites the same files on every run. Run res/ui/make_sheets.py after it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
import objectart  # noqa: E402
from pngart import disc, frame, png, rounded, write as write_png  # noqa: E402
from font5x7 import FONT  # noqa: E402
import cjktext  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
CLEAR = (0, 0, 0, 0)


def window_root(size, children, bg="#1c2433"):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True,
                                   "children": [panel("Panel_bg", size, (0, 0), backgroundColor=bg,
                                                      backgroundOpacity=255)] + children}}


def listview(name, size, pos, margin=6):
    return {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "itemsMargin": margin, "gravity": "centerHorizontal", "bounce": True,
            "children": []}


def slot(name, pos, icon_scale=1.0, touch=True, **extra):
    """A quality frame with the icon image `itemIcon` inside."""
    node = image(name, "ui/icon_color/rect_purple.png", pos, touchEnabled=touch, **extra)
    node["children"] = [image("itemIcon", "ui/common_/fabao_icon/fabao_1.png", (40, 40), scale=icon_scale)]
    return node


def atlas(name, pos, value="0"):
    return {"kind": "TextAtlas", "name": name, "anchor": [0, 0.5], "position": list(pos), "text": value,
            "charMap": "ui/common_/fabao_number.png", "itemWidth": 32, "itemHeight": 40, "startChar": "0",
            "scale": 0.6}


def passive_panel():
    kids = []
    for k in range(1, 5):
        x = 45 + (k - 1) * 80
        b = button("Button_skill%d" % k, "", (x, 70), normal="icon/skill/11.png", box=(56, 56),
                   scale9=False)
        kids += [b,
                 image("Image_passive_%d" % k, "ui/fabaonew/lock.png", (x, 70)),
                 text("passiveSkill%d_name" % k, "1阶激活", (x, 24), 16, GOLD, anchor=(0.5, 0.5))]
    return panel("Panel_passive", (330, 120), (255, 10), [text("Text_passiveCap", "被动技能", (10, 110), 16, INK)] + kids)


def active_panel():
    return panel("activePanel", (330, 120), (255, 10), [
        text("cond", "激活条件：", (10, 95), 18, "#ff0000", outline={"color": "#000000", "size": 1}),
        button("activeBtn", "激活", (165, 40), box=(140, 52), size=22),
    ])


def detail():
    kids = [
        image("Image_faBaoDes", "ui/fabaonew/fabaoDes1.png", (170, 480)),
        panel("jiePanel", (40, 40), (70.84, 217.58), [], anchor=[0, 0.5]),
        text("Image_67", "阶", (120, 217.58), 22, GOLD),
        panel("starPanel", (40, 40), (150.78, 217.58), [], anchor=[0, 0.5]),
        text("starTxt", "星", (209.17, 217.58), 22, GOLD),
    ]
    rows = [("攻击", "attackValue", "tempAttackValue", "upFlag_2", 420),
            ("防御", "defenceValue", "tempDefenceValue", "upFlag_4", 385),
            ("生命", "lifeValue", "tempLifeValue", "upFlag_3", 350)]
    for caption, value, temp, flag, y in rows:
        kids += [text("Text_cap_" + value, caption, (30, y), 20, INK),
                 text(value, "0", (90, y), 20, "#ffffff"),
                 image(flag, "ui/fabaonew/up.png", (200, y)),
                 text(temp, "0", (215, y), 20, "#5ae35a")]
    kids += [
        text("Text_fightCap", "战力", (30, 300), 20, GOLD),
        text("fightValue", "0", (90, 300), 20, GOLD, visible=False),
        atlas("fightAtlas", (90, 300)),
        image("upFlag_1", "ui/fabaonew/up.png", (200, 270)),
        text("tempTotalAddValue", "0", (215, 270), 20, "#5ae35a"),
        text("Text_11_0_1", "消耗", (98, 150), 18, INK, anchor=(0.5, 0.5)),
        panel("materialBg", (150, 64), (165, 120), [
            panel("materialSlot", (60, 60), (0, 2), [], scale=0.75),
            # A pale edge: the short count's red reads on the dark panel.
            text("matiralNum", "0", (78, 32), 18, "#85f48a", outline={"color": "#f4e4c8", "size": 1}),
            text("Text_slash", "/", (112, 32), 18, INK),
            text("totalJinjiedan", "0", (124, 32), 18, INK),
        ]),
        button("addBtn", "+", (310, 150), box=(36, 36), size=22, visible=False),
        image("maxImage", "ui/fabaonew/max.png", (170, 130), visible=False),
        panel("select_buy_bg", (30, 30), (20, 45), [
            image("autoBuy", "ui/fabaonew/check.png", (15, 15), visible=False)],
            touchEnabled=True, backgroundImage="ui/fabaonew/box.png"),
        text("Text_11_0", "自动购买", (55, 60), 16, INK),
        button("peiyangBtn", "培养", (250, 60), box=(130, 52), size=22),
    ]
    return panel("Panel_detail", (340, 520), (600, 20), kids, backgroundColor="#262f42", backgroundOpacity=255)


def fabao_win():
    kids = [
        text("Text_title", "法宝", (480, 560), 26, GOLD, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (935, 560), normal="ui/common_/btn_red(medium).png", box=(44, 40), titleColor="#ffffff"),
        listview("listView", (230, 530), (15, 15)),
        panel("displayBg", (320, 200), (260, 315), []),
        text("Text_36", "", (420, 530), 24, "#c53ada", anchor=(0.5, 0.5)),
        image("quality", "ui/fabaonew/big_4.png", (540, 530), visible=False),
        button("previewBtn", "觉醒预览", (520, 480), box=(110, 40), size=18),
        slot("skillBg_1", (300, 272), 0.9),
        slot("skillBg_2", (390, 272), 0.9),
        slot("skillBg_3", (390, 272), 0.9),
        slot("skillBg_4", (480, 272), 0.9),
        text("Text_fazhenCap", "法阵", (265, 182), 18, GOLD),
        slot("itemBg_1", (340, 182), touch=False, scale=0.8),
        slot("itemBg_2", (420, 182), touch=False, scale=0.8),
        slot("itemBg_3", (500, 182), touch=False, scale=0.8),
        active_panel(),
        passive_panel(),
        detail(),
    ]
    for node in kids:
        if node.get("name") in ("skillBg_1", "skillBg_2", "skillBg_3", "skillBg_4"):
            node["children"][0]["image"] = "icon/skill/101.png"
    return window_root((960, 590), kids)


def fabao_row():
    """The list row: the layout's child `model` is the row."""
    row = panel("model", (220, 90), (0, 0), [
        image("modelbg", "ui/common_/bg_item_common.png", (110, 45), scale9=True, size=[216, 86]),
        slot("itemBg", (50, 45), touch=False),
        # The name in its quality's colour, outlined to read on the dark row.
        text("fabaoName", "", (100, 62), 20, "#c53ada", outline={"color": "#000000", "size": 1}),
        text("fabaoJieShu", "", (100, 30), 18, INK),
        image("embedImage", "ui/common_/red.png", (22, 45), children=[
            text("Text_1", "", (12, 40), 14, "#ffffff", anchor=(0.5, 0.5), outline={"color": "#1a1206", "size": 1})]),
        # The formation box takes taps once the row is filled (the window gives it its action).
        image("unselectImage", "ui/fabaonew/box.png", (195, 45), children=[
            image("selectImage", "ui/fabaonew/check.png", (15, 15), visible=False)]),
    ], touchEnabled=True)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [220, 90], "anchor": [0, 0],
                                   "position": [0, 0], "children": [row]}}


def info_win():
    return window_root((560, 460), [
        text("Text_title", "觉醒预览", (280, 435), 24, GOLD, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (535, 435), normal="ui/common_/btn_red(medium).png", box=(40, 36), titleColor="#ffffff"),
        panel("displayBg", (240, 220), (20, 170), []),
        text("Text_addCap", "觉醒增加", (290, 380), 20, GOLD),
        text("Text_atk", "攻击", (290, 345), 18, INK), text("attackValue", "0", (350, 345), 18, "#5ae35a"),
        text("Text_def", "防御", (290, 315), 18, INK), text("defenceValue", "0", (350, 315), 18, "#5ae35a"),
        text("Text_life", "生命", (290, 285), 18, INK), text("lifeValue", "0", (350, 285), 18, "#5ae35a"),
        text("Text_fight", "战力", (290, 250), 18, GOLD), text("fightValue", "0", (350, 250), 18, GOLD, visible=False),
        atlas("fightAtlas", (350, 250)),
        text("Text_skills", "觉醒技能", (290, 215), 18, GOLD),  # clear of the skill slots below
        slot("addSkillBg_1", (320, 160), 0.9),
        slot("addSkillBg_2", (410, 160), 0.9),
        text("cond", "觉醒条件：", (30, 100), 18, "#ffffff"),
        button("juexingbtn", "觉醒", (280, 45), box=(140, 52), size=22),
    ])


def display_win():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "anchor": [0, 0],
                                   "position": [0, 0], "touchEnabled": True, "children": [
        panel("Panel_bg", (1136, 640), (0, 0), backgroundColor="#000000", backgroundOpacity=170),
        panel("Panel_1", (1136, 640), (0, 0), []),
        text("Text_new", "获得新法宝", (568, 520), 30, GOLD, anchor=(0.5, 0.5)),
        text("fabaoName", "", (568, 170), 28, "#c53ada", anchor=(0.5, 0.5), outline={"color": "#000000", "size": 1}),
        button("okBtn", "确定", (568, 100), box=(150, 54), size=22),
    ]}}


def desc_win(talent):
    kids = [
        image("addSkillBg", "ui/icon_color/rect_purple.png", (60, 350), children=[
            image("addSkillImage", "icon/skill/101.png", (40, 40), scale=0.9)]),
        text("skillname", "", (120, 370), 22, GOLD),
        text("juexingTxt", "觉醒后获得", (120, 335), 16, "#ff8a3c"),
        panel("descPanel_1", (380, 60), (30, 230), []),
        panel("descPanel_2", (380, 40), (30, 185), []),
        text("curTxt", "当前效果", (30, 165), 18, GOLD),
        panel("skillEffectPanel", (380, 60), (30, 95), []),
    ]
    if talent:
        kids += [
            text("curTxt_0", "消耗怒气", (280, 370), 16, INK),
            text("nuqiValue", "0", (360, 370), 16, "#ff5a5a"),
            image("Image_2_0_0", "ui/fabaonew/line.png", (210, 310)),
            text("nextTxt", "怒气回复", (30, 80), 18, GOLD),
            panel("nuqiRestorePanel", (380, 40), (30, 20), []),
        ]
    return window_root((440, 420), kids)


# ---- pictures ----

def glyph_strip(path, chars, cell_w, cell_h, scale, top, bottom, outline):
    def lit(ch, x, y):
        gx, gy = (x - (cell_w - 5 * scale) // 2) // scale, (y - (cell_h - 7 * scale) // 2) // scale
        if x < (cell_w - 5 * scale) // 2 or y < (cell_h - 7 * scale) // 2 or gx >= 5 or gy >= 7:
            return False
        return FONT[ch][gy][gx] == "#"

    def pixel(x, y, w, h):
        ch, cx = chars[x // cell_w], x % cell_w
        if lit(ch, cx, y):
            t = y / float(cell_h)
            return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        if any(lit(ch, cx + dx, y + dy) for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)
               if 0 <= cx + dx < cell_w):
            return outline + (255,)
        return CLEAR
    png(path, cell_w * len(chars), cell_h, pixel)


def tag(colour):
    def pixel(x, y, w, h):
        edge = x < 2 or x >= w - 2 or y < 2 or y >= h - 2
        return (255, 240, 200, 255) if edge else colour
    return pixel


def check(x, y, w, h):
    # A green tick across the box.
    on = abs((y - (h - 8)) + (x - 10)) < 3 and x < 12 or abs((y - (h - 8)) - (x - 10) * 1.4) < 3 and x >= 10
    return (90, 230, 90, 255) if on and 4 <= x < w - 2 and 2 <= y < h - 2 else CLEAR


def arrow_up(x, y, w, h):
    cx = w / 2
    if y < h / 2:
        return (90, 230, 90, 255) if abs(x - cx) <= y * 0.8 else CLEAR
    return (90, 230, 90, 255) if abs(x - cx) <= 3 else CLEAR


def lock(x, y, w, h):
    if y < h * 0.45:
        d = ((x - w / 2) ** 2 + (y - h * 0.45) ** 2) ** 0.5
        return (200, 200, 210, 255) if w * 0.22 <= d <= w * 0.34 else CLEAR
    return (150, 120, 60, 255) if w * 0.15 <= x < w * 0.85 and y < h - 2 else CLEAR


def banner(rgb):
    def pixel(x, y, w, h):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 3:
            return (200, 160, 70, 255)
        t = y / h
        return tuple(int(c * (0.6 + 0.4 * t)) for c in rgb) + (255,)
    return pixel


def skill_name(rgb, words):
    # The skill-name picture over a treasure: the skill's name in gold with a
    # dark stroke on a bar of the skill's colour, darker at its ends, inside a
    # thin gold rim with rounded ends.
    def bar(x, y, w, h):
        r = h / 2.0
        dx = max(r - (x + 0.5), 0, (x + 0.5) - (w - r))
        d = (dx * dx + (y + 0.5 - r) ** 2) ** 0.5
        if d > r:
            return CLEAR
        if d > r - 2:
            return (250, 226, 140, 255)
        t = abs(x + 0.5 - w / 2.0) / (w / 2.0)
        glow = 1.0 - 0.45 * t - 0.25 * abs(y + 0.5 - r) / r
        return tuple(int(c * glow) for c in rgb) + (235,)
    return cjktext.over(bar, 120, 36, words, 26, (255, 236, 150), stroke=(70, 30, 0), stroke_width=2)


def skill_halo(x, y, w, h):
    # The glow the skill's name rises from: a gold oval fading outwards with
    # a brighter ring.
    nx, ny = (x + 0.5 - w / 2.0) / (w / 2.0), (y + 0.5 - h / 2.0) / (h / 2.0)
    d = (nx * nx + ny * ny) ** 0.5
    if d >= 1.0:
        return CLEAR
    ring = max(0.0, 1.0 - abs(d - 0.78) / 0.1)
    core = (1.0 - d) ** 1.5
    alpha = min(255, int(255 * (0.8 * core + 0.9 * ring)))
    return (255, int(200 + 40 * core), int(90 + 120 * core), alpha)


def seal(x, y, w, h):
    """The round seal both emblems sit in, with its gold rim: (colour, None)
    outside it or on its rim, else (None, (px, py, r)): the point from the
    centre and the radius."""
    r = min(w, h) / 2.0 - 1
    px, py = x + 0.5 - w / 2.0, y + 0.5 - h / 2.0
    d = (px * px + py * py) ** 0.5
    if d > r:
        return CLEAR, None
    if d > r - 2:
        return (250, 220, 130, 255), None
    return None, (px, py, r)


def taiji(x, y, w, h):
    # The yin-yang emblem: a disc of dark and light halves swirled, with its
    # two eyes, in a gold rim.
    edge, inside = seal(x, y, w, h)
    if edge:
        return edge
    px, py, r = inside
    upper = ((px) ** 2 + (py + r / 2) ** 2) ** 0.5
    lower = ((px) ** 2 + (py - r / 2) ** 2) ** 0.5
    light = (px < 0) if upper > r / 2 and lower > r / 2 else upper <= r / 2
    if upper <= r / 7:
        light = False
    if lower <= r / 7:
        light = True
    return (245, 240, 225, 255) if light else (40, 34, 50, 255)


def bagua(x, y, w, h):
    # The qiankun emblem: the heaven and earth signs (three whole bars above,
    # three broken ones below) on a dark round seal in a gold rim.
    edge, inside = seal(x, y, w, h)
    if edge:
        return edge
    px, py, r = inside
    bar_w = r * 1.1
    for k, whole in enumerate([True, True, True, False, False, False]):
        yk = -r * 0.62 + k * r * 0.25 + (r * 0.06 if not whole else 0)
        if abs(py - yk) <= r * 0.07 and abs(px) <= bar_w / 2 and (whole or abs(px) >= r * 0.16):
            return (250, 215, 110, 255)
    return (70, 30, 40, 255)


# The treasures of the list positions 1 to 6 (res/data/config/fabao/fabaoList.json).
TREASURE_NAMES = ["诛仙剑", "昆仑镜", "炼妖壶", "东皇钟", "轩辕剑", "盘古斧"]
TREASURE_COLOURS = [(200, 120, 230), (230, 160, 60), (120, 200, 230), (230, 90, 90), (240, 210, 80),
                    (120, 220, 140)]
# The treasures of the treasure table in icon order (1 to 6).
TREASURE_NAMES = ["诛仙剑", "昆仑镜", "炼妖壶", "东皇钟", "轩辕剑", "盘古斧"]


def pictures():
    glyph_strip("res/ui/common_/fabao_number.png", "0123456789", 32, 40, 4, (255, 244, 170), (240, 150, 30),
                (70, 30, 0))
    png("res/ui/common_/select_yellow.png", 216, 86, frame((255, 200, 40, 255), (70, 60, 40, 230), 4))
    png("res/ui/common_/green.png", 24, 80, tag((40, 150, 60, 255)))
    png("res/ui/common_/red.png", 24, 80, tag((190, 40, 40, 255)))
    png("res/ui/common_/beiDongBg.png", 80, 80, frame((120, 170, 230, 255), (30, 40, 60, 255), 4))
    # Each treasure's icon, drawn from its name (a sword, a mirror, a pot, a
    # bell, an axe), and the mark of a treasure of high quality.
    for n, name in enumerate(TREASURE_NAMES, 1):
        objectart.save("ui/common_/fabao_icon/fabao_%d.png" % n,
                       objectart.fabao(name, 60, TREASURE_COLOURS[n - 1] + (255,)))
    objectart.save("ui/fabaonew/big_4.png", objectart.seal("极品", 48, 26, (200, 120, 20, 255)))
    png("res/ui/fabaonew/box.png", 30, 30, frame((200, 180, 120, 255), (30, 30, 40, 255), 2))
    png("res/ui/fabaonew/check.png", 26, 26, check)
    png("res/ui/fabaonew/up.png", 16, 20, arrow_up)
    png("res/ui/fabaonew/lock.png", 30, 34, lock)
    png("res/ui/fabaonew/line.png", 380, 2, lambda x, y, w, h: (200, 170, 90, 255))
    glyph_strip("res/ui/fabaonew/max.png", "MAX", 40, 48, 5, (255, 90, 60), (200, 30, 20), (60, 10, 0))
    for n in range(1, 7):
        # The treasure's name plate over the detail side, in the list's order.
        write_png("res/ui/fabaonew/fabaoDes%d.png" % n, 300, 70,
                  cjktext.over(banner(TREASURE_COLOURS[n - 1]), 300, 70, TREASURE_NAMES[n - 1], 34, (255, 246, 220),
                               stroke=(60, 20, 20), stroke_width=2, spacing=6))
    # The skill-name pictures by the treasure skills' picture names: the
    # skills' own names (乾坤, 阴阳) and those of the treasures' skills.
    for n, rgb, words in [(101, (150, 50, 190), "乾坤"), (102, (50, 100, 190), "阴阳"), (103, (180, 80, 40), "炼妖"),
                          (104, (40, 140, 80), "东皇"), (105, (170, 130, 30), "轩辕"), (106, (180, 40, 70), "盘古"),
                          (111, (80, 80, 190), "诛仙")]:
        png("res/ui/fabao_skill/%d.png" % n, 120, 36, skill_name(rgb, words))
    png("res/ui/fabao_skill/skill_bg.png", 64, 48, skill_halo)
    png("res/ui/fabao_skill/qiankun.png", 64, 48, bagua)
    png("res/ui/fabao_skill/yinyang.png", 64, 48, taiji)


if __name__ == "__main__":
    write("res/ui/fabao/fabaoWin.json", fabao_win(), indent=1)
    write("res/ui/csd/fabao/FabaoModel.json", fabao_row(), indent=1)
    write("res/ui/fabao/fabaoInfoWin.json", info_win(), indent=1)
    write("res/ui/fabao/fabaoDisplayWin.json", display_win(), indent=1)
    write("res/ui/fabao/talentDescWin.json", desc_win(True), indent=1)
    write("res/ui/fabao/beidongDescWin.json", desc_win(False), indent=1)
    pictures()
