/*
 * Turns the two server messages into card lists and passes them straight to an open window,
 * without keeping the cards. Only the free-flip count is stored, because the HUD button's red dot
 * depends on it even with the window closed. The request methods just send; results come back
 * later through onDeal and onOpened.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"

#include <algorithm>
#include <memory>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Bytes of one card on the wire: bind 1, count 4, id 4, type 1, so 10, or 11 with the state byte.
// It must change together with the reads in readCards.
constexpr std::size_t kCardBytes = 1 + 4 + 4 + 1;

// Gives null when the window is not open or does not implement the interface. The pointer owns
// nothing, so use it at once and do not store it.
LimitFanFanViews* viewOf(const char* window) {
    return dynamic_cast<LimitFanFanViews*>(UIManager::instance().find_window(window).get());
}

}  // namespace

void LimitFanFanModel::init_protocol_cc() {
    PacketDispatcher::register_protocol_callback(kSys, 75, [this](const ProtocolArgs& a) { onDeal(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 77, [this](const ProtocolArgs& a) { onOpened(a.pack()); });
}

void LimitFanFanModel::fini() {
    freeCount_.reset();
    // The HUD is gone with the scene: only the reference is dropped.
    button_ = EventHudButton{EventHudButton::Row::Third, OperationalActivitiesConfig::LIMITFANFAN, kCaption};
}

void LimitFanFanModel::requestLimitFanFanData() { PacketDispatcher::send_protocol(kSys, 75); }
void LimitFanFanModel::requestOpenCard(int cardIndex) { PacketDispatcher::send_protocol(kSys, 76, {cardIndex}); }
void LimitFanFanModel::requestWashCard() { PacketDispatcher::send_protocol(kSys, 77); }
void LimitFanFanModel::requestAllAward() { PacketDispatcher::send_protocol(kSys, 78); }

void LimitFanFanModel::showLimitFanFanBtn() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siLimitFanFan)) return;
    // The button has to exist before its red dot is set from the stored count.
    button_.ensure([] { UIManager::instance().showWindow(winnames::LimitFanFanWin); });
    checkBtnRedPoint();
}

void LimitFanFanModel::hideLimitFanFanBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::LimitFanFanWin)) ui.hide_window(winnames::LimitFanFanWin);
    button_.remove();
}

// An unknown count reads as 0, so the dot stays off until a count arrives.
void LimitFanFanModel::checkBtnRedPoint() { button_.setRedPoint(getFreeCount() != 0); }

std::vector<FanFanCard> LimitFanFanModel::readCards(native::NetPacket& p, bool withState) {
    const std::size_t n = p.readCount<std::int8_t>(kCardBytes + (withState ? 1 : 0));
    std::vector<FanFanCard> cards;
    cards.reserve(std::min<std::size_t>(n, kMaxCards));
    for (std::size_t i = 0; i < n; ++i) {
        FanFanCard c;
        c.award.bind = p.readByte();
        c.award.count = p.readInt();
        c.award.id = p.readInt();
        c.award.type = p.readByte();
        if (withState) c.state = p.readByte();
        // Every announced card is read even when it is not kept, which leaves the packet
        // positioned after the list. A count of 10 yields 8 cards and two that are read and
        // dropped.
        if (cards.size() < kMaxCards) cards.push_back(c);
    }
    return cards;
}

void LimitFanFanModel::onDeal(native::NetPacket& p) {
    const int flag = p.readChar();
    const auto cards = readCards(p, true);
    // Flag 1 goes to the awards window, any other flag to the main one. If that window is closed,
    // the deal is dropped.
    if (auto v = viewOf(flag == 1 ? winnames::FanFanAwardWin : winnames::LimitFanFanWin)) v->updateShowItemData(cards, flag);
}

void LimitFanFanModel::onOpened(native::NetPacket& p) {
    const int freeCount = p.readByte();
    const auto cards = readCards(p, false);
    // The count is stored first because checkBtnRedPoint reads it back; both steps happen whether
    // or not the window is open.
    setFreeCount(freeCount);
    checkBtnRedPoint();
    if (auto v = viewOf(winnames::LimitFanFanWin)) {
        v->updateAwardItemData(cards);
        v->updateFreeTime(freeCount);
    }
}
