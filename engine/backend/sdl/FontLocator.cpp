#include "engine/backend/sdl/FontLocator.h"

#include <filesystem>
#include <system_error>

#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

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
        if (auto found = ResourceFiles::findConfigured(setting)) return *found;
    }
    for (const auto& c : list) {
        if (isFile(c)) return c;
    }
    return {};
}

}  // namespace engine
