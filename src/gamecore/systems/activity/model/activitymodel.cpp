/*
 * Keeps the state of the timed activities and the rows of the daily ones, and drives the activity
 * icon, countdown and red points of the main HUD from them. Server state lists are stored in
 * records_, then passed to the feature models, the open windows and the icon choice, which falls
 * back on the schedule tables when nothing runs. End hooks are queued and run at the next finished
 * scene load. The daily rows read their counts through callbacks when asked, so buildDaily can run
 * before the counts arrive. There is one countdown timer, which must be stopped before a new
 * countdown can start.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/activity/model/activitymodel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/guaji/model/GuaJiModel.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/net/NetPacket.h"
#include "outside/TeamFbConfig.h"
#include "outside/TeamFbModel.h"
#include "outside/WorldBossModel.h"
#include "outside/XianMoModel.h"
#include "outside/XianZongModel.h"
#include "outside/XzpModel.h"
#include "outside/xiuluoshilianmodel.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

// Init waits this long before its first red-point check.
constexpr float kRedPointStartDelay = 4.0f;
// The wait between the message that a target can be claimed and the dot it lights.
constexpr float kTargetDotDelay = 0.5f;
constexpr float kDotX = 52.0f, kDotY = 52.0f;

bool enabled(int systemId) { return GameSysModel::instance().isSysEnabled(systemId); }
// A current dungeon id of 0 or below means the hero is in no dungeon.
bool inDungeon() { return SceneManager::instance().get_cur_fuben() > 0; }

// Today's date fields of the last server-time message (midnight of a Sunday before any).
struct Today {
    int hour = 0, minute = 0, second = 0, weekday = 0;
};
Today today() {
    Today t;
    if (const auto& d = GameModel::instance().getServerTime()) {
        t.hour = d->hour;
        t.minute = d->min;
        t.second = d->sec;
        // Shifts to the tables' count from 0 for Sunday: 1 becomes 7 % 7 = 0 and 7, Saturday,
        // becomes 13 % 7 = 6.
        t.weekday = (d->wday + 6) % 7;  // the record counts 1 = Sunday
    }
    return t;
}

// Minutes since midnight, so that clocks compare as numbers: "15:30" gives 930. The result of
// parseClock is not looked at, because the schedule table keeps only rows with readable clocks.
int minutesOf(const std::string& clock) {
    int h = 0, m = 0;
    ActivityConfig::parseClock(clock, h, m);
    return h * 60 + m;
}

// Makes the action that opens the detail window for the id it is called with. The action returns
// false whatever the window does.
activitymodel::Action duli() {
    return [](int id) {
        duliactivitymodel::instance().showduliWindow(id);
        return false;
    };
}

// The state is set even without the button; the position is written only when the HUD has one.
void setDot(bool on) {
    MainPanel::setSysNoticeState(MenuSysNames::activityHallWin, on);
    if (auto btn = MainPanel::GetBtnActivity()) btn->setNoticePos(kDotX, kDotY);
}

}  // namespace

activitymodel::activitymodel() { buildRecords(); }

// Fills the fixed part of each record: name, system and actions. State and time are left alone,
// since they come from the server. Record id stands at index id - 1, which the lookups rely on, so
// a new activity needs the next id and room in records_.
void activitymodel::buildRecords() {
    using S = SystemIDS;
    auto none = Action{};
    auto add = [&](int id, int systemId, Action click, Action check, Action end = {}) {
        // Without a schedule row the record still exists, with an empty name, but
        // isActivityOpenToday then reports it as not open.
        const auto* row = ActivityConfig::getRow(id);
        auto& r = records_[id - 1];
        r.name = row ? row->name : std::string{};
        r.id = id;
        r.systemId = systemId;
        r.click = std::move(click);
        r.checkclick = std::move(check);
        r.endFun = std::move(end);
    };
    // Wraps a function without parameters as an Action, dropping the activity id.
    auto boolOf = [](auto fn) { return Action([fn](int) { return fn(); }); };
    add(1, S::siXMZC, boolOf([] { return XianMoModel::instance().showXMScene(); }),
        boolOf([] { return XianMoModel::instance().showCheckXMScene(); }));
    add(2, S::siGuildSys, boolOf([] { return XianZongModel::instance().enterXianZong(); }), duli());
    // The third action is the end hook. It does not run when the end is reported but at the next
    // finished scene load, through pendingEndHooks_.
    add(3, S::siFYYS, [](int) {
        GuildModel::instance().reqEnterFYYSFB();
        return false;
    }, duli(), [](int) {
        FengyinyaoshouModel::instance().endFun();
        return false;
    });
    add(4, S::siLJLH, boolOf([] { return LiudaolunhuiModel::instance().showWindow(); }),
        boolOf([] { return LiudaolunhuiModel::instance().showWindow(); }));
    add(5, S::siCZWar, [](int) {
        FengyinyaoshouModel::instance().reqEnterCZZ();
        return false;
    }, duli());
    add(6, S::siGuildSys, [](int id) { return XzpModel::instance().requestXZPdata(id); }, duli());
    add(7, S::siCSJJ, boolOf([] {
            crossServerJJCmodel::enter();
            return true;
        }),
        boolOf([] { return crossServerJJCmodel::instance().enterCheckWin(); }));
    add(8, S::siQMDB, boolOf([] { return TaskModel::instance().gotoKillBossActivityHall(); }), duli());
    add(9, S::siTXCF, boolOf([] { return ActivityExModel::instance().gotoRedBag(); }), duli());
    // There is no click action here, so whoever runs one must test it first.
    add(10, S::siZXZL, none, duli());
    add(11, S::siDLD, boolOf([] { return LuandouModel::instance().reqEnterActivity(); }), duli());
    add(12, S::siQMLH, boolOf([] { return QuanminModel::instance().reqEnter(); }), duli(),
        [](int) { return QuanminModel::endFun(); });
    add(13, S::siTGHJ, boolOf([] { return ActivityExModel::instance().requestEnterSkyCity(); }), duli());
    add(14, S::siYWBoss, boolOf([] { return WorldBossModel::instance().showWindow(); }),
        boolOf([] { return WorldBossModel::instance().showWindow(); }));
    add(15, S::sibaguadigong, duli(), duli());
    auto lingdi = boolOf([] {
        GuildModel::openLingdiTab();
        return true;
    });
    // Entering and viewing lead to the same tab, so one action serves both.
    add(16, S::siGuildSys, lingdi, lingdi);
    auto ring = boolOf([] {
        KuaFuLeiTaiModel::OpenWin();
        return true;
    });
    add(17, S::siKuaFuLeiTai, ring, ring);
    auto boss = boolOf([] { return kfBossFubenModel::instance().openKfBossFubenWin(); });
    add(18, S::siKfBossFuben, boss, boss);
    auto battle = boolOf([] { return kfBossFubenModel::instance().openXianMoBattleWin(); });
    add(19, S::siXianMoBattle, battle, battle);
}

// ---- registration, start and reset ----

void activitymodel::initactivityFubenProtocol() {
    auto on = [](int sys, int sub, ProtocolHandler h) {
        PacketDispatcher::register_protocol_callback(sys, sub, std::move(h));
    };
    // This message has a receiver but changes nothing in the model.
    on(172, 139, [](const ProtocolArgs&) {});
    // The state list arrives under two message numbers with the same body, so both lead to one
    // reader.
    on(26, 36, [this](const ProtocolArgs& a) { onStateList(a.pack()); });
    on(26, 60, [this](const ProtocolArgs& a) { onStateList(a.pack()); });
    on(26, 111, [this](const ProtocolArgs& a) { onTargets(a.pack()); });
    on(26, 112, [this](const ProtocolArgs& a) { onTargetProgress(a); });
    on(26, 113, [this](const ProtocolArgs& a) { onBoxClaimed(a); });
    on(26, 114, [this](const ProtocolArgs&) {
        // The flag is set at once while the dot follows after a delay. checkRedPoint also reads
        // the flag, so a check in between lights the dot as well.
        hasTargetRedPoint_ = true;
        updateActivityRedState();
    });
    on(26, 115, [this](const ProtocolArgs& a) { onFubenCounts(a.pack()); });
    // The end of every scene load; one listener, held as long as the model.
    sceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                    [this](engine::EventCustom*) { onEnterSceneFinish(); });
}

void activitymodel::_init() {
    activityData_.clear();
    getFubenData();
}

// Clears what the server reported and the countdown. The names, systems and actions in records_
// stay, because only the constructor builds them.
void activitymodel::fini() {
    activityData_.clear();
    for (auto& r : records_) {
        r.state.reset();
        r.time.reset();
    }
    // Hooks still waiting are dropped, so they do not run at the next scene load.
    pendingEndHooks_.clear();
    curServerTime_ = 0.0;
    countDown_ = 0.0;
    openServerTime_ = 0;
    needNotice_ = false;
    shownIcon_.reset();
    targetData_.clear();
    wangchengData_.clear();
    fubenCountData_.clear();
    destroy();
}

// ---- calendar queries ----

activitymodel::TimedRecord* activitymodel::getTimedRecord(int id) {
    // Ids come from server messages too, so one outside the range gives nullptr and callers skip
    // it.
    return id >= 1 && id <= kTimedCount ? &records_[id - 1] : nullptr;
}

// State 2 means running. A record without a reported state holds an empty optional, which never
// equals 2.
bool activitymodel::getActivityStateById(int id) const {
    return id >= 1 && id <= kTimedCount && records_[id - 1].state == 2;
}

// Gives 0 unless the activity is running, even if a time was reported for another state.
std::int64_t activitymodel::getActivityTimeById(int id) const {
    if (!getActivityStateById(id)) return 0;
    return records_[id - 1].time.value_or(0);
}

// Counts as day 1 until the open day is known.
int activitymodel::getOpenServerDay() const {
    return FuliModel::instance().getServerOpenDay().value_or(1);
}

// Decides by server-open day first and weekday second. With openSrvDays {1, 3} and weekdaysLimit
// 7, days 1 and 3 are open on any weekday, day 2 is held back, days 4 to 7 are held back too, and
// from day 8 the weekday list decides. heldBack marks a closing due to the server's age; a wrong
// weekday leaves it false.
activitymodel::OpenToday activitymodel::isActivityOpen(const ActivityScheduleRow& row, int day, int weekday) {
    OpenToday out;
    if (row.openSrvDays.empty()) return out;
    const bool listed = std::find(row.openSrvDays.begin(), row.openSrvDays.end(), day) != row.openSrvDays.end();
    // The last entry is taken as the highest day, so the list has to be in ascending order.
    const int last = row.openSrvDays.back();
    if (listed) {
        out.open = true;
    } else if (day > last) {
        out.open = day > row.weekdaysLimit;
        out.heldBack = !out.open;
    } else {
        out.heldBack = true;
    }
    if (out.open && !row.weekdays.empty() && row.weekdays.front() != -1) {
        out.open = std::find(row.weekdays.begin(), row.weekdays.end(), weekday) != row.weekdays.end();
    }
    // A listed day is open whatever the weekday, so this restores what the weekday test may have
    // taken away.
    if (listed) out.open = true;
    return out;
}

activitymodel::OpenToday activitymodel::isActivityOpenToday(int id) const {
    const auto* row = ActivityConfig::getRow(id);
    if (!row) return {};
    return isActivityOpen(*row, getOpenServerDay(), today().weekday);
}

// Finds the running slot or the next one of the day; the slots must be ascending. With 10:00 to
// 11:00 and 15:00 to 16:00, 10:30 is Running, 11:00 gives Later with 15:00 because an end is
// exclusive, and 16:00 falls through to the default position.
activitymodel::SlotPosition activitymodel::findCanPlayTime(const ActivityScheduleRow& row, int hour, int minute) {
    const int now = hour * 60 + minute;
    const auto n = std::min(row.starttimes.size(), row.endtimes.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int s = minutesOf(row.starttimes[i]);
        const int e = minutesOf(row.endtimes[i]);
        if (now >= s) {
            if (now < e) return {SlotPosition::Kind::Running, {}, {}};
            continue;
        }
        return {SlotPosition::Kind::Later, row.starttimes[i], row.endtimes[i]};
    }
    return {};
}

activitymodel::SlotPosition activitymodel::findCanPlayTime(const ActivityScheduleRow& row) const {
    const auto t = today();
    return findCanPlayTime(row, t.hour, t.minute);
}

// Returns the earlier clock and whether it was the second: "15:00" and "12:30" give "12:30" and
// true. On equal times b is returned with true.
std::pair<std::string, bool> activitymodel::Sort_ActivityTime(const std::string& a, const std::string& b) {
    if (minutesOf(b) <= minutesOf(a)) return {b, true};
    return {a, false};
}

// Serves activities with two listed weekdays, the first below the second; a row with fewer gives
// no value. The result is a number of seconds and a phase: 3 counts to the end of the running
// slot, 2 to the midnight that begins the next listed day, and 1 to today's start. Only the first
// slot of the day is used.
std::optional<activitymodel::PhaseTime> activitymodel::getOpenDayTime(int id) const {
    const auto* row = ActivityConfig::getRow(id);
    if (!row || row->weekdays.size() < 2) return std::nullopt;
    const int w1 = row->weekdays[0], w2 = row->weekdays[1];
    const auto t = today();
    const std::int64_t now = t.hour * 3600 + t.minute * 60 + t.second;
    const std::int64_t S = minutesOf(row->starttimes.front()) * 60;
    const std::int64_t E = minutesOf(row->endtimes.front()) * 60;
    const int W = t.weekday;
    if (getActivityStateById(id)) return PhaseTime{E - now, 3};
    // Days to the next listed weekday, counted modulo 7.
    std::optional<int> next;
    // On the first day after its end, or between the two days, the second is next; otherwise,
    // after the second day or before the first, it is the first one again.
    if ((W == w1 && now >= E) || (W > w1 && W < w2)) {
        next = w2;
    } else if ((W == w2 && now >= E) || W < w1 || W > w2) {
        next = w1;
    }
    if (next) {
        // The added 7 keeps the remainder from being negative: from Friday (5) to Tuesday (2) it
        // is -3 + 7 = 4 days. On Tuesday at 22:00 with Thursday next, 2 * 86400 - 79200 = 93600
        // seconds remain until Thursday begins.
        int days = ((*next - W) % 7 + 7) % 7;
        // Zero arises when both listed weekdays are the same and today's slot is over; the next
        // one is then a week away.
        if (days == 0) days = 7;
        return PhaseTime{days * 86400 - now, 2};
    }
    return PhaseTime{S - now, 1};
}

// ---- requests ----

void activitymodel::requestActivityData() { PacketDispatcher::send_protocol(26, 36); }
void activitymodel::requestServerTime() { PacketDispatcher::send_protocol(0, 8); }

// Without an id nothing is sent. The scene is left out of the message when absent, not sent as 0,
// so the message has one or two values.
void activitymodel::reqEnterActivity(std::optional<int> id, std::optional<int> sceneId) {
    if (!id) return;
    if (sceneId) {
        PacketDispatcher::send_protocol(174, 213, {*id, *sceneId});
    } else {
        PacketDispatcher::send_protocol(174, 213, {*id});
    }
}

// Forgets the reported states, so no activity counts as running until the next state list. The
// icon chosen here therefore comes from the schedule alone.
void activitymodel::EnterBackgroundActivity() {
    stopCountDown();
    for (auto& r : records_) {
        r.state.reset();
        r.time.reset();
    }
    if (enabled(SystemIDS::siXMZC)) sortMainWinActivity();
}

// ---- state list ----

void activitymodel::onStateList(native::NetPacket& p) {
    const int count = p.readInt();
    // An empty list leaves the stored states as they are; it just makes sure that no icon shows
    // inside a dungeon.
    if (count <= 0) {
        if (count < 0) Log::logError("activitymodel: a state list with a negative count", count);
        if (inDungeon()) hideMainActivityIcon();
        return;
    }
    std::vector<ActivityRecord> list;
    for (int i = 0; i < count; ++i) {
        ActivityRecord r;
        r.id = p.readInt();
        r.state = p.readInt();
        r.time = p.readInt();
        list.push_back(r);
    }
    // End hooks wait for the end of the next scene load (the scene-entry
    // event).
    for (const auto& e : list) {
        const auto* rec = getTimedRecord(e.id);
        // State 3 means ended. An id already waiting is not queued again, so several lists
        // reporting the same end before the next scene load run its hook once.
        if (e.state == 3 && rec && rec->endFun &&
            std::find(pendingEndHooks_.begin(), pendingEndHooks_.end(), e.id) == pendingEndHooks_.end()) {
            pendingEndHooks_.push_back(e.id);
        }
    }
    // The list is moved away on the next line, so the first id has to be read now.
    const int firstId = list.front().id;
    setActivityData(std::move(list));
    // Runs after the whole list is stored, so a hook that asks for the state of another activity
    // gets the new one.
    for (const auto& e : activityData_) runStateHooks(e);
    if (auto hall = ActivityHallWin::find()) hall->updateactivityData();
    if (auto detail = DuliActivityWin::find()) detail->updateBtnState();
    checkShowGuildRect();
    bool anyRunning = false;
    // Looks at all records, not just those in this message: an activity the list does not mention
    // keeps its earlier state and still counts.
    for (const auto& r : records_) {
        if (r.state == 2) {
            anyRunning = true;
            if (r.id == kLingdiActivityId) LingdiModel::instance().onAcitityUpdate(true);
        } else if (r.state == 1 && r.id == kLingdiActivityId) {
            LingdiModel::instance().onActivityReady(true);
        }
    }
    if (!anyRunning) needNotice_ = false;
    // updateTimeValue does nothing while a timer exists, so the old countdown must end before the
    // icon is drawn again, or the label would keep counting for the previous activity.
    stopCountDown();
    const auto* first = getTimedRecord(firstId);
    // The first entry of the message decides whose system must be enabled. Once set, needNotice_
    // lasts until a list leaves no activity running.
    if (anyRunning && first && enabled(first->systemId)) {
        if (ChatModel::exists()) ChatModel::instance().showActivityIcon();
        needNotice_ = true;
    }
    if (inDungeon()) {
        hideMainActivityIcon();
    } else {
        sortMainWinActivity();
    }
    // Comes last because it reads needNotice_, which was settled above, and may hide the chat icon
    // that was just shown.
    updateActivityState();
}

// Keeps the list as received and copies state and time into the matching records. Unknown ids stay
// in activityData_ but reach no record.
void activitymodel::setActivityData(std::vector<ActivityRecord> data) {
    activityData_ = std::move(data);
    for (const auto& e : activityData_) {
        if (auto* rec = getTimedRecord(e.id)) {
            rec->state = e.state;
            rec->time = e.time;
        }
    }
}

// Tells the features about a state as soon as the list arrives, unlike the endFun hooks, which
// wait for a scene load. Activities 7 and 17 are told of every state, the others only of a start
// or an end. A repeated list runs these calls again.
void activitymodel::runStateHooks(const ActivityRecord& e) {
    switch (e.id) {
    case 1:
        if (e.state == 2) XianMoModel::instance().updateBtnState();
        break;
    case 2:
        if (e.state == 2) XianZongModel::instance().onFireActivityStart();
        if (e.state == 3) XianZongModel::instance().onFireActivityEnd();
        break;
    case 7:
        crossServerJJCmodel::instance().updateBtnState(e.state == 2);
        break;
    case 8:
        if (e.state == 2) ActivityExModel::instance().onBossActivityStart();
        if (e.state == 3) ActivityExModel::instance().onBossActivityEnd();
        break;
    case 12:
        if (e.state == 3) UIManager::instance().hide_window(winnames::quanminDataWin);
        break;
    case 13:
        if (e.state == 2) ActivityExModel::instance().onSkyActivityStart();
        if (e.state == 3) ActivityExModel::instance().onSkyActivityEnd();
        break;
    case 17: {
        auto& leitai = KuaFuLeiTaiModel::instance();
        leitai.SetActInfo(e.state, e.time);
        if (e.state == 2 || e.state == 3) {
            leitai.SetRedPointState(false);
            leitai.StopFightRemindDownCounter();
        }
        break;
    }
    default:
        break;
    }
}

// ---- HUD icon ----

void activitymodel::sortMainWinActivity() {
    // Picks the one activity the HUD shows: a running one first, then the next to start today,
    // then the one with the earliest first slot under the label for tomorrow. If none is found the
    // panel is hidden.
    if (!enabled(SystemIDS::siActivity)) {
        hideMainActivityIcon();
        return;
    }
    std::vector<const TimedRecord*> candidates;
    for (auto& r : records_) {
        if (!enabled(r.systemId)) continue;
        const auto open = isActivityOpenToday(r.id);
        if (open.open) {
            candidates.push_back(&r);
        } else {
            // Written only for activities that are not open today; it tells a server too young
            // from a wrong weekday.
            r.isLimitTime = open.heldBack;
        }
    }
    const TimedRecord* later = nullptr;
    std::string laterStart;
    for (const auto* c : candidates) {
        const auto* row = ActivityConfig::getRow(c->id);
        if (!row) continue;
        const auto slot = findCanPlayTime(*row);
        if (slot.kind != SlotPosition::Kind::Later) continue;
        // The earliest start; on a tie the lower id (looked at first) keeps its place.
        if (!later || minutesOf(slot.start) < minutesOf(laterStart)) {
            later = c;
            laterStart = slot.start;
        }
    }
    const TimedRecord* tomorrow = nullptr;
    std::string tomorrowStart;
    // The fallback is needed only when no candidate has a slot left today. It compares first
    // slots, so starts at 12:00 and 09:30 give 09:30.
    if (!later) {
        for (const auto* c : candidates) {
            const auto* row = ActivityConfig::getRow(c->id);
            if (!row || row->starttimes.empty()) continue;
            if (!tomorrow || minutesOf(row->starttimes.front()) < minutesOf(tomorrowStart)) {
                tomorrow = c;
                tomorrowStart = row->starttimes.front();
            }
        }
    }
    // Of several running, the lowest id shows.
    for (const auto& r : records_) {
        // The reported state wins over the schedule: a running activity shows even if the tables
        // would not have it open today. The records stand in id order, so the first hit has the
        // lowest id.
        if (r.state == 2 && enabled(r.systemId)) {
            showMainActivityIcon(r, IconMode::Running, {});
            return;
        }
    }
    if (later) {
        showMainActivityIcon(*later, IconMode::Today, laterStart);
    } else if (tomorrow) {
        showMainActivityIcon(*tomorrow, IconMode::Tomorrow, tomorrowStart);
    } else {
        shownIcon_.reset();
        if (auto hud = MainPanel::find()) {
            if (auto panel = hud->seekWidgetByName("Panel_activity")) panel->setVisible(false);
        }
    }
}

// The choice is noted in shownIcon_ even when there is no HUD to draw it on. Each widget is looked
// up and tested separately, so a layout lacking one still gets the others.
void activitymodel::showMainActivityIcon(const TimedRecord& record, IconMode mode, const std::string& start) {
    shownIcon_ = ShownIcon{record.id, mode};
    auto hud = MainPanel::find();
    if (!hud) return;
    auto panel = hud->seekWidgetByName("Panel_activity");
    if (!panel) return;
    panel->setVisible(true);
    if (auto icon = hud->seekWidgetByName<engine::ImageView>("Image_activity_icon")) {
        icon->loadTexture("ui/common_/activity_icon/2/activity" + std::to_string(record.id) + ".png");
    }
    auto tig = hud->seekWidgetByName("Image_activity_tig");
    auto name = hud->seekWidgetByName<engine::Text>("Text_activity_name");
    auto time = hud->seekWidgetByName<engine::Text>("Text_activity_time");
    if (mode == IconMode::Running) {
        if (tig) tig->setVisible(true);
        const auto* row = ActivityConfig::getRow(record.id);
        if (name) name->setString(row ? row->name : record.name);
        // The reported time is a point on the server's clock, so the remaining seconds are the
        // difference: an end at 1000 with the server at 940 starts the countdown at 60.
        updateTimeValue(time, static_cast<double>(record.time.value_or(0)) -
                                  GameModel::instance().getServerTimeStamp());
    } else {
        if (tig) tig->setVisible(false);
        if (name) name->setString(record.name);
        if (time) time->setString((mode == IconMode::Today ? "今天" : "明天") + start);
    }
    if (auto button = hud->seekWidgetByName("Button_activity")) {
        const int id = record.id;
        const bool running = mode == IconMode::Running;
        // The handler keeps the id and mode by value and looks up the record again at click time.
        // Only a running activity whose description has cancheck 1 opens its own view; every other
        // case opens the hall.
        button->addClickEventListener([this, id, running](engine::Widget*) {
            const auto* des = ActivityConfig::getActivityDes(id);
            auto* rec = getTimedRecord(id);
            if (running && des && des->cancheck == 1 && rec && rec->checkclick) {
                rec->checkclick(id);
                return;
            }
            UIManager::instance().showWindow(winnames::activityHallWin);
        });
    }
}

void activitymodel::hideMainActivityIcon() {
    shownIcon_.reset();
    auto hud = MainPanel::find();
    if (!hud) return;
    if (auto panel = hud->seekWidgetByName("Panel_activity")) panel->setVisible(false);
    stopCountDown();
}

// Makes the panel visible again with whatever it last showed; it does not choose an activity.
void activitymodel::showMainActivity() {
    auto hud = MainPanel::find();
    if (!hud || !enabled(SystemIDS::siActivity)) return;
    if (auto panel = hud->seekWidgetByName("Panel_activity")) panel->setVisible(true);
}

// Starts the countdown only if none is running, so a caller with a new end time must call
// stopCountDown first.
void activitymodel::updateTimeValue(const std::shared_ptr<engine::Text>& label, double seconds) {
    if (downCountTimer) return;
    countDown_ = seconds;
    if (label) label->setString(Utils::second_to_24time_str2(seconds));
    downCountTimer = std::make_unique<Timer>();
    // The timer must not keep the label alive. Once the label is gone, the next tick finds it
    // missing and ends the countdown.
    std::weak_ptr<engine::Text> weak = label;
    downCountTimer->start(1.0f, [this, weak](float dt) {
        auto text = weak.lock();
        countDown_ -= dt;
        if (text) text->setString(Utils::second_to_24time_str2(countDown_));
        // Has to be the last statement: stopCountDown drops the timer that is running this
        // callback.
        if (!text || countDown_ <= 0) stopCountDown();
    });
}

void activitymodel::stopCountDown() {
    if (downCountTimer) downCountTimer->stop();
    downCountTimer.reset();
}

void activitymodel::destroy() { stopCountDown(); }

void activitymodel::enterScene() {
    if (inDungeon()) {
        hideMainActivityIcon();
    } else {
        sortMainWinActivity();
    }
}

void activitymodel::onEnterSceneFinish() {
    // The queue is taken out before the hooks run, so one that leads to new entries adds them to a
    // fresh list and does not disturb this loop.
    auto hooks = std::move(pendingEndHooks_);
    pendingEndHooks_.clear();
    for (int id : hooks) {
        auto* rec = getTimedRecord(id);
        if (rec && rec->endFun) rec->endFun(id);
    }
    // The icon is chosen after the hooks, so it takes in what they changed.
    enterScene();
}

// ---- daily half ----

void activitymodel::buildDaily() {
    using S = SystemIDS;
    // Rebuilds the daily rows from scratch. The counts and states are stored as callbacks, not
    // values, so a row gives the current numbers each time it is read.
    dailyData_.clear();
    auto konst = [](int v) { return std::function<int()>([v] { return v; }); };
    auto& jinjie = JinjieFubenModel::instance();
    auto count = [this](int id) {
        return std::function<int()>([this, id] {
            for (const auto& c : fubenCountData_) {
                if (c.id == id) return c.cishu;
            }
            // A dungeon the server has not listed has no runs left to show.
            return 0;
        });
    };
    // The allowance from the server comes first; the fallback given in the row serves until a
    // count for that id has arrived.
    auto allowance = [this](int id, int fallback) {
        return std::function<int()>([this, id, fallback] {
            for (const auto& c : fubenCountData_) {
                if (c.id == id) return c.maxCishu;
            }
            return fallback;
        });
    };
    // The team dungeons and the xiuluo trial lie outside the client: when
    // their stand-ins open nothing, the row says the system is not open.
    auto outside = [](std::function<bool()> open) {
        return std::function<bool()>([open = std::move(open)] {
            if (open()) return true;
            CenterNotice::addNotice(StandInWin::kText);
            return false;
        });
    };
    auto hall = [](std::string win) {
        return std::function<bool()>([win] { return UIManager::instance().showWindow(win) != nullptr; });
    };
    dailyData_.push_back({"进阶副本", 1, S::siMountFuben, konst(0), [&jinjie] { return jinjie.getLeftTotalCount(); },
                          [&jinjie] { return jinjie.getTotalCount(); },
                          [&jinjie] {
                              jinjie.openByCountLeft();
                              return true;
                          },
                          false, [&jinjie] { return jinjie.getLeftTotalBuyCount(); }, {}, 2, "01"});
    dailyData_.push_back({"组队副本", 2, S::siTeamFuben, konst(0), [] { return TeamFbModel::instance().getLeftCount(); },
                          [] { return TeamFbConfig::getMaxPlaytimes(); },
                          outside([] { return TeamFbModel::instance().openWin(); }), false, {}, {}, 0, "02"});
    dailyData_.push_back({"修罗试炼", 3, S::siGemFuben, konst(0), [&jinjie] { return jinjie.getLeftTotalCount(); },
                          konst(-1), outside([] { return xiuluoshilianmodel::instance().openWin(); }), false, {},
                          [] { return xiuluoshilianmodel::instance().GetIsCanGetReward(); }, 1, "03"});
    // Our rows: their counts are the server's dungeon counts of the same id;
    // each join opens its activity's window.
    struct Ours {
        const char* name;
        int systemId;
        int actType;
        int max;
        std::function<bool()> click;  // none: the join opens `window` from the hall
        const char* window = nullptr;
    };
    auto fubenWin = [] { return FubenModel::instance().openByLevel(); };
    auto towerWin = [] { return ClimbTowerModel::instance().openWin(); };
    auto treasure = [] {
        GuildModel::instance().openGuildZhenbao();
        return UIManager::instance().find_window(winnames::guildZhenbaoWin) != nullptr;
    };
    auto sanjieWin = [] {
        SanjieModel::instance().openWin();
        return UIManager::instance().find_window(winnames::sanjieWin) != nullptr;
    };
    // The arena as its link opens it: the ladder is asked for, and its
    // answer fills the window.
    auto arenaWin = [] {
        JingjichangModel::instance().wantTorequestData();
        return UIManager::instance().showWindow(winnames::jingjichangWin) != nullptr;
    };
    // The sect's tasks lie in the sect window; a hero in no sect gets the
    // sect list to join one, as the system menu gives it.
    auto sectWin = [] {
        const char* win = GuildModel::instance().getState() == 0 ? winnames::guildListWin : GuildModel::kWindowName;
        return UIManager::instance().showWindow(win) != nullptr;
    };
    // The daily ring quest's window, with its quest, or the notice that
    // today's ring is done.
    auto dailyTaskWin = [] { return TaskModel::instance().openDailyWinEx(); };
    // Ids are given out in the order of this array, from 4 to 14. Moving or inserting an entry
    // changes the ids after it, and with them the server count, the fubenDes row, the exclusions
    // in GetIsCanShowRedPoint and the special cases below.
    const Ours ours[] = {
        {"经验副本", S::siExpFuben, 2, 2, fubenWin},
        {"问鼎仙魔", S::siTongTianTa, 1, 1, towerWin},
        {"仙宗宝藏", S::siGuildSys, 3, 1, treasure},
        {"竞技场", S::siFightSys, 0, 10, arenaWin},
        {"仙宗任务", S::siGuildSys, 0, 10, sectWin},
        {"限时挂机", S::siLimitGuaji, 3, -1, [] { return GuaJiModel::instance().openGuaJi(); }},
        {"三界幻境", S::siSanjieHuanjing, 0, 6, sanjieWin},
        {"日常任务", S::siRouine, 0, 20, dailyTaskWin},
        {"婚宴", S::siMarry, 0, 3, {}, winnames::MarryRoleWin},
        {"每日押镖", -1, 0, 3, {}, winnames::yabiaoWin},
        {"子女试炼", S::siBringUp, 2, 3, [] { return BringUpShiLianModel::openBringUpShiLianWin(); }},
    };
    int id = 4;
    for (const auto& o : ours) {
        // hall() is called only for entries without a click action. The others have a null window,
        // from which no string may be built. The last text is the id in two digits: 4 gives "04"
        // and 14 gives "14".
        DailyRow row{o.name, id, o.systemId, konst(0), count(id), allowance(id, o.max),
                     o.click ? o.click : hall(o.window), true, {}, {}, o.actType,
                     (id < 10 ? "0" : "") + std::to_string(id)};
        if (const char* window = o.window) row.outside = [window] { return StandInWin::isStandIn(window); };
        // The tower: its sweep is the one-step clear, and the first-clear
        // awards of the floor reached are the row's rewards.
        if (o.systemId == S::siTongTianTa) {
            row.checkCleanFunc = [] { return ClimbTowerModel::GetIsCanClean(); };
            row.awards = [] { return ClimbTowerModel::getAwards(); };
        }
        // The number of purchases left is reduced to 0 or 1 for this row: 5 left gives 1.
        if (id == 4) row.leftBuyCount = [] { return static_cast<int>(FubenModel::instance().getLeftBuyCount() > 0); };
        if (id == 14) row.leftBuyCount = [] { return BringUpShiLianModel::instance().getShiLianResetCishu(); };
        dailyData_.push_back(std::move(row));
        ++id;
    }
}

// The pointer leads into dailyData_, so it must not be kept across buildDaily, which empties and
// refills the vector.
activitymodel::DailyRow* activitymodel::dailyRow(int id) {
    for (auto& row : dailyData_) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

void activitymodel::Init() {
    buildDaily();
    // Set after the rows exist, because GetIsCanShowRedPoint answers false until then.
    dailyBuilt_ = true;
    redPointStart_.start(kRedPointStartDelay, [this](float) { checkRedPoint(); });
}

// Rows 6, 7, 10 and 12 never light the dot, whatever their counts.
bool activitymodel::GetIsCanShowRedPoint(int id) const {
    if (!dailyBuilt_) return false;
    return id != 6 && id != 7 && id != 10 && id != 12;
}

void activitymodel::getFubenData() {
    PacketDispatcher::send_protocol(20, 10);
    PacketDispatcher::send_protocol(172, 125, {1});
}
void activitymodel::getActivityProgresData() { PacketDispatcher::send_protocol(26, 111); }
void activitymodel::getActivityReward(int index) { PacketDispatcher::send_protocol(26, 113, {index}); }
void activitymodel::getActivitycishu() { PacketDispatcher::send_protocol(26, 115); }

void activitymodel::setFubenCountData(std::vector<FubenCount> list) {
    fubenCountData_ = std::move(list);
    // The highlight on the activity button depends on these counts, so it is worked out again
    // whenever they change.
    checkShowGuildRect();
}

void activitymodel::updateActivityRedState() {
    // Each message has its own delay; the ones that have fired make room.
    std::erase_if(targetDots_, [](const auto& c) { return c->isIdle(); });
    auto cb = std::make_unique<Callback>();
    cb->start(kTargetDotDelay, [this](float) {
        // Tested when the delay ends, not when the message came. The dot is then lit without
        // looking at the daily rows.
        if (!enabled(SystemIDS::siActivity)) return;
        if (auto hall = ActivityHallWin::find()) hall->updateTargetState(true);
        setDot(true);
    });
    targetDots_.push_back(std::move(cb));
}

// Works out the dot from the daily rows and the claimable-target flag, and sets it on or off.
// Kinds 0 and 2 need an enabled system, a reached open day and runs left; kind 1 asks its
// checkCleanFunc; kind 3 never lights it. The first hit ends the search.
bool activitymodel::checkRedPoint() {
    const int day = getOpenServerDay();
    bool hit = false;
    for (const auto& row : dailyData_) {
        if (!GetIsCanShowRedPoint(row.id)) continue;
        const int count = row.cishu ? row.cishu() : 0;
        if (row.act_type == 0 || row.act_type == 2) {
            int state = -1;
            // The state starts at -1, for closed. Row 13 has system -1, so it stays closed here
            // and cannot light the dot.
            if (row.state && row.systemId != -1 && enabled(row.systemId)) state = row.state();
            const auto* des = ActivityConfig::getFubenDes(row.id);
            // With openday 3 the row is closed on day 2 and counts from day 3; an openday of 0
            // sets no limit.
            if (des && des->openday > 0 && day < des->openday) state = -1;
            if (state != -1 && count > 0) hit = true;
        } else if (row.act_type == 1 && row.checkCleanFunc) {
            if (row.checkCleanFunc()) hit = true;
        }
        if (hit) break;
    }
    const bool on = hit || hasTargetRedPoint_;
    setDot(on);
    return on;
}

bool activitymodel::checkShowGuildRect() {
    bool on = false;
    auto hero = EntityManager::instance().get_player_avatar();
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    // Both level bounds are included. A hero without a known level counts as level 0, which turns
    // the highlight off.
    if (hero && level >= 48 && level <= 90 && TaskModel::instance().getDisableTask()) {
        for (const auto& c : fubenCountData_) on = on || c.cishu > 0;
        for (const auto& r : records_) on = on || r.state == 2;
    }
    // Called with false as well, so a highlight from an earlier check ends when its reason is
    // gone.
    if (auto btn = MainPanel::GetBtnActivity()) btn->playSelectAction(on);
    return on;
}

void activitymodel::updateActivityState() {
    bool show = false;
    if (!inDungeon()) {
        // Each of these models is asked only if it already exists, so working out the notice does
        // not bring one into being. Inside a dungeon none is asked and the icon is off.
        show = needNotice_ ||
               (yaoshoulieshamodel::exists() && (yaoshoulieshamodel::instance().getFengMoneedNotice() ||
                                                 yaoshoulieshamodel::instance().getZhenyaoneedNotice())) ||
               (shoulingjingdimodel::exists() && shoulingjingdimodel::instance().getNeedRed()) ||
               (DifferentFruitModel::exists() && DifferentFruitModel::instance().getIsNeedTip()) ||
               (MarryModel::exists() && MarryModel::instance().getNeedHunYanTip()) ||
               (biaoBaiModel::exists() && biaoBaiModel::instance().isBeBiaoBaiFlag());
    }
    // Recorded before the chat test, so the flag is right even while there is no chat model to
    // show it.
    activityIconShown_ = show;
    if (!ChatModel::exists()) return;
    if (show) {
        ChatModel::instance().showActivityIcon();
    } else {
        ChatModel::instance().hideActivityIcon();
    }
}

void activitymodel::updateActivityCount(int id, int count) {
    if (auto hall = ActivityHallWin::find()) hall->updateDailyActivityCount(id, count);
}

void activitymodel::onTargets(native::NetPacket& p) {
    // The packet is read in order: a word count with id and count pairs, then a byte count with
    // the claimed boxes. Both lists are read completely before they replace the stored ones, and
    // the hall is told last.
    std::vector<TargetEntry> targets(p.readWord());
    for (auto& t : targets) {
        t.id = p.readInt();
        t.cishu = p.readInt();
    }
    std::vector<int> boxes(p.readByte());
    for (auto& b : boxes) b = p.readShort();
    targetData_ = std::move(targets);
    wangchengData_ = std::move(boxes);
    if (auto hall = ActivityHallWin::find()) hall->showTargetWin();
}

// Updates a target already in the list; an unknown id changes nothing, and no window is refreshed
// here.
void activitymodel::onTargetProgress(const ProtocolArgs& a) {
    const int id = a.asInt(0);
    for (auto& t : targetData_) {
        if (t.id == id) t.cishu = a.asInt(1);
    }
}

// Adds the box to the claimed ones before the hall redraws, so the redraw already sees it as
// claimed.
void activitymodel::onBoxClaimed(const ProtocolArgs& a) {
    wangchengData_.push_back(a.asInt(0));
    if (auto hall = ActivityHallWin::find()) hall->UpdateWangchengdu();
    checkRedPoint();
}

void activitymodel::onFubenCounts(native::NetPacket& p) {
    std::vector<FubenCount> list(p.readByte());
    for (auto& c : list) {
        c.id = p.readChar();
        c.cishu = p.readShort();
        c.maxCishu = p.readShort();
    }
    // Goes through the setter so that the button highlight follows the new counts.
    setFubenCountData(std::move(list));
}
