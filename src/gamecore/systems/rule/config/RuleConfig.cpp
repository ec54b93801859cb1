/*
 * Turns the help-rule JSON into one map per rule kind and answers lookups from it. The first call
 * of rules() loads the file through the lazy table, which runs fillTables; later calls only search
 * the loaded maps. reload() resets that table, so the next lookup fills it anew.
 */
#include "gamecore/systems/rule/config/RuleConfig.h"

#include <array>
#include <map>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Tables {
    std::array<std::map<int, RuleConfig::Rules>, 3> byKind;
};


// A non-text entry still adds an empty string. Dropping it would shift later entries and pair
// title i with the wrong text. A missing list gives an empty vector.
std::vector<std::string> strings(const nlohmann::json& row, const char* member, std::string_view where) {
    std::vector<std::string> out;
    const auto it = row.find(member);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_string()) {
            out.push_back(v.get<std::string>());
        } else {
            Log::logError("RuleConfig:", where, member, "holds an entry that is no text");
            out.emplace_back();
        }
    }
    return out;
}

void fillTables(Tables& t, const nlohmann::json& file) {
    // The order must match enum Kind, because rules() uses the enum value as the index: Fuben is 2
    // and reads "fuben".
    static constexpr std::array<const char*, 3> kLists = {"system", "activity", "fuben"};
    for (std::size_t k = 0; k < kLists.size(); ++k) {
        const auto list = file.find(kLists[k]);
        if (list == file.end() || !list->is_object()) continue;
        for (const auto& [key, row] : list->items()) {
            const auto id = tablefile::parseKey(key);
            if (!id || !row.is_object()) {
                Log::logError("RuleConfig:", kLists[k], "row", key, "is not a numbered object");
                continue;
            }
            const std::string where = std::string(kLists[k]) + " " + key;
            t.byKind[k][*id] = RuleConfig::Rules{strings(row, "titles", where), strings(row, "texts", where)};
        }
    }
}

LazyTable<Tables>& tables() {
    static auto t = LazyTable<Tables>::object(RuleConfig::kFile, "RuleConfig:", fillTables);
    return t;
}

}  // namespace

const RuleConfig::Rules& RuleConfig::rules(Kind kind, int key) {
    // Static, because the function returns a reference and an unknown key needs an object that
    // outlives the call.
    static const Rules kNone;
    const auto& rows = tables().get().byKind[static_cast<std::size_t>(kind)];
    const auto it = rows.find(key);
    return it == rows.end() ? kNone : it->second;
}

void RuleConfig::reload() {
    tables().reset();
}
