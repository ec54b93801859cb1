// Colours written for a dark box (cream, gold, light green runs) that have to
// read on a light one: the contrast of two colours and the darkening of a
// colour, in its own hue, until it reaches a contrast with a body colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>

#include <fmt/format.h>

#include "engine/base/Types.h"

namespace readable {

// Relative luminance of a colour (0 black to 1 white).
inline double luminance(engine::Color3B c) {
    const auto channel = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Contrast of two colours, 1 to 21.
inline double contrast(engine::Color3B a, engine::Color3B b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour, darkened in its hue until it reads on `body` at `least`:1.
inline engine::Color3B colourOn(engine::Color3B c, engine::Color3B body, double least) {
    for (int step = 0; step < 60 && contrast(c, body) < least; ++step) {
        c = engine::Color3B(static_cast<std::uint8_t>(c.r * 0.92), static_cast<std::uint8_t>(c.g * 0.92),
                            static_cast<std::uint8_t>(c.b * 0.92));
    }
    return c;
}

// The markup with each colour mark ({c=rrggbb}) that would not read on `body`
// at `least`:1 darkened in its own hue until it does.
inline std::string marksOn(const std::string& markup, engine::Color3B body, double least) {
    static const std::regex mark("\\{c=([0-9a-fA-F]{6})\\}");
    std::string out;
    auto from = markup.cbegin();
    for (std::sregex_iterator it(markup.begin(), markup.end(), mark), end; it != end; ++it) {
        out.append(from, markup.cbegin() + it->position());
        const auto v = static_cast<unsigned>(std::stoul((*it)[1].str(), nullptr, 16));
        const engine::Color3B c = colourOn(engine::Color3B(static_cast<std::uint8_t>(v >> 16),
                                                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)),
                                           body, least);
        out += fmt::format("{{c={:02x}{:02x}{:02x}}}", c.r, c.g, c.b);
        from = markup.cbegin() + it->position() + it->length();
    }
    out.append(from, markup.cend());
    return out;
}

}  // namespace readable
