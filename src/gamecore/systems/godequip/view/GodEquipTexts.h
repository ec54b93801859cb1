// The number and attribute texts the hall's pages share.
// Game thread only (the attribute names come from a table).
#pragma once

#include <string>

namespace godequiptext {

// A plain number: whole numbers without a fraction (3340, not 3340.0).
std::string number(double value);
// The same with "+" in front of a value above 0.
std::string signedNumber(double value);
// The display form of an attribute value ("3%" for 300 of a ten-thousandths type).
std::string display(int type, double value);
// The display form for the ten-thousandths types, the plain number for every other.
std::string wanOrPlain(int type, double value);
// The attribute's display name, empty without one.
std::string attrName(int type);
// The Chinese digit of 0..10 (零 ... 十); digits beyond.
std::string digit(int value);
// The capital numeral of 0..9 (零 ... 玖); digits beyond.
std::string capital(int value);

}  // namespace godequiptext
