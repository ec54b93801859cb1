#!/usr/bin/env python3
"""Writes the images of the item slot, its particle frame and the bag's
dialogs: quality frames, slot marks, line marks, money icons (ingots, coins
and medals with their word, by res/ui/objectart.py; the soul-stone icons are
drawn by res/ui/ancient/make_layouts.py, the treasure icons by
res/ui/fabao/make_layouts.py), the spark texture and the dialog parts. Plain
shapes drawn here; needs only Python. Run from anywhere:

    python3 res/ui/bag/make_art.py
"""
import importlib.util
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngart  # noqa: E402

RES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def png(rel, w, h, pixel):
    pngart.write(os.path.join(RES, rel), w, h, pixel)


CLEAR = (0, 0, 0, 0)


def frame(rgb):
    # An 82 x 82 slot frame: a 4 px border in the quality colour round a dark well.
    def pixel(x, y):
        edge = min(x, y, 81 - x, 81 - y)
        if edge < 4:
            return rgb + (255,)
        if edge < 6:
            return tuple(c // 2 for c in rgb) + (255,)
        return (38, 34, 44, 235)
    return pixel


def disc(rgb, size, ring=None):
    r = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        if d > r - 0.5:
            return CLEAR
        if ring and d > r - 3:
            return ring + (255,)
        shade = int(30 * (1 - d / r))
        return tuple(min(255, c + shade) for c in rgb) + (255,)
    return pixel


def plate(rgb, w, h, border=(40, 30, 20)):
    def pixel(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 1:
            return border + (255,)
        return rgb + (255,)
    return pixel


def arrow_right(rgb, size):
    # A right-pointing triangle (turned by the slot where it must point up).
    def pixel(x, y):
        cx = x + 0.5
        cy = y + 0.5 - size / 2.0
        if cx < size * 0.15 or cx > size * 0.9:
            return CLEAR
        half = (size * 0.9 - cx) * 0.55
        return rgb + (255,) if abs(cy) <= half else CLEAR
    return pixel


def lock(rgb, size):
    # A padlock: a shackle ring over a square body.
    def pixel(x, y):
        fx, fy = (x + 0.5) / size, (y + 0.5) / size
        if 0.2 <= fx <= 0.8 and 0.45 <= fy <= 0.9:
            return rgb + (255,)
        d = math.hypot(fx - 0.5, fy - 0.45)
        if fy < 0.45 and 0.18 <= d <= 0.28:
            return rgb + (255,)
        return CLEAR
    return pixel


def clock(size):
    r = size / 2.0

    def pixel(x, y):
        dx, dy = x + 0.5 - r, y + 0.5 - r
        d = math.hypot(dx, dy)
        if d > r - 0.5:
            return CLEAR
        if d > r - 3:
            return (230, 60, 40, 255)
        if (abs(dx) < 1.2 and -r * 0.6 < dy < 0) or (abs(dy) < 1.2 and 0 < dx < r * 0.5):
            return (40, 30, 20, 255)
        return (255, 240, 210, 255)
    return pixel


def soft_dot(size):
    r = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r) / r
        a = max(0.0, 1.0 - d)
        return (255, 255, 255, int(255 * a * a))
    return pixel


# Quality frames: white, green, blue, purple, orange, red.
for name, rgb in [("rect_white", (220, 220, 220)), ("rect_green", (40, 190, 60)), ("rect_blue", (50, 130, 225)),
                  ("rect_purple", (180, 70, 220)), ("rect_orange", (240, 150, 30)), ("slot_bg_red", (225, 40, 40))]:
    png("ui/icon_color/%s.png" % name, 82, 82, frame(rgb))

# Line marks: the seven advancement-line items (round) and their equipment (square).
LINES = [("bing", (220, 80, 60)), ("chong", (90, 190, 90)), ("fa", (160, 90, 220)), ("ji", (230, 170, 50)),
         ("qi", (200, 60, 120)), ("ying", (70, 160, 220)), ("yu", (120, 200, 230)), ("da", (230, 210, 90))]
for name, rgb in LINES:
    png("ui/icon_color/m_%s.png" % name, 24, 24, disc(rgb, 24, ring=(60, 40, 20)))
    png("ui/icon_color/%s.png" % name, 22, 22, plate(rgb, 22, 22))
# Stage and plus-level plates (a bar per step, up to ten, so they differ).
for n in range(0, 21):
    steps = min(n, 10)
    png("ui/icon_color/grade%d.png" % n, 28, 14,
        lambda x, y, s=steps: (250, 220, 120, 255) if 2 <= y <= 11 and x < 2 + s * 2.4 else (90, 60, 20, 200))
    png("ui/icon_color/add%d.png" % n, 28, 14,
        lambda x, y, s=steps: (120, 230, 120, 255) if 2 <= y <= 11 and x < 2 + s * 2.4 else (20, 70, 20, 200))

# Slot marks.
png("ui/common_/lock.png", 40, 40, lock((200, 200, 210), 40))
png("ui/common_/lock_image.png", 22, 22, lock((250, 200, 60), 22))
png("ui/common_/right_arrow.png", 24, 24, arrow_right((60, 220, 60), 24))
png("ui/common_/new_notice.png", 16, 16, disc((235, 40, 30), 16))
png("ui/common_/disable.png", 24, 24,
    lambda x, y: (230, 40, 40, 255) if abs(x - y) < 2.5 or abs(x + y - 23) < 2.5 else CLEAR)
png("ui/common_/timeLimit.png", 22, 22, clock(22))
png("ui/common_/legend_gouyu.png", 14, 14, disc((250, 200, 40), 14))
png("ui/common_/name_bg.png", 24, 24, plate((250, 220, 150), 24, 24, border=(200, 150, 60)))
png("ui/bag/text_unidf.png", 56, 20, plate((200, 40, 40), 56, 20, border=(255, 230, 200)))
png("ui/bag/bg_unidf.png", 82, 82, lambda x, y: (20, 20, 20, 150))
png("ui/bag/text_wash.png", 56, 20, plate((40, 140, 200), 56, 20, border=(220, 240, 255)))
png("ui/bag/text_can_wear.png", 56, 20, plate((40, 170, 60), 56, 20, border=(220, 255, 220)))

# Dialog parts.
png("ui/bag/panel_bg.png", 48, 48,
    lambda x, y: (110, 72, 30, 255) if min(x, y, 47 - x, 47 - y) < 2 else
    ((196, 150, 82, 255) if min(x, y, 47 - x, 47 - y) < 4 else (236, 224, 196, 255)))
# The blue button (nine-sliced): a lacquered face with a shine along its top
# and a dark rim; and the bag's page tab as it stands unchosen, the chosen
# one's shape (common_/v_btn_press.png, res/ui/make_sheets.py) in deep blue.
_login = importlib.util.spec_from_file_location("login_art", os.path.join(RES, "ui", "login", "make_art.py"))
login = importlib.util.module_from_spec(_login)
_login.loader.exec_module(login)
# (Deep enough that light and yellow captions on it keep their contrast.)
blue = login.Image(40, 40)
blue.rounded_rect(0.5, 0.5, 39.5, 39.5, 9, login.vgrad(login.hexc("#3a64a8"), login.hexc("#1c3464"), 0, 40), 2,
                  login.hexc("#10203c"))
blue.rounded_rect(4, 3, 36, 18, 6, lambda x, y: (255, 255, 255, int(40 * (1 - y / 18))))
login.png("ui/bag/btn_blue.png", blue)
tab = login.Image(70, 90)
tab.rounded_rect(0.5, 0.5, 69.5, 89.5, 10, login.vgrad(login.hexc("#3a5a8e"), login.hexc("#1c2e52"), 0, 90), 2,
                 login.hexc("#b89a5a"))
tab.rounded_rect(4, 3, 66, 36, 7, lambda x, y: (255, 255, 255, int(50 * (1 - y / 36))))
login.png("ui/bag/tab_page.png", tab)
png("ui/bag/btn_yellow.png", 40, 40, plate((220, 160, 50), 40, 40, border=(120, 80, 20)))
png("ui/bag/field_bg.png", 40, 40, plate((255, 250, 235), 40, 40, border=(150, 120, 80)))

# Money icons of the award types (60 x 60) and the small icons of the money
# kinds beside cost and owned texts (22 x 22): the yuanbao an ingot, copper
# and the immortal coin coins, the others a medal struck with their word.
_money = importlib.util.spec_from_file_location("objectart", os.path.join(RES, "ui", "objectart.py"))
objectart = importlib.util.module_from_spec(_money)
_money.loader.exec_module(objectart)


def bound(size):
    """Bound yuanbao: a rose-gold ingot with the mark 绑."""
    img = objectart.Image(size, size)
    objectart.paste(img, objectart.ingot(size, int(size * 0.7), (240, 170, 150, 255)), 0, int(size * 0.18))
    mark = objectart.medal(int(size * 0.5), (200, 60, 60, 255), "绑")
    objectart.paste(img, mark, size - mark.w, 0)
    return img


def centred_ingot(size):
    img = objectart.Image(size, size)
    objectart.paste(img, objectart.ingot(size, int(size * 0.72)), 0, int(size * 0.16))
    return img


MEDALS = {4: ((74, 138, 216, 255), "贡"), 5: ((76, 176, 96, 255), "经"), 6: ((150, 90, 200, 255), "望"),
          7: ((200, 60, 50, 255), "功"), 8: ((200, 150, 50, 255), "资"), 9: ((90, 110, 210, 255), "星"),
          11: ((40, 170, 190, 255), "泪"), 12: ((140, 120, 210, 255), "修"), 16: ((210, 90, 140, 255), "荣"),
          30: ((140, 140, 150, 255), "点"), 35: ((50, 170, 140, 255), "魄"), 38: ((220, 130, 40, 255), "积")}
objectart.save("icon/money/1.png", centred_ingot(60))
objectart.save("icon/money/2.png", bound(60))
objectart.save("icon/money/3.png", objectart.coin(60))
for n, (colour, glyph) in MEDALS.items():
    objectart.save("icon/money/%d.png" % n, objectart.medal(60, colour, glyph, (200, 40, 40, 255) if n in (7, 16) else None))
SMALL = {"s4": MEDALS[4], "s6": MEDALS[6], "s7": MEDALS[7], "s8": MEDALS[8], "s16": MEDALS[16], "s35": MEDALS[35],
         "s38": ((220, 130, 40, 255), "营")}
objectart.save("icon/money/s1.png", centred_ingot(22))
objectart.save("icon/money/s2.png", objectart.ingot(22, 16, (240, 170, 150, 255)))
objectart.save("icon/money/s3.png", objectart.coin(22, (210, 214, 224, 255)))
for name, (colour, glyph) in SMALL.items():
    objectart.save("icon/money/%s.png" % name, objectart.medal(22, colour, glyph))
# The soul-stone icons are the artifact window's: its script draws them.
_spec = importlib.util.spec_from_file_location(
    "ancient_layouts", os.path.join(RES, "ui", "ancient", "make_layouts.py"))
_ancient = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_ancient)
_ancient.stone_icons(RES)
# The treasure icons are the treasure window's (res/ui/fabao/make_layouts.py).

# The spark of the slot's particle frames.
png("test/point.png", 16, 16, soft_dot(16))
png("particle/new/point_red.png", 16, 16,
    lambda x, y: (255, 80, 60, int(255 * max(0.0, 1.0 - math.hypot(x - 7.5, y - 7.5) / 8.0))))

# The tooltips: the comparison overlay's dark mask (nine-slice); the bind
# mark, a lock, comes with make_tips_art.py.
png("ui/common_/mask_bg.png", 16, 16, lambda x, y: (0, 0, 0, 150))
