// Utils: key counts, UTF-8 cuts, form encoding, enumeration tables, the
// tagged-text parser, colour-coded cuts and the rich-text escape.
#include <fmt/format.h>

#include "common/utils/Utils.h"
#include "common/utils/Value.h"

namespace {

// Explicit ranges keep the answer independent of the C locale; the bytes of multi-byte UTF-8
// characters never match.
bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isLabelChar(unsigned char c) {
    return isAsciiAlnum(c) || c == ':';
}

bool isSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// An empty text counts as blank.
bool isBlank(std::string_view text) {
    for (unsigned char c : text) {
        if (!isSpace(c)) return false;
    }
    return true;
}

// One tag found in a tagged text.
struct Tag {
    std::size_t begin = 0;  // the "<"
    std::size_t end = 0;    // one past the ">"
    bool closing = false;
    bool empty = false;
    // Both views point into the parsed text, so a Tag must not outlive it.
    std::string_view label;
    std::string_view attributes;
};

// The next tag at or after `from`: "<", an optional "/", a label of letters,
// digits and colons, any attribute text, an optional "/", ">".
std::optional<Tag> nextTag(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t i = at + 1;
        Tag tag;
        tag.begin = at;
        if (i < text.size() && text[i] == '/') {
            tag.closing = true;
            ++i;
        }
        const std::size_t labelStart = i;
        while (i < text.size() && isLabelChar(static_cast<unsigned char>(text[i]))) ++i;
        // A "<" with no label behind it, as in "a < b", is no tag and stays part of the
        // surrounding text.
        if (i == labelStart) continue;
        // The first ">" ends the tag, even inside a quoted value. encodeChatTextAttri writes that
        // character as "&5D", which keeps it out of attribute text.
        const std::size_t close = text.find('>', i);
        // No ">" after this label means none after any later "<" either.
        if (close == std::string_view::npos) return std::nullopt;
        tag.label = text.substr(labelStart, i - labelStart);
        std::string_view attributes = text.substr(i, close - i);
        // The slash of "<br/>" ends up at the end of the attribute text, since it is no label
        // character; it is removed so that only attributes remain.
        if (!attributes.empty() && attributes.back() == '/') {
            tag.empty = true;
            attributes.remove_suffix(1);
        }
        tag.attributes = attributes;
        tag.end = close + 1;
        return tag;
    }
    return std::nullopt;
}

void appendText(TagElement& parent, std::string_view text) {
    // Whitespace between tags makes no node, but a text with anything else in it keeps its leading
    // and trailing spaces.
    if (text.empty() || isBlank(text)) return;
    TagElement node;
    node.text = std::string(text);
    parent.children.push_back(std::move(node));
}

}  // namespace

std::size_t Utils::getTableCount(const Value& table) {
    // Value::size also counts the bytes of a string, so the kind is checked first and a string
    // gives 0.
    if (table.isList() || table.isMap()) return table.size();
    return 0;
}

std::string Utils::truncateUTF8String(std::string_view text, std::int64_t n) {
    if (n <= 0) return {};
    // Byte n + 1 (counted from 1) is text[n]; a continuation byte there means
    // the n-th byte sits inside a character.
    auto cut = static_cast<std::uint64_t>(n);
    // Returning here also keeps the index text[cut] below in range.
    if (cut >= text.size()) return std::string(text);
    while (cut > 0) {
        const auto byte = static_cast<unsigned char>(text[cut]);
        // Bytes 0x80 to 0xBF continue a character, so the cut moves back to the byte that starts
        // it and the whole character is dropped. "a中" is the bytes 61 E4 B8 AD; with n = 3 the cut
        // goes 3, 2, 1 and leaves "a".
        if (byte < 0x80 || byte > 0xBF) break;
        --cut;
    }
    return std::string(text.substr(0, cut));
}

std::optional<std::string> Utils::urlencode(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    for (char ch : *text) {
        // As a signed char, a byte above 0x7F would be negative and would not format as two hex
        // digits.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            // A line break is sent as CR LF, the form used in form-encoded data.
            out += "%0D%0A";
        } else if (c == ' ') {
            out += '+';
        } else if (isAsciiAlnum(c)) {
            out += ch;
        } else {
            // Everything but ASCII letters and digits is escaped, punctuation included: "-"
            // becomes "%2D".
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

std::map<std::string, int, std::less<>> Utils::CreatEnumTable(const std::vector<std::string>& list, int start) {
    std::map<std::string, int, std::less<>> table;
    int position = 0;
    // Numbering begins at start + 1: {"a", "b"} with start 0 gives a = 1 and b = 2. A repeated
    // name keeps its last number, and the earlier one is left unused.
    for (const auto& value : list) table[value] = start + ++position;
    return table;
}

std::map<std::string, std::string, std::less<>> Utils::parseargs(std::string_view text) {
    std::map<std::string, std::string, std::less<>> args;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && isAsciiAlnum(static_cast<unsigned char>(text[j]))) ++j;
        // The name, "=" and the opening quote must touch; a space around "=" means no match. j + 1
        // is checked against the size before text[j + 1] is read.
        if (j > i && j + 1 < text.size() && text[j] == '=' && (text[j + 1] == '"' || text[j + 1] == '\'')) {
            const char quote = text[j + 1];
            const std::size_t valueStart = j + 2;
            // The value runs to the next quote of the same sort, so a double-quoted value may hold
            // single quotes and the reverse.
            const std::size_t valueEnd = text.find(quote, valueStart);
            if (valueEnd != std::string_view::npos) {
                args[std::string(text.substr(i, j - i))] = std::string(text.substr(valueStart, valueEnd - valueStart));
                i = valueEnd + 1;
                continue;
            }
        }
        // After a failed match the scan moves by one character only, so a name can start in the
        // middle of a word: a-b="1" stores "b".
        ++i;
    }
    return args;
}

// Builds the tree with a stack of open elements: "<a>x<b/></a>" returns one element a, whose
// children are the text x and the empty element b. Tags that do not pair up throw TagParseError.
std::vector<TagElement> Utils::collect(std::string_view text) {
    // stack.front() is the root list; the current element is the back.
    std::vector<TagElement> stack(1);
    std::size_t pos = 0;
    while (auto tag = nextTag(text, pos)) {
        // The text before the tag belongs to the element open until now, so it is added before the
        // stack changes.
        appendText(stack.back(), text.substr(pos, tag->begin - pos));
        if (tag->empty) {
            TagElement element;
            element.label = std::string(tag->label);
            element.xarg = parseargs(tag->attributes);
            element.empty = true;
            stack.back().children.push_back(std::move(element));
        } else if (!tag->closing) {
            TagElement element;
            element.label = std::string(tag->label);
            element.xarg = parseargs(tag->attributes);
            // An opened element lives on the stack and joins its parent only when its closing tag
            // arrives, complete with its children.
            stack.push_back(std::move(element));
        } else {
            // The root list must stay on the stack; popping it would leave the later back() calls
            // without an element.
            if (stack.size() <= 1) throw TagParseError(fmt::format("nothing to close with {}", tag->label));
            TagElement closed = std::move(stack.back());
            stack.pop_back();
            if (closed.label != tag->label) {
                throw TagParseError(fmt::format("trying to close {} with {}", closed.label, tag->label));
            }
            // After the pop the back of the stack is the parent of the closed element.
            stack.back().children.push_back(std::move(closed));
        }
        pos = tag->end;
    }
    appendText(stack.back(), text.substr(pos));
    // Anything above the root was never closed; the innermost such element is named in the error.
    if (stack.size() > 1) throw TagParseError(fmt::format("unclosed {}", stack.back().label));
    return std::move(stack.front().children);
}

// The limit counts bytes of visible text, and colour codes cost nothing: "#cFF0000hello" with
// length 3 gives the text "#cFF0000hel" and the length 3.
CutText Utils::get_str_by_length(std::string_view text, std::size_t length) {
    constexpr std::size_t kCodeBytes = 8;  // "#" and seven characters
    // A "#" with at least seven bytes after it counts as a code, whatever those bytes are; closer
    // to the end it is ordinary text.
    auto codeAt = [&](std::size_t at) { return text[at] == '#' && text.size() - at >= kCodeBytes; };
    CutText out;
    // Codes wait for the text they colour: a code whose text is cut away goes too.
    std::string pendingCodes;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (codeAt(pos)) {
            pendingCodes += text.substr(pos, kCodeBytes);
            pos += kCodeBytes;
            continue;
        }
        std::size_t next = pos;
        while (next < text.size() && !codeAt(next)) ++next;
        const std::string_view piece = text.substr(pos, next - pos);
        // What is kept never exceeds the room left, so out.length stays within `length` and this
        // subtraction cannot wrap.
        const std::size_t room = length - out.length;
        const bool fits = piece.size() <= room;
        const std::string kept = fits ? std::string(piece) : truncateUTF8String(piece, static_cast<std::int64_t>(room));
        // Nothing is kept when the room is zero or too small for the first character; the codes
        // then stay pending and are dropped by the return below.
        if (!kept.empty()) {
            out.text += pendingCodes;
            pendingCodes.clear();
            out.text += kept;
            out.length += kept.size();
        }
        if (!fits) return out;
        pos = next;
    }
    // Reached only when the whole text fitted, so codes at its very end are kept.
    out.text += pendingCodes;
    return out;
}

namespace {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string Utils::encodeChatTextAttri(std::string_view text) {
    // None of the three replacements contains a space or an angle bracket, so no pass disturbs the
    // work of another: "a <b>" gives "a&20&5Bb&5D".
    return replaceAll(replaceAll(replaceAll(std::string(text), " ", "&20"), "<", "&5B"), ">", "&5D");
}

std::string Utils::decodeChatTextAttri(std::string_view text) {
    return replaceAll(replaceAll(replaceAll(std::string(text), "&20", " "), "&5B", "<"), "&5D", ">");
}

std::string Utils::escapeRichText(std::string_view text) {
    std::string out;
    // Each brace grows from one byte to three, so the reservation is only a starting size.
    out.reserve(text.size());
    for (char c : text) {
        if (c == '{') {
            out += "\xEF\xBD\x9B";  // U+FF5B FULLWIDTH LEFT CURLY BRACKET
        } else if (c == '}') {
            out += "\xEF\xBD\x9D";  // U+FF5D FULLWIDTH RIGHT CURLY BRACKET
        } else {
            out += c;
        }
    }
    return out;
}
