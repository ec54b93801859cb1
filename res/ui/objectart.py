"""Pictures of things the windows show, for the art scripts under res/ui
(our own art, drawn with the helpers of the login art, words with
cjktext.py): the jade of the experience jade, the money kinds and the
yuanbao ingot, a treasure bowl, chests, gems, the showcase pictures of the
top-up windows (mount, weapon, wing, pet, treasure, sword aura, trail (the
trail's own figure of res/ui/frame_res/csb/player/make_figures.py),
fashion), the fabao, a character's portrait card and a word seal. Each
function returns a login-art Image; write it with `save`.

    import objectart
    objectart.save("ui/jingyanyu/jade.png", objectart.jade(120))
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("login_art", os.path.join(HERE, "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Image, hexc, mix, vgrad, flat = art.Image, art.hexc, art.mix, art.vgrad, art.flat

import cjktext  # noqa: E402

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)


def save(relative, img):
    """Writes the picture under res/ (relative to it, as "ui/bag/x.png")."""
    art.png(relative, img)


def shade(c, k):
    """Lighter (k > 0, towards white) or darker (k < 0, towards black)."""
    return mix(c, WHITE, k) if k > 0 else mix(c, BLACK, -k)


def paste(dest, src, x0, y0):
    cjktext.paste(dest, src, x0, y0)


def word(img, text, px, colour, cx, cy, stroke=(40, 24, 10), width=2):
    """The text centred on (cx, cy), fitted into the picture's width."""
    words = cjktext.fitted(text, img.w - 4, img.h, px, colour[:3], stroke=stroke, stroke_width=width)
    cjktext.centred(img, words, cx, cy)


def glow(img, cx, cy, r, colour, strength=0.6):
    img.disc(cx, cy, r, lambda x, y, d: colour[:3] + (int(255 * strength * max(0.0, 1 - d) ** 2),))


def sheen(img, cx, cy, r):
    """A soft highlight towards the upper left of a round thing."""
    img.disc(cx - r * 0.35, cy - r * 0.4, r * 0.35, lambda x, y, d: (255, 255, 255, int(120 * max(0.0, 1 - d) ** 1.5)))


# ---- the jade, money and treasures ---------------------------------------------------

def jade(size, colour=(90, 200, 150, 255)):
    """A jade bi: a carved green ring round its hole, its cord knotted above."""
    img = Image(size, size)
    c = size / 2
    outer, hole = size * 0.42, size * 0.14
    glow(img, c, c + size * 0.04, size * 0.5, colour, 0.35)
    top = shade(colour, 0.35)
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5 - c, y + 0.5 - c - size * 0.04
            d = math.hypot(px, py)
            cover = min(1.0, outer - d + 0.5, d - hole + 0.5)
            if cover <= 0:
                continue
            t = (d - hole) / (outer - hole)
            shade_at = mix(top, shade(colour, -0.35), (py / outer + 1) / 2)
            # Carved rings and a cloud curl on the face.
            groove = max(0.0, 1 - abs(t - 0.5) / 0.05) * 0.5
            a = math.atan2(py, px)
            curl = max(0.0, 1 - abs(math.sin(a * 4 + t * 6)) / 0.12) * (0.35 if 0.15 < t < 0.85 else 0)
            img.blend(x, y, mix(shade_at, shade(colour, -0.5), groove + curl), cover)
    img.ring(c, c + size * 0.04, outer + 1, 2, shade(colour, 0.55))
    sheen(img, c, c + size * 0.04, outer)
    # The red cord and its knot.
    cord = hexc("#c8282a")
    img.polygon([(c - 3, 2), (c + 3, 2), (c + 2, c - outer + size * 0.06), (c - 2, c - outer + size * 0.06)],
                flat(cord))
    img.disc(c, size * 0.08, size * 0.05, lambda x, y, d: mix(hexc("#ff6a50"), cord, d))
    return img


def ingot(w, h, metal=(255, 200, 60, 255)):
    """A yuanbao ingot: a boat of gold with a dome in its middle."""
    img = Image(w, h)
    light, dark = shade(metal, 0.45), shade(metal, -0.4)
    base_y = h * 0.92
    # The boat: a wide dish with raised ends.
    pts = []
    for k in range(21):
        t = k / 20
        x = w * (0.04 + 0.92 * t)
        lift = (abs(t - 0.5) * 2) ** 2.2
        pts.append((x, h * (0.58 - 0.34 * lift)))
    for k in range(21):
        t = 1 - k / 20
        x = w * (0.16 + 0.68 * t)
        pts.append((x, base_y - h * 0.02 * math.sin(t * math.pi)))
    img.polygon(pts, vgrad(light, dark, h * 0.25, base_y))
    # The dome.
    img.disc(w / 2, h * 0.5, min(w * 0.2, h * 0.32), lambda x, y, d: mix(shade(metal, 0.6), metal, d))
    img.disc(w * 0.46, h * 0.42, min(w, h) * 0.07, lambda x, y, d: (255, 255, 255, int(170 * max(0.0, 1 - d))))
    # The rim line.
    img.polygon(pts[:21] + [(p[0], p[1] + 2) for p in reversed(pts[:21])], flat(shade(metal, 0.7)))
    return img


def coin(size, metal=(214, 150, 80, 255), characters=None):
    """A round coin with a square hole, its rim raised (and two characters)."""
    img = Image(size, size)
    c = size / 2
    r = size * 0.46
    img.disc(c, c, r, lambda x, y, d: mix(shade(metal, 0.3), shade(metal, -0.25), (y / size)))
    img.ring(c, c, r, max(2, size * 0.07), shade(metal, -0.45))
    img.ring(c, c, r * 0.78, max(1, size * 0.03), shade(metal, -0.3))
    # The square hole, cut through, with its raised edge.
    hole = size * 0.13
    edge = shade(metal, -0.45)
    img.rounded_rect(c - hole - 2, c - hole - 2, c + hole + 2, c + hole + 2, 1, flat(edge))
    for y in range(int(math.ceil(c - hole)), int(c + hole)):
        for x in range(int(math.ceil(c - hole)), int(c + hole)):
            img.px[(y * size + x) * 4 + 3] = 0
    if characters:
        px = max(8, int(size * 0.2))
        top = cjktext.text_image(characters[0], px, shade(metal, -0.55)[:3])
        bottom = cjktext.text_image(characters[1], px, shade(metal, -0.55)[:3])
        cjktext.centred(img, top, c, c - r * 0.58)
        cjktext.centred(img, bottom, c, c + r * 0.58)
    sheen(img, c, c, r)
    return img


def medal(size, colour, glyph, ribbon=None):
    """A round medal of the colour with a character struck in it (and a ribbon)."""
    img = Image(size, size)
    c = size / 2
    r = size * 0.4
    if ribbon:
        img.polygon([(c - r * 0.7, c), (c - r * 0.2, c), (c - r * 0.5, size - 1), (c - r * 0.95, size * 0.86)],
                    flat(ribbon))
        img.polygon([(c + r * 0.2, c), (c + r * 0.7, c), (c + r * 0.95, size * 0.86), (c + r * 0.5, size - 1)],
                    flat(shade(ribbon, -0.2)))
    cy = c - (size * 0.04 if ribbon else 0)
    img.disc(c, cy, r + size * 0.05, lambda x, y, d: shade(colour, -0.45))
    img.disc(c, cy, r, lambda x, y, d: mix(shade(colour, 0.35), shade(colour, -0.2), (y - cy + r) / (2 * r)))
    img.ring(c, cy, r * 0.82, max(1, size * 0.025), shade(colour, 0.5))
    px = max(9, int(size * 0.42))
    mark = cjktext.text_image(glyph, px, (255, 250, 232), stroke=shade(colour, -0.55)[:3],
                              stroke_width=max(1, size // 30))
    cjktext.centred(img, mark, c, cy)
    sheen(img, c, cy, r)
    return img


def yuan_sign(size, colour=(200, 50, 40, 255)):
    """The yuan sign on a red coin: what a price in money is paid in."""
    return medal(size, colour, "¥")


def bowl(w, h):
    """The treasure bowl (聚宝盆): a bronze basin heaped with ingots and coins."""
    img = Image(w, h)
    cx = w / 2
    rim_y, foot_y = h * 0.5, h * 0.96
    # The heap: coins and ingots above the rim.
    glow(img, cx, rim_y - h * 0.1, w * 0.45, hexc("#ffe08a"), 0.45)
    for k, (dx, dy, s) in enumerate(((-0.24, -0.02, 0.22), (0.22, -0.02, 0.22), (0.0, -0.12, 0.3),
                                     (-0.1, 0.02, 0.18), (0.12, 0.03, 0.18))):
        piece = ingot(int(w * s * 1.4), int(w * s)) if k in (0, 1, 2) else coin(int(w * s), hexc("#f0c040"))
        paste(img, piece, int(cx + dx * w - piece.w / 2), int(rim_y + dy * h - piece.h * 0.75))
    # The basin: a wide bronze bowl on a foot.
    body = [(w * 0.08, rim_y), (w * 0.92, rim_y), (w * 0.78, h * 0.86), (w * 0.22, h * 0.86)]
    img.polygon(body, vgrad(hexc("#c87a34"), hexc("#5a2a10"), rim_y, h * 0.86))
    img.polygon([(w * 0.3, h * 0.86), (w * 0.7, h * 0.86), (w * 0.74, foot_y), (w * 0.26, foot_y)],
                flat(hexc("#4a200c")))
    img.rounded_rect(w * 0.05, rim_y - h * 0.05, w * 0.95, rim_y + h * 0.04, h * 0.04,
                     vgrad(hexc("#ffd37a"), hexc("#a0601c"), rim_y - h * 0.05, rim_y + h * 0.04))
    # A band of studs round the body.
    for k in range(7):
        x = w * (0.22 + 0.56 * k / 6)
        img.disc(x, h * 0.68, h * 0.025, lambda xx, yy, d: mix(hexc("#ffe6a0"), hexc("#b07a2a"), d))
    return img


def chest(size, colour=(170, 90, 40, 255), opened=False, band=(240, 200, 90, 255)):
    """A treasure chest of the colour with gold bands, shut or open with its glow."""
    img = Image(size, size)
    w = size
    x0, x1 = w * 0.1, w * 0.9
    lid_top, lid_bottom, base = w * 0.2, w * 0.48, w * 0.88
    if opened:
        glow(img, w / 2, lid_bottom, w * 0.5, hexc("#fff0a0"), 0.8)
        img.polygon([(x0, lid_bottom), (x1, lid_bottom), (x1 - w * 0.05, w * 0.16), (x0 + w * 0.05, w * 0.16)],
                    vgrad(shade(colour, -0.35), shade(colour, -0.55), w * 0.16, lid_bottom))
        for k in range(3):
            img.disc(w * (0.35 + 0.15 * k), lid_bottom - w * 0.02, w * 0.07,
                     lambda x, y, d: mix(hexc("#fff4b0"), hexc("#e0a020"), d))
    else:
        img.rounded_rect(x0, lid_top, x1, lid_bottom, w * 0.12, vgrad(shade(colour, 0.25), colour, lid_top, lid_bottom))
    img.rounded_rect(x0, lid_bottom, x1, base, w * 0.04, vgrad(colour, shade(colour, -0.4), lid_bottom, base))
    for bx in (0.26, 0.74):
        img.rounded_rect(w * bx - w * 0.04, lid_top if not opened else lid_bottom, w * bx + w * 0.04, base, 1,
                         vgrad(shade(band, 0.3), shade(band, -0.3), lid_top, base))
    img.rounded_rect(x0, lid_bottom - w * 0.02, x1, lid_bottom + w * 0.03, 1, flat(shade(band, -0.2)))
    img.rounded_rect(w * 0.43, lid_bottom - w * 0.05, w * 0.57, lid_bottom + w * 0.1, w * 0.02,
                     vgrad(shade(band, 0.4), shade(band, -0.3), lid_bottom - w * 0.05, lid_bottom + w * 0.1))
    img.disc(w / 2, lid_bottom + w * 0.04, w * 0.02, lambda x, y, d: (40, 20, 10, 255))
    return img


def gem(size, colour):
    """A cut gem: a crown of facets over a pointed pavilion, lit from above."""
    img = Image(size, size)
    c = size / 2
    top, girdle, point = size * 0.22, size * 0.42, size * 0.9
    left, right = size * 0.1, size * 0.9
    glow(img, c, size * 0.5, size * 0.5, colour, 0.3)
    table = [(size * 0.32, top), (size * 0.68, top)]
    crown = [(left, girdle), table[0], table[1], (right, girdle)]
    img.polygon(crown, vgrad(shade(colour, 0.55), shade(colour, 0.1), top, girdle))
    facets = [((left, girdle), table[0], (c, girdle)), ((c, girdle), table[1], (right, girdle)),
              (table[0], table[1], (c, girdle))]
    for k, tri in enumerate(facets):
        img.polygon(list(tri), flat(shade(colour, 0.2 + 0.15 * k)[:3] + (200,)))
    pav = [((left, girdle), (c, girdle), (c, point)), ((c, girdle), (right, girdle), (c, point))]
    img.polygon(list(pav[0]), vgrad(shade(colour, -0.05), shade(colour, -0.45), girdle, point))
    img.polygon(list(pav[1]), vgrad(shade(colour, -0.25), shade(colour, -0.6), girdle, point))
    img.polygon([(left, girdle - 1), (right, girdle - 1), (right, girdle + 1), (left, girdle + 1)],
                flat(shade(colour, 0.7)))
    img.disc(size * 0.4, top + size * 0.06, size * 0.05, lambda x, y, d: (255, 255, 255, int(230 * max(0.0, 1 - d))))
    return img


# ---- the showcase of the top-up windows ------------------------------------------------

def _sword(img, x0, y0, x1, y1, width, blade, hilt):
    """A sword from its pommel (x0, y0) to its point (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    guard = 0.22
    gx, gy = x0 + dx * guard, y0 + dy * guard
    w = width / 2
    img.polygon([(gx + px * w, gy + py * w), (x1 - ux * width, y1 - uy * width), (x1, y1),
                 (gx - px * w, gy - py * w)], lambda x, y: mix(shade(blade, 0.6), blade, 0.5))
    img.polygon([(gx, gy), (x1, y1), (gx - px * w, gy - py * w)], flat(shade(blade, -0.2)))
    img.polygon([(gx + px * width * 1.6, gy + py * width * 1.6), (gx + px * width * 1.6 + ux * 5, gy + py * width * 1.6 + uy * 5),
                 (gx - px * width * 1.6 + ux * 5, gy - py * width * 1.6 + uy * 5), (gx - px * width * 1.6, gy - py * width * 1.6)],
                flat(hilt))
    img.polygon([(x0 + px * w * 0.6, y0 + py * w * 0.6), (gx + px * w * 0.6, gy + py * w * 0.6),
                 (gx - px * w * 0.6, gy - py * w * 0.6), (x0 - px * w * 0.6, y0 - py * w * 0.6)],
                flat(hexc("#5a2a1c")))
    img.disc(x0, y0, width * 0.6, lambda x, y, d: mix(shade(hilt, 0.4), hilt, d))


_FIGURES = []


def _player_figures():
    """The map's player figures' script (res/ui/frame_res/csb/player/make_figures.py), loaded once."""
    if not _FIGURES:
        spec = importlib.util.spec_from_file_location(
            "player_figures", os.path.join(HERE, "frame_res", "csb", "player", "make_figures.py"))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        _FIGURES.append(module)
    return _FIGURES[0]


def showcase(kind, size, colour):
    """The picture of a kind of reward: "mount", "weapon", "wing", "pet",
    "treasure", "aura", "trail", "fashion"."""
    img = Image(size, size)
    s = size
    glow(img, s / 2, s / 2, s * 0.5, colour, 0.35)
    if kind == "weapon":
        _sword(img, s * 0.2, s * 0.82, s * 0.82, s * 0.16, s * 0.1, shade(colour, 0.4), hexc("#d8a040"))
    elif kind == "wing":
        for side in (-1, 1):
            for k, (ry, rl) in enumerate(((0.32, 0.44), (0.46, 0.38), (0.6, 0.3))):
                pts = [(s / 2, s * 0.48), (s / 2 + side * s * rl, s * (ry - 0.16)),
                       (s / 2 + side * s * (rl + 0.04), s * ry), (s / 2 + side * s * 0.1, s * (ry + 0.12))]
                img.polygon(pts, lambda x, y, k=k: mix(shade(colour, 0.5 - 0.15 * k), colour, abs(x - s / 2) / (s / 2)))
    elif kind == "mount":
        coat, mane = colour, shade(colour, -0.55)
        img.rounded_rect(s * 0.18, s * 0.38, s * 0.74, s * 0.62, s * 0.1, vgrad(shade(coat, 0.3), coat, s * 0.38, s * 0.62))
        for lx in (0.22, 0.33, 0.58, 0.68):
            img.polygon([(s * lx, s * 0.58), (s * (lx + 0.06), s * 0.58), (s * (lx + 0.05), s * 0.88),
                         (s * (lx + 0.01), s * 0.88)], flat(shade(coat, -0.25)))
        img.polygon([(s * 0.66, s * 0.44), (s * 0.8, s * 0.16), (s * 0.9, s * 0.2), (s * 0.76, s * 0.48)], flat(coat))
        img.rounded_rect(s * 0.8, s * 0.12, s * 0.96, s * 0.26, s * 0.05, flat(coat))
        img.polygon([(s * 0.68, s * 0.4), (s * 0.8, s * 0.12), (s * 0.74, s * 0.12), (s * 0.62, s * 0.38)], flat(mane))
        img.polygon([(s * 0.18, s * 0.42), (s * 0.04, s * 0.6), (s * 0.1, s * 0.62), (s * 0.22, s * 0.5)], flat(mane))
        img.disc(s * 0.88, s * 0.17, s * 0.015, lambda x, y, d: (20, 20, 20, 255))
    elif kind == "pet":
        fur, belly = colour, shade(colour, 0.6)
        img.disc(s * 0.45, s * 0.6, s * 0.26, lambda x, y, d: mix(shade(fur, 0.2), fur, d))
        img.disc(s * 0.45, s * 0.66, s * 0.15, lambda x, y, d: belly)
        img.disc(s * 0.68, s * 0.36, s * 0.17, lambda x, y, d: mix(shade(fur, 0.3), fur, d))
        for ex in (0.6, 0.76):
            img.polygon([(s * (ex - 0.06), s * 0.26), (s * ex, s * 0.1), (s * (ex + 0.05), s * 0.26)], flat(fur))
        for ex in (0.63, 0.74):
            img.disc(s * ex, s * 0.35, s * 0.025, lambda x, y, d: (20, 20, 20, 255))
        img.polygon([(s * 0.22, s * 0.6), (s * 0.06, s * 0.4), (s * 0.1, s * 0.36), (s * 0.27, s * 0.54)], flat(fur))
    elif kind == "treasure":
        img.disc(s / 2, s / 2, s * 0.3, lambda x, y, d: mix(shade(colour, 0.6), shade(colour, -0.2), d))
        img.ring(s / 2, s / 2, s * 0.4, s * 0.04, shade(colour, 0.4))
        for k in range(8):
            a = k * math.pi / 4
            img.disc(s / 2 + math.cos(a) * s * 0.4, s / 2 + math.sin(a) * s * 0.4, s * 0.035,
                     lambda x, y, d: shade(colour, 0.7))
        sheen(img, s / 2, s / 2, s * 0.3)
    elif kind == "aura":
        for k in range(3):
            r = s * (0.2 + 0.11 * k)
            _sword(img, s / 2 - r * 0.9, s * 0.8 - k * 4, s / 2 + r * 0.9, s * 0.22 + k * 4, s * 0.05,
                   shade(colour, 0.5 - 0.2 * k), shade(colour, -0.2))
    elif kind == "trail":
        # The trail's own figure (the glowing boot prints a walker leaves),
        # a fainter pair of an earlier step behind it.
        prints = _player_figures().footprint
        for k, x0, y0 in ((s * 0.55 / 150, -s * 0.04, s * 0.64), (s * 1.5 / 150, s / 2 - 56 * s / 100, s * 0.42 - 40 * s / 100)):
            picture = prints(colour if k > s / 150 else colour[:3] + (150,), k)
            # The prints' patch of light ends at the picture's lower edge: fade it out there.
            for y in range(picture.h):
                fade = min(1.0, (picture.h - y) / (picture.h * 0.1))
                for x in range(picture.w):
                    img.blend(int(x0) + x, int(y0) + y, picture.get(x, y), fade)
    elif kind == "fashion":
        robe = colour
        img.polygon([(s * 0.38, s * 0.22), (s * 0.62, s * 0.22), (s * 0.8, s * 0.9), (s * 0.2, s * 0.9)],
                    vgrad(shade(robe, 0.3), shade(robe, -0.3), s * 0.22, s * 0.9))
        img.polygon([(s * 0.38, s * 0.24), (s * 0.18, s * 0.52), (s * 0.26, s * 0.56), (s * 0.44, s * 0.34)], flat(shade(robe, 0.1)))
        img.polygon([(s * 0.62, s * 0.24), (s * 0.82, s * 0.52), (s * 0.74, s * 0.56), (s * 0.56, s * 0.34)], flat(shade(robe, 0.1)))
        img.polygon([(s * 0.44, s * 0.22), (s * 0.56, s * 0.22), (s * 0.5, s * 0.4)], flat(hexc("#f4efe2")))
        img.rounded_rect(s * 0.3, s * 0.46, s * 0.7, s * 0.52, 2, flat(hexc("#e8c060")))
        img.rounded_rect(s * 0.44, s * 0.12, s * 0.56, s * 0.2, 3, flat(hexc("#6a4a2a")))
    return img


# ---- the fabao --------------------------------------------------------------------------

def fabao(name, size, colour):
    """A fabao's icon, drawn from its name: a sword (剑), a mirror (镜), a pot or
    gourd (壶, 葫), a bell (钟), an axe (斧), a seal (印, 玺), a tower (塔), a fan
    (扇), a pearl (珠) or a flag (幡, 旗); a glowing orb for any other."""
    img = Image(size, size)
    s = size
    glow(img, s / 2, s / 2, s * 0.5, colour, 0.45)
    gold = hexc("#e8c060")
    if "剑" in name:
        _sword(img, s * 0.22, s * 0.8, s * 0.8, s * 0.18, s * 0.1, shade(colour, 0.55), gold)
    elif "镜" in name:
        img.rounded_rect(s * 0.44, s * 0.7, s * 0.56, s * 0.94, 3, flat(shade(gold, -0.2)))
        img.disc(s / 2, s * 0.42, s * 0.32, lambda x, y, d: gold)
        img.disc(s / 2, s * 0.42, s * 0.26, lambda x, y, d: mix(WHITE, shade(colour, 0.3), d))
        sheen(img, s / 2, s * 0.42, s * 0.26)
    elif "壶" in name or "葫" in name:
        img.disc(s / 2, s * 0.64, s * 0.28, lambda x, y, d: mix(shade(colour, 0.4), shade(colour, -0.3), d))
        img.disc(s / 2, s * 0.34, s * 0.16, lambda x, y, d: mix(shade(colour, 0.4), shade(colour, -0.3), d))
        img.rounded_rect(s * 0.44, s * 0.1, s * 0.56, s * 0.22, 3, flat(gold))
        img.rounded_rect(s * 0.3, s * 0.46, s * 0.7, s * 0.5, 2, flat(gold))
        sheen(img, s / 2, s * 0.64, s * 0.28)
    elif "钟" in name:
        img.polygon([(s * 0.34, s * 0.22), (s * 0.66, s * 0.22), (s * 0.82, s * 0.82), (s * 0.18, s * 0.82)],
                    vgrad(shade(colour, 0.3), shade(colour, -0.35), s * 0.22, s * 0.82))
        img.rounded_rect(s * 0.14, s * 0.78, s * 0.86, s * 0.86, 3, flat(gold))
        img.rounded_rect(s * 0.44, s * 0.1, s * 0.56, s * 0.24, 3, flat(gold))
        for k in range(3):
            img.rounded_rect(s * 0.3, s * (0.4 + 0.12 * k), s * 0.7, s * (0.42 + 0.12 * k), 1, flat(gold))
    elif "斧" in name:
        img.polygon([(s * 0.46, s * 0.1), (s * 0.54, s * 0.1), (s * 0.56, s * 0.92), (s * 0.44, s * 0.92)],
                    flat(hexc("#6a3a1c")))
        img.polygon([(s * 0.52, s * 0.14), (s * 0.9, s * 0.08), (s * 0.86, s * 0.5), (s * 0.52, s * 0.42)],
                    vgrad(shade(colour, 0.5), shade(colour, -0.2), s * 0.08, s * 0.5))
        img.polygon([(s * 0.48, s * 0.14), (s * 0.16, s * 0.1), (s * 0.2, s * 0.44), (s * 0.48, s * 0.4)],
                    vgrad(shade(colour, 0.3), shade(colour, -0.3), s * 0.1, s * 0.44))
    elif "印" in name or "玺" in name:
        img.rounded_rect(s * 0.2, s * 0.5, s * 0.8, s * 0.86, 4, vgrad(shade(colour, 0.3), shade(colour, -0.3), s * 0.5, s * 0.86))
        img.disc(s / 2, s * 0.36, s * 0.17, lambda x, y, d: mix(shade(colour, 0.5), colour, d))
        img.rounded_rect(s * 0.4, s * 0.4, s * 0.6, s * 0.54, 2, flat(colour))
    elif "塔" in name:
        for k in range(4):
            wk = 0.34 - 0.06 * k
            y0 = 0.8 - 0.16 * k
            img.rounded_rect(s * (0.5 - wk), s * (y0 - 0.1), s * (0.5 + wk), s * y0, 2,
                             vgrad(shade(colour, 0.3), shade(colour, -0.3), s * (y0 - 0.1), s * y0))
            img.polygon([(s * (0.5 - wk - 0.06), s * (y0 - 0.1)), (s * (0.5 + wk + 0.06), s * (y0 - 0.1)),
                         (s * (0.5 + wk - 0.02), s * (y0 - 0.15)), (s * (0.5 - wk + 0.02), s * (y0 - 0.15))], flat(gold))
        img.polygon([(s * 0.46, s * 0.2), (s * 0.54, s * 0.2), (s * 0.5, s * 0.06)], flat(gold))
    elif "扇" in name:
        for k in range(9):
            a = math.radians(-150 + 15 * k)
            img.polygon([(s / 2, s * 0.8), (s / 2 + math.cos(a) * s * 0.42, s * 0.8 + math.sin(a) * s * 0.42),
                         (s / 2 + math.cos(a + 0.26) * s * 0.42, s * 0.8 + math.sin(a + 0.26) * s * 0.42)],
                        flat(shade(colour, 0.3 if k % 2 else 0.0)))
        img.disc(s / 2, s * 0.8, s * 0.05, lambda x, y, d: gold)
    elif "幡" in name or "旗" in name:
        img.polygon([(s * 0.26, s * 0.08), (s * 0.31, s * 0.08), (s * 0.31, s * 0.94), (s * 0.26, s * 0.94)],
                    flat(hexc("#6a3a1c")))
        img.polygon([(s * 0.31, s * 0.12), (s * 0.82, s * 0.16), (s * 0.74, s * 0.4), (s * 0.82, s * 0.64),
                     (s * 0.31, s * 0.6)], vgrad(shade(colour, 0.3), shade(colour, -0.3), s * 0.12, s * 0.64))
    else:
        img.disc(s / 2, s / 2, s * 0.3, lambda x, y, d: mix(shade(colour, 0.7), shade(colour, -0.2), d))
        img.ring(s / 2, s / 2, s * 0.38, s * 0.03, shade(colour, 0.5))
        sheen(img, s / 2, s / 2, s * 0.3)
    return img


# ---- people and words ------------------------------------------------------------------

def portrait(size, robe, hair=(30, 22, 28, 255), skin=(242, 214, 190, 255), long_hair=True, crown=None):
    """A head-and-shoulders portrait facing the viewer, for a character card."""
    img = Image(size, size)
    s = size
    img.polygon([(s * 0.12, s), (s * 0.24, s * 0.72), (s * 0.76, s * 0.72), (s * 0.88, s)],
                vgrad(shade(robe, 0.25), shade(robe, -0.3), s * 0.72, s))
    img.polygon([(s * 0.4, s * 0.72), (s * 0.6, s * 0.72), (s * 0.5, s * 0.9)], flat(hexc("#f4efe2")))
    if long_hair:
        img.rounded_rect(s * 0.26, s * 0.28, s * 0.74, s * 0.82, s * 0.14, flat(hair))
    img.rounded_rect(s * 0.45, s * 0.58, s * 0.55, s * 0.74, 2, flat(skin))
    img.disc(s / 2, s * 0.44, s * 0.2, lambda x, y, d: skin)
    img.polygon([(s * 0.3, s * 0.42), (s * 0.34, s * 0.28), (s * 0.5, s * 0.22), (s * 0.66, s * 0.28),
                 (s * 0.7, s * 0.42), (s * 0.62, s * 0.32), (s * 0.38, s * 0.32)], flat(hair))
    img.disc(s / 2, s * 0.2, s * 0.08, lambda x, y, d: hair)
    for ex in (0.43, 0.57):
        img.disc(s * ex, s * 0.45, s * 0.022, lambda x, y, d: (40, 24, 20, 255))
    img.polygon([(s * 0.47, s * 0.54), (s * 0.53, s * 0.54), (s * 0.5, s * 0.56)], flat(hexc("#c0605a")))
    if crown:
        img.polygon([(s * 0.38, s * 0.16), (s * 0.42, s * 0.06), (s * 0.5, s * 0.12), (s * 0.58, s * 0.06),
                     (s * 0.62, s * 0.16)], flat(crown))
    return img


def seal(text, w, h, colour=(168, 40, 34, 255), ink=(255, 236, 180), px=None):
    """A word on a plate of the colour with a light rim: a label meant to be read."""
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, min(8, h / 3), vgrad(shade(colour, 0.2), shade(colour, -0.3), 0, h),
                     2, shade(colour, 0.6))
    word(img, text, px or int(h * 0.62), ink, w / 2, h / 2, stroke=shade(colour, -0.6)[:3], width=2)
    return img


# ---- buildings ---------------------------------------------------------------------------

def _roof(img, x0, x1, y_top, y_eave, colour):
    """A sweeping roof from x0 to x1: its ridge at y_top, its eaves turned up at the ends."""
    w = x1 - x0
    pts = [(x0 - w * 0.08, y_eave - w * 0.06)]
    for k in range(11):
        t = k / 10
        pts.append((x0 + w * t, y_eave - (y_eave - y_top) * (1 - abs(t - 0.5) * 2) ** 0.6 * 0.35))
    pts.append((x1 + w * 0.08, y_eave - w * 0.06))
    pts += [(x1 - w * 0.12, y_top + (y_eave - y_top) * 0.15), (x0 + w * 0.12, y_top + (y_eave - y_top) * 0.15)]
    body = [(x0 - w * 0.08, y_eave - w * 0.06), (x0 + w * 0.14, y_top), (x1 - w * 0.14, y_top),
            (x1 + w * 0.08, y_eave - w * 0.06), (x1, y_eave), (x0, y_eave)]
    img.polygon(body, vgrad(shade(colour, 0.25), shade(colour, -0.35), y_top, y_eave))
    img.polygon([(x0 + w * 0.12, y_top - 3), (x1 - w * 0.12, y_top - 3), (x1 - w * 0.12, y_top + 2),
                 (x0 + w * 0.12, y_top + 2)], flat(shade(colour, -0.5)))
    for k in range(9):
        x = x0 + w * (0.1 + 0.8 * k / 8)
        img.polygon([(x - 1, y_top + 4), (x + 1, y_top + 4), (x + 1, y_eave - 2), (x - 1, y_eave - 2)],
                    flat(shade(colour, -0.25)[:3] + (160,)))


def building(kind, size, name=None):
    """A sect building, seen from the front on its stone terrace: "hall" (the
    main hall, red walls under a golden roof), "pavilion" (the treasure
    pavilion, two roofs in teal), "armory" (grey stone under a dark roof,
    weapons crossed on its door); its name on the plaque when given."""
    img = Image(size, size)
    s = size
    roof = {"hall": hexc("#e0a830"), "pavilion": hexc("#2a9a8a"), "armory": hexc("#4a4a5a")}[kind]
    wall = {"hall": hexc("#b0302a"), "pavilion": hexc("#a0402a"), "armory": hexc("#7a7a84")}[kind]
    glow(img, s / 2, s * 0.55, s * 0.5, hexc("#fff0c0"), 0.25)
    # The terrace and its steps.
    img.rounded_rect(s * 0.06, s * 0.82, s * 0.94, s * 0.92, 2, vgrad(hexc("#d8d0c0"), hexc("#8a8478"), s * 0.82, s * 0.92))
    img.rounded_rect(s * 0.38, s * 0.9, s * 0.62, s * 0.97, 1, flat(hexc("#b0a898")))
    # The walls, the columns and the door.
    top = s * (0.46 if kind != "pavilion" else 0.52)
    img.rounded_rect(s * 0.14, top, s * 0.86, s * 0.82, 1, vgrad(shade(wall, 0.15), shade(wall, -0.25), top, s * 0.82))
    for k in range(5):
        x = s * (0.16 + 0.17 * k)
        img.rounded_rect(x, top, x + s * 0.035, s * 0.82, 1, flat(shade(wall, -0.45)))
    img.rounded_rect(s * 0.42, s * 0.6, s * 0.58, s * 0.82, 2, flat(hexc("#3a1a10")))
    if kind == "armory":
        for sign in (-1, 1):
            img.polygon([(s * 0.5 - sign * s * 0.07, s * 0.62), (s * 0.5 - sign * s * 0.06, s * 0.61),
                         (s * 0.5 + sign * s * 0.07, s * 0.8), (s * 0.5 + sign * s * 0.06, s * 0.81)],
                        flat(hexc("#d0d8e0")))
    else:
        img.disc(s * 0.47, s * 0.71, s * 0.012, lambda x, y, d: hexc("#e8c060"))
        img.disc(s * 0.53, s * 0.71, s * 0.012, lambda x, y, d: hexc("#e8c060"))
    # The roofs (the pavilion's over a second storey).
    if kind == "pavilion":
        _roof(img, s * 0.12, s * 0.88, s * 0.44, s * 0.54, roof)
        img.rounded_rect(s * 0.26, s * 0.28, s * 0.74, s * 0.44, 1, vgrad(shade(wall, 0.15), shade(wall, -0.2), s * 0.28, s * 0.44))
        _roof(img, s * 0.22, s * 0.78, s * 0.14, s * 0.29, roof)
        img.polygon([(s * 0.48, s * 0.14), (s * 0.52, s * 0.14), (s * 0.5, s * 0.05)], flat(hexc("#f0d060")))
    else:
        _roof(img, s * 0.1, s * 0.9, s * 0.22, s * 0.47, roof)
    # The plaque.
    py = s * (0.36 if kind == "pavilion" else 0.52)
    img.rounded_rect(s * 0.36, py - s * 0.045, s * 0.64, py + s * 0.045, s * 0.04, flat(hexc("#2a1a40")), 2,
                     hexc("#e8c060"))
    if name:
        words = cjktext.fitted(name, int(s * 0.26), int(s * 0.08), int(s * 0.07), (255, 230, 150))
        cjktext.centred(img, words, s / 2, py)
    return img


def demon(size, colour):
    """A demon lord's head in a round medallion: horned, with burning eyes and fangs."""
    img = Image(size, size)
    s = size
    c = s / 2
    img.disc(c, c, s * 0.48, lambda x, y, d: mix(shade(colour, -0.3), shade(colour, -0.7), d))
    for side in (-1, 1):
        img.polygon([(c + side * s * 0.18, s * 0.36), (c + side * s * 0.36, s * 0.08), (c + side * s * 0.28, s * 0.4)],
                    vgrad(hexc("#f4ecd8"), hexc("#9a8a6a"), s * 0.08, s * 0.4))
    img.disc(c, s * 0.54, s * 0.26, lambda x, y, d: mix(shade(colour, 0.35), colour, d))
    for side in (-1, 1):
        img.polygon([(c + side * s * 0.04, s * 0.46), (c + side * s * 0.2, s * 0.42), (c + side * s * 0.16, s * 0.52),
                     (c + side * s * 0.06, s * 0.52)], flat(hexc("#ffd23c")))
        img.polygon([(c + side * s * 0.06, s * 0.66), (c + side * s * 0.1, s * 0.66), (c + side * s * 0.08, s * 0.74)],
                    flat(WHITE))
    img.polygon([(c - s * 0.12, s * 0.64), (c + s * 0.12, s * 0.64), (c + s * 0.08, s * 0.68), (c - s * 0.08, s * 0.68)],
                flat(hexc("#2a0a0a")))
    img.ring(c, c, s * 0.48, max(2, s * 0.04), hexc("#c8a050"))
    return img


# ---- slots, beads and marks of the windows ----------------------------------------------

def medallion(size, metal=(214, 170, 90, 255), inner=(40, 34, 52, 255)):
    """A round frame for a head, a skill or a prize: a metal rim set with
    beads round a hollow lit from above, a fine ring inside the rim."""
    img = Image(size, size)
    c = size / 2
    r = size * 0.47
    img.disc(c, c, r, lambda x, y, d: mix(shade(metal, 0.35), shade(metal, -0.45), y / size))
    hollow = r * 0.8
    img.disc(c, c, hollow, lambda x, y, d: mix(shade(inner, 0.3), shade(inner, -0.35), d ** 1.4 * 0.6 + y / size * 0.4))
    img.ring(c, c, hollow + 1, max(1, size * 0.02), shade(metal, -0.6))
    img.ring(c, c, hollow * 0.9, max(1, size * 0.012), shade(inner, 0.45)[:3] + (150,))
    beads = 12 if size >= 48 else 8
    for k in range(beads):
        a = k * 2 * math.pi / beads - math.pi / 2
        bx, by = c + math.cos(a) * r * 0.9, c + math.sin(a) * r * 0.9
        img.disc(bx, by, max(1.2, size * 0.03), lambda x, y, d: mix(shade(metal, 0.75), shade(metal, -0.2), d))
    img.disc(c - r * 0.3, c - r * 0.55, r * 0.25, lambda x, y, d: (255, 255, 255, int(90 * max(0.0, 1 - d) ** 1.5)))
    return img


def bead(size, colour, lit=True):
    """A bead of a star chart: lit, a glowing pearl with its glint; unlit, a
    dark stone with a four-pointed star cut into its face."""
    img = Image(size, size)
    c = size / 2
    r = size * 0.4
    if lit:
        glow(img, c, c, size * 0.5, colour, 0.55)
        img.disc(c, c, r, lambda x, y, d: mix(shade(colour, 0.65), shade(colour, -0.25), d ** 1.2))
        sheen(img, c, c, r)
    else:
        img.disc(c, c, r, lambda x, y, d: mix(shade(colour, 0.25), shade(colour, -0.45), (y - c + r) / (2 * r)))
        img.ring(c, c, r, max(1, size * 0.06), shade(colour, 0.4))
        arm, waist = r * 0.72, r * 0.16
        img.polygon([(c, c - arm), (c + waist, c - waist), (c + arm, c), (c + waist, c + waist), (c, c + arm),
                     (c - waist, c + waist), (c - arm, c), (c - waist, c - waist)], flat(shade(colour, -0.6)))
        img.polygon([(c, c - arm), (c + waist, c - waist), (c, c), (c - waist, c - waist)], flat(shade(colour, 0.15)))
    return img


def star_socket(size, colour, lit=False):
    """A star of a stage row in its round socket: unlit, the star's hollow
    carved into the dark socket; lit, a golden star glowing in it."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, size * 0.46, lambda x, y, d: mix(shade(colour, -0.2), shade(colour, -0.6), d))
    img.ring(c, c, size * 0.46, max(1, size * 0.05), shade(colour, 0.35))
    outer, inner = size * 0.36, size * 0.15
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = outer if k % 2 == 0 else inner
        pts.append((c + math.cos(a) * rr, c + size * 0.02 + math.sin(a) * rr))
    if lit:
        gold = hexc("#ffd75a")
        glow(img, c, c, size * 0.45, gold, 0.5)
        img.polygon(pts, vgrad(shade(gold, 0.6), shade(gold, -0.25), c - outer, c + outer))
    else:
        img.polygon(pts, vgrad(shade(colour, -0.75), shade(colour, 0.1), c - outer, c + outer))
    return img


TRIGRAMS = ("111", "011", "101", "001", "110", "010", "100", "000")


def bagua(size, ground=(50, 40, 23, 255), ink=(150, 120, 70, 255)):
    """The eight trigrams round the taiji: an octagonal plate, each side with
    its three lines (whole or broken), the black-and-white fish in the middle."""
    img = Image(size, size)
    c = size / 2
    r = size * 0.48
    octagon = [(c + math.cos(math.pi / 8 + k * math.pi / 4) * r, c + math.sin(math.pi / 8 + k * math.pi / 4) * r)
               for k in range(8)]
    img.polygon(octagon, lambda x, y: mix(shade(ground, 0.25), shade(ground, -0.3), math.hypot(x - c, y - c) / r))
    inner = [(c + math.cos(math.pi / 8 + k * math.pi / 4) * r * 0.93, c + math.sin(math.pi / 8 + k * math.pi / 4) * r * 0.93)
             for k in range(8)]
    for (ax, ay), (bx, by) in zip(inner, inner[1:] + inner[:1]):
        n = math.hypot(bx - ax, by - ay)
        px, py = -(by - ay) / n, (bx - ax) / n
        img.polygon([(ax, ay), (bx, by), (bx + px * 1.5, by + py * 1.5), (ax + px * 1.5, ay + py * 1.5)], flat(ink))
    bar_w, bar_h = size * 0.16, max(2, size * 0.022)
    for k, lines in enumerate(TRIGRAMS):
        a = -math.pi / 2 + k * math.pi / 4
        ux, uy = math.cos(a), math.sin(a)
        tx, ty = -uy, ux
        for j, whole in enumerate(lines):
            d = r * (0.78 - j * 0.09)
            mx, my = c + ux * d, c + uy * d
            halves = [(-1.0, 1.0)] if whole == "1" else [(-1.0, -0.18), (0.18, 1.0)]
            for h0, h1 in halves:
                x0, y0 = mx + tx * bar_w / 2 * h0, my + ty * bar_w / 2 * h0
                x1, y1 = mx + tx * bar_w / 2 * h1, my + ty * bar_w / 2 * h1
                img.polygon([(x0 - ux * bar_h / 2, y0 - uy * bar_h / 2), (x1 - ux * bar_h / 2, y1 - uy * bar_h / 2),
                             (x1 + ux * bar_h / 2, y1 + uy * bar_h / 2), (x0 + ux * bar_h / 2, y0 + uy * bar_h / 2)],
                            flat(shade(ink, 0.25)))
    # The taiji.
    t = r * 0.36
    light, dark = hexc("#f0e6cc"), hexc("#1c1610")
    img.disc(c, c, t + 2, lambda x, y, d: ink)
    img.disc(c, c, t, lambda x, y, d: light if x + 0.5 < c else dark)
    img.disc(c, c - t / 2, t / 2, lambda x, y, d: dark)
    img.disc(c, c + t / 2, t / 2, lambda x, y, d: light)
    img.disc(c, c - t / 2, t / 6, lambda x, y, d: light)
    img.disc(c, c + t / 2, t / 6, lambda x, y, d: dark)
    return img


def crossed_swords(size, colour=(200, 60, 40, 255)):
    """The mark of a fight: two swords crossed over a round shield of the colour."""
    img = Image(size, size)
    s = size
    c = s / 2
    img.disc(c, c, s * 0.47, lambda x, y, d: mix(shade(colour, 0.3), shade(colour, -0.45), d))
    img.ring(c, c, s * 0.47, max(1, s * 0.06), hexc("#fae6aa"))
    blade, hilt = hexc("#eef2f8"), hexc("#e0b050")
    _sword(img, s * 0.22, s * 0.8, s * 0.8, s * 0.2, max(2, s * 0.1), blade, hilt)
    _sword(img, s * 0.78, s * 0.8, s * 0.2, s * 0.2, max(2, s * 0.1), blade, hilt)
    return img


def weapon_icon(size, colour):
    """A divine weapon's small icon: a sword rising out of a glow of the colour in a dark socket."""
    img = Image(size, size)
    s = size
    img.disc(s / 2, s / 2, s * 0.47, lambda x, y, d: mix(shade(colour, -0.35), shade(colour, -0.75), d))
    glow(img, s / 2, s / 2, s * 0.42, shade(colour, 0.3), 0.6)
    _sword(img, s * 0.26, s * 0.78, s * 0.76, s * 0.2, max(2, s * 0.12), hexc("#f0f4ff"), shade(colour, 0.4))
    img.ring(s / 2, s / 2, s * 0.47, max(1, s * 0.05), shade(colour, 0.35))
    return img
