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

}  // namespace tipstext
