// Percent-encoding of URL components, one set of rules for the client and
// the development server.
//
// Encoding: every byte but the unreserved ones (A-Z a-z 0-9 - _ . ~) becomes
// "%" and two upper-case hex digits ("a b/é" -> "a%20b%2F%C3%A9"). The form
// encoding of a value (application/x-www-form-urlencoded) differs only in
// writing a blank as "+".
//
// Decoding: every "%" followed by two hex digits (either case) becomes that
// byte; a "%" without two hex digits after it stays as it is; "+" stays "+"
// (it is no blank in a URL component); nothing is decoded twice ("%2541" ->
// "%41").
#pragma once

#include <string>
#include <string_view>

namespace native {

std::string percentEncode(std::string_view text);
std::string formEncode(std::string_view text);
std::string percentDecode(std::string_view text);

}  // namespace native
