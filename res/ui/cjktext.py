"""Chinese (and any other) text drawn into the art scripts' pictures, through
the system's FreeType library (libfreetype6) and the WenQuanYi Micro Hei
font (fonts-wqy-microhei), both installed by scripts/setup. Only the Python
standard library besides them (ctypes).

    import cjktext
    plate = cjktext.text_image("降妖伏魔", 28, (255, 236, 190), stroke=(90, 30, 20), stroke_width=2)
    column = cjktext.text_image("青石村", 24, (255, 244, 204), vertical=True)

The picture is an art.Image (res/ui/login/make_art.py) just large enough
for the text and its stroke; paste it with `paste`.
"""
import ctypes
import ctypes.util
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "login"))
import make_art as art  # noqa: E402

FONT_PATHS = (
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
)

FT_LOAD_RENDER = 1 << 2
FT_LOAD_NO_HINTING = 1 << 1


class _Generic(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("finalizer", ctypes.c_void_p)]


class _Bitmap(ctypes.Structure):
    _fields_ = [("rows", ctypes.c_uint), ("width", ctypes.c_uint), ("pitch", ctypes.c_int),
                ("buffer", ctypes.POINTER(ctypes.c_ubyte)), ("num_grays", ctypes.c_ushort),
                ("pixel_mode", ctypes.c_ubyte), ("palette_mode", ctypes.c_ubyte), ("palette", ctypes.c_void_p)]


class _GlyphMetrics(ctypes.Structure):
    _fields_ = [(name, ctypes.c_long) for name in ("width", "height", "horiBearingX", "horiBearingY",
                                                   "horiAdvance", "vertBearingX", "vertBearingY",
                                                   "vertAdvance")]


class _Vector(ctypes.Structure):
    _fields_ = [("x", ctypes.c_long), ("y", ctypes.c_long)]


class _GlyphSlot(ctypes.Structure):
    _fields_ = [("library", ctypes.c_void_p), ("face", ctypes.c_void_p), ("next", ctypes.c_void_p),
                ("glyph_index", ctypes.c_uint), ("generic", _Generic), ("metrics", _GlyphMetrics),
                ("linearHoriAdvance", ctypes.c_long), ("linearVertAdvance", ctypes.c_long),
                ("advance", _Vector), ("format", ctypes.c_uint), ("bitmap", _Bitmap),
                ("bitmap_left", ctypes.c_int), ("bitmap_top", ctypes.c_int)]


class _SizeMetrics(ctypes.Structure):
    _fields_ = [("x_ppem", ctypes.c_ushort), ("y_ppem", ctypes.c_ushort), ("x_scale", ctypes.c_long),
                ("y_scale", ctypes.c_long), ("ascender", ctypes.c_long), ("descender", ctypes.c_long),
                ("height", ctypes.c_long), ("max_advance", ctypes.c_long)]


class _Size(ctypes.Structure):
    _fields_ = [("face", ctypes.c_void_p), ("generic", _Generic), ("metrics", _SizeMetrics)]


class _Face(ctypes.Structure):
    _fields_ = [("num_faces", ctypes.c_long), ("face_index", ctypes.c_long), ("face_flags", ctypes.c_long),
                ("style_flags", ctypes.c_long), ("num_glyphs", ctypes.c_long), ("family_name", ctypes.c_char_p),
                ("style_name", ctypes.c_char_p), ("num_fixed_sizes", ctypes.c_int),
                ("available_sizes", ctypes.c_void_p), ("num_charmaps", ctypes.c_int), ("charmaps", ctypes.c_void_p),
                ("generic", _Generic), ("bbox", ctypes.c_long * 4), ("units_per_EM", ctypes.c_ushort),
                ("ascender", ctypes.c_short), ("descender", ctypes.c_short), ("height", ctypes.c_short),
                ("max_advance_width", ctypes.c_short), ("max_advance_height", ctypes.c_short),
                ("underline_position", ctypes.c_short), ("underline_thickness", ctypes.c_short),
                ("glyph", ctypes.POINTER(_GlyphSlot)), ("size", ctypes.POINTER(_Size)), ("charmap", ctypes.c_void_p)]


_state = {}


def _face():
    if "face" in _state:
        return _state["lib"], _state["face"]
    name = ctypes.util.find_library("freetype") or "libfreetype.so.6"
    lib = ctypes.CDLL(name)
    lib.FT_Init_FreeType.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    lib.FT_New_Face.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_long, ctypes.POINTER(ctypes.POINTER(_Face))]
    lib.FT_Set_Pixel_Sizes.argtypes = [ctypes.POINTER(_Face), ctypes.c_uint, ctypes.c_uint]
    lib.FT_Load_Char.argtypes = [ctypes.POINTER(_Face), ctypes.c_ulong, ctypes.c_int32]
    library = ctypes.c_void_p()
    if lib.FT_Init_FreeType(ctypes.byref(library)) != 0:
        raise SystemExit("cjktext: FreeType did not start")
    path = next((p for p in FONT_PATHS if os.path.exists(p)), None)
    if path is None:
        raise SystemExit("cjktext: no WenQuanYi Micro Hei font (install fonts-wqy-microhei: scripts/setup)")
    face = ctypes.POINTER(_Face)()
    if lib.FT_New_Face(library, path.encode(), 0, ctypes.byref(face)) != 0:
        raise SystemExit("cjktext: cannot open the font " + path)
    _state.update(lib=lib, face=face)
    return lib, face


def _glyph(char, px):
    """(coverage rows, left, top, advance) of one character at px pixels."""
    lib, face = _face()
    lib.FT_Set_Pixel_Sizes(face, 0, px)
    if lib.FT_Load_Char(face, ord(char), FT_LOAD_RENDER) != 0:
        raise SystemExit("cjktext: the font has no glyph for %r" % char)
    slot = face.contents.glyph.contents
    bm = slot.bitmap
    rows = []
    for y in range(bm.rows):
        base = y * bm.pitch
        rows.append([bm.buffer[base + x] / 255.0 for x in range(bm.width)])
    metrics = face.contents.size.contents.metrics
    return rows, slot.bitmap_left, slot.bitmap_top, slot.advance.x / 64.0, metrics.ascender / 64.0, \
        -metrics.descender / 64.0


def _coverage(text, px, vertical, spacing):
    """A coverage map {(x, y): value} of the text and its size."""
    cover = {}
    pen = 0.0
    width = height = 0
    for char in text:
        rows, left, top, advance, ascender, descender = _glyph(char, px)
        line = ascender + descender
        if vertical:
            # One character a row, centred on the column.
            x0 = int(round((px - len(rows[0]) if rows else px) / 2.0))
            y0 = int(round(pen + ascender - top))
        else:
            x0 = int(round(pen + left))
            y0 = int(round(ascender - top))
        for y, row in enumerate(rows):
            for x, v in enumerate(row):
                if v > 0:
                    key = (x0 + x, y0 + y)
                    cover[key] = max(cover.get(key, 0.0), v)
        if vertical:
            pen += line * 0.92 + spacing
            width = max(width, px)
            height = int(round(pen))
        else:
            pen += advance + spacing
            width = int(round(pen))
            height = max(height, int(round(line)))
    return cover, width, height


def text_image(text, px, colour, stroke=None, stroke_width=0, vertical=False, spacing=0):
    """The text at px pixels in colour (r, g, b[, a]), with an optional stroke
    of stroke_width pixels around the glyphs; one row, or one column when
    vertical."""
    cover, w, h = _coverage(text, px, vertical, spacing)
    pad = stroke_width if stroke else 0
    img = art.Image(w + 2 * pad, h + 2 * pad)
    fill = tuple(colour) + ((255,) if len(colour) == 3 else ())
    if stroke:
        outline = tuple(stroke) + ((255,) if len(stroke) == 3 else ())
        grown = {}
        r = stroke_width
        for (x, y), v in cover.items():
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    if dx * dx + dy * dy <= r * r + r:
                        key = (x + dx, y + dy)
                        grown[key] = max(grown.get(key, 0.0), v)
        for (x, y), v in grown.items():
            img.blend(x + pad, y + pad, outline, v)
    for (x, y), v in cover.items():
        img.blend(x + pad, y + pad, fill, v)
    return img


def paste(dest, src, x0, y0):
    """Blends src over dest with its top-left corner at (x0, y0)."""
    for y in range(src.h):
        for x in range(src.w):
            c = src.get(x, y)
            if c[3]:
                dest.blend(int(x0) + x, int(y0) + y, c)


def centred(dest, src, cx, cy):
    """Pastes src centred on (cx, cy)."""
    paste(dest, src, round(cx - src.w / 2.0), round(cy - src.h / 2.0))


def fitted(text, max_w, max_h, px, colour, **kw):
    """text_image at the largest size up to px that fits max_w x max_h."""
    size = px
    while True:
        img = text_image(text, size, colour, **kw)
        if (img.w <= max_w and img.h <= max_h) or size <= 8:
            return img
        size -= 1


def over(pixel, w, h, text, px, colour, stroke=None, stroke_width=0, spacing=0):
    """A pixel function (x, y, w, h) -> RGBA that draws the text, fitted to
    the picture and centred, over what `pixel` (same form) draws: the art
    scripts' plates and banners get their words this way."""
    words = fitted(text, w - 8, h - 4, px, colour, stroke=stroke, stroke_width=stroke_width, spacing=spacing)
    x0, y0 = (w - words.w) // 2, (h - words.h) // 2

    def drawn(x, y, _w=w, _h=h):
        base = pixel(x, y, _w, _h)
        tx, ty = int(x) - x0, int(y) - y0
        if 0 <= tx < words.w and 0 <= ty < words.h:
            c = words.get(tx, ty)
            a = c[3] / 255.0
            if a > 0:
                return tuple(int(round(c[k] * a + base[k] * (1 - a))) for k in range(3)) + (max(base[3], c[3]),)
        return base
    return drawn
