// The soul-blade and spirit-shield offer window "hunRenTeHui": set up once
// on one offer's page (1 soul blade, 2 spirit shield) by the model's state
// handler, redrawn by later states of that offer. Page 1 sells the
// activation gift while the line is not activated and the gift not bought;
// page 2 sells the advancement gift and gives the advancement, final and
// consumption rewards. A countdown to the activity's end hides the window.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"

class BagSlot;
class Timer;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class hunRenTeHui : public GUIWindow, public SoulOfferView {
public:
    static constexpr const char* kLayout = "hunrentehui/hunRenTeHui";

    hunRenTeHui(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    ~hunRenTeHui() override;

    int isShowType() const override { return isShowType_; }
    void updateReward() override;
    void setUpPage(int pageType) override;
    void initHunRenView() { setUpPage(1); }
    void initLingDunView() { setUpPage(2); }
    void destroy() override;

    void startTime(int actId);
    void endTime();

    // Final-reward state at the last redraw: 0 not claimable, 1 claimed, 2 claimable.
    int lastRewardState() const { return lastRewardState_; }
    // The config row the last redraw read (the purchase dialogs quote it).
    const SoulOfferConf* config() const { return config_; }
    // The progress text's markup as last built.
    const std::string& progressMarkup() const { return progress_; }
    bool timerRunning() const;
    // The slots of the advancement box and of the consumption box.
    const std::vector<std::shared_ptr<BagSlot>>& advanceSlots() const { return box1Slots_; }
    const std::vector<std::shared_ptr<BagSlot>>& consumeSlots() const { return box2Slots_; }

    // "<days>天hh:mm:ss" of the countdown.
    static std::string countdownText(double endTime, double now, double remaining);
    static std::shared_ptr<BagSlot> createAwardslot(const AwardRecord& award);

private:
    void initView();
    void fillBox(engine::Widget& box, std::vector<std::shared_ptr<BagSlot>>& slots, const std::vector<AwardRecord>& awards,
                 const std::string& progress, float width);
    SoulOffer& offer() const;

    int isShowType_ = 0;
    const SoulOfferConf* config_ = nullptr;
    int lastRewardState_ = 0;
    std::string progress_;
    std::shared_ptr<Timer> downCountTimer_;
    // The slots shown (a slot's view leaves its parent with the slot).
    std::vector<std::shared_ptr<BagSlot>> activeSlots_, advancedSlots_, box1Slots_, box2Slots_;
    std::shared_ptr<engine::Widget> page1_, page2_, splite1_, splite2_, red1_, red2_, libaodes_, libaoSplite_;
    std::shared_ptr<engine::Text> time_, libaoText_, jinjieText_, shoujia_, xianjia_, shengyu_, xiaohaoItem_, xiaohao_;
    std::shared_ptr<engine::Button> goumai_, lijigoumai_, lingqu1_, lingqu2_, jinjie_;
};
