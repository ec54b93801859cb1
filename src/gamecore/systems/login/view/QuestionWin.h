// The frequently-asked-questions window "questionWin": one rich text of
// questions and answers under a title, closed by either of its two buttons.
// The login window's question button opens it and then calls
// registerTouchEvent, which fills it.
#pragma once

#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class RichText;
}  // namespace engine

class QuestionWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::questionWin;
    static constexpr const char* kLayout = "login/questionWin";
    static constexpr const char* kTitle = "常见问题";
    static constexpr float kTextWidth = 570.0f;

    using GUIWindow::GUIWindow;

    // Wires "button_Close" and "button_ensure" to hide the window, builds the
    // questions' rich text and shows it under "常见问题".
    void registerTouchEvent();
    // Lays the rich text out 570 wide, puts it into "Panel_text" with its
    // top-left corner at the panel's left edge and 98 % of its height, sets
    // the title and wires the two buttons.
    void showWindow(const std::shared_ptr<engine::RichText>& text, const std::string& title);

    // The text on show (nullptr before showWindow).
    engine::RichText* shownText() const { return shown_.get(); }

private:
    void wireButtons();
    std::shared_ptr<engine::RichText> shown_;
};
