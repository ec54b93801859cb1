// The line window of the hero's words, "talkDialogSelf": the hero's name and
// one line. A tap closes it and calls the line's callback once.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"

class TalkDialogSelf : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::talkDialogSelf;
    static constexpr const char* kLayout = "task/talkDialogSelf";

    TalkDialogSelf(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    // A TalkDialogData (content, callback, name).
    void setData(const std::any& data) override;
    void onTap();

    const std::shared_ptr<engine::Text>& nameText() const { return name_; }
    const std::shared_ptr<engine::Text>& contentText() const { return content_; }

    static std::shared_ptr<TalkDialogSelf> open();

private:
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> content_;
    std::function<void()> callback_;
};
