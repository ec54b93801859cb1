// The wanted board, the revenge and capture counters, the revenge recovery
// countdown and the friend fight's start and result: the board half of
// FriendModel.
#include <algorithm>
#include <cstdio>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a wanted row: the fixed fields and four empty strings.
constexpr std::size_t kWantedBytes(bool wideIcon) {
    // The sum follows the field order of readWanted: 26 bytes for everything but the icon, so 28
    // with a two-byte icon and 30 with a four-byte one. readCount checks the announced number of
    // rows against it, so a field added to readWanted has to be added here too.
    return 4 + 2 + 4 + 2 + 4 + 2 + 2 + 4 + 1 + 1 + (wideIcon ? 4 : 2);
}

// HH:MM:SS of a time of day: the seconds taken modulo one day, 00:00:00
// for a negative value.
std::string friendTimeOfDay(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Whole days drop out, so 90061 seconds show as 01:01:01. It also keeps the hours at 23 or
    // less, so the text always fits the buffer.
    seconds %= 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace

// The reads must stay in wire order. Only the icon differs between the messages: repWantBoard
// reads it as two bytes, repWantAdded as four.
WantedRow FriendModel::readWanted(native::NetPacket& p, bool wideIcon) {
    WantedRow r;
    r.killId = p.readInt();
    r.killName = p.readString();
    r.killLevel = p.readInt();
    r.guildName = p.readString();
    r.publicId = p.readInt();
    r.publicName = p.readString();
    r.arrestName = p.readString();
    r.escapeTime = p.readInt();
    r.state = p.readChar();
    r.sex = p.readChar();
    r.iconId = wideIcon ? p.readInt() : p.readShort();
    return r;
}

// ---- requests ----

void FriendModel::requestPublishArrest(int type, std::int64_t killId, std::int64_t publicId) {
    PacketDispatcher::send_protocol(kSys, 16, {type, killId, publicId});
}

void FriendModel::requestCaptureArrest(std::int64_t killId, std::int64_t publicId) {
    PacketDispatcher::send_protocol(kSys, 17, {killId, publicId});
}

void FriendModel::requestPKArrest(std::int64_t enemyId) {
    PacketDispatcher::send_protocol(kSys, 18, {enemyId});
    // The fight is counted at once, without waiting for a reply; the next setfuchouNumber
    // overwrites the result. A counter that was never set stays absent.
    if (kept_.fuchouNumber) --*kept_.fuchouNumber;
}

void FriendModel::requestOpenWantedWin() {
    PacketDispatcher::send_protocol(kSys, 19);
}

void FriendModel::requestUpdateWantData(std::int64_t killId, std::int64_t publicId) {
    PacketDispatcher::send_protocol(kSys, 24, {killId, publicId});
}

void FriendModel::requestCountdownWin() {
    PacketDispatcher::send_protocol(kSys, 25);
}

void FriendModel::requestExitFbWin() {
    PacketDispatcher::send_protocol(kSys, 27);
    UIManager::instance().hide_window(winnames::countDownWin);
}

void FriendModel::requestFuchouData() {
    PacketDispatcher::send_protocol(kSys, 29);
}

// ---- counters ----

void FriendModel::setfuchouNumber(int used) {
    // A negative count is treated as no fights used, so the number left never exceeds the maximum.
    // With a maximum of 5, -1 gives 5, 2 gives 3 and 7 gives -2.
    kept_.fuchouNumber = FriendConfig::settings().maxFuchouTimes - std::max(used, 0);
}

void FriendModel::setZhuapuCishu(int used) {
    kept_.zhuapuCishu = FriendConfig::settings().maxZhuapuTimes - used;
}

void FriendModel::repFuchou(int used, std::int64_t seconds) {
    setfuchouNumber(used);
    kept_.fuchouTime = seconds;
    // Stopped before the window is told, because updatefuchouTime ignores a call while a countdown
    // runs and the old one would go on from the old time.
    downCountTimer_.stop();
    // The cast gives null when the window is not found or is no FriendViews. The window receives
    // the fights used, not the fights left.
    if (auto v = std::dynamic_pointer_cast<FriendViews>(UIManager::instance().find_window(winnames::enemywin))) {
        v->updatefuchouCishu(used);
    }
}

std::string FriendModel::timeOfDay(std::int64_t seconds) {
    return friendTimeOfDay(seconds);
}

void FriendModel::updatefuchouTime(engine::TextPtr label, std::int64_t seconds) {
    if (!label || !downCountTimer_.isIdle()) return;
    label->setString(friendTimeOfDay(seconds));
    // Held weakly so that the timer does not keep the label alive; the tick stops the countdown
    // once the label or the enemy window is gone.
    std::weak_ptr<engine::Text> weak = label;
    // The remaining time and the last reading live on the heap because they must change from tick
    // to tick, while the lambda's own captures are const.
    auto left = std::make_shared<double>(static_cast<double>(seconds));
    auto last = std::make_shared<double>(steadyNow());
    downCountTimer_.start(1.0f, [this, weak, left, last](float) {
        auto text = weak.lock();
        if (!UIManager::instance().find_window(winnames::enemywin) || !text) {
            downCountTimer_.stop();
            return;
        }
        // Measuring the real gap keeps late ticks from slowing the countdown: with 10 seconds
        // left, a tick after 1.5 seconds leaves 8.5 and shows 00:00:08.
        const double t = steadyNow();
        *left -= t - *last;
        *last = t;
        text->setString(friendTimeOfDay(static_cast<std::int64_t>(*left > 0 ? *left : 0)));
        // A countdown started with 0 seconds also ends here, on its first tick. Stopping leaves
        // the timer idle, so updatefuchouTime can start again.
        if (*left <= 0) {
            downCountTimer_.stop();
            requestFuchouData();
        }
    });
}

// ---- the board ----

void FriendModel::setFirstShowWinTime() {
    stay_.firstTime = now();
}

void FriendModel::setShowTime() {
    stay_.showTime = now();
    // Must follow the assignment above, since the ageing is the distance from firstTime to
    // showTime.
    resetEscapeTime();
}

void FriendModel::resetEscapeTime() {
    if (!stay_.wantList || !stay_.showTime || !stay_.firstTime) return;
    // A clock set back gives 0 rather than lengthening the rows. With firstTime 1000 and showTime
    // 1030, a row of 300 seconds drops to 270; shown again at 1040, it loses only 10 more.
    const std::int64_t d = std::max<std::int64_t>(*stay_.showTime - *stay_.firstTime, 0);
    for (auto& row : *stay_.wantList) row.escapeTime -= d;
    // The rows now count from showTime: a later ageing subtracts only what
    // passed since, never the same seconds twice.
    stay_.firstTime = stay_.showTime;
}

bool FriendModel::insertWantList(const WantedRow& row) {
    // An absent list is created, so one added row is enough to make the board present. A duplicate
    // pair leaves the stored row as it was, its state and time included.
    if (!stay_.wantList) stay_.wantList.emplace();
    for (const auto& r : *stay_.wantList) {
        if (r.killId == row.killId && r.publicId == row.publicId) return false;
    }
    stay_.wantList->push_back(row);
    return true;
}

void FriendModel::repWantBoard(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(kWantedBytes(false));
    WantList rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rows.push_back(readWanted(p, false));
    // Set together with the new rows, after the last read: it is the moment from which
    // resetEscapeTime ages their times.
    setFirstShowWinTime();
    stay_.wantList = std::move(rows);
}

void FriendModel::repWantAdded(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint16_t>(kWantedBytes(true));
    WantList rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rows.push_back(readWanted(p, true));
    const std::int64_t me = heroId();
    for (const auto& row : rows) {
        insertWantList(row);
        if (!heroPresent()) continue;
        const bool mine = row.publicId == me;
        // News is the hero's own notice not yet published, or someone else's that is published.
        // This loop only raises the flag, and does so even if insertWantList refused the row as a
        // duplicate.
        if ((mine && row.state == 0) || (!mine && row.state == 1)) kept_.needZhuapu = 1;
    }
    refresh(winnames::enemywin, &FriendViews::updateWantView);
    checkRed();
}

void FriendModel::repWantChanged(std::int64_t killId, std::int64_t publicId, int state, std::int64_t seconds) {
    if (stay_.wantList) {
        for (auto& row : *stay_.wantList) {
            if (row.killId == killId && row.publicId == publicId) {
                row.state = state;
                row.escapeTime = seconds;
            }
        }
    }
    // The flag follows the message even when no stored row matched. Publishing the hero's own
    // notice clears it; states 2 and 3, and another's state 0, leave it alone. It has to be
    // settled before checkRed runs.
    if (heroPresent()) {
        const bool mine = publicId == heroId();
        if (mine && state == 0) {
            kept_.needZhuapu = 1;
        } else if (mine && state == 1) {
            kept_.needZhuapu = 0;
        } else if (!mine && state == 1) {
            kept_.needZhuapu = 1;
        }
    }
    checkRed();
    refresh(winnames::enemywin, &FriendViews::updateWantView);
}

void FriendModel::repWantRefreshed(std::int64_t killId, std::int64_t publicId, std::int64_t seconds) {
    if (stay_.wantList) {
        for (auto& row : *stay_.wantList) {
            if (row.killId == killId && row.publicId == publicId) {
                // A refreshed notice counts as published whatever its state was before. Unlike
                // repWantChanged, this leaves needZhuapu and the red dot untouched.
                row.state = 1;
                row.escapeTime = seconds;
            }
        }
    }
    refresh(winnames::enemywin, &FriendViews::updateWantView);
}

void FriendModel::repKilled(const std::string& killerName, std::int64_t killerId) {
    WantedRow row;
    row.killId = killerId;
    row.killName = killerName;
    auto& ui = UIManager::instance();
    // Shown first so that the lookup below can find it. The row carries only the killer's id and
    // name; the rest keeps its defaults, such as state 0.
    ui.showWindow(winnames::enemy_wanted);
    if (auto v = std::dynamic_pointer_cast<FriendViews>(ui.find_window(winnames::enemy_wanted))) v->initWantedView(row);
}

// ---- the fight ----

void FriendModel::Countdown() {
    auto& ui = UIManager::instance();
    // Once the enemy window can no longer be found, a running recovery countdown stops itself at
    // its next tick.
    if (ui.find_window(winnames::enemywin)) ui.hide_window(winnames::enemywin);
    requestCountdownWin();
    ui.showWindow(pkModel::kWindowName);
    ui.hide_window(winnames::battleInfoNode);
    MenuItemWin::closeSelf();
}

void FriendModel::repFightResult(int result, std::uint32_t coins) {
    // Result 0 is a loss (shown as 2), anything else a win (1); the award is
    // the coins the message carries (award type 5, id 1).
    ResultWin::openFriendShipResult({{5, 1, coins}}, result == 0 ? 2 : 1, coins);
}
