/*
 * Sets up the event container with six menu rows and decides when a row is open and when the entry
 * button shows. The red point checks of four rows go to the singleton models of their pages; rows
 * 4 and 6 share checkPonit1.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"

#include "gamecore/model/GameModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "outside/OperationalActivitiesConfig.h"

// The number in a checkPonit name is not the row number: row 1 uses checkPonit2, row 2 checkPonit3
// and row 3 checkPonit4. This runs before the base class is constructed, so it must not touch the
// object's state.
EventContainerParams GuoQingActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "GuoQingActivityModel";
    p.windowClass = winnames::GuoQingActivityWin;
    p.windowName = kWindowName;
    p.rows = {
        eventRow(1, "国庆累充", 60, "GuoQingHappyRechargeLayer", [] { return checkPonit2(); }),
        eventRow(2, "国庆连充", 54, "GuoQingRechargeLayer", [] { return checkPonit3(); }),
        eventRow(3, "单笔充值", 53, "GuoQingRapidAwardLayer", [] { return checkPonit4(); }),
        eventRow(4, "金蛋寻宝", 57, "GuoQingZaDanLayer", [] { return checkPonit1(); }),
        eventRow(5, "消费红包", 61, "GuoQingFeedbackWin", [] { return checkPonit5(); }),
        eventRow(6, "每日团购", 66, "DayGrouponLayer", [] { return checkPonit1(); }),
    };
    p.openTest = EventContainerParams::OpenTest::StoredTimes;
    p.hudRow = EventHudButton::Row::Third;
    p.hudKey = OperationalActivitiesConfig::WANMEIQINGREN;
    p.caption = "国庆有礼";
    p.sysId = SystemIDS::siGuoQingActivity;
    p.nothingOpen = "没有国庆活动了";
    p.menuHeight = 514.0f;
    p.raiseCloseButton = true;
    p.hideQuestionButton = true;
    return p;
}

GuoQingActivityModel::GuoQingActivityModel() : EventContainerModel(instanceParams()) {}

bool GuoQingActivityModel::checkPonit2() { return GuoQingHappyRechargeModel::instance().checkRedPoint(); }
bool GuoQingActivityModel::checkPonit3() { return GuoQingRechargeModel::instance().checkRedPoint(); }
// No state yet counts as no red point.
bool GuoQingActivityModel::checkPonit4() { return GuoQingRapidAwardModel::instance().getState().value_or(false); }
bool GuoQingActivityModel::checkPonit5() { return GuoQingFeedbackModel::instance().canGet().value_or(false); }

bool GuoQingActivityModel::isRowOpen(const EventMenuRow& row) const {
    if (!row.startTime) return false;
    const double now = GameModel::instance().getServerTimeStamp();
    // A row opens kStartLead ahead of its start, and both bounds are inclusive. With now = 1000,
    // an end of 1000 is still open and 999 is closed; a missing end reads as 0 and so as closed.
    return *row.startTime <= now + kStartLead && row.endTime.value_or(0.0) >= now;
}

void GuoQingActivityModel::init() {
    GuoQingHappyRechargeModel::instance().init();
    GuoQingRechargeModel::instance().init();
}

void GuoQingActivityModel::showBtn() {
    if (!hasOpenServer()) {
        fini();
        return;
    }
    // The held() test keeps repeated calls from adding a second button.
    if (!button_.held() && heroHasLevel()) addButton();
}
