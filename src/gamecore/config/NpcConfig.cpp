/*
 * Parses the NPC file into a map of rows inside one lazily filled table and answers lookups with
 * pointers into that map. Misses are remembered beside the rows, so a reset drops both together
 * and ends the life of each pointer handed out before it.
 */
#include "gamecore/config/NpcConfig.h"

#include <map>
#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "NpcConfig:";

struct Table {
    std::map<int, NpcRow> rows;
    std::set<int> reported;
};

void fillTable(Table& t, const nlohmann::json& json) {
    for (const auto& [key, value] : json.items()) {
        auto id = tablefile::parseKey(key);
        auto model = tablefile::int32(value, "modelID");
        if (!id || !model || !value.is_object()) {
            Log::logError(kOwner, "row", key, "has no NPC id or no modelID");
            continue;
        }
        NpcRow row{*id, *model, tablefile::text(value, "npcName").value_or(""),
                   tablefile::text(value, "sayWords").value_or(""), tablefile::flag(value, "needBtn").value_or(false),
                   {}};
        if (auto buttons = value.find("btnConf"); buttons != value.end() && buttons->is_array()) {
            // A string button is stored as its bare text and any other value as serialised JSON,
            // so "ok" loses its quotes while {"a":1} keeps its braces; order in the file is kept.
            for (const auto& button : *buttons) row.btnConf.push_back(button.is_string() ? button.get<std::string>() : button.dump());
        }
        t.rows[*id] = std::move(row);
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(NpcConfig::kFile, kOwner, fillTable);
    return t;
}

}  // namespace

const NpcRow* NpcConfig::getNpcById(int npcId) {
    auto& t = table().get();
    if (auto it = t.rows.find(npcId); it != t.rows.end()) return &it->second;
    if (t.reported.insert(npcId).second) Log::logWarn(kOwner, "no NPC row for id", npcId);
    return nullptr;
}

void NpcConfig::reload() {
    table().reset();
}
