/*
 * Holds the welfare state that server messages deliver and turns it into claim answers, red dots
 * and one award sound. The sign-in, online, level and seven-day handlers store their values before
 * they refresh the hall, so a page that redraws reads the new state. Between messages the online
 * seconds are counted on locally by a one-second timer. An award claim raises needSound_, and the
 * next handler that calls playGetSound plays the sound and drops the flag. Offline data is one
 * struct filled by two separate messages, each of which must leave the other's fields alone.
 */
#include "gamecore/systems/fuli/model/FuliModel.h"

#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/fuli/view/FuliViews.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/VIPModel.h"
#include "outside/YunYingModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

namespace {

// The boss gifts use the same system number: shouLingLiBaoModel.cpp takes sub-numbers 10 and 11,
// so they are not free for use here.
constexpr int kSys = 150;
constexpr int kOfflineSys = 26;
// The last day on which the server-opening events keep their HUD buttons.
constexpr int kOpeningDays = 7;
// The least bytes of an offline item row: id and count.
constexpr std::size_t kOfflineItemBytes = 8;
const engine::Color3B kUsableTitle{110, 46, 10};
const engine::Color3B kGreyTitle{65, 65, 70};

// Looks the window up by name on every call instead of keeping a pointer, so the model holds no
// hall alive. A null result is what makes the hall hooks do nothing while the hall is closed.
std::shared_ptr<FuliHallViews> hall() {
    return std::dynamic_pointer_cast<FuliHallViews>(UIManager::instance().find_window(FuliHallViews::kWindowName));
}

// Empty both without an avatar and when the avatar has no level yet; isCanGetLevelAward treats the
// two alike.
std::optional<int> heroLevel() {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return std::nullopt;
    return hero->getLevel();
}

}  // namespace

FuliModel::FuliModel() = default;
// Defined here because the header only declares Timer, and destroying the unique_ptr needs the
// complete type.
FuliModel::~FuliModel() = default;

void FuliModel::setButtonState(engine::Widget& button, bool enabled) {
    // A claimed row hides its button, so a later change back to usable or greyed has to show it
    // again.
    button.setVisible(true);
    button.setEnabled(enabled);
    button.setTouchEnabled(enabled);
    button.setBright(enabled);
    // A button without a disabled image draws greyed.
    engineUIHelper::setIsGray(!enabled, &button);
    // Callers may pass any widget; the title colour applies only to a real Button, and the rest of
    // the look to all.
    if (auto* b = dynamic_cast<engine::Button*>(&button)) b->setTitleColor(enabled ? kUsableTitle : kGreyTitle);
}

// ---- registration, start and reset ----

void FuliModel::init_fuli_cc() {
    auto on = [](int sys, int sub, ProtocolHandler h) {
        PacketDispatcher::register_protocol_callback(sys, sub, std::move(h));
    };
    on(kSys, 1, [this](const ProtocolArgs& a) { onSignState(a); });
    on(kSys, 2, [this](const ProtocolArgs& a) { onOnlineTime(a); });
    // This answer stores nothing; the claimed bits of the online awards come with (150, 2).
    on(kSys, 3, [this](const ProtocolArgs&) { playGetSound(); });
    on(kSys, 4, [this](const ProtocolArgs& a) { onLevelAwards(a); });
    on(kSys, 6, [this](const ProtocolArgs& a) { onSevenDay(a); });
    // The answer changes no state. A sound left pending by requestGetSignMonthAward stays pending
    // until another handler plays it.
    on(kSys, 7, [](const ProtocolArgs&) {});
    on(kOfflineSys, 119, [this](const ProtocolArgs& a) { onOfflineTime(a); });
    // Takes the raw packet, because the item list in it has a variable length and must be read in
    // sequence.
    on(kOfflineSys, 120, [this](const ProtocolArgs& a) { onOfflineResult(a.pack()); });
}

void FuliModel::init() {
    requestGetOnlineData();
    requestGetBackData();
}

void FuliModel::fini() {
    // Stopped before it is released, so no tick goes on counting for state that is being emptied.
    if (onlineTimer_) onlineTimer_->stop();
    onlineTimer_.reset();
    serverOpenDay_.reset();
    sign_.reset();
    onlineSecond_.reset();
    onlineGetflag_.reset();
    levelAwardFlag_.reset();
    seven_.reset();
    offline_ = OfflineInfo{};
}

// ---- requests ----

void FuliModel::requestSign() {
    PacketDispatcher::send_protocol(kSys, 1);
}

void FuliModel::requestGetOnlineData() {
    PacketDispatcher::send_protocol(kSys, 2);
}

void FuliModel::requestOnlineAward(int index) {
    // Raised before the send, so the flag is already up whenever the answer is handled.
    claimSent();
    PacketDispatcher::send_protocol(kSys, 3, {index});
}

// The index counts from 1, as LevelAwardLayer numbers its items and as the claimed bits are
// numbered.
void FuliModel::requestLevelAward(int index) {
    claimSent();
    PacketDispatcher::send_protocol(kSys, 4, {index});
}

// What comes back is the seven-day login data: onSevenDay is the handler of (150, 6).
void FuliModel::requestGetBackData() {
    PacketDispatcher::send_protocol(kSys, 6);
}

void FuliModel::requestGetSignMonthAward(int index) {
    claimSent();
    PacketDispatcher::send_protocol(kSys, 7, {index});
}

void FuliModel::requestSevenDayAward(int index) {
    claimSent();
    PacketDispatcher::send_protocol(kSys, 9, {index});
}

// Keeps nothing locally; offline_.isEnabled changes when (26, 119) next arrives.
void FuliModel::reqStartOfflineAutofight(int flag) {
    PacketDispatcher::send_protocol(kOfflineSys, 118, {flag});
}

void FuliModel::reqLeftTime() {
    PacketDispatcher::send_protocol(kOfflineSys, 119);
}

// ---- handlers ----

void FuliModel::onSignState(const ProtocolArgs& a) {
    SignData s;
    s.signDayCount = a.asInt(0);
    s.signGetCount = a.asInt(1);
    s.monthFlag = static_cast<std::int32_t>(a.asInt(2));
    s.serverOpenDay = a.asInt(3);
    // The sign state carries the day without the server-opening buttons' removal.
    serverOpenDay_ = s.serverOpenDay;
    sign_ = s;
    const auto& days = FuLiConfig::getAllSignConf();
    // This is only logged and the state is kept; isCanSign checks the range itself before it reads
    // a row.
    if (s.signDayCount > static_cast<int>(days.size())) {
        Log::logInfo("FuliModel: sign day without a sign-in row", s.signDayCount);
    }
    updateWin();
    // sign_ is already replaced at this point, so an open box window that is told of the success
    // can read the new month flags.
    if (auto box = std::dynamic_pointer_cast<BoxTipsViews>(UIManager::instance().find_window(BoxTipsViews::kWindowName))) {
        box->onGetSuccess();
    }
    playGetSound();
}

void FuliModel::onOnlineTime(const ProtocolArgs& a) {
    onlineSecond_ = a.asInt(0);
    onlineGetflag_ = a.asInt(1);
    // Every message restarts the count from the server's seconds. The old timer is stopped once
    // the new one has started, so a single timer goes on and the count does not rise twice a
    // second.
    auto next = std::make_unique<Timer>();
    next->start(1.0f, [this](float) {
        if (!onlineSecond_) {
            if (onlineTimer_) onlineTimer_->stop();
            onlineTimer_.reset();
            return;
        }
        *onlineSecond_ += 1;
        onTick(*onlineSecond_);
        // Checked after the increment, so the dot comes on in the very tick that reaches a row's
        // time, without a server message. While an award waits, the dot is set again each second.
        if (isCanGetOnlineAward()) showOnlineRedPoint();
    });
    if (onlineTimer_) onlineTimer_->stop();
    onlineTimer_ = std::move(next);
    updateWin();
}

void FuliModel::onLevelAwards(const ProtocolArgs& a) {
    levelAwardFlag_ = static_cast<std::int32_t>(a.asInt(0));
    updateWin();
    playGetSound();
}

void FuliModel::onSevenDay(const ProtocolArgs& a) {
    seven_ = SevenDayData{a.asInt(0), static_cast<std::int32_t>(a.asInt(1))};
    updateWin();
    showSevenLoginBtn();
    // No handler is registered for (150, 9), so a seven-day claim gets its sound from the next
    // message that calls playGetSound, such as this one.
    playGetSound();
}

void FuliModel::onOfflineTime(const ProtocolArgs& a) {
    // Writes two fields in place, so an offline result that came earlier survives.
    offline_.leftTime = a.asInt(0);
    offline_.isEnabled = a.asInt(1);
    if (auto h = hall()) h->update();
}

void FuliModel::onOfflineResult(native::NetPacket& p) {
    // Everything is read in wire order into a local and moved over at the end; a message that
    // fails part-way leaves offline_ as it was.
    OfflineInfo next;
    next.exp = p.readInt();
    next.oldlv = p.readInt();
    next.newlv = p.readInt();
    next.time = p.readInt();
    // A count the bytes left cannot hold fails the whole message before anything is kept.
    const std::size_t n = p.readCount<std::int32_t>(kOfflineItemBytes);
    std::vector<OfflineItem> items;
    // The count was checked against the bytes left, which bounds this allocation: with 40 bytes
    // left, at most 5 rows of 8 bytes pass.
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        OfflineItem item;
        item.id = p.readInt();
        item.count = p.readInt();
        items.push_back(item);
    }
    next.len = static_cast<int>(n);
    next.itemInfo = std::move(items);
    next.jingyanyuExp = p.readUInt();
    next.jingyanyuCount = p.readInt();
    // These two belong to (26, 119) and are not in this message; without the copy the move below
    // would erase them.
    next.leftTime = offline_.leftTime;
    next.isEnabled = offline_.isEnabled;
    offline_ = std::move(next);
}

// ---- state and predicates ----

std::optional<FuliModel::OnlineData> FuliModel::getOnlineData() const {
    if (!onlineSecond_) return std::nullopt;
    // A missing flag word reads as nothing claimed.
    return OnlineData{*onlineSecond_, onlineGetflag_.value_or(0)};
}

FuliModel::CanSign FuliModel::isCanSign() const {
    // The empty result means no sign possible, with slot 0.
    if (!sign_) return {};
    const int d = sign_->signDayCount;
    switch (sign_->signGetCount) {
        // Not signed today: the next slot is open. With 3 days signed, the answer is slot 4.
        case 0: return {true, d + 1};
        case 1: {
            // The row is read at d - 1, so d must lie between 1 and the number of rows; this check
            // and the next keep the index inside the table.
            if (d <= 0) return {};
            const auto& days = FuLiConfig::getAllSignConf();
            if (d > static_cast<int>(days.size())) return {};
            const int vip = days[static_cast<std::size_t>(d - 1)].vip;
            // A second sign on the same day's slot is for VIPs. With d = 4 and a row asking for
            // VIP 2, a level 3 player gets slot 4; a row with vip 0 offers no second sign.
            if (vip > 0 && VIPModel::instance().getVIPInfo().level >= vip) return {true, d};
            return {};
        }
        default: return {};
    }
}

bool FuliModel::isCanGetSignAward() const {
    if (!sign_) return false;
    for (int i = 1; i <= 5; ++i) {
        const auto* box = FuLiConfig::getMonthRewardByIndex(i);
        // Box i is claimed when bit i is set. With monthFlag 5 (binary 101) boxes 1 and 3 are
        // gone; box 2 then answers true if its needDay is 5 and 6 days are signed. A box without a
        // row is skipped.
        if (box && !getBit(sign_->monthFlag, i) && sign_->signDayCount >= box->needDay) return true;
    }
    return false;
}

bool FuliModel::isCanGetOnlineAward() const {
    if (!onlineSecond_) return false;
    const auto& rows = FuLiConfig::getAllOnlineConf();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // Row times are minutes and the count is seconds: a row of 5 is reached at 300, not at
        // 299. Bits count from 1, hence n rather than i.
        if (*onlineSecond_ >= rows[i].time * 60 && !getBit(onlineGetflag_.value_or(0), n)) return true;
    }
    return false;
}

bool FuliModel::isCanGetLevelAward() const {
    if (!levelAwardFlag_) return false;
    const auto level = heroLevel();
    if (!level) return false;
    const auto& rows = FuLiConfig::getAllLevelConf();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!getBit(*levelAwardFlag_, static_cast<int>(i) + 1) && *level >= rows[i].level) return true;
    }
    return false;
}

bool FuliModel::isCanGetSevenDay() const {
    if (!seven_) return false;
    for (int i = 1; i <= 7; ++i) {
        // With loginDay 3 and flag 3 (binary 11), day 3 is claimable. With flag 7 nothing is,
        // since day 4 needs a fourth login.
        if (!getBit(seven_->flag, i) && seven_->loginDay >= i) return true;
    }
    return false;
}

std::map<int, bool> FuliModel::checkShowRedPoint() {
    std::map<int, bool> flags;
    flags[kTabSign] = isCanSign().can || isCanGetSignAward();
    flags[kTabOnline] = isCanGetOnlineAward();
    flags[kTabLevel] = isCanGetLevelAward();
    flags[kTabSeven] = isCanGetSevenDay();
    // Read from the flags the boss model cached, which is why that model calls this method after
    // storing a new list.
    flags[kTabBoss] = shouLingLiBaoModel::instance().getShouLingRed();
    bool any = false;
    // The hall's single HUD dot is on when at least one tab has something to claim, and goes off
    // here when none has.
    for (const auto& [id, on] : flags) any = any || on;
    MainPanel::setSysNoticeState(FuliHallViews::kWindowName, any);
    return flags;
}

// ---- the server-open day ----

void FuliModel::setServerOpenDay(int day) {
    // Taken before the assignment below, which would make every call look like a later one.
    const bool first = !serverOpenDay_;
    // Stored before the notification, so code that runs from it can already read the day.
    serverOpenDay_ = day;
    // The server-opening requests that carry the day waited for it.
    if (first) OpenServerActivityModel::instance().onServerOpenDay();
    // Day 7 still keeps the buttons; day 8 is the first that removes them.
    if (day <= kOpeningDays) return;
    MainPanel::removeSecondRowMenu(OperationalActivitiesConfig::OPENSERVER_ACTIVITY);
    MainPanel::removeSecondRowMenu(OperationalActivitiesConfig::OPENSERVER_RANK);
    YunYingModel::instance()._menuIcon.reset();
    OpenServerActivityModel::instance()._menuIcon.reset();
}

// ---- hall hooks ----

void FuliModel::updateWin() {
    if (auto h = hall()) h->update();
}

void FuliModel::onTick(int seconds) {
    if (auto h = hall()) h->onTick(seconds);
}

void FuliModel::showOnlineRedPoint() {
    // This only turns the dot on; checkShowRedPoint is the place that can turn it off.
    MainPanel::setSysNoticeState(FuliHallViews::kWindowName, true);
    if (auto h = hall()) h->showOnlineRedPoint();
}

// ---- other operations ----

void FuliModel::playGetSound() {
    // Handlers call this on ordinary refreshes too, and the flag keeps those silent. Two claims
    // sent before one answer give one sound.
    if (needSound_) SoundManager::instance().playEffect(SoundConfig::getaward, false);
    needSound_ = false;
}

void FuliModel::openGuaJiWin() {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siPractice)) return;
    // Without a hang-up since the last log-in (a new role) the page would
    // only show zeros: it opens only for an offline result with time spent.
    if (offline_.time.value_or(0) <= 0) {
        Log::print("FuliModel: no offline hang-up result for this entry; the offline page stays closed");
        return;
    }
    // It opens by itself: in turn with the other windows that do.
    SelfOpenQueue::offer(FuliHallViews::kWindowName, [this] {
        // Asked again because the queue may run this later than the offer, when the feature's
        // state can have changed.
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siPractice)) return false;
        UIManager::instance().showWindow(FuliHallViews::kWindowName);
        // Looked up only after showWindow, since the tab calls need the hall itself; without one,
        // false reports that nothing opened.
        auto h = hall();
        if (!h) return false;
        h->onMenuClick(kTabOffline);
        h->onSelectFunc(kTabOffline);
        return true;
    });
}

bool FuliModel::onlineTimerRunning() const {
    return onlineTimer_ != nullptr;
}
