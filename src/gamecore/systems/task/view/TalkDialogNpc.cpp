/*
 * Shows one spoken line and hands control back to the caller once the player taps it away. setData
 * and setDataEx fill the same widgets for an NPC and a pet, each replacing the speaker, line,
 * callback and button visibility the other left. Both buttons lead to onTap, which empties
 * callback_ before hiding, so a second tap finds nothing to run.
 */
#include "gamecore/systems/task/view/TalkDialogNpc.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

TalkDialogNpc::TalkDialogNpc(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      name_(requiredWidget<engine::Text>("Text_name")),
      content_(requiredWidget<engine::Text>("Text_content")),
      func_(requiredWidget<engine::Button>("Button_func")) {
    requiredWidget<engine::Button>("Button_next")->addClickEventListenerEx([this](engine::Widget*) { onTap(); });
    // The idle words' button has no action of its own here: it closes the words.
    func_->addClickEventListenerEx([this](engine::Widget*) { onTap(); });
    // Hidden until setData asks for it with needBtn.
    func_->setVisible(false);
}

void TalkDialogNpc::setData(const std::any& data) {
    const auto* d = std::any_cast<TalkDialogData>(&data);
    if (!d) return;
    pet_ = false;
    name_->setString(d->name);
    content_->setString(d->content);
    callback_ = d->callback;
    npcId_ = d->npcId;
    func_->setVisible(d->needBtn);
    // A shown button without a setting gets an empty title, so no title of an earlier line remains
    // on it.
    if (d->needBtn) func_->setTitleText(d->btnConf.value_or(""));
}

void TalkDialogNpc::setDataEx(std::string content, std::function<void()> callback) {
    pet_ = true;
    name_->setString(kPetName);
    content_->setString(std::move(content));
    callback_ = std::move(callback);
    // A pet line has no NPC, so the id of an earlier line must not linger in npcId().
    npcId_.reset();
    func_->setVisible(false);
}

void TalkDialogNpc::onTap() {
    // The callback runs once, after the window is gone (it may open the next line).
    auto callback = std::exchange(callback_, nullptr);
    UIManager::instance().hide_window(kWindowName);
    if (callback) callback();
}

std::shared_ptr<TalkDialogNpc> TalkDialogNpc::open() {
    auto& ui = UIManager::instance();
    ui.hide_window(kWindowName);
    return ui.showWindowAs<TalkDialogNpc>(kWindowName);
}
