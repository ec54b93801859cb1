/*
 * Holds what the system-183 messages say about the ring contest and runs its reminders. Each
 * handler reads a packet into locals, stores the result on the single instance and refreshes the
 * windows concerned. Apart from that, timers delay the result window, watch for the start of the
 * contest and count down to entering the waiting room by itself. The reminder depends on two
 * earlier inputs: the start time from SetActInfo and the qualification from OnRecCanSaiZiGe.
 * Stages and rank types count from 1 outside and are lowered by one for the arrays.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenjiefenghuo/view/FbLeiTaiSaiInfoWin.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSHistoryRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LeiTaiSaiResultWin.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a bracket entry: seven numbers, a string's length and the flag.
constexpr std::size_t kEntryBytes = 4 * 7 + 2 + 1;
// The least bytes of a shown player: a string's length and five numbers, 22 in all. It has to
// change together with the reads in OnRecViewInfo.
constexpr std::size_t kShowBytes = 2 + 4 * 5;
// The least bytes of a history entry: a string's length and two numbers, 10 in all, matching
// OnRecHistoryBestList.
constexpr std::size_t kHistoryBytes = 2 + 4 * 2;

// Guards the array accesses at rank_type - 1; other values would fall outside the two lists.
bool validList(int rank_type) {
    return rank_type == 1 || rank_type == 2;
}

bool validStage(int stage) {
    return stage >= 1 && stage <= KuaFuLeiTaiModel::kStages;
}

double serverNow() {
    return GameModel::instance().getServerTimeStamp();
}

}  // namespace

void KuaFuLeiTaiModel::InitProtocol() {
    PacketDispatcher::register_protocol_callback(183, 119, &KuaFuLeiTaiModel::OnRecFightResult);
    PacketDispatcher::register_protocol_callback(183, 120, &KuaFuLeiTaiModel::OnRecRankInfo);
    PacketDispatcher::register_protocol_callback(183, 121, &KuaFuLeiTaiModel::OnRecZhuWeiNumInfo);
    PacketDispatcher::register_protocol_callback(183, 122, &KuaFuLeiTaiModel::OnRecMyZhuWeiInfo);
    PacketDispatcher::register_protocol_callback(183, 123, &KuaFuLeiTaiModel::OnRecEnemyInfo);
    PacketDispatcher::register_protocol_callback(183, 124, &KuaFuLeiTaiModel::OnRecViewInfo);
    PacketDispatcher::register_protocol_callback(183, 125, &KuaFuLeiTaiModel::OnRecHistoryBestList);
    PacketDispatcher::register_protocol_callback(183, 126, &KuaFuLeiTaiModel::OnRecNextFightInfo);
    PacketDispatcher::register_protocol_callback(183, 127, &KuaFuLeiTaiModel::OnRecTopFour);
    PacketDispatcher::register_protocol_callback(183, 128, &KuaFuLeiTaiModel::OnRecCanSaiZiGe);
}

// ---- requests ----

void KuaFuLeiTaiModel::RequestCompetitionInfo() {
    PacketDispatcher::send_protocol(183, 120);
}

void KuaFuLeiTaiModel::RequestZhuWei(int rank_type, int index, int player_index) {
    // From stage 4 on, the player's index goes out as it is and no bracket needs to be loaded.
    if (index >= 4) {
        PacketDispatcher::send_protocol(183, 121, {index, player_index});
        return;
    }
    if (!rank_info_ || !validStage(index) || !validList(rank_type)) return;
    // Both lists of a stage share one run of positions, the second following the first. If a list
    // holds 16, player 3 of list 2 is sent as 19. OnRecZhuWeiNumInfo undoes this, so the two must
    // change together.
    const int position = player_index + (rank_type - 1) * RankChangMaxCount[static_cast<std::size_t>(index - 1)];
    PacketDispatcher::send_protocol(183, 121, {index, position});
}

void KuaFuLeiTaiModel::RequestMyZhuWeiInfo() {
    PacketDispatcher::send_protocol(183, 122);
}

void KuaFuLeiTaiModel::RequestViewInfo() {
    PacketDispatcher::send_protocol(183, 124);
}

void KuaFuLeiTaiModel::RequestHistoryInfo(int rank_type) {
    PacketDispatcher::send_protocol(183, 125, {rank_type});
}

void KuaFuLeiTaiModel::RequestGetReward() {
    PacketDispatcher::send_protocol(183, 126);
}

void KuaFuLeiTaiModel::RequestTopFour() {
    PacketDispatcher::send_protocol(183, 127);
}

void KuaFuLeiTaiModel::RequestEnterWaitRoom() {
    PacketDispatcher::send_protocol(19, 1, {0});
    activitymodel::instance().reqEnterActivity(kActivityId);
}

// ---- handlers ----

void KuaFuLeiTaiModel::refreshRankWin() {
    // The window is refreshed just when it is found; the stored data waits for its next opening.
    if (auto win = KuaFuLeiTaiRankWin::find()) win->UpdateRankList();
}

void KuaFuLeiTaiModel::refreshHall() {
    ShenJieFengHuoModel::updateHallOn(ShenJieFengHuoIds::KuaFuLeiTai);
}

void KuaFuLeiTaiModel::OnRecFightResult(const ProtocolArgs& args) {
    auto& pack = args.pack();
    FightResult r;
    r.index = pack.readByte();
    r.result = pack.readByte();
    r.type = pack.readByte();
    auto& m = instance();
    m.fight_result_ = r;
    // In the fight scene the result is merely kept, and the overload without arguments can show it
    // later. Elsewhere its delay starts at once.
    if (SceneManager::instance().get_cur_scene() != m.GetFightSceneId()) m.ShowFightResultWin(r);
}

void KuaFuLeiTaiModel::OnRecRankInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int round = pack.readByte();
    const bool cheering = pack.readByte() == 1;
    // Filled completely before it replaces rank_info_, so readers do not meet a half-read bracket.
    std::array<StageLists, kLists> lists;
    for (std::size_t stage = 0; stage < static_cast<std::size_t>(kStages); ++stage) {
        const std::size_t c = pack.readCount<std::uint8_t>(kEntryBytes);
        for (std::size_t j = 1; j <= c; ++j) {
            Entry e;
            e.id = pack.readUInt();
            e.sex = pack.readInt();
            e.icon_id = pack.readInt();
            e.zhanli = pack.readInt();
            e.level = pack.readInt();
            e.name = pack.readString();
            e.zhuwei_num = pack.readInt();
            e.is_up = pack.readByte();
            // The first half goes to heaven; of an odd count earth gets the larger half.
            const bool heaven = static_cast<double>(j) < (static_cast<double>(c) + 1.0) / 2.0;
            // Index 0 is rank type 1. With c = 4 the limit is 2.5, so entries 1 and 2 go there and
            // 3 and 4 to the other list. With c = 5 it is 3, so 1 and 2 go there and 3 to 5 to the
            // other. A single entry goes to the second list.
            lists[heaven ? 0 : 1][stage].push_back(std::move(e));
        }
    }
    auto& m = instance();
    m.rank_info_ = std::move(lists);
    m.cur_competition_type_ = round;
    m.is_zhuwei_time_ = cheering;
    refreshRankWin();
    refreshHall();
}

void KuaFuLeiTaiModel::OnRecZhuWeiNumInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int stage = pack.readByte();
    const int position = pack.readByte();
    const std::int32_t count = pack.readInt();
    auto& m = instance();
    // Without a loaded bracket there is no entry to update; the count is dropped, and a later
    // bracket brings its own counts.
    if (!m.rank_info_ || !validStage(stage)) return;
    const int max = RankChangMaxCount[static_cast<std::size_t>(stage - 1)];
    const int list = position <= max ? 0 : 1;
    // With 16 places per list, position 16 is place 16 of the first list and 17 is place 1 of the
    // second.
    const int at = position <= max ? position : position - max;
    auto& entries = (*m.rank_info_)[static_cast<std::size_t>(list)][static_cast<std::size_t>(stage - 1)];
    // A stage may hold fewer entries than its maximum, so the place is checked against the real
    // size; 0 is refused too.
    if (at >= 1 && static_cast<std::size_t>(at) <= entries.size()) {
        entries[static_cast<std::size_t>(at - 1)].zhuwei_num = count;
    }
    refreshRankWin();
}

void KuaFuLeiTaiModel::OnRecMyZhuWeiInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    // This message brings a name and three model ids; the fight value and cheer count keep their
    // defaults.
    ShowPlayer p;
    p.name = pack.readString();
    p.equip_model_id = pack.readInt();
    p.fashion_model_id = pack.readInt();
    p.wing_model_id = pack.readInt();
    instance().my_zhuwei_info_ = std::move(p);
    refreshHall();
}

void KuaFuLeiTaiModel::OnRecEnemyInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int remaining = pack.readWord();
    const int total = pack.readWord();
    const int mine = pack.readByte();
    const int enemy = pack.readByte();
    auto win = PkWin::findOrOpen();
    if (!win) return;
    win->ShowWinPoints(mine, enemy);
    // Points won on both sides plus the round now running: 1 against 1 is round 3.
    win->ShowCurHuiHeText(mine + enemy + 1);
    win->ShowUpdateTimeValue(remaining);
    // With a total of 100 and 98 remaining, 2 seconds have passed, and a preparation of 5 leaves a
    // count of 3. Once the preparation time is over no count is started.
    const int elapsed = total - remaining;
    // A remainder above the total is the server's slip: the count is kept to its full length.
    if (elapsed < kPrepareSeconds) instance().Countdown(std::min(kPrepareSeconds, kPrepareSeconds - elapsed));
}

void KuaFuLeiTaiModel::OnRecViewInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    ViewInfo v;
    v.my_info.rank_type = pack.readByte();
    v.my_info.rank_value = pack.readByte();
    const std::size_t n = pack.readCount<std::uint8_t>(kShowBytes);
    for (std::size_t i = 0; i < n; ++i) {
        ShowPlayer p;
        p.name = pack.readString();
        p.equip_model_id = pack.readInt();
        p.fashion_model_id = pack.readInt();
        p.wing_model_id = pack.readInt();
        p.zhanli = pack.readInt();
        p.zhuwei_num = pack.readInt();
        v.best_info.push_back(std::move(p));
    }
    instance().view_info_ = std::move(v);
    refreshHall();
}

void KuaFuLeiTaiModel::OnRecHistoryBestList(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const std::size_t n = pack.readCount<std::uint16_t>(kHistoryBytes);
    std::vector<HistoryEntry> read;
    for (std::size_t i = 0; i < n; ++i) {
        HistoryEntry e;
        // The number follows the order of arrival and is given before the list is reversed, so
        // three entries are kept as 3, 2, 1.
        e.index = static_cast<int>(i + 1);
        e.name = pack.readString();
        e.zhuwei_num = pack.readInt();
        e.zhanli = pack.readInt();
        read.push_back(std::move(e));
    }
    instance().history_best_list_ = std::vector<HistoryEntry>(read.rbegin(), read.rend());
    if (auto win = LTSHistoryRankWin::find()) win->updateView();
}

void KuaFuLeiTaiModel::OnRecNextFightInfo(const ProtocolArgs& args) {
    auto& pack = args.pack();
    NextFight f;
    f.rank_type = pack.readByte();
    f.fight_type = pack.readByte();
    f.next_timestamp = pack.readInt();
    f.zhanli = pack.readInt();
    f.name = pack.readString();
    instance().next_fight_info_ = std::move(f);
    if (auto win = FbLeiTaiSaiInfoWin::find()) win->updateView();
}

void KuaFuLeiTaiModel::OnRecTopFour(const ProtocolArgs& args) {
    auto& pack = args.pack();
    std::array<std::vector<std::string>, kLists> names;
    for (auto& list : names) {
        // The least size of an element is 2 because each is a string, which takes at least its
        // length.
        const std::size_t n = pack.readCount<std::uint8_t>(2);
        for (std::size_t i = 0; i < n; ++i) list.push_back(pack.readString());
    }
    instance().top_four_info_ = std::move(names);
    refreshRankWin();
}

void KuaFuLeiTaiModel::OnRecCanSaiZiGe(const ProtocolArgs&) {
    auto& m = instance();
    // The packet's arrival is the whole message; nothing is read from it. The flag comes before
    // the reminder because ShowFightRemindAlert shows nothing to a non-participant.
    m.is_player_ = true;
    m.SetRedPointState(true);
    m.StartFightRemindDownCounter();
}

// ---- queries ----

const KuaFuLeiTaiModel::StageLists* KuaFuLeiTaiModel::GetRankInfo(int rank_type) const {
    if (!rank_info_ || !validList(rank_type)) return nullptr;
    return &(*rank_info_)[static_cast<std::size_t>(rank_type - 1)];
}

const std::vector<KuaFuLeiTaiModel::Entry>* KuaFuLeiTaiModel::GetRankList(int rank_type, int stage) const {
    const auto* lists = GetRankInfo(rank_type);
    if (!lists || !validStage(stage)) return nullptr;
    return &(*lists)[static_cast<std::size_t>(stage - 1)];
}

const std::vector<std::string>* KuaFuLeiTaiModel::GetTopFourInfo(int rank_type) const {
    if (!top_four_info_ || !validList(rank_type)) return nullptr;
    return &(*top_four_info_)[static_cast<std::size_t>(rank_type - 1)];
}

void KuaFuLeiTaiModel::ShowFightResultWin(const FightResult& result) {
    // The result is captured by value: fight_result_ may be replaced during the delay and is
    // emptied once the callback has run.
    resultCB_.start(kResultDelaySeconds, [this, result](float) {
        auto win = UIManager::instance().showWindowAs<LeiTaiSaiResultWin>(winnames::LeiTaiSaiResultWin);
        if (win) win->updateView(result);
        fight_result_.reset();
    });
}

void KuaFuLeiTaiModel::ShowFightResultWin() {
    if (fight_result_) ShowFightResultWin(*fight_result_);
}

void KuaFuLeiTaiModel::ShowFbPanel() {
    auto& ui = UIManager::instance();
    ui.showWindow(MainPanel::kWindowName);
    // MainPanel is shown first so that there is a panel to find here.
    if (auto hud = MainPanel::find()) hud->showOrHideUserWin(true);
    ui.showWindow(winnames::FbLeiTaiSaiInfoWin);
}

void KuaFuLeiTaiModel::SetActInfo(int state, std::int64_t start_timestamp) {
    act_state_ = state;
    act_start_timestamp_ = start_timestamp;
}

void KuaFuLeiTaiModel::SetRedPointState(bool on) {
    red_point_state_ = on;
    ShenJieFengHuoModel::instance().UpdateRedPoint();
}

// ---- the reminder ----

void KuaFuLeiTaiModel::StartFightRemindDownCounter() {
    auto hero = EntityManager::instance().get_player_avatar();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siShenJieFengHuo);
    if (!hero || hero->getLevel().value_or(0) < open.value_or(0)) return;
    if (!act_start_timestamp_) return;
    remindTimer_.stop();
    // Gives the first tick a value to compare with. Marks already behind do not fire: started at
    // 250 seconds left, a mark of 300 stays silent.
    remindLeft_ = static_cast<double>(*act_start_timestamp_) - serverNow();
    remindTimer_.start(1.0f, [this](float) {
        if (!act_start_timestamp_) {
            remindTimer_.stop();
            return;
        }
        const double before = remindLeft_;
        // Worked out anew from the start time and server time instead of counting ticks, so late
        // ticks do not add up and a changed start time is followed.
        remindLeft_ = static_cast<double>(*act_start_timestamp_) - serverNow();
        if (remindLeft_ <= 0) {
            remindTimer_.stop();
            return;
        }
        for (int at : GetRemindTimeCfg()) {
            // Fires on the tick that crosses the mark: from 300.4 to 299.4 passes 300 once. A test
            // for equality could miss it, since a tick need not land on the mark.
            if (before > at && remindLeft_ <= at) {
                // A player already in the waiting room needs no invitation; the mark still counts
                // as passed.
                if (SceneManager::instance().get_cur_fuben() != GetWaitFBId()) {
                    ShowFightRemindAlert(Utils::formatTime(std::ceil(remindLeft_)));
                }
                // At most one alert per tick, even if a long pause crossed several marks; the
                // first in the configured order wins.
                break;
            }
        }
    });
}

void KuaFuLeiTaiModel::StopFightRemindDownCounter() {
    remindTimer_.stop();
}

void KuaFuLeiTaiModel::goToWaitRoom() {
    // Both the confirm button and the expired count lead here. Stopping the count first keeps it
    // from entering a second time after a click.
    autoGoTimer_.stop();
    FubenModel::instance().CheckTeamAndShowDialog([] { instance().RequestEnterWaitRoom(); });
}

void KuaFuLeiTaiModel::ShowFightRemindAlert(const std::string& remain_time) {
    if (!is_player_) return;
    autoGoTimer_.stop();
    // A new mark replaces the previous alert, so two popups and two counts never run side by side.
    // alert_ is a weak reference and does not keep a popup alive.
    if (auto old = alert_.lock()) old->destroy();
    auto popup = Popup::create(fmt::format(fmt::runtime(kRemindText), remain_time), [] { instance().goToWaitRoom(); },
                               2, {fmt::format(fmt::runtime(kGoCaption), static_cast<int>(kAutoGoSeconds)), "取消"},
                               std::string("提示"), kRemindWidth);
    if (!popup) return;
    // Without this, a player who declined would still be taken to the waiting room when the count
    // ran out.
    popup->setCancelBtnClickedCallback([] { instance().autoGoTimer_.stop(); });
    alert_ = popup;
    autoGoClock_.start(kAutoGoSeconds);
    autoGoTimer_.start(1.0f, [this](float) {
        const auto left = autoGoClock_.tick();
        auto alert = alert_.lock();
        // While time is left just the caption changes, rounded up so that 9.2 seconds read 10. No
        // value or zero ends the count and goes on to entering.
        if (left && *left > 0) {
            if (alert && alert->isOpen() && alert->confirmBtn()) {
                alert->confirmBtn()->setTitleText(fmt::format(fmt::runtime(kGoCaption), static_cast<int>(std::ceil(*left))));
            }
            return;
        }
        if (alert && alert->isOpen()) alert->destroy();
        goToWaitRoom();
    });
}

void KuaFuLeiTaiModel::Countdown(int seconds) {
    auto win = PkWin::findOrOpen();
    if (win) win->startPrevDownCountTimer(seconds);
}

// Decides in order: no data, a filled last stage or an empty first stage is not locked; a first
// stage with too few entries, or with one at level 0, is.
bool KuaFuLeiTaiModel::GetIsRankLock(int rank_type) const {
    const auto* lists = GetRankInfo(rank_type);
    if (!lists) return false;
    if (!(*lists)[kStages - 1].empty()) return false;
    const auto& first = (*lists)[0];
    if (first.empty()) return false;
    if (first.size() < static_cast<std::size_t>(RankChangMaxCount[0])) return true;
    for (const auto& e : first) {
        if (e.level == 0) return true;
    }
    return false;
}

// The two last indexes settle places 1 to 4: index 5 gives 1 or 2, index 4 gives 3 or 4, winner
// first. Earlier rounds give no rank.
std::optional<int> KuaFuLeiTaiModel::GetMyRank(const FightResult& result) {
    const bool won = result.result == 1;
    if (result.index == 5) return won ? 1 : 2;
    if (result.index == 4) return won ? 3 : 4;
    return std::nullopt;
}

std::vector<RingRewardRow> KuaFuLeiTaiModel::GetDisplayRewardList(int rank_type) {
    // A copy, because the extra rewards are appended for display and the table must keep its own
    // awards.
    std::vector<RingRewardRow> rows = CrossContestConfig::ringRewards(rank_type);
    for (auto& row : rows) row.award.insert(row.award.end(), row.extraRewardDisplay.begin(), row.extraRewardDisplay.end());
    return rows;
}

std::optional<RingRewardRow> KuaFuLeiTaiModel::GetCurRewardDisplayCfg(const FightResult& result) {
    int row = 0;
    switch (result.index) {
        case 4:
        case 5: row = 1; break;
        case 3: row = 3; break;
        case 2: row = 4; break;
        case 1: row = 5; break;
        default: return std::nullopt;
    }
    // Rows run from best to worst, so a loss takes the next one: index 3 gives row 3 when won and
    // row 4 when lost, the same row as a win at index 2.
    if (result.result != 1) ++row;
    const auto rows = GetDisplayRewardList(result.type);
    // row counts from 1, so it may equal the size; a table with fewer rows gives no reward to
    // show.
    if (static_cast<std::size_t>(row) > rows.size()) return std::nullopt;
    return rows[static_cast<std::size_t>(row - 1)];
}

// rank counts from 1 and picks the row at rank - 1. A rank outside the table gives 0, which
// callers have to take as no id.
int KuaFuLeiTaiModel::GetRewardChengHaoId(int rank_type, int rank) {
    const auto& rows = CrossContestConfig::ringRewards(rank_type);
    if (rank < 1 || static_cast<std::size_t>(rank) > rows.size()) return 0;
    return rows[static_cast<std::size_t>(rank - 1)].chenghaoId;
}

int KuaFuLeiTaiModel::GetRewardFashionId(int rank_type, int rank) {
    const auto& rows = CrossContestConfig::ringRewards(rank_type);
    // The same limits as in GetRewardChengHaoId, so both give 0 for the same ranks.
    if (rank < 1 || static_cast<std::size_t>(rank) > rows.size()) return 0;
    return rows[static_cast<std::size_t>(rank - 1)].fahsionId;
}

void KuaFuLeiTaiModel::OpenWin() {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuLeiTai);
}

// Ends what could still act by itself: both timers, the open alert and the delayed result. The
// records stay; clearRecords drops them.
void KuaFuLeiTaiModel::fini() {
    remindTimer_.stop();
    autoGoTimer_.stop();
    if (auto alert = alert_.lock()) alert->destroy();
    alert_.reset();
    resultCB_.cancel();
}

void KuaFuLeiTaiModel::clearRecords() {
    // Stopped first, so that no pending callback works on records that are being emptied.
    fini();
    rank_info_.reset();
    cur_competition_type_.reset();
    is_zhuwei_time_ = false;
    view_info_.reset();
    my_zhuwei_info_.reset();
    history_best_list_.reset();
    next_fight_info_.reset();
    top_four_info_.reset();
    fight_result_.reset();
    act_state_.reset();
    act_start_timestamp_.reset();
    // Set directly and not through SetRedPointState, so clearing does not call for a red point
    // update.
    red_point_state_ = false;
    is_player_ = false;
}
