// The new-player guide's data: the guides with their steps, the quest-follow
// rows shown at the quest tracker and the two auto-quest settings, read once
// from res/data/instruction/instructions_config.json, and the lookups over
// them. Every record is plain data: a text field that names an action
// (`clickCode`, `timeoutClick`) names one of the guide's fixed click
// routines and is never run as code.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An NPC talk of a step, of a guide's skip or of a quest-follow row.
struct InstructionTalk {
    int npc = 0;
    std::string msg;
    // Seconds a timed talk stays; absent, 0 or below: a standing talk.
    std::optional<double> delay;
    // "r" (the default) on the right, anything else on the left.
    std::optional<std::string> pos;
    bool keep = false;
    bool final_talk = false;
};

// One step of a guide. The same record serves the follow-up actions (which
// carry the display fields of a step besides their own) and the quest-follow
// rows.
struct InstructionStep {
    std::optional<double> x, y, width, height;
    bool isUISystem = false;
    bool isTop = false;
    bool isBottomCenter = false;
    std::optional<int> anchor;
    // Whether the record has a `lock_screen` field at all: absent locks the
    // screen, any present value (false or true) does not.
    bool hasLockScreen = false;
    std::optional<std::string> msg;
    std::optional<double> time;
    std::optional<std::string> timeoutClick;
    std::optional<std::string> winName, btnName;
    std::optional<std::string> clickCode;
    std::optional<InstructionTalk> talk;
    std::optional<std::string> component_ui;
    std::optional<int> component_id;
    bool uncertain_menu_pos = false;
    std::optional<int> new_system;
    std::optional<double> mbx, mby;
    std::optional<int> next_id;
    bool close_all_ui = false;
    std::optional<std::vector<std::string>> close_windows;
    std::optional<std::string> open_window;
    bool hasTeam = false;
    std::optional<int> wash;
    std::optional<double> wait_time;
    bool gotoFuben = false;
    std::optional<std::string> nextWin;
    std::optional<std::string> dispalyWin;
    // Follow-up action fields.
    std::optional<int> action_id;
    std::optional<int> tx, ty;
    std::optional<int> click_count;
    // Quest-follow rows: applies only while the quest's finished flag equals it.
    std::optional<bool> is_finish;

    bool locks() const { return !hasLockScreen || (winName && btnName) || clickCode.has_value(); }
};

struct InstructionGuide {
    struct HasQuest {
        int id = 0;
        std::optional<bool> state;
    };
    int id = 0;
    // Steps by number, from 1.
    std::map<int, InstructionStep> steps;
    std::optional<bool> pauseAI;
    bool close_all_ui = false;
    std::optional<std::string> open_window;
    std::optional<int> has_item;
    bool isCanStrong = false;
    std::optional<HasQuest> has_quest;
    // `use_pet_egg` with its item id; a record without one has no effect.
    std::optional<int> use_pet_egg;
    std::optional<std::pair<int, int>> vip;
    std::optional<int> quest_id, quest_state;
    std::optional<InstructionTalk> skip;
    bool continueTask = false;
    std::optional<InstructionStep> custom_action, custom_action1, custom_action2;

    const InstructionStep* step(int number) const {
        auto it = steps.find(number);
        return it == steps.end() ? nullptr : &it->second;
    }
};

class InstructionConfig {
public:
    static constexpr const char* kFile = "res/data/instruction/instructions_config.json";

    static InstructionConfig& instance();

    std::shared_ptr<const InstructionGuide> get_instruction_by_id(int id);
    std::optional<int> get_instruction_by_quest(int quest_id, int quest_state);
    // The quest-follow row that applies to the quest now.
    std::optional<InstructionStep> get_mini_task_instruction_by_task_id(int qid);
    std::optional<std::pair<double, double>> get_terminal_position_by_sys_id(int sys_id);
    double get_auto_quest_time();
    int get_auto_quest_level();
    std::optional<int> get_first_fuben_instruct(int fuben_id);
    // The ultimate-skill row of the dungeon (its guide id), or nothing.
    std::optional<int> get_bisha_instruct(int fuben_id);
    std::optional<int> get_item_use_instruct(int item_id);
    std::vector<int> dungeonsWithoutPageChange();

    // Forgets the table read: the next lookup reads the file again.
    void reset();

private:
    InstructionConfig() = default;
};
