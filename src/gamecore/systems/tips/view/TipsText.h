// The small text rules the equipment tooltips share: attribute names, the
// display form of values, and the colour of a legend attribute.
// Game thread only.
#pragma once

#include <string>

#include "common/utils/Value.h"
#include "config/AttributeType.h"
#include "engine/base/Types.h"

struct ItemRow;

namespace engine {
class Node;
}

namespace tipstext {

// The attribute's display name; "" for a type without one.
std::string attrName(int type);
// getAttributeValue's result as text (numbers in their shortest form).
std::string displayText(const AttributeDisplay& value);
// A record value as text: a number in its shortest form, a text as it is.
std::string valueText(const Value& value);
// A record value as a number: a number itself, a numeric text read, else 0.
double valueNumber(const Value& value);
// The colour of a legend attribute of the template: by its share of the
// type's maximum; white when the maximum is 0.
engine::Color3B legendColour(const ItemRow& row, int type, double rawValue);
// "+" and a value in its percent form for fraction and ten-thousandth types
// ("+5%", "+1.25%"), else the plain number ("+120").
std::string signedAttrValue(int type, double value);

// The markup with each colour mark ({c=rrggbb}) that would not read on
// `body` (less than 4.5:1) shaded in its own hue until it does: marks
// written for a dark box (cream, gold, light green) on a light tooltip, or
// for a light one on a dark tooltip.
std::string readableMarks(const std::string& markup, engine::Color3B body);

// The bodies the tooltips draw on: the equipment tips' dark plate
// (ui/bag/tips_bg.png) and the parchment of the material and special-item
// tips (ui/bag/panel_bg.png).
inline constexpr engine::Color3B kDarkBody{38, 30, 26};
inline constexpr engine::Color3B kLightBody{236, 224, 196};
// A text colour (a quality's, a legend's) for a text of `fontSize` px on
// `body`: in its own hue, shaded until it reads there (4.5:1, 3:1 from
// 24 px).
engine::Color4B readableOn(engine::Color3B colour, engine::Color3B body, float fontSize);
// The red of a warning line (a level, ascension or grade the hero has not
// reached), read on `body` at `fontSize`: pure red is short of 4.5:1 on the
// dark plate.
inline constexpr engine::Color3B kWarningRed{255, 0, 0};
engine::Color4B warningOn(engine::Color3B body, float fontSize);
// The quality's colour (white for none) read on `body` at `fontSize`.
engine::Color4B qualityOn(int quality, engine::Color3B body, float fontSize);
// Every text under `root` (shown or not) in a colour that reads on `body`:
// quality, legend and warning colours set by the fill shaded in their own
// hue. Texts on a button or a picture of their own (a caption, a tag's
// word) lie on that and are left as they are.
void shadeTextsOn(engine::Node& root, engine::Color3B body);

}  // namespace tipstext
