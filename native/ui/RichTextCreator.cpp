#include "native/ui/RichTextCreator.h"

#include <algorithm>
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
    state_.widths = std::move(widths);
    return true;
}

std::optional<float> RichTextCreator::getCharWidth(std::string_view character) const {
    auto it = state_.widths.find(std::string(character));
    if (it == state_.widths.end()) return std::nullopt;
    return it->second;
}

}  // namespace native

namespace native {

namespace {

constexpr int kMaxFontSize = 999;

std::optional<std::uint32_t> readHexColour(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<int> readFontSize(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxFontSize) return std::nullopt;
    return value;
}

// What one whole mark does.
struct Mark {
    enum class Kind { Colour, FontSize, Label, Image };
    Kind kind = Kind::Colour;
    RichTextStyle style;  // the new current style, or the label's own style
    std::string text;     // the label's text or the image's path
};

// The element form "t=KIND,key=value,...": txt is the last key and runs to
// the end of the body; the other keys may come in any order, once each.
std::optional<Mark> readElementForm(std::string_view body, RichTextStyle style) {
    Mark mark;
    std::optional<std::string_view> kind, fs, c, txt, src;
    while (!body.empty()) {
        const std::size_t eq = body.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = body.substr(0, eq);
        body.remove_prefix(eq + 1);
        std::string_view value;
        if (key == "txt") {
            value = body;
            body = {};
        } else {
            const std::size_t comma = body.find(',');
            value = body.substr(0, comma);
            body = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
        }
        std::optional<std::string_view>* slot = nullptr;
        if (key == "t") slot = &kind;
        if (key == "fs") slot = &fs;
        if (key == "c") slot = &c;
        if (key == "txt") slot = &txt;
        if (key == "src") slot = &src;
        if (slot == nullptr || slot->has_value()) return std::nullopt;
        *slot = value;
    }
    if (fs) {
        const auto size = readFontSize(*fs);
        if (!size) return std::nullopt;
        style.fontSize = *size;
    }
    if (c) {
        const auto colour = readHexColour(*c);
        if (!colour) return std::nullopt;
        style.colour = *colour;
    }
    mark.style = style;
    if (kind == "label" && txt && !src) {
        mark.kind = Mark::Kind::Label;
        mark.text = std::string(*txt);
        return mark;
    }
    if (kind == "image" && src && !src->empty() && !txt) {
        mark.kind = Mark::Kind::Image;
        mark.text = std::string(*src);
        return mark;
    }
    return std::nullopt;
}

// The mark whose body lies between the braces, or nothing when it is no
// whole mark.
std::optional<Mark> readMark(std::string_view body, RichTextStyle style) {
    if (body.starts_with("c=")) {
        const auto colour = readHexColour(body.substr(2));
        if (!colour) return std::nullopt;
        style.colour = *colour;
        return Mark{Mark::Kind::Colour, style, {}};
    }
    if (body.starts_with("fs=")) {
        const auto size = readFontSize(body.substr(3));
        if (!size) return std::nullopt;
        style.fontSize = *size;
        return Mark{Mark::Kind::FontSize, style, {}};
    }
    if (body.starts_with("t=")) return readElementForm(body, style);
    return std::nullopt;
}

class ElementList {
public:
    void text(std::string_view text, RichTextStyle style) {
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start) {
                if (!out_.empty() && out_.back().kind == RichTextElement::Kind::Text && out_.back().style == style) {
                    out_.back().text.append(text.substr(start, end - start));
                } else {
                    out_.push_back({RichTextElement::Kind::Text, std::string(text.substr(start, end - start)), style});
                }
            }
            if (end == text.size()) break;
            out_.push_back({RichTextElement::Kind::NewLine, {}, style});
            start = end + 1;
        }
    }
    void image(std::string path, RichTextStyle style) {
        out_.push_back({RichTextElement::Kind::Image, std::move(path), style});
    }
    std::vector<RichTextElement> take() { return std::move(out_); }

private:
    std::vector<RichTextElement> out_;
};

}  // namespace

std::vector<RichTextElement> RichTextCreator::Parser(std::string_view markup, RichTextStyle defaults) {
    ElementList list;
    RichTextStyle current = defaults;
    std::size_t textStart = 0;
    std::size_t pos = 0;
    // The first "}" at or after pos + 1, found once for every "{" before it.
    std::size_t close = 0;
    while (pos < markup.size()) {
        if (markup[pos] != '{') {
            ++pos;
            continue;
        }
        if (close != std::string_view::npos && close <= pos) close = markup.find('}', pos + 1);
        // A mark's body holds no "{": the bodies read never overlap, so a
        // long run of braces costs no more than its length.
        const std::size_t nextOpen = markup.find('{', pos + 1);
        const bool whole = close != std::string_view::npos && close < nextOpen;
        const std::optional<Mark> mark =
            whole ? readMark(markup.substr(pos + 1, close - pos - 1), current) : std::nullopt;
        if (!mark) {
            ++pos;  // not a whole mark: its "{" is text
            continue;
        }
        list.text(markup.substr(textStart, pos - textStart), current);
        switch (mark->kind) {
            case Mark::Kind::Colour:
            case Mark::Kind::FontSize:
                current = mark->style;
                break;
            case Mark::Kind::Label:
                list.text(mark->text, mark->style);
                break;
            case Mark::Kind::Image:
                list.image(mark->text, mark->style);
                break;
        }
        pos = close + 1;
        textStart = pos;
    }
    list.text(markup.substr(textStart), current);
    return list.take();
}

}  // namespace native
