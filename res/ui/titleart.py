"""The looped title effect of the art scripts under res/ui: a plate with the
title's words (drawn through cjktext) that pulses ("show_0"), written as the
title's picture (res/frame_res/uichenghao/<id>/title.png) and its effect
layout (res/ui/frame_res/csd/uichenghao/<id>/act_all.json)."""
import os

import cjktext
import layoutart
import pngart

UI = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(UI)


def title_effect(title_id, word, colour):
    """Writes title `title_id`: `word` on a plate of `colour` (r, g, b) with a gold rim."""
    image = "frame_res/uichenghao/%d/title.png" % title_id
    text = cjktext.text_image(word, 26, (255, 250, 220), stroke=tuple(int(c * 0.45) for c in colour),
                              stroke_width=2)
    w, h = max(160, text.w + 28), 48

    def plate(x, y, w, h):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return (250, 210, 90, 255)
        return colour + (235,)
    pixel = cjktext.over(plate, w, h, word, 26, (255, 250, 220), stroke=tuple(int(c * 0.45) for c in colour),
                         stroke_width=2)
    pngart.png(os.path.join(RES, image), w, h, pixel)
    doc = {"version": 1,
           "root": {"kind": "Node", "name": "act_all", "children": [
               {"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5]}]},
           "timeline": {"fps": 60, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                        "tracks": [{"target": "Sprite_1", "property": "scale",
                                    "keyframes": [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.08},
                                                  {"frame": 59, "value": 1.0}]}]}}
    layoutart.write(os.path.join(UI, "frame_res", "csd", "uichenghao", str(title_id), "act_all.json"), doc, indent=1)
