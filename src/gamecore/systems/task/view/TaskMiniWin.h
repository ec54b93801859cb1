// TaskMiniWin lies outside the client: the quest list in the HUD's task area.
// This stand-in lists the quests of the quest model, one tappable row per
// quest (accepted, then can-take, then the waiting main quest), each a rich
// text of createTaskString's form; a tap runs that quest. The list fills the
// task area under its tabs and scrolls: rows past its foot (a hero of level
// 55 has seven quests and more) are dragged into view, never drawn past the
// area onto the joystick.
// Game thread only.
// stand-in: outside
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"

class TaskMiniWin {
public:
    // A quest as the quest model hands it over.
    struct TaskItem {
        int taskId = 0;
    };
    // One listed row: its quest, state and markup.
    struct Row {
        int taskId = 0;
        int state = 0;
        std::string markup;
        std::shared_ptr<engine::Layout> view;
    };
    static constexpr float kWidth = 320.0f;
    static constexpr float kHeight = 150.0f;
    static constexpr float kRowHeight = 50.0f;

    TaskMiniWin();

    const std::shared_ptr<engine::ScrollView>& view() const { return view_; }
    // Redraws the quest of the item, or the whole list without one (the rows
    // are rebuilt either way: a state may have moved a quest).
    void update(std::optional<TaskItem> item = std::nullopt);

    const std::vector<Row>& rows() const { return rows_; }

    // The row's rich text: the kind's tag, the name (yellow for main quests,
    // blue for the others), the state text in its colour, a line break, then
    // the state's content line and, where it counts, the progress
    // "(reached/needed)" of the first target. Nothing for a quest without a
    // record.
    static std::string createTaskString(int taskId, int state);
    // A tap on a row: ends auto fight and the hero's queued steps, then
    // (once the hero is idle) stops a collect and runs the quest.
    static void onTaskItemClick(int taskId);

private:
    void rebuild();

    std::shared_ptr<engine::ScrollView> view_;
    std::vector<Row> rows_;
};
