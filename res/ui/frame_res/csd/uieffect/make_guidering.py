#!/usr/bin/env python3
"""Writes the new-player guide's highlight (UI effect 43): a bright ring that
pulses round the hole the guide opens over the widget to tap. One additive
sprite with its looped timeline, and its picture (our own art). Run from
anywhere; it rewrites the same files on every run.

    python3 res/ui/frame_res/csd/uieffect/make_guidering.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(RES, "ui"))
import pngart  # noqa: E402

IMAGE = "frame_res/uieffect/43/ring.png"


def ring(x, y, w, h):
    d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
    cover = 1 - abs(d - (w / 2 - 10)) / 7
    return (255, 236, 150, int(230 * cover)) if cover > 0 else (0, 0, 0, 0)


def main():
    pngart.png(os.path.join(RES, IMAGE), 140, 140, ring)
    doc = {"version": 1,
           "root": {"kind": "Node", "name": "uieffect_43", "children": [
               {"kind": "Node", "name": "Node", "children": [
                   {"kind": "Sprite", "name": "Sprite_1", "image": IMAGE, "anchor": [0.5, 0.5], "blend": "additive"}]}]},
           "timeline": {"fps": 60, "animations": [{"name": "uieffect_43", "start": 0, "end": 59, "loop": True}],
                        "tracks": [{"target": "Node/Sprite_1", "property": "scale",
                                    "keyframes": [{"frame": 0, "value": 0.9}, {"frame": 30, "value": 1.1},
                                                  {"frame": 59, "value": 0.9}]}]}}
    with open(os.path.join(HERE, "uieffect_43.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
