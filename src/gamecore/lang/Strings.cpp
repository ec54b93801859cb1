/*
 * Finds client texts by number in JSON tables that are read on first request and then cached in
 * one shared state. STRING turns an id into a block and the block into a table name, while
 * LangGameString and LangModelString each search one whole table. Both paths pass the language
 * check before any file is read and end in the same lookup. Changing the language or clearing the
 * cache drops the tables, so the next request reads them again.
 */
#include "gamecore/lang/Strings.h"

#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "config/TableFile.h"

namespace {

constexpr std::string_view kFolder = "res/lang/cn/";
constexpr std::string_view kGameTable = "game";
constexpr std::string_view kModelTable = "model";

using Table = std::unordered_map<int, std::string>;

struct LangState {
    std::string language = "CN";
    std::map<int, Table> blocks;                      // block number -> table
    std::map<std::string, Table, std::less<>> whole;  // whole tables by name
    int loads = 0;
    bool reportedNoTables = false;
};

LangState& state() {
    static LangState s;
    return s;
}

// Reads one table file. Bad entries are logged and skipped; a missing or
// unreadable file is logged and gives an empty table. `lo`..`hi` bound the
// ids that belong in the table.
Table readTable(std::string_view name, int lo, int hi) {
    Table table;
    // Counted before the path is resolved, so an attempt that fails and gives an empty table
    // counts too.
    ++state().loads;
    const std::string relative = std::string(kFolder) + std::string(name) + ".json";
    const auto path = ResourcePaths::resolve(relative);
    if (!path) {
        Log::logError("client strings: bad table path", relative);
        return table;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::logError("client strings: cannot open", path->string());
        return table;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::logError("client strings: not a JSON object of id -> text:", path->string());
        return table;
    }
    for (const auto& [key, value] : doc.items()) {
        const auto id = tablefile::parseKey(key);
        if (!id || *id < lo || *id > hi) {
            Log::logError("client strings:", path->string(), "has an entry outside its ids:", key);
            continue;
        }
        if (!value.is_string()) {
            Log::logError("client strings:", path->string(), "entry", key, "is not a text");
            continue;
        }
        // If two keys parse to the same id, emplace keeps the first one met.
        table.emplace(*id, value.get<std::string>());
    }
    return table;
}

bool tablesAvailable() {
    auto& s = state();
    if (s.language == "CN") return true;
    // The flag limits the message to one per language setting; otherwise every text request would
    // log it again.
    if (!s.reportedNoTables) {
        s.reportedNoTables = true;
        Log::logError("client strings: no text tables for language", s.language);
    }
    return false;
}

// Returns a copy, so the caller's text stays valid after the cache is cleared.
std::optional<std::string> lookup(const Table& table, int id) {
    auto it = table.find(id);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> wholeTableText(std::string_view name, int id) {
    if (!tablesAvailable()) return std::nullopt;
    auto& whole = state().whole;
    auto it = whole.find(name);
    if (it == whole.end()) {
        // An empty table from a failed read is stored as well, so the file is not tried or logged
        // again until the cache is dropped. The full int range means no id is refused for its
        // block here.
        it = whole
                 .emplace(std::string(name),
                          readTable(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
                 .first;
    }
    return lookup(it->second, id);
}

}  // namespace

int FileMap::blockOf(int id) {
    // Needed because integer division truncates towards zero: id 0 would give -1 / 500 + 1 = 1 and
    // pass as block 1. At the top end, 5500 gives 5499 / 500 + 1 = 11, and 5501 gives 12, which
    // tableOf refuses.
    if (id < 1) return 0;
    return (id - 1) / kBlockSize + 1;
}

std::optional<std::string_view> FileMap::tableOf(int block) {
    static constexpr std::array<std::string_view, kBlockCount> kTables{
        "login", "base", "equipitems", "arena", "chapterinfo", "chat", "gather", "mail", "pet", "roleinfo", "task"};
    if (block < 1 || block > kBlockCount) return std::nullopt;
    // Blocks count from 1 and the array from 0, so the order of the names is the block numbering.
    // The view points at a string literal and never expires.
    return kTables[static_cast<size_t>(block - 1)];
}

std::optional<std::string> STRING(int id) {
    const int block = FileMap::blockOf(id);
    const auto name = FileMap::tableOf(block);
    if (!name) {
        Log::logError("STRING: id", id, "lies in no block of client strings");
        return std::nullopt;
    }
    // Comes after the block check, so an id outside the blocks is logged in any language.
    if (!tablesAvailable()) return std::nullopt;
    auto& blocks = state().blocks;
    auto it = blocks.find(block);
    if (it == blocks.end()) {
        // Block 3 starts at 2 * 500 + 1 = 1001 and ends at 1500; readTable skips entries outside
        // that range.
        const int first = (block - 1) * FileMap::kBlockSize + 1;
        it = blocks.emplace(block, readTable(*name, first, first + FileMap::kBlockSize - 1)).first;
    }
    return lookup(it->second, id);
}

std::optional<std::string> LangGameString(int id) {
    return wholeTableText(kGameTable, id);
}
std::optional<std::string> LangModelString(int id) {
    return wholeTableText(kModelTable, id);
}

void ClientStrings::setLanguage(std::string_view language) {
    auto& s = state();
    const std::string value = language.empty() ? std::string("CN") : std::string(language);
    // Setting the same language again keeps the cached tables. The comparison is exact, so "cn"
    // counts as a different language from "CN".
    if (value == s.language) return;
    s.language = value;
    s.reportedNoTables = false;
    s.blocks.clear();
    s.whole.clear();
}

const std::string& ClientStrings::language() {
    return state().language;
}

bool ClientStrings::hasTables() {
    return state().language == "CN";
}

// Unlike setLanguage, this also zeroes the load counter, and it leaves the language as it is.
void ClientStrings::clearCache() {
    auto& s = state();
    s.blocks.clear();
    s.whole.clear();
    s.loads = 0;
    s.reportedNoTables = false;
}

int ClientStrings::tableLoads() {
    return state().loads;
}
