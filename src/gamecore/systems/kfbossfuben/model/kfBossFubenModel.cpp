/*
 * Drives the boss activity from the client's side: it works out when the next fight is, sends the
 * requests and passes the server's packets on to the windows. initProtocol ties each packet number
 * to a handler; a handler reads its fields in wire order, keeps the little that has to last in
 * state_ and updates its window if that is open. The schedule methods rest on scheduleAt, a
 * calculation on plain values that the getters feed with the configuration and the server's clock.
 * Awards are picked by rank from the win or the lose table.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenLayer.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenRankWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenSceneWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "gamecore/systems/login/model/RoleModelShared.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr double kDay = 86400.0;

// Seconds of the day of "hh:mm"; none for anything else.
std::optional<int> daySeconds(const std::vector<std::string>& times) {
    int hour = 0, minute = 0;
    // Only the first listed time is used. "20:30" gives 20 * 3600 + 30 * 60 = 73800.
    if (times.empty() || !ActivityConfig::parseClock(times.front(), hour, minute)) return std::nullopt;
    return hour * 3600 + minute * 60;
}

std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

int heroCamp() {
    auto h = hero();
    // Without a hero the camp is 0. The handlers treat 0 as belonging to no camp, so a target or
    // owner whose camp is also 0 is not taken for the hero's own.
    return h ? h->getGuildCamp() : 0;
}

void autoFightOnArrival() {
    if (auto hud = MainPanel::find()) hud->autoFight();
}

}  // namespace

void kfBossFubenModel::initProtocol() {
    // The adapter binds a member function to a packet number. The stored callback captures this,
    // so the model has to outlive the registration.
    auto on = [this](int sub, void (kfBossFubenModel::*handler)(const ProtocolArgs&)) {
        PacketDispatcher::register_protocol_callback(183, sub, [this, handler](const ProtocolArgs& a) { (this->*handler)(a); });
    };
    on(149, &kfBossFubenModel::onWinInfo);
    on(150, &kfBossFubenModel::onStage);
    on(151, &kfBossFubenModel::onStage1);
    on(152, &kfBossFubenModel::onStage2);
    on(153, &kfBossFubenModel::onStage3);
    // Both rankings have the same wire layout and share one handler; the 1 or 2 tells the window
    // which list arrived.
    PacketDispatcher::register_protocol_callback(183, 154, [this](const ProtocolArgs& a) { onCountRank(a, 1); });
    PacketDispatcher::register_protocol_callback(183, 155, [this](const ProtocolArgs& a) { onCountRank(a, 2); });
    on(156, &kfBossFubenModel::onScore);
    on(157, &kfBossFubenModel::onOwnerPlace);
    on(158, &kfBossFubenModel::onSceneRank);
    on(159, &kfBossFubenModel::onEnd);
}

// ---- entries ----

bool kfBossFubenModel::openKfBossFubenWin() {
    // The tab is chosen after the window is shown, and the result is true even when no window came
    // up.
    if (auto hall = UIManager::instance().showWindowAs<kfBossHallWin>(winnames::kfBossHallWin)) hall->changeMode(kBossTab);
    return true;
}

bool kfBossFubenModel::openXianMoBattleWin() {
    if (auto hall = UIManager::instance().showWindowAs<kfBossHallWin>(winnames::kfBossHallWin)) hall->changeMode(kXianMoTab);
    return true;
}

// ---- rewards ----

const std::vector<AwardRecord>& kfBossFubenModel::awardsOfRank(const std::vector<BossPlaceRow>& rows, int rank) {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<AwardRecord> none;
    for (const auto& row : rows) {
        // Both ends of a range count, and the first matching row wins. With ranges 1 to 1 and 2 to
        // 5, rank 3 gets the awards of the second row and rank 6 gets none.
        if (row.rank1 <= rank && rank <= row.rank2) return row.awards;
    }
    return none;
}

const std::vector<AwardRecord>& kfBossFubenModel::getAwardsByRank(int rankIndex) const {
    // The table depends on isMyGuishu as the last packet about the boss's owner left it, so the
    // answer can change during a fight.
    return awardsOfRank(state_.isMyGuishu ? getwinAwards() : getloseAwards(), rankIndex);
}

// ---- schedule ----

int kfBossFubenModel::activityState(int id) {
    const auto& records = activitymodel::instance().getActivityLimiData();
    // Ids count from 1 while the records are indexed from 0, so id 1 reads the first record. An id
    // outside the records gives state 0.
    if (id < 1 || static_cast<std::size_t>(id) > records.size()) return 0;
    return records[static_cast<std::size_t>(id - 1)].state.value_or(0);
}

std::optional<KfBossSchedule> kfBossFubenModel::scheduleAt(double serverTime, int status,
                                                           const std::vector<int>& weekdays, int startSeconds,
                                                           int endSeconds) {
    // The method walks the listed weekdays, which have to be in ascending order, and stops at the
    // first case that fits today. The time returned runs to the end while the activity is on and
    // to the next start otherwise; the status is passed through unchanged. No days, or a day
    // outside 0 to 6, gives no schedule.
    if (weekdays.empty()) return std::nullopt;
    for (int w : weekdays) {
        if (w < 0 || w > 6) return std::nullopt;
    }
    const DateRecord date = Utils::format_time_to_info(serverTime);
    // The record's weekday counts from 1, the configured days from 0.
    const int today = date.wday - 1;
    const double now = date.hour * 3600.0 + date.min * 60.0 + date.sec;
    const double S = startSeconds, E = endSeconds;
    const std::size_t n = weekdays.size();
    const int first = weekdays.front();
    int nxt = n == 1 ? first : weekdays.front();
    for (std::size_t i = 0; i < n; ++i) {
        const int cur = weekdays[i];
        const bool last = i + 1 == n;
        // On the last listed day nxt keeps its value, which is then that day itself, so the test
        // for a gap between two days cannot match there.
        if (!last) nxt = weekdays[i + 1];
        KfBossSchedule out{status, 0.0, today, cur};
        // With ascending days this fits only before the first listed day; a later gap is caught
        // below, while the walk still stands on the earlier day.
        if (today < cur) {
            out.remaining = (cur - today) * kDay + S - now;
            return out;
        }
        if (today == cur && now < S) {
            out.remaining = S - now;
            return out;
        }
        // Today's round is over, so the next listed day counts, or the first one of next week
        // after the last. With days 2, 4, 6 and hours 72000 to 75600, day 4 at 76000 gives day 6
        // and 2 * 86400 + 72000 - 76000 = 168800 seconds.
        if (today == cur && now >= E) {
            out.day = last ? first : nxt;
            out.remaining = (last ? (7 - cur + first) : (nxt - today)) * kDay + S - now;
            return out;
        }
        if (today == cur) {
            out.remaining = E - now;
            return out;
        }
        // Today lies between two listed days. With days 2 and 4 and a start at 72000, day 3 at
        // 43200 gives 86400 + 72000 - 43200 = 115200 seconds.
        if (cur < today && today < nxt) {
            out.day = nxt;
            out.remaining = (nxt - today) * kDay + S - now;
            return out;
        }
        // The week's last listed day is past, so the count wraps to the first: from day 5 to day 2
        // it is 7 - 5 + 2 = 4 days.
        if (last && today > cur) {
            out.day = first;
            out.remaining = (7 - today + first) * kDay + S - now;
            return out;
        }
    }
    return std::nullopt;
}

std::optional<KfBossSchedule> kfBossFubenModel::getKfBossFubenActivityInfos(int id) const {
    const auto* row = ActivityConfig::getRow(id);
    if (!row) return std::nullopt;
    const auto start = daySeconds(row->starttimes);
    const auto end = daySeconds(row->endtimes);
    // Both clock times have to parse; a missing row or an unreadable time means no schedule
    // instead of one that starts at midnight.
    if (!start || !end) return std::nullopt;
    return scheduleAt(GameModel::instance().getServerTimeStamp(), activityState(id), row->weekdays, *start, *end);
}

int kfBossFubenModel::getBossIndexByWday() const {
    const auto schedule = getKfBossFubenActivityInfos(kActivityId);
    const auto* row = ActivityConfig::getRow(kActivityId);
    if (!schedule || !row) return 1;
    // Bosses are numbered by their place in the weekday list, from 1: with days 2, 4, 6 a schedule
    // for day 6 means boss 3. Without a schedule the answer falls back to boss 1.
    const auto it = std::find(row->weekdays.begin(), row->weekdays.end(), schedule->day);
    return it == row->weekdays.end() ? 1 : static_cast<int>(it - row->weekdays.begin()) + 1;
}

std::optional<KfBossSchedule> kfBossFubenModel::bossScheduleAt(double serverTime, int status,
                                                               const std::vector<int>& weekdays, int startSeconds,
                                                               int endSeconds, int bossIndex) {
    const auto schedule = scheduleAt(serverTime, status, weekdays, startSeconds, endSeconds);
    if (!schedule || bossIndex < 1 || static_cast<std::size_t>(bossIndex) > weekdays.size()) return std::nullopt;
    const int bw = weekdays[static_cast<std::size_t>(bossIndex - 1)];
    // The boss of the scheduled day shares that schedule, including the time to the end while the
    // fight is on. Other bosses get the time to their own next start.
    if (bw == schedule->day) return schedule;
    const DateRecord date = Utils::format_time_to_info(serverTime);
    const double now = date.hour * 3600.0 + date.min * 60.0 + date.sec;
    // The second addition keeps the remainder from going negative: from day 5 to day 2, -3 becomes
    // 4 days.
    int d = ((bw - schedule->today) % 7 + 7) % 7;
    // Zero means the boss's day is today although the schedule has already moved on to another
    // day. Today's round is therefore over and the next one is a full week away.
    if (d == 0) d = 7;
    return KfBossSchedule{3, d * kDay + startSeconds - now, schedule->today, bw};
}

std::optional<KfBossSchedule> kfBossFubenModel::getBossOpenTimeByIndex(int bossIndex) const {
    const auto* row = ActivityConfig::getRow(kActivityId);
    if (!row) return std::nullopt;
    const auto start = daySeconds(row->starttimes);
    const auto end = daySeconds(row->endtimes);
    if (!start || !end) return std::nullopt;
    // The arguments are the same as in getKfBossFubenActivityInfos, so both methods agree on the
    // current day and round.
    return bossScheduleAt(GameModel::instance().getServerTimeStamp(), activityState(kActivityId), row->weekdays,
                          *start, *end, bossIndex);
}

// ---- requests ----

void kfBossFubenModel::askWinInfo() { PacketDispatcher::send_protocol(183, 149); }
// The numbers sent here are ones initProtocol registers handlers for: 150 comes back to onStage
// and 157 to onOwnerPlace.
void kfBossFubenModel::askGotoFuben() { PacketDispatcher::send_protocol(183, 150); }
void kfBossFubenModel::askWeekRankInfo() { PacketDispatcher::send_protocol(183, 154); }
void kfBossFubenModel::askPeopleInfo() { PacketDispatcher::send_protocol(183, 155); }
void kfBossFubenModel::askAttackGuishuInfo() { PacketDispatcher::send_protocol(183, 157); }
void kfBossFubenModel::askSceneRankInfo() { PacketDispatcher::send_protocol(183, 158, {kRankCount}); }

bool kfBossFubenModel::isHeroRow(const KfBossScoreRow& row) {
    auto h = hero();
    // An equal id is not enough, as the row also carries a platform id. That has to match too,
    // unless the client's own platform id is 0, when the id alone decides.
    if (!h || row.id != h->getID()) return false;
    const auto plat = rolemodel::platId();
    return plat == 0 || row.plat_id == plat;
}

// ---- handlers ----

void kfBossFubenModel::onWinInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    KfBossWinInfo info;
    info.lastFirstPlayerName = pack.readString();
    info.lastFirstGuildName = pack.readString();
    info.lastFirstPlayerBody = pack.readInt();
    info.lastFirstPlayerWing = pack.readInt();
    info.lastFirstPlayerWeapon = pack.readInt();
    info.bossStatus = pack.readByte();
    auto hall = kfBossHallWin::find();
    if (!hall) return;
    // The packet is for one tab of the hall. If the hall is closed or shows another tab, the cast
    // gives null and the data is dropped, not kept.
    if (auto* tab = dynamic_cast<kfBossFubenLayer*>(hall->getCurrentLayer())) tab->updateView(info);
}

void kfBossFubenModel::onStage(const ProtocolArgs& args) {
    // The index is stored before switchPanel, which gets no argument. This handler also opens the
    // scene window if needed; the later stage handlers only update one that is already open.
    state_.currentSceneIndex = args.pack().readChar();
    auto win = kfBossFubenSceneWin::find();
    if (!win) win = UIManager::instance().showWindowAs<kfBossFubenSceneWin>(winnames::kfBossFubenSceneWin);
    if (win) win->switchPanel();
}

void kfBossFubenModel::onStage1(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int kills = pack.readByte();
    const int buffLv = pack.readChar();
    if (auto win = kfBossFubenSceneWin::find()) win->updatePanel1(kills, buffLv);
}

void kfBossFubenModel::onStage2(const ProtocolArgs& args) {
    auto& pack = args.pack();
    // The argument adds up the fields of one target as read below, 14 bytes in all.
    const std::size_t count = pack.readCount<std::int8_t>(4 + 4 + 1 + 1 + 4);
    std::vector<KfBossTarget> rows;
    rows.reserve(count);
    const int camp = heroCamp();
    int buffLv = 0;
    for (std::size_t i = 0; i < count; ++i) {
        KfBossTarget t;
        t.x = pack.readInt();
        t.y = pack.readInt();
        t.guildCamp = pack.readChar();
        t.haveKill = pack.readChar();
        t.id = pack.readInt();
        // The buff level is not sent; it is the number of targets of the hero's camp with haveKill
        // at 1. For camp 2, targets of camp and flag (2, 1), (2, 0) and (1, 1) give level 1.
        if (camp != 0 && t.guildCamp == camp && t.haveKill == 1) ++buffLv;
        rows.push_back(t);
    }
    if (auto win = kfBossFubenSceneWin::find()) win->updatePanel2(rows, buffLv);
}

void kfBossFubenModel::onStage3(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int hp = pack.readChar();
    const std::string owner = pack.readString();
    const int ownerCamp = pack.readChar();
    const int camp = heroCamp();
    // Kept in the state because getAwardsByRank chooses its table by it after this packet is gone.
    // A hero without a camp never counts as the owner.
    state_.isMyGuishu = camp != 0 && ownerCamp == camp;
    if (auto win = kfBossFubenSceneWin::find()) win->updatePanel3(hp, ownerCamp, owner, state_.isMyGuishu);
}

void kfBossFubenModel::onCountRank(const ProtocolArgs& args, int rankType) {
    auto& pack = args.pack();
    const std::size_t count = pack.readCount<std::uint8_t>(2 + 1);
    std::vector<KfBossCountRow> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        KfBossCountRow r;
        r.name = pack.readString();
        r.num = pack.readByte();
        rows.push_back(std::move(r));
    }
    if (auto win = kfBossFubenRankWin::find()) win->updateList(rows, rankType);
}

void kfBossFubenModel::onScore(const ProtocolArgs& args) {
    // The score is stored even with the window closed; updateJifen gets no value passed.
    state_.myJifen = args.pack().readInt();
    if (auto win = kfBossFubenSceneWin::find()) win->updateJifen();
}

void kfBossFubenModel::onOwnerPlace(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int x = pack.readWord();
    const int y = pack.readWord();
    const std::int64_t handle = pack.readInt64();
    if (handle == 0) {
        // Handle 0 names no figure: nobody owns the boss now (the ownership
        // went while the claim was on its way). Nothing to attack; the stage
        // window says so and the hero goes for the boss instead.
        state_.isMyGuishu = false;
        if (auto win = kfBossFubenSceneWin::find()) win->noOwner();
        return;
    }
    auto h = hero();
    if (!h) return;
    // The position arrives in logic tiles and is scaled by the tile size. The handle names the
    // figure to attack, and automatic fighting is switched on through the callback on arrival.
    ActionCommond::moveToKillTarget(h, static_cast<float>(x * SceneConfig::LOGIC_TILE_WIDTH),
                                    static_cast<float>(y * SceneConfig::LOGIC_TILE_HEIGHT), autoFightOnArrival,
                                    handle);
}

void kfBossFubenModel::onSceneRank(const ProtocolArgs& args) {
    auto& pack = args.pack();
    // Three ints and 2 for the name make 14, the smallest size of a row.
    const std::size_t count = pack.readCount<std::uint8_t>(4 * 3 + 2);
    std::vector<KfBossScoreRow> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        KfBossScoreRow r;
        r.plat_id = pack.readInt();
        r.id = pack.readInt();
        r.num = pack.readInt();
        r.name = pack.readString();
        rows.push_back(std::move(r));
    }
    if (auto win = kfBossFubenSceneRankWin::find()) win->updateList(rows);
}

void kfBossFubenModel::onEnd(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int result = pack.readChar();
    const int rank = pack.readByte();
    // The table follows the result in this packet, not isMyGuishu: 0 takes the lose awards, any
    // other value the win awards. A rank outside the table's ranges opens the result window with
    // an empty list.
    const auto& awards = awardsOfRank(result == 0 ? getloseAwards() : getwinAwards(), rank);
    ResultWin::openKfBossFubenResult(awards, result, std::nullopt);
}
