// The server's dialog "messageDialogWin": the dialog's text and tip, one
// button per button text (at most kMaxButtons, side by side), a close button
// when the dialog asks for one or has no button at all, and its lifetime. A button answers with its
// index and closes the window; the close button closes it without an
// answer. When the lifetime runs out the window answers the dialog's timeout
// button, when it names one, and closes.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/fuben/model/FubenCenterModel.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class MessageDialogWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::messageDialogWin;
    static constexpr const char* kLayout = "fuben/messageDialogWin";
    // Buttons beyond these are not shown (logged).
    static constexpr std::size_t kMaxButtons = 4;

    MessageDialogWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);

    // Shows the dialog in place of the one shown before and starts its lifetime.
    void setDialog(FubenCenterModel::MessageDialog dialog);
    const FubenCenterModel::MessageDialog& dialog() const { return dialog_; }

    const std::shared_ptr<engine::Text>& contentText() const { return content_; }
    const std::shared_ptr<engine::Text>& tipText() const { return tip_; }
    const std::shared_ptr<engine::Button>& closeButton() const { return close_; }
    // The answer buttons shown, in the order of the dialog's texts.
    const std::vector<std::shared_ptr<engine::Button>>& answerButtons() const { return buttons_; }

private:
    void onTimeout();

    FubenCenterModel::MessageDialog dialog_;
    std::shared_ptr<engine::Text> content_;
    std::shared_ptr<engine::Text> tip_;
    std::shared_ptr<engine::Button> close_;
    std::shared_ptr<engine::Widget> buttonPanel_;
    std::shared_ptr<engine::Button> buttonTemplate_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
    Callback* lifetime_ = nullptr;
};
