#include "gamecore/systems/tips/view/TipsText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>

#include <fmt/format.h>

#include "common/utils/StringEx.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"

namespace tipstext {

namespace {

constexpr double kLeastContrast = 4.5;

double luminance(engine::Color3B c) {
    const auto channel = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(engine::Color3B a, engine::Color3B b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

engine::Color3B readableColour(engine::Color3B c, engine::Color3B body) {
    for (int step = 0; step < 60 && contrast(c, body) < kLeastContrast; ++step) {
        c = engine::Color3B(static_cast<std::uint8_t>(c.r * 0.92), static_cast<std::uint8_t>(c.g * 0.92),
                            static_cast<std::uint8_t>(c.b * 0.92));
    }
    return c;
}

std::string readableMarks(const std::string& markup, engine::Color3B body) {
    static const std::regex mark("\\{c=([0-9a-fA-F]{6})\\}");
    std::string out;
    auto from = markup.cbegin();
    for (std::sregex_iterator it(markup.begin(), markup.end(), mark), end; it != end; ++it) {
        out.append(from, markup.cbegin() + it->position());
        const auto v = static_cast<unsigned>(std::stoul((*it)[1].str(), nullptr, 16));
        const engine::Color3B c = readableColour(
            engine::Color3B(static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                            static_cast<std::uint8_t>(v)),
            body);
        out += fmt::format("{{c={:02x}{:02x}{:02x}}}", c.r, c.g, c.b);
        from = markup.cbegin() + it->position() + it->length();
    }
    out.append(from, markup.cend());
    return out;
}

std::string attrName(int type) {
    return std::string(getAttributeTypeText(type).value_or(""));
}

std::string displayText(const AttributeDisplay& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return stringEX::numberText(std::get<double>(value));
}

std::string valueText(const Value& value) {
    if (value.isString()) return value.asString();
    if (value.isNumber()) return stringEX::numberText(value.asDouble());
    return "";
}

double valueNumber(const Value& value) {
    if (value.isNumber()) return value.asDouble();
    if (value.isString()) {
        const std::string& text = value.asString();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (end != text.c_str()) return number;
    }
    return 0;
}

engine::Color3B legendColour(const ItemRow& row, int type, double rawValue) {
    const double maximum = _G_getMaxLegendAttrValue(row.id, type);
    if (maximum == 0) return engine::Color3B::WHITE;
    return _G_getLegendColor(static_cast<int>(std::floor(rawValue / maximum * 100))).value_or(engine::Color3B::WHITE);
}

std::string signedAttrValue(int type, double value) {
    return "+" + displayText(getAttributeValue(type, value));
}

}  // namespace tipstext
