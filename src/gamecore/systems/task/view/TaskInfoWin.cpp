/*
 * Holds the shared behaviour of the quest windows: the texts, the shown quest's id and two
 * buttons. Derived windows fill it through show or showRecord, which also set taskId_, and the go
 * button later acts on that id. An empty taskId_ means no quest is shown, and the go button then
 * just closes the window.
 */
#include "gamecore/systems/task/view/TaskInfoWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/task/config/TaskConfig.h"

TaskInfoWin::TaskInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(requiredWidget<engine::Text>("Text_title")),
      name_(requiredWidget<engine::Text>("Text_name")),
      desc_(requiredWidget<engine::Text>("Text_desc")),
      ring_(requiredWidget<engine::Text>("Text_ring")) {
    // The buttons live in this window's view, which goes no later than the window.
    requiredWidget<engine::Button>("Button_close")->addClickEventListenerEx([this](engine::Widget*) {
        // Asked for at click time: windowName() is pure virtual here, and the derived override is
        // not in force while this constructor runs.
        UIManager::instance().hide_window(windowName());
    });
    requiredWidget<engine::Button>("Button_go")->addClickEventListenerEx([this](engine::Widget*) { onGo(); });
}

// The title is left as it was.
void TaskInfoWin::clearUI() {
    name_->setString("");
    desc_->setString("");
    ring_->setString("");
    taskId_.reset();
}

void TaskInfoWin::show(const std::string& title, const TaskModel::Task* item, const std::string& ring) {
    title_->setString(title);
    if (item) {
        taskId_ = item->taskId;
        name_->setString(item->config.name);
        desc_->setString(item->config.desc);
    } else {
        taskId_.reset();
        name_->setString("");
        desc_->setString("");
    }
    ring_->setString(ring);
}

void TaskInfoWin::showRecord(const std::string& title, int taskId, const std::string& ring) {
    // Starts from the empty form, with name, description and id cleared. An id without a record
    // therefore stays unset, and the go button runs nothing for it.
    show(title, nullptr, ring);
    const TaskRecord* record = TaskConfig::getConfigById(taskId);
    if (!record) return;
    taskId_ = taskId;
    name_->setString(record->name);
    desc_->setString(record->desc);
}

void TaskInfoWin::setRing(const std::string& ring) {
    ring_->setString(ring);
}

void TaskInfoWin::onGo() {
    // Copied before hiding, so the id survives if closing the window clears or releases it.
    const auto taskId = taskId_;
    UIManager::instance().hide_window(windowName());
    if (taskId) TaskModel::instance().doTask(taskId);
}

std::string TaskInfoWin::titleText() const {
    return title_->getString();
}
std::string TaskInfoWin::nameText() const {
    return name_->getString();
}
std::string TaskInfoWin::descText() const {
    return desc_->getString();
}
std::string TaskInfoWin::ringText() const {
    return ring_->getString();
}
