// The common form of the quest windows: a title, the quest's name and
// description, a ring or award line, a close button and a go button that
// runs the quest. Each quest window names itself and fills the lines from
// what the quest model hands it.
// Game thread only.
#pragma once

#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace engine {
class Text;
}  // namespace engine

class TaskInfoWin : public GUIWindow {
public:
    TaskInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    static constexpr const char* kLayout = "task/taskInfoWin";

    // Empties the lines and forgets the quest.
    void clearUI();

    std::string titleText() const;
    std::string nameText() const;
    std::string descText() const;
    std::string ringText() const;
    const std::optional<int>& shownTask() const { return taskId_; }

protected:
    // Shows the quest of the item (none leaves name and description empty)
    // under the title, with the ring line.
    void show(const std::string& title, const TaskModel::Task* item, const std::string& ring);
    // The same for a quest that is not accepted: its name and description
    // from the quest table (empty for an id without a record).
    void showRecord(const std::string& title, int taskId, const std::string& ring);
    void setRing(const std::string& ring);
    // The go button: runs the shown quest and closes the window.
    virtual void onGo();
    virtual const char* windowName() const = 0;

private:
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> desc_;
    std::shared_ptr<engine::Text> ring_;
    std::optional<int> taskId_;
};
