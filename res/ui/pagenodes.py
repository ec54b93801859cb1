"""Layout-node builders of the page scripts (the god-equipment hall, the
equipment window's pages and windows): every builder takes the name, the
position and the size first, then the kind's own keys."""
import json
import os


def node(kind, name, pos, size=None, anchor=(0.5, 0.5), children=None, **kw):
    n = {"kind": kind, "name": name, "position": list(pos), "anchor": list(anchor)}
    if size:
        n["size"] = list(size)
    n.update(kw)
    if children:
        n["children"] = children
    return n


def panel(name, pos, size, children=None, anchor=(0.5, 0.5), **kw):
    return node("Layout", name, pos, size, anchor, children, **kw)


def text(name, pos, s="", size=20, color="#f0e6d2", anchor=(0.0, 0.5), **kw):
    return node("Text", name, pos, anchor=anchor, text=s, fontSize=size, textColor=color, **kw)


def image(name, pos, path="", size=None, **kw):
    return node("ImageView", name, pos, size, image=path, **kw)


def button(name, pos, size, title, normal="ui/common_/btn_yellow2.png", font=22, scale9=True, **kw):
    return node("Button", name, pos, size, normal=normal, title=title, fontSize=font, titleColor="#3a2408",
                scale9=scale9, **kw)


def column_page(children, w, h):
    """A page of w x h whose left side is the list of worn pieces
    "ListView_equip", 270 wide."""
    column = node("ListView", "ListView_equip", (0, 0), (270, h), anchor=(0, 0), direction="vertical",
                  itemsMargin=4, backgroundColor="#2a2016", backgroundOpacity=200)
    return {"version": 1, "root": panel("root", (0, 0), (w, h), [column] + children, anchor=(0, 0))}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
