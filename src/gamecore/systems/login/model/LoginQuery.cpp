/*
 * Builds request queries pair by pair and reads single values out of JSON replies. The JSON
 * readers ask has() first, so at() runs only on an object that really holds a non-null member. A
 * value that does not fit the wanted type comes back as nothing, and the caller picks the
 * fallback. splitList and join turn list texts into pieces and back.
 */
#include "gamecore/systems/login/model/LoginQuery.h"

#include <limits>

#include "common/utils/StringEx.h"
#include "native/json/JsonFull.h"
#include "native/text/Percent.h"

namespace loginquery {

Query& Query::add(std::string_view key, std::string_view value) {
    if (!text_.empty()) text_.push_back('&');
    text_.append(key);
    text_.push_back('=');
    // Encoding keeps a '&' or '=' inside the value from ending the pair early: "a&b" under
    // "account" gives account=a%26b.
    text_.append(native::percentEncode(value));
    return *this;
}

Query& Query::add(std::string_view key, std::int64_t value) {
    return add(key, std::to_string(value));
}

std::optional<int> intNumber(std::string_view text) {
    const auto value = stringEX::wholeNumber(text);
    // The range test must precede the cast, which would otherwise change the value: "2147483648"
    // gives nothing.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool has(const native::Json& object, const char* key) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

std::optional<std::string> text(const native::Json& object, const char* key) {
    if (!has(object, key)) return std::nullopt;
    const native::Json& v = object.at(key);
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer())
        return v.is_number_unsigned() ? std::to_string(v.get<std::uint64_t>()) : std::to_string(v.get<std::int64_t>());
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d == static_cast<double>(static_cast<std::int64_t>(d))) return std::to_string(static_cast<std::int64_t>(d));
        return native::dumpJson(v);
    }
    return std::nullopt;
}

std::optional<std::int64_t> number(const native::Json& object, const char* key) {
    if (!has(object, key)) return std::nullopt;
    const native::Json& v = object.at(key);
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() &&
            v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return v.get<std::int64_t>();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range test comes first because casting a double beyond int64 is undefined. Within
        // 9.0e15, just under 2^53, a double holds whole numbers exactly: 3.0 gives 3, 3.5 gives
        // nothing.
        if (d >= -9.0e15 && d <= 9.0e15 && d == static_cast<double>(static_cast<std::int64_t>(d))) {
            return static_cast<std::int64_t>(d);
        }
        return std::nullopt;
    }
    if (v.is_string()) return stringEX::wholeNumber(v.get<std::string>());
    return std::nullopt;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> out;
    // Without this return an empty text would give one empty piece.
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b".
        out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out.push_back(separator);
        out += pieces[i];
    }
    return out;
}

}  // namespace loginquery
