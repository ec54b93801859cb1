/*
 * Keeps the client's picture of the hero's sect in one Sect record and derives rights, prices and
 * checks from it. Most rights rest on the hero's job, looked up in the member list at each call,
 * so they follow whatever list was stored last. Building and camp prices come from GuildConfig's
 * tables, while acceptances of applicants go out through GuildCC. The building-box countdown runs
 * on a timer that pushes its figures into whichever windows are open. The entry points at the end
 * check the sect state or the server's open day before showing a window.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/model/GuildModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/guild/model/GuildViews.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/RoleWinView.h"

namespace {

// Null when the window is not found or does not implement GuildViews, so callers test the result.
// The pointer is borrowed: look it up again for each use instead of keeping it.
GuildViews* viewOf(const char* window) {
    return dynamic_cast<GuildViews*>(UIManager::instance().find_window(window).get());
}

template <typename Key>
void sortBy(GuildModel::Members& data, const std::function<void()>& call_back, bool larger, Key key) {
    // The comparison is strict in both directions, as std::sort requires. The sort is not stable,
    // so members with equal keys may change places between calls.
    std::sort(data.begin(), data.end(), [&](const MemberStruct& a, const MemberStruct& b) {
        return larger ? key(a) > key(b) : key(a) < key(b);
    });
    if (call_back) call_back();
}

// How long the countdown goes without refreshing the building window and the
// red dot while the sect window is closed.
constexpr double kClosedRefreshSeconds = 600.0;


}  // namespace

void GuildModel::fini() {
    // Stopped before the record is cleared, so that no later tick writes a countdown into the
    // fresh Sect.
    if (exchangeTimer_) exchangeTimer_->stop();
    sect_ = Sect{};
}

void GuildModel::setGuildName(std::optional<std::string> name) {
    sect_.guildName = std::move(name);
    if (auto* role = dynamic_cast<RoleWinView*>(UIManager::instance().find_window(RoleWinView::kWindowName).get())) {
        role->updateGuildName(sect_.guildName.value_or(""));
    }
}

void GuildModel::setMemberListData(std::vector<MemberStruct> list) {
    sortBy(list, nullptr, true, [](const MemberStruct& m) { return m.job; });
    sect_.memberList = std::move(list);
}

std::array<int, 3> GuildModel::getSettingTypeId() {
    return {MiscSetting::sGuildSeting1, MiscSetting::sGuildSeting2, MiscSetting::sGuildSeting3};
}

// The fallback 1 is below every threshold of the job checks, so a missing hero or a list not yet
// received grants no rights.
int GuildModel::getMyJobPos() const {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return 1;
    for (const auto& m : sect_.memberList) {
        if (m.memberId == hero->getID()) return m.job;
    }
    return 1;
}

void GuildModel::openBtnPanelByJob(const MemberStruct& data, engine::Vec2 point) {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (hero && data.memberId == hero->getID()) return;
    const int job = getMyJobPos();
    // The leader is tested first because job 5 also passes checkIsFuZongzhu, which accepts 4 and
    // above.
    const int type = checkIsZongzhu(job) ? 3 : checkIsFuZongzhu(job) ? 2 : 1;
    UIManager::instance().showWindow(winnames::guildMemberBtnPanel);
    // Looked up only after showWindow, since the panel may not exist before it; if there is still
    // none, the data is dropped.
    if (auto* panel = viewOf(winnames::guildMemberBtnPanel)) panel->setDataByType(type, data, point);
}

std::optional<std::string> GuildModel::getTitlePath(std::int64_t index) {
    if (index <= 0) return std::nullopt;
    // Adding 2 before the integer division rounds up: 1 to 3 give picture 1, and 4 gives (4 + 2) /
    // 3 = 2.
    return "ui/common_/" + std::to_string((index + 2) / 3) + ".png";
}

void GuildModel::sortByXiuwei(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    sortBy(data, call_back, sortFlag, [](const MemberStruct& m) { return m.title; });
}

void GuildModel::sortByName(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    sortBy(data, call_back, sortFlag, [](const MemberStruct& m) {
        // Compares the first byte only, so names sharing it count as equal. The unsigned cast
        // keeps bytes above 127, as in UTF-8 Chinese names, from turning negative and mixing with
        // the -1 of an empty name.
        return m.memberName.empty() ? -1 : static_cast<int>(static_cast<unsigned char>(m.memberName.front()));
    });
}

void GuildModel::sortByLevel(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    sortBy(data, call_back, sortFlag, [](const MemberStruct& m) { return m.memberLv; });
}

void GuildModel::sortByJob(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    sortBy(data, call_back, sortFlag, [](const MemberStruct& m) { return m.job; });
}

void GuildModel::sortByAttribSortFlag(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    sortBy(data, call_back, sortFlag, [](const MemberStruct& m) { return m.atrributeValue; });
}

void GuildModel::sortByHuoyueSortFlag(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    sortBy(data, call_back, sortFlag, [](const MemberStruct& m) { return m.activeValue; });
}

void GuildModel::sortByOfflineSortFlag(Members& data, const std::function<void()>& call_back, bool sortFlag) {
    // The flag is inverted here: true puts the smallest offline time first.
    sortBy(data, call_back, !sortFlag, [](const MemberStruct& m) { return m.offlineTime; });
}

bool GuildModel::checkMaxLv(int index) const {
    if (index < 1 || index > 3) return true;
    const auto& levels = GuildConfig::getLevelConf();
    const int next = sect_.levels[static_cast<std::size_t>(index - 1)] + 1;
    // With 10 rows, level 9 gives next 10 and is not at the top, while level 10 gives 11 and is.
    // The test for next < 1 comes first because a negative value would become huge in the unsigned
    // cast.
    return next < 1 || static_cast<std::size_t>(next) > levels.size();
}

bool GuildModel::checkBuildUpgradeCond(int index) const {
    if (index < 1 || index > 3 || !checkIsFuZongzhu(getMyJobPos())) return false;
    // A pavilion at 3 under a hall at 3 must wait, as 4 exceeds 3; with the hall at 4 it may go
    // up. The hall itself has no such ceiling.
    return index == 1 || sect_.levels[static_cast<std::size_t>(index - 1)] + 1 <= sect_.levels[0];
}

bool GuildModel::checkBuildingMoney(int index) const {
    if (index < 1 || index > 3 || !checkIsFuZongzhu(getMyJobPos())) return false;
    const auto cost = GuildConfig::getBuildingConsumeNum(sect_.levels[static_cast<std::size_t>(index - 1)], index);
    // At the top there is no price to compare.
    return cost.money && sect_.guildMoney >= *cost.money;
}

bool GuildModel::moreThanOpenServerDay(int day) const {
    // An unknown open day counts as 0, and the bound is inclusive: day 7 passes for 7.
    return FuliModel::instance().getServerOpenDay().value_or(0) >= day;
}

void GuildModel::startExchangeTimer(std::int64_t curAttriValue, double leftTime, int leftNum) {
    sect_.leftTime = std::max(0.0, leftTime);
    if (!exchangeTimer_) exchangeTimer_ = Timer::create();
    exchangeTimer_->stop();
    // The contribution and box count are captured by value, so every tick repeats the figures
    // given here. When either changes, the countdown must be started again to show it.
    exchangeTimer_->start(1.0f, [this, curAttriValue, leftNum](float dt) { countdownTick(dt, curAttriValue, leftNum); });
}

void GuildModel::countdownTick(double dt, std::int64_t contribution, int boxes) {
    // Clamped at 0, and reaching it does not stop the timer: later ticks go on reporting 0, the
    // ready state.
    const double left = std::max(0.0, sect_.leftTime.value_or(0.0) - dt);
    sect_.leftTime = left;
    accumulated_ += dt;
    if (auto* win = viewOf(kWindowName)) {
        win->setBuildTagNotice(left);
    } else if (accumulated_ <= kClosedRefreshSeconds) {
        // With the sect window closed, the time left still advances but the refresh below is
        // skipped. At one second per tick from zero, tick 600 still returns here and tick 601
        // refreshes.
        return;
    } else {
        accumulated_ = 0.0;
    }
    if (auto* building = viewOf(winnames::guildBuildingWin)) building->updateBuildingInfo(contribution, left, boxes);
    MenuItemModel::instance().solveGuild();
}

void GuildModel::autoAnswerApply(bool isWin) {
    if (!isWin) {
        // Without flags the settings keep their previous values.
        if (const auto flags = MiscCC::instance().getFlag()) {
            const auto bits = getSettingTypeId();
            for (int i = 1; i <= 3; ++i) {
                // The flags are made unsigned before the shift so that a set top bit is not
                // carried down as a sign.
                settings_[i] = ((static_cast<std::uint32_t>(*flags) >> bits[static_cast<std::size_t>(i - 1)]) & 1u) != 0;
            }
        }
    }
    // The server's answers change the list; each applicant is accepted once per call.
    const auto list = sect_.applyList;
    // Also spans the three rules: with settings 1 and 2 on, a level 70 applicant with vip 3 is
    // accepted by the first and skipped by the second.
    std::vector<std::int32_t> accepted;
    // In the order of settings 1 to 3, which index this array as i - 1.
    const std::function<bool(const ApplyListStruct&)> rules[] = {
        [](const ApplyListStruct& a) { return a.vip >= 2; },
        [](const ApplyListStruct& a) { return a.level >= 60; },
        [](const ApplyListStruct&) { return true; },
    };
    for (int i = 1; i <= 3; ++i) {
        if (!settingOn(i)) continue;
        for (const auto& a : list) {
            if (std::find(accepted.begin(), accepted.end(), a.id) != accepted.end()) continue;
            if (!rules[i - 1](a)) continue;
            accepted.push_back(a.id);
            GuildCC::instance().reqCheckApply(1, a.id);
        }
    }
}

std::int64_t GuildModel::getSwitchGuildCampNeedMoney() const {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || hero->getGuildCamp() == 0) return 0;
    const auto& cost = GuildConfig::getCampConf().ChangeCost;
    if (cost.empty()) return 0;
    // The ordinal of the coming switch, from 1. With four prices, no earlier switch gives n = 1
    // and the first price; five give n = 6, held to the fourth.
    const std::size_t n = static_cast<std::size_t>(std::max(0, GuildCC::instance().getSwitchGuildCampTimes())) + 1;
    return cost[std::min(n, cost.size()) - 1];
}

// True means closed, so callers stop on it. With a limit of 7, day 7 is refused with a notice
// naming day 8, and day 8 passes. An unknown day counts as 0 and is refused even at limit 0.
bool GuildModel::checkLingdiOpen() const {
    const int limit = ActivityConfig::weekdaysLimit(kLingdiActivityId).value_or(0);
    if (FuliModel::instance().getServerOpenDay().value_or(0) <= limit) {
        CenterNotice::addNotice("开服第" + std::to_string(limit + 1) + "天开启领地战活动");
        return true;
    }
    return false;
}

void GuildModel::openLingdiTab() {
    auto& model = instance();
    // Comes before the membership test, so before the opening day players without a sect see the
    // opening notice too; checkLingdiOpen has already shown it.
    if (model.checkLingdiOpen()) return;
    if (GameSysModel::instance().isSysEnabled(SystemIDS::siGuildSys) && model.getState() != 0) {
        UIManager::instance().showWindow(kWindowName);
        if (auto* win = viewOf(kWindowName)) win->openTab(5);
        return;
    }
    CenterNotice::addNotice("您还没有加入仙宗，无法参加领地战");
}

void GuildModel::reqEnterFYYSFB() {
    duliactivitymodel::instance().enterActivity(3);
    UIManager::instance().hide_window(winnames::activityHallWin);
}

void GuildModel::openGuildZhenbao() {
    if (sect_.state == 0) {
        CenterNotice::addNotice("仙宗系统未开启");
        return;
    }
    UIManager::instance().showWindow(winnames::guildZhenbaoWin);
}

void GuildModel::openGuildWeapon() {
    if (sect_.state == 0) {
        CenterNotice::addNotice("请先加入仙宗");
        return;
    }
    UIManager::instance().showWindow(winnames::guildWeaponWin);
}

bool GuildModel::isInGuildScene() const {
    const auto& scene = SceneManager::instance();
    // Both ids must match; the scene id alone is not enough.
    return scene.get_cur_fuben() == kTerritoryFuben && scene.get_cur_scene() == kTerritoryScene;
}
