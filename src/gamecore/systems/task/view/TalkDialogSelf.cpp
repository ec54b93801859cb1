/*
 * Shows one line of the hero's own words and runs its callback when it is tapped away. It takes
 * the same TalkDialogData as the NPC window but reads only name, content and callback, so npcId
 * and the button settings have no effect here.
 */
#include "gamecore/systems/task/view/TalkDialogSelf.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

TalkDialogSelf::TalkDialogSelf(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      name_(requiredWidget<engine::Text>("Text_name")),
      content_(requiredWidget<engine::Text>("Text_content")) {
    requiredWidget<engine::Button>("Button_next")->addClickEventListenerEx([this](engine::Widget*) { onTap(); });
}

void TalkDialogSelf::setData(const std::any& data) {
    const auto* d = std::any_cast<TalkDialogData>(&data);
    if (!d) return;
    name_->setString(d->name);
    content_->setString(d->content);
    callback_ = d->callback;
}

void TalkDialogSelf::onTap() {
    // Emptied before the callback runs, so a callback that fills this window with the next line
    // does not have its new callback cleared afterwards.
    auto callback = std::exchange(callback_, nullptr);
    UIManager::instance().hide_window(kWindowName);
    if (callback) callback();
}

std::shared_ptr<TalkDialogSelf> TalkDialogSelf::open() {
    auto& ui = UIManager::instance();
    ui.hide_window(kWindowName);
    return ui.showWindowAs<TalkDialogSelf>(kWindowName);
}
