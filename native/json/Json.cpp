#include "native/json/Json.h"

#include <fstream>
#include <sstream>

#include "native/json/JsonFull.h"

namespace native {
namespace {

// The parser quotes the text it read last; that text can be part of a secret
// (a token in a server reply), so it is cut from the description.
std::string withoutQuotedInput(std::string message) {
    const std::string marker = "; last read: '";
    for (size_t at; (at = message.find(marker)) != std::string::npos;) {
        const size_t end = message.find("'", at + marker.size());
        message.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
    return message;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = withoutQuotedInput(e.what());
        return std::nullopt;
    }
}

std::optional<Json> readJsonFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read file";
        return std::nullopt;
    }
    return parseJson(text.str(), error);
}

std::string dumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace native
