#!/usr/bin/env python3
"""Writes the chat window "chatWin" and its small windows (our own): the mail
attachment window "chat_mail_gift", the sender menu "chatSenderFuncWin" and
the item picker "chatInputItemWin", the speaker window "trumpetWin", the chat
settings window "chatSetUp", and the row layouts of the mail tab, the
private-chat list and the blacklist under csd/chat. Run from the repository
root; the output is the same on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import layoutart as L  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CSD = os.path.normpath(os.path.join(HERE, "..", "csd", "chat"))

BROWN = "#81380d"
INK = "#3a2a14"
PAPER = "#f2e6cc"


def root(size, children, anchor=(0, 0), pos=(0, 0)):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": list(anchor),
                                   "position": list(pos), "touchEnabled": True, "children": children}}


def listview(name, size, pos, **extra):
    node = {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "clipping": True}
    node.update(extra)
    return node


def img9(name, path, size, pos, anchor=(0, 0), **extra):
    return L.image(name, path, pos, anchor=anchor, size=list(size), scale9=True, **extra)


def input_row():
    field = {"kind": "TextField", "name": "TextField_input", "placeholder": "在此输入文字(50)", "maxLength": 50,
             "fontSize": 20, "textColor": "#ffffff", "placeholderColor": "#a0a0a0", "inputMode": "singleLine",
             "areaSize": [1015, 36], "anchor": [0, 0.5], "position": [5, 22], "touchEnabled": True}
    input_bg = L.panel("input_bg", (250, 44), (56, 10), [field], clipping=True, backgroundColor="#1b1410",
                       backgroundOpacity=220)
    row = L.panel("Imag_bg", (470, 64), (118, 8), [
        L.button("Button_speak_input", "", (28, 32), normal="ui/chat/btn_speak.png"),
        input_bg,
        L.button("btn_record", "按住说话", (181, 32), box=(250, 44), visible=False),
        L.button("btn_return", "键盘", (336, 32), size=18, box=(50, 44), visible=False),
        L.button("Button_additional", "+", (336, 32), size=28, box=(44, 44)),
        L.button("Button_btn_notice", "", (384, 32), normal="ui/common_/horn.png"),
        L.button("Button_send", "发送", (436, 32), box=(62, 44)),
    ], backgroundColor="#2a211a", backgroundOpacity=230)
    tips = L.panel("Imag_tigs", (470, 64), (118, 8), [
        L.text("Text_tigs", "当前频道无法输入，请切换其他频道", (235, 32), size=20, colour="#e8d8b0",
               anchor=(0.5, 0.5)),
    ], backgroundColor="#2a211a", backgroundOpacity=230, visible=False)
    mail = L.panel("Imag_mail", (470, 64), (118, 8), [
        L.button("Button_deleteMail", "全部删除", (120, 32), box=(150, 46)),
        L.button("Button_lingquMail", "全部领取", (350, 32), box=(150, 46)),
    ], backgroundColor="#2a211a", backgroundOpacity=230, visible=False)
    return [row, tips, mail]


def additional_panel():
    buttons = [L.button("Button_add_%d" % (i + 1), title, (62 + 115 * i, 25), size=18, box=(100, 38))
               for i, title in enumerate(["表情", "历史", "物品", "位置"])]
    return L.panel("Panel_additional", (470, 480), (118, 76), [
        img9("Image_addBG", "ui/chat/input_bg.png", (470, 480), (0, 0)),
        listview("ListView_additional", (470, 425), (0, 48)),
    ] + buttons, touchEnabled=True, visible=False)


def sender_menu():
    menu = img9("button_bg", "ui/chat/chatbg3.png", (166, 153), (330, 320), anchor=(0.5, 0.5), children=[
        listview("ListView_button", (156, 128), (83, 76), anchor=[0.5, 0.5]),
    ])
    return [
        L.panel("Panel_button", (1136, 640), (0, 0), touchEnabled=True, visible=False, backgroundColor="#000000",
                backgroundOpacity=60),
        L.panel("Panel_btn", (1136, 640), (0, 0), [menu], touchEnabled=True, visible=False),
    ]


def voice_panel():
    start = L.panel("panel_start", (200, 200), (0, 0), [
        L.image("bg_mic", "ui/chat/mic_2.png", (100, 110)),
        L.image("point_1", "ui/chat/point.png", (60, 30), visible=False),
        L.image("point_2", "ui/chat/point.png", (100, 30), visible=False),
        L.image("point_3", "ui/chat/point.png", (140, 30), visible=False),
        L.image("point_up", "ui/chat/point.png", (60, 30)),
    ])
    cancel = L.panel("panel_cancel", (200, 200), (0, 0), [
        L.image("bg_cancel", "ui/chat/mic_3.png", (100, 110)),
        L.text("Text_cancel", "已取消", (100, 30), anchor=(0.5, 0.5)),
    ], visible=False)
    return L.panel("Panel_voice", (200, 200), (253, 220), [start, cancel], visible=False,
                   backgroundColor="#000000", backgroundOpacity=160)


def chat_win():
    mail_button = L.button("Button_mail", "邮件", (58, 40), box=(96, 50), children=[
        L.image("Image_mail_notice", "ui/common_/new_notice.png", (84, 38), visible=False),
        # The count on the red badge, outlined to read on its red.
        L.text("Text_mail_number", "0", (84, 38), size=16, anchor=(0.5, 0.5), visible=False,
               outline={"color": "#3a0a06", "size": 1}),
    ])
    main = L.panel("Panel_2", (600, 640), (0, 0), [
        L.text("Text_title", "聊天", (300, 612), size=26, colour="#f6e2b4", anchor=(0.5, 0.5)),
        listview("ListView_btn", (110, 530), (4, 72)),
        listview("ListView_chatMsg", (470, 500), (118, 80), backgroundColor="#f2e6cc", backgroundOpacity=255),
        L.button("button_return", "X", (572, 612), size=24, box=(44, 44)),
        mail_button,
    ] + input_row() + [additional_panel()], touchEnabled=True, backgroundColor="#3b2c20", backgroundOpacity=255)
    backdrop = L.panel("Panel_backlose", (1136, 640), (0, 0), touchEnabled=True)
    return root((1136, 640), [backdrop, main] + sender_menu() + [voice_panel()])


def mail_gift():
    backdrop = L.panel("Panel_1", (1136, 640), (-288, -110), touchEnabled=True, backgroundColor="#000000",
                       backgroundOpacity=120)
    frame = L.panel("Panel_frame", (560, 420), (0, 0), backgroundColor="#3b2c20", backgroundOpacity=255,
                    touchEnabled=True)
    return root((560, 420), [
        backdrop, frame,
        L.text("Text_sender", "发件人：", (30, 388), colour="#e8d8b0"),
        L.text("Text_sender_name", "", (110, 388), colour="#ffffff"),
        L.text("Text_send_time", "", (300, 388), colour="#e8d8b0"),
        listview("ListView_attachment", (500, 170), (30, 195), backgroundColor=PAPER, backgroundOpacity=255),
        img9("Image_bg", "ui/chat/input_bg.png", (560, 180), (0, 0)),
        L.button("Button_get", "领取", (480, 34), box=(110, 46)),
        L.button("Button_close", "X", (536, 396), size=22, box=(40, 40)),
    ], anchor=(0.5, 0.5), pos=(568, 320))


def sender_func_win():
    mask = L.panel("mask_panel", (1136, 640), (-418, -220), touchEnabled=True)
    return root((300, 200), [
        mask,
        L.panel("Panel_frame", (300, 200), (0, 0), backgroundColor="#3b2c20", backgroundOpacity=255,
                touchEnabled=True),
        L.button("show_other_player_btn", "查看信息", (150, 135), box=(180, 56)),
        L.button("private_chat_btn", "私聊", (150, 60), box=(180, 56)),
    ], anchor=(0.5, 0.5), pos=(568, 320))


def input_item_win():
    return L.window((540, 460), [
        listview("bag_items_listview", (330, 400), (10, 40), backgroundColor="#2a211a", backgroundOpacity=255),
        L.text("item_name", "", (360, 420), size=22, colour="#f6e2b4"),
        L.text("item_desc", "", (360, 380), size=18, colour="#e0e0e0", anchor=(0, 1), areaSize=[170, 280]),
        L.button("input_item_btn", "放入", (440, 60), box=(120, 50)),
        L.button("close_btn", "X", (516, 436), size=22, box=(40, 40)),
    ])


def row(children, size=(460, 90)):
    panel = L.panel("Panel_1", size, (0, 0), children)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "anchor": [0, 0],
                                   "position": [0, 0], "children": [panel]}}


def head(level_pos=(40, 8)):
    return L.image("Image_icon", "ui/common_/head_slot.png", (45, 45), children=[
        L.image("Image_player", "icon/head/icon_head_0_0.png", (40, 40), scale=0.8),
        L.text("Text_level", "1", level_pos, size=16, colour="#ffffff", anchor=(0.5, 0.5)),
    ])


def mail_item():
    return row([
        img9("Image_bg", "ui/chat/long_bg.png", (456, 86), (230, 45), anchor=(0.5, 0.5), touchEnabled=True),
        L.image("Image_icon", "ui/chat/close_mail.png", (45, 45)),
        L.text("Text_name", "", (90, 62), size=20, colour=INK),
        L.text("Text_mail", "", (90, 26), size=18, colour="#7a4a1a"),
        L.text("Text_time", "", (250, 26), size=18, colour="#8a2a1a"),
        L.button("Button_gift", "领取", (400, 45), size=18, box=(90, 42)),
    ])


def secret_item():
    return row([
        img9("Image_bg", "ui/chat/long_bg.png", (456, 86), (230, 45), anchor=(0.5, 0.5)),
        head(),
        L.image("Image_chenghao", "ui/common_/1.png", (190, 66), visible=False),
        L.text("Text_name", "", (95, 45), size=20, colour=INK),
        L.button("Button_up", "聊天", (400, 45), size=18, box=(90, 42)),
        L.image("Image_notice", "ui/common_/page_select_circle.png", (445, 78), visible=False),
    ])


def blacklist_item():
    return row([
        img9("Image_bg", "ui/chat/long_bg.png", (456, 86), (230, 45), anchor=(0.5, 0.5)),
        head(),
        L.image("Image_chenghao", "ui/chat/name_bg.png", (180, 45), children=[
            L.text("Text_name", "", (10, 18), size=20, colour=INK),
        ]),
        L.button("Button_delete", "解除", (400, 45), size=18, box=(90, 42)),
    ])


def anchor_item():
    return row([
        L.panel("Panel_2", (460, 90), (0, 0), [
            L.image("Image_anchor", "ui/common_/head_slot.png", (45, 45)),
            L.text("Text_name", "", (95, 60), size=20, colour=INK),
            L.text("Text_state", "收听中", (95, 25), size=18, colour="#2a7a2a", visible=False),
            {"kind": "CheckBox", "name": "CheckBox_focus", "background": "ui/common_/checkbox_bg.png",
             "cross": "ui/equip/check_tick.png", "size": [32, 32], "anchor": [0.5, 0.5], "position": [300, 45],
             "selected": False, "touchEnabled": True},
            L.text("Text_focus", "关注", (320, 45), size=18, colour=INK),
            L.button("Button_play", "", (400, 45), normal="ui/common_/talk_play.png"),
        ], visible=False),
        L.text("Text_anchor_tips", "当前没有主播在线", (230, 45), size=20, colour=INK, anchor=(0.5, 0.5)),
    ])


def check(name, pos):
    return {"kind": "CheckBox", "name": name, "background": "ui/common_/checkbox_bg.png",
            "cross": "ui/equip/check_tick.png", "size": [32, 32], "anchor": [0.5, 0.5], "position": list(pos),
            "selected": False, "touchEnabled": True}


def trumpet_win():
    """The speaker window "trumpetWin": the field, the count of speakers held,
    the face, send and buy buttons."""
    back = L.panel("Panel_1", (1136, 640), (-278, -170), touchEnabled=True)
    return root((580, 300), [
        back,
        L.panel("Panel_frame", (580, 300), (0, 0), backgroundColor="#3b2c20", backgroundOpacity=255,
                touchEnabled=True),
        L.text("Text_title", "小喇叭", (290, 270), size=24, colour="#f6e2b4", anchor=(0.5, 0.5)),
        L.button("close_btn", "X", (556, 276), size=22, box=(40, 40)),
        img9("Image_input", "ui/chat/input_bg.png", (520, 60), (30, 150)),
        {"kind": "TextField", "name": "TextField_input", "placeholder": "点击此处输入聊天信息", "maxLength": 45,
         "fontSize": 20, "textColor": "#f0e6d2", "placeholderColor": "#a0a0a0", "inputMode": "singleLine",
         "areaSize": [440, 36], "anchor": [0, 0.5], "position": [40, 180], "touchEnabled": True},
        L.button("Button_face", "", (520, 180), normal="ui/chat/btn_face.png"),
        L.image("Image_trumpet", "ui/chat/trumpet.png", (50, 100)),
        L.text("Text_have", "拥有小喇叭:", (76, 100), size=20, colour="#f0e6d2"),
        L.text("Text_number", "0", (196, 100), size=20, colour="#f6d600"),
        L.button("close_add", "购买", (300, 100), box=(100, 44)),
        L.button("Button_confirm", "发送", (290, 40), box=(160, 54)),
    ], anchor=(0.5, 0.5), pos=(568, 320))


def chat_setup():
    """The chat settings window "chatSetUp": the strip's six channels, auto-play
    of the team, sect and world channels, and voice-to-text."""
    back = L.panel("Panel_1", (1136, 640), (-308, -150), touchEnabled=True)
    names = ["喇叭", "队伍", "仙宗", "世界", "系统", "阵营"]
    children = [
        back,
        L.panel("Panel_frame", (520, 340), (0, 0), backgroundColor="#3b2c20", backgroundOpacity=255,
                touchEnabled=True),
        L.text("Text_title", "聊天设置", (260, 312), size=24, colour="#f6e2b4", anchor=(0.5, 0.5)),
        L.button("close_btn", "X", (496, 316), size=22, box=(40, 40)),
        L.text("Text_strip", "主界面显示频道", (30, 270), size=20, colour="#f6d600"),
    ]
    for i, name in enumerate(names):
        x = 50 + (i % 3) * 160
        y = 230 - (i // 3) * 44
        children += [check("CheckBox_%d" % (i + 1), (x, y)), L.text("Text_%d" % (i + 1), name, (x + 22, y), size=20)]
    children.append(L.text("Text_auto", "自动播放语音", (30, 140), size=20, colour="#f6d600"))
    for i, name in enumerate(["队伍", "仙宗", "世界"]):
        x = 50 + i * 160
        children += [check("CheckBox_auto_%d" % (i + 1), (x, 100)),
                     L.text("Text_auto_%d" % (i + 1), name, (x + 22, 100), size=20)]
    children += [check("CheckBox_exchange", (50, 44)), L.text("Text_exchange", "语音转文字", (72, 44), size=20)]
    return root((520, 340), children, anchor=(0.5, 0.5), pos=(568, 320))


def main():
    L.write(os.path.join(HERE, "chatWin.json"), chat_win(), indent=1)
    L.write(os.path.join(HERE, "chat_mail_gift.json"), mail_gift(), indent=1)
    L.write(os.path.join(HERE, "chatSenderFuncWin.json"), sender_func_win(), indent=1)
    L.write(os.path.join(HERE, "chatInputItemWin.json"), input_item_win(), indent=1)
    L.write(os.path.join(CSD, "chat_mailItem.json"), mail_item(), indent=1)
    L.write(os.path.join(CSD, "chat_secretItem.json"), secret_item(), indent=1)
    L.write(os.path.join(CSD, "chat_blacklist.json"), blacklist_item(), indent=1)
    L.write(os.path.join(CSD, "youme_anchor.json"), anchor_item(), indent=1)
    L.write(os.path.join(HERE, "trumpetWin.json"), trumpet_win(), indent=1)
    L.write(os.path.join(HERE, "chatSetUp.json"), chat_setup(), indent=1)


if __name__ == "__main__":
    main()
