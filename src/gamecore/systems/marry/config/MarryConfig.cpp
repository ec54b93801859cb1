/*
 * Reads the marriage tables from their JSON files into a single Tables value and answers lookups
 * on it. The getters reach the data through loaded(), which has the LazyTable filled by
 * fillTables, one reader per file. Levels, types and indices passed in count from 1 and go through
 * row(), so a number out of range yields nullptr, nullopt, 0 or an empty list instead of a bad
 * access. Returned pointers and references lead into the loaded tables, so they should not be kept
 * across reload().
 */
#include "gamecore/systems/marry/config/MarryConfig.h"

#include <cmath>
#include <string>

#include "common/Log.h"
#include "common/utils/RandomDraw.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "MarryConfig:";

// The defaults matter: a reader that cannot get its file returns early, and the getters then hand
// out these zeros and empty lists. enterTime is optional so that a missing time can be told from
// 0.
struct Tables {
    std::vector<MarryConfig::HunyanGrade> hunyan;
    int friendLy = 0;
    std::vector<int> items;
    int sceneId = 0, npcId = 0;
    std::vector<std::string> desc;
    std::vector<MarryConfig::QingYuanRow> qingyuan;
    std::vector<MarryConfig::RingRow> rings;
    std::vector<MarryConfig::HuanXingRow> huanxing;
    int partyFbId = 0, clickNpcId = 0;
    MarryConfig::Tile goPos1, goPos2;
    std::vector<MarryConfig::PartyGrade> partyGrades;
    int trialFbId = 0;
    std::optional<int> enterTime;
    std::vector<MarryConfig::TrialDifficulty> trial;
    MarryConfig::RecordConf record;
};

// A missing number becomes 0, so callers cannot tell it from a 0 written in the file.
int whole(const nlohmann::json& row, std::string_view key) {
    return tablefile::int32(row, key).value_or(0);
}

// Like whole, but for text: a missing entry becomes the empty string.
std::string words(const nlohmann::json& row, std::string_view key) {
    return tablefile::text(row, key).value_or("");
}

// The member list of `key`, or an empty list (logged) when it is not one.
const nlohmann::json& list(const nlohmann::json& row, std::string_view key) {
    // Static because the function returns a reference; a local empty array would be gone by the
    // time the caller loops over it.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return empty;
    return *it;
}

// Gives tile 0, 0 when the key is missing or is not an object, and a 0 for a single missing
// coordinate.
MarryConfig::Tile tile(const nlohmann::json& row, std::string_view key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_object()) return {};
    return {whole(*it, "x"), whole(*it, "y")};
}

std::string path(const char* folder, const char* file) {
    return std::string(folder) + file;
}

void readMarryConf(Tables& t) {
    const auto conf = tablefile::readObject(path(MarryConfig::kFolder, "marryconf.json"), kOwner);
    if (!conf) return;
    for (const auto& g : list(*conf, "hunyan")) {
        // An entry that is no object is left out, and the ones after it move up a place. Since the
        // type is the 1-based place, the order in the file decides what a type number means.
        if (!g.is_object()) continue;
        t.hunyan.push_back({words(g, "desc"), words(g, "giveGoldDesc"), words(g, "giveGiftDesc1"),
                            words(g, "giveGiftDesc2")});
    }
    t.friendLy = whole(*conf, "friendLy");
    for (const auto& id : list(*conf, "items")) {
        // Entries that are not whole numbers are dropped, so the list can be shorter than the one
        // in the file.
        if (id.is_number_integer()) t.items.push_back(id.get<int>());
    }
    t.sceneId = whole(*conf, "sceneId");
    t.npcId = whole(*conf, "npcId");
    // Here a wrong entry becomes an empty string instead of being dropped, so the other lines keep
    // their places.
    for (const auto& d : list(*conf, "desc")) t.desc.push_back(d.is_string() ? d.get<std::string>() : std::string());
}

// The place of a row is its level, and getQingYuanGradeByFriendLy needs the friendLy values in
// ascending order. The rows are taken in file order and not sorted here.
void readQingYuan(Tables& t) {
    const auto rows = tablefile::readList(path(MarryConfig::kFolder, "marryqingyuanconf.json"), kOwner);
    if (!rows) return;
    for (const auto& r : *rows) {
        if (!r.is_object()) continue;
        t.qingyuan.push_back({whole(r, "friendLy"), tablefile::attributes(r, "attrs"), whole(r, "chenghaoId")});
    }
}

void readRings(Tables& t) {
    const auto rows = tablefile::readList(path(MarryConfig::kFolder, "marryringconf.json"), kOwner);
    if (!rows) return;
    // A row that is no object is still stored, as a blank ring. The level is the place in the
    // list, so dropping a broken second row would turn level 3 into level 2.
    for (const auto& r : *rows) {
        MarryConfig::RingRow ring;
        if (r.is_object()) {
            for (const auto& q : list(r, "qiu")) {
                if (!q.is_object()) continue;
                ring.qiu.push_back({whole(q, "type"), whole(q, "value"), whole(q, "expMax"), whole(q, "addExp")});
            }
            ring.attrs = tablefile::attributes(r, "attrs");
            ring.itemId = whole(r, "itemId");
            ring.count = whole(r, "count");
            ring.itemUpId = whole(r, "itemUpId");
            ring.uPCount = whole(r, "uPCount");
            for (const auto& s : list(r, "skillList")) {
                if (s.is_object()) ring.skillList.push_back({whole(s, "skillId"), whole(s, "level")});
            }
        }
        t.rings.push_back(std::move(ring));
    }
}

void readHuanXing(Tables& t) {
    const auto rows = tablefile::readList(path(MarryConfig::kFolder, "huaxingconf.json"), kOwner);
    if (!rows) return;
    // Blank rows are kept here as well, because getHuanXingSkillId and getHuanXingModelId look up
    // by place and not by the row's own index field.
    for (const auto& r : *rows) {
        MarryConfig::HuanXingRow h;
        if (r.is_object()) {
            h.index = whole(r, "index");
            h.desc = words(r, "desc");
            h.tip = words(r, "tip");
            h.itemId = whole(r, "itemId");
            h.modeId = whole(r, "modeId");
            for (const auto& c : list(r, "cond")) {
                if (c.is_object()) h.cond.push_back({whole(c, "type"), whole(c, "value")});
            }
            h.attrs = tablefile::attributes(r, "attrs");
            for (const auto& s : list(r, "skillList")) {
                // Just the skill's id is kept; the rings also store its level.
                if (s.is_object()) h.skillList.push_back(whole(s, "skillId"));
            }
        }
        t.huanxing.push_back(std::move(h));
    }
}

// This file and the trial file are read from kFubenFolder, the other tables from kFolder.
void readParty(Tables& t) {
    const auto conf = tablefile::readObject(path(MarryConfig::kFubenFolder, "WeddingPartyConf.json"), kOwner);
    if (!conf) return;
    t.partyFbId = whole(*conf, "fbId");
    t.clickNpcId = whole(*conf, "clickNpcId");
    t.goPos1 = tile(*conf, "playGoPos1");
    t.goPos2 = tile(*conf, "playGoPos2");
    for (const auto& g : list(*conf, "gradeConf")) {
        if (!g.is_object()) continue;
        // monConf starts empty and is filled below. The grade number is stored from the file,
        // since gethunYanGradeByTaseFood returns it and not the place in the list.
        MarryConfig::PartyGrade grade{whole(g, "grade"), whole(g, "taseFoodCount"), {}};
        for (const auto& m : list(g, "monConf")) {
            if (m.is_object()) grade.monConf.push_back({whole(m, "x"), whole(m, "y")});
        }
        t.partyGrades.push_back(std::move(grade));
    }
}

void readTrial(Tables& t) {
    const auto conf = tablefile::readObject(path(MarryConfig::kFubenFolder, "xianlushilianConf.json"), kOwner);
    if (!conf) return;
    t.trialFbId = whole(*conf, "fbId");
    // Read without a fallback, unlike the other numbers, so that a missing value stays nullopt.
    t.enterTime = tablefile::int32(*conf, "entertime");
    for (const auto& d : list(*conf, "monsterConfig")) {
        // Stored even when the entry is no object, so the later difficulties keep their numbers.
        MarryConfig::TrialDifficulty diff;
        if (d.is_object()) {
            diff.fight = tablefile::integer(d, "fight").value_or(0);
            for (const auto& s : list(d, "scoreConfig")) {
                if (s.is_object()) diff.scoreConfig.push_back({whole(s, "throughTime"), tablefile::awards(s, "rewards")});
            }
        }
        t.trial.push_back(std::move(diff));
    }
}

void readRecord(Tables& t) {
    const auto conf = tablefile::readObject(path(MarryConfig::kFolder, "marryrecordConf.json"), kOwner);
    if (!conf) return;
    auto& r = t.record;
    r.level = whole(*conf, "level");
    r.endlevel = whole(*conf, "endlevel");
    r.desc1 = words(*conf, "desc1");
    r.desc2 = words(*conf, "desc2");
    r.desc3 = words(*conf, "desc3");
    r.desc4 = words(*conf, "desc4");
    for (const auto& d : list(*conf, "descTable")) {
        if (d.is_string()) r.descTable.push_back(d.get<std::string>());
    }
}

// Each reader writes its own fields and depends on no other, so their order is free, and an
// unreadable file leaves just its own part at the defaults.
void fillTables(Tables& t) {
    readMarryConf(t);
    readQingYuan(t);
    readRings(t);
    readHuanXing(t);
    readParty(t);
    readTrial(t);
    readRecord(t);
}

// The holder is a static inside the function, so it is built on the first call and is ready even
// if another static object asks for it during start-up.
LazyTable<Tables>& tables() {
    static LazyTable<Tables> t(fillTables);
    return t;
}

const Tables& loaded() { return tables().get(); }

// The single place where 1-based numbers become vector indices. With 3 rows, 1 gives rows[0] and 3
// gives rows[2], while 0, -1 and 4 give nullptr. The pointer is valid as long as the vector is
// unchanged.
template <typename Row>
const Row* row(const std::vector<Row>& rows, int n) {
    if (n < 1 || n > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(n - 1)];
}

// Looks up the ring by level, then the orb by index within it, both from 1. nullptr means that one
// of the two does not exist.
const MarryConfig::Orb* orb(int level, int index) {
    const auto* r = MarryConfig::getJieZhiLevelConf(level);
    if (!r) return nullptr;
    return row(r->qiu, index);
}

}  // namespace

const MarryConfig::HunyanGrade* MarryConfig::getHunyanConfByType(int type) {
    return row(loaded().hunyan, type);
}

// nullopt means there is no such type; a type whose text is missing in the file gives an empty
// string.
std::optional<std::string> MarryConfig::getHunyanNameByType(int type) {
    const auto* g = getHunyanConfByType(type);
    if (!g) return std::nullopt;
    return g->desc;
}

int MarryConfig::getHunyanCount() {
    return static_cast<int>(loaded().hunyan.size());
}

int MarryConfig::getFriendLy() {
    return loaded().friendLy;
}

const std::vector<int>& MarryConfig::getjieZhiItemIdList() {
    return loaded().items;
}

std::pair<int, int> MarryConfig::getScenenIdAndNpcId() {
    return {loaded().sceneId, loaded().npcId};
}

const std::vector<std::string>& MarryConfig::getParthnerNeedDesc() {
    return loaded().desc;
}

int MarryConfig::getHunYanFbId() {
    return loaded().partyFbId;
}

// Looks for an exact match and not for a threshold; the first match wins. If the file has counts
// 10 and 20, then 20 finds its grade, while 15 matches nothing and gives the fallback grade 1.
int MarryConfig::gethunYanGradeByTaseFood(int taseCount) {
    for (const auto& g : loaded().partyGrades) {
        if (g.taseFoodCount == taseCount) return g.grade;
    }
    return 1;
}

std::pair<int, int> MarryConfig::getHunYanPlayGoPos1() {
    return {loaded().goPos1.x, loaded().goPos1.y};
}

std::pair<int, int> MarryConfig::getHunYanPlayGoPos2() {
    return {loaded().goPos2.x, loaded().goPos2.y};
}

// Draws one spot from the first party grade's list; the spots of other grades are not used.
// Without a grade or a spot the result is 0, 0.
std::pair<int, int> MarryConfig::getMonPos() {
    const auto& grades = loaded().partyGrades;
    if (grades.empty() || grades.front().monConf.empty()) return {0, 0};
    const auto& spots = grades.front().monConf;
    // The list is known not to be empty here, so the upper bound is at least 0. Four spots give
    // the bounds 0 and 3.
    const auto& s = spots[static_cast<std::size_t>(randomdraw::whole(0, static_cast<int>(spots.size()) - 1))];
    return {s.x, s.y};
}

int MarryConfig::getOnClickNpcId() {
    return loaded().clickNpcId;
}

const MarryConfig::QingYuanRow* MarryConfig::getQingYuanCurConfByLevel(int qingyuanLv) {
    return row(loaded().qingyuan, qingyuanLv);
}

// Counts the rows whose requirement is met and stops at the first that is not. With requirements
// 100, 300 and 600, the value 300 gives 2 and 50 gives 0. The result fits
// getQingYuanCurConfByLevel, where 0 finds no row.
int MarryConfig::getQingYuanGradeByFriendLy(std::int64_t friendLy) {
    int grade = 0;
    for (const auto& r : loaded().qingyuan) {
        if (friendLy < r.friendLy) break;
        ++grade;
    }
    return grade;
}

int MarryConfig::getMaxQungYuanLevel() {
    return static_cast<int>(loaded().qingyuan.size());
}

int MarryConfig::getMaxjieZhiLevel() {
    return static_cast<int>(loaded().rings.size());
}

const MarryConfig::RingRow* MarryConfig::getJieZhiLevelConf(int level) {
    return row(loaded().rings, level);
}

// Returns a copy, so the caller may keep it; a level without a ring gives an empty list.
// getJieZhiQiuAllConf works the same way.
std::vector<MarryConfig::SkillLevel> MarryConfig::getJieZhiSkillList(int level) {
    const auto* r = getJieZhiLevelConf(level);
    return r ? r->skillList : std::vector<SkillLevel>{};
}

std::vector<MarryConfig::Orb> MarryConfig::getJieZhiQiuAllConf(int level) {
    const auto* r = getJieZhiLevelConf(level);
    return r ? r->qiu : std::vector<Orb>{};
}

// Adds up expMax over the ring's orbs: 100, 200 and 300 give 600. A level without a ring gives 0,
// as its orb list is empty.
int MarryConfig::getJieZhiQiuMaxExp(int level) {
    int sum = 0;
    for (const auto& o : getJieZhiQiuAllConf(level)) sum += o.expMax;
    return sum;
}

int MarryConfig::getJieZhiQiuOneMaxExp(int level, int index) {
    const auto* o = orb(level, index);
    return o ? o->expMax : 0;
}

int MarryConfig::getJieZhiQiuAddExp(int level, int index) {
    const auto* o = orb(level, index);
    return o ? o->addExp : 0;
}

// nullopt means there is no such orb. An existing orb with a count below 1 still gives its
// attribute type, with the value 0.
std::optional<Attribute> MarryConfig::getJieZhiQiuAddAttr(int level, int index, double count) {
    const auto* o = orb(level, index);
    if (!o) return std::nullopt;
    // Just full steps count: 2.7 with an orb value of 5 gives 2 * 5 = 10. NaN fails the comparison
    // and infinity fails isfinite, so both become 0. The local name hides the helper whole()
    // within this function.
    const double whole = count >= 1.0 && std::isfinite(count) ? std::floor(count) : 0.0;
    return Attribute{o->type, whole * o->value};
}

int MarryConfig::getHuanXingCount() {
    return static_cast<int>(loaded().huanxing.size());
}

const std::vector<MarryConfig::HuanXingRow>& MarryConfig::getHuanXingConf() {
    return loaded().huanxing;
}

int MarryConfig::getHuanXingSkillId(int index) {
    const auto* h = row(loaded().huanxing, index);
    // Uses the first skill of the list; 0 stands for both a missing row and a row without skills.
    return h && !h->skillList.empty() ? h->skillList.front() : 0;
}

int MarryConfig::getHuanXingModelId(int index) {
    const auto* h = row(loaded().huanxing, index);
    return h ? h->modeId : 0;
}

int MarryConfig::getShiLianFbId() {
    return loaded().trialFbId;
}

std::optional<int> MarryConfig::getShiLianEnterTime() {
    return loaded().enterTime;
}

int MarryConfig::getShiLianDifficultyCount() {
    return static_cast<int>(loaded().trial.size());
}

const MarryConfig::TrialDifficulty* MarryConfig::getShiLianDifficulty(int nandu) {
    return row(loaded().trial, nandu);
}

// The star count is the 1-based place in the difficulty's scoreConfig, in file order. An unknown
// difficulty and an unknown star count both give nullptr.
const MarryConfig::StarRow* MarryConfig::getShiLianStar(int nandu, int stars) {
    const auto* d = getShiLianDifficulty(nandu);
    return d ? row(d->scoreConfig, stars) : nullptr;
}

const MarryConfig::RecordConf& MarryConfig::getRecordConf() {
    return loaded().record;
}

void MarryConfig::reload() {
    // Resets the holder and not the static itself, so the next getter goes through loaded() as
    // before. Pointers and references fetched earlier must be fetched again.
    tables().reset();
}
