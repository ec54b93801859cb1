// The message box "normalDialog": a rich-text message, a confirm button that
// runs the given function and closes the box, and two cancel buttons (the
// cancel button and the corner close button) that only close it.
// Game thread only.
#pragma once

#include <functional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class NormalDialog : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::normalDialog;
    static constexpr const char* kLayout = "dialogs/normalDialog";
    // Opened by name, a text parameter is the message (a confirm that only closes).
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Text, false, "the message"};

    NormalDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Opens the box with the message; `cb` runs on confirm.
    static std::shared_ptr<NormalDialog> show(const std::string& content, std::function<void()> cb);

    void setContent(const std::string& content, std::function<void()> cb);

private:
    std::function<void()> onConfirm_;
};
