#!/usr/bin/env python3
"""Writes the map window's layouts: mapWin.json (both tabs, the fifteen world
slots) and linePanel.json (the line chooser). Run from anywhere:

    python3 res/ui/map/make_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Where the world slots stand on the world picture.
SLOTS = [(120, 470), (300, 520), (480, 450), (660, 530), (840, 470), (1020, 520), (1200, 450),
         (180, 300), (380, 260), (580, 320), (780, 250), (980, 310), (1180, 260), (400, 130), (800, 120)]


def text(name, pos, size=18, colour="#ffe9a8", anchor=(0.5, 0.5), **more):
    node = {"kind": "Text", "name": name, "position": list(pos), "text": "", "fontName": "font0.ttf",
            "fontSize": size, "textColor": colour, "anchor": list(anchor)}
    node.update(more)
    return node


def slot(i, pos):
    return {"kind": "Layout", "name": f"s{i}", "position": list(pos), "size": [70, 120], "anchor": [0.5, 0.5],
            "children": [
                # The plate carries what is written on it (the name, and the
                # level needed in red ink on its foot) and the lock on its
                # corner.
                {"kind": "Button", "name": f"btnPlace{i}", "position": [35, 60], "anchor": [0.5, 0.5],
                 "size": [60, 110], "normal": "ui/map/place.png", "children": [
                     text(f"Text_s{i}", (30, 15), 16, "#8a1c10"),
                     text(f"Text_s{i}_0", (30, 59), 18, "#3a2410"),
                     {"kind": "ImageView", "name": f"imageLock{i}", "position": [49, 95],
                      "image": "ui/main/menu/lock.png", "anchor": [0.5, 0.5]},
                 ]},
            ]}


def map_win():
    current = {"kind": "Layout", "name": "PanelCurrentMap", "position": [0, 0], "size": [1136, 560], "children": [
        {"kind": "Layout", "name": "map_bg_1", "position": [0, 0], "size": [840, 522],
         "backgroundColor": "#1d2a1a", "backgroundOpacity": 255},
        {"kind": "ImageView", "name": "mapNameBG_2", "position": [40, 470], "image": "ui/map/name_bg.png",
         "anchor": [0.5, 1.0], "children": [text("Text_mapname", (20, 190), 22, anchor=(0.5, 1.0))]},
        text("Text_Position", (160, 24), 18),
        text("Text_Line", (560, 24), 18),
        {"kind": "Button", "name": "ButtonRefesh", "position": [700, 24], "anchor": [0.5, 0.5],
         "normal": "ui/common_/btn_white.png", "scale9": True, "size": [110, 40], "title": "切换线路",
         "fontName": "font0.ttf", "fontSize": 18,
         "titleColor": "#81380d"},
        {"kind": "ListView", "name": "ListView", "position": [900, 21], "size": [166, 480], "direction": "vertical",
         "gravity": "centerHorizontal"},
    ]}
    world = {"kind": "Layout", "name": "PanelWorldMap", "position": [0, 0], "size": [1136, 560], "clipping": True,
             "visible": False, "children": [
                 {"kind": "ImageView", "name": "Image_wrold", "position": [0, -90], "anchor": [0, 0],
                  "image": "ui/map/world.png", "size": [1400, 700],
                  "children": [slot(i, p) for i, p in enumerate(SLOTS)]}]}
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640],
                                   "backgroundColor": "#0b1018", "backgroundOpacity": 255, "children": [
        current, world,
        {"kind": "Layout", "name": "Panel_1_0", "position": [40, 572], "size": [300, 60]},
        {"kind": "Button", "name": "button_Close", "position": [1096, 600], "anchor": [0.5, 0.5],
         "normal": "ui/main/menu/close.png"},
    ]},
        # The loop the window plays when it opens; nothing of the layout moves in it.
        "timeline": {"fps": 60, "animations": [{"name": "animation0", "start": 0, "end": 0, "loop": True}],
                     "tracks": []}}


def line_panel():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "children": [
        {"kind": "Layout", "name": "Panel_lines", "position": [568, 320], "anchor": [0.5, 0.5], "size": [560, 320],
         "backgroundColor": "#1a2233", "backgroundOpacity": 255, "children": [
             text("Text_title", (280, 295), 22),
             {"kind": "ListView", "name": "ListView_1", "position": [30, 20], "size": [500, 250],
              "direction": "vertical"},
             {"kind": "Button", "name": "button_Close", "position": [540, 300], "anchor": [0.5, 0.5],
              "normal": "ui/main/menu/close.png"},
         ]}]}}


def write(name, doc):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("mapWin.json", map_win())
    doc = line_panel()
    doc["root"]["children"][0]["children"][0]["text"] = "选择线路"
    write("linePanel.json", doc)
