/*
 * Turns attribute and record values into tooltip text or numbers, and shades text colours until
 * they read on the body behind them. warningOn and qualityOn pick a colour and pass it through
 * readableOn, while shadeTextsOn applies the same rule to a tree of finished texts. Run
 * shadeTextsOn after the texts have their colours and font sizes, because it reads both from the
 * nodes.
 */
#include "gamecore/systems/tips/view/TipsText.h"

#include <cmath>
#include <cstdlib>

#include "common/helpers/ReadableColour.h"
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"

namespace tipstext {

namespace {

// Used for markup, where no font size is passed in, so the limit for large text cannot be applied.
constexpr double kLeastContrast = 4.5;

}  // namespace

engine::Color4B readableOn(engine::Color3B c, engine::Color3B body, float fontSize) {
    return engine::Color4B(readable::colourOn(c, body, readable::leastFor(fontSize)));
}

engine::Color4B warningOn(engine::Color3B body, float fontSize) {
    return readableOn(kWarningRed, body, fontSize);
}

engine::Color4B qualityOn(int quality, engine::Color3B body, float fontSize) {
    return readableOn(ItemConfig::getColor(quality).value_or(engine::Color3B::WHITE), body, fontSize);
}

void shadeTextsOn(engine::Node& root, engine::Color3B body) {
    for (const auto& child : root.getChildren()) {
        // Skipping here also skips everything nested below the button or picture.
        if (dynamic_cast<engine::Button*>(child.get()) || dynamic_cast<engine::ImageView*>(child.get())) continue;
        if (auto* text = dynamic_cast<engine::Text*>(child.get())) {
            const engine::Color4B was = text->getTextColor();
            // Only the hue's shade may change; the text's own alpha is carried over.
            const engine::Color4B now(readable::colourOn(engine::Color3B(was.r, was.g, was.b), body,
                                                         readable::leastFor(text->getFontSize())),
                                      was.a);
            if (now.r != was.r || now.g != was.g || now.b != was.b) text->setTextColor(now);
        }
        shadeTextsOn(*child, body);
    }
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
        // An end pointer still at the start means no number was read. "12abc" gives 12 and "abc"
        // falls through to 0.
        if (end != text.c_str()) return number;
    }
    return 0;
}

engine::Color3B legendColour(const ItemRow& row, int type, double rawValue) {
    const double maximum = _G_getMaxLegendAttrValue(row.id, type);
    // Guards the division below. Rounding down means a value just short of the maximum stays under
    // 100: 59.9 of 60 gives 99, and 45 of 60 gives 75.
    if (maximum == 0) return engine::Color3B::WHITE;
    return _G_getLegendColor(static_cast<int>(std::floor(rawValue / maximum * 100))).value_or(engine::Color3B::WHITE);
}

std::string signedAttrValue(int type, double value) {
    return "+" + displayText(getAttributeValue(type, value));
}

}  // namespace tipstext
