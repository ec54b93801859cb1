// The features that follow the hero's values, in the order the hero's
// setters named them.
#include "application/ports/PortImpls.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/YunYingModel.h"

namespace assembly {

namespace {

// Tells the features when the hero's level, experience or other values change, and answers a few
// questions that the hero's code has about the tower and the guild. Levels arrive through several
// separate calls, for the change itself, the follow-up checks, the buttons tied to one exact level
// and the tips. Calling one of them does not set off the others.
class FeatureProgress final : public HeroProgress {
public:
    void levelChanged(int level) override { RoleInfoModel::heroLevelChanged(level); }
    void leveledUp(int level) override {
        // Apart from the task model, nothing here is given the level, so the hero's new level must
        // be in place before this call. FuliModel and YunYingModel are called twice, with their
        // checks ahead of their buttons.
        ItemModel::instance().updateBagWindow();
        FuliModel::instance().checkShowRedPoint();
        YunYingModel::instance().checkIsOpen();
        DailyActivityModel::instance().checkIsOpen();
        OpenServerActivityModel::instance().checkIsOpen();
        TaskModel::instance().updateTaskState(level);
        EquipModel::instance().checkShowRedPoint();
        YunYingModel::instance().showHunderdReturnBtn();
        FuliModel::instance().showSevenLoginBtn();
    }
    void levelReached(int level) override {
        // Tests for equality, so a button is set just at the level where its system opens. With
        // open levels 10, 20 and 30, level 20 gives button 3 and level 21 gives none. Should two
        // systems share a level, the earlier branch wins.
        if (level == sysopenConf::OpenLevel(SystemIDS::siShouchong)) {
            tanchaung_win::instance().setShowDanchuangBtn(1);
        } else if (level == sysopenConf::OpenLevel(SystemIDS::isTouzi)) {
            tanchaung_win::instance().setShowDanchuangBtn(3);
        } else if (level == sysopenConf::OpenLevel(SystemIDS::isOpenServer)) {
            tanchaung_win::instance().setShowDanchuangBtn(2);
        }
        // Runs for each level reported, whether or not a button matched.
        GameSysModel::instance().onLevelChange(level);
    }
    void expChanged(std::uint64_t exp) override { MainModel::instance().updateExp(exp); }
    void liLianChanged() override { MenuItemWin::solveXianjie(); }
    bool towerTipDue(std::int64_t value) const override {
        const auto& tower = ClimbTowerModel::instance();
        const int floor = tower.getCurLevel();
        // No tip without a known floor (-1) or a next one to climb. With 100 floors in all, floor
        // 99 passes, as 100 is not above 100, but floor 100 would need 101 and is refused.
        if (floor == -1 || floor + 1 > ClimbTowerConfig::getTotalLevel()) return false;
        const auto need = tower.getCurNeedFightValue();
        // An empty need gives false before it is dereferenced. With a need of 5000, a value of
        // 4999 is too low and 5000 is enough, provided no timer is set.
        return need && value >= *need && !tower.getTimer();
    }
    void startTowerTip() override { ClimbTowerModel::instance().startTipPeriod(); }
    void levelTips(int level) override { ItemModel::instance().levelUpTips(level); }
    void moneyEffect(const char* icon, float x, float y) override {
        ItemModel::instance().showMoneyEffect({icon, x, y});
    }
    void offerRecharge() override {
        // The recharge window opens from the callback, not from this call. The lambda captures
        // nothing, so it may run at any later time. The button count 2 goes with the two captions
        // and has to change with them.
        popup::create(
            "您的元宝不足，是否前往充值？", [] { UIManager::instance().showWindow(winnames::rechargeWin); }, 2,
            {"去充值", "取消"}, "提示", 320.0f);
    }
    std::optional<std::int64_t> sectContribution() const override { return GuildModel::instance().getAttriValue(); }
    std::int32_t territorySect() const override { return GuildModel::instance().getState(); }
};

}  // namespace

void installHeroProgress() {
    static FeatureProgress progress;
    HeroProgress::port.install(progress);
}

}  // namespace assembly
