/*
 * Fills a quest dialog from an NpcDialogData and runs the caller's action when the button is
 * pressed. open() yields the window and setData fills it, keeping the action in callBack_ for
 * onButton. Leaving through onClose hides the window without running the action.
 */
#include "gamecore/systems/task/view/NpcDialog.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// The award kinds shown by name.
std::string awardName(const NpcDialogData::Award& a) {
    switch (a.type) {
        case 2: return "经验";
        case 5: return "铜钱";
        case 15: return "元宝";
        default: break;
    }
    // Type 0 is named as an item; other types not listed above get the general word.
    return a.type == 0 ? "物品" : "奖励";
}

}  // namespace

NpcDialog::NpcDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      taskName_(requiredWidget<engine::Text>("Text_taskName")),
      taskDesc_(requiredWidget<engine::Text>("Text_taskDesc")),
      npcName_(requiredWidget<engine::Text>("Text_npcName")),
      awards_(requiredWidget<engine::Text>("Text_awards")),
      button_(requiredWidget<engine::Button>("Button_ok")) {
    button_->addClickEventListenerEx([this](engine::Widget*) { onButton(); });
    requiredWidget<engine::Button>("Button_close")->addClickEventListenerEx([this](engine::Widget*) { onClose(); });
}

std::string NpcDialog::awardsLine(const std::vector<NpcDialogData::Award>& awards) {
    std::string out;
    for (const auto& a : awards) {
        // The separator is written only between entries: type 15 with 5 and type 0 with 2 give "元宝
        // x5  物品 x2", and an empty list gives an empty string.
        if (!out.empty()) out += "  ";
        out += awardName(a) + " x" + std::to_string(a.count);
    }
    return out;
}

void NpcDialog::setData(const std::any& data) {
    const auto* d = std::any_cast<NpcDialogData>(&data);
    // An empty any or one of another type casts to null, and the dialog keeps its earlier texts
    // and action.
    if (!d) return;
    taskId_ = d->taskId;
    taskName_->setString(d->taskName);
    taskDesc_->setString(d->taskDesc);
    npcName_->setString(d->npcName);
    awards_->setString(awardsLine(d->awards));
    // Only state 2 shows the hand-in title; the default 0 reads as taking.
    button_->setTitleText(d->state == 2 ? kHandInTitle : kTakeTitle);
    callBack_ = d->callBack;
}

void NpcDialog::onButton() {
    // The local copy stays usable even if hiding releases the window or the action fills this
    // dialog anew.
    auto action = callBack_;
    UIManager::instance().hide_window(kWindowName);
    if (action) action();
}

void NpcDialog::onClose() {
    UIManager::instance().hide_window(kWindowName);
}

std::shared_ptr<NpcDialog> NpcDialog::open() {
    auto& ui = UIManager::instance();
    ui.hide_window(kWindowName);
    return ui.showWindowAs<NpcDialog>(kWindowName);
}
