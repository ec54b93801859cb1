/*
 * Reads the quest tables lazily and answers lookups from a cache. Quest records lie in numbered
 * JSON pages, a page being loaded the first time one of its ids is asked for; the auto-run level
 * and the links come from one further file read on first use. state is the exception: it is worked
 * out on every call from TaskModel's current lists together with the record. Pointers from
 * record() point into the cache and hold until reload.
 */
#include "gamecore/systems/task/model/TaskActionData.h"

#include <unordered_map>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

using nlohmann::json;

constexpr const char* kOwner = "TaskActionData:";

struct Cache {
    // Page index -> its records (a missing page is asked again next time).
    std::unordered_map<int, std::unordered_map<int, TaskActionRecord>> pages;
    // Tells "read and empty" from "not read yet", since a level of 0 and no links are also what a
    // failed read leaves.
    bool runRead = false;
    int autoRunLevel = 0;
    std::map<int, int> links;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::vector<std::string> talkOf(const json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return {};
    std::vector<std::string> list;
    for (const auto& e : *it) {
        // Whole numbers become text because an order string with a single position may be stored
        // as a number: 1 turns into "1". Elements of other types are dropped.
        if (e.is_string()) list.push_back(e.get<std::string>());
        else if (e.is_number_integer()) list.push_back(std::to_string(e.get<long long>()));
    }
    return list;
}

void npcOf(const json& row, const char* key, std::optional<int>& npc, std::optional<int>& scene) {
    const auto it = row.find(key);
    // Leaves both outputs as they were, so a quest without this NPC keeps the record's initial
    // values.
    if (it == row.end() || !it->is_object()) return;
    npc = tablefile::int32(*it, "npcId");
    scene = tablefile::int32(*it, "sceneId");
}

TaskActionRecord recordOf(int id, const json& row) {
    TaskActionRecord r;
    r.id = id;
    r.type = tablefile::int32(row, "type").value_or(-1);
    r.name = tablefile::text(row, "name").value_or("");
    r.desc = tablefile::text(row, "desc").value_or("");
    if (const auto t = row.find("target"); t != row.end() && t->is_array()) {
        for (const auto& e : *t) {
            if (!e.is_object()) continue;
            // A missing type becomes -1 and not 0, because 0 is a kind in use: doTask hunts a
            // monster for it.
            r.target.push_back({tablefile::int32(e, "type").value_or(-1), tablefile::int32(e, "id").value_or(0),
                                tablefile::int32(e, "count").value_or(0), tablefile::int32(e, "sceneid").value_or(0)});
        }
    }
    if (const auto c = row.find("conds"); c != row.end() && c->is_array()) {
        for (const auto& e : *c) {
            if (!e.is_object()) continue;
            r.conds.emplace_back(tablefile::int32(e, "type").value_or(-1), tablefile::int32(e, "count").value_or(0));
        }
    }
    if (const auto a = row.find("awards"); a != row.end() && a->is_array()) {
        for (const auto& e : *a) {
            if (!e.is_object()) continue;
            r.awards.push_back({tablefile::int32(e, "type").value_or(0), tablefile::int32(e, "id").value_or(0),
                                tablefile::int32(e, "count").value_or(0)});
        }
    }
    npcOf(row, "prom", r.prom.npcId, r.prom.sceneId);
    npcOf(row, "comp", r.comp.npcId, r.comp.sceneId);
    r.fbid = tablefile::int32(row, "fbid").value_or(0);
    r.autofly = tablefile::flag(row, "autofly").value_or(false);
    r.PromMsTalks = talkOf(row, "PromMsTalks");
    r.PromMsSelfTalks = talkOf(row, "PromMsSelfTalks");
    r.CompMsTalks = talkOf(row, "CompMsTalks");
    r.CompMsSelfTalks = talkOf(row, "CompMsSelfTalks");
    r.PassMsTalks = talkOf(row, "PassMsTalks");
    r.PassMsSelfTalks = talkOf(row, "PassMsSelfTalks");
    return r;
}

const std::unordered_map<int, TaskActionRecord>* page(int index) {
    auto& c = cache();
    // Elements of an unordered_map keep their address when it grows, so pointers into a loaded
    // page survive the loading of further pages.
    if (const auto it = c.pages.find(index); it != c.pages.end()) return &it->second;
    const auto file = "res/data/config/quest/Quest" + std::to_string(index) + ".json";
    const auto table = tablefile::readObject(file, kOwner);
    // Nothing is stored on failure, so the next lookup in this page tries the file again.
    if (!table) return nullptr;
    std::unordered_map<int, TaskActionRecord> rows;
    for (const auto& [key, row] : table->items()) {
        const auto id = tablefile::parseKey(key);
        // A key that isn't a number, or a row that isn't an object, costs only that row; the rest
        // of the page is still loaded.
        if (!id || !row.is_object()) continue;
        rows.emplace(*id, recordOf(*id, row));
    }
    return &c.pages.emplace(index, std::move(rows)).first->second;
}

void readRunTable() {
    auto& c = cache();
    if (c.runRead) return;
    // Set before the read, so a missing file is tried once and not on every call; only reload
    // clears it.
    c.runRead = true;
    const auto table = tablefile::readObject(TaskActionData::kRunFile, kOwner);
    if (!table) return;
    c.autoRunLevel = tablefile::int32(*table, "TaskAutoRunLevel").value_or(0);
    if (const auto links = table->find("TaskLink"); links != table->end() && links->is_object()) {
        for (const auto& [key, value] : links->items()) {
            const auto id = tablefile::parseKey(key);
            if (id && value.is_number_integer()) c.links[*id] = value.get<int>();
        }
    }
}

bool holds(const std::vector<TaskModel::Task>& list, int taskId) {
    for (const auto& t : list) {
        if (t.taskId == taskId) return true;
    }
    return false;
}

}  // namespace

int TaskActionRecord::condCount(int condType, int fallback) const {
    for (const auto& [type, count] : conds) {
        // The first condition of the type wins if several are listed; the fallback is used only
        // when there is none, so a stored count of 0 is returned as 0.
        if (type == condType) return count;
    }
    return fallback;
}

const TaskActionRecord* TaskActionData::record(int taskId) {
    // Division rounds towards zero, so a small negative id would otherwise load page 0 for
    // nothing.
    if (taskId < 0) return nullptr;
    const auto* rows = page(taskId / kPageSize);
    if (!rows) return nullptr;
    const auto it = rows->find(taskId);
    return it == rows->end() ? nullptr : &it->second;
}

bool TaskActionData::isKind(int taskId, int kind) {
    const auto* r = record(taskId);
    return r && r->type == kind;
}

std::optional<int> TaskActionData::state(int taskId) {
    auto& tasks = TaskModel::instance();
    // The checks run in order of precedence: a quest that is both accepted and in another list
    // counts as accepted. Without a record it is Accepted, as there is no target list to find
    // empty.
    if (holds(tasks.getAcceptedTasks(), taskId)) {
        // Every target reached (none to reach): ready to hand in.
        const auto* r = record(taskId);
        return r && r->target.empty() ? Finished : Accepted;
    }
    if (holds(tasks.getCanTakeTasks(), taskId)) return CanAccpet;
    if (tasks.getGuildTask() && tasks.getGuildTask()->taskId == taskId) return CanAccpet;
    const auto waiting = [taskId](const std::optional<TaskModel::Task>& t) { return t && t->taskId == taskId; };
    // Two separate quests can be waiting, so the id is compared with both; an id found nowhere
    // ends as nullopt.
    if (waiting(tasks.getDisableTask()) || waiting(tasks.getZhuanShengDisableTask())) return CanNotAccpet;
    return std::nullopt;
}

int TaskActionData::autoRunLevel() {
    readRunTable();
    return cache().autoRunLevel;
}

std::optional<int> TaskActionData::taskLink(int systemId) {
    readRunTable();
    const auto& links = cache().links;
    const auto it = links.find(systemId);
    if (it == links.end()) return std::nullopt;
    return it->second;
}

void TaskActionData::reload() {
    // Frees the pages and resets the run table's flag, so both are read again on demand. Record
    // pointers obtained earlier dangle from here on and must be fetched anew.
    cache() = Cache{};
}
