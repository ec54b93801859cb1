/*
 * Stores the lucky draw's server replies in `state_`, then passes them to the open page and the
 * red dots. The stored data is replaced before anything reads it, and two flags set from outside,
 * `mylingqu` and `mySend`, decide which page refresh follows.
 */
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalLuckyLayer.h"
#include "native/net/NetPacket.h"

void FestivalLuckyModel::init_fuli_cc() {
    PacketDispatcher::register_protocol_callback(151, 112, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        LuckyData d;
        // The reads follow the packet's field order; moving one shifts the fields after it.
        d.money = in.readInt();
        d.extractingNumber = in.readChar();
        for (auto& n : d.luckyNumber) n = in.readChar();
        d.rewardNumber = in.readInt();
        d.canlingqu = in.readChar();
        instance().onLuckyData(d);
    });
    PacketDispatcher::register_protocol_callback(151, 114, [](const ProtocolArgs& a) {
        instance().onLuckyNumber(a.pack().readInt());
    });
    FestivalLuckyLayer::registerPage();
    setFirstLuckyData(true);
}

void FestivalLuckyModel::requestLuckyData() const { PacketDispatcher::send_protocol(151, 111); }
void FestivalLuckyModel::requestLuckyNumber() const { PacketDispatcher::send_protocol(151, 113); }
void FestivalLuckyModel::requestLuckyReward() const { PacketDispatcher::send_protocol(151, 115); }

LuckyPageView* FestivalLuckyModel::page() {
    return currentPageOf<LuckyPageView>({FestivalActivityModel::kWindowName, DailyActivityModel::kWindowName});
}

void FestivalLuckyModel::refreshRedDots() {
    DailyActivityModel::instance().checkShowRedPoint();
    FestivalActivityModel::instance().checkShowRedPoint();
}

void FestivalLuckyModel::onLuckyData(const LuckyData& data) {
    state_.data = data;
    state_.consumeCount = data.extractingNumber;
    // Only the first data after the flag is set refreshes the dots, and only with a draw left: 2
    // refreshes, 0 does not.
    if (state_.firstLuckyData) {
        state_.firstLuckyData = false;
        if (data.extractingNumber > 0) refreshRedDots();
    }
    // A pending claim outranks `mySend`, and its flag is cleared even when no page is open.
    if (state_.mylingqu) {
        if (auto* p = page()) p->updateView();
        state_.mylingqu = false;
        return;
    }
    // While `mySend` is set, the data is stored but not pushed to the page.
    if (!state_.mySend) {
        if (auto* p = page()) p->updateLuckyViewData(data);
    }
}

void FestivalLuckyModel::onLuckyNumber(int number) {
    // Zeroed before the refresh, so `checkRedPoint` already answers false when the dots are
    // recomputed.
    state_.consumeCount = 0;
    refreshRedDots();
    if (auto* p = page()) p->returnLuckyNumber(number);
}
