/*
 * Connects the server's ranking packets with the store of award states, the red dots and the pages
 * that draw them. init_fuli_cc() registers the reply handlers; setActivityTime() then fills in the
 * periods and, through checkIsOpen(), adds the menu button and sends the first state requests.
 * Replies with claim states are kept in s_ and refresh the dots, while tier lists and displays are
 * passed straight to whichever view is open and are not kept. A claim request sets a flag that a
 * later state reply turns into the award sound.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"

#include <algorithm>
#include <utility>

#include "common/ui/UIManager.h"
#include "common/utils/AwardList.h"
#include "common/utils/Utils.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyactivity/view/UpstepReturnLayer.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuPages.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"

namespace {

// The least bytes of a tier of each kind: its bounds and an empty list.
constexpr std::size_t kRankTierBytes = 2 + 2 + 1;
constexpr std::size_t kSectTierBytes = 2 + 2 + 1 + 1;
constexpr std::size_t kStageTierBytes = 1 + 1;
// Both bounds are single bytes here, as onTarget() reads them, against two bytes each in the other
// ranked tiers. These sums have to follow the reads in the handlers.
constexpr std::size_t kTargetTierBytes = 1 + 1 + 1;
constexpr std::size_t kEquipTierBytes = 2 + 2 + 1;

// Null when the window is not found or does not implement OpenServerViews, so callers test the
// result. The raw pointer comes from a shared_ptr that is released on return; look it up again for
// each use instead of storing it.
OpenServerViews* window() {
    return dynamic_cast<OpenServerViews*>(UIManager::instance().find_window(OpenServerViews::kWindowName).get());
}

template <typename R>
R* hefuPage() {
    return currentPageOf<R>({winnames::hefuActivity});
}

// Reads a count byte and then one state byte per tier, in tier order: the bytes 3, 0, 1, 2 give
// {0, 1, 2}.
std::vector<int> readStates(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<int> states(n);
    for (auto& s : states) s = p.readByte();
    return states;
}

}  // namespace

OpenServerActivityModel::OpenServerActivityModel() { s_.menuList = defaultMenu(); }

// The ids are what row() and the red-dot checks compare with the MenuType values. Rows start
// without times, so checkOpenMenu() leaves them out until setActivityTime() supplies a period.
std::vector<OpenServerActivityModel::MenuRow> OpenServerActivityModel::defaultMenu() {
    return {
        {1, "战力排行", 1, 12, "", {}, {}},  {2, "等级排行", 2, 11, "", {}, {}},
        {3, "进阶排行", 2, 4, "", {}, {}},   {4, "进阶返还", 2, 2, "", {}, {}},
        {5, "十大仙宗", 14, 1, "", {}, {}},  {6, "图鉴冲榜", 15, 3, "", {}, {}},
        {7, "问鼎仙魔", 30, 13, "", {}, {}}, {8, "装备排行", 16, 35, "EquipRankLayer", {}, {}},
    };
}

void OpenServerActivityModel::init_fuli_cc() {
    // The callback captures only the member pointer and fetches instance() when a packet arrives.
    auto on = [](int sys, int sub, void (OpenServerActivityModel::*fn)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(sys, sub,
                                                     [fn](const ProtocolArgs& a) { (instance().*fn)(a.pack()); });
    };
    on(kTowerSys, 17, &OpenServerActivityModel::onTowerDisplay);
    on(kRankSys, 101, &OpenServerActivityModel::onDisplay);
    PacketDispatcher::register_protocol_callback(kSys151, 6,
                                                 [](const ProtocolArgs& a) { instance().onStageStates(a.pack(), false); });
    PacketDispatcher::register_protocol_callback(kSys151, 8,
                                                 [](const ProtocolArgs& a) { instance().onStageStates(a.pack(), true); });
    PacketDispatcher::register_protocol_callback(
        kSys151, 49, [](const ProtocolArgs& a) { instance().onRankTiers(a.pack(), OpenServerViews::MenuType::tuiJian, false); });
    // Of the four lists that go to onRankTiers(), this is the one whose tiers carry a pos byte.
    PacketDispatcher::register_protocol_callback(
        kSys151, 50, [](const ProtocolArgs& a) { instance().onRankTiers(a.pack(), OpenServerViews::MenuType::xianZong, true); });
    PacketDispatcher::register_protocol_callback(
        kSys151, 51, [](const ProtocolArgs& a) { instance().onRankTiers(a.pack(), OpenServerViews::MenuType::levelRank, false); });
    PacketDispatcher::register_protocol_callback(kSys151, 52, [](const ProtocolArgs& a) {
        instance().onRankTiers(a.pack(), OpenServerViews::MenuType::fightValueRank, false);
    });
    on(kSys161, 10, &OpenServerActivityModel::onTarget);
    on(kSys151, 65, &OpenServerActivityModel::onEquipRank);
    // The daily container's advancement-return page shows these states and top three too.
    UpstepReturnLayer::registerPage();
    // So does the server-merge container's fight-power page.
    FightRankLayer::registerPage();
}

void OpenServerActivityModel::fini() {
    // The captions the window wrote into rows 3 and 4 stay; the times go.
    for (auto& r : s_.menuList) {
        r.startTime.reset();
        r.endTime.reset();
    }
    // The rows are moved out before State{} wipes everything and put back after it. The
    // constructor fills the menu only once, so without this row() and checkOpenMenu() would find
    // nothing after a reset.
    auto rows = std::move(s_.menuList);
    s_ = State{};
    s_.menuList = std::move(rows);
    if (_menuIcon) MainPanel::removeSecondRowMenu(OperationalActivitiesConfig::OPENSERVER_RANK);
    _menuIcon.reset();
}

OpenServerActivityModel::MenuRow* OpenServerActivityModel::row(int id) {
    for (auto& r : s_.menuList) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

// ---- opening ----

void OpenServerActivityModel::setActivityTime(const YunyingRecord& data) {
    MenuRow* target = nullptr;
    // The ids 4 to 10 all set the period of the one advancement ranking row, so id 7 lands there
    // too. Any other id is looked up by settingId, and an id that matches no row changes nothing.
    if (data.id >= 4 && data.id <= 10) {
        target = row(OpenServerViews::MenuType::upstepRank);
    } else {
        for (auto& r : s_.menuList) {
            if (r.settingId == data.id) target = &r;
        }
    }
    if (!target) return;
    target->startTime = data.startTime;
    target->endTime = data.endTime;
    checkIsOpen();
}

std::vector<OpenServerActivityModel::MenuRow*> OpenServerActivityModel::checkOpenMenu() {
    const double now = GameModel::instance().getServerTimeStamp();
    std::vector<MenuRow*> open;
    for (auto& r : s_.menuList) {
        // Both ends count as open: a period from 100 to 200 includes 100 and 200 but not 201. The
        // pointers lead into s_.menuList and hold only until that list is replaced, as fini()
        // does.
        if (r.startTime && r.endTime && *r.startTime <= now && now <= *r.endTime) open.push_back(&r);
    }
    return open;
}

void OpenServerActivityModel::checkIsOpen() {
    if (s_.isopen) return;
    auto hero = EntityManager::instance().get_player_avatar();
    const auto level = hero ? hero->getLevel() : std::nullopt;
    const auto need = sysopenConf::OpenLevel(SystemIDS::siOpenServerRank);
    // Returns before isopen is set while the hero or its level is unknown or too low, so a later
    // call tries again. A missing opening level counts as 0.
    if (!level || *level < need.value_or(0)) return;
    s_.isopen = true;
    if (s_.isFirstIn || !hasOpenServer()) return;
    _menuIcon = MainPanel::addSecondRowMenu(OperationalActivitiesConfig::OPENSERVER_RANK, kButtonCaption,
                                            [] { instance().openOpenServerWin(); });
    // The replies to these requests drive the dot on the new button, which can therefore light up
    // before the window has been opened.
    requestJJAwardState();
    requestWDXMAwardState();
    requestTargetState(upstepRankType());
    s_.isFirstIn = true;
}

void OpenServerActivityModel::openOpenServerWin(int index) {
    if (!hasOpenServer()) {
        ChatModel::instance().showText(kNoActivity);
        return;
    }
    UIManager::instance().showWindow(OpenServerViews::kWindowName);
    if (auto* win = window()) win->onMenuClick(index);
    checkShowRedPoint();
}

std::optional<int> OpenServerActivityModel::upstepRankType() {
    const auto day = FuliModel::instance().getServerOpenDay();
    if (!day) return std::nullopt;
    // Day 1 gives rank type 3, day 2 gives 4. While the day is unknown the result is empty;
    // requestTargetState() then notes the request as waiting and onServerOpenDay() sends it.
    return 2 + *day;
}

void OpenServerActivityModel::onServerOpenDay() {
    if (s_.targetStateWaiting) requestTargetState(upstepRankType());
}

// ---- red dots ----

bool OpenServerActivityModel::checkPonit2() {
    const auto& data = instance().s_.upstepReturnData;
    // State 1 is the one that calls for a dot. Before the first reply there is no list at all,
    // which counts as no dot.
    return data && std::ranges::find(*data, 1) != data->end();
}

bool OpenServerActivityModel::checkPonit3() const {
    return s_.wdxmData && std::ranges::find(*s_.wdxmData, 1) != s_.wdxmData->end();
}

void OpenServerActivityModel::checkShowRedPoint() {
    if (!_menuIcon) return;
    // Holds one flag per open row, in the order of checkOpenMenu(), with false for rows that have
    // no check of their own. With three open rows and a dot due on the second it is {false, true,
    // false}, and the menu icon shows its dot as well.
    std::vector<bool> flags;
    bool any = false;
    for (const MenuRow* r : checkOpenMenu()) {
        bool f = false;
        if (r->id == OpenServerViews::MenuType::upstepRank) f = checkPonit1();
        if (r->id == OpenServerViews::MenuType::upstepReturn) f = checkPonit2();
        if (r->id == OpenServerViews::MenuType::wdxmRank) f = checkPonit3();
        flags.push_back(f);
        any = any || f;
    }
    _menuIcon->setNoticeVisibleState(any);
    if (auto* win = window()) win->showRedPoint(flags);
}

// ---- requests ----

void OpenServerActivityModel::requestDisplay(int rankType) { PacketDispatcher::send_protocol(kRankSys, 101, {rankType}); }
void OpenServerActivityModel::requestWDXMRank() { PacketDispatcher::send_protocol(kTowerSys, 17); }
void OpenServerActivityModel::requestJJAwardState() { PacketDispatcher::send_protocol(kSys151, 6); }
void OpenServerActivityModel::requestGetJJAward(int index) {
    // Set before the claim is sent, and cleared by playGetSound() at the next reply that reaches
    // onStageStates() or onTarget(). The three kinds of claim share this one flag, so claims sent
    // close together can end in a single sound.
    s_.needSound = true;
    PacketDispatcher::send_protocol(kSys151, 5, {index});
}
void OpenServerActivityModel::requestWDXMAwardState() { PacketDispatcher::send_protocol(kSys151, 8); }
void OpenServerActivityModel::requestGetWDXMAward(int index) {
    s_.needSound = true;
    PacketDispatcher::send_protocol(kSys151, 7, {index});
}
void OpenServerActivityModel::requestPokedexRank() { PacketDispatcher::send_protocol(kSys151, 49); }
void OpenServerActivityModel::requestTenOzAward() { PacketDispatcher::send_protocol(kSys151, 50); }
void OpenServerActivityModel::requestLvRankAward() { PacketDispatcher::send_protocol(kSys151, 51); }
void OpenServerActivityModel::requestPowerRankAward() { PacketDispatcher::send_protocol(kSys151, 52); }

void OpenServerActivityModel::requestTargetState(std::optional<int> rankType) {
    if (!rankType) {
        s_.targetStateWaiting = true;
        return;
    }
    s_.targetStateWaiting = false;
    PacketDispatcher::send_protocol(kSys161, 10, {*rankType});
}

void OpenServerActivityModel::requestGetTargetAward(std::optional<int> rankType) {
    // With no rank type nothing is sent and the sound flag stays untouched; unlike
    // requestTargetState(), the call is not kept for later.
    if (!rankType) return;
    s_.needSound = true;
    PacketDispatcher::send_protocol(kSys161, 11, {*rankType});
}

void OpenServerActivityModel::requestEquipRankData() { PacketDispatcher::send_protocol(kSys151, 65); }

void OpenServerActivityModel::requestOpenServerRankDataByType(int rankType) {
    if (rankType == kEquipRankType) requestEquipRankDataAll();
}

// The page is filled from separate replies: onDisplay() brings the figures, onEquipRank() the
// tiers and scores, and RankModel hands over the list and the player's own rank. They are handled
// independently, so a page must not count on their order.
void OpenServerActivityModel::requestEquipRankDataAll() {
    requestDisplay(kEquipRankType);
    requestEquipRankData();
    RankModel::instance().requestRankList(kEquipRankType, 1, 1);
    RankModel::instance().requestMyRank(kEquipRankType);
}

// ---- the ranking model's hand-overs ----

void OpenServerActivityModel::updateOpenServerRankRankList(const std::vector<RankEntry>& list) {
    if (auto* win = window()) {
        // Goes to the page showing at this moment and is dropped if there is none, since nothing
        // is stored here.
        if (auto* page = win->getCurrentLayer()) page->updateRankList(list);
    }
}

void OpenServerActivityModel::updateOpenServerRankMyRank(int rank, std::int64_t value) {
    if (auto* win = window()) {
        if (auto* page = win->getCurrentLayer()) page->updateMyRank(rank, value);
    }
}

void OpenServerActivityModel::playGetSound() {
    if (!s_.needSound) return;
    AudioManager::instance().playEffect(SoundConfig::getaward);
    s_.needSound = false;
}

// ---- replies ----

namespace {

void showDisplay(const std::vector<DisplayEntry>& list) {
    if (auto* win = window()) {
        // The ranking window comes first; the server-merge page gets the list only when that
        // window is not there.
        win->updateDisplay(list);
        return;
    }
    if (auto* page = hefuPage<FightRankPageHook>()) page->updateFightRankDisplay(list);
}

}  // namespace

void OpenServerActivityModel::onDisplay(native::NetPacket& p) {
    const auto display = rankdisplay::readDisplay(p);
    if (auto* win = window()) {
        if (auto* page = win->getCurrentLayer()) {
            // The current page gets the leader on its own, or nullopt for an empty list, ahead of
            // the whole list.
            page->updateFirstShow(display.list.empty() ? std::nullopt : std::optional(display.list.front()));
        }
    }
    showDisplay(display.list);
    DailyActivityModel::instance().updateDisplay(display.list);
}

void OpenServerActivityModel::onTowerDisplay(native::NetPacket& p) { showDisplay(rankdisplay::readTowerDisplay(p)); }

void OpenServerActivityModel::onStageStates(native::NetPacket& p, bool tower) {
    auto states = readStates(p);
    OpenServerAwardReply reply;
    const std::size_t m = p.readCount<std::uint8_t>(kStageTierBytes);
    for (std::size_t i = 0; i < m; ++i) {
        OpenServerTier t;
        t.stage = p.readByte();
        t.rewards = awardlist::read(p);
        reply.awardList.push_back(std::move(t));
    }
    auto* win = window();
    // The states are stored even when no window is open, and before checkShowRedPoint(), which
    // reads them from s_. The whole packet has been read by then, so the tiers can be handed to
    // the window last.
    if (tower) {
        s_.wdxmData = states;
        if (win) win->updateWDXMawardState(states);
    } else {
        s_.upstepReturnData = states;
        if (win) win->updateJJawardState(states);
    }
    checkShowRedPoint();
    if (!tower) DailyActivityModel::instance().setUpstepDate(states);
    playGetSound();
    if (win) {
        win->updatAward(tower ? OpenServerViews::MenuType::wdxmRank : OpenServerViews::MenuType::upstepReturn, reply);
    }
}

void OpenServerActivityModel::onRankTiers(native::NetPacket& p, int kind, bool withPos) {
    OpenServerAwardReply reply;
    const std::size_t n = p.readCount<std::uint8_t>(withPos ? kSectTierBytes : kRankTierBytes);
    for (std::size_t i = 0; i < n; ++i) {
        OpenServerTier t;
        // The larger bound comes first in the packet: the shorts 10 and 3 make max 10 and min 3,
        // which is ranks 4 to 10. Swapping these two reads would turn each tier round.
        t.max = p.readShort();
        t.min = p.readShort();
        if (withPos) t.pos = p.readByte();
        t.rewards = awardlist::read(p);
        reply.awardList.push_back(std::move(t));
    }
    if (auto* win = window()) {
        win->updatAward(kind, reply);
        return;
    }
    // Without the ranking window only the fight-power tiers have another taker, the server-merge
    // page; the other kinds are dropped.
    if (kind == OpenServerViews::MenuType::fightValueRank) {
        if (auto* page = hefuPage<FightRankPageHook>()) page->updataFightRankAward(reply);
    }
}

void OpenServerActivityModel::onTarget(native::NetPacket& p) {
    const int state = p.readByte();
    // The target's stage and awards stand between the state byte and the tier count, so they must
    // be read in this order for the tiers to start at the right byte.
    OpenServerAwardReply reply;
    reply.targeStage = p.readByte();
    reply.targAward = awardlist::read(p);
    const std::size_t n = p.readCount<std::uint8_t>(kTargetTierBytes);
    for (std::size_t i = 0; i < n; ++i) {
        OpenServerTier t;
        t.max = p.readByte();
        t.min = p.readByte();
        t.rewards = awardlist::read(p);
        reply.awardList.push_back(std::move(t));
    }
    s_.upstepTargetState = state;
    auto* win = window();
    if (win) win->updateTargetState(state);
    checkShowRedPoint();
    playGetSound();
    if (win) win->updatAward(OpenServerViews::MenuType::upstepRank, reply);
}

void OpenServerActivityModel::onEquipRank(native::NetPacket& p) {
    EquipScores scores(4);
    for (auto& s : scores) s = p.readInt();
    const std::size_t n = p.readCount<std::int8_t>(kEquipTierBytes);
    std::vector<EquipRankTier> tiers;
    tiers.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        EquipRankTier t;
        t.rankRight = p.readShort();
        t.rankleft = p.readShort();
        t.awards = awardlist::read(p, awardlist::Count::i8);
        tiers.push_back(std::move(t));
    }
    // Nothing from this reply is kept, so with the window closed the tiers and scores are lost and
    // the page has to request them again.
    if (auto* win = window()) win->updateEquipRankAwardAndGrade(tiers, scores);
}
