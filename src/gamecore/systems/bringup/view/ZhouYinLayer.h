// The curse-seal page, the third tab of "BringUpWin": the grade as a tier
// word written top to bottom and the current seal among the five, the
// blessing bar with its clear rule or 1 s clear countdown, single and
// automatic (0.4 s) advances with optional auto-buy, the lingdan and xiandan
// buttons, three seal equipment slots with arrows for better pieces, the
// totals (stage, pills, mount bonus, worn pieces), the fight value and the
// special attribute. The curse-seal model's replies call its operations while
// it is the tab shown. Game thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "gamecore/systems/bringup/view/AutoAdvance.h"
#include "gamecore/systems/marry/view/MarryPage.h"

class BagSlot;
class Timer;

class ZhouYinLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/bring_up/zhou_yin_layer";
    static constexpr float kAutoInterval = 0.4f;
    static constexpr const char* kAutoOff = "自动进阶";
    static constexpr const char* kAutoOn = "停止自动";
    static constexpr int kFeature = 47;

    explicit ZhouYinLayer(std::string windowName);
    ~ZhouYinLayer() override;

    void update() override;
    void onHide() override { stopAutoUp(); }
    void destroy() override;

    // ---- called by the curse-seal model ----
    void flushWinData();
    void flushEquipList();
    void flushMaterialCount();
    void flushHeihgtEquipList();
    void updateLingDanRedPoint();
    void updateXiandanRedPoint();
    void updateJinJieRedPoint();
    void updateBlessAddValue(int curBless, int timeLeft, int upstepCount = 0);
    void stopAutoUp();
    void udpateLindanMedicine(int count);
    void udpateXiandanMedicine(int count);

    // ---- own steps and taps ----
    void advanceOnce();
    void clickAutoUp();
    void clickAutoBuy();
    void clickPill(bool lingdan);
    void clickEquipSlot(int slot);
    void clickWearArrow(int slot);
    void setBlessTimer(int seconds);
    void clearBlessValueTime();
    void flushTotalAttr();
    void updateAllRedPoint();
    // (needed count, the grade's advance ids sorted ascending).
    std::pair<int, std::vector<int>> getUpgradeIdsInfo(int grade);

    // ---- what the page shows: the auto rise running, the grade drawn, the time left ----
    bool isAutoUp() const { return auto_.running(); }
    int drawnGrade() const { return curGrade_; }
    int timeLeft() const { return timeLeft_; }

private:
    void initUpStepPanel();
    void flushPillBtn(bool lingdan);
    void updateYuanbao();

    int curGrade_ = 0;
    bool isAutoBuy_ = false;
    AutoAdvance auto_{kAutoInterval, kAutoOn, kAutoOff};
    std::shared_ptr<Timer> blessTimer_;
    int timeLeft_ = 0;
    AttributeList equipAddValueArray_;
    std::array<std::shared_ptr<BagSlot>, 3> equipSlots_;
    std::shared_ptr<BagSlot> materialSlot_;
};
