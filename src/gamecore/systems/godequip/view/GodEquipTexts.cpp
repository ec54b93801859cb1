/*
 * Turns numbers, attribute values and levels into label strings. Attribute helpers pick the form
 * by type, and the two numeral helpers read a glyph table, falling back to plain decimal digits
 * outside its range.
 */
#include "gamecore/systems/godequip/view/GodEquipTexts.h"

#include <cmath>
#include <variant>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/utils/StringEx.h"
#include "config/AttrTypes.h"
#include "config/AttributeType.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace godequiptext {

std::string number(double value) {
    return stringEX::figureText(value);
}

std::string signedNumber(double value) {
    // A negative value brings its own minus sign, so only values above zero need a prefix: 5 gives
    // "+5", 0 gives "0".
    return value > 0 ? "+" + number(value) : number(value);
}

std::string display(int type, double value) {
    const AttributeDisplay shown = getAttributeValue(type, value);
    // The variant holds either finished text or a bare number, and only the number still needs
    // formatting.
    if (const auto* text = std::get_if<std::string>(&shown)) return *text;
    return number(std::get<double>(shown));
}

std::string wanOrPlain(int type, double value) {
    return IsWanPercentAttrs(type) ? display(type, value) : number(value);
}

std::string attrName(int type) {
    return tipstext::attrName(type);
}

std::string digit(int value) {
    if (value >= 0 && value < static_cast<int>(g_num_txt.size())) return std::string(g_num_txt[value]);
    return std::to_string(value);
}

std::string capital(int value) {
    if (value >= 0 && value < static_cast<int>(g_num_txt2.size())) return std::string(g_num_txt2[value]);
    return std::to_string(value);
}

}  // namespace godequiptext
