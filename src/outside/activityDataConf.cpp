/*
 * Looks up the entry for an activity kind in a table that is built on the first lookup and never
 * changed afterwards, so a returned pointer stays valid while the program runs. Kind 9 carries an
 * operation and a tag but no window name; the other kinds carry a window name and no operation, so
 * a caller has to see which of the two is set.
 */
#include "common/ui/WindowNames.h"
#include "outside/activityDataConf.h"

#include <map>

#include "common/ui/UIManager.h"
#include "outside/StandInCalls.h"

namespace {

// The feature ids of the kinds (the numbering of the system-open table).
constexpr int kMountFuben = 150;
constexpr int kExpFuben = 157;
constexpr int kGuild = 1;
constexpr int kSanjie = 35;
constexpr int kTeamFuben = 33;
constexpr int kCrossHall = 218;

// Leaves the tag none and `click` empty; calling an empty std::function throws
// std::bad_function_call.
ActivityTargetKind window(std::string name, std::optional<int> systemId, std::string win) {
    return ActivityTargetKind{std::move(name), systemId, std::move(win), std::nullopt, {}};
}

// The cross-server hall opens on the page of the tag (the call is noted with it).
bool openCrossHall(GUIWindow&, std::optional<int> tag) {
    // A missing tag is noted as 0 although page 1 is then opened, which keeps the two cases apart
    // in the notes.
    StandInCalls::note("activityDataConf::openCrossHall", tag.value_or(0));
    return UIManager::instance().showWindow(winnames::ShenJieFengHuoWin, tag.value_or(1)) != nullptr;
}

const std::map<int, ActivityTargetKind>& kinds() {
    static const std::map<int, ActivityTargetKind> table = [] {
        std::map<int, ActivityTargetKind> t;
        t[1] = window("进阶副本", kMountFuben, winnames::jinjieFubenWin);
        t[2] = window("经验副本", kExpFuben, winnames::fubenWin);
        t[3] = window("问鼎仙魔", std::nullopt, winnames::climbTowerWin);
        t[4] = window("三界幻境", kSanjie, winnames::sanjieWin);
        t[5] = window("竞技场", std::nullopt, winnames::jingjichangWin);
        t[6] = window("日常任务", std::nullopt, winnames::taskDailyWin);
        t[7] = window("仙宗建设", kGuild, winnames::guildWin);
        t[8] = window("组队副本", kTeamFuben, winnames::teamWin);
        t[9] = ActivityTargetKind{"跨服竞技", kCrossHall, std::nullopt, 1, openCrossHall};
        t[10] = window("福利大厅", std::nullopt, winnames::fuliWin);
        t[11] = window("商城购买", std::nullopt, winnames::mallWin);
        t[12] = window("好友赠送", std::nullopt, winnames::friendwin);
        return t;
    }();
    return table;
}

}  // namespace

const ActivityTargetKind* activityDataConf::get(int kind) {
    const auto it = kinds().find(kind);
    return it == kinds().end() ? nullptr : &it->second;
}
