// The purchase prompt "purchaseWin": a title, a rich-text content, a
// sub-line, and a listener told 0 on cancel and 1 on confirm (the prompt
// closes first).
// Game thread only.
#pragma once

#include <functional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class PurchaseWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::purchaseWin;
    static constexpr const char* kLayout = "dialogs/purchaseWin";
    static constexpr int kCancel = 0;
    static constexpr int kConfirm = 1;
    // Opened by name, a text parameter is the content.
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Text, false, "the content"};

    PurchaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    static std::shared_ptr<PurchaseWin> show(const std::string& title, const std::string& content,
                                             const std::string& subLine, std::function<void(int)> listener);
    void setData(const std::string& title, const std::string& content, const std::string& subLine,
                 std::function<void(int)> listener);
    using GUIWindow::setData;

private:
    void answer(int choice);
    std::function<void(int)> listener_;
};
