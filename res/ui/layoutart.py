"""The layout-node builders of the layout scripts under res/ui: texts,
images, buttons, panels, list views, a centred window or root and the JSON
writer."""
import json
import os

FONT = "font0.ttf"


def text(name, value, pos, size=20, colour="#ffffff", anchor=(0, 0.5), **extra):
    node = {"kind": "Text", "name": name, "text": value, "fontName": FONT, "fontSize": size, "textColor": colour,
            "anchor": list(anchor), "position": list(pos)}
    node.update(extra)
    return node


def image(name, path, pos, anchor=(0.5, 0.5), **extra):
    node = {"kind": "ImageView", "name": name, "image": path, "anchor": list(anchor), "position": list(pos)}
    node.update(extra)
    return node


def button(name, title, pos, normal="ui/common_/btn_yellow2.png", size=20, box=None, **extra):
    """A button; with `box` it takes that size: a frame is nine-sliced to it,
    a picture (an icon) is scaled to it whole, so a round icon stays round."""
    node = {"kind": "Button", "name": name, "title": title, "fontSize": size, "titleColor": "#3a2a14",
            "normal": normal, "anchor": [0.5, 0.5], "position": list(pos), "touchEnabled": True}
    if box:
        node["size"] = list(box)
        node["scale9"] = not normal.startswith("icon/")
    node.update(extra)
    return node


def panel(name, size, pos, children=(), **extra):
    node = {"kind": "Layout", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "children": list(children)}
    node.update(extra)
    return node


def listview(name, size, pos, children=(), direction="vertical", **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": direction, "children": list(children)}
    node.update(extra)
    return node


def root(size, children, name="root"):
    """A layout root centred on the 1136 x 640 design screen, touchable."""
    return {"version": 1, "root": {"kind": "Layout", "name": name, "size": list(size), "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": children}}


def window(size, children):
    """A window layout centred on the 1136 x 640 design screen, over a dark
    panel "Panel_bg" of its size."""
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True,
                                   "children": [panel("Panel_bg", size, (0, 0), backgroundColor="#1c2433",
                                                      backgroundOpacity=255)] + children}}


def write(path, doc, indent=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=indent)
        f.write("\n")
