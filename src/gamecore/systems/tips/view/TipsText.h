// The small text rules the equipment tooltips share: attribute names, the
// display form of values, and the colour of a legend attribute.
// Game thread only.
#pragma once

#include <string>

#include "common/utils/Value.h"
#include "config/AttributeType.h"
#include "engine/base/Types.h"

struct ItemRow;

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
// `body` (less than 4.5:1) darkened in its own hue until it does: marks
// written for a dark box (cream, gold, light green) on a light tooltip.
std::string readableMarks(const std::string& markup, engine::Color3B body);
// The colour, darkened in its hue until it reads on `body` (4.5:1).
engine::Color3B readableColour(engine::Color3B colour, engine::Color3B body);

}  // namespace tipstext
