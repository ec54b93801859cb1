/*
 * Turns a table file and its loosely typed fields into checked values. readObject resolves, opens
 * and parses the file; the field getters then take single members out of the parsed object or out
 * of rows in it. A failed load is logged here, while a bad key or field gives an empty optional
 * without a log, so the caller decides whether it matters.
 */
#include "gamecore/config/ConfigJson.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace configjson {

std::optional<nlohmann::json> readObject(std::string_view relative, std::string_view who) {
    auto path = ResourcePaths::resolve(relative);
    if (!path) {
        Log::logError(std::string(who) + ": no resource path for", relative);
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::logError(std::string(who) + ": cannot read", relative);
        return std::nullopt;
    }
    // The false turns exceptions off: broken text comes back as a discarded value, which the next
    // test catches along with valid JSON whose top level is, say, a list.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::logError(std::string(who) + ":", relative, "is not a JSON object");
        return std::nullopt;
    }
    return json;
}

std::optional<int> intKey(const std::string& key) {
    int n = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, n);
    // The whole text must be consumed and fit an int: "1x" stops at the x and "99999999999" is out
    // of range, so both give nothing.
    if (key.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return n;
}

std::optional<int> getInt(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        // Compared in 64 bits, before narrowing: 3000000000 gives nothing instead of a wrapped
        // int.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // A whole number written as a float is accepted: 20.0 gives 20, 0.5 gives nothing. The
        // range test must precede the cast, which is undefined for a double that int cannot hold.
        if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<double> getNumber(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> getString(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<bool> getBool(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

}  // namespace configjson
