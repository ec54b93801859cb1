// The advancement offer window "ChildTeHuiBaseWin" of the child offer
// (activity 90) and the rune offer (activity 91): the opening parameter is
// the activity id (90 without one), which picks the model it reads and
// sends through. Three panels: the big gift pack with its prices and
// purchases left, the shown upstep gift with the grade progress line, and
// the shown consumption gift with the consumed count; a button to the
// children window and the activity's remaining time.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/childtehui/model/GradeOfferModel.h"

class BagSlot;
class Timer;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class ChildTeHuiBaseWin : public GUIWindow, public GradeOfferView {
public:
    static constexpr const char* kWindowName = winnames::ChildTeHuiBaseWin;
    static constexpr const char* kLayout = "childtehui/ChildTeHuiBaseWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the activity id (90 or 91)"};

    ChildTeHuiBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    ~ChildTeHuiBaseWin() override;

    int getCurActId() const override { return actId_; }
    void updateWinData() override;
    // Rebuilds the grade progress line.
    void flushCurGrade();
    void destroy() override;

    // A claim button by its gift's flag: 0 "领取奖励" off, 1 "立即领取" with its dot, 2 "已领取" off.
    static void setClaimButton(engine::Button& button, int flag);
    // The shown gifts: the first upstep gift above the grade at opening not yet
    // claimed (else the last, index 1 flag 0 for none); the first consumption
    // gift not yet claimed (else the last).
    static GradeOfferModel::GiftFlag chooseUpStep(const GradeOfferModel::ActData& d, const std::vector<int>& needLv);
    static GradeOfferModel::GiftFlag chooseConsume(const GradeOfferModel::ActData& d);

    int upStepGetIndex() const { return upStepGetIndex_; }
    int consumeGetIndex() const { return consumeGetIndex_; }
    // The progress line's markup as last built (empty while none).
    const std::string& progressMarkup() const { return progress_; }
    // How many times the progress line was rebuilt.
    int gradeRedraws() const { return gradeRedraws_; }

private:
    void fillSlots(std::array<std::shared_ptr<BagSlot>, 4>& slots, const std::vector<AwardRecord>* awards,
                   std::size_t count);

    int actId_ = 90;
    GradeOfferModel* model_ = nullptr;
    std::array<std::shared_ptr<BagSlot>, 4> giftSlots_, upStepSlots_, consumeSlots_;
    int upStepGetIndex_ = 0;
    int consumeGetIndex_ = 0;
    std::string progress_;
    int gradeRedraws_ = 0;
    std::shared_ptr<Timer> activityTimer_;
    std::shared_ptr<engine::Text> shengyu_, xiaohao_, time_;
    std::shared_ptr<engine::Button> buy_, lingqu1_, lingqu2_;
    std::shared_ptr<engine::Widget> richTip_;
};
