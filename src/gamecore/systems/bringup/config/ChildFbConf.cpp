/*
 * Reads the trial list into a cached vector on first use and serves rows by their place, counted
 * from one. Since the place is the key, fill keeps one output row for each input entry, whatever
 * its shape.
 */
#include "gamecore/systems/bringup/config/ChildFbConf.h"

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

void fill(std::vector<ChildFbConf::Row>& rows, const nlohmann::json& list) {
    for (const auto& j : list) {
        ChildFbConf::Row r;
        // An entry that is no object still adds a default row. Skipping it would move the later
        // trials to a wrong index.
        if (j.is_object()) {
            r.fbIndex = tablefile::int32(j, "fbIndex").value_or(0);
            r.fbName = tablefile::text(j, "fbName").value_or("");
            r.fbid = tablefile::int32(j, "fbid").value_or(0);
            r.fight = tablefile::integer(j, "fight").value_or(0);
            r.gameTime = tablefile::int32(j, "gameTime").value_or(0);
            r.challengeCount = tablefile::int32(j, "challengeCount").value_or(0);
            r.buyCntMoneyType = tablefile::int32(j, "buyCntMoneyType").value_or(0);
            r.buyCntMoneyValue = tablefile::int32(j, "buyCntMoneyValue").value_or(0);
            r.passRewards = tablefile::awards(j, "passRewards");
            if (j.contains("goals") && j["goals"].is_array()) {
                for (const auto& g : j["goals"]) {
                    // Malformed goals are left out, since a goal's place carries no meaning in
                    // this reader.
                    if (!g.is_object()) continue;
                    r.goals.push_back({tablefile::int32(g, "count").value_or(0), tablefile::text(g, "desc").value_or(""),
                                       tablefile::int32(g, "mid").value_or(0)});
                }
            }
            if (j.contains("scoreConfig") && j["scoreConfig"].is_array()) {
                for (const auto& s : j["scoreConfig"]) {
                    // Here the place is the star count, so a bad entry is kept as 0 to hold its
                    // position.
                    r.throughTime.push_back(s.is_object() ? tablefile::int32(s, "throughTime").value_or(0) : 0);
                }
            }
        }
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<ChildFbConf::Row>>& trialCached() {
    static auto t = LazyTable<std::vector<ChildFbConf::Row>>::list(ChildFbConf::kFile, "ChildFbConf:", fill);
    return t;
}

}  // namespace

const std::vector<ChildFbConf::Row>& ChildFbConf::rows() {
    return trialCached().get();
}

const ChildFbConf::Row* ChildFbConf::row(int index) {
    const auto& all = rows();
    // Checked while still signed, because 0 or a negative index would become a huge offset after
    // the cast. Index 1 reads all[0].
    if (index < 1 || index > static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(index - 1)];
}

void ChildFbConf::reload() { trialCached().reset(); }
