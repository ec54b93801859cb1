/*
 * Turns a font setting or a style's font name into a file path, and asks a font file which
 * characters it cannot draw. The table that readNameTable returns is passed back in to resolve,
 * together with a default font such as the one locate gives. Nothing is kept between calls except
 * the constant candidate list. Failure shows in the result: an empty path, an empty table or
 * nullopt.
 */
#include "engine/backend/sdl/FontLocator.h"

#include <SDL_ttf.h>
#include <utf8.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

bool isFile(const std::string& path) {
    // With an error code the check answers false for a path that cannot be examined, where the
    // other overload would throw.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

constexpr const char* kNameTable = "fonts/names.json";
// The size a font opens at to be asked for its glyphs (which do not depend on it).
constexpr int kProbeSize = 20;

}  // namespace

const std::vector<std::string>& FontLocator::candidates() {
    // Debian's places for the fonts the set-up script installs, then common others.
    static const std::vector<std::string> list = {
        "res/fonts/default.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return list;
}

std::string FontLocator::locate(std::string_view setting) {
    return locate(setting, candidates());
}

std::string FontLocator::locate(std::string_view setting, const std::vector<std::string>& list) {
    if (!setting.empty()) {
        // A setting that is not found is passed over without a log line, and the search goes on
        // with the list.
        if (auto found = ResourceFiles::findConfigured(setting)) return *found;
    }
    for (const auto& c : list) {
        if (isFile(c)) return c;
    }
    return {};
}

FontLocator::NameTable FontLocator::readNameTable() {
    NameTable names;
    const auto text = ResourceFiles::readText(kNameTable);
    if (!text) return names;
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next check catches.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("FontLocator: the font name table '{}' is not a JSON object", kNameTable);
        return names;
    }
    for (const auto& [name, file] : doc.items()) {
        if (file.is_string()) {
            names.emplace(name, file.get<std::string>());
        } else {
            // Only this entry is skipped; the rest of the table stays usable.
            logError("FontLocator: font name '{}' of '{}' names no file", name, kNameTable);
        }
    }
    return names;
}

std::optional<std::string> FontLocator::resolve(std::string_view name, const NameTable& names,
                                                const std::string& defaultFont) {
    const std::string own(name);
    if (isFile(own)) return own;
    // Stops an empty name before the table, so an entry with an empty key is never used.
    if (name.empty()) return std::nullopt;
    if (auto found = ResourceFiles::find(name)) return *found;
    const auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    // The default font is returned as given, without checking that it exists.
    if (it->second.empty()) return defaultFont;
    if (auto found = ResourceFiles::find(it->second)) return *found;
    return isFile(it->second) ? std::optional<std::string>(it->second) : std::nullopt;
}

std::optional<std::u32string> FontLocator::missingGlyphs(const std::string& fontFile, std::string_view utf8) {
    // utf8::next throws on malformed text, which would leave the font open and SDL_ttf started;
    // checking first rules that out.
    if (!utf8::is_valid(utf8.begin(), utf8.end())) return std::nullopt;
    // SDL_ttf is shut down at the end only if it was started here, so fonts already open elsewhere
    // stay valid.
    const bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) return std::nullopt;
    std::optional<std::u32string> missing;
    if (TTF_Font* f = TTF_OpenFont(fontFile.c_str(), kProbeSize)) {
        // From here an empty result means that every character has a glyph, while nullopt means
        // the font did not open.
        missing.emplace();
        for (auto it = utf8.begin(); it != utf8.end();) {
            const auto c = static_cast<char32_t>(utf8::next(it, utf8.end()));
            if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) == 0 && missing->find(c) == std::u32string::npos) {
                missing->push_back(c);
            }
        }
        TTF_CloseFont(f);
    } else {
        logError("FontLocator: font '{}' does not open: {}", fontFile, TTF_GetError());
    }
    if (started) TTF_Quit();
    return missing;
}

}  // namespace engine
