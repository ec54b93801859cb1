// Percent-decoding of a URL component: every "%" followed by two hex digits
// becomes that byte; "+" stays "+"; a "%" without two hex digits after it is
// left as it is. No other change.
#pragma once

#include <string>
#include <string_view>

std::string urlDecode(std::string_view text);
