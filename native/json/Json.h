// JSON values of the native layer. This header only forward-declares the JSON
// type, so it can be named in widely included headers; a .cpp file that works
// with the values includes "native/json/JsonFull.h".
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace native {

using Json = nlohmann::json;

// Parses a JSON text. Never throws: on malformed input it returns nothing and,
// when `error` is given, stores a short description of the fault there.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

// Reads and parses a whole file; a missing or unreadable file is reported the
// same way as malformed text.
std::optional<Json> readJsonFile(const std::string& path, std::string* error = nullptr);

// Writes a value as text: compact by default, indented with `indent` spaces
// when it is not negative. Invalid UTF-8 in strings is replaced, never thrown.
std::string dumpJson(const Json& value, int indent = -1);

}  // namespace native
