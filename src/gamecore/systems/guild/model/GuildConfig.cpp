/*
 * Serves the sect's settings from JSON tables that are read when first needed and then kept. Six
 * files fill one shared Tables together, while the personal awards of guildFYYS.json form a table
 * of their own. A missing file or list leaves only its own part empty or at its defaults, so the
 * getters answer with null, 0 or empty text instead of failing. Many lookups go by position
 * counted from 1, which makes the row order in the files matter. Pointers and references handed
 * out lead into the kept tables and must not be held across reload.
 */
#include "gamecore/systems/guild/model/GuildConfig.h"

#include <string_view>
#include <utility>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

using nlohmann::json;
constexpr const char* kOwner = "GuildConfig:";

// Each loader fills its own member, so one that gives up early leaves that member as constructed
// and does not disturb the others.
struct Tables {
    GuildConfig::Rules rules;
    std::vector<GuildConfig::LevelRow> levels;
    GuildConfig::Building building;
    std::vector<GuildConfig::WeaponRow> weapons;
    std::vector<GuildConfig::ContribRow> contrib;
    GuildConfig::CampConf camp;
};

std::string pathOf(std::string_view file) {
    return std::string(GuildConfig::kDir) + std::string(file);
}

// A value that is absent or not readable as a 32-bit integer silently becomes the fallback; use
// wide for amounts that may be larger.
int whole(const json& row, std::string_view key, int fallback = 0) {
    return tablefile::int32(row, key).value_or(fallback);
}

std::int64_t wide(const json& row, std::string_view key) {
    return tablefile::integer(row, key).value_or(0);
}

std::string textOf(const json& row, std::string_view key) {
    return tablefile::text(row, key).value_or("");
}

// The result points into the parsed file, so the file object must outlive its use. An absent key
// and a value that is not an array are both logged and give null.
const json* listOf(const json& file, const char* key, const char* where) {
    auto it = file.find(key);
    if (it == file.end() || !it->is_array()) {
        Log::logError(kOwner, where, "has no list", key);
        return nullptr;
    }
    return &*it;
}

void loadRules(Tables& t) {
    auto file = tablefile::readObject(pathOf("guild.json"), kOwner);
    if (!file) return;
    auto& r = t.rules;
    // Each list is checked on its own: without createConsume, the content rows and the three
    // numbers below are still read.
    if (const auto* rows = listOf(*file, "createConsume", "guild.json")) {
        for (const auto& row : *rows) r.createConsume.push_back({whole(row, "level"), whole(row, "moneyType"),
                                                                 wide(row, "needMoney")});
    }
    if (const auto* rows = listOf(*file, "content", "guild.json")) {
        for (const auto& row : *rows) {
            r.content.push_back({whole(row, "type"), textOf(row, "str"), whole(row, "limitLen"),
                                 wide(row, "costCount")});
        }
    }
    r.demiseTime = whole(*file, "demiseTime");
    r.nLeftTimeLimit = whole(*file, "nLeftTimeLimit");
    r.delMemberCount = whole(*file, "delMemberCount");
}

void loadLevels(Tables& t) {
    auto file = tablefile::readObject(pathOf("levelConf.json"), kOwner);
    if (!file) return;
    const auto* rows = listOf(*file, "GuildLevel", "levelConf.json");
    if (!rows) return;
    // Rows keep the order of the file, and levelRow later finds them by position, not by their
    // level field. The file therefore has to list level 1 first and leave no gaps.
    for (const auto& row : *rows) {
        GuildConfig::LevelRow l;
        l.level = whole(row, "level");
        l.maxMember = whole(row, "maxMember");
        l.assistLeaderNum = whole(row, "assistLeaderNum");
        l.elderNum = whole(row, "elderNum");
        l.eliteNum = whole(row, "eliteNum");
        l.stone = wide(row, "stone");
        l.zhenbaoNeed = wide(row, "zhenbaoNeed");
        l.bingqiNeed = wide(row, "bingqiNeed");
        l.main_cond = textOf(row, "main_cond");
        l.zhenbao_cond = textOf(row, "zhenbao_cond");
        l.bingqi_cond = textOf(row, "bingqi_cond");
        t.levels.push_back(std::move(l));
    }
}

void loadBuilding(Tables& t) {
    auto file = tablefile::readObject(pathOf("BuildingConf.json"), kOwner);
    if (!file) return;
    auto& b = t.building;
    if (const auto* rows = listOf(*file, "Award", "BuildingConf.json")) {
        for (const auto& row : *rows) {
            // A missing count or bind flag counts as 1, while the other fields fall back to 0.
            b.Award.push_back({whole(row, "guildlv"), whole(row, "wItemId"), whole(row, "btCount", 1),
                               whole(row, "btBindFlag", 1), whole(row, "btQuality"), whole(row, "btStrong")});
        }
    }
    b.BoxContrib = wide(*file, "BoxContrib");
    b.PersonalBoxCount = whole(*file, "PersonalBoxCount");
    if (const auto* rows = listOf(*file, "BuildingDesc", "BuildingConf.json")) {
        for (const auto& row : *rows) {
            GuildConfig::BuildingText d{whole(row, "buildingId"), textOf(row, "mainDesc"), {}};
            // The sub-lines are optional: their absence is not logged, and entries that are not
            // strings are left out.
            if (auto sub = row.find("subDesc"); sub != row.end() && sub->is_array()) {
                for (const auto& line : *sub) {
                    if (line.is_string()) d.subDesc.push_back(line.get<std::string>());
                }
            }
            b.BuildingDesc.push_back(std::move(d));
        }
    }
    if (const auto* rows = listOf(*file, "Store", "BuildingConf.json")) {
        for (const auto& row : *rows) {
            b.Store.push_back({whole(row, "lv"), whole(row, "wItemId"), whole(row, "Count"), wide(row, "Price")});
        }
    }
}

void loadWeapons(Tables& t) {
    auto file = tablefile::readObject(pathOf("WeaponConf.json"), kOwner);
    if (!file) return;
    const auto* rows = listOf(*file, "WeaponConf", "WeaponConf.json");
    if (!rows) return;
    for (const auto& row : *rows) {
        GuildConfig::WeaponRow w;
        w.idx = whole(row, "idx");
        w.wItemId = whole(row, "wItemId");
        // Both arrays are filled by the same loop into fixed-size members. Extra entries are
        // ignored, and a missing or non-integer entry keeps its default without shifting the later
        // ones, so the item and the probability at one index still belong together.
        for (const char* key : {"ItemList", "Probability"}) {
            auto it = row.find(key);
            if (it == row.end() || !it->is_array()) continue;
            auto& into = std::string_view(key) == "ItemList" ? w.ItemList : w.Probability;
            for (std::size_t i = 0; i < into.size() && i < it->size(); ++i) {
                if ((*it)[i].is_number_integer()) into[i] = (*it)[i].get<int>();
            }
        }
        w.needContrib = wide(row, "needContrib");
        w.openLevel = whole(row, "openLevel");
        t.weapons.push_back(w);
    }
}

void loadContrib(Tables& t) {
    auto file = tablefile::readObject(pathOf("contribConf.json"), kOwner);
    if (!file) return;
    const auto* rows = listOf(*file, "contribConf", "contribConf.json");
    if (!rows) return;
    for (const auto& row : *rows) {
        t.contrib.push_back({whole(row, "times"), wide(row, "getContrib"), wide(row, "getStone"),
                             wide(row, "needYuanBao")});
    }
}

// Stricter than the other loaders: a missing file or list, or a single grade without a whole
// jifen, gives up the entire table. Nullopt thus means that it could not be read, while an empty
// list in the file gives a present but empty table.
std::optional<GuildConfig::FyysAwards> loadFyys() {
    auto file = tablefile::readObject(pathOf("guildFYYS.json"), kOwner);
    if (!file) return std::nullopt;
    const auto* rows = listOf(*file, "PersonalAward", "guildFYYS.json");
    if (!rows) return std::nullopt;
    GuildConfig::FyysAwards out;
    for (const auto& row : *rows) {
        auto jifen = tablefile::integer(row, "jifen");
        if (!jifen) {
            Log::logError(kOwner, "guildFYYS.json has a grade without a whole jifen");
            return std::nullopt;
        }
        out.push_back({*jifen, tablefile::awards(row, "Awards")});
    }
    return out;
}

void loadCamp(Tables& t) {
    auto file = tablefile::readObject(pathOf("GuildCampConf.json"), kOwner);
    if (!file) return;
    auto& c = t.camp;
    if (const auto* rows = listOf(*file, "ChangeCost", "GuildCampConf.json")) {
        for (const auto& row : *rows) c.ChangeCost.push_back(wide(row, "value"));
    }
    // The fallback of 1 applies when the file lacks the key; without the file this line is not
    // reached and the member keeps its own default.
    c.ChangeLevel = whole(*file, "ChangeLevel", 1);
    if (const auto* rows = listOf(*file, "ChangeTime", "GuildCampConf.json")) {
        for (const auto& row : *rows) {
            GuildConfig::CampTime time{{}, textOf(row, "startTime"), textOf(row, "endTime")};
            // A time without a weekday list keeps an empty one, and days that are not integers are
            // dropped.
            if (auto days = row.find("weekday"); days != row.end() && days->is_array()) {
                for (const auto& d : *days) {
                    if (d.is_number_integer()) time.weekday.push_back(d.get<int>());
                }
            }
            c.ChangeTime.push_back(std::move(time));
        }
    }
    c.showText = textOf(*file, "showText");
}

LazyTable<Tables>& tables() {
    // The first lookup of any of these settings reads all six files. The loaders do not depend on
    // each other, so their order is free.
    static LazyTable<Tables> t([](Tables& tables) {
        loadRules(tables);
        loadLevels(tables);
        loadBuilding(tables);
        loadWeapons(tables);
        loadContrib(tables);
        loadCamp(tables);
    });
    return t;
}

// The personal awards of the sect's defence, read on their own first use.
LazyTable<std::optional<GuildConfig::FyysAwards>>& fyysTable() {
    static LazyTable<std::optional<GuildConfig::FyysAwards>> t(
        [](std::optional<GuildConfig::FyysAwards>& awards) { awards = loadFyys(); });
    return t;
}

const Tables& loaded() {
    return tables().get();
}

const GuildConfig::LevelRow* levelRow(int lv) {
    const auto& levels = loaded().levels;
    // Level 1 is the first row. The lower bound keeps lv - 1 from going below zero, and a level
    // past the table gives null, which getBuildingConsumeNum relies on to notice the top level.
    if (lv < 1 || static_cast<std::size_t>(lv) > levels.size()) return nullptr;
    return &levels[static_cast<std::size_t>(lv - 1)];
}

// Goes by position, so the buildingId stored in the row is not consulted; the file must list the
// buildings in id order from 1.
const GuildConfig::BuildingText* descRow(int id) {
    const auto& rows = loaded().building.BuildingDesc;
    if (id < 1 || static_cast<std::size_t>(id) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(id - 1)];
}

}  // namespace

std::string GuildConfig::NextCost::shown() const {
    // An empty money means that there is no further level, and the top level text is shown in
    // place of a number.
    return money ? std::to_string(*money) : std::string(kTopLevel);
}

const GuildConfig::CreateConsume* GuildConfig::getCreateConsume(int lv) {
    const auto& rows = loaded().rules.createConsume;
    // By position as well: lv 2 takes the second row, whatever level that row states.
    if (lv < 1 || static_cast<std::size_t>(lv) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(lv - 1)];
}

int GuildConfig::getDemiseTime() {
    return loaded().rules.demiseTime;
}

int GuildConfig::getRefuseTime() {
    return loaded().rules.nLeftTimeLimit;
}

int GuildConfig::getDelMemberCount() {
    return loaded().rules.delMemberCount;
}

const GuildConfig::Content* GuildConfig::getContentConsumeByIndex(int index) {
    // Searched by the row's type, not by position; if a type occurs twice, the first row wins.
    for (const auto& row : loaded().rules.content) {
        if (row.type == index) return &row;
    }
    return nullptr;
}

// Sums over the loaded table; the overload below does the arithmetic on any rows passed to it.
GuildConfig::Donation GuildConfig::getDonateInfoByCount(int count) {
    return getDonateInfoByCount(count, loaded().contrib);
}

// Adds up all donations from the first to the given count. With rows for times 1, 2 and 3 giving
// 10, 20 and 30, a count of 2 gives 10 + 20 = 30. A count of 5 makes repeat 5 - 3 + 1 = 3, so the
// sum is 10 + 20 + 3 * 30 = 120. A count of 0 gives zero, as every row lies above it.
GuildConfig::Donation GuildConfig::getDonateInfoByCount(int count, const std::vector<ContribRow>& rows) {
    const int n = static_cast<int>(rows.size());
    // Past the last row, the last row counts once for each donation beyond it (0: not past it).
    const int repeat = count > n ? count - n + 1 : 0;
    Donation sum;
    for (const auto& row : rows) {
        if (row.times > count) continue;
        // The last row is recognised by its times being equal to the number of rows, which holds
        // only while the file numbers them 1 to n without gaps.
        if (repeat > 0 && row.times == n) {
            sum.contrib += repeat * row.getContrib;
            sum.stone += repeat * row.getStone;
            sum.yuanbao += repeat * row.needYuanBao;
            break;
        }
        sum.contrib += row.getContrib;
        sum.stone += row.getStone;
        sum.yuanbao += row.needYuanBao;
    }
    return sum;
}

const std::vector<GuildConfig::WeaponRow>& GuildConfig::getWeaponConfig() {
    return loaded().weapons;
}

std::vector<GuildConfig::StageGroup> GuildConfig::getStageItems() {
    const auto& rows = loaded().weapons;
    std::vector<StageGroup> out;
    if (rows.empty()) return out;
    // The range runs from the idx of the first row to that of the last, so the file must begin
    // with the lowest and end with the highest. A gap gives an empty group and keeps the later
    // positions in place: idx 1, 1, 3 makes groups of 2, 0 and 1 rows. The groups hold pointers
    // into the kept table.
    const int first = rows.front().idx;
    const int last = rows.back().idx;
    for (int stage = first; stage <= last; ++stage) {
        StageGroup group;
        for (const auto& row : rows) {
            if (row.idx == stage) group.push_back(&row);
        }
        out.push_back(std::move(group));
    }
    return out;
}

// The position counts stages from the first idx in the table: if that is 3, position 1 means idx
// 3. The first row of the group speaks for the whole stage; an empty group or a position outside
// the range gives nullopt.
std::optional<int> GuildConfig::getOpenLevel(int position) {
    const auto stages = getStageItems();
    if (position < 1 || static_cast<std::size_t>(position) > stages.size()) return std::nullopt;
    const auto& group = stages[static_cast<std::size_t>(position - 1)];
    if (group.empty()) return std::nullopt;
    return group.front()->openLevel;
}

const GuildConfig::Building& GuildConfig::getBuildingConf() {
    return loaded().building;
}

const std::vector<GuildConfig::StoreRow>& GuildConfig::getStore() {
    return loaded().building.Store;
}

std::string GuildConfig::getBuildingMainDesc(int id) {
    const auto* row = descRow(id);
    return row ? row->mainDesc : std::string();
}

std::vector<std::string> GuildConfig::getBuildingSubDesc(int id) {
    const auto* row = descRow(id);
    return row ? row->subDesc : std::vector<std::string>{};
}

const GuildConfig::BoxAward* GuildConfig::getBoxAwardByLevel(int lv) {
    // Matches the row's own guildlv, unlike levelRow, so the order is free, but a level without a
    // row of its own gets null and not the nearest lower one.
    for (const auto& row : loaded().building.Award) {
        if (row.guildlv == lv) return &row;
    }
    return nullptr;
}

int GuildConfig::getPersonalBoxCount() {
    return loaded().building.PersonalBoxCount;
}

std::int64_t GuildConfig::getBuildingBoxContrib() {
    return loaded().building.BoxContrib;
}

// A level outside the table allows 0 places, as do the two getters below.
int GuildConfig::getAssistLeaderNum(int lv) {
    const auto* row = levelRow(lv);
    return row ? row->assistLeaderNum : 0;
}

int GuildConfig::getElderNum(int lv) {
    const auto* row = levelRow(lv);
    return row ? row->elderNum : 0;
}

int GuildConfig::getEliteNum(int lv) {
    const auto* row = levelRow(lv);
    return row ? row->eliteNum : 0;
}

const std::vector<GuildConfig::LevelRow>& GuildConfig::getLevelConf() {
    return loaded().levels;
}

GuildConfig::NextCost GuildConfig::getBuildingConsumeNum(int lv, int buildingType) {
    // The price of an upgrade stands in the row of the level it leads to: at level 3 the row of
    // level 4 is read, and at level 0 that of level 1. At the top there is no such row, and the
    // empty result is what shown turns into its text.
    const auto* next = levelRow(lv + 1);
    if (!next) return {};
    if (buildingType == 1) return {next->stone};
    if (buildingType == 2) return {next->zhenbaoNeed};
    // Any type other than 1 and 2 is answered with the third cost; there is no error for an
    // unknown type.
    return {next->bingqiNeed};
}

std::string GuildConfig::getBuildingCondByLevel(int lv, int buildingType) {
    // Reads the row of lv itself, not of the next level as the cost does, so the condition for an
    // upgrade needs the target level passed in.
    const auto* row = levelRow(lv);
    if (!row) return {};
    if (buildingType == 1) return row->main_cond;
    if (buildingType == 2) return row->zhenbao_cond;
    return row->bingqi_cond;
}

const std::optional<GuildConfig::FyysAwards>& GuildConfig::getFyysPersonalAward() {
    return fyysTable().get();
}

void GuildConfig::setFyysPersonalAward(std::optional<FyysAwards> table) {
    // Replaces the awards without touching the file; a later reload drops them again.
    fyysTable().set(std::move(table));
}

const GuildConfig::CampConf& GuildConfig::getCampConf() {
    return loaded().camp;
}

void GuildConfig::reload() {
    // Both tables are dropped and read again at their next use, which ends the life of every row
    // pointer handed out before.
    tables().reset();
    fyysTable().reset();
}
