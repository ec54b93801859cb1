/*
 * Turns a shipped JSON file into a checked top-level object or list, then lets accessors pull
 * typed members out of its rows. Both readers share readTable, which logs each failure under the
 * owner's tag. The member conversions log nothing: through member they treat a missing key, a row
 * that is no object and a value of the wrong kind alike, as an empty optional. The list readers
 * build on those conversions and replace gaps with zeros.
 */
#include "config/TableFile.h"

#include <charconv>
#include <fstream>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace tablefile {

namespace {

// The pointer refers into row, so it must not outlive it.
const nlohmann::json* member(const nlohmann::json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

}  // namespace

namespace {

// The parsed file, when it holds a JSON value of the wanted kind.
std::optional<nlohmann::json> readTable(std::string_view relative, std::string_view owner, bool list) {
    auto path = ResourcePaths::resolve(relative);
    if (!path) {
        Log::logError(owner, "not a resource path:", relative);
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::logError(owner, "cannot read", relative);
        return std::nullopt;
    }
    // The false turns exceptions off: malformed text, an empty file included, comes back as a
    // discarded value, which the next test catches.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || (list ? !json.is_array() : !json.is_object())) {
        Log::logError(owner, relative, list ? "is not a JSON list" : "is not a JSON object");
        return std::nullopt;
    }
    return json;
}

}  // namespace

std::optional<nlohmann::json> readObject(std::string_view relative, std::string_view owner) {
    return readTable(relative, owner, false);
}

std::optional<nlohmann::json> readList(std::string_view relative, std::string_view owner) {
    return readTable(relative, owner, true);
}

std::optional<int> parseKey(std::string_view key) {
    int n = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, n);
    // from_chars stops at the first character it can't use: "12a" yields 12 but leaves ptr at the
    // 'a', so the end test rejects it. A number too large for int is reported in ec.
    if (key.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return n;
}

std::optional<std::int64_t> integer(const nlohmann::json& row, std::string_view key) {
    const auto* v = member(row, key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (v->is_number_float()) {
        // The range test comes before the cast because converting an out-of-range double to an
        // integer is undefined; NaN fails it too. 3.0 gives 3, while 3.5 casts to 3, differs and
        // gives nothing.
        const double d = v->get<double>();
        // Whole numbers written with a fraction part ("3.0") only.
        if (d >= -9.0e15 && d <= 9.0e15 && static_cast<double>(static_cast<std::int64_t>(d)) == d) {
            return static_cast<std::int64_t>(d);
        }
    }
    return std::nullopt;
}

std::optional<int> int32(const nlohmann::json& row, std::string_view key) {
    auto v = integer(row, key);
    // 3000000000 passes integer but exceeds INT32_MAX, so it gives nothing instead of a truncated
    // number.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> number(const nlohmann::json& row, std::string_view key) {
    const auto* v = member(row, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<std::string> text(const nlohmann::json& row, std::string_view key) {
    const auto* v = member(row, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<bool> flag(const nlohmann::json& row, std::string_view key) {
    const auto* v = member(row, key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0.0;
    return std::nullopt;
}

AttributeList attributes(const nlohmann::json& row, std::string_view key) {
    AttributeList out;
    const nlohmann::json* list = member(row, key);
    if (!list || !list->is_array()) return out;
    for (const auto& a : *list) {
        // An entry that is no object has no "type" either, so it drops out here.
        if (auto type = int32(a, "type")) out.push_back({*type, number(a, "value").value_or(0.0)});
    }
    return out;
}

std::vector<AwardRecord> awards(const nlohmann::json& row, std::string_view key) {
    std::vector<AwardRecord> out;
    const auto list = row.find(key);
    if (list == row.end() || !list->is_array()) return out;
    for (const auto& a : *list) {
        // Without this test a stray number or text in the list would become an award of all zeros.
        if (!a.is_object()) continue;
        AwardRecord award;
        award.type = int32(a, "type").value_or(0);
        award.id = int32(a, "id").value_or(0);
        // Read through integer, so the count isn't held to the int range like its neighbours.
        award.count = integer(a, "count").value_or(0);
        award.bind = int32(a, "bind").value_or(0);
        out.push_back(award);
    }
    return out;
}

}  // namespace tablefile
