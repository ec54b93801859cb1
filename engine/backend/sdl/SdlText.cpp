/*
 * Turns text and a style into a size or a texture. Both public calls first replace invalid UTF-8,
 * pick a font by file and size, and split the text into measured lines. Rendering then takes each
 * line as a surface from the line cache, composes outline and fill on a canvas in main memory, and
 * hands the packed pixels to the renderer. The calls share the opened fonts, their bytes and the
 * line surfaces without a lock, so they must not run at the same time.
 */
#include "engine/backend/sdl/SdlText.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/base/LineBreak.h"

namespace engine {
namespace {

constexpr std::size_t kLineCache = 256;
constexpr int kMaxFontSize = 512;
constexpr int kMaxTextSide = 8192;
// Font files above this size are read from the file as they are used.
constexpr std::size_t kMaxFontFileBytes = 64u << 20;

// A line may break after a space, or before and after a CJK character.
bool isWide(std::uint32_t cp) {
    // Everything from U+2E80 upward counts, so Hangul and emoji break on either side too, while
    // Latin, Greek or Cyrillic letters form words that end at a space.
    return cp >= 0x2E80;
}

// Opened fonts are keyed with the resolved path, rendered lines with the name the style asked for.
std::string fontKey(const std::string& file, int size, int outline) {
    return file + '#' + std::to_string(size) + '#' + std::to_string(outline);
}

// Lays `src` over `dst` (both RGBA32, straight alpha) with its corner at
// (dx, dy). The canvas starts transparent and keeps straight alpha, as the
// renderers blend it: a blit that blends as onto an opaque surface would
// darken each edge pixel by its own coverage, and the renderer multiplies by
// it once more, so the thin strokes a glyph puts between two pixel rows (the
// dot and bar atop 玄) all but vanish.
void over(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    if (SDL_LockSurface(src) != 0) return;
    if (SDL_LockSurface(dst) != 0) {
        SDL_UnlockSurface(src);
        return;
    }
    // Cuts the source to the part that lies on the canvas: with dx = -3 the columns start at 3,
    // and a line wider than the canvas loses its right end.
    const int x0 = std::max(0, -dx), y0 = std::max(0, -dy);
    const int x1 = std::min(src->w, dst->w - dx), y1 = std::min(src->h, dst->h - dy);
    for (int y = y0; y < y1; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(src->pixels) + static_cast<std::ptrdiff_t>(y) * src->pitch;
        auto* to = static_cast<std::uint8_t*>(dst->pixels) + static_cast<std::ptrdiff_t>(y + dy) * dst->pitch;
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* s = from + x * 4;
            std::uint8_t* d = to + (x + dx) * 4;
            const int sa = s[3];
            // Also keeps the division below from a zero divisor: past this point oa is at least
            // 255.
            if (sa == 0) continue;
            const int da = d[3];
            // out = s + d (1 - s.a), in alpha and in colour weighted by alpha (of 255 * 255).
            const int keep = da * (255 - sa);
            // With sa = 128 over a transparent pixel, keep is 0 and oa is 32640, so the colour
            // stays that of the source and the alpha becomes 128. Over an opaque pixel keep is
            // 32385, oa is 65025 and the alpha stays 255.
            const int oa = sa * 255 + keep;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa * 255 + d[c] * keep + oa / 2) / oa);
            d[3] = static_cast<std::uint8_t>((oa + 127) / 255);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

}  // namespace

SdlText::SdlText(std::shared_ptr<Renderer> renderer, std::string defaultFont)
    : _renderer(std::move(renderer)), _defaultFont(std::move(defaultFont)) {}

SdlText::~SdlText() {
    for (auto& [key, s] : _lines) SDL_FreeSurface(s);
    // Closed here in the body, before the members are destroyed: fonts opened from memory still
    // refer to the bytes in _fontFiles.
    for (auto& [key, f] : _fonts) {
        if (f) TTF_CloseFont(f);
    }
}

TTF_Font* SdlText::font(const std::string& file, int size, int outline) {
    if (!_names) _names = FontLocator::readNameTable();
    std::string path = _defaultFont;
    if (auto found = FontLocator::resolve(file, *_names, _defaultFont)) {
        path = *found;
    } else if (!file.empty() && !_warned[file]) {
        // Remembered by the requested name, so that a label drawn again and again logs its missing
        // font once.
        _warned[file] = true;
        logWarning("SdlText: font '{}' is missing; the default font stands in", file);
    }
    if (path.empty()) return nullptr;
    const std::string key = fontKey(path, size, outline);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (const std::vector<std::uint8_t>* bytes = fontFile(path)) {
        // The font keeps reading from the bytes, which live as long as this service.
        f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size);
    } else {
        f = TTF_OpenFont(path.c_str(), size);
    }
    if (!f) {
        logError("SdlText: font '{}' does not open: {}", path, TTF_GetError());
    } else if (outline > 0) {
        // The outline is a setting of the font object, hence an object of its own for each outline
        // width; switching one object back and forth would change it for its other users.
        TTF_SetFontOutline(f, outline);
    }
    // A null is stored too, so a font that does not open is tried and logged once for its size and
    // outline.
    _fonts[key] = f;
    return f;
}

// The pointer stays valid while the service lives: no entry is erased, and a map does not move its
// entries when others are added.
const std::vector<std::uint8_t>* SdlText::fontFile(const std::string& path) {
    auto it = _fontFiles.find(path);
    if (it == _fontFiles.end()) {
        // Read in one piece: a font of the Chinese texts is megabytes long.
        std::vector<std::uint8_t> bytes;
        // Opened at the end, so that tellg gives the size; seekg goes back to the start before the
        // read.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : std::streamoff(-1);
        // The upper limit also keeps the size within the int that SDL_RWFromConstMem takes.
        if (size > 0 && static_cast<std::uintmax_t>(size) <= kMaxFontFileBytes && in.seekg(0)) {
            bytes.resize(static_cast<std::size_t>(size));
            if (!in.read(reinterpret_cast<char*>(bytes.data()), size) || in.gcount() != size) bytes.clear();
        }
        // Empty bytes record a failed or refused read, so the file is not read again for the next
        // size.
        it = _fontFiles.emplace(path, std::move(bytes)).first;
    }
    // A file that does not read (or is too large to hold) opens as a file.
    return it->second.empty() ? nullptr : &it->second;
}

// The text must be valid UTF-8, since the iteration here is unchecked. Widths are those of the
// font passed in, without any outline.
std::vector<SdlText::Line> SdlText::layout(const std::string& text, TTF_Font* f, float maxWidth) {
    std::vector<Line> lines;
    auto measure = [f](const std::string& s) {
        int w = 0;
        int h = 0;
        if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    std::size_t start = 0;
    // The <= lets a newline at the end open one more line: "a\n" gives "a" and an empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string para = text.substr(start, end - start);
        if (maxWidth <= 0) {
            lines.push_back({para, measure(para)});
        } else {
            // Greedy: add a break unit (a word, or one wide character) while it fits.
            std::string current;
            std::string unit;
            // Moves the pending unit onto the current line, or closes that line and begins the
            // next with the unit.
            auto flushUnit = [&](bool) {
                if (unit.empty()) return;
                std::string trial = current + unit;
                if (!current.empty() && static_cast<float>(measure(trial)) > maxWidth) {
                    if (beginsWithClosingMark(unit)) {
                        // The mark does not begin the next line: the character before it goes with it.
                        auto last = current.end();
                        utf8::unchecked::prior(last);
                        // With "他说" on the line and "。" as the unit, the line becomes "他" and the
                        // next begins with "说。". A line of a single character keeps it, as it
                        // would otherwise be left empty.
                        if (last != current.begin()) {
                            unit.insert(0, std::string(last, current.end()));
                            current.erase(last, current.end());
                        }
                    }
                    lines.push_back({current, measure(current)});
                    current.clear();
                    // A unit that is wider than the line alone is cut by characters.
                    std::string piece;
                    for (auto it = unit.begin(); it != unit.end();) {
                        auto from = it;
                        utf8::unchecked::next(it);
                        std::string ch(from, it);
                        if (!piece.empty() && static_cast<float>(measure(piece + ch)) > maxWidth) {
                            lines.push_back({piece, measure(piece)});
                            piece.clear();
                        }
                        piece += ch;
                    }
                    // The last piece stays open, so that the text after it goes on in the same
                    // line.
                    current = piece;
                } else {
                    current = std::move(trial);
                }
                unit.clear();
            };
            for (auto it = para.begin(); it != para.end();) {
                auto from = it;
                const auto cp = utf8::unchecked::next(it);
                if (isWide(cp)) {
                    // A word waiting before the wide character goes first: "ab中" gives the units
                    // "ab" and "中", in this order.
                    flushUnit(false);
                    unit.assign(from, it);
                    flushUnit(false);
                } else {
                    unit.append(from, it);
                    if (cp == ' ') flushUnit(false);
                }
            }
            // The last word has no space behind it to flush it.
            flushUnit(false);
            // Pushed even when empty, so that a blank paragraph keeps its height.
            lines.push_back({current, measure(current)});
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

Size SdlText::measureText(std::string_view utf8, const TextStyle& style) {
    std::string text;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(text));
    if (text.empty()) return {};
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, kMaxFontSize);
    TTF_Font* f = font(style.font, size, 0);
    if (!f) return {};
    const auto lines = layout(text, f, style.maxWidth);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    // The outline adds its width on both sides: lines at most 100 wide with an outline of 2
    // measure 104.
    const int pad = std::max(0, style.outlineSize) * 2;
    const int h = TTF_FontLineSkip(f) * static_cast<int>(lines.size());
    return {static_cast<float>(widest + pad), static_cast<float>(h + pad)};
}

// The cache owns the surface returned. A later call may evict and free it, so the caller uses it
// at once and does not keep it.
SDL_Surface* SdlText::renderLine(TTF_Font* f, const std::string& key, const std::string& text, Color4B color) {
    auto it = _lineIndex.find(key);
    if (it != _lineIndex.end()) {
        // Splicing moves the entry to the front without invalidating its iterator, so the index
        // needs no update.
        _lines.splice(_lines.begin(), _lines, it->second);
        return it->second->second;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), {color.r, color.g, color.b, color.a});
    if (!rendered) return nullptr;
    // The blending and the final copy take four bytes a pixel in the order R, G, B, A.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return nullptr;
    _lines.emplace_front(key, s);
    _lineIndex[key] = _lines.begin();
    while (_lines.size() > kLineCache) {
        SDL_FreeSurface(_lines.back().second);
        // Erased from the index first, as the key is read from the entry that pop_back destroys.
        _lineIndex.erase(_lines.back().first);
        _lines.pop_back();
    }
    return s;
}

TextImage SdlText::renderText(std::string_view utf8, const TextStyle& style) {
    TextImage image;
    std::string text;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(text));
    if (text.empty() || !_renderer) return image;
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, kMaxFontSize);
    const int outline = std::clamp(style.outlineSize, 0, 64);
    TTF_Font* f = font(style.font, size, 0);
    if (!f) return image;
    // Lines are broken and measured with the plain font; the outline font only draws, so both
    // passes have the same line breaks.
    TTF_Font* of = outline > 0 ? font(style.font, size, outline) : nullptr;
    const auto lines = layout(text, f, style.maxWidth);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    const int skip = TTF_FontLineSkip(f);
    const int w = std::min(kMaxTextSide, widest + outline * 2);
    const int h = std::min(kMaxTextSide, skip * static_cast<int>(lines.size()) + outline * 2);
    image.size = {static_cast<float>(w), static_cast<float>(h)};
    // Text made only of newlines has no width without an outline: the image then keeps its height
    // but gets no texture.
    if (w <= 0 || h <= 0) return image;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return image;
    SDL_FillRect(canvas, nullptr, 0);
    const std::string base = fontKey(style.font, size, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line.text.empty()) continue;
        int x = outline;
        // For widest 100, a line of 60 and an outline of 2, centred text starts at x = 22 and
        // right-aligned text at 42.
        if (style.align == TextAlign::Center) x = outline + (widest - line.width) / 2;
        if (style.align == TextAlign::Right) x = outline + widest - line.width;
        const int y = outline + static_cast<int>(i) * skip;
        auto blit = [&](SDL_Surface* s, int dx, int dy) {
            if (s) over(s, canvas, dx, dy);
        };
        if (of) {
            const Color4B oc = style.outlineColor;
            // Colour and outline are baked into the surface, so they belong to the key; the "#o"
            // part keeps outlines apart from fills of the same text.
            const std::string key = base + "#o" + std::to_string(outline) + '#' + std::to_string(oc.r) + ',' +
                                    std::to_string(oc.g) + ',' + std::to_string(oc.b) + ',' + std::to_string(oc.a) +
                                    '#' + line.text;
            // Drawn before the fill, which must lie on top. The outlined surface reaches further
            // out by the outline on each side, so it starts that much earlier.
            blit(renderLine(of, key, line.text, oc), x - outline, y - outline);
        }
        const Color4B c = style.color;
        const std::string key = base + '#' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
                                std::to_string(c.b) + ',' + std::to_string(c.a) + '#' + line.text;
        blit(renderLine(f, key, line.text, c), x, y);
    }
    SDL_LockSurface(canvas);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(canvas->pixels) + static_cast<std::ptrdiff_t>(y) * canvas->pitch;
        // Copied row by row because the surface's pitch may be larger than w * 4, while the
        // texture's pixels are packed without gaps.
        std::copy(row, row + w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
    }
    SDL_UnlockSurface(canvas);
    SDL_FreeSurface(canvas);
    image.texture = _renderer->createTexture(w, h, pixels);
    return image;
}

}  // namespace engine
