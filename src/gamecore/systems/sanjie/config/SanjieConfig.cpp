/*
 * Loads the dungeon settings once into a single Table and serves them through static getters. Each
 * getter goes through loaded(), so whichever is called first triggers fillTable(), which reads the
 * plain numbers, the three award lists and the first row of each stage list. Getters for stage
 * data pick a fixed entry of the stage array. getJieshiPos() also goes on to the scene
 * configuration, using the stage-1 scene id.
 */
#include "gamecore/systems/sanjie/config/SanjieConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "SanjieConfig:";

// The optional fields let callers tell an absent value from a real 0; the start tile has no such
// distinction and falls back to 0, 0.
struct Stage {
    std::optional<int> sceneId;
    int posX = 0;
    int posY = 0;
    std::optional<int> buffid;
    std::optional<std::string> desc;
    std::vector<int> areaList;
};

struct Table {
    int fbId = 0;
    std::vector<SanjieAwardRow> clearance;
    std::vector<SanjieAwardRow> bestRecord;
    std::vector<SanjieAwardRow> rankAward;
    int dailyTiLi = 0;
    int tiLiMax = 0;
    int perTiLi = 0;
    int perTime = 0;
    int tickets = 0;
    // Zero-based: stage 1 is stages[0] and stage 3 is stages[2].
    Stage stages[3];
};


// A missing list is logged and gives no rows, so callers must check for empty before taking the
// first row.
std::vector<SanjieAwardRow> awardRows(const nlohmann::json& conf, const char* key) {
    std::vector<SanjieAwardRow> rows;
    const auto list = conf.find(key);
    if (list == conf.end() || !list->is_array()) {
        Log::logError(kOwner, "no list", key);
        return rows;
    }
    for (const auto& row : *list) {
        // A skipped row leaves no gap, so the rows after it move up one position.
        if (!row.is_object()) continue;
        // The values follow the member order of SanjieAwardRow; reordering that struct would
        // silently swap numbers here. Absent numbers become 0.
        rows.push_back(SanjieAwardRow{tablefile::awards(row, "awardList"), tablefile::int32(row, "chenghaoId").value_or(0),
                                      tablefile::int32(row, "passType").value_or(0),
                                      tablefile::int32(row, "rankMin").value_or(0),
                                      tablefile::int32(row, "rankMax").value_or(0),
                                      tablefile::int32(row, "recordTime").value_or(0)});
    }
    return rows;
}

// Row 1 of a stage list; an empty stage when there is none.
Stage stageRow(const nlohmann::json& conf, const char* key) {
    Stage stage;
    const auto list = conf.find(key);
    // The empty test must come before the access to element 0, which a const JSON array does not
    // check.
    if (list == conf.end() || !list->is_array() || list->empty() || !(*list)[0].is_object()) {
        Log::logError(kOwner, "no first row in", key);
        return stage;
    }
    const auto& row = (*list)[0];
    stage.sceneId = tablefile::int32(row, "sceneId");
    stage.posX = tablefile::int32(row, "PosX").value_or(0);
    stage.posY = tablefile::int32(row, "PosY").value_or(0);
    stage.buffid = tablefile::int32(row, "buffid");
    stage.desc = tablefile::text(row, "desc");
    const auto areas = row.find("AreaList");
    if (areas != row.end() && areas->is_array()) {
        for (const auto& a : *areas) {
            // Entries that are not integers are left out, so a position in areaList can differ
            // from the position in the file.
            if (a.is_number_integer()) stage.areaList.push_back(a.get<int>());
        }
    }
    return stage;
}

// Each field falls back on its own, so one missing setting does not discard the others.
void fillTable(Table& t, const nlohmann::json& json) {
    const auto& conf = json;
    t.fbId = tablefile::int32(conf, "fbId").value_or(0);
    t.clearance = awardRows(conf, "Clearance");
    t.bestRecord = awardRows(conf, "bestRecord");
    t.rankAward = awardRows(conf, "rankAward");
    t.dailyTiLi = tablefile::int32(conf, "dailyTiLi").value_or(0);
    t.tiLiMax = tablefile::int32(conf, "tiLiMax").value_or(0);
    t.perTiLi = tablefile::int32(conf, "perTiLi").value_or(0);
    t.perTime = tablefile::int32(conf, "perTime").value_or(0);
    t.tickets = tablefile::int32(conf, "tickets").value_or(0);
    t.stages[0] = stageRow(conf, "fuBen1");
    t.stages[1] = stageRow(conf, "fuBen2");
    t.stages[2] = stageRow(conf, "fuBen3");
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(SanjieConfig::kFile, kOwner, fillTable);
    return t;
}

// The getters that return references point into this table, so their results should not be kept
// across reload().
const Table& loaded() { return table().get(); }

}  // namespace

int SanjieConfig::getFbid() { return loaded().fbId; }
const std::vector<SanjieAwardRow>& SanjieConfig::getClearance() { return loaded().clearance; }
const std::vector<SanjieAwardRow>& SanjieConfig::getBestRecord() { return loaded().bestRecord; }
const std::vector<SanjieAwardRow>& SanjieConfig::getRankAward() { return loaded().rankAward; }
int SanjieConfig::getDailyTiLi() { return loaded().dailyTiLi; }
int SanjieConfig::getTiLiMax() { return loaded().tiLiMax; }
int SanjieConfig::getPerTiLi() { return loaded().perTiLi; }
int SanjieConfig::getPerTime() { return loaded().perTime; }
int SanjieConfig::getTickets() { return loaded().tickets; }
const std::vector<int>& SanjieConfig::getFubenAreaList() { return loaded().stages[0].areaList; }

// The buff is taken from stage 3 alone; a buffid in the other stage rows is loaded but not
// returned here.
std::optional<int> SanjieConfig::getBuffid() {
    return loaded().stages[2].buffid;
}

// The range check guards the array index: stage 3 reads stages[2], while 0 and 4 return nothing.
std::optional<std::string> SanjieConfig::getDesc(int stage) {
    if (stage < 1 || stage > 3) return std::nullopt;
    return loaded().stages[stage - 1].desc;
}

std::optional<int> SanjieConfig::getSceneId() {
    return loaded().stages[0].sceneId;
}

std::pair<int, int> SanjieConfig::getSceneXY() {
    const auto& s = loaded().stages[0];
    return {s.posX, s.posY};
}

std::pair<int, int> SanjieConfig::getScene3XY() {
    const auto& s = loaded().stages[2];
    return {s.posX, s.posY};
}

// Three things can end the search without a tile: no scene id in the table, no configuration for
// that scene, or no area with the id. Callers must handle the empty result.
std::optional<TilePos> SanjieConfig::getJieshiPos(int id) {
    const auto scene = getSceneId();
    if (!scene) return std::nullopt;
    const auto* conf = SceneConfig::getSceneConfig(*scene);
    if (!conf) return std::nullopt;
    // The first match wins, so a later area with a duplicate id is never returned.
    for (const auto& area : conf->area) {
        if (area.id == id) return area.center;
    }
    return std::nullopt;
}

void SanjieConfig::reload() {
    table().reset();
}
