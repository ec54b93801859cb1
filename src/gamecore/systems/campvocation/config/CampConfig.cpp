/*
 * Serves the post table and the rank award brackets, both held in lazily filled tables. Post
 * lookups go through at(), which turns a row counted from 1 into an index and logs a bad one;
 * bracket lookups return nothing without logging. Pointers handed out lead into the loaded tables,
 * so do not keep them across a reload().
 */
#include "gamecore/systems/campvocation/config/CampConfig.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "CampConfig:";

void fillPosts(std::vector<PostRow>& rows, const nlohmann::json& list) {
    for (const auto& row : list) {
        PostRow r;
        // For a row that is no object this iterator is a mere placeholder; the is_object() test
        // comes first in the condition and keeps it from being used.
        auto names = row.is_object() ? row.find("postname") : row.end();
        if (!row.is_object() || names == row.end() || !names->is_array() || names->size() != 2 ||
            !(*names)[0].is_string() || !(*names)[1].is_string()) {
            Log::logError(kOwner, "a post row without two names; read as unnamed");
        } else {
            r.postname = {(*names)[0].get<std::string>(), (*names)[1].get<std::string>()};
        }
        if (row.is_object()) {
            r.icon = tablefile::int32(row, "icon").value_or(0);
            r.curStar = tablefile::int32(row, "curStar").value_or(0);
            r.score = tablefile::integer(row, "score").value_or(0);
            r.curScore = tablefile::integer(row, "curScore").value_or(0);
            r.attrs = tablefile::attributes(row, "attrs");
            r.desc = tablefile::text(row, "desc").value_or("");
            r.promoteAwards = tablefile::awards(row, "promoteAwards");
        }
        // Broken rows are added too, with defaults, because a row's number is its place in the
        // list: dropping row 3 would make row 4 answer as row 3.
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<PostRow>>& postTable() {
    static auto t = LazyTable<std::vector<PostRow>>::list(CampConfig::kPostFile, kOwner, fillPosts);
    return t;
}

const std::vector<PostRow>& rows() {
    return postTable().get();
}

// With 20 rows, 1 to 20 map to indexes 0 to 19; 0 and 21 are logged and give null.
const PostRow* at(int row) {
    const auto& all = rows();
    if (row < 1 || row > static_cast<int>(all.size())) {
        Log::logError(kOwner, "post row", row, "outside 1 to", all.size());
        return nullptr;
    }
    return &all[static_cast<std::size_t>(row - 1)];
}

using Camps = std::map<int, std::vector<RankBracket>>;

void fillBrackets(Camps& camps, const nlohmann::json& conf) {
    for (auto it = conf.begin(); it != conf.end(); ++it) {
        const auto camp = tablefile::parseKey(it.key());
        if (!camp || !it->is_object()) continue;
        auto list = it->find("rankAwards");
        if (list == it->end() || !list->is_array()) continue;
        // Created after the checks, so a camp without an award list gets no entry, while one with
        // an empty list gets an entry of count 0.
        auto& out = camps[*camp];
        for (const auto& b : *list) {
            // Unlike a broken post row, a skipped bracket leaves no gap: the ones after it move up
            // by one number.
            if (!b.is_object()) continue;
            RankBracket r;
            r.minRank = tablefile::int32(b, "minRank").value_or(0);
            // Without an upper rank the bracket covers the single rank minRank.
            r.maxRank = tablefile::int32(b, "maxRank").value_or(r.minRank);
            r.awards = tablefile::awards(b, "awards");
            out.push_back(std::move(r));
        }
    }
}

LazyTable<Camps>& rankTable() {
    static auto t = LazyTable<Camps>::object(RankLayerConfig::kFile, "RankLayerConfig:", fillBrackets);
    return t;
}

const Camps& brackets() {
    return rankTable().get();
}

}  // namespace

std::optional<std::array<std::string, 2>> CampConfig::getCampName(int row) {
    const auto* r = at(row);
    if (!r) return std::nullopt;
    return r->postname;
}

std::optional<int> CampConfig::getIconId(int row) {
    const auto* r = at(row);
    if (!r) return std::nullopt;
    return r->icon;
}

std::optional<std::int64_t> CampConfig::getNeedScore(int row) {
    const int n = getAllCount();
    // Row 0 needs its own test here, because row + 1 would turn it into the valid row 1 below.
    if (row < 1 || row > n) {
        Log::logError(kOwner, "post row", row, "outside 1 to", n);
        return std::nullopt;
    }
    // With 20 rows, row 5 reads the score of row 6, and row 20 is held at 20. The index is within
    // the table after the test above, so at() cannot return null.
    return at(std::min(row + 1, n))->score;
}

AttributeList CampConfig::getAttr(int row) {
    const auto* r = at(row);
    return r ? r->attrs : AttributeList{};
}

std::string CampConfig::getDesc(int row) {
    const auto* r = at(row);
    return r ? r->desc : std::string();
}

std::vector<AwardRecord> CampConfig::getPromoteAwards(int row) {
    // The range test falls on row + 1, so the top row is logged as outside the table and gives an
    // empty list.
    const auto* r = at(row + 1);
    return r ? r->promoteAwards : std::vector<AwardRecord>{};
}

const PostRow* CampConfig::getConfigData(int row) { return at(row); }

int CampConfig::getAllCount() { return static_cast<int>(rows().size()); }

std::string CampConfig::postName(int camp, int row) {
    if (camp < 0 || camp > 2) return {};
    auto names = getCampName(row);
    // Camp 2 takes the second name, camps 0 and 1 the first; a bad camp has already returned,
    // without a log line.
    return names ? (*names)[camp == 2 ? 1 : 0] : std::string();
}

std::string CampConfig::iconPath(int iconId) { return fmt::format("icon/vocation/big_{}.png", iconId); }

void CampConfig::reload() {
    postTable().reset();
}

const RankBracket* RankLayerConfig::getRankData(int camp, int i) {
    const auto& all = brackets();
    auto it = all.find(camp);
    if (it == all.end() || i < 1 || i > static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<std::size_t>(i - 1)];
}

int RankLayerConfig::getMaxCount(int camp) {
    const auto& all = brackets();
    auto it = all.find(camp);
    return it == all.end() ? 0 : static_cast<int>(it->second.size());
}

void RankLayerConfig::reload() {
    rankTable().reset();
}
