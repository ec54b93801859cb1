// The confirm window "skillResetTips". What it has so far is the revive
// countdown (showImmediatelyfuhuoTips): the title, a disabled button
// "等待复活" and the text "您将在n秒后回安全区复活", counting down once a
// second; at 0 it asks to revive at the safe point and hides. The callback
// it is given is kept and not called by the window.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SkillResetTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = "skillResetTips";
    static constexpr const char* kLayout = "common/skillResetTips";

    SkillResetTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static void registerIfAbsent();

    // Turns the window into the revive countdown of the seconds.
    void showImmediatelyfuhuoTips(const std::string& title, std::function<void()> callback, int seconds);

    int secondsLeft() const { return seconds_; }
    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::Text>& contentText() const { return content_; }
    const std::shared_ptr<engine::Button>& button() const { return button_; }

private:
    void showSeconds();
    void tick();

    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> content_;
    std::shared_ptr<engine::Button> button_;
    std::function<void()> callback_;
    Timer* countdown_ = nullptr;
    int seconds_ = 0;
};
