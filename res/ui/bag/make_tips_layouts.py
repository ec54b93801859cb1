#!/usr/bin/env python3
"""Writes the layouts of the equipment tooltips and the shared tooltip
button: "equipTips", the gear tooltips (upgrade, child and curse-seal gear
share one layout), "LingqiTip", "undefineTipsWin" and "csd/bag/tips_btn".
Run from anywhere:

    python3 res/ui/bag/make_tips_layouts.py
"""
import json
import os

RES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

TEXT_COLOUR = "#fff1c4"
TITLE_COLOUR = "#f6d600"


def text(name, x, y, t="", size=18, colour=TEXT_COLOUR, anchor=(0, 0.5), **kw):
    node = {"kind": "Text", "name": name, "text": t, "fontSize": size, "textColor": colour,
            "anchor": list(anchor), "position": [x, y]}
    node.update(kw)
    return node


def image(name, x, y, path="", anchor=(0.5, 0.5), **kw):
    node = {"kind": "ImageView", "name": name, "anchor": list(anchor), "position": [x, y]}
    if path:
        node["image"] = path
    node.update(kw)
    return node


def panel(name, x, y, w, h, children, anchor=(0, 0), **kw):
    node = {"kind": "Layout", "name": name, "size": [w, h], "anchor": list(anchor), "position": [x, y],
            "children": children}
    node.update(kw)
    return node


def title(t, h):
    return text("", 10, h - 14, t, 18, TITLE_COLOUR)


def rows(prefix_a, prefix_b, n, top, step=24, xa=10, xb=150, sep=""):
    out = []
    for i in range(1, n + 1):
        y = top - step * (i - 1)
        out.append(text(f"{prefix_a}{sep}{i}", xa, y))
        out.append(text(f"{prefix_b}{sep}{i}", xb, y))
    return out


def base_attr_panel(h_row=25, w=340):
    h = 3 * h_row + 10
    kids = []
    for i in range(1, 4):
        y = h - 14 - h_row * (i - 1)
        kids.append(text(f"text_attr{i}", 10, y))
        kids.append(text(f"text_attr_add{i}", 190, y, colour="#3fe03f", visible=False))
        com = text(f"text_attr_com{i}", 290, y, colour="#ffffff")
        com["children"] = [image("Image_1", -10, 10, "ui/common_/up.png")]
        kids.append(com)
    return panel("Panel_baseattr", 0, 0, w, h, kids)


def write(rel, root):
    path = os.path.join(RES, "ui", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"version": 1, "root": root}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def tips_btn():
    # Dark ink reads on the gold face (white does not: 2.3:1).
    btn = {"kind": "Button", "name": "btn", "title": "", "fontSize": 22, "titleColor": "#3a2a14",
           "normal": "ui/bag/btn_yellow.png", "scale9": True, "size": [124, 48], "anchor": [0, 0],
           "position": [0, 0], "touchEnabled": True,
           "children": [image("Image_1", 118, 42, "ui/common_/new_notice.png", visible=False)]}
    write("csd/bag/tips_btn", {"kind": "Node", "name": "root", "children": [btn]})


def header(kids, w, h):
    kids += [
        panel("Panel_2", 16, h - 116, 100, 100, []),
        text("text_name", 128, h - 30, size=22),
        text("text_addvalue", 128, h - 58, colour="#3fe03f"),
        # "1级  战力：214" over "武器: 3阶": the part's colon leads on to
        # the stage, the fight value stands behind its label.
        text("text_level", 128, h - 84),
        text("", 220, h - 84, "战力："),
        text("text_fight_value", 274, h - 84, colour="#ffcc33"),
        text("text_position", 128, h - 108),
        text("text_dengjie", 178, h - 108),
        text("text_feisheng_lv", 16, h - 132),
    ]


def equip_tips():
    w, h = 360, 580
    sections = [
        base_attr_panel(),
        panel("Panel_addattrs", 0, 0, 340, 6 * 24 + 30,
              [title("洗炼属性", 6 * 24 + 30)] + rows("wash_type", "wash_value", 6, 6 * 24 + 30 - 40)),
    ]
    gem_h = 4 * 50 + 30
    gem = [title("宝石", gem_h), text("text_baoshi_count", 60, gem_h - 14)]
    for i in range(1, 5):
        y = gem_h - 55 - 50 * (i - 1)
        gem += [image(f"baoshi_bg{i}", 30, y, "ui/icon_color/rect_white.png", scale=0.5),
                # The icon is drawn at a fixed size inside its frame.
                image(f"baoshi{i}", 30, y, ignoreSize=False, size=[30, 30]),
                text(f"text_baoshi_level{i}", 62, y + 10),
                text(f"text_baoshi_attr_{i}", 62, y - 10, size=16)]
    sections.append(panel("Panel_gem", 0, 0, 340, gem_h, gem))
    hd_h = 6 * 24 + 30
    sections.append(panel("Panel_hundun_attr", 0, 0, 340, hd_h,
                          [title("混沌卡牌", hd_h)] + rows("hundun_type", "hundun_value", 6, hd_h - 40)))
    jl_h = 3 * 24 + 30
    sections.append(panel("Panel_jinglian", 0, 0, 340, jl_h,
                          [title("精炼属性", jl_h),
                           text("", 10, jl_h - 40, "攻击"), text("jinglian_value1", 150, jl_h - 40, "  +0"),
                           text("", 10, jl_h - 64, "防御"), text("jinglian_value2", 150, jl_h - 64, "  +0"),
                           text("", 10, jl_h - 88, "生命"), text("jinglian_value3", 150, jl_h - 88, "  +0")]))
    sections.append(panel("Panel_legend", 0, 0, 340, jl_h,
                          [title("传奇属性", jl_h)] + rows("jinglian_type", "jinglian_value", 3, jl_h - 40)))
    lh_h = 150
    model = panel("Panel_longhunModel", 0, 0, 330, 24,
                  [text("Text_typeAndVal", 10, 12), text("Text_typeVal", 150, 12)], visible=False)
    sections.append(panel("Panel_longhun", 0, 0, 340, lh_h,
                          [title("龙魂属性", lh_h),
                           {"kind": "ListView", "name": "ListView_longhun", "size": [330, lh_h - 30],
                            "anchor": [0, 0], "position": [0, 0], "direction": "vertical"},
                           model]))
    zl_h = 4 * 24 + 54
    sections.append(panel("Panel_zhuling", 0, 0, 340, zl_h,
                          [title("铸灵属性", zl_h), text("text_zhuling_level", 100, zl_h - 14)]
                          + rows("attr_type_", "attr_value_", 4, zl_h - 44)))
    fm_h = 30 + 3 * 24 + 4 * 24 + 14
    fumo = [text("text_fumo_level", 10, fm_h - 14, colour=TITLE_COLOUR)]
    fumo += rows("fumo_attr_type_", "fumo_attr_value_", 3, fm_h - 40)
    fumo += [text(f"text_fumo_stageAtt{i}", 10, fm_h - 40 - 72 - 24 * (i - 1), colour="#3fe03f")
             for i in range(1, 5)]
    sections.append(panel("Panel_fumo", 0, 0, 340, fm_h, fumo))
    hc_h = 30 + 4 * 24 + 10
    sections.append(panel("Panel_huancai", 0, 0, 340, hc_h,
                          [text("text_huancai_level", 10, hc_h - 14, colour=TITLE_COLOUR)]
                          + rows("huancai_attr_type_", "huancai_attr_value_", 4, hc_h - 40)))
    sections.append(panel("Panel_ronghun", 0, 0, 340, hc_h,
                          [title("融魂属性", hc_h), image("Image_ronghun", 300, hc_h - 20, visible=False)]
                          + rows("ronghun_attr_type_", "ronghun_attr_value_", 4, hc_h - 40)))
    xj_h = hc_h + 40
    xj = [title("玄晶属性", xj_h)] + rows("xuanjing_attr_type_", "xuanjing_attr_value_", 4, xj_h - 40)
    xj += [image(f"Image_xuanjing{k}", 30 + 50 * (k - 1), 20, f"ui/bag/xuanjing{k}_grag.png", scale=0.6)
           for k in range(1, 7)]
    sections.append(panel("Panel_xuanjing", 0, 0, 340, xj_h, xj))

    # The sections other than the base attributes show when the tip stacks
    # them for a piece: until then none lies over another.
    for section in sections[1:]:
        section["visible"] = False
    kids = [
        image("tipsBg", 0, 0, "ui/bag/tips_bg.png", anchor=(0, 0), scale9=True, size=[w, h]),
        image("huancaiBg", 0, 0, anchor=(0, 0), size=[w, h], visible=False),
        image("huancaiCover", 0, 0, anchor=(0, 0), size=[w, h], visible=False),
    ]
    header(kids, w, h)
    kids += [
        image("Image_puton", w - 44, h - 36, "ui/common_/tap_green.png", visible=False,
              children=[text("", 33, 36, "已装备", 15, "#fff1c4", anchor=(0.5, 0.5), rotation=45.66)]),
        {"kind": "ScrollView", "name": "ScrollView_1", "size": [340, 370], "innerSize": [340, 370],
         "anchor": [0, 0], "position": [10, 70], "direction": "vertical", "children": sections},
        image("Image_down", w / 2, 60, "ui/common_/arrow_03.png"),
        text("", 16, 30, "售价："),
        image("Image_money_icon", 80, 30, scale=0.6),
        text("text_sale", 100, 30),
        panel("btns_panel", w + 6, h - 110, 124, 48, []),
    ]
    write("bag/equipTips", panel("root", 0, 0, w, h, kids))


def gear_tips():
    w = 355
    # Stacked top to bottom as for a piece without description; the tip
    # stacks them again to the lengths of its texts.
    # The texts stand right of the slot the tip puts at (25, 10), 90 wide.
    top = panel("Panel_top", 0, 170, w, 130, [
        text("text_name", 126, 100, size=22),
        text("text_addvalue", 126, 76, visible=False),
        text("text_dengjie", 126, 52),
        text("text_fight_value", 126, 28, colour="#ffcc33"),
    ])
    base = panel("Panel_baseattr", 0, 100, w, 70, [text("text_attr1", 16, 50), text("text_attr2", 16, 22, visible=False)])
    desc = panel("Panel_desc", 0, 70, w, 30, [text("", 16, 15, "道具说明", colour=TITLE_COLOUR)])
    path = panel("Panel_getpath", 0, 40, w, 30, [text("", 16, 15, "获取途径", colour=TITLE_COLOUR)])
    sale = panel("Panel_sale", 0, 0, w, 40, [text("", 16, 20, "售价："), image("Image_money_icon", 80, 20, scale=0.6),
                                            text("text_sale", 100, 20)])
    frame = panel("Panel_1", 0, 0, w, 300, [image("", 0, 0, "ui/bag/tips_bg.png", anchor=(0, 0), scale9=True,
                                                  sizePercent=[1, 1]), top, base, desc, path, sale,
                                            panel("btns_panel", w + 6, 200, 124, 48, [])])
    write("bag/gearEquipTips", panel("root", 568, 0, w, 300, [frame], anchor=(0.5, 0)))


def lingqi_tip():
    w = 355
    top = panel("topPanel", 0, 400, w, 130, [
        text("text_name", 110, 104, size=22),
        text("text_level", 110, 78),
        text("text_position", 110, 52),
        text("text_dengjie", 160, 52),
        text("", 110, 26, "战力："),
        text("text_fight_value", 164, 26, colour="#ffcc33"),
    ])
    attrs = []
    for i in range(1, 7):
        row = panel(f"attr_{i}", 0, 0, w, 26, [
            text("text_attr1", 16, 13), text("text_attr_add1", 190, 13, visible=False),
            text("text_attr1_value", 120, 13),
            text("text_attr_com1", 260, 13, colour="#ffffff", visible=False,
                 children=[image("Image_1", -10, 10, "ui/common_/up.png")]),
        ], visible=False)
        attrs.append(row)
    base = panel("basePanel", 0, 300, w, 40, attrs)
    secs = [panel(n, 0, y, w, 30, []) for n, y in (("descPanel", 200), ("pathPanel", 100), ("timePanel", 0))]
    frame = panel("Panel_1", 0, 0, w, 300, [image("", 0, 0, "ui/bag/tips_bg.png", anchor=(0, 0), scale9=True,
                                                  sizePercent=[1, 1]), top, base] + secs
                  + [panel("btns_panel", w + 6, 0, 124, 48, [])])
    write("bag/lingqiTip", panel("root", 0, 0, w, 300, [frame]))


def undefine_tips():
    w, h = 360, 580
    row = 27
    base_h = 3 * row + 10
    wash_h = 30 + 6 * row
    legend_h = 3 * row + 30
    gem_h = 330  # the equipment tooltip's gem section, never shown here
    base = []
    for i in range(1, 4):
        y = base_h - 18 - row * (i - 1)
        com = text(f"text_attr_com{i}", 290, y, colour="#ffffff")
        com["children"] = [image("Image_1", -10, 10, "ui/common_/up.png")]
        base += [text(f"text_attr{i}", 10, y), text(f"text_attr_add{i}", 190, y, visible=False), com]
    wash = [title("洗炼属性", wash_h)] + rows("wash_type", "wash_value", 6, wash_h - 42, step=row)
    legend = panel("Panel_legend", 0, 0, 340, legend_h, [title("传奇属性", legend_h)]
                   + rows("jinglian_type", "jinglian_value", 3, legend_h - 40, step=row))
    sections = [panel("Panel_baseattr", 0, 0, 340, base_h, base),
                panel("Panel_addattrs", 0, 0, 340, wash_h, wash), legend]
    kids = [image("", 0, 0, "ui/bag/tips_bg.png", anchor=(0, 0), scale9=True, size=[w, h])]
    header(kids, w, h)
    kids += [
        image("undefine", w - 60, h - 40, "ui/bag/tip_unidf.png"),
        {"kind": "ScrollView", "name": "ScrollView_1", "size": [340, 300],
         "innerSize": [340, base_h + wash_h + gem_h], "anchor": [0, 0], "position": [10, 120],
         "direction": "vertical", "children": sections},
        text("", 16, 92, "售价："),
        image("Image_money_icon", 80, 92, scale=0.6),
        text("text_sale", 100, 92),
        # The two buttons in a row along the tip's foot, inside its frame.
        panel("btns_panel", 0, 10, w, 52, [
            {"kind": "Button", "name": "defineBtn", "title": "鉴定", "fontSize": 22, "titleColor": "#3a2a14",
             "normal": "ui/bag/btn_yellow.png", "scale9": True, "size": [124, 48], "anchor": [0, 0],
             "position": [40, 2], "touchEnabled": True},
            {"kind": "Button", "name": "sellBtn", "title": "出售", "fontSize": 22, "titleColor": "#ffffff",
             "normal": "ui/bag/btn_blue.png", "scale9": True, "size": [124, 48], "anchor": [0, 0],
             "position": [196, 2], "touchEnabled": True},
        ]),
    ]
    write("bag/undefineTipsWin", panel("root", 0, 0, w, h, kids))


if __name__ == "__main__":
    tips_btn()
    equip_tips()
    gear_tips()
    lingqi_tip()
    undefine_tips()
