// Text through SDL2_ttf: measures and renders UTF-8 text with wrapping,
// alignment and outline into RGBA textures of the renderer. Rendered lines
// are cached (least recently used first out) so that labels that change
// often between a few texts (counters, timers) do not re-render each time.
// Internal to the desktop backend.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/TextService.h"
#include "engine/backend/sdl/FontLocator.h"

namespace engine {

class SdlText : public TextService {
public:
    SdlText(std::shared_ptr<Renderer> renderer, std::string defaultFont);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    Size measureText(std::string_view utf8, const TextStyle& style) override;
    TextImage renderText(std::string_view utf8, const TextStyle& style) override;

    const std::string& defaultFont() const { return _defaultFont; }

private:
    struct Line {
        std::string text;
        int width = 0;
    };
    TTF_Font* font(const std::string& file, int size, int outline);
    // The bytes of the font file, read once; none when it cannot be held.
    const std::vector<std::uint8_t>* fontFile(const std::string& path);
    std::vector<Line> layout(const std::string& text, TTF_Font* f, float maxWidth);
    SDL_Surface* renderLine(TTF_Font* f, const std::string& key, const std::string& text, Color4B color);

    std::shared_ptr<Renderer> _renderer;
    std::string _defaultFont;
    std::map<std::string, TTF_Font*> _fonts;
    // The bytes of each font file, read once: every size and outline of the
    // file reads its glyphs from them instead of seeking in the file.
    std::map<std::string, std::vector<std::uint8_t>> _fontFiles;
    std::map<std::string, bool> _warned;
    // The font name table, read at the first text.
    std::optional<FontLocator::NameTable> _names;
    // Cache of rendered lines: key -> surface, with recency order.
    std::list<std::pair<std::string, SDL_Surface*>> _lines;
    std::map<std::string, std::list<std::pair<std::string, SDL_Surface*>>::iterator> _lineIndex;
};

}  // namespace engine
