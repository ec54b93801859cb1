// A printf-style template filled with Values, each conversion checked
// against the kind of the value it takes. Templates come from data tables
// (the system tips, client strings); the values may come from the server.
// A value is only ever written as text: nothing in a value is read as a
// conversion, so a server string holding "%s" comes out as it is.
//
// Conversions: %[flags][width][.precision]type, then %% for a percent sign.
//   flags      any of "-+ #0" ('-' pads on the right, '0' pads numbers with
//              zeros, '+' and ' ' give positive numbers a sign, '#' puts
//              "0x"/"0X" before a hexadecimal and a 0 before an octal number)
//   width      up to two digits; the text is padded to that many bytes
//   precision  up to two digits: the least digits of an integer, the digits
//              after the point of %f/%e (the significant ones of %g), the most
//              bytes of a string (cut at a character boundary)
//   d i        an integer (or a double without fraction): signed decimal
//   u x X o    the same: unsigned decimal, hexadecimal, octal (a negative
//              number as its 64-bit two's complement)
//   f F e E g G  a number (integer or double)
//   s          a string, or a number as its decimal text
// Anything else (another type letter, a length modifier, '*', a width or
// precision of three digits, a '%' at the end), a value of the wrong kind for
// its conversion and too few values fail with TemplateFormatError; values
// beyond the template's conversions are ignored.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"

class TemplateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The template with its conversions filled, in order, from `args`.
std::string formatTemplate(std::string_view text, const std::vector<Value>& args);
