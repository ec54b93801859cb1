#include "native/ui/RichTextCreator.h"

#include <string>

#include "native/json/JsonFull.h"
#include "native/system/SystemHelpers.h"

namespace native {

namespace {

// The byte length of the UTF-8 character that starts with `lead`; 0 for a byte
// that cannot start one.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool isOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    return utf8Length(static_cast<unsigned char>(text.front())) == text.size();
}

}  // namespace

RichTextCreator& RichTextCreator::getInstance() {
    static RichTextCreator creator;
    return creator;
}

bool RichTextCreator::loadFontWidthTable(const std::string& path) {
    std::string error;
    auto json = readJsonFile(path, &error);
    if (!json || !json->is_object()) {
        SystemHelpers::log("[ERROR] RichTextCreator: the font width table " + path +
                               " is not readable: " + (error.empty() ? std::string("not a JSON object") : error),
                           kLogRed);
        return false;
    }
    std::unordered_map<std::string, float> widths;
    for (const auto& [key, value] : json->items()) {
        if (!isOneCharacter(key) || !value.is_number() || value.get<double>() < 0.0) continue;
        widths[key] = value.get<float>();
    }
    widths_ = std::move(widths);
    return true;
}

std::optional<float> RichTextCreator::getCharWidth(std::string_view character) const {
    auto it = widths_.find(std::string(character));
    if (it == widths_.end()) return std::nullopt;
    return it->second;
}

void RichTextCreator::resetForTests() {
    widths_.clear();
    fontSize_ = 20;
    font_.clear();
}

}  // namespace native
