/*
 * Configures the flower container and keeps its HUD button in step with the activities. The
 * constructor hands the static parameters to the act-type container, init fills the table for act
 * types 13 to 15, and FlushMainPanelBtn adds, updates or removes the button according to the open
 * rows and the hero's level. The table has to be built before any row counts as open.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"

#include "engine/ui/Button.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "outside/KillBossModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/wonderfulActivityModel.h"

// Static because the constructor needs the result for its base class, before the model itself
// exists.
EventContainerParams FlowerActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "FlowerActivityModel";
    p.windowClass = winnames::FlowerActivityWin;
    p.windowName = kWindowName;
    // The first number is the tab id that openTab looks for, the second the activity's setting id.
    // Rows 1, 2 and 12 share the page FlowerLayer, which tells them apart by the setting ids 96,
    // 97 and 100.
    p.rows = {
        eventRow(1, "护花榜", 96, "FlowerLayer", [] { return checkPonit1(); }),
        eventRow(2, "魅力榜", 97, "FlowerLayer"),
        eventRow(3, "欢乐累充", 60, "TotalRechargeLayer", [] { return GuoQingActivityModel::checkPonit2(); }),
        eventRow(4, "超值团购", 50, "DoubleElevenChaoZhiHuanGouLayer"),
        eventRow(5, "副本盛宴", 38, "fbFeastTwo_win"),
        eventRow(6, "降妖除魔", 89, "KillBossLayer", [] { return KillBossModel::CheckRedPoint(); }),
        eventRow(7, "铸灵秘宝", 85, "ZhulingGiftLayer"),
        eventRow(8, "超值特惠", 99, "Chaozhitehui_layer"),
        eventRow(9, "每日活跃", 26, "loginyouli_csb", [] { return wonderfulActivityModel::checkPonit1(); }),
        eventRow(10, "子女进阶", 88, "ChildGiftLayer"),
        eventRow(11, "目标达人", 64, "denggaoLayer", [] { return MidautumnActModel::instance().checkBtnRedPoint2(); }),
        eventRow(12, "充值排行", 100, "FlowerLayer"),
        eventRow(13, "气球爆破", 57, "GuoQingZaDanLayer", [] { return GuoQingActivityModel::checkPonit1(); }),
        eventRow(14, "采集活动", 56, "CaiJuZhuYuLayer"),
        eventRow(15, "活跃有礼", 80, "huoYueYouli", [] { return wonderfulActivityModel::checkPonit8(); }),
        eventRow(16, "节日大促", 79, "ZheKouTeHuiLayer"),
        eventRow(17, "节日送元宝", 81, "GiveGoldLayer", [] { return wonderfulActivityModel::checkPonit7(); }),
        eventRow(18, "幸运罗盘", 83, "LuckyCompassLayer", [] { return wonderfulActivityModel::checkPonit9(); }),
    };
    p.hudRow = EventHudButton::Row::Third;
    p.hudKey = OperationalActivitiesConfig::FLOWERACTIVITY;
    p.sysId = SystemIDS::siWanmeiqingren;
    p.nothingOpen = kNothingOpen;
    // Overwrites the menu height, the menu looks, the item margin and the two button flags, so a
    // value of this container's own for one of these must be set after this call.
    ActTypeContainerModel::applyLooks(p);
    return p;
}

// Both bounds are inclusive and must match the indexes init puts in the table; an act type without
// an entry has no look.
FlowerActivityModel::FlowerActivityModel() : ActTypeContainerModel(instanceParams(), 13, 15) {}

void FlowerActivityModel::init() {
    std::map<int, ActTypeCfg> cfg;
    const int icons[] = {OperationalActivitiesConfig::ACT_ICON_13, OperationalActivitiesConfig::ACT_ICON_14,
                         OperationalActivitiesConfig::ACT_ICON_15};
    // Index 14, for example, takes icons[1], which is ACT_ICON_14, and the background
    // bg_type_14.png. No title image or tab captions are set, so the window hides its title and
    // the tabs keep their row texts.
    for (int index = 13; index <= 15; ++index) {
        ActTypeCfg c;
        c.mainpanelIcon = icons[index - 13];
        c.iconName = yunyingconf::actTypeName(index);
        c.imgBg = "async_ui/wonderfulActivity/bg_type_" + std::to_string(index) + ".png";
        cfg[index] = c;
    }
    buildTables(std::move(cfg));
}

// Accepts null, so the button can be given a caption even when the act type has no entry.
std::string FlowerActivityModel::captionOf(const ActTypeCfg* cfg) {
    return cfg && cfg->iconName ? *cfg->iconName : std::string();
}

void FlowerActivityModel::FlushMainPanelBtn() {
    // With no row open, the whole container is wound up: the button goes, an open window closes
    // with its notice, and the act type is forgotten.
    if (!hasOpenServer()) {
        fini();
        return;
    }
    const ActTypeCfg* cfg = GetCurActTypeCfg();
    // The caption is set just before the button is added and is left alone while the button is
    // held, so a change of act type alone does not alter it.
    if (!button_.held() && heroHasLevel()) {
        button_.setCaption(captionOf(cfg));
        addButton();
    }
    // Runs for a button added just now as well as for one held from before, so the icon follows
    // the act type at each call. An icon without a configured file leaves the picture as it was.
    if (cfg && button_.held()) {
        if (auto button = std::dynamic_pointer_cast<engine::Button>(button_.widget())) {
            if (const auto file = OperationalActivitiesConfig::iconConfig(cfg->mainpanelIcon)) {
                button->loadTextureNormal("ui/mainpanel/icon/" + *file);
            }
        }
    }
    checkShowRedPoint();
}
