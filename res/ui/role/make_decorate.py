#!/usr/bin/env python3
"""Writes the layouts of the decoration windows and the rename window, with
their plain images (our own art): the decoration window and its three row
layouts (csd/role/head_item, Bubble_item, IconFrame_item), the rename window,
the star-up and resolve windows, the head pictures, bubble backgrounds, frame
layers, the row buttons, the stars and the check mark. Run from the
repository root; it rewrites the files."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import FONT, button, image, panel, text, window  # noqa: E402
from layoutart import write as write_json  # noqa: E402
from pngart import frame, png  # noqa: E402
import objectart  # noqa: E402







def face(tone, sex):
    """A round head icon: a face with hair (long for sex 1) on a disc of
    `tone` inside a light ring; pixel(x, y, w, h)."""
    skin, shade = (255, 224, 192, 255), (232, 184, 144, 255)
    hair = (42, 26, 16, 255) if sex == 0 else (74, 32, 48, 255)

    def pixel(x, y, w, h):
        cx, cy = w / 2 - 0.5, h / 2 - 0.5
        r = w / 2 - 1
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > r:
            return (0, 0, 0, 0)
        if d >= r - 4:
            return (250, 240, 220, 255)
        u, v = (x - cx) / r, (y - cy) / r          # -1..1 across the disc
        fd = (u ** 2 + ((v - 0.1) / 1.1) ** 2) ** 0.5  # the face, a little taller than wide
        if sex == 1 and abs(u) > 0.42 and abs(u) < 0.68 and -0.2 < v < 0.75:
            return hair                            # long hair down both sides
        if fd <= 0.55:
            if v < -0.15:
                return hair                        # the fringe
            for ex in (-0.2, 0.2):
                if ((u - ex) ** 2 + (v - 0.08) ** 2) ** 0.5 < 0.07:
                    return (32, 16, 16, 255)       # eyes
            if abs(u) < 0.12 and 0.3 < v < 0.34:
                return (190, 90, 80, 255)          # mouth
            k = min(1.0, fd / 0.55)
            return tuple(int(skin[i] + (shade[i] - skin[i]) * k * k) for i in range(3)) + (255,)
        if fd <= 0.68 and v < 0.0:
            return hair                            # the crown round the top of the face
        return tone
    return pixel

def ring(colour, inner):
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        return colour if inner <= d <= w / 2 - 1 else (0, 0, 0, 0)
    return pixel



def tick(x, y, w, h):
    on_short = abs((y - h * 0.55) - (x - w * 0.2)) < 3 and w * 0.2 <= x <= w * 0.45
    on_long = abs((y - h * 0.8) + (x - w * 0.45) * 1.4) < 3 and w * 0.45 <= x <= w * 0.85
    return (90, 230, 90, 255) if on_short or on_long else (0, 0, 0, 0)








def row(pictures):
    """One decoration row, 800 x 120: picture, title, text panel, attributes,
    condition tip, the button with its red dot, the in-use mark."""
    children = pictures + [
        text("Text_name", "", (130, 95), 22, "#f6d600"),
        panel("Panel_text", (300, 50), (130, 25), backgroundColor="#d9cfb8", backgroundOpacity=255),
        text("Text_attr", "", (440, 95), 18, "#85f48a"),
        text("Text_cond", "", (440, 45), 18, "#cdd9e4"),
        button("Button_set", "未激活", (720, 60), children=[
            image("Image_red", "ui/common_/red_dot.png", (100, 40), visible=False)]),
        image("Image_inuse", "ui/decorate/in_use.png", (720, 60), visible=False, children=[
            text("Text_inuse", "使用中", (55, 22), 20, "#ffffff", (0.5, 0.5))]),
    ]
    return {"version": 1, "root": panel("root", (800, 120), (0, 0), children, backgroundColor="#26324a",
                                         backgroundOpacity=255)}


def head_picture(name="Image_head"):
    return image(name, "icon/head/icon_head_0_0.png", (60, 60))


def decorate_win():
    pages = []
    for name, list_name in (("Panel_head", "list_head"), ("Panel_frame", "list_frame"),
                            ("Panel_bubble", "list_bubble")):
        pages.append(panel(name, (820, 420), (40, 60), [
            {"kind": "ListView", "name": list_name, "size": [820, 420], "position": [0, 0],
             "direction": "vertical", "itemsMargin": 8, "backgroundColor": "#101722", "backgroundOpacity": 200}]))
    tabs = [button("tab_%d" % (i + 1), t, (110 + 170 * i, 510), "ui/common_/tab_top1.png", 22)
            for i, t in enumerate(("头像", "头像框", "气泡"))]
    return window((900, 560), tabs + pages + [
        text("Text_title", "头像选择", (700, 510), 26, "#f0e0b0", (0.5, 0.5)),
        button("upStarBtn", "升星", (800, 30)),
        button("closeBtn", "", (872, 532), "ui/main/menu/close.png"),
    ])


def edit_name_win():
    return window((560, 320), [
        text("Text_title", "改名", (280, 290), 26, "#f0e0b0", (0.5, 0.5)),
        image("Image_input", "ui/decorate/input_bg.png", (280, 200), scale9=True, size=[420, 50]),
        {"kind": "TextField", "name": "TextField_name", "placeholder": "请输入新名字", "maxLength": 100,
         "fontSize": 22, "textColor": "#ffffff", "inputMode": "singleLine", "areaSize": [400, 40],
         "anchor": [0, 0.5], "position": [80, 200], "touchEnabled": True},
        text("Text_notice", "", (280, 135), 20, "#f6d600", (0.5, 0.5)),
        button("cancelBtn", "取消", (160, 50), "ui/common_/btn_white.png"),
        button("okBtn", "确定", (400, 50)),
    ])


def up_star_win():
    children = [text("text_title", "", (450, 530), 26, "#f0e0b0", (0.5, 0.5))]
    children += [image("Image_stars%d" % (i + 1), "ui/up_step/starsGrey.png", (225 + 50 * i, 470))
                 for i in range(10)]
    children += [text("fightLabel", "战力", (250, 410), 22, "#f0e0b0", (0.5, 0.5)),
                 text("text_cur_fight", "0", (330, 410), 22, "#f6d600", (0, 0.5)),
                 image("image_fight_up", "ui/decorate/arrow_up.png", (520, 410), visible=False),
                 text("text_next_fight", "0", (560, 410), 22, "#85f48a", (0, 0.5))]
    for i in range(1, 4):
        y = 400 - 50 * i
        children += [text("cur_txt_%d" % i, "", (250, y), 20, "#cdd9e4", (0.5, 0.5)),
                     text("cur_value_%d" % i, "0", (330, y), 20, "#ffffff", (0, 0.5)),
                     image("image_temp_%d" % i, "ui/common_/right_arrow.png", (500, y)),
                     text("next_value_%d" % i, "0", (560, y), 20, "#85f48a", (0, 0.5)),
                     # The rise: its arrow and its figure side by side in one cell.
                     panel("upFlag_%d" % i, (100, 24), (690, y - 12), visible=False, children=[
                         image("Image_up_%d" % i, "ui/decorate/arrow_up.png", (10, 12)),
                         text("up_value", "", (24, 12), 18, "#85f48a")])]
    children += [
        image("Image_exp_track", "ui/decorate/bar_bg.png", (450, 180), scale9=True, size=[600, 20]),
        {"kind": "LoadingBar", "name": "LoadingBar_exp", "image": "ui/decorate/bar.png", "scale9": True,
         "size": [600, 20], "anchor": [0.5, 0.5], "position": [450, 180], "percent": 0},
        panel("panel_consume", (600, 100), (150, 60), [
            {"kind": "Node", "name": "node_1", "position": [50, 50]},
            text("itemName", "", (110, 70), 20, "#ffffff"),
            text("item_need_count", "", (110, 30), 20, "#cdd9e4"),
        ]),
        button("getItemBtn", "分解", (250, 30), "ui/common_/btn_white.png"),
        button("upgradeBtn", "升级", (650, 30)),
        button("closeBtn", "", (872, 532), "ui/main/menu/close.png"),
    ]
    return window((900, 560), children)


def resolve_win():
    return window((640, 520), [
        text("Text_title", "分解", (320, 495), 26, "#f0e0b0", (0.5, 0.5)),
        {"kind": "ListView", "name": "list_item", "size": [600, 280], "position": [20, 180],
         "direction": "vertical", "itemsMargin": 6, "backgroundColor": "#101722", "backgroundOpacity": 200},
        text("text_resolve_tip", "", (320, 140), 18, "#cdd9e4", (0.5, 0.5)),
        text("countLabel", "可获得精华:", (30, 80), 20, "#f0e0b0"),
        text("itemCount", "0", (160, 80), 20, "#f6d600"),
        {"kind": "CheckBox", "name": "check_box", "background": "ui/common_/checkbox_bg.png",
         "cross": "ui/common_/select_btn.png", "size": [36, 36], "anchor": [0.5, 0.5], "position": [330, 40],
         "touchEnabled": True},
        text("selectAllLabel", "全选", (355, 40), 20, "#ffffff"),
        button("resolveBtn", "分解", (540, 40)),
        button("closeBtn", "", (612, 492), "ui/main/menu/close.png"),
    ])


def main():
    write_json("res/ui/csd/role/head_item.json", row([head_picture()]))
    write_json("res/ui/csd/role/Bubble_item.json", row([
        image("Image_bubble", "icon/bubble/0/bg.png", (60, 60)), head_picture()]))
    write_json("res/ui/csd/role/IconFrame_item.json", row([
        image("Image_frame_back", "icon/iconFrame/0/1.png", (60, 60)), head_picture(),
        image("Image_frame_front", "icon/iconFrame/0/2.png", (60, 60))]))
    write_json("res/ui/role/decorateWin.json", decorate_win())
    write_json("res/ui/role/editNameWin.json", edit_name_win())
    write_json("res/ui/decorate/decorateUpStarWin.json", up_star_win())
    write_json("res/ui/decorate/decorateResolveWin.json", resolve_win())

    heads = [(200, 120, 80), (90, 150, 220), (220, 200, 120), (140, 90, 200), (230, 110, 140)]
    for i, (r, g, b) in enumerate(heads):
        for sex in (0, 1):
            tone = (r, g, b, 255) if sex == 0 else (min(r + 30, 255), g, min(b + 40, 255), 255)
            png("res/icon/head/icon_head_%d_%d.png" % (i, sex), 96, 96, face(tone, sex))
    # Chat bubbles: a border of the bubble's hue round a light tint of it, so
    # that the chat rows' dark and blue texts read on every bubble.
    bubbles = [(70, 80, 100), (170, 110, 200), (220, 70, 70), (90, 180, 150)]
    for i, (r, g, b) in enumerate(bubbles):
        tint = tuple(255 - (255 - c) // 7 for c in (r, g, b))
        png("res/icon/bubble/%d/bg.png" % i, 110, 110, frame((r, g, b, 255), tint + (235,), 4))
    frames = [(150, 150, 160), (230, 190, 60), (120, 200, 240), (200, 90, 60)]
    for i, (r, g, b) in enumerate(frames):
        # The head's backdrop: a medallion of the frame's metal round a dark hollow.
        objectart.save("icon/iconFrame/%d/1.png" % i, objectart.medallion(112, (r, g, b, 255), (r // 2, g // 2, b // 2, 255)))
        png("res/icon/iconFrame/%d/2.png" % i, 112, 112, ring((r, g, b, 255), 49))
    png("res/ui/common_/btn_yellow_normal.png", 140, 52, frame((150, 110, 30, 255), (240, 200, 80, 255)))
    # A red deep enough for the white "X" on it to read (5.2:1).
    png("res/ui/common_/btn_red(medium).png", 140, 52, frame((130, 30, 30, 255), (200, 56, 48, 255)))
    png("res/ui/decorate/in_use.png", 110, 44, frame((60, 150, 70, 255), (40, 110, 50, 230)))
    png("res/ui/decorate/input_bg.png", 40, 40, frame((140, 130, 110, 255), (16, 22, 34, 255), 2))
    png("res/ui/decorate/arrow_up.png", 20, 24,
        lambda x, y, w, h: (90, 230, 90, 255) if abs(x - w / 2) <= (y if y < h / 2 else 3) else (0, 0, 0, 0))
    png("res/ui/decorate/bar.png", 60, 20, frame((120, 110, 90, 255), (230, 170, 40, 255), 2))
    # The bar's track: the unfilled part, a warm brown lighter than the body.
    png("res/ui/decorate/bar_bg.png", 60, 20, frame((120, 110, 90, 255), (72, 58, 44, 255), 2))
    # The stars of the star-up window are the god-equipment hall's
    # (res/ui/godequip/make_godequip_ui.py draws them).
    # The check mark as the one frame of the resolve window's sprite sheet
    # (the sheet "ui/ronglian/0.plist" is read from its JSON form).
    png("res/ui/ronglian/0.png", 40, 40, tick)
    # The same tick as a picture of its own: the smelting tab's smart-choice
    # check box draws it by file name.
    png("res/ui/ronglian/check_box.png", 40, 40, tick)
    with open("res/ui/ronglian/0.json", "w", encoding="utf-8") as f:
        json.dump({"frames": [{"name": "ui/ronglian/check_box.png", "rect": [0, 0, 40, 40]}]}, f)
        f.write("\n")


if __name__ == "__main__":
    main()
