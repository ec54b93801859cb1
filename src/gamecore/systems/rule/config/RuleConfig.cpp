#include "gamecore/systems/rule/config/RuleConfig.h"

#include <array>
#include <map>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

struct Tables {
    bool loaded = false;
    std::array<std::map<int, RuleConfig::Rules>, 3> byKind;
};

Tables& tables() {
    static Tables t;
    return t;
}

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

void load() {
    auto& t = tables();
    if (t.loaded) return;
    t.loaded = true;
    const auto file = tablefile::readObject(RuleConfig::kFile, "RuleConfig:");
    if (!file) return;
    static constexpr std::array<const char*, 3> kLists = {"system", "activity", "fuben"};
    for (std::size_t k = 0; k < kLists.size(); ++k) {
        const auto list = file->find(kLists[k]);
        if (list == file->end() || !list->is_object()) continue;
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

}  // namespace

const RuleConfig::Rules& RuleConfig::rules(Kind kind, int key) {
    static const Rules kNone;
    load();
    const auto& rows = tables().byKind[static_cast<std::size_t>(kind)];
    const auto it = rows.find(key);
    return it == rows.end() ? kNone : it->second;
}

void RuleConfig::reload() {
    tables() = Tables{};
}
