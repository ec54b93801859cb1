/*
 * Serves the head-title table: fill() turns the JSON rows into Level records, a lazy table holds
 * them, and the getters reach a row through rowOf(), which does the range check. Levels count from
 * 1 while rows count from 0, so the order of the rows in the file decides their level.
 */
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "HeadTitleConfig:";

void fill(std::vector<HeadTitleConfig::Level>& out, const nlohmann::json& rows) {
    for (const auto& row : rows) {
        HeadTitleConfig::Level level;
        level.name = tablefile::text(row, "name").value_or("");
        if (auto icon = tablefile::int32(row, "icon")) {
            level.icon = *icon;
        } else {
            // The row is not yet stored, so size + 1 is its own level. It is kept in spite of the
            // error, because dropping it would shift every later level down by one.
            Log::logError(kOwner, "level", out.size() + 1, "has no integer icon");
        }
        level.fightValue = tablefile::integer(row, "needFightPower").value_or(0);
        level.attrs = tablefile::attributes(row, "attrs");
        if (auto items = row.find("needItems"); items != row.end() && items->is_array()) {
            for (const auto& i : *items) {
                level.items.push_back({tablefile::int32(i, "itemId").value_or(0), tablefile::int32(i, "count").value_or(0)});
            }
        }
        out.push_back(std::move(level));
    }
}

LazyTable<std::vector<HeadTitleConfig::Level>>& table() {
    static auto t = LazyTable<std::vector<HeadTitleConfig::Level>>::list(HeadTitleConfig::kConfigFile, kOwner, fill);
    return t;
}

const std::vector<HeadTitleConfig::Level>& rows() {
    return table().get();
}

}  // namespace

int HeadTitleConfig::getTotalLevel() {
    return static_cast<int>(rows().size());
}

// Gives null outside 1 to the total; level 1 is row 0. The pointer refers into the table, so do
// not keep it across setLevels() or reload().
const HeadTitleConfig::Level* HeadTitleConfig::rowOf(int level) {
    if (level < 1 || level > getTotalLevel()) return nullptr;
    return &rows()[static_cast<std::size_t>(level - 1)];
}

AttributeList HeadTitleConfig::getPropById(int level) {
    const Level* row = rowOf(level);
    return row ? row->attrs : AttributeList{};
}

std::int64_t HeadTitleConfig::getFightValueCondById(int level) {
    const Level* row = rowOf(level);
    return row ? row->fightValue : 0;
}

std::vector<HeadTitleConfig::ItemCond> HeadTitleConfig::getItemNumCond(int level) {
    const Level* row = rowOf(level);
    return row ? row->items : std::vector<ItemCond>{};
}

std::optional<HeadTitleConfig::ItemCond> HeadTitleConfig::neededItem(int level) {
    const Level* row = rowOf(level);
    // Only the first entry is looked at: if its id is 0 the level needs no item, even when a later
    // entry names one.
    if (!row || row->items.empty() || row->items.front().itemId == 0) return std::nullopt;
    return row->items.front();
}

std::optional<std::string> HeadTitleConfig::getTitleName(int level) {
    const Level* row = rowOf(level);
    if (!row) return std::nullopt;
    return row->name;
}

std::optional<int> HeadTitleConfig::getTitleIcon(int level) {
    const Level* row = rowOf(level);
    if (!row) return std::nullopt;
    return row->icon;
}

// Four characters of three bytes each make 12 bytes; the start moves from 12 to 9 to 6, and the
// last 6 bytes are returned. A name of two characters or fewer comes back whole, and an empty one
// stays empty.
std::string HeadTitleConfig::shortName(std::string_view name) {
    // Walk back over two lead bytes (continuation bytes are 10xxxxxx).
    std::size_t at = name.size();
    for (int chars = 0; chars < 2 && at > 0; ++chars) {
        --at;
        while (at > 0 && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) --at;
    }
    return std::string(name.substr(at));
}

void HeadTitleConfig::setLevels(std::vector<Level> levels) {
    table().set(std::move(levels));
}

void HeadTitleConfig::reload() {
    table().reset();
}
