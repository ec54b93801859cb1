"""The looped title effect of the art scripts under res/ui: a plate with a
word in the 5 x 7 letters that pulses ("show_0"), written as the title's
picture (res/frame_res/uichenghao/<id>/title.png) and its effect layout
(res/ui/frame_res/csd/uichenghao/<id>/act_all.json)."""
import os

import font5x7
import layoutart
import pngart

UI = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(UI)


def title_effect(title_id, word, colour):
    """Writes title `title_id`: `word` (letters of font5x7 and spaces) on a plate of `colour` (r, g, b)."""
    image = "frame_res/uichenghao/%d/title.png" % title_id
    blank = ["....."] * 7
    glyphs = [blank if c == " " else font5x7.FONT[c] for c in word]
    w, h = max(160, len(word) * 24 + 24), 48

    def pixel(x, y, w, h):
        gx0 = (w - len(word) * 24) // 2
        i, cx = divmod(x - gx0, 24)
        gx, gy = (cx - 2) // 4, (y - 10) // 4
        if x >= gx0 and 0 <= i < len(word) and 0 <= gx < 5 and 0 <= gy < 7 and glyphs[i][gy][gx] == "#":
            return (255, 250, 220, 255)
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return (250, 210, 90, 255)
        return colour + (235,)
    pngart.png(os.path.join(RES, image), w, h, pixel)
    doc = {"version": 1,
           "root": {"kind": "Node", "name": "act_all", "children": [
               {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5]}]},
           "timeline": {"fps": 60, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                        "tracks": [{"target": "Sprite_1", "property": "scale",
                                    "keyframes": [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.08},
                                                  {"frame": 59, "value": 1.0}]}]}}
    layoutart.write(os.path.join(UI, "frame_res", "csd", "uichenghao", str(title_id), "act_all.json"), doc, indent=1)
