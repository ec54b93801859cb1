/*
 * Supplies the shared confirm window with its captions by reading and writing the two text labels
 * of this layout.
 */
#include "gamecore/systems/role/view/TanchuangTips.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"

// The labels are looked up after the base constructor has finished, so the caption methods below
// can be used only once construction is complete.
TanchuangTips::TanchuangTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : ConfirmTipsWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param), kWindowName),
      closeCaption_(requiredWidget<engine::Text>("Text_close")),
      confirmCaption_(requiredWidget<engine::Text>("Text_confirm")) {}

std::string TanchuangTips::leftCaption() const {
    return closeCaption_->getString();
}

std::string TanchuangTips::rightCaption() const {
    return confirmCaption_->getString();
}

void TanchuangTips::setLeftCaption(const std::string& caption) {
    closeCaption_->setString(caption);
}

void TanchuangTips::setRightCaption(const std::string& caption) {
    confirmCaption_->setString(caption);
}
