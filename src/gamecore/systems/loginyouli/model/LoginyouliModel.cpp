/*
 * Sends the two login-gift requests and turns their replies into the red-dot flag, the stored
 * reward rows and calls on the pages being shown. init_LoginYouLiModel has to run before a reply
 * can reach the model. Both reply handlers change the model first and then walk the same list of
 * containers, skipping those whose current page is not a login-gift page.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"

#include <utility>

#include "common/utils/AwardList.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/loginyouli/view/loginyouli_csb.h"
#include "native/net/NetPacket.h"
#include "outside/wonderfulActivityModel.h"

void LoginyouliModel::init_LoginYouLiModel() {
    PacketDispatcher::register_protocol_callback(kSys, 35, [](const ProtocolArgs& a) { instance().onStates(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        kSys, 36, [](const ProtocolArgs& a) { instance().receiveLoginYouLiServerData(a.pack()); });
    loginyouli_csb::registerPage();
}

// A fresh State leaves both optionals without a value, which readers can tell from a reply that
// held no rows. The packet handlers stay registered.
void LoginyouliModel::fini() { s_ = State{}; }

void LoginyouliModel::sendShowItemsData() { PacketDispatcher::send_protocol(kSys, 35); }

void LoginyouliModel::sendLoginGetData(int day) { PacketDispatcher::send_protocol(kSys, 36, {day}); }

const std::vector<const char*>& LoginyouliModel::refreshedWindows() {
    // The group container shows the same page; it is refreshed like the others.
    static const std::vector<const char*> names{winnames::wonderfulActivity, winnames::FlowerActivityWin, winnames::GroupActivityWin};
    return names;
}

void LoginyouliModel::onStates(native::NetPacket& p) {
    const int days = p.readChar();
    const std::size_t n = p.readCount<std::int8_t>(1);
    std::vector<int> states(n);
    for (auto& s : states) s = p.readByte();
    // The flag ends up true when some row has state 1: states 2, 0, 1 set false, false, true and
    // stop there. With no states the loop does not run and the flag keeps its value.
    for (int s : states) {
        s_.loginyouli = s == 1;
        if (s == 1) break;
    }
    wonderfulActivityModel::instance().checkShowRedPoint();
    for (const char* name : refreshedWindows()) {
        if (auto* page = currentPageOf<LoginGiftPageHook>({name})) page->updateAllAwardWin(states, days);
    }
}

void LoginyouliModel::receiveLoginYouLiServerData(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<Row> rows(n);
    for (auto& row : rows) row.awards = awardlist::read(p, awardlist::Count::i8);
    // Stored before the pages are called, because setAwardData takes no arguments and reads the
    // rows back through wardData().
    s_.wardData = std::move(rows);
    for (const char* name : refreshedWindows()) {
        if (auto* page = currentPageOf<LoginGiftPageHook>({name})) page->setAwardData();
    }
}
