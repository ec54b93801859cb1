// TaskMiniWin lies outside the client: the quest list in the HUD's task area.
// This stand-in has a view of the list's size and keeps what it was asked to
// redraw: every update, and the quest item of the last one (none = all).
// Game thread only.
#pragma once

#include <memory>
#include <optional>

namespace engine {
class Layout;
}  // namespace engine

class TaskMiniWin {
public:
    // A quest as the quest model hands it over.
    struct TaskItem {
        int taskId = 0;
    };
    static constexpr float kWidth = 320.0f;
    static constexpr float kHeight = 150.0f;

    TaskMiniWin();

    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    // Redraws the quest of the item, or the whole list without one.
    void update(std::optional<TaskItem> item = std::nullopt);

    int updates() const { return updates_; }
    const std::optional<TaskItem>& lastItem() const { return lastItem_; }

private:
    std::shared_ptr<engine::Layout> view_;
    int updates_ = 0;
    std::optional<TaskItem> lastItem_;
};
