/*
 * Supplies the fixed settings of one event container and leaves the general behaviour to
 * ActTypeContainerModel. instanceParams feeds the base constructor, init builds the act-type
 * table, and FlushMainPanelBtn uses that table's current entry to place the button.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"

#include "gamecore/struct/SystemIDS.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/wonderfulActivityModel.h"

// Static because it runs as an argument of the base constructor, before this object's own members
// exist.
EventContainerParams GroupActivityModel::instanceParams() {
    EventContainerParams p;
    p.modelName = "GroupActivityModel";
    p.windowClass = winnames::GroupActivityWin;
    p.windowName = kWindowName;
    p.rows = {eventRow(1, "登录有礼", 26, "loginyouli_csb", [] { return wonderfulActivityModel::checkPonit1(); })};
    p.hudRow = EventHudButton::Row::Second;
    p.hudKey = OperationalActivitiesConfig::WUERLINGACTIVITY;
    p.caption = "520";
    p.sysId = SystemIDS::siWanmeiqingren;
    p.nothingOpen = kNothingOpen;
    ActTypeContainerModel::applyLooks(p);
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
    // Key 1 and its title repeat the single row in instanceParams; change them together.
    c.subActTitle = {{1, "登录有礼"}};
    buildTables({{kRecordIndex, c}});
}

void GroupActivityModel::FlushMainPanelBtn() {
    // With nothing open the model is reset, and the button and red point steps are skipped.
    if (!hasOpenServer()) {
        fini();
        return;
    }
    const ActTypeCfg* cfg = GetCurActTypeCfg();
    if (!button_.held() && cfg && heroHasLevel()) {
        button_.setCaption(cfg->iconName.value_or(""));
        addButton();
    }
    // Runs even when no button was added in this call, so an existing one is updated too.
    checkShowRedPoint();
}
