/*
 * Holds the tip table in one process-wide map, filled from JSON text and read by tip id. Both
 * loaders clear the old rows on failure too, so rows of two loads never mix. The rows' letters
 * steer how readSystemTip reads a packet, which is why a malformed row is dropped whole rather
 * than kept in part.
 */
#include "gamecore/protocol/TipMsg.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace {

using Table = std::unordered_map<std::int32_t, TipMsgRow>;

Table& table() {
    static Table t;
    return t;
}

// The whole key must be the number: "12a" stops early and is refused, as is a value beyond int32.
std::optional<std::int32_t> parseId(const std::string& key) {
    std::int32_t id = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, id);
    if (key.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return id;
}

// A JSON 5.0 counts as a float and gives nothing; 3000000000 is an integer but fails the int
// range.
std::optional<int> smallInt(const nlohmann::json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

// One row from its JSON array; nothing (logged) when it has another shape.
std::optional<TipMsgRow> readRow(std::int32_t id, const nlohmann::json& v, std::string_view origin) {
    // Logs the reason and returns nullopt, so each check can log and leave in one statement.
    auto bad = [&](std::string_view why) {
        Log::logError("TipMsg:", origin, "tip", id, why);
        return std::nullopt;
    };
    if (!v.is_array() || v.size() < 2) return bad("is not an array of a template and its letters");
    if (!v[0].is_string()) return bad("has no text template");
    if (!v[1].is_string()) return bad("has no argument letters");
    TipMsgRow row;
    row.id = id;
    row.text = v[0].get<std::string>();
    row.letters = v[1].get<std::string>();
    // Indices here start at 0, so this is the third element. Absent or null leaves the channel
    // empty; a wrong type rejects the row.
    if (v.size() > 2 && !v[2].is_null()) {
        row.channel = smallInt(v[2]);
        if (!row.channel) return bad("has a display channel that is no integer");
    }
    if (v.size() > 3 && !v[3].is_null()) {
        const auto kind = smallInt(v[3]);
        if (!kind) return bad("has a kind that is no integer");
        row.kind = *kind;
    }
    return row;
}

}  // namespace

bool TipMsg::load() {
    const auto path = ResourcePaths::resolve(kFile);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!path || !in) {
        // Without a file the old rows must go as well, or tips of an earlier load would still be
        // found.
        table().clear();
        Log::logError("TipMsg: cannot open", path ? path->string() : std::string(kFile));
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return loadFromJson(text, path->string());
}

bool TipMsg::loadFromJson(std::string_view json, std::string_view origin) {
    Table& t = table();
    // Cleared before parsing, so broken JSON leaves the table empty. Row pointers handed out
    // earlier dangle from here on.
    t.clear();
    // The last argument turns parse exceptions off; broken text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::logError("TipMsg:", origin, "is not a JSON object of tip id -> row");
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        const auto id = parseId(key);
        if (!id) {
            Log::logError("TipMsg:", origin, "has a key that is no tip id:", key);
            continue;
        }
        // Keys such as "7" and "007" give the same id; the one visited later replaces the other.
        if (auto row = readRow(*id, value, origin)) t.insert_or_assign(*id, std::move(*row));
    }
    // True means the document was an object, even if rows were left out.
    return true;
}

const TipMsgRow* TipMsg::find(std::int32_t id) {
    const auto it = table().find(id);
    return it == table().end() ? nullptr : &it->second;
}

std::size_t TipMsg::size() {
    return table().size();
}

// Invalidates pointers from find, as a load does.
void TipMsg::clear() {
    table().clear();
}
