/*
 * Reads the spirit table into plain structs once and answers every lookup from that copy. load()
 * walks the JSON object and hands the nested rows to readStar and readSkill, and the first
 * getAllConf() call keeps the finished map for the rest of the run. spirit() and star() return
 * pointers into that map, so callers may hold them but must test for null.
 */
#include "gamecore/systems/holy_spirit/config/HolySpiritConf.h"

#include "config/TableFile.h"

namespace {

HolySpiritConf::Star readStar(const nlohmann::json& r) {
    HolySpiritConf::Star star;
    star.starName = tablefile::text(r, "starName").value_or("");
    if (auto it = r.find("stage"); it != r.end() && it->is_array()) {
        for (const auto& g : *it) {
            // A grade is known only by its position in the vector, so the array's order has to be
            // kept. An entry that is not an object takes no position.
            if (!g.is_object()) continue;
            star.stage.push_back({tablefile::attributes(g, "attrs"), tablefile::int32(g, "count").value_or(0),
                                  tablefile::int32(g, "sucRate").value_or(0)});
        }
    }
    return star;
}

HolySpiritConf::Skill readSkill(const nlohmann::json& r) {
    HolySpiritConf::Skill skill;
    skill.skillID = tablefile::int32(r, "skillID").value_or(0);
    if (auto it = r.find("levelInfo"); it != r.end() && it->is_array()) {
        // The order matters here too: HolySpiritModel::skillLevel lets the last entry that is met
        // decide.
        for (const auto& l : *it) {
            if (!l.is_object()) continue;
            skill.levelInfo.push_back({tablefile::int32(l, "needLevel").value_or(0),
                                       tablefile::int32(l, "needStage").value_or(0),
                                       tablefile::int32(l, "skillLv").value_or(0)});
        }
    }
    return skill;
}

std::map<int, HolySpiritConf::Spirit> load() {
    std::map<int, HolySpiritConf::Spirit> out;
    auto doc = tablefile::readObject(HolySpiritConf::kFile, "HolySpiritConf:");
    // An unreadable table gives an empty map, and every lookup then answers null.
    if (!doc) return out;
    for (const auto& [key, r] : doc->items()) {
        const auto index = tablefile::parseKey(key);
        if (!index || !r.is_object()) continue;
        HolySpiritConf::Spirit s;
        s.name = tablefile::text(r, "name").value_or("");
        s.modelID = tablefile::int32(r, "modelID").value_or(0);
        s.openLevel = tablefile::int32(r, "openLevel").value_or(0);
        s.itemID = tablefile::int32(r, "itemID").value_or(0);
        if (auto it = r.find("star"); it != r.end() && it->is_object()) {
            for (const auto& [k, st] : it->items()) {
                const auto starIndex = tablefile::parseKey(k);
                // Stars are stored under their own key, not by position, so a gap in the numbering
                // moves nothing.
                if (starIndex && st.is_object()) s.star[*starIndex] = readStar(st);
            }
        }
        if (auto it = r.find("skill"); it != r.end() && it->is_array()) {
            for (const auto& sk : *it) {
                if (sk.is_object()) s.skill.push_back(readSkill(sk));
            }
        }
        out[*index] = std::move(s);
    }
    return out;
}

}  // namespace

const std::map<int, HolySpiritConf::Spirit>& HolySpiritConf::getAllConf() {
    // Built on the first call and never read again, which keeps the returned pointers valid.
    static const std::map<int, Spirit> all = load();
    return all;
}

const HolySpiritConf::Spirit* HolySpiritConf::spirit(int index) {
    const auto& all = getAllConf();
    auto it = all.find(index);
    return it == all.end() ? nullptr : &it->second;
}

const HolySpiritConf::Star* HolySpiritConf::star(int index, int star) {
    const Spirit* s = spirit(index);
    if (!s) return nullptr;
    auto it = s->star.find(star);
    return it == s->star.end() ? nullptr : &it->second;
}
