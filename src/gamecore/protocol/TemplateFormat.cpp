/*
 * Scans a template byte by byte, copying literal text and parsing each conversion into a Spec that
 * picks the integer, float or string formatter. The formatters split their result into a prefix
 * (sign or base mark) and a body, and hand both to one padding routine. Values are consumed
 * strictly in order. Any misfit throws, so the caller gets a finished text or none, not a
 * half-filled one.
 */
#include "gamecore/protocol/TemplateFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// One parsed conversion. The width defaults to 0, which pads nothing, while precision needs -1 for
// "none" because %.0d and %d give different results for zero.
struct Spec {
    bool left = false;   // '-'
    bool plus = false;   // '+'
    bool space = false;  // ' '
    bool alt = false;    // '#'
    bool zero = false;   // '0'
    int width = 0;
    int precision = -1;  // none given
    char type = 0;
    std::size_t index = 0;  // the conversion's number, from 1
};

std::string describe(const Spec& s) {
    return fmt::format("conversion {} (%{})", s.index, s.type);
}

// Being noreturn lets integerOperand end in this call without a return value.
[[noreturn]] void wrongKind(const Spec& s, std::string_view wanted, const Value& v) {
    throw TemplateFormatError(fmt::format("{} takes {}, not a {}", describe(s), wanted, v.kindName()));
}

// Keeps control and non-ASCII bytes out of the error text: the byte E5 is shown as \xe5.
std::string printable(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return std::string(1, c);
    return fmt::format("\\x{:02x}", u);
}

// The text, padded to the width: on the right for '-', with zeros between the
// sign and the digits for '0' where that applies, else with spaces on the left.
void pad(std::string& out, std::string_view prefix, std::string_view body, const Spec& s, bool zeroPadding) {
    // Lengths are counted in bytes, so a three-byte UTF-8 character uses up three of the width.
    const std::size_t length = prefix.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(s.width);
    if (width <= length) {
        out += prefix;
        out += body;
        return;
    }
    const std::size_t fill = width - length;
    // Tested before the zero flag, so '-' wins when both are given.
    if (s.left) {
        out += prefix;
        out += body;
        out.append(fill, ' ');
    } else if (s.zero && zeroPadding) {
        // The prefix goes out before the zeros: -5 under %05d has prefix "-" and body "5", leaving
        // a fill of 3 and giving "-0005".
        out += prefix;
        out.append(fill, '0');
        out += body;
    } else {
        out.append(fill, ' ');
        out += prefix;
        out += body;
    }
}

// An integer conversion's operand: its sign and magnitude, and its 64 bits
// (two's complement for a negative number).
struct Integer {
    bool negative = false;
    std::uint64_t magnitude = 0;
    std::uint64_t bits = 0;
};

Integer fromSigned(std::int64_t n) {
    Integer i;
    i.negative = n < 0;
    i.bits = static_cast<std::uint64_t>(n);
    // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude 2^63 has no
    // positive int64 counterpart.
    i.magnitude = i.negative ? ~i.bits + 1 : i.bits;
    return i;
}

Integer integerOperand(const Spec& s, const Value& v) {
    if (v.isInteger()) {
        if (v.isBigUnsigned()) return Integer{false, v.asUInt64(), v.asUInt64()};
        return fromSigned(v.asInt64());
    }
    if (v.isDouble()) {
        const double d = v.asDouble();
        // The range test must come before the casts below, since converting an out-of-range double
        // to an integer is undefined. The limits are -2^63 inclusive and 2^64 exclusive.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 18446744073709551616.0) {
            throw TemplateFormatError(fmt::format("{} takes an integer; {} has no integer value", describe(s), d));
        }
        // From 2^63 up the value no longer fits int64 and has to go through the unsigned type.
        if (d >= 9223372036854775808.0) {
            const auto u = static_cast<std::uint64_t>(d);
            return Integer{false, u, u};
        }
        return fromSigned(static_cast<std::int64_t>(d));
    }
    wrongKind(s, "an integer", v);
}

void formatInteger(std::string& out, const Spec& s, const Value& v) {
    const Integer n = integerOperand(s, v);
    const bool isSigned = s.type == 'd' || s.type == 'i';
    // Signed types print the magnitude and add the sign later; the others print the raw bits. So
    // -1 gives "-1" for %d but "ffffffffffffffff" for %x.
    const std::uint64_t value = isSigned ? n.magnitude : n.bits;
    const int base = (s.type == 'x' || s.type == 'X') ? 16 : s.type == 'o' ? 8 : 10;

    // Ample for the longest case, a 64-bit value in octal with 22 digits, so the conversion result
    // needs no error check.
    std::array<char, 64> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value, base);
    std::string digits(buf.data(), result.ptr);
    if (s.type == 'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    if (s.precision >= 0) {
        // Zero with precision 0 has no digits at all; with precision 3, 7 becomes "007".
        if (s.precision == 0 && value == 0) digits.clear();
        if (digits.size() < static_cast<std::size_t>(s.precision)) {
            digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
        }
    }
    std::string prefix;
    if (isSigned) {
        if (n.negative) {
            prefix = "-";
        } else if (s.plus) {
            prefix = "+";
        } else if (s.space) {
            prefix = " ";
        }
    } else if (s.alt && s.type == 'o' && (digits.empty() || digits.front() != '0')) {
        // Runs after the precision step, so a zero already put in front by the precision is not
        // doubled, and an empty digit string becomes "0".
        digits.insert(0, 1, '0');
    } else if (s.alt && base == 16 && value != 0) {
        prefix = s.type == 'X' ? "0X" : "0x";
    }
    // An explicit precision turns zero padding off: 7 under %05.3d gives two spaces and "007".
    pad(out, prefix, digits, s, s.precision < 0);
}

void formatFloat(std::string& out, const Spec& s, const Value& v) {
    if (!v.isNumber()) wrongKind(s, "a number", v);
    const double d = v.asDouble();
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(s.type)));
    const std::chars_format style = lower == 'f'   ? std::chars_format::fixed
                                    : lower == 'e' ? std::chars_format::scientific
                                                   : std::chars_format::general;
    // The longest: 309 integer digits, the point and 99 decimals.
    std::array<char, 512> buf{};
    // Six is the default precision, as in printf. With at most two precision digits accepted, even
    // the largest double in fixed style fits the buffer.
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), d, style, s.precision < 0 ? 6 : s.precision);
    if (result.ec != std::errc{}) throw TemplateFormatError(fmt::format("{}: the number does not fit", describe(s)));
    std::string body(buf.data(), result.ptr);
    if (s.type != lower) {
        std::transform(body.begin(), body.end(), body.begin(),
                       [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    }
    std::string prefix;
    // The sign is moved from the body to the prefix so that zero padding lands behind it: 3.14159
    // under %+08.2f gives "+0003.14".
    if (!body.empty() && body.front() == '-') {
        prefix = "-";
        body.erase(0, 1);
    } else if (s.plus) {
        prefix = "+";
    } else if (s.space) {
        prefix = " ";
    }
    // Infinity and NaN are padded with spaces, since zeros in front of "inf" would make no number.
    pad(out, prefix, body, s, std::isfinite(d));
}

void formatString(std::string& out, const Spec& s, const Value& v) {
    std::string text;
    if (v.isString()) {
        text = v.asString();
    } else if (v.isNumber()) {
        text = v.toString();
    } else {
        wrongKind(s, "a string or a number", v);
    }
    // The byte at the cut is the first one dropped; while it is a UTF-8 continuation byte, the cut
    // moves back. Two three-byte characters under %.4s are cut at 3 and keep the first character
    // whole.
    if (s.precision >= 0 && static_cast<std::size_t>(s.precision) < text.size()) {
        std::size_t cut = static_cast<std::size_t>(s.precision);
        // Never in the middle of a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    pad(out, "", text, s, false);
}

// Up to two digits at `at`; fails on a third.
int readNumber(std::string_view text, std::size_t& at, std::size_t index, std::string_view what) {
    // No digits at all yields 0, so "%.f" means precision 0. The position is advanced past the
    // digits for the caller.
    int n = 0;
    int digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        if (++digits > 2)
            throw TemplateFormatError(fmt::format("conversion {}: the {} has more than two digits", index, what));
        n = n * 10 + (text[at] - '0');
        ++at;
    }
    return n;
}

}  // namespace

std::string formatTemplate(std::string_view text, const std::vector<Value>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    // Counts the values consumed so far; plus one, it is also the conversion number in error
    // messages.
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (at == text.size()) throw TemplateFormatError("the template ends in a lone '%'");
        if (text[at] == '%') {
            out += '%';
            ++at;
            continue;
        }
        Spec s;
        s.index = next + 1;
        // Flags may come in any order and repeat. A leading 0 is taken here, which leaves 5 as the
        // width in "%05d".
        for (; at < text.size(); ++at) {
            const char f = text[at];
            if (f == '-') {
                s.left = true;
            } else if (f == '+') {
                s.plus = true;
            } else if (f == ' ') {
                s.space = true;
            } else if (f == '#') {
                s.alt = true;
            } else if (f == '0') {
                s.zero = true;
            } else {
                break;
            }
        }
        s.width = readNumber(text, at, s.index, "width");
        if (at < text.size() && text[at] == '.') {
            ++at;
            s.precision = readNumber(text, at, s.index, "precision");
        }
        if (at == text.size()) throw TemplateFormatError(fmt::format("conversion {} has no type", s.index));
        s.type = text[at++];
        // A length modifier such as the 'l' of "%ld" lands here as the type and is refused.
        const bool known = std::string_view("diuxXofFeEgGs").find(s.type) != std::string_view::npos;
        if (!known) {
            throw TemplateFormatError(
                fmt::format("conversion {}: '{}' is no conversion this formatter knows", s.index, printable(s.type)));
        }
        // Checked before the value is taken, so a template asking for more than it was given
        // throws instead of reading past the end.
        if (next >= args.size()) {
            throw TemplateFormatError(fmt::format("{} has no value: {} given", describe(s), args.size()));
        }
        const Value& v = args[next++];
        switch (s.type) {
            case 's':
                formatString(out, s, v);
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
                formatFloat(out, s, v);
                break;
            // The type check above leaves just d, i, u, x, X and o for this branch.
            default:
                formatInteger(out, s, v);
                break;
        }
    }
    return out;
}
