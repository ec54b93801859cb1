/*
 * Holds the width table and default font settings in one shared instance, and turns markup into
 * elements with static functions that use none of that state. Parser() scans for "{", hands each
 * candidate body to readMark(), and collects the results in an ElementList, which splits lines and
 * joins text. Every reader answers nothing for input it does not fully accept, and that refusal is
 * what makes a broken mark appear as text.
 */
#include "native/ui/RichTextCreator.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "native/json/JsonFull.h"
#include "native/system/SystemHelpers.h"

namespace native {

namespace {

// The byte length of the UTF-8 character that starts with `lead`; 0 for a byte
// that cannot start one.
std::size_t utf8Length(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xE4, which starts "中", shifted right by 4
    // is 0xE, so 3 bytes. A continuation byte such as 0xB8 matches no pattern and gives 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool isOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    // The length promised by the first byte must be the whole text: "中" promises 3 and has 3,
    // while "ab" promises 1 and has 2. A 0 never matches, as the text is not empty here.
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
    // Filled aside and moved in at the end, so no width of the earlier table survives. An object
    // without one usable member still succeeds and leaves the table empty.
    std::unordered_map<std::string, float> widths;
    for (const auto& [key, value] : json->items()) {
        // is_number() has to come before get<double>(), which throws on a value of another type.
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

// readFontSize() also refuses more than three digits, so raising this limit alone changes nothing.
constexpr int kMaxFontSize = 999;

std::optional<std::uint32_t> readHexColour(std::string_view text) {
    // Exactly six digits, with no short form; "ff8000" becomes 0xff8000. The fixed length also
    // keeps the value within 24 bits.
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
    // The length is checked before the sum is built, so it cannot overflow. Leading zeros pass:
    // "007" is 7, while "0" and "1000" are refused.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxFontSize) return std::nullopt;
    return value;
}

// A whole number of up to six digits.
std::optional<int> readNumber(std::string_view text) {
    // Unlike readFontSize(), this accepts 0, so a frame may name action 0. Six digits stay far
    // below the limit of int.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// What one whole mark does.
struct Mark {
    enum class Kind { Colour, FontSize, Element };
    Kind kind = Kind::Colour;
    RichTextStyle style;      // the new current style, or the element's own style
    RichTextElement element;  // the element of the element form
};

std::optional<int> readBoxSide(std::string_view text) {
    return readFontSize(text);  // 1 to 999, like a font size
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The element form "t=KIND,key=value,...": txt is the last key and runs to
// the end of the body; the other keys may come in any order, once each.
std::optional<Mark> readElementForm(std::string_view body, RichTextStyle style) {
    // Indexes both kNames and values, so the names must stay in this order; kKeys is the count.
    enum Key { kT, kFs, kC, kTxt, kSrc, kEv, kData, kU, kDir, kAct, kId, kW, kH, kKeys };
    static constexpr std::string_view kNames[kKeys] = {"t",  "fs",  "c",   "txt", "src", "ev", "data",
                                                       "u",  "dir", "act", "id",  "w",   "h"};
    std::optional<std::string_view> values[kKeys];
    while (!body.empty()) {
        const std::size_t eq = body.find('=');
        // A part without "=" runs into the next key: in "t=image,foo,src=a" the second key reads
        // as "foo,src", which is unknown and refuses the mark.
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = body.substr(0, eq);
        body.remove_prefix(eq + 1);
        std::string_view value;
        if (key == "txt") {
            // Takes everything left, commas and "=" included: "t=label,txt=Hi,fs=30" has the text
            // "Hi,fs=30" and no font size.
            value = body;
            body = {};
        } else {
            const std::size_t comma = body.find(',');
            // Without a comma the count is npos, and substr() then takes the whole rest.
            value = body.substr(0, comma);
            body = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
        }
        int slot = -1;
        for (int k = 0; k < kKeys; ++k) {
            if (kNames[k] == key) slot = k;
        }
        // An unknown or repeated key refuses the whole mark instead of being skipped.
        if (slot < 0 || values[slot].has_value()) return std::nullopt;
        values[slot] = value;
    }
    // style is this function's own copy, so fs and c shape this element and leave the text after
    // it as it was.
    if (values[kFs]) {
        const auto size = readFontSize(*values[kFs]);
        if (!size) return std::nullopt;
        style.fontSize = *size;
    }
    if (values[kC]) {
        const auto colour = readHexColour(*values[kC]);
        if (!colour) return std::nullopt;
        style.colour = *colour;
    }
    // Which keys each kind takes (t always).
    const auto only = [&](std::initializer_list<Key> allowed) {
        // Starts at 1 because slot 0 is kT, which every kind has.
        for (int k = 1; k < kKeys; ++k) {
            if (!values[k]) continue;
            if (std::find(allowed.begin(), allowed.end(), static_cast<Key>(k)) == allowed.end()) return false;
        }
        return true;
    };
    Mark mark;
    mark.kind = Mark::Kind::Element;
    mark.style = style;
    RichTextElement& e = mark.element;
    e.style = style;
    const std::string_view kind = values[kT].value_or("");
    // An empty txt is accepted here, but Parser() then adds no element for it.
    if (kind == "label" && values[kTxt] && only({kFs, kC, kTxt})) {
        e.kind = RichTextElement::Kind::Text;
        e.text = std::string(*values[kTxt]);
        return mark;
    }
    if (kind == "image" && values[kSrc] && !values[kSrc]->empty() && only({kFs, kC, kSrc})) {
        e.kind = RichTextElement::Kind::Image;
        e.text = RichTextCreator::decodeValue(*values[kSrc]);
        return mark;
    }
    if (kind == "button" && values[kTxt] && values[kEv] && !values[kEv]->empty() &&
        only({kFs, kC, kTxt, kEv, kData, kU})) {
        if (values[kU] && *values[kU] != "0" && *values[kU] != "1") return std::nullopt;
        e.kind = RichTextElement::Kind::Button;
        e.text = std::string(*values[kTxt]);
        e.event = RichTextCreator::decodeValue(*values[kEv]);
        e.data = RichTextCreator::decodeValue(values[kData].value_or(""));
        // An absent u compares unequal to "1", so the button is not underlined.
        e.underline = values[kU] == "1";
        return mark;
    }
    // All five keys are required, and fs or c refuses the mark. The folder may be empty, the
    // action file may not.
    if (kind == "frame" && values[kDir] && values[kAct] && values[kId] && values[kW] && values[kH] &&
        only({kDir, kAct, kId, kW, kH})) {
        const auto id = readNumber(*values[kId]);
        const auto w = readBoxSide(*values[kW]);
        const auto h = readBoxSide(*values[kH]);
        if (!id || !w || !h || values[kAct]->empty()) return std::nullopt;
        e.kind = RichTextElement::Kind::Frame;
        e.text = RichTextCreator::decodeValue(*values[kDir]);
        e.actionFile = RichTextCreator::decodeValue(*values[kAct]);
        e.action = *id;
        e.width = *w;
        e.height = *h;
        return mark;
    }
    return std::nullopt;
}

// The mark whose body lies between the braces, or nothing when it is no
// whole mark.
std::optional<Mark> readMark(std::string_view body, RichTextStyle style) {
    // The first key picks the form, so "t" must lead an element: "{fs=20,t=label,txt=a}" is tried
    // as the font size "20,t=label,txt=a" and refused.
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
    // Cuts the text at line breaks and adds no empty text elements: "a\n\nb" gives Text "a",
    // NewLine, NewLine, Text "b". Empty input adds nothing.
    void text(std::string_view text, RichTextStyle style) {
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start) {
                // Joins on equal style, whatever mark stood between, so a colour mark that repeats
                // the current colour does not split the text. A line break, image, button or frame
                // does.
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
    void element(RichTextElement element) { out_.push_back(std::move(element)); }
    std::vector<RichTextElement> take() { return std::move(out_); }

private:
    std::vector<RichTextElement> out_;
};

}  // namespace

// The text from textStart up to pos is read but not yet added; it is added when a whole mark is
// found or the markup ends. With "Hi {c=ff0000}red" that gives "Hi " in the default style, then
// "red" in 0xff0000.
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
        // npos means no "}" is left and is kept, so later braces do not search to the end again.
        if (close != std::string_view::npos && close <= pos) close = markup.find('}', pos + 1);
        // A mark's body holds no "{": the bodies read never overlap, so a
        // long run of braces costs no more than its length.
        const std::size_t nextOpen = markup.find('{', pos + 1);
        // In "{x{c=ff0000}" the first "{" meets another at 2 before the "}" at 11, so it is text;
        // the second is whole, and "{x" is added ahead of it. npos as nextOpen is the largest
        // value, so the last "{" passes.
        const bool whole = close != std::string_view::npos && close < nextOpen;
        const std::optional<Mark> mark =
            whole ? readMark(markup.substr(pos + 1, close - pos - 1), current) : std::nullopt;
        if (!mark) {
            ++pos;  // not a whole mark: its "{" is text
            continue;
        }
        // Must come before current changes: this text stood ahead of the mark and keeps the old
        // style.
        list.text(markup.substr(textStart, pos - textStart), current);
        switch (mark->kind) {
            case Mark::Kind::Colour:
            case Mark::Kind::FontSize:
                current = mark->style;
                break;
            case Mark::Kind::Element:
                if (mark->element.kind == RichTextElement::Kind::Text) {
                    // A label goes through text() so that its line breaks are split and it joins
                    // neighbours of the same style. current stays unchanged.
                    list.text(mark->element.text, mark->style);
                } else {
                    list.element(mark->element);
                }
                break;
        }
        pos = close + 1;
        textStart = pos;
    }
    list.text(markup.substr(textStart), current);
    return list.take();
}

std::string RichTextCreator::encodeValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // "%" is escaped too, or a value that already holds "%2C" would come back as ",". "50%,x"
        // becomes "50%25%2Cx".
        if (c == '%' || c == ',' || c == '{' || c == '}') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            out += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// Works in one pass and does not look at a decoded character again: "%252C" gives "%2C", not ",".
// A "%" without two hex digits after it, as in "5%" or "%zz", is kept as typed.
std::string RichTextCreator::decodeValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const int hi = hexDigit(value[i + 1]);
            const int lo = hexDigit(value[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // Skips the two digits; the loop itself steps over the "%".
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

}  // namespace native
