/*
 * Describes the server-merge container as parameters for EventContainerModel, which does the work
 * with them, and adds the level hook that puts up the button.
 */
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"

#include "gamecore/struct/SystemIDS.h"
#include "outside/OperationalActivitiesConfig.h"

EventContainerParams HeFuActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "HeFuActivityModel";
    p.windowClass = "HefuActivityWin";
    p.windowName = kWindowName;
    p.rows = {
        eventRow(1, "无双霸主", 46, "WuShuangBaZhuLayer"),
        eventRow(2, "领地争霸", 48, "LingdiZhengBa"),
        eventRow(3, "超值换购", 47, "ChaoZhiHuanGouLayer"),
        eventRow(4, "副本盛宴", 52, "FestivalFbFeastLayer"),
        eventRow(5, "战力排行", 12, "FightRankLayer"),
    };
    p.openTest = EventContainerParams::OpenTest::StoredTimes;
    p.hudRow = EventHudButton::Row::Third;
    p.hudKey = OperationalActivitiesConfig::HEFU;
    p.caption = "合服争霸";
    p.sysId = SystemIDS::siHeFuActivity;
    p.nothingOpen = "没有合服活动了";
    p.menuHeight = 514.0f;
    p.pageGetsWindowName = false;
    p.raiseCloseButton = true;
    p.hideQuestionButton = true;
    return p;
}

HeFuActivityModel::HeFuActivityModel() : EventContainerModel(instanceParams()) {}

// Safe to call at every level change: once the button is held, nothing more happens, not even the
// red point check. Until then that check runs on each call, whether or not the button could be
// added.
void HeFuActivityModel::addHeFuActivityBtn() {
    if (button_.held()) return;
    if (heroHasLevel() && hasOpenServer()) addButton();
    checkShowRedPoint();
}
