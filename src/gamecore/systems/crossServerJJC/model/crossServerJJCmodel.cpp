/*
 * Sends the arena's requests on system 183 and turns the replies into model state and screen
 * updates. The handlers store player data, own rank and rank rows in the singleton first and look
 * up the open tab afterwards, so a reply that finds no tab still leaves its data behind. The
 * fight's result and time go to the result window and the duel HUD instead. Tier lookups read the
 * configuration table and return pointers into it, and the tab uses them to name tiers and draw
 * progress.
 */
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/crossServerJJC/view/crossServerJJCWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a rank row: nine 32-bit numbers, a string's length, the score and the flag.
constexpr std::size_t kRankRowBytes = 9 * 4 + 2 + 4 + 1;

}  // namespace

// Sub ids 104 to 108 are also the ones the request methods send, so a request and its reply share
// a number. 109 and 110 are only received here.
void crossServerJJCmodel::initCrossServerJJCmodelProtocol() {
    PacketDispatcher::register_protocol_callback(183, 104, &crossServerJJCmodel::onMatchReply);
    PacketDispatcher::register_protocol_callback(183, 105, &crossServerJJCmodel::onPlayerData);
    PacketDispatcher::register_protocol_callback(183, 106, &crossServerJJCmodel::onRankPage);
    PacketDispatcher::register_protocol_callback(183, 107, &crossServerJJCmodel::onRankReward);
    PacketDispatcher::register_protocol_callback(183, 108, &crossServerJJCmodel::onFixedReward);
    PacketDispatcher::register_protocol_callback(183, 109, &crossServerJJCmodel::onFightResult);
    PacketDispatcher::register_protocol_callback(183, 110, &crossServerJJCmodel::onFightTime);
}

// Gives null when the hall is closed, when another page is selected or when the selected layer is
// of another type, so callers must test the result. Look it up again for each use instead of
// keeping it, since the player can switch pages between messages.
crossServerJJCWin* crossServerJJCmodel::currentTab() {
    auto hall = ShenJieFengHuoWin::find();
    if (!hall || hall->GetCurSelectId() != ShenJieFengHuoIds::KuaFuJingJi) return nullptr;
    return dynamic_cast<crossServerJJCWin*>(hall->GetCurSelectLayer());
}

// Opens the hall on the arena page, then asks for the data. The tab's constructor calls enterWin
// as well, so a tab built by another route also gets its data.
void crossServerJJCmodel::enter() {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuJingJi);
    instance().enterWin();
}

bool crossServerJJCmodel::enterCheckWin() {
    enter();
    return true;
}

// Both replies arrive later, through onPlayerData and onRankPage. The true returned here says only
// that the requests were issued.
bool crossServerJJCmodel::enterWin() {
    requestleafXianmoWin();
    requestRankData(1);
    return true;
}

void crossServerJJCmodel::Countdown() {
    if (!PkWin::find()) UIManager::instance().showWindow(PkWin::kWindowName);
}

void crossServerJJCmodel::updateBtnState(bool isOpen) {
    if (auto tab = currentTab()) tab->updateBtnState(isOpen);
}

// Binary search for the tier holding a score, returned with its place counted from 1. The rows
// must ascend without overlapping. With ranges 0-99, 100-199 and 200-299, score 150 starts at low
// 1, high 3, mid 2 and returns place 2. An empty table, a score below the first row or one in a
// gap gives nullopt.
std::optional<std::pair<int, const CrossArenaTier*>> crossServerJJCmodel::GetRankConf(std::int64_t score) const {
    const auto& rows = CrossContestConfig::crossArena().rank;
    const int n = static_cast<int>(rows.size());
    if (n == 0) return std::nullopt;
    // Scores beyond the table stay in the top tier: with a last max of 299, a score of 5000 still
    // returns the last row.
    if (score >= rows.back().max) return std::make_pair(n, &rows.back());
    int low = 1;
    int high = n;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        // low, high and mid are places counted from 1, hence the minus one for the index.
        const auto& row = rows[static_cast<std::size_t>(mid - 1)];
        if (row.min <= score && score <= row.max) return std::make_pair(mid, &row);
        if (score < row.min) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    return std::nullopt;
}

std::vector<const CrossArenaTier*> crossServerJJCmodel::GetDuanweiData(int group) const {
    std::vector<const CrossArenaTier*> out;
    for (const auto& row : CrossContestConfig::crossArena().rank) {
        // Stopping early relies on the rows being ordered by group; a row of the wanted group
        // placed after a higher one would be left out.
        if (row.group > group) break;
        if (row.group == group) out.push_back(&row);
    }
    return out;
}

// Overwrites the front of the stored states and grows the list if needed, but does not shrink it:
// {2, 1, 0} updated with {2, 2} becomes {2, 2, 0}.
void crossServerJJCmodel::updateMyRank(const std::vector<int>& states) {
    if (!playerData_) return;
    auto& data = playerData_->data;
    if (data.size() < states.size()) data.resize(states.size(), 0);
    std::copy(states.begin(), states.end(), data.begin());
}

// The tab passes 1 to start matching and -1 to leave it, both on a cancel press and when its
// countdown runs out.
void crossServerJJCmodel::requestEnterXianmoWin(int flag) {
    PacketDispatcher::send_protocol(183, 104, {flag});
}

void crossServerJJCmodel::requestleafXianmoWin() {
    PacketDispatcher::send_protocol(183, 105);
}

void crossServerJJCmodel::requestRankData(int page) {
    PacketDispatcher::send_protocol(183, 106, {page});
}

void crossServerJJCmodel::requestRankReward() {
    PacketDispatcher::send_protocol(183, 107);
}

void crossServerJJCmodel::requestGetFixedReward(int winNum) {
    PacketDispatcher::send_protocol(183, 108, {winNum});
}

// Only a first argument of 0 takes the matching panel down; with another value the panel and its
// countdown go on.
void crossServerJJCmodel::onMatchReply(const ProtocolArgs& args) {
    if (args.asInt(0) != 0) return;
    if (auto tab = currentTab()) tab->hidePipeiWin();
}

// Each read moves the pack forward, so the order of these lines is the message's layout and must
// not change. The record is filled locally and stored whole before the tab redraws from the model.
void crossServerJJCmodel::onPlayerData(const ProtocolArgs& args) {
    auto& pack = args.pack();
    PlayerData d;
    // Read as signed, because the tab takes a negative value to mean there is no earlier tier to
    // show.
    d.oldJifen = pack.readInt();
    d.nowJifen = pack.readUInt();
    d.havePkNumber = pack.readWord();
    d.haveWinNumber = pack.readWord();
    d.douhunNumber = pack.readInt();
    d.state = pack.readByte();
    const std::size_t n = pack.readCount<std::uint8_t>(1);
    for (std::size_t i = 0; i < n; ++i) d.data.push_back(pack.readByte());
    instance().playerData_ = std::move(d);
    if (auto tab = currentTab()) tab->updateView();
}

void crossServerJJCmodel::onRankPage(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const int myRank = pack.readWord();
    const int maxPage = pack.readByte();
    const int nowPage = pack.readByte();
    // The count takes one byte. The argument is the least size of a row, since the name makes rows
    // vary in length.
    const std::size_t n = pack.readCount<std::uint8_t>(kRankRowBytes);
    std::vector<RankRow> rows;
    for (std::size_t i = 0; i < n; ++i) {
        RankRow r;
        r.id = pack.readInt();
        r.name = pack.readString();
        r.fight = pack.readInt();
        r.level = pack.readInt();
        r.model = pack.readInt();
        r.weapon = pack.readInt();
        r.wing = pack.readInt();
        r.titleLevel = pack.readInt();
        r.vip = pack.readInt();
        r.score = pack.readUInt();
        r.isLocal = pack.readByte();
        rows.push_back(std::move(r));
    }
    // Own rank is stored before the tab is called, because updateRankListview reads it back from
    // the model instead of receiving it.
    auto& m = instance();
    m.myRank_ = myRank;
    m.pageData_ = std::move(rows);
    if (auto tab = currentTab()) tab->updateRankListview(m.pageData_, nowPage, maxPage);
}

void crossServerJJCmodel::onRankReward(const ProtocolArgs&) {}

void crossServerJJCmodel::onFixedReward(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const std::size_t n = pack.readCount<std::uint8_t>(1);
    std::vector<int> states;
    for (std::size_t i = 0; i < n; ++i) states.push_back(pack.readByte());
    auto& m = instance();
    // The states belong to a player record, so without one they are dropped and the tab is not
    // redrawn.
    if (!m.playerData_) return;
    m.updateMyRank(states);
    if (auto tab = currentTab()) tab->updateView();
}

// Wraps the honour gained in a single award record, so the result window receives it as a list of
// awards like other rewards.
void crossServerJJCmodel::onFightResult(const ProtocolArgs& args) {
    const int result = args.asInt(0);
    std::string name = args.asString(1);
    const int score = args.asInt(2);
    const int honour = args.asInt(3);
    AwardRecord honourAward;
    honourAward.type = kHonourAward;
    honourAward.id = 1;
    honourAward.count = honour;
    ResultWin::openCrossJJCResult({honourAward}, result, std::move(name), score);
}

void crossServerJJCmodel::onFightTime(const ProtocolArgs& args) {
    const int seconds = args.asInt(0);
    auto win = PkWin::findOrOpen();
    // The HUD may have to be opened by this very message, and the time is shown only if a window
    // came back.
    if (win) win->ShowUpdateTimeValue(seconds);
}
