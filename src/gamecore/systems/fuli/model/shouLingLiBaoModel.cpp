/*
 * Stores the boss-gift lists of three categories from one message and answers questions about
 * them. Each message replaces the lists and their red flags together, then refreshes an open hall
 * and has FuliModel recompute the welfare dot. Lookups take categories from 1 to 3 and read the
 * list at category - 1.
 */
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliViews.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 150;
// The least bytes of an entry with a floor and of one without.
constexpr std::size_t kFloorEntryBytes = 3;
// Index and state take one byte each; a floor adds the third.
constexpr std::size_t kSceneEntryBytes = 2;

}  // namespace

void shouLingLiBaoModel::initShouLingLiBaoProtocol() {
    PacketDispatcher::register_protocol_callback(
        kSys, 10, [this](const ProtocolArgs& a) { receiveShouLingLiBaoDataResponse(a.pack()); });
}

void shouLingLiBaoModel::requestShoulingLiBaoData() {
    PacketDispatcher::send_protocol(kSys, 10);
}

void shouLingLiBaoModel::requestGetShoulingLiBaoByIndex(int category, int number) {
    PacketDispatcher::send_protocol(kSys, 11, {category, number});
}

void shouLingLiBaoModel::receiveShouLingLiBaoDataResponse(native::NetPacket& p) {
    std::array<std::vector<Entry>, 3> lists;
    std::array<bool, 3> red{};
    for (std::size_t c = 0; c < lists.size(); ++c) {
        // Positions 0 and 1 are categories 1 and 2; entries of category 3 carry no floor byte, so
        // reading one would shift everything after it.
        const bool withFloor = c < 2;
        // A count the bytes left cannot hold fails the whole message before anything is kept.
        const std::size_t n = p.readCount<std::uint8_t>(withFloor ? kFloorEntryBytes : kSceneEntryBytes);
        lists[c].reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            Entry e;
            e.index = p.readChar();
            e.state = p.readByte();
            if (withFloor) e.ceng = p.readByte();
            // One claimable entry marks the category, so getShouLingRed needs no scan.
            if (e.state == 1) red[c] = true;
            lists[c].push_back(e);
        }
    }
    winData_ = std::move(lists);
    red_ = red;
    if (auto hall = std::dynamic_pointer_cast<FuliHallViews>(
            UIManager::instance().find_window(FuliHallViews::kWindowName))) {
        hall->update();
    }
    // Must follow the assignment of red_, which checkShowRedPoint reads through getShouLingRed.
    FuliModel::instance().checkShowRedPoint();
}

int shouLingLiBaoModel::getLiBaoState(int category, int floor, int sequence) const {
    if (!winData_ || category < 1 || category > 3) return 0;
    int state = 0;
    for (const auto& e : (*winData_)[static_cast<std::size_t>(category - 1)]) {
        // Category 3 ignores the floor. The loop does not stop at a match, so with duplicates the
        // last entry decides.
        const bool match = category == 3 ? e.index == sequence : e.ceng == floor && e.index == sequence;
        if (match) state = e.state;
    }
    return state;
}

bool shouLingLiBaoModel::getLiBaoRedByCeng(int category, int floor) const {
    if (!winData_ || category < 1 || category > 3) return false;
    for (const auto& e : (*winData_)[static_cast<std::size_t>(category - 1)]) {
        // In category 3 the floor argument is compared with the entry's own index.
        const bool match = category == 3 ? e.index == floor : e.ceng == floor;
        if (match && e.state == 1) return true;
    }
    return false;
}

void shouLingLiBaoModel::fini() {
    winData_.reset();
    red_ = {};
}
