#!/usr/bin/env python3
"""Writes the camp screens' layouts: the boss hall with its six tabs, the
post page and the top-players page it hosts, the camp rank window, the award
preview and the top-players list, with their row layouts under
csd/campvocation; and their pictures: the post icons, the camp buttons and
the top-players background (the stars are the up-step sheet's). Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
CSD = os.path.join(UI, "csd", "campvocation")
INK = "#32373b"
CREAM = "#f0e0b0"
GOLD = "#f6d600"
PALE = "#cdd9e4"
PW, PH = 960, 480


def doc(root):
    return {"version": 1, "root": root}


def bar(name, size, pos):
    return {"kind": "LoadingBar", "name": name, "image": "ui/lingdi/bar.png", "scale9": True, "size": list(size),
            "anchor": [0, 0.5], "position": list(pos), "percent": 0}


def list_view(name, size, pos, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "itemsMargin": 4, "children": []}
    node.update(extra)
    return node


def camp_layer():
    stars = [image("Image_star%d" % k, "ui/up_step/starsGrey.png", (120 + (k - 1) * 50, 120)) for k in (1, 2, 3)]
    attrs = []
    for i in (1, 2, 3):
        y = 400 - (i - 1) * 36
        attrs += [text("Text_attr_%d" % i, "", (420, y), 20, PALE), text("Text_attr_data_%d" % i, "--", (520, y), 20, GOLD)]
    return doc(panel("root", (PW, PH), (0, 0), backgroundColor="#24324a", backgroundOpacity=255, children=[
        panel("Panel_effect", (240, 220), (60, 220)),
        text("vocationName", "", (180, 190), 26, GOLD, anchor=(0.5, 0.5)),
        *stars,
        image("barBg", "ui/lingdi/bar_bg.png", (40, 70), anchor=(0, 0.5), scale9=True, size=[280, 20]),
        bar("LoadingBar_1", (280, 20), (40, 70)),
        text("Text_point_data", "", (180, 40), 20, "#ffffff", anchor=(0.5, 0.5)),
        text("attrHead", "官职属性", (420, 440), 22, CREAM),
        *attrs,
        text("fightHead", "战力:", (420, 290), 20, PALE),
        text("Text_fightvalue", "--", (480, 290), 20, GOLD),
        text("extraHead", "官职俸禄:", (420, 250), 20, PALE),
        text("Text_extra", "--", (420, 215), 18, "#ffffff"),
        text("awardHead", "晋升奖励:", (420, 170), 20, PALE),
        panel("Panel_26", (400, 90), (420, 70)),
        button("startUpBtn", "晋升", (820, 40), box=(140, 48)),
        button("btn_rank", "阵营排行", (600, 40), box=(140, 48), size=18),
        button("btn_preview", "奖励预览", (440, 40), box=(140, 48), size=18),
        button("Button_question", "?", (920, 440), box=(44, 44)),
    ]))


def shen_mo_lu():
    panels = [panel("Panel_effect_%d" % i, (160, 380), (150 + (i - 1) * 160, 60)) for i in range(1, 6)]
    return doc(panel("root", (PW, PH), (0, 0), children=[
        image("Image_1", "async_ui/campvocation/ShenMoLu/bg_shenmolu.png", (PW // 2, PH // 2)),
        button("Button_camp_1", "", (60, 330), normal="ui/campvocation/campBtn.png",
               children=[text("btn_title_1", "", (30, 70), 22, CREAM, anchor=(0.5, 0.5))]),
        button("Button_camp_2", "", (60, 170), normal="ui/campvocation/campBtn.png",
               children=[text("btn_title_2", "", (30, 70), 22, CREAM, anchor=(0.5, 0.5))]),
        *panels,
        button("Button_2", "排行榜", (860, 30), box=(140, 46), size=18),
        button("Button_question", "?", (920, 440), box=(44, 44)),
    ]))


def shen_mo_lu_item():
    return doc(panel("root", (160, 380), (0, 0), children=[
        panel("Panel_7", (160, 380), (0, 0), children=[
            image("Image_bottom", "ui/campvocation/stand.png", (80, 60)),
            # The name and score on a plate of their own: the figure stands over the stand behind it.
            panel("Panel_data", (160, 50), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255, children=[
                image("Image_rank", "ui/common_/rank_1.png", (20, 25), scale=0.5),
                text("name", "", (45, 34), 18, CREAM),
                text("score_data", "", (45, 12), 16, GOLD),
            ]),
        ])]))


def rank_layer():
    w, h = 860, 560
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "阵营排行", (w // 2, h - 28), 24, CREAM, anchor=(0.5, 0.5)),
        list_view("subTabListView", (180, 200), (20, 290), itemsMargin=10),
        panel("Panel_rank_1", (620, 420), (220, 70), backgroundColor="#efe7d4", backgroundOpacity=255),
        panel("Panel_rank_2", (620, 420), (220, 70), backgroundColor="#efe7d4", backgroundOpacity=255),
        text("myRankHead", "我的排名:", (230, 40), 20, PALE),
        text("myRank", "", (330, 40), 20, GOLD),
        text("myPointHead", "我的积分:", (480, 40), 20, PALE),
        text("myPoint", "", (580, 40), 20, GOLD),
        button("closeBtn1", "X", (w - 24, h - 24), box=(44, 44)),
    ])


def camp_rank_item():
    return doc(panel("root", (620, 70), (0, 0), children=[
        panel("Panel_item", (620, 70), (0, 0), children=[
            image("Image_rank", "ui/common_/rank_1.png", (40, 35), scale=0.6),
            text("rank_num", "", (40, 35), 22, INK, anchor=(0.5, 0.5)),
            text("vocationName_0", "", (90, 35), 20, INK),
            image("Image_yuxi", "icon/vocation/big_1.png", (300, 35), scale=0.5),
            text("vocationName", "", (340, 35), 20, INK),
            text("itemPoint", "", (500, 35), 20, INK),
            image("Image_16", "ui/common_/red.png", (600, 60), visible=False),
        ])]))


def rank_award_item():
    return doc(panel("root", (620, 90), (0, 0), children=[
        panel("Panel_item", (620, 90), (0, 0), children=[
            text("itemName", "", (20, 45), 20, INK),
            panel("pnl_endAward", (240, 80), (370, 5)),
        ])]))


def award_preview():
    w, h = 760, 560
    return window((w, h), [
        panel("bg", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "官职奖励预览", (w // 2, h - 28), 24, CREAM, anchor=(0.5, 0.5)),
        panel("guildList", (720, 430), (20, 60), backgroundColor="#efe7d4", backgroundOpacity=255),
        text("time_desc", "", (20, 30), 18, PALE),
        button("closeBtn1", "X", (w - 24, h - 24), box=(44, 44)),
    ])


def preview_item():
    return doc(panel("root", (720, 96), (0, 0), children=[
        panel("Panel_item", (720, 96), (0, 0), children=[
            image("Image_yuxi", "icon/vocation/big_1.png", (50, 48), scale=0.6),
            text("itemName", "", (100, 60), 20, INK),
            text("itemPoint", "", (100, 30), 18, "#2669a8"),
            panel("pnl_upAward", (400, 90), (300, 3)),
        ])]))


def shen_mo_rank_layer():
    w, h = 560, 520
    return window((w, h), [
        panel("Panel_rank", (w, h), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "神魔录排行", (w // 2, h - 28), 24, CREAM, anchor=(0.5, 0.5)),
        list_view("ListView_rank", (520, 440), (20, 20)),
    ])


def rank_item():
    return doc(panel("root", (520, 50), (0, 0), children=[
        panel("Panel_1", (520, 50), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
            image("Image_rank", "ui/common_/rank_1.png", (40, 25), scale=0.5),
            text("text_rank", "", (40, 25), 20, INK, anchor=(0.5, 0.5)),
            text("Text_name", "", (100, 25), 20, INK),
            text("Text_score", "", (380, 25), 20, INK),
        ])]))


def pictures():
    tones = [(150, 150, 160), (60, 160, 90), (50, 110, 200), (170, 80, 210), (230, 160, 40)]
    for i, (r, g, b) in enumerate(tones, start=1):
        def jade(x, y, w, h, r=r, g=g, b=b, i=i):
            d = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5
            if d > w / 2 - 2:
                return (0, 0, 0, 0)
            if d > w / 2 - 10:
                return (250, 220, 120, 255)
            # one bar per post, like rungs of the ladder
            rung = abs(y - h / 2) < h * 0.06 * i and abs(x - w / 2) < w * 0.25
            return (255, 250, 230, 255) if rung else (r, g, b, 255)
        pngart.png(os.path.join(RES, "icon", "vocation", "big_%d.png" % i), 128, 128, jade)

    pngart.png(os.path.join(HERE, "campBtn.png"), 60, 150, pngart.frame((90, 70, 40, 255), (60, 50, 40, 255), 3))
    pngart.png(os.path.join(HERE, "campBtn_selected.png"), 60, 150,
               pngart.frame((250, 210, 60, 255), (140, 60, 30, 255), 4))
    pngart.png(os.path.join(HERE, "stand.png"), 140, 40, pngart.disc((80, 70, 60, 255)))

    def sky(x, y, w, h):
        t = y / h
        return (int(40 + 60 * t), int(30 + 30 * t), int(70 + 40 * (1 - t)), 255)
    pngart.png(os.path.join(RES, "async_ui", "campvocation", "ShenMoLu", "bg_shenmolu.png"), PW, PH, sky)


def effect_doc(name, image, track, under=None):
    """A looped effect of one sprite moved by the track; `under` is a still
    picture drawn beneath it."""
    children = [{"kind": "Sprite", "name": "Sprite_1", "image": image, "anchor": [0.5, 0.5]}]
    if under:
        children.insert(0, {"kind": "Sprite", "name": "Sprite_0", "image": under, "anchor": [0.5, 0.5]})
    return {"version": 1, "root": {"kind": "Node", "name": name, "children": children},
        "timeline": {"fps": 60, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                     "tracks": [track]}}


def effects():
    """The post emblems (effect icon + 322: the post's big icon in a turning
    ring of light) and the top players' place
    titles (91 to 93 for 神, 95 to 97 for 魔; 94 and 98 stay unused but
    drawn), each a looped effect of our own."""
    pulse = {"target": "Sprite_1", "property": "scale",
             "keyframes": [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.08}, {"frame": 59, "value": 1.0}]}
    spin = {"target": "Sprite_1", "property": "rotation",
            "keyframes": [{"frame": 0, "value": 0}, {"frame": 59, "value": 360}]}
    for icon in range(1, 6):
        eid = icon + 322

        def ring(x, y, w, h):
            d = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5
            if w / 2 - 14 <= d <= w / 2 - 2:
                a = int(200 * (1 - abs(d - (w / 2 - 8)) / 6))
                return (255, 230, 140, max(0, a))
            return (0, 0, 0, 0)
        pngart.png(os.path.join(RES, "frame_res", "effect", str(eid), "0.png"), 180, 180, ring)
        write(os.path.join(UI, "frame_res", "csb", "new_uieffect", str(eid), "act_all.json"),
              effect_doc("effect_%d" % eid, "frame_res/effect/%d/0.png" % eid, spin,
                         under="icon/vocation/big_%d.png" % icon), indent=1)
    tones = {91: (250, 210, 60), 92: (220, 220, 230), 93: (205, 127, 50), 94: (150, 150, 150),
             95: (200, 40, 40), 96: (150, 60, 200), 97: (90, 40, 120), 98: (110, 110, 110)}
    for tid, (r, g, b) in tones.items():
        def banner(x, y, w, h, r=r, g=g, b=b):
            edge = min(x, w - 1 - x, y, h - 1 - y)
            notch = (x < 16 or x > w - 17) and abs(y - h / 2) < (16 - min(x, w - 1 - x)) * 0.6
            if notch:
                return (0, 0, 0, 0)
            if edge < 3:
                return (60, 40, 20, 255)
            gem = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5 < h * 0.3
            return (255, 250, 230, 255) if gem else (r, g, b, 255)
        pngart.png(os.path.join(RES, "frame_res", "uichenghao", str(tid), "title.png"), 150, 44, banner)
        write(os.path.join(UI, "frame_res", "csd", "uichenghao", str(tid), "act_all.json"),
              effect_doc("act_all", "frame_res/uichenghao/%d/title.png" % tid, pulse), indent=1)
    # Places 4 and 5 of the top players' page.
    for i, colour in ((4, (120, 150, 190, 255)), (5, (120, 170, 140, 255))):
        objectart.save("ui/common_/rank_%d.png" % i, objectart.medal(64, colour, str(i)))


def main():
    write(os.path.join(CSD, "CampLayer.json"), camp_layer())
    write(os.path.join(CSD, "ShenMoLu.json"), shen_mo_lu())
    write(os.path.join(CSD, "ShenMoLu_Item.json"), shen_mo_lu_item())
    write(os.path.join(CSD, "camprank_item.json"), camp_rank_item())
    write(os.path.join(CSD, "rankAward_item.json"), rank_award_item())
    write(os.path.join(CSD, "preview_item.json"), preview_item())
    write(os.path.join(CSD, "rankItem.json"), rank_item())
    write(os.path.join(HERE, "RankLayer.json"), rank_layer())
    write(os.path.join(HERE, "AwardPreview.json"), award_preview())
    write(os.path.join(HERE, "ShenMoRankLayer.json"), shen_mo_rank_layer())
    pictures()
    effects()


if __name__ == "__main__":
    main()
