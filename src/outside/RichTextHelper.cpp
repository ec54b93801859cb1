#include "outside/RichTextHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RichText.h"

namespace {

constexpr std::string_view kMarkOpen = "{c=";
constexpr std::size_t kHexDigits = 6;
// "{c=" + six digits + "}".
constexpr std::size_t kMarkLength = kMarkOpen.size() + kHexDigits + 1;

engine::Color3B colourOf(int rgb) {
    return engine::Color3B(static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
                           static_cast<std::uint8_t>(rgb & 0xff));
}

// The colour of a mark at pos, or false when no whole mark stands there.
bool readMark(std::string_view markup, std::size_t pos, int& rgb) {
    if (markup.compare(pos, kMarkOpen.size(), kMarkOpen) != 0) return false;
    if (pos + kMarkLength > markup.size() || markup[pos + kMarkLength - 1] != '}') return false;
    int value = 0;
    for (std::size_t i = 0; i < kHexDigits; ++i) {
        const char c = markup[pos + kMarkOpen.size() + i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    rgb = value;
    return true;
}

}  // namespace

RichLabel RichTextHelper::label(std::string text, int fontSize, int colour, int opacity) {
    return RichLabel{std::move(text), static_cast<float>(fontSize), colourOf(colour),
                     static_cast<std::uint8_t>(std::clamp(opacity, 0, 255))};
}

std::vector<RichTextHelper::Run> RichTextHelper::parse(std::string_view markup, engine::Color3B defaultColour) {
    std::vector<Run> runs;
    Run current{std::string(), defaultColour};
    for (std::size_t pos = 0; pos < markup.size();) {
        int rgb = 0;
        if (markup[pos] == '{' && readMark(markup, pos, rgb)) {
            if (!current.text.empty()) runs.push_back(current);
            current = Run{std::string(), colourOf(rgb)};
            pos += kMarkLength;
            continue;
        }
        current.text += markup[pos];
        ++pos;
    }
    if (!current.text.empty()) runs.push_back(std::move(current));
    return runs;
}

std::string RichTextHelper::plainText(std::string_view markup) {
    std::string out;
    for (const Run& run : parse(markup, engine::Color3B::WHITE)) out += run.text;
    return out;
}

std::shared_ptr<engine::RichText> RichTextHelper::create(const RichLabel& label, float width) {
    auto rich = engine::RichText::create();
    if (width > 0.0f) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({width, 0.0f});
    }
    int tag = 0;
    for (const Run& run : parse(label.markup, label.colour)) {
        rich->pushBackElement(
            engine::RichElementText::create(tag++, run.colour, label.opacity, run.text, "", label.fontSize));
    }
    return rich;
}

// ---- image ----
std::shared_ptr<engine::RichElement> RichTextHelper::image(std::string path) {
    return engine::RichElementImage::create(0, engine::Color3B::WHITE, 255, std::move(path));
}
// ---- end of image ----
