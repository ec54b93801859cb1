/*
 * Reads the quest data from JSON files and answers lookups on it. Quest records come in pages: a
 * lookup turns the id into a page number, loads that page into a process-wide cache the first
 * time, and returns a pointer into it. The smaller tables (daily and weekly rings, story dungeons,
 * run settings) are read together on the first call that needs one and share one lazy slot.
 * Malformed entries are skipped or filled with defaults, so callers must cope with a null pointer
 * or an empty optional. A reset empties both stores, a reload the lazy slot alone.
 */
#include "gamecore/systems/task/config/TaskConfig.h"

#include <map>
#include <memory>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/NpcConfig.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr const char* kOwner = "TaskConfig:";

using nlohmann::json;

// The index is the quest kind number, so the order is fixed: 0 gives "【主】", 10 gives "【升】", and 5
// to 9 are blank. A new kind needs its tag at its own number.
constexpr std::array<std::string_view, 13> kTypeText = {
    "【主】", "【支】", "【副】", "【常】", "【宗】", "", "", "", "", "", "【升】", "【周】", "【神】",
};
constexpr std::array<std::string_view, 5> kStateText = {"", "(可接)", "(进行中)", "(已完成)", ""};
// Runs parallel to kStateText by state number. State 4 has a colour although its text is empty.
constexpr std::array<std::uint32_t, 5> kStateColor = {0, 0x85f48a, 0xf6d600, 0x85f48a, 0x85f48a};

using Page = std::map<int, TaskRecord>;

// Page number to page; a null value marks a page that could not be read. Records are handed out as
// raw pointers, and map nodes stay where they are when others are inserted, so loading another
// page leaves earlier pointers valid.
std::map<int, std::unique_ptr<Page>>& pages() {
    static std::map<int, std::unique_ptr<Page>> cache;
    return cache;
}

// A missing value and one that does not read as an int look the same to the caller: both give the
// fallback.
int intOr(const json& row, std::string_view key, int fallback = 0) {
    return tablefile::int32(row, key).value_or(fallback);
}

// A talk list: the lines as texts; a plain text or anything else holds none.
std::vector<std::string> lines(const json& row, const char* key) {
    // Integers become their decimal text, and other non-text entries are dropped, so later lines
    // move up: ["a", null, 7] gives "a", "7".
    std::vector<std::string> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& line : *it) {
        if (line.is_string()) {
            out.push_back(line.get<std::string>());
        } else if (line.is_number_integer()) {
            out.push_back(std::to_string(line.get<std::int64_t>()));
        }
    }
    return out;
}

// Turns an array of objects into typed entries through the given reader. Entries that are not
// objects are left out, so a position in the result may differ from the one in the file; a missing
// key or a non-array gives an empty list.
template <typename T, typename Read>
std::vector<T> rows(const json& row, const char* key, Read read) {
    std::vector<T> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& entry : *it) {
        if (entry.is_object()) out.push_back(read(entry));
    }
    return out;
}

// The ids stay empty when absent, so "no NPC" can be told from id 0; the type falls back to 0.
TaskNpcPlace place(const json& row, const char* key) {
    TaskNpcPlace out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_object()) return out;
    out.npcId = tablefile::int32(*it, "npcId");
    out.sceneId = tablefile::int32(*it, "sceneId");
    out.type = intOr(*it, "type");
    return out;
}

TaskRecord readRecord(int id, const json& row) {
    TaskRecord r;
    r.id = id;
    // The fallback is -1 because 0 is the main quest kind: a row without a type must not pass for
    // a main quest.
    r.type = intOr(row, "type", -1);
    r.name = tablefile::text(row, "name").value_or("");
    r.desc = tablefile::text(row, "desc").value_or("");
    if (auto it = row.find("content"); it != row.end() && it->is_array()) {
        // A line that is not text still takes a slot, unlike in lines(), because contentFor finds
        // the line by its position: dropping one would shift the texts of the later states.
        for (const auto& line : *it) r.content.push_back(line.is_string() ? line.get<std::string>() : "");
    }
    r.conds = rows<TaskCond>(row, "conds", [](const json& c) { return TaskCond{intOr(c, "type"), intOr(c, "count")}; });
    r.target = rows<TaskTarget>(row, "target", [](const json& t) {
        return TaskTarget{intOr(t, "type"), intOr(t, "id"), intOr(t, "count"), intOr(t, "sceneid")};
    });
    r.prom = place(row, "prom");
    r.comp = place(row, "comp");
    r.fbid = intOr(row, "fbid");
    r.autofly = tablefile::flag(row, "autofly").value_or(false);
    r.awards = rows<TaskAward>(row, "awards", [](const json& a) {
        return TaskAward{intOr(a, "type"), intOr(a, "id"), tablefile::integer(a, "count").value_or(0)};
    });
    r.PromMsTalks = lines(row, "PromMsTalks");
    r.PromMsSelfTalks = lines(row, "PromMsSelfTalks");
    r.CompMsTalks = lines(row, "CompMsTalks");
    r.CompMsSelfTalks = lines(row, "CompMsSelfTalks");
    r.PassMsTalks = lines(row, "PassMsTalks");
    r.PassMsSelfTalks = lines(row, "PassMsSelfTalks");
    return r;
}

// Gives the cached page or reads it from disk, and returns null for a page that could not be read.
// The pointer belongs to the cache.
const Page* loadPage(int index) {
    auto& cache = pages();
    if (auto it = cache.find(index); it != cache.end()) return it->second.get();
    const std::string file = std::string(TaskConfig::kPageFolder) + "Quest" + std::to_string(index) + ".json";
    auto doc = tablefile::readObject(file, kOwner);
    // A page that cannot be read is logged once and stays missing: quest ids
    // from the server that name it do not read the disk again.
    if (!doc) return cache.emplace(index, nullptr).first->second.get();
    auto page = std::make_unique<Page>();
    for (const auto& [key, value] : doc->items()) {
        auto id = tablefile::parseKey(key);
        // The key must fall in this page's own range. Page 2 covers ids 1000 to 1499, so a key
        // 1500 in its file is logged and skipped; a lookup for 1500 would go to page 3 and not
        // find it here anyway.
        if (!id || !value.is_object() || TaskConfig::pageOf(*id) != index) {
            Log::logError(kOwner, "quest page", index, "row", key, "is not a quest of that page");
            continue;
        }
        // The id comes from the key, not from a field of the row. If two keys parse to the same
        // id, emplace keeps the first.
        page->emplace(*id, readRecord(*id, value));
    }
    return cache.emplace(index, std::move(page)).first->second.get();
}

std::vector<LoopExtraAward> extraAwards(const json& list) {
    std::vector<LoopExtraAward> out;
    if (!list.is_array()) return out;
    for (const auto& a : list) {
        if (!a.is_object()) continue;
        out.push_back({intOr(a, "type"), intOr(a, "id"), tablefile::integer(a, "count").value_or(0)});
    }
    return out;
}

// Ring -> extra awards from an object {"<ring>": {"extraAwards": [...]}}.
std::vector<std::pair<int, std::vector<LoopExtraAward>>> ringAwards(const json& doc) {
    std::vector<std::pair<int, std::vector<LoopExtraAward>>> out;
    auto it = doc.find("loopExtraAwards");
    if (it == doc.end() || !it->is_object()) return out;
    // Object keys are walked in text order, "10" before "2", so a position in the result says
    // nothing about the ring number; readers must compare the stored ring.
    for (const auto& [key, value] : it->items()) {
        auto ring = tablefile::parseKey(key);
        if (!ring || !value.is_object()) continue;
        auto awards = value.find("extraAwards");
        // A ring without an award list is kept with an empty one, which lets getLoopTaskAward tell
        // "no extras" from "no such ring".
        out.emplace_back(*ring, awards == value.end() ? std::vector<LoopExtraAward>{} : extraAwards(*awards));
    }
    return out;
}

// Everything read outside the quest pages. The initial values are what callers see when a file is
// missing.
struct SideTables {
    std::vector<std::pair<int, std::vector<LoopExtraAward>>> dailyAwards;
    std::int64_t finishNeedYb = 0;
    WeeklyTaskConf weekly;
    std::map<int, QuestFubenRow> fuben;
    int autoRunLevel = 0;
    std::map<int, int> links;
};

// Drops entries that are not integers, so the size of the result also serves as a check on the
// data.
std::vector<int> ints(const json& row, const char* key) {
    std::vector<int> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

// Each file is read on its own: one that fails leaves its part at the defaults and the others
// still load.
void fillSideTables(SideTables& t) {
    if (auto loop = tablefile::readObject(TaskConfig::kLoopFile, kOwner)) {
        t.dailyAwards = ringAwards(*loop);
        t.finishNeedYb = tablefile::integer(*loop, "finishNeedYb").value_or(0);
    }
    if (auto week = tablefile::readObject(TaskConfig::kWeekLoopFile, kOwner)) {
        t.weekly.loopExtraAwards = ringAwards(*week);
        t.weekly.maxLoopId = intOr(*week, "maxLoopId");
    }
    if (auto fuben = tablefile::readObject(TaskConfig::kQuestFubenFile, kOwner)) {
        for (const auto& [key, value] : fuben->items()) {
            auto id = tablefile::parseKey(key);
            const auto refresh = value.is_object() ? ints(value, "refreshPos") : std::vector<int>{};
            const auto enter = value.is_object() ? ints(value, "EnterPos") : std::vector<int>{};
            // Checking the sizes here makes the fixed indexing below valid. A refreshPos of [1, 2,
            // "x", 4] comes back from ints() with 3 entries, so the row is logged and skipped; a
            // value that is not an object fails the same way with two empty lists.
            if (!id || refresh.size() != 4 || enter.size() != 2) {
                Log::logError(kOwner, "story dungeon row", key, "has no id, entry tile or wave area");
                continue;
            }
            QuestFubenRow row;
            row.fbid = *id;
            row.sceneid = intOr(value, "sceneid");
            row.EnterPos = {enter[0], enter[1]};
            row.refreshPos = {refresh[0], refresh[1], refresh[2], refresh[3]};
            row.waveNbr = intOr(value, "waveNbr");
            row.MonIds = ints(value, "MonIds");
            row.MonNbrPerWave = ints(value, "MonNbrPerWave");
            row.delayTimes = intOr(value, "delayTimes");
            t.fuben.emplace(*id, std::move(row));
        }
    }
    if (auto run = tablefile::readObject(TaskConfig::kRunFile, kOwner)) {
        t.autoRunLevel = intOr(*run, "TaskAutoRunLevel");
        if (auto links = run->find("TaskLink"); links != run->end() && links->is_object()) {
            for (const auto& [key, value] : links->items()) {
                auto id = tablefile::parseKey(key);
                // Here a later key with the same id overwrites the earlier one, unlike the dungeon
                // rows above, where the first stays.
                if (id && value.is_number_integer()) t.links[*id] = value.get<int>();
            }
        }
    }
}

// A function-local static, built on first use; fillSideTables is handed over here and reloadTables
// resets this same slot.
LazyTable<SideTables>& sideSlot() {
    static LazyTable<SideTables> t(fillSideTables);
    return t;
}

const SideTables& side() { return sideSlot().get(); }

}  // namespace

std::string TaskRecord::contentFor(int state) const {
    // States count from 1 and the list from 0: with three lines, state 3 gives content[2] and
    // state 4 gives an empty text. The lower bound is tested first, as a negative state would turn
    // into a huge number in the cast.
    if (state < 1 || static_cast<std::size_t>(state) > content.size()) return {};
    return content[static_cast<std::size_t>(state - 1)];
}

int TaskRecord::condCount(int condType, int fallback) const {
    for (const auto& c : conds) {
        if (c.type == condType) return c.count;
    }
    return fallback;
}

std::string_view TaskConfig::typeText(int type) {
    if (type < 0 || static_cast<std::size_t>(type) >= kTypeText.size()) return {};
    return kTypeText[static_cast<std::size_t>(type)];
}

std::string_view TaskConfig::stateText(int state) {
    if (state < 0 || static_cast<std::size_t>(state) >= kStateText.size()) return {};
    return kStateText[static_cast<std::size_t>(state)];
}

std::uint32_t TaskConfig::stateTextColor(int state) {
    if (state < 0 || static_cast<std::size_t>(state) >= kStateColor.size()) return 0;
    return kStateColor[static_cast<std::size_t>(state)];
}

const TaskRecord* TaskConfig::getConfigById(std::optional<int> taskId) {
    // Without an id, or with a negative one, no page is looked up. Otherwise id 1234 goes to page
    // 2 and is searched there by its full id. The pointer holds until reset() clears the pages.
    if (!taskId || *taskId < 0) return nullptr;
    const Page* page = loadPage(pageOf(*taskId));
    if (!page) return nullptr;
    auto it = page->find(*taskId);
    return it == page->end() ? nullptr : &it->second;
}

bool TaskConfig::isNPCTask(std::optional<int> taskId) {
    const TaskRecord* record = getConfigById(taskId);
    return record && record->comp.npcId.value_or(0) > 0;
}

namespace {

// Kill and collect targets share type 0 and both name a row of the monster table; the row's entity
// type alone separates them. An id without a row is neither.
bool entityOfType(int type, std::optional<int> entityId, int entityType) {
    if (type != 0 || !entityId) return false;
    const MonsterRow* row = MonsterConfig::getMonsterById(*entityId);
    return row && row->entityType == entityType;
}

}  // namespace

bool TaskConfig::isKillMonsterTask(int type, std::optional<int> entityId) {
    return entityOfType(type, entityId, EntityConfig::TYPE_MONSTER);
}

bool TaskConfig::isCollectTask(int type, std::optional<int> entityId) {
    return entityOfType(type, entityId, EntityConfig::TYPE_COLLECTABLE);
}

bool TaskConfig::isIgnoreTargetText(int taskId) {
    // Looks at the quest held by the task model, not at the page cache, so a quest the model does
    // not hold gives false.
    const auto* item = TaskModel::instance().getTaskItem(taskId);
    if (!item) return false;
    for (const auto& target : item->config.target) {
        if (target.type == 8 && (target.id == 111 || target.id == 103)) return true;
    }
    return false;
}

std::optional<std::vector<LoopExtraAward>> TaskConfig::getLoopTaskAward(int ring) {
    for (const auto& [at, awards] : side().dailyAwards) {
        if (at == ring) return awards;
    }
    return std::nullopt;
}

std::int64_t TaskConfig::getLoopTaskFinishMoney(int ring) {
    // The 64-bit price comes first, so the product is computed in 64 bits. With a price of 10,
    // ring 3 gives 30; without the loop table the result is 0.
    return side().finishNeedYb * ring;
}

std::optional<std::string> TaskConfig::getNpcWords(std::optional<int> npcId) {
    if (!npcId) return std::nullopt;
    const NpcRow* row = NpcConfig::getNpcById(*npcId);
    if (!row) return std::nullopt;
    return row->sayWords;
}

std::optional<std::string> TaskConfig::getNpcName(std::optional<int> npcId) {
    if (!npcId) return std::nullopt;
    const NpcRow* row = NpcConfig::getNpcById(*npcId);
    if (!row) return std::nullopt;
    return row->npcName;
}

std::optional<std::pair<bool, std::string>> TaskConfig::getNpcBtnConfig(std::optional<int> npcId) {
    if (!npcId) return std::nullopt;
    const NpcRow* row = NpcConfig::getNpcById(*npcId);
    if (!row) return std::nullopt;
    // An NPC without button settings still gives its flag, paired with an empty text; an empty
    // optional means there is no id or no such NPC.
    return std::make_pair(row->needBtn, row->btnConf.empty() ? std::string{} : row->btnConf.front());
}

const QuestFubenRow* TaskConfig::getQuestFuben(int fbid) {
    const auto& fuben = side().fuben;
    // Null for a dungeon without a valid row. The row lives in the side tables, so do not keep the
    // pointer across reloadTables().
    auto it = fuben.find(fbid);
    return it == fuben.end() ? nullptr : &it->second;
}

const WeeklyTaskConf& TaskConfig::getWeeklyTaskConf() {
    return side().weekly;
}

std::size_t TaskConfig::cachedPages() {
    // Pages that failed to load count too, since they hold a null entry.
    return pages().size();
}

int TaskConfig::getTaskAutoRunLevel() {
    return side().autoRunLevel;
}

std::optional<int> TaskConfig::getTaskLink(int systemId) {
    const auto& links = side().links;
    auto it = links.find(systemId);
    if (it == links.end()) return std::nullopt;
    return it->second;
}

void TaskConfig::reloadTables() {
    sideSlot().reset();
}

void TaskConfig::reset() {
    reloadTables();
    // Destroys the records, so pointers taken earlier from getConfigById must not be used after
    // this. It also forgets the pages marked missing, which are then tried on disk again.
    pages().clear();
}
