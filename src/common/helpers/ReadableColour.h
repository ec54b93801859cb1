// Colours written for one box that have to read on another (cream, gold and
// light green runs on a light box, quality colours on light and dark ones):
// the contrast of two colours and the shading of a colour, in its own hue,
// until it reaches a contrast with a body colour.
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

// The least contrast a text of `fontSize` px needs: 4.5:1, 3:1 from 24 px.
inline double leastFor(float fontSize) {
    return fontSize >= 24.0f ? 3.0 : 4.5;
}

// The colour in its own hue, taken towards black on a light `body` (and
// towards white on a dark one) until it reads there at `least`:1; a colour
// that reads already comes back as it is.
inline engine::Color3B colourOn(engine::Color3B c, engine::Color3B body, double least) {
    const bool darken = contrast(engine::Color3B::BLACK, body) >= contrast(engine::Color3B::WHITE, body);
    const auto toward = [darken](std::uint8_t v) {
        return static_cast<std::uint8_t>(darken ? v * 0.92 : v + (255 - v) * 0.08 + 0.5);
    };
    for (int step = 0; step < 60 && contrast(c, body) < least; ++step) {
        c = engine::Color3B(toward(c.r), toward(c.g), toward(c.b));
    }
    return c;
}

// The lightest of the dark panels, plates and rows texts stand on (deep
// brown, navy, night blue; a dark outline melts into them): a colour that
// reads on it reads on all of them.
inline constexpr engine::Color3B kDarkBodies{84, 72, 58};

// A colour written for no body in particular (a warning's red, a quality's
// colour) for a text of `fontSize` px on a dark panel: in its own hue,
// lightened until it reads on kDarkBodies.
inline engine::Color3B onDark(engine::Color3B c, float fontSize) {
    return colourOn(c, kDarkBodies, leastFor(fontSize));
}
inline engine::Color4B onDark(engine::Color4B c, float fontSize) {
    const engine::Color3B shaded = onDark(engine::Color3B(c.r, c.g, c.b), fontSize);
    return engine::Color4B(shaded.r, shaded.g, shaded.b, c.a);
}

// The markup with each colour mark ({c=rrggbb}) that would not read on `body`
// at `least`:1 shaded in its own hue until it does.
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
