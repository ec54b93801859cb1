#include "gamecore/systems/tips/view/TipsText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>

#include <fmt/format.h>

#include "common/helpers/ReadableColour.h"
#include "common/utils/StringEx.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"

namespace tipstext {

namespace {

constexpr double kLeastContrast = 4.5;

}  // namespace

engine::Color3B readableColour(engine::Color3B c, engine::Color3B body) {
    return readable::colourOn(c, body, kLeastContrast);
}

std::string readableMarks(const std::string& markup, engine::Color3B body) {
    return readable::marksOn(markup, body, kLeastContrast);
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
