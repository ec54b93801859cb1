// The general confirm window "skillResetTips": a title, a centred block of
// rich text and one or two buttons running the caller's functions
// (`showTips`, `showTipsWin`; most features open it through
// SkillModel::showTipsWin). The same window serves as the waiting-revive
// countdown (showImmediatelyfuhuoTips): one dimmed button "等待复活" and
// the line "您将在n秒后回安全区复活" counting down once a second; at 0 it
// asks to revive at the safe point and closes.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/systems/role/view/ConfirmTipsWin.h"

class SkillResetTips : public ConfirmTipsWin {
public:
    static constexpr const char* kWindowName = winnames::skillResetTips;
    static constexpr const char* kLayout = "csd/skill/skill_resetTips";

    SkillResetTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    // Fills the window: func_1 the left button's action, func_2 the right
    // one's; isNeed: the right button only.
    void showTips(const std::string& text, const std::optional<std::string>& title_name, Function func_1,
                  Function func_2, bool isNeed = false);

    // Turns the window into the revive countdown of the seconds; the title
    // and the function are not used.
    void showImmediatelyfuhuoTips(const std::string& title_name, Function func_1, int time);

    void destroy() override;

    std::string leftCaption() const override;
    std::string rightCaption() const override;

    int secondsLeft() const { return seconds_; }
    // The countdown line (none unless the window counts down).
    const std::shared_ptr<engine::Text>& contentText() const { return countdownLine_; }
    const std::shared_ptr<engine::Button>& button() const { return confirm_; }

protected:
    void setLeftCaption(const std::string& caption) override;
    void setRightCaption(const std::string& caption) override;

private:
    void showSeconds();
    void tick();

    std::shared_ptr<engine::Text> countdownLine_;
    Timer* countdown_ = nullptr;
    int seconds_ = 0;
};
