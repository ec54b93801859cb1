// The mid-autumn window "MidautumnActWin": the happy half (nine task tabs,
// the selected task's icon, progress, points, awards, go and claim
// buttons; the score award with its show model) and the full-moon half
// (the marriage welfare and the gift pack), switched by sliding the side
// panel; the activity countdown and the lunar date written top to bottom.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"

class BagSlot;

class MidautumnActWin : public GUIWindow, public MidautumnHappyView {
public:
    static constexpr const char* kLayout = "midautumnactivity/MidautumnActWin";
    static constexpr int kTasks = 9;
    static constexpr float kSlideTime = 0.5f;

    MidautumnActWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    void flushHappyPanle(int index);
    void flushHappyCondition() override;
    void flushHappySidePanel(int score, int scoreFlag) override;
    void flushGetImage(const std::vector<MidautumnTask>& states) override;
    void flushScoreAwardBtnRed(const std::vector<MidautumnTask>& states, int scoreFlag) override;
    void flushHappyAaward() override;
    void flushModelShow(std::optional<std::int32_t> modelId) override;
    void flushMoonAward(const std::vector<AwardRecord>& welfare, const std::vector<AwardRecord>& gift);
    void flushMoonBtnFlag(int welfareFlag, int buyFlag);
    void setActivityTimer(const std::string& text);
    void updateChinaDate();
    void openMoonAct();
    void openHappyAct();
    void goToLinkWin();

    // The vertical lunar label of a date; none for a date without a result or in a leap month.
    static std::optional<std::string> lunarText(const GregorianDate& date);
    // The task's icon number: tasks 8 and 9 show the icons of 6 and 5.
    static int iconOf(int task);
    // The link of a task.
    static int linkOf(int task);

    int selected() const { return selected_; }
    bool moonShown() const { return moon_; }

private:
    engine::WidgetPtr in(const char* panel, const char* name) const;
    void slide(bool up);

    int happyConf_ = 1, moonConf_ = 1;
    yunyingconf::HappyConf happy_;
    std::vector<yunyingconf::MoonRow> moonRows_;
    int selected_ = 0;
    bool moon_ = false;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
