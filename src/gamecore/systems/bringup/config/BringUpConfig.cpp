/*
 * Loads five JSON files into one ChildTables on first use and answers lookups from that cached
 * copy. Each reader fills its own part of the struct and returns early when its file or main list
 * is unusable, leaving the defaults in place. The getters turn a missing row into a null pointer,
 * an empty optional or a fallback value. Pointers and references they return lead into the cache,
 * so callers should not hold them across reload().
 */
#include "gamecore/systems/bringup/config/BringUpConfig.h"

#include <array>

#include "common/Log.h"
#include "common/utils/RandomDraw.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kChildOwner = "BringUpConfig:";

// One rung of the skill ladder, serving grades up to and including needStage. The levels default
// to 1, the same value the getters use when no rung fits.
struct ChildSkillStep {
    int needStage = 0;
    int newLevel = 1;
    int togetherSkillLevel = 1;
};

// Everything read from the five files. The maps are keyed by the id inside the row, so gaps and
// reordering in the files do no harm, while adopt and ladder keep file order because their readers
// depend on it.
struct ChildTables {
    std::map<int, BringUpConfig::BlessRow> bless;
    std::map<int, BringUpConfig::StageRow> stages;
    int maxStage = 0;
    std::vector<BringUpConfig::AdoptRow> adopt;
    int battleNeed = 0;
    std::optional<int> normalAttackId;
    std::optional<int> togetherSkillId;
    std::vector<ChildSkillStep> ladder;
    std::map<int, BringUpConfig::LookRow> looks;
    std::vector<std::string> talk;
};

// Gives the key of a row, or none when the row is no object or lacks an integer index. The
// position is counted from zero and logged from one, so at 0 is reported as row 1.
std::optional<int> childRowIndex(const nlohmann::json& row, const char* table, std::size_t at) {
    const auto index = row.is_object() ? tablefile::int32(row, "index") : std::nullopt;
    if (!index) Log::logError(kChildOwner, table, "row", at + 1, "has no index; left out");
    return index;
}

void readBless(ChildTables& t) {
    const auto doc = tablefile::readObject(BringUpConfig::kBlessFile, kChildOwner);
    // The key is tested before it is read because operator[] on a const json object has no defined
    // result for a missing key.
    if (!doc || !doc->contains("stages") || !(*doc)["stages"].is_array()) return;
    const auto& rows = (*doc)["stages"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto index = childRowIndex(rows[i], "bless", i);
        if (!index) continue;
        BringUpConfig::BlessRow r;
        r.index = *index;
        r.age = tablefile::int32(rows[i], "age").value_or(1);
        r.period = tablefile::int32(rows[i], "period").value_or(1);
        r.needBless = tablefile::int32(rows[i], "needBless").value_or(0);
        // A repeated index overwrites the earlier row, so the last one in the file wins.
        t.bless[r.index] = r;
    }
}

void readStages(ChildTables& t) {
    const auto doc = tablefile::readObject(BringUpConfig::kStageFile, kChildOwner);
    if (!doc) return;
    t.battleNeed = tablefile::int32(*doc, "battleNeed").value_or(0);
    if (doc->contains("adoptConf") && (*doc)["adoptConf"].is_array()) {
        for (const auto& a : (*doc)["adoptConf"]) {
            // A malformed entry becomes 0 instead of being skipped, since the entries are told
            // apart by place and a gap would shift the later ones.
            t.adopt.push_back({a.is_object() ? tablefile::int32(a, "value").value_or(0) : 0});
        }
    }
    if (!doc->contains("stages") || !(*doc)["stages"].is_array()) return;
    const auto& rows = (*doc)["stages"];
    // Counts the rows as they stand in the file, including those dropped below for want of an
    // index. With 40 rows and one dropped, the top grade is still 40 and getStageConfByGrade
    // returns null for the missing one.
    t.maxStage = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto index = childRowIndex(rows[i], "stage", i);
        if (!index) continue;
        BringUpConfig::StageRow r;
        r.index = *index;
        r.attrs = tablefile::attributes(rows[i], "attrs");
        r.needBless = tablefile::int32(rows[i], "needBless").value_or(0);
        // Safe to query as an object: childRowIndex has returned an index, which it does only for
        // objects.
        if (rows[i].contains("item") && rows[i]["item"].is_object()) {
            const auto& item = rows[i]["item"];
            r.item.count = tablefile::int32(item, "count").value_or(0);
            if (item.contains("ids") && item["ids"].is_array()) {
                for (const auto& id : item["ids"]) {
                    // Ids that are not integers are skipped without a log line; the rest of the
                    // row is kept.
                    if (id.is_number_integer()) r.item.ids.push_back(id.get<int>());
                }
            }
        }
        t.stages[r.index] = r;
    }
}

// Only the first row of the skill list is used; it supplies both skill ids and the whole ladder.
// The emptiness test must come before reading element 0.
void readSkills(ChildTables& t) {
    const auto doc = tablefile::readObject(BringUpConfig::kSkillFile, kChildOwner);
    if (!doc || !doc->contains("skills") || !(*doc)["skills"].is_array() || (*doc)["skills"].empty()) return;
    const auto& first = (*doc)["skills"][0];
    if (!first.is_object()) {
        Log::logError(kChildOwner, "the first child skill row is not a row");
        return;
    }
    t.normalAttackId = tablefile::int32(first, "skillId");
    t.togetherSkillId = tablefile::int32(first, "togetherSkillId");
    if (!t.normalAttackId) Log::logError(kChildOwner, "the first child skill row has no skill id");
    if (first.contains("levelInfo") && first["levelInfo"].is_array()) {
        for (const auto& step : first["levelInfo"]) {
            if (!step.is_object()) continue;
            // Steps are kept in file order and not sorted, so the file has to list needStage in
            // ascending order for childLadderStep to pick the right one.
            t.ladder.push_back({tablefile::int32(step, "needStage").value_or(0),
                                tablefile::int32(step, "newLevel").value_or(1),
                                tablefile::int32(step, "togetherSkillLevel").value_or(1)});
        }
    }
}

void readLooks(ChildTables& t) {
    const auto doc = tablefile::readObject(BringUpConfig::kLooksFile, kChildOwner);
    if (!doc || !doc->contains("models") || !(*doc)["models"].is_object()) return;
    // The object's key serves only for the log; the look is stored under its modelId, so two
    // entries with the same modelId leave just the later one.
    for (const auto& [key, row] : (*doc)["models"].items()) {
        const auto id = row.is_object() ? tablefile::int32(row, "modelId") : std::nullopt;
        if (!id) {
            Log::logError(kChildOwner, "look", key, "has no model id; left out");
            continue;
        }
        BringUpConfig::LookRow r;
        r.modelId = *id;
        r.name = tablefile::text(row, "name").value_or("");
        r.needItem = tablefile::int32(row, "needItem").value_or(0);
        r.needItemCount = tablefile::int32(row, "needItemCount").value_or(0);
        r.attrs = tablefile::attributes(row, "attrs");
        r.skillId = tablefile::int32(row, "skillId").value_or(0);
        t.looks[r.modelId] = r;
    }
}

// Lines that are empty or not text are dropped here, so getChildTalkStr can return any stored line
// without checking it.
void readTalk(ChildTables& t) {
    const auto lines = tablefile::readList(BringUpConfig::kTalkFile, kChildOwner);
    if (!lines) return;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        if (!line.is_string() || line.get<std::string>().empty()) {
            Log::logError(kChildOwner, "talk line", i + 1, "is not a text; left out");
            continue;
        }
        t.talk.push_back(line.get<std::string>());
    }
}

// The readers do not depend on one another, so a file that fails to load leaves the other tables
// filled.
void fillChildCached(ChildTables& t) {
    readBless(t);
    readStages(t);
    readSkills(t);
    readLooks(t);
    readTalk(t);
}

// A function-local static is built on the first call, which avoids any dependence on the
// initialization order of globals in other source files.
LazyTable<ChildTables>& childCached() {
    static LazyTable<ChildTables> t(fillChildCached);
    return t;
}

const ChildTables& childTables() { return childCached().get(); }

// Returns the first step whose needStage is not below the grade. With steps at 10, 20 and 30,
// grade 10 takes the first, 11 the second, and 31 gets null, which both level getters turn into 1.
const ChildSkillStep* childLadderStep(int grade) {
    for (const auto& step : childTables().ladder) {
        if (grade <= step.needStage) return &step;
    }
    return nullptr;
}

}  // namespace

std::pair<int, int> BringUpConfig::getAgeAndPeriodByGrade(std::optional<int> grade) {
    const auto* row = getBlessConfByGrade(grade);
    return row ? std::pair{row->age, row->period} : std::pair{1, 1};
}

int BringUpConfig::getShowGrade(std::optional<int> grade) {
    const auto [age, period] = getAgeAndPeriodByGrade(grade);
    // Each age spans four periods, so age 2, period 3 gives (2 - 1) * 4 + 3 = 7. A grade without a
    // bless row counts as (1, 1) and shows 1.
    return (age - 1) * 4 + period;
}

std::string BringUpConfig::getAgeAndPeriodText(int age, int period) {
    static constexpr std::array<const char*, 4> kAges = {"婴儿", "幼儿", "少年", "青年"};
    static constexpr std::array<const char*, 4> kPeriods = {"初期", "中期", "后期", "末期"};
    std::string out;
    // Each part is checked on its own before the cast to an array index, so (5, 2) yields just the
    // period's word.
    if (age >= 1 && age <= 4) out += kAges[static_cast<std::size_t>(age - 1)];
    if (period >= 1 && period <= 4) out += kPeriods[static_cast<std::size_t>(period - 1)];
    return out;
}

const BringUpConfig::BlessRow* BringUpConfig::getBlessConfByGrade(std::optional<int> grade) {
    // No grade is a normal input and gives null, the same answer as a grade without a row.
    if (!grade) return nullptr;
    const auto& rows = childTables().bless;
    const auto it = rows.find(*grade);
    return it == rows.end() ? nullptr : &it->second;
}

const BringUpConfig::StageRow* BringUpConfig::getStageConfByGrade(std::optional<int> grade) {
    if (!grade) return nullptr;
    const auto& rows = childTables().stages;
    const auto it = rows.find(*grade);
    return it == rows.end() ? nullptr : &it->second;
}

int BringUpConfig::getMaxStage() { return childTables().maxStage; }
const std::vector<BringUpConfig::AdoptRow>& BringUpConfig::getAdoptConf() { return childTables().adopt; }
int BringUpConfig::getBattleNeed() { return childTables().battleNeed; }
const std::map<int, BringUpConfig::LookRow>& BringUpConfig::getChildClothesCof() { return childTables().looks; }

const BringUpConfig::LookRow* BringUpConfig::getClothesConfByModelId(int modelId) {
    const auto& looks = childTables().looks;
    const auto it = looks.find(modelId);
    return it == looks.end() ? nullptr : &it->second;
}

int BringUpConfig::getNormalSkillLevelByGrade(int grade) {
    const auto* step = childLadderStep(grade);
    return step ? step->newLevel : 1;
}

int BringUpConfig::getTogetherSkillLevelByGrade(int grade) {
    const auto* step = childLadderStep(grade);
    return step ? step->togetherSkillLevel : 1;
}

std::optional<int> BringUpConfig::getNormalAttackId() { return childTables().normalAttackId; }

std::optional<int> BringUpConfig::getTogetherSkillId() {
    return childTables().togetherSkillId;
}

std::optional<std::string> BringUpConfig::getChildTalkStr() {
    const auto& lines = childTables().talk;
    // Must come before the draw: with no lines the upper bound below would be -1.
    if (lines.empty()) return std::nullopt;
    return lines[static_cast<std::size_t>(randomdraw::whole(0, static_cast<int>(lines.size()) - 1))];
}

void BringUpConfig::reload() { childCached().reset(); }
