/*
 * Supplies the festival's tab table to the shared event container and ties the container to the
 * festival's sub-models. The container asks the sub-models for red dots through the row
 * predicates, while init() starts the reminders and the lucky data. showBtn() either adds the HUD
 * button or clears the container, and fini() clears the container and then stops the reminders as
 * well.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"

#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/teacherCollectWordModel.h"

EventContainerParams FestivalActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "FestivalActivityModel";
    p.windowClass = winnames::FestivalActivityWin;
    p.windowName = kWindowName;
    const auto never = [] { return checkPonit1(); };
    // Each id must equal the row's place, counted from 1, because row(id) reads element id - 1: id
    // 4 reads the fourth entry. The number after the caption is the setting id that finds the time
    // record, so a new tab belongs at the end with the next id.
    p.rows = {
        eventRow(1, "双节签到", 55, "FestivalSignLayer", [] { return checkPonit2(); }),
        eventRow(2, "挂机双倍", 59, "FestivalDoubleExpLayer", never),
        eventRow(3, "副本盛宴", 52, "FestivalFbFeastLayer", never),
        eventRow(4, "幸运数字", 51, "FestivalLuckyLayer", [] { return checkPonit3(); }),
        eventRow(5, "超值换购", 50, "FestivalChaoZhiHuanGouLayer", never),
        eventRow(6, "辟邪年兽", 58, "FestivalHuGuoChuMoLayer", never),
        eventRow(7, "月兔采饼", 56, "FestivalYueTuCaiBingLayer", never),
        eventRow(8, "烟花汇演", 92, "FestivalDaJiYanHuaLayer", never),
        eventRow(9, "天降红包", 93, "FestivalRedEnvelopeLayer", [] { return checkRedEnvepoePoint(); }),
        eventRow(10, "福像换新", 94, "FestivalHeadIconExchangeLayer", never),
        eventRow(11, "集字礼包", 113, "teacherCollectWordLayer", [] { return checkCollectRed(); }),
    };
    p.openTest = EventContainerParams::OpenTest::RecordIndex;
    p.recordIndex = kRecordIndex;
    p.hudRow = EventHudButton::Row::Third;
    p.hudKey = OperationalActivitiesConfig::FESTIVAL;
    p.caption = "欢度新春";
    p.sysId = SystemIDS::siFestivalActivity;
    p.nothingOpen = "活动已结束";
    p.menuHeight = 414.0f;
    p.looks.normalBg = "ui/common_/scroll_menu/menu_bg_normal2.png";
    p.looks.selectedBg = "ui/common_/scroll_menu/menu_bg_select2.png";
    return p;
}

FestivalActivityModel::FestivalActivityModel() : EventContainerModel(instanceParams()) {}

// The sub-models are looked up when a dot is tested, not when the table is built, so constructing
// this model does not touch them.
bool FestivalActivityModel::checkPonit2() { return FestivalSignModel::instance().checkRedPoint(); }
bool FestivalActivityModel::checkPonit3() { return FestivalLuckyModel::instance().checkRedPoint(); }
bool FestivalActivityModel::checkRedEnvepoePoint() { return FestivalFallRedEnvelopeModel::instance().checkPoint(); }
bool FestivalActivityModel::checkCollectRed() { return teacherCollectWordModel::instance().checkRedPoint(); }

void FestivalActivityModel::init() {
    FestivalHuGuoChuMoModel::instance().Init();
    FestivalYueTuCaiBingModel::instance().Init();
    FestivalLuckyModel::instance().requestLuckyData();
}

void FestivalActivityModel::showBtn() {
    if (!hasOpenServer()) {
        resetContainer();
        return;
    }
    // A hero below the level gets no button yet; a later call tries again.
    if (!button_.held() && heroHasLevel()) addButton();
}

void FestivalActivityModel::resetContainer() {
    // The qualified name calls the base version. A plain fini() would reach the override below,
    // which calls this method, and the two would recurse without end.
    EventContainerModel::fini();
    // exists() is asked first so that a reset does not create a sub-model just to shut it down.
    if (FestivalDaJiYanHuaModel::exists()) FestivalDaJiYanHuaModel::instance().fini();
}

void FestivalActivityModel::fini() {
    resetContainer();
    if (FestivalHuGuoChuMoModel::exists()) FestivalHuGuoChuMoModel::instance().fini();
    if (FestivalYueTuCaiBingModel::exists()) FestivalYueTuCaiBingModel::instance().fini();
}
