/*
 * Shows one dialog at a time and turns a click or an expired lifetime into a call on
 * FubenCenterModel. The constructor looks up the widgets, hides the button that serves as the
 * template and wires the close button. setDialog then stores the dialog, rebuilds the answer
 * buttons as clones of the template and restarts the timer. onTimeout reads the stored dialog, so
 * dialog_ and the running timer must belong together.
 */
#include "gamecore/systems/fuben/view/MessageDialogWin.h"

#include <limits>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

MessageDialogWin::MessageDialogWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      content_(requiredWidget<engine::Text>("Text_content")),
      tip_(requiredWidget<engine::Text>("Text_tip")),
      close_(requiredWidget<engine::Button>("Button_close")),
      buttonPanel_(requiredWidget<engine::Widget>("Panel_buttons")),
      buttonTemplate_(requiredWidget<engine::Button>("Button_answer")),
      lifetime_(&createCallback()) {
    buttonTemplate_->setVisible(false);
    // The buttons live in this window's view, which goes no later than the window.
    close_->addClickEventListenerEx([](engine::Widget*) { FubenCenterModel::instance().closeMessageDialog(); });
}

void MessageDialogWin::setDialog(FubenCenterModel::MessageDialog dialog) {
    dialog_ = std::move(dialog);
    content_->setString(dialog_.text);
    tip_->setString(dialog_.tip);
    // A dialog without a button would stay on screen for good, taking every
    // touch: it gets the close button whether it asks for one or not.
    close_->setVisible(dialog_.has_close_btn || dialog_.btn_text_dict.empty());

    // Clearing the vector alone would not take the previous dialog's buttons out of the panel.
    for (const auto& button : buttons_) button->removeFromParent();
    buttons_.clear();
    std::size_t count = dialog_.btn_text_dict.size();
    if (count > kMaxButtons) {
        Log::logWarn("messageDialogWin: the dialog", dialog_.message_id, "has", count, "buttons; the first",
                     kMaxButtons, "are shown");
        count = kMaxButtons;
    }
    const float width = buttonPanel_->getContentSize().width;
    const float y = buttonTemplate_->getPositionY();
    for (std::size_t i = 0; i < count; ++i) {
        auto button = std::dynamic_pointer_cast<engine::Button>(buttonTemplate_->clone());
        // When a clone is no button the loop ends; the buttons already added stay, at positions
        // worked out for the full count.
        if (!button) break;
        button->setName("Button_answer" + std::to_string(i));
        button->setTitleText(dialog_.btn_text_dict[i]);
        button->setVisible(true);
        // The buttons split the width into count + 1 equal gaps: with a width of 400, three
        // buttons sit at 100, 200 and 300, and a single one at 200.
        button->setPosition(width * static_cast<float>(i + 1) / static_cast<float>(count + 1), y);
        const int index = static_cast<int>(i);
        // The handler holds its own copy of the index and nothing of this window.
        button->addClickEventListenerEx(
            [index](engine::Widget*) { FubenCenterModel::instance().answerMessageDialog(index); });
        buttonPanel_->addChild(button);
        buttons_.push_back(std::move(button));
    }

    // Cancelled even when no new timer follows: a dialog with an alive_time of 0 stays until it is
    // answered or closed, and the earlier dialog's timer would otherwise fire on it.
    lifetime_->cancel();
    if (dialog_.alive_time > 0) {
        lifetime_->start(static_cast<float>(dialog_.alive_time), [this](float) { onTimeout(); });
    }
}

void MessageDialogWin::onTimeout() {
    // With -1 the dialog closes unanswered, 2 is answered as button 2, and 300 is logged and
    // closes like -1.
    const std::int32_t timeoutButton = dialog_.unkown;
    if (timeoutButton == -1) {
        FubenCenterModel::instance().closeMessageDialog();
        return;
    }
    // The answer carries the index in one byte.
    if (timeoutButton < 0 || timeoutButton > std::numeric_limits<std::uint8_t>::max()) {
        Log::logWarn("messageDialogWin: the timeout button", timeoutButton, "of the dialog", dialog_.message_id,
                     "is no button index; closed without an answer");
        FubenCenterModel::instance().closeMessageDialog();
        return;
    }
    FubenCenterModel::instance().answerMessageDialog(timeoutButton);
}
