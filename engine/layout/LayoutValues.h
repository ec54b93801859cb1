// Reading typed values out of layout JSON, private to the layout loader.
// Each reader throws ValueError with what it expected; the caller adds where.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

namespace engine::layout_detail {

// `expected` holds a noun phrase such as "a number", so whoever catches it can fit it into a
// longer message.
struct ValueError {
    std::string expected;
};

// Numeric strings and booleans are refused rather than converted. The finite check runs on the
// double, before it is narrowed to float.
inline float numberOf(const nlohmann::json& v) {
    if (!v.is_number()) throw ValueError{"a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw ValueError{"a finite number"};
    return static_cast<float>(d);
}

inline int intOf(const nlohmann::json& v) {
    // A float spelling of a whole number passes too: 3.0 equals its own floor, while 3.5 does not
    // and is refused.
    if (!v.is_number_integer() && !(v.is_number() && std::floor(v.get<double>()) == v.get<double>())) {
        throw ValueError{"a whole number"};
    }
    const double d = v.get<double>();
    // The range is tested while the value is still a double, because casting a double outside
    // int's range is undefined. Infinity equals its own floor, so it gets past the check above and
    // is stopped here.
    if (d < -2147483648.0 || d > 2147483647.0) throw ValueError{"a whole number in range"};
    return static_cast<int>(d);
}

inline bool boolOf(const nlohmann::json& v) {
    if (!v.is_boolean()) throw ValueError{"true or false"};
    return v.get<bool>();
}

inline std::string stringOf(const nlohmann::json& v) {
    if (!v.is_string()) throw ValueError{"a string"};
    return v.get<std::string>();
}

// [x, y] or {"x": .., "y": ..}.
inline Vec2 vec2Of(const nlohmann::json& v) {
    if (v.is_array() && v.size() == 2) return {numberOf(v[0]), numberOf(v[1])};
    // The size test refuses extra keys, so {"x": 1, "y": 2, "z": 3} is an error instead of
    // silently losing z.
    if (v.is_object() && v.contains("x") && v.contains("y") && v.size() == 2)
        return {numberOf(v["x"]), numberOf(v["y"])};
    throw ValueError{"a point [x, y]"};
}

// [w, h] or {"width": .., "height": ..}; neither may be negative.
inline Size sizeOf(const nlohmann::json& v) {
    Size s;
    if (v.is_array() && v.size() == 2) {
        s = {numberOf(v[0]), numberOf(v[1])};
    } else if (v.is_object() && v.contains("width") && v.contains("height") && v.size() == 2) {
        s = {numberOf(v["width"]), numberOf(v["height"])};
    } else {
        throw ValueError{"a size [width, height]"};
    }
    // Both spellings meet here, so the sign rule is written once. Zero sides are allowed.
    if (s.width < 0 || s.height < 0) throw ValueError{"a size without negative sides"};
    return s;
}

// A number (both axes) or [x, y].
inline Vec2 scaleOf(const nlohmann::json& v) {
    if (v.is_number()) {
        const float s = numberOf(v);
        return {s, s};
    }
    // vec2Of would report a point, or a bad number inside it; the error is replaced so the message
    // also mentions the single-number form.
    try {
        return vec2Of(v);
    } catch (const ValueError&) {
        throw ValueError{"a scale (a number or [x, y])"};
    }
}

// [x, y, width, height].
inline Rect rectOf(const nlohmann::json& v) {
    if (v.is_array() && v.size() == 4) {
        const Rect r(numberOf(v[0]), numberOf(v[1]), numberOf(v[2]), numberOf(v[3]));
        if (r.size.width < 0 || r.size.height < 0) throw ValueError{"a rectangle without negative sides"};
        return r;
    }
    throw ValueError{"a rectangle [x, y, width, height]"};
}

// intOf runs first, so 128.0 is accepted and 0.5 fails as not whole. The range check must come
// before the cast, which would wrap 256 to 0.
inline std::uint8_t channelOf(const nlohmann::json& v) {
    const int c = intOf(v);
    if (c < 0 || c > 255) throw ValueError{"colour channels from 0 to 255"};
    return static_cast<std::uint8_t>(c);
}

// Returns 0 to 15 for a digit in either case, or -1 for any other character, which color4Of tests
// for.
inline int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
inline Color4B color4Of(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            std::uint8_t c[4] = {0, 0, 0, 255};
            // Each pass reads the two digits after position i and fills channel i / 2. "#ff8000"
            // gives 15 * 16 + 15 = 255, then 128, then 0, and alpha keeps its preset 255; the
            // nine-character form runs a fourth pass that overwrites alpha.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = hexDigit(s[i + 1]);
                const int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) throw ValueError{"a colour \"#rrggbb\""};
                c[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
            }
            return {c[0], c[1], c[2], c[3]};
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        return {channelOf(v[0]), channelOf(v[1]), channelOf(v[2]), v.size() == 4 ? channelOf(v[3]) : std::uint8_t{255}};
    }
    throw ValueError{"a colour (\"#rrggbb\" or [r, g, b])"};
}

// Accepts the same spellings as color4Of. A given alpha must still be valid, but is then dropped.
inline Color3B color3Of(const nlohmann::json& v) {
    return color4Of(v).rgb();
}

inline TextureResType imageTypeOf(const nlohmann::json& v) {
    // A value that is not a string ends in the same error as an unknown word.
    const std::string s = v.is_string() ? v.get<std::string>() : std::string();
    if (s == "file") return TextureResType::File;
    if (s == "frame") return TextureResType::Frame;
    throw ValueError{"\"file\" or \"frame\""};
}

// Matching is exact and case-sensitive, and the first pair with the name wins. On failure the
// message is built from the same list, for example: one of "left", "right".
template <typename E>
E enumOf(const nlohmann::json& v, std::initializer_list<std::pair<std::string_view, E>> names) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (const auto& [name, value] : names) {
            if (name == s) return value;
        }
    }
    std::string expected = "one of";
    bool first = true;
    for (const auto& [name, value] : names) {
        expected += first ? " \"" : ", \"";
        expected += name;
        expected += '"';
        first = false;
    }
    throw ValueError{expected};
}

}  // namespace engine::layout_detail
