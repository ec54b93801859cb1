/*
 * Works out red-dot states for the system menu by polling the singletons of other features, and
 * holds the map those dots are kept in. A calculator never touches states_ itself: it reduces what
 * the other models report to one bool and passes it to MenuItemWin::setSysNoticeState under a
 * window name. Nothing is kept between two runs of a calculator, so a change in a feature shows
 * once the matching calculator runs again. The const sub-tests answer for one line or one
 * building, and the calculators combine them.
 */
#include "gamecore/systems/main/model/MenuItemModel.h"

#include <cstdint>

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/model/GuildViews.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/headtitle/view/HeadTitleViews.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "outside/MountModel.h"
#include "outside/XianZongModel.h"
#include "outside/YuLingModel.h"
#include "outside/zhuanshengmodel.h"

// ---- the store ----

void MenuItemModel::storeState(std::string_view winName, std::optional<bool> state) {
    // No state and a stored false are different answers: after an erase storedState gives none,
    // after storing false it gives false. anyOn treats the two alike.
    if (!state) {
        // The map's transparent comparator lets the view be looked up without building a string;
        // erasing by iterator avoids a second search and leaves an absent name alone.
        if (auto it = states_.find(winName); it != states_.end()) states_.erase(it);
        return;
    }
    // The key is copied into an owned string because the view may not outlive the call. A second
    // write under the same name replaces the first.
    states_.insert_or_assign(std::string(winName), *state);
}

std::optional<bool> MenuItemModel::storedState(std::string_view winName) const {
    auto it = states_.find(winName);
    if (it == states_.end()) return std::nullopt;
    return it->second;
}

// Entries stored as false are passed over, so an empty store and a store of dots that are all off
// both give false.
bool MenuItemModel::anyOn() const {
    for (const auto& [name, on] : states_) {
        if (on) return true;
    }
    return false;
}

// ---- advancement ----

bool MenuItemModel::solveDan(int line) const {
    auto& mount = MountModel::instance();
    if (!MountModel::isLine(line)) return false;
    const auto& config = mount.getSysConfig()[static_cast<std::size_t>(line - 1)];
    return mount.getDanOpenState(line, config.getXiandanItemId(), 1) ||
           mount.getDanOpenState(line, config.getLingDanItemId(), 2);
}

bool MenuItemModel::solveSkill(int line) const {
    auto& mount = MountModel::instance();
    // Guards both lookups below, which use line - 1 as the index into the config list and the
    // state list.
    if (!MountModel::isLine(line)) return false;
    const auto& config = mount.getSysConfig()[static_cast<std::size_t>(line - 1)];
    const auto& state = mount.getSysModel()[static_cast<std::size_t>(line - 1)];
    const auto& skills = state.getSkillInfo();
    // Only the first skill's level counts. With no skill learnt the level is 0, so the test is for
    // the book of level 1.
    const int current = skills.empty() ? 0 : skills.front().lv;
    const int next = current + 1;
    // A line at its top level has nothing left to learn: with a maximum of 5 and a current level
    // of 5, next is 6 and the answer is no before any row is looked up.
    if (next > config.getSkillMaxLv()) return false;
    const auto book = config.getSkillItemByLv(next);
    const auto needStage = config.getSkillNeedStage(next);
    const auto stage = state.getMountLevel();
    // A missing book, stage requirement or current stage means no. A stage equal to the
    // requirement is enough.
    if (!book || !needStage || !stage || *stage < *needStage) return false;
    return ItemModel::instance().getItemCountById(book->id) >= book->count;
}

void MenuItemModel::solveUpstepWin(std::optional<int> /*itemId*/) {
    auto& mount = MountModel::instance();
    // Runs a test over the lines from 1 upward and returns at the first yes, so the later lines
    // are not asked. The bless test below is skipped altogether while getHasOpen is true.
    auto anyLine = [](auto&& test) {
        for (int line = 1; line <= MountModel::kLineCount; ++line) {
            if (test(line)) return true;
        }
        return false;
    };
    // Each group asks the lines in turn and stops at the first that answers;
    // the first group that finds a line decides.
    bool on =
        anyLine([&](int l) { return solveDan(l); }) || anyLine([&](int l) { return mount.CheckJinjiedanNotice(l); }) ||
        anyLine([&](int l) { return mount.getEquipInfoByType(l); }) ||
        (!mount.getHasOpen() && anyLine([&](int l) { return mount.checkBlessNotice(l); })) ||
        anyLine([&](int l) { return solveSkill(l); }) || anyLine([&](int l) { return mount.checkHuanxingNotice(l); });
    // The spirit-taming and shenluo features share the entry.
    if (YuLingModel::instance().getNeedNotice()) on = true;
    // These two checks can only switch the dot on; a no from either leaves what the lines above
    // decided.
    if (ShenLuoModel::instance().checkNotice()) on = true;
    // The result is written when it is false too, which is how a dot lit earlier goes out.
    MenuItemWin::setSysNoticeState(MenuSysNames::upStepWin, on);
}

// ---- cultivation ----

std::optional<bool> MenuItemModel::solveXiuwei(std::optional<int> /*itemId*/) {
    // The open head-title window tests the same fight value.
    if (auto* win = dynamic_cast<HeadTitleWinView*>(UIManager::instance().find_window(HeadTitleWinView::kWindowName).get())) {
        // Done ahead of the feature check, so an open window is refreshed even when the dot itself
        // is forced off.
        win->updateFightValue();
    }
    // A closed feature still writes false to clear an old dot, but returns none so that the caller
    // can tell it from a calculated off.
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siXiuwei)) {
        MenuItemWin::setSysNoticeState(MenuSysNames::headTitleWin, false);
        return std::nullopt;
    }
    const auto hero = EntityManager::instance().get_player_avatar();
    // A missing hero or title counts as level 0, which makes level 1 the one tested.
    const int next = (hero ? hero->getHeadTitle().value_or(0) : 0) + 1;
    // At the top there is no next level to pay for: with 10 levels and title 10, next is 11 and
    // the dot goes off before the condition tables are read.
    if (next > HeadTitleConfig::getTotalLevel()) {
        MenuItemWin::setSysNoticeState(MenuSysNames::headTitleWin, false);
        return false;
    }
    // Only the first needed item counts; a level without one tests the fight value alone.
    const auto items = HeadTitleConfig::getItemNumCond(next);
    // The empty test must stay first, since front() on an empty list is undefined.
    const bool itemMet = items.empty() || items.front().itemId == 0 ||
                         ItemModel::instance().getItemCountById(items.front().itemId) >= items.front().count;
    const std::int64_t fight = hero ? hero->getFightValue().value_or(0) : 0;
    // Both conditions must hold, and reaching a value exactly is enough. If the level asks for 3
    // items and 5000 fight value, 3 items with 5000 light the dot, 3 items with 4999 do not.
    const bool on = itemMet && fight >= HeadTitleConfig::getFightValueCondById(next);
    MenuItemWin::setSysNoticeState(MenuSysNames::headTitleWin, on);
    return on;
}

// ---- magic treasures ----

bool MenuItemModel::solveFabao() {
    auto& fabao = FabaoModel::instance();
    // A state not received yet does not stop the calculation; a closed one does.
    if (fabao.getOpenState() == 0) {
        MenuItemWin::setSysNoticeState(MenuSysNames::fabaoWin, false);
        return false;
    }
    bool on = false;
    // Without activation data the loop is skipped and the dot is stored as off.
    if (const auto& actives = fabao.getActiveData()) {
        for (const auto& [index, record] : *actives) {
            if (FabaoModel::isAcitveNeedNotice(record)) {
                on = true;
            } else if (record.ifActiveLow == 1 || record.ifActiveHigh == 1) {
                // The treasure record at the index's list position; an index
                // without one gets no training test.
                if (const auto* info = fabao.recordAt(index)) on = FabaoModel::isNeedNotice(*info).value_or(false);
            }
            // Leaving at the first yes also protects the result: the training test assigns on
            // outright, so a later treasure could turn a true back to false.
            if (on) break;
        }
    }
    MenuItemWin::setSysNoticeState(MenuSysNames::fabaoWin, on);
    return on;
}

// ---- sect ----

bool MenuItemModel::solveGuildApply() const {
    return !GuildModel::instance().getApplyListData().empty();
}

bool MenuItemModel::checkGuildOneBuild(int building) const {
    const auto& guild = GuildModel::instance();
    // All three tests must pass: the building is below its maximum level, its upgrade condition is
    // met and the money suffices.
    if (guild.checkMaxLv(building)) return false;
    if (!guild.checkBuildUpgradeCond(building)) return false;
    return guild.checkBuildingMoney(building);
}

bool MenuItemModel::checkGuildBuilding() const {
    const auto& guild = GuildModel::instance();
    bool upgrade = false;
    // Members whose position fails this test never get the upgrade reason, but can still get the
    // box reason below. The loop ends at the first building that can be raised.
    if (GuildModel::checkIsFuZongzhu(guild.getMyJobPos())) {
        for (int building = 1; building <= 3 && !upgrade; ++building) upgrade = checkGuildOneBuild(building);
    }
    // A box count not received yet counts as boxes left.
    const auto left = guild.getLeftTime();
    const auto boxes = guild.getBoxLeftNum();
    // The time left must be known and used up. Time 0 with an unknown box count gives true, time 0
    // with 0 boxes gives false, and an unknown time gives false whatever the count.
    const bool box = left && *left <= 0 && boxes != 0;
    return box || upgrade;
}

void MenuItemModel::solveGuild() {
    if (GuildModel::instance().getState() == 0) {
        MenuItemWin::setSysNoticeState(MenuSysNames::guildWin, false);
        return;
    }
    // The four answers are worked out in full before they are joined, because jubao and fruit are
    // needed again for the window's own marks.
    const bool apply = solveGuildApply();
    const bool building = checkGuildBuilding();
    const bool jubao = XianZongModel::instance().isShowJBRadPoint();
    const bool fruit = DifferentFruitModel::instance().isShowFruitAllRedPoint();
    MenuItemWin::setSysNoticeState(MenuSysNames::guildWin, apply || building || jubao || fruit);
    // The marks inside the sect window are refreshed only if that window is found; the menu dot
    // has been stored by then either way.
    if (auto* win = dynamic_cast<GuildViews*>(UIManager::instance().find_window(GuildModel::kWindowName).get())) {
        win->setBuildTagNotice(GuildModel::instance().getLeftTime().value_or(0));
        win->setJubaoNotice(jubao);
        win->setLingdiNotice(fruit);
    }
}

// ---- character and children ----

void MenuItemModel::checkRoleWinRed() {
    // Every model is asked each time, in this order.
    const bool answers[] = {
        ChenghaoModel::instance().getNotice(),
        zhuanshengmodel::instance().needRed,
        MarryModel::instance().getIsNeedRed(),
        RoleInfoModel::instance().getRoleHeadRedPoint(),
        HunRenLingDunModel::instance().GetHasRedPoint(),
        ShenBianModel::instance().getRed(),
        ClothesModel::instance().isNeedRedPoinst(),
        HundunCardModel::instance().getTotalRed(),
        InfiniteGlovesModel::instance().checkOutUseRedPiont(),
    };
    bool on = false;
    // One yes is enough. The calls were all made while the array was filled, so this loop skips
    // none of them.
    for (bool a : answers) on = on || a;
    MenuItemWin::setSysNoticeState(MenuSysNames::roleWin, on);
}

void MenuItemModel::checkBringUpWinRed() {
    // Unlike the character dot, this stops early: ZhouYinModel is not asked when BringUpModel
    // already says yes.
    const bool on = BringUpModel::instance().getBringUpRedPoint() || ZhouYinModel::instance().getZhouYinRedPoint();
    MenuItemWin::setSysNoticeState(MenuSysNames::bringUpWin, on);
}
