/*
 * Reads the guide file from JSON into maps and answers lookups by guide, quest, task, dungeon and
 * item. parseGuides turns the rows into InstructionGuide and InstructionStep values, where fields
 * the file leaves out stay unset or take a default. Each lookup fetches the one table from
 * guideTable, so they share its data and the quest index that the first quest lookup adds to it.
 * Entries of the wrong shape are skipped, and an unknown id gives nullptr or nullopt.
 */
#include "gamecore/instruction/InstructionConfig.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr const char* kOwner = "InstructionConfig:";
using nlohmann::json;

// An absent talk gives nullopt, but a talk object yields a talk even when fields are missing, with
// 0 or empty text in their place. delay stays unset so that Instruction::next and interrupt can
// tell it apart and put in 5.0.
std::optional<InstructionTalk> readTalk(const json& row, std::string_view key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_object()) return std::nullopt;
    InstructionTalk talk;
    talk.npc = tablefile::int32(*it, "npc").value_or(0);
    talk.msg = tablefile::text(*it, "msg").value_or("");
    talk.delay = tablefile::number(*it, "delay");
    talk.pos = tablefile::text(*it, "pos");
    talk.keep = tablefile::flag(*it, "keep").value_or(false);
    talk.final_talk = tablefile::flag(*it, "final_talk").value_or(false);
    return talk;
}

// Serves guide steps, mini-task records and follow-up actions alike. Plain switches fall back to
// false, while the other fields stay optional, because code such as play_jt_and_kuang_animation
// acts on whether they are set.
InstructionStep readStep(const json& row) {
    InstructionStep s;
    s.x = tablefile::number(row, "x");
    s.y = tablefile::number(row, "y");
    s.width = tablefile::number(row, "width");
    s.height = tablefile::number(row, "height");
    s.isUISystem = tablefile::flag(row, "isUISystem").value_or(false);
    s.isTop = tablefile::flag(row, "isTop").value_or(false);
    s.isBottomCenter = tablefile::flag(row, "isBottomCenter").value_or(false);
    s.anchor = tablefile::int32(row, "anchor");
    // Only the presence of the key counts: even a false value sets it, and Instruction then passes
    // the negated flag to lock_screen.
    s.hasLockScreen = row.contains("lock_screen");
    s.msg = tablefile::text(row, "msg");
    s.time = tablefile::number(row, "time");
    s.timeoutClick = tablefile::text(row, "timeoutClick");
    s.winName = tablefile::text(row, "winName");
    s.btnName = tablefile::text(row, "btnName");
    s.clickCode = tablefile::text(row, "clickCode");
    s.talk = readTalk(row, "talk");
    s.component_ui = tablefile::text(row, "component_ui");
    s.component_id = tablefile::int32(row, "component_id");
    s.uncertain_menu_pos = tablefile::flag(row, "uncertain_menu_pos").value_or(false);
    s.new_system = tablefile::int32(row, "new_system");
    s.mbx = tablefile::number(row, "mbx");
    s.mby = tablefile::number(row, "mby");
    s.next_id = tablefile::int32(row, "next_id");
    s.close_all_ui = tablefile::flag(row, "close_all_ui").value_or(false);
    // An empty list still sets close_windows, so next treats the step as one that closes windows
    // and moves on to the following step. Entries that are not strings are dropped.
    if (auto it = row.find("close_windows"); it != row.end() && it->is_array()) {
        std::vector<std::string> names;
        for (const auto& name : *it) {
            if (name.is_string()) names.push_back(name.get<std::string>());
        }
        s.close_windows = std::move(names);
    }
    s.open_window = tablefile::text(row, "open_window");
    s.hasTeam = tablefile::flag(row, "hasTeam").value_or(false);
    s.wash = tablefile::int32(row, "wash");
    s.wait_time = tablefile::number(row, "wait_time");
    s.gotoFuben = tablefile::flag(row, "gotoFuben").value_or(false);
    s.nextWin = tablefile::text(row, "nextWin");
    s.dispalyWin = tablefile::text(row, "dispalyWin");
    s.action_id = tablefile::int32(row, "action_id");
    s.tx = tablefile::int32(row, "tx");
    s.ty = tablefile::int32(row, "ty");
    s.click_count = tablefile::int32(row, "click_count");
    s.is_finish = tablefile::flag(row, "is_finish");
    return s;
}

std::optional<InstructionStep> readRecord(const json& row, std::string_view key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_object()) return std::nullopt;
    return readStep(*it);
}

InstructionGuide readGuide(int id, const json& row) {
    InstructionGuide g;
    g.id = id;
    // Steps and settings share one object and are told apart by key: with keys 1, 2 and pauseAI,
    // the first two become steps and pauseAI is left to the reads below. Steps are found by
    // number, so their order in the file does not matter.
    for (const auto& [key, value] : row.items()) {
        if (auto number = tablefile::parseKey(key); number && value.is_object()) g.steps[*number] = readStep(value);
    }
    g.pauseAI = tablefile::flag(row, "pauseAI");
    g.close_all_ui = tablefile::flag(row, "close_all_ui").value_or(false);
    g.open_window = tablefile::text(row, "open_window");
    g.has_item = tablefile::int32(row, "has_item");
    g.isCanStrong = tablefile::flag(row, "isCanStrong").value_or(false);
    if (auto it = row.find("has_quest"); it != row.end() && it->is_object()) {
        if (auto quest = tablefile::int32(*it, "id")) g.has_quest = InstructionGuide::HasQuest{*quest, tablefile::flag(*it, "state")};
    }
    if (auto it = row.find("use_pet_egg"); it != row.end() && it->is_object()) {
        g.use_pet_egg = tablefile::int32(*it, "item_id");
    }
    // Taken only as exactly two integers: 3 and 5 give the pair (3, 5), while one number, three
    // numbers or a fraction leave vip unset.
    if (auto it = row.find("vip"); it != row.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
                                   (*it)[1].is_number_integer()) {
        g.vip = std::pair{(*it)[0].get<int>(), (*it)[1].get<int>()};
    }
    g.quest_id = tablefile::int32(row, "quest_id");
    g.quest_state = tablefile::int32(row, "quest_state");
    g.skip = readTalk(row, "skip");
    g.continueTask = tablefile::flag(row, "continueTask").value_or(false);
    g.custom_action = readRecord(row, "custom_action");
    g.custom_action1 = readRecord(row, "custom_action1");
    g.custom_action2 = readRecord(row, "custom_action2");
    return g;
}

// A table of rows {key field, value field} into a map.
std::map<int, int> readPairs(const json& root, const char* table, const char* key, const char* value) {
    std::map<int, int> out;
    auto it = root.find(table);
    if (it == root.end() || !it->is_array()) return out;
    for (const auto& row : *it) {
        if (!row.is_object()) continue;
        auto k = tablefile::int32(row, key);
        auto v = tablefile::int32(row, value);
        // emplace keeps the first row of a key: rows 10 to 5 and 10 to 7 leave 10 mapped to 5.
        // Rows lacking either number are ignored.
        if (k && v) out.emplace(*k, *v);
    }
    return out;
}

}  // namespace

InstructionConfig& InstructionConfig::instance() {
    static InstructionConfig config;
    return config;
}

namespace {

// The guide file's tables, and the quest index built at its first lookup.
struct GuideTable {
    // Shared and const, so a guide that Instruction is running keeps its record even when the
    // table is let go.
    std::map<int, std::shared_ptr<const InstructionGuide>> guides;
    std::map<int, InstructionStep> miniTask;
    std::optional<double> autoQuestTime;
    std::optional<int> autoQuestLevel;
    std::map<int, int> firstFuben;
    std::map<int, int> bisha;
    std::map<int, int> itemUse;
    std::vector<int> noShowChangePage;
    // Unset means not built yet, which differs from built and empty. Living inside the table, the
    // index cannot outlast the guides it was made from.
    std::optional<std::map<std::string, int>> questIndex;
};

void parseGuides(GuideTable& out, const json& root) {
    if (auto it = root.find("instructions_config"); it != root.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            // The settings auto_quest_time and auto_quest_level sit among the guides, under names
            // instead of numbers. A numeric key whose value is no object matches none of the
            // branches and is skipped.
            auto id = tablefile::parseKey(key);
            if (id && value.is_object()) {
                out.guides[*id] = std::make_shared<const InstructionGuide>(readGuide(*id, value));
            } else if (key == "auto_quest_time") {
                if (value.is_number()) out.autoQuestTime = value.get<double>();
            } else if (key == "auto_quest_level") {
                if (value.is_number_integer()) out.autoQuestLevel = value.get<int>();
            }
        }
    }
    if (auto mini = root.find("mini_task_instruction"); mini != root.end() && mini->is_object()) {
        if (auto accept = mini->find("acceptQuest"); accept != mini->end() && accept->is_object()) {
            for (const auto& [key, value] : accept->items()) {
                auto id = tablefile::parseKey(key);
                if (id && value.is_object()) out.miniTask[*id] = readStep(value);
            }
        }
    }
    if (auto it = root.find("fuben_noshowchangepage"); it != root.end() && it->is_array()) {
        for (const auto& id : *it) {
            if (id.is_number_integer()) out.noShowChangePage.push_back(id.get<int>());
        }
    }
    out.firstFuben = readPairs(root, "first_fuben_instruct", "fuben_id", "instruct_id");
    out.bisha = readPairs(root, "bisha_instruct", "fuben_id", "instruct_id");
    out.itemUse = readPairs(root, "item_use_instruct", "item_id", "instruct_id");
}

LazyTable<GuideTable>& guideTable() {
    static auto t = LazyTable<GuideTable>::object(InstructionConfig::kFile, kOwner, parseGuides);
    return t;
}

}  // namespace

void InstructionConfig::reset() { guideTable().reset(); }

std::shared_ptr<const InstructionGuide> InstructionConfig::get_instruction_by_id(int id) {
    auto& table = guideTable().get();
    auto it = table.guides.find(id);
    return it == table.guides.end() ? nullptr : it->second;
}

std::optional<int> InstructionConfig::get_instruction_by_quest(int quest_id, int quest_state) {
    auto& table = guideTable().get();
    if (!table.questIndex) {
        // Ascending ids: a later guide under the same key replaces an earlier one.
        table.questIndex.emplace();
        // The comma keeps the pairs apart: quest 12 in state 3 becomes 12,3 and quest 1 in state
        // 23 becomes 1,23. If guides 7 and 9 both carry 12,3, the lookup gives 9. Guides lacking
        // either field are left out.
        for (const auto& [id, guide] : table.guides) {
            if (guide->quest_id && guide->quest_state) {
                (*table.questIndex)[fmt::format("{},{}", *guide->quest_id, *guide->quest_state)] = id;
            }
        }
    }
    auto it = table.questIndex->find(fmt::format("{},{}", quest_id, quest_state));
    if (it == table.questIndex->end()) return std::nullopt;
    return it->second;
}

std::optional<InstructionStep> InstructionConfig::get_mini_task_instruction_by_task_id(int qid) {
    auto& table = guideTable().get();
    const auto state = TaskModel::instance().getTaskState(qid);
    if (state != TaskState::Accepted && state != TaskState::Finished) {
        return std::nullopt;
    }
    auto it = table.miniTask.find(qid);
    if (it == table.miniTask.end()) return std::nullopt;
    // Without is_finish the record applies in both states let through above; with true it applies
    // only once is_task_finished says so, with false only until then.
    if (!it->second.is_finish) return it->second;
    if (TaskModel::instance().is_task_finished(qid) != *it->second.is_finish) return std::nullopt;
    return it->second;
}

std::optional<std::pair<double, double>> InstructionConfig::get_terminal_position_by_sys_id(int sys_id) {
    auto& table = guideTable().get();
    for (const auto& [id, guide] : table.guides) {
        // Only step 1 is looked at, and guides come in ascending id, so the lowest id wins if
        // several present the same system. A guide with just one of the two coordinates is passed
        // over and the search goes on. An unset new_system equals no id.
        const auto* first = guide->step(1);
        if (first && first->new_system == sys_id && first->mbx && first->mby) return std::pair{*first->mbx, *first->mby};
    }
    return std::nullopt;
}

double InstructionConfig::get_auto_quest_time() {
    auto& table = guideTable().get();
    // The default also answers when the file holds something parseGuides refuses, such as text.
    return table.autoQuestTime.value_or(10.0);
}

int InstructionConfig::get_auto_quest_level() {
    auto& table = guideTable().get();
    return table.autoQuestLevel.value_or(32);
}

std::optional<int> InstructionConfig::get_first_fuben_instruct(int fuben_id) {
    auto& table = guideTable().get();
    // A find rather than operator[], so asking about an unknown dungeon adds no entry to the
    // shared map.
    auto it = table.firstFuben.find(fuben_id);
    if (it == table.firstFuben.end()) return std::nullopt;
    return it->second;
}

std::optional<int> InstructionConfig::get_bisha_instruct(int fuben_id) {
    auto& table = guideTable().get();
    auto it = table.bisha.find(fuben_id);
    if (it == table.bisha.end()) return std::nullopt;
    return it->second;
}

std::optional<int> InstructionConfig::get_item_use_instruct(int item_id) {
    auto& table = guideTable().get();
    auto it = table.itemUse.find(item_id);
    if (it == table.itemUse.end()) return std::nullopt;
    return it->second;
}

std::vector<int> InstructionConfig::dungeonsWithoutPageChange() {
    auto& table = guideTable().get();
    // Returned as a copy in file order, with repeated ids kept, so the caller may hold it after a
    // reset.
    return table.noShowChangePage;
}
