/*
 * Sets up the daily activity container and drives it from the arrival of the activity times to the
 * HUD button, the window and its red dots. Once the times are in, checkIsOpen asks for the page
 * data and adds the button, whose click opens the window. Two flags make these steps run once
 * until fini() clears them. While the window is up, updates go to the current page if it takes
 * them, and onNextDay redraws it and starts the countdown again.
 */
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"

#include <cmath>

#include "common/Log.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/dailyactivity/view/UpstepReturnLayer.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/YunYingModel.h"

// Static because the constructor calls it to initialise the base class, before this object's own
// members exist.
EventContainerParams DailyActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "DailyActivityModel";
    p.windowClass = "DailyActivityWin";
    p.windowName = kWindowName;
    // These getters fetch the other models only when a dot or open test runs, so building the rows
    // does not touch those models.
    const auto yy = [] { return &YunYingModel::instance(); };
    const auto pages = [] { return &DailyPagesModel::instance(); };
    using Tier = DailyPagesModel::TierKind;
    using Draw = DailyPagesModel::DrawKind;
    p.rows = {
        eventRow(1, "欢乐累充", 16, "HappyRechargeLayer", [pages] { return pages()->claimable(Tier::HappyRecharge); }),
        eventRow(2, "进阶返还", 2, "UpstepReturnLayer", [] { return OpenServerActivityModel::checkPonit2(); }),
        eventRow(3, "消费转盘", 17, "ConsumptionTurntableLayer", [pages] { return pages()->canDraw(Draw::Turntable); }),
        // The treasure bowl and the limited purchase share the bowl's dot.
        eventRow(4, "聚宝盆", 20, "YiYuanLayer", [pages] { return pages()->canDraw(Draw::YiYuan); }),
        eventRow(5, "每日限购", 28, "MeiRiXianGouLayer", [pages] { return pages()->canDraw(Draw::YiYuan); }),
        eventRow(6, "百倍返利", 22, "HundredReturnLayer", [pages] { return pages()->claimable(Tier::HundredReturn); },
                 [yy] { return yy()->isShowHundred(); }),
        eventRow(7, "消费好礼", 39, "ConsumebackLayer", [pages] { return pages()->claimable(Tier::Consumeback); }),
        eventRow(8, "副本盛宴", 52, "FestivalFbFeastLayer"),
        eventRow(9, "幸运数字", 51, "FestivalLuckyLayer", [] { return FestivalActivityModel::checkPonit3(); }),
        eventRow(10, "单笔充值", 32, "RapidAwardLayer", [pages] { return pages()->claimable(Tier::Rapid); }),
        eventRow(11, "单笔充值", 53, "GuoQingRapidAwardLayer", [] { return GuoQingActivityModel::checkPonit4(); }),
        eventRow(12, "七日连充", 54, "LianChongLayer", [] { return GuoQingRechargeModel::instance().checkRedPoint(); }),
    };
    p.openTest = EventContainerParams::OpenTest::StoredTimes;
    p.hudRow = EventHudButton::Row::Second;
    p.hudKey = OperationalActivitiesConfig::DAILY_ACTIVITY;
    p.caption = "每日活动";
    p.sysId = SystemIDS::isOpenServer;
    p.nothingOpen = "没有每日活动";
    p.menuHeight = 514.0f;
    p.pageDay = EventContainerParams::PageDay::DayIndex;
    p.pageGetsConf = true;
    p.raiseCloseButton = true;
    p.hideQuestionButton = true;
    return p;
}

DailyActivityModel::DailyActivityModel() : EventContainerModel(instanceParams()) {}

void DailyActivityModel::checkIsOpen() {
    // Returning before opened_ is set leaves the step open, so a later call can still complete it
    // once the avatar, level and feature are there.
    if (!EntityManager::instance().get_player_avatar()) return;
    if (opened_ || !heroHasLevel() || !hasOpenServer()) return;
    // Set before the requests, so a call that comes back here while they run finds the step done
    // and does not send them twice.
    opened_ = true;
    YunYingModel::instance().requestHappyCharge();
    YunYingModel::instance().requestConsumeRound();
    DailyPagesModel::instance().requestAll();
    onGetOpenServerDay();
}

void DailyActivityModel::onGetOpenServerDay() {
    if (firstIn_) return;
    firstIn_ = true;
    if (hasOpenServer()) button_.ensure([this] { openDailyActivityWin(); });
}

std::optional<int> DailyActivityModel::getConfigIndex(int id) const {
    const EventMenuRow* r = row(id);
    if (!r || !r->startTime) {
        Log::logError("DailyActivityModel: no day index for the page", id, "(no such page or no times)");
        return std::nullopt;
    }
    // Floor makes times before the start fall below day 1: half a day before gives -0.5, floor -1,
    // index 0, where a plain cast would give 1. One and a half days after the start gives floor 1,
    // index 2.
    const double since = GameModel::instance().getServerTimeStamp() - *r->startTime;
    return static_cast<int>(std::floor(since / kDay)) + 1;
}

std::optional<double> DailyActivityModel::getActivityEndTime(int activityId) const {
    for (const auto& r : rows()) {
        // Compares the setting id, not the row id that getConfigIndex takes; the two number the
        // pages differently.
        if (r.settingId == activityId) return r.endTime;
    }
    return std::nullopt;
}

const char* DailyActivityModel::upstepReturnText(std::optional<int> day) {
    static const char* const kByDay[] = {"坐骑返还", "灵宠返还", "神兵返还", "仙羽返还",
                                         "法器返还", "剑气返还", "影迹返还"};
    // Day 1 reads kByDay[0], 坐骑返还, and day 7 the last entry. No day, 0 or 8 gets the general
    // caption, which also keeps the index inside the array.
    if (!day || *day < 1 || *day > 7) return "进阶返还";
    return kByDay[*day - 1];
}

void DailyActivityModel::beforeWindowBuilt() {
    const EventMenuRow* upstep = row(MenuType::upstepReturn);
    // The start time is tested first because getConfigIndex logs an error for a row without one;
    // here that case just gives the general caption.
    const std::optional<int> day = upstep && upstep->startTime ? getConfigIndex(MenuType::upstepReturn) : std::nullopt;
    setRowText(MenuType::upstepReturn, upstepReturnText(day));
}

void DailyActivityModel::checkShowRedPoint() {
    // Without the HUD button nothing is updated, not even the dots in the window.
    if (!button_.held()) return;
    // The flags are worked out once and used for both, so the button's dot is lit exactly when at
    // least one page flag is.
    const auto flags = redPointFlags();
    bool any = false;
    for (bool f : flags) any = any || f;
    button_.setRedPoint(any, kButtonDotPos);
    if (auto* win = window()) win->showRedPoint(flags);
}

void DailyActivityModel::setUpstepDate(const std::vector<int>& states) {
    // The page may be absent or of another kind; the dots are refreshed either way, since the
    // button shows them too.
    if (auto* page = currentPageOf<UpstepReturnHook>({kWindowName})) page->updateUpstepWin(states);
    checkShowRedPoint();
}

void DailyActivityModel::updateDisplay(const std::vector<DisplayEntry>& list) {
    if (auto* page = currentPageOf<UpstepReturnHook>({kWindowName})) page->updateDisplay(list);
}

// Keeps itself going: the callback given to showLeftTime calls this method again, which redraws
// the window and starts the next countdown. The chain ends when the window is gone or
// closeOnEndedTab reports true.
void DailyActivityModel::onNextDay(const std::shared_ptr<engine::Text>& label, int menuType) {
    auto* win = window();
    if (!win || closeOnEndedTab(*win)) return;
    win->onNewDay();
    // The callback holds the label weakly so that a waiting countdown does not keep it alive; the
    // label passed to the next round can therefore be null.
    std::weak_ptr<engine::Text> weak = label;
    YunYingModel::instance().showLeftTime(label, menuType, true, [this, weak, menuType] {
        onNextDay(weak.lock(), menuType);
    });
}

// Stops the timer of YunYingModel, which onNextDay gives the label to, as well as the container's
// own.
void DailyActivityModel::onWindowDestroyed() {
    YunYingModel::instance().stopTimer();
    stopTimer();
}

void DailyActivityModel::fini() {
    EventContainerModel::fini();
    // Both flags must be cleared together: with only opened_ cleared, checkIsOpen would ask for
    // the data again but onGetOpenServerDay would return early and add no button.
    firstIn_ = false;
    opened_ = false;
}
