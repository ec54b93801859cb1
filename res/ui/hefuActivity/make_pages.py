#!/usr/bin/env python3
"""Writes the server-merge container's overlord and territory pages, our own
layouts:

- csd/hefuActivity/wsbzWin: the overlord seat (the leader's look and title
  on the anchor "Text_50_0", the empty-seat picture, the leader's and sect's
  names, the leader's and members' reward strips, the battle countdown);
- csd/hefuActivity/ldzbWin: three territory award rows (award area and claim
  button each) and the day countdown;

and their pictures: the overlord background "async_ui/hefuActivity/bg.jpg",
the territory background and title (the image table's entry
"lingdizhengba"), the empty seat, the reward strip and the row plate. Plain
shapes drawn with the login art's helpers; needs only Python and writes the
same bytes on every run:

    python3 res/ui/hefuActivity/make_pages.py
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "login"))
import make_art as art  # noqa: E402
from layoutart import button, image, panel, text, write  # noqa: E402

PW, PH = 880, 590
GOLD = "#f6d600"
PALE = "#f0e0b0"
LIGHT = "#cdd9e4"
GREEN = "#85f48a"
CSD = os.path.join(RES, "ui", "csd", "hefuActivity")
ART = "ui/hefuActivity/"
hexc = art.hexc


def page(children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [PW, PH], "anchor": [0, 0],
                                   "position": [0, 0], "children": children}}


def overlord_page():
    # The anchor stands top left; the title plays at (600, -180) from it and
    # the look at (185, -335).
    ax, ay = 40, 560
    return page([
        image("Image_5", "async_ui/hefuActivity/bg.jpg", (PW // 2, PH // 2)),
        text("Text_head", "无双霸主", (PW // 2, PH - 30), 30, PALE, anchor=(0.5, 0.5)),
        image("Image_stand", "ui/openserver/stand_1.png", (ax + 185, ay - 340)),
        image("Image_hero", ART + "empty_seat.png", (ax + 185, ay - 215), visible=False),
        text("Text_50_0", "", (ax, ay), 16, PALE),
        text("Text_name_cap", "霸主：", (470, 330), 20, LIGHT),
        text("Text_name", "", (540, 330), 20, GOLD),
        text("Text_guid_cap", "仙宗：", (470, 296), 20, LIGHT),
        text("Text_guid_name", "", (540, 296), 20, GOLD),
        text("Text_reward1_cap", "霸主奖励", (470, 252), 18, PALE),
        image("Image_reward1", ART + "strip.png", (660, 205)),
        text("Text_reward2_cap", "成员奖励", (470, 152), 18, PALE),
        image("Image_reward2", ART + "strip.png", (660, 105)),
        text("Text_time_cap", "距离争霸开启：", (470, 40), 18, LIGHT),
        text("Text_time", "", (600, 40), 18, GREEN),
        text("Text_rule", "每周日城主战，攻下王城的仙宗宗主即为无双霸主", (40, 40), 16, LIGHT),
    ])


def territory_row(i):
    return panel("Panel_%d" % i, (250, 380), (45 + 270 * (i - 1), 80), [
        image("Image_row_bg", ART + "row.png", (125, 190)),
        text("Text_row_title", ["一级领地", "二级领地", "三级领地"][i - 1], (125, 345), 22, GOLD, anchor=(0.5, 0.5),
             outline={"color": "#000000", "size": 2}),
        text("Text_row_tips", "占领后宗内成员可领", (125, 312), 16, PALE, anchor=(0.5, 0.5)),
        panel("itemPanel", (140, 130), (55, 150)),
        button("getBtn", "不可领取", (125, 70), box=(150, 50)),
    ])


def territory_page():
    return page([
        image("Image_bg", "async_ui/hefuActivity/ldzb_bg.jpg", (PW // 2, PH // 2)),
        image("Image_title", "async_ui/hefuActivity/ldzb_title.png", (PW // 2, PH - 45)),
        text("Text_head", "领地争霸", (PW // 2, PH - 45), 30, PALE, anchor=(0.5, 0.5)),
        text("Text_desc", "仙宗占领领地后，宗内成员每日可领取领地奖励", (PW // 2, PH - 100), 18, LIGHT,
             anchor=(0.5, 0.5)),
        territory_row(1), territory_row(2), territory_row(3),
        text("Text_time_cap", "活动倒计时：", (45, 40), 18, LIGHT),
        text("downCount", "", (165, 40), 18, GREEN),
    ])


def pictures():
    night = [(0.0, hexc("#1a1430")), (0.55, hexc("#4a2a48")), (1.0, hexc("#120a18"))]
    art.jpeg("async_ui/hefuActivity/bg.jpg",
             art.landscape(PW, PH, night, [(0.78, 0.10, hexc("#2a1a30"), 5), (0.88, 0.06, hexc("#1a0e1e"), 9)],
                           (700, 120, 40), 60, 46))
    dawn = [(0.0, hexc("#223a2a")), (0.6, hexc("#4a6a3a")), (1.0, hexc("#1a2a14"))]
    art.jpeg("async_ui/hefuActivity/ldzb_bg.jpg",
             art.landscape(PW, PH, dawn, [(0.7, 0.12, hexc("#2a3a20"), 3), (0.85, 0.08, hexc("#18240f"), 7)],
                           None, 0, 48))
    art.png("async_ui/hefuActivity/ldzb_title.png", art.title_plate(420, 70, hexc("#6a3a18")))
    art.png(ART + "strip.png", art.title_plate(400, 76, hexc("#3a2a40")))
    art.png(ART + "row.png", art.title_plate(250, 380, hexc("#2e3a2a")))
    seat = art.Image(200, 260)
    grey = hexc("#8a8aa0")
    seat.disc(100, 60, 42, lambda x, y, d: art.mix(grey, hexc("#50506a"), d))
    seat.rounded_rect(30, 110, 170, 258, 40, art.flat(hexc("#6a6a82")))
    seat.ring(100, 60, 44, 3, hexc("#e6c878"))
    art.png(ART + "empty_seat.png", seat)


def main():
    write(os.path.join(CSD, "wsbzWin.json"), overlord_page())
    write(os.path.join(CSD, "ldzbWin.json"), territory_page())
    pictures()


if __name__ == "__main__":
    main()
