#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"

#include "gamecore/struct/SystemIDS.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/wonderfulActivityModel.h"

EventContainerParams GroupActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "GroupActivityModel";
    p.windowClass = "GroupActivityWin";
    p.windowName = kWindowName;
    p.rows = {eventRow(1, "登录有礼", 26, "loginyouli_csb", [] { return wonderfulActivityModel::checkPonit1(); })};
    p.hudRow = EventHudButton::Row::Second;
    p.hudKey = OperationalActivitiesConfig::WUERLINGACTIVITY;
    p.caption = "520";
    p.sysId = SystemIDS::siWanmeiqingren;
    p.nothingOpen = kNothingOpen;
    p.menuHeight = 335.0f;
    p.looks.normalBg = "ui/common_/scroll_menu/menu_bg_normal2.png";
    p.looks.selectedBg = "ui/common_/scroll_menu/menu_bg_select2.png";
    p.looks.normalColour = engine::Color3B{0xcd, 0xd9, 0xe4};
    p.looks.selectedColour = engine::Color3B{0xf3, 0xd5, 0xd1};
    p.looks.selectedOutline = engine::Color4B{0xc6, 0x98, 0x36, 0x00};
    p.itemsMargin = -18.0f;
    p.raiseCloseButton = true;
    p.hideQuestionButton = true;
    return p;
}

GroupActivityModel::GroupActivityModel() : ActTypeContainerModel(instanceParams(), kRecordIndex, kRecordIndex) {}

void GroupActivityModel::init() {
    ActTypeCfg c;
    c.mainpanelIcon = OperationalActivitiesConfig::WUERLINGACTIVITY;
    c.iconName = "520";
    c.imgBg = "async_ui/flowerActivity/flowerBg.png";
    c.imgTitlePosSize[0] = 239;
    c.imgTitlePosSize[1] = 541;
    c.imgTitlePosSize[2] = 466;
    c.imgTitlePosSize[3] = 247;
    c.subActTitle = {{1, "登录有礼"}};
    buildTables({{kRecordIndex, c}});
}

void GroupActivityModel::FlushMainPanelBtn() {
    if (!hasOpenServer()) {
        fini();
        return;
    }
    const ActTypeCfg* cfg = GetCurActTypeCfg();
    if (!button_.held() && cfg && heroHasLevel()) {
        button_.setCaption(cfg->iconName.value_or(""));
        addButton();
    }
    checkShowRedPoint();
}
