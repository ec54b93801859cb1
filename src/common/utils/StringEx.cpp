/*
 * Splits texts and paths, writes numbers as text and reads whole numbers back. Splitting first
 * parses the separator into a small matcher, then walks the text from match to match; the other
 * operations are independent of it and of each other. Nothing is kept between calls.
 */
#include <cmath>
#include "common/utils/StringEx.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// A separator of the split: a literal run, or a set of single characters.
struct Separator {
    bool isSet = false;
    std::string chars;

    static Separator parse(std::string_view sep) {
        Separator s;
        // A set needs at least one character between the brackets, so "[]" is matched literally.
        if (sep.size() > 2 && sep.front() == '[' && sep.back() == ']') {
            s.isSet = true;
            std::string_view body = sep.substr(1, sep.size() - 2);
            for (size_t i = 0; i < body.size(); ++i) {
                // The escape lets a set hold its own special characters: "[%]]" matches "]". A "%"
                // that ends the set stands for itself.
                if (body[i] == '%' && i + 1 < body.size()) ++i;
                s.chars.push_back(body[i]);
            }
        } else {
            s.chars = std::string(sep);
        }
        return s;
    }

    // Position and length of the first match at or after `from`.
    std::pair<size_t, size_t> find(std::string_view text, size_t from) const {
        if (isSet) return {text.find_first_of(chars, from), 1};
        return {text.find(chars, from), chars.size()};
    }
};

}  // namespace

std::vector<std::string> stringEX::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.emplace_back(text);
        return pieces;
    }
    const Separator sep = Separator::parse(separator);
    size_t from = 0;
    while (from <= text.size()) {
        auto [at, len] = sep.find(text, from);
        if (at == std::string_view::npos) {
            if (from < text.size()) pieces.emplace_back(text.substr(from));
            break;
        }
        // A match right at the start position leaves nothing between separators. For "a,,b" the
        // matches at 1 and 2 give "a" and then no piece, and the rest from 3 gives "b".
        if (at > from) pieces.emplace_back(text.substr(from, at - from));
        from = at + len;
    }
    return pieces;
}

stringEX::PathParts stringEX::splitpath(std::string_view path) {
    PathParts parts;
    const size_t slash = path.find_last_of("/\\");
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    parts.dir = std::string(path.substr(0, nameStart));
    parts.name = std::string(path.substr(nameStart));
    // The dot is sought in the name alone, so a dot in a folder does not count: "a.b/c" has no
    // extension, and "a/b.tar.gz" has "gz".
    const size_t dot = parts.name.find_last_of('.');
    if (dot != std::string::npos) parts.ext = parts.name.substr(dot + 1);
    return parts;
}

std::string stringEX::numberText(double value) {
    // Fourteen digits hide binary rounding noise: 0.1 + 0.2 is written as "0.3".
    return fmt::format("{:.14g}", value);
}

std::string stringEX::figureText(double value) {
    if (!std::isfinite(value)) return "0";
    // Below 1e15 the cast to long long is exact and in range; it also turns -0.0 into "0".
    if (value == std::floor(value) && std::fabs(value) < 1e15) return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);
}

std::optional<std::int64_t> stringEX::wholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, which refuses "42x"; a number too large for
    // 64 bits sets ec.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
