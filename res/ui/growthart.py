"""Layout pieces the small growth lines' windows share (their layout scripts
under res/ui/<line>/ call them): a progress bar, a check box, a page view, an
attribute line with its gain and up mark, a cost slot with its count, and
the animation file of a bobbing show figure."""
import os

from layoutart import image, panel, text, write

INK = "#f0e6d2"
GOLD = "#ffd76a"
GREEN = "#5ae35a"


def bar(name, size, pos):
    return {"kind": "LoadingBar", "name": name, "image": "ui/lingdi/bar.png", "scale9": True, "size": list(size),
            "anchor": [0, 0.5], "position": list(pos), "percent": 0}


def checkbox(name, pos):
    return {"kind": "CheckBox", "name": name, "background": "ui/common_/checkbox_bg.png",
            "cross": "ui/equip/check_tick.png", "size": [32, 32], "anchor": [0.5, 0.5], "position": list(pos),
            "selected": False, "touchEnabled": True}


def pageview(name, size, pos):
    return {"kind": "PageView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "turnThreshold": 0.2, "currentPage": 0, "children": []}


def attr_line(y, name, value, gain, flag, x=20, icon=None):
    """One attribute line: [icon] name, value, and the gain beside its up mark."""
    kids = []
    if icon:
        kids.append(image(icon, "ui/common_/icon_1.png", (x, y), scale=0.8))
        x += 24
    kids += [text(name, "", (x, y), 18, INK), text(value, "0", (x + 80, y), 18),
             image(flag, "ui/common_/up.png", (x + 190, y), visible=False),
             text(gain, "", (x + 205, y), 18, GREEN, visible=False)]
    return kids


def cost(slot, count, pos):
    """A cost slot (an 82 x 82 holder) with its count text below it."""
    return [panel(slot, (82, 82), pos, []), text(count, "0/0", (pos[0] + 41, pos[1] - 14), 18, anchor=(0.5, 0.5))]


def show_figure(res, folder, mid, name, lift, indent=None, root="uishow", animation="show_0"):
    """The show figure `mid` of frame_res/<root>/<folder>: its picture
    standing on its foot, bobbing up `lift` pixels and back over two seconds
    in the animation named `animation`
    (res/ui/frame_res/csb/<root>/<folder>/<mid>/act_all.json under the
    resource root `res`)."""
    write(os.path.join(res, "ui", "frame_res", "csb", root, folder, str(mid), "act_all.json"), {
        "version": 1,
        "root": {"kind": "Node", "name": "%s_%d" % (name, mid), "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/%s/%s/%d.png" % (root, folder, mid),
                 "anchor": [0.5, 0]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": animation, "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "positionY",
                                 "keyframes": [{"frame": 0, "value": 0}, {"frame": 30, "value": lift},
                                               {"frame": 59, "value": 0}]}]}}, indent=indent)
