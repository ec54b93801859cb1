/*
 * Turns the 151 packets into kept envelope state and spreads each change to the open page, the
 * chat strip's icon and the envelope windows. Packet lambdas read the fields in wire order, then
 * hand plain structs to the singleton's update methods. Both wall replies end in `spreadWall`,
 * which sorts, counts and refreshes. An envelope's robbed mark is not in its packet: it is looked
 * up in the ids kept from reply 229, so those ids have to arrive before the envelopes that depend
 * on them. Taker details open a window only for the id remembered by `sendUpdateMarkList`.
 */
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalRedEnvelopeLayer.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kEnvelopeOwner = "FestivalRedEnvelopeConfig:";
// Smallest encoded sizes, one per record kind, passed to `readCount` with each count. They have to
// follow the reads in `initProtocol`: here a byte index and a four-byte count.
constexpr std::size_t kEnvelopeStateBytes = 1 + 4;
constexpr std::size_t kRobbedIdBytes = 4;
// A taker is a four-byte count and a name, of which only the two length bytes are certain, so an
// empty name still takes 6 bytes.
constexpr std::size_t kEnvelopeTakerBytes = 4 + 2;
// Short form: id, count, item, name (its length), level, fight.
constexpr std::size_t kShortEnvelopeBytes = 4 + 1 + 4 + 2 + 4 + 4;
constexpr std::size_t kEnvelopeTierBytes = 1 + 4;

// Shared by the wall reply (no takers) and the single-envelope reply (with takers). The reads
// consume the packet, so their order is the format and can't be rearranged.
RedEnvelope readEnvelope(native::NetPacket& in, bool withTakers) {
    RedEnvelope e;
    e.id = in.readInt();
    e.count = in.readByte();
    e.itemId = in.readInt();
    // The taker list sits between the item and the sender's name; reading it for the short form
    // would take the name's bytes as a taker count.
    if (withTakers) {
        e.list.resize(in.readCount<std::uint8_t>(kEnvelopeTakerBytes));
        for (auto& t : e.list) {
            t.count = in.readInt();
            t.name = in.readString();
        }
    }
    e.sendName = in.readString();
    e.level = in.readInt();
    e.fight = in.readInt();
    // Fixed at reading time from the ids kept then; a later change of the ids does not reach
    // envelopes already read.
    e.robed = FestivalFallRedEnvelopeModel::instance().isRobed(e.id);
    return e;
}

// Callers test the result, since the festival window may be closed or showing another page.
RedEnvelopePageView* envelopePage() {
    return currentPageOf<RedEnvelopePageView>({FestivalActivityModel::kWindowName});
}

}  // namespace

// Parsed on the first call and kept for the rest of the run. A file that can't be read or has the
// wrong shape gives an empty list, which is kept as well, so no tier is found afterwards.
const std::vector<RedEnvelopeTier>& FestivalRedEnvelopeConfig::conf() {
    static const std::vector<RedEnvelopeTier> tiers = [] {
        std::vector<RedEnvelopeTier> out;
        const auto json = tablefile::readList(kFile, kEnvelopeOwner);
        // The file is a list whose first element is an object holding the rows under "conf";
        // further elements are ignored.
        if (!json || json->empty() || !(*json)[0].is_object()) return out;
        const auto it = (*json)[0].find("conf");
        if (it == (*json)[0].end() || !it->is_array()) return out;
        for (const auto& r : *it) {
            if (!r.is_object()) continue;
            // A missing number becomes 0 but the row stays, because a row's position is its tier.
            out.push_back({tablefile::int32(r, "needRechargeValue").value_or(0), tablefile::int32(r, "itemId").value_or(0)});
        }
        return out;
    }();
    return tiers;
}

std::optional<int> FestivalRedEnvelopeConfig::tierOfItem(int itemId) {
    const auto& tiers = conf();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // Positions count from 0 and tiers from 1: a match at position 2 returns tier 3. With
        // duplicate items the lowest tier wins.
        if (tiers[i].itemId == itemId) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::string FestivalFallRedEnvelopeModel::tierName(int tier) {
    // Tiers come from the server and from the table, so both ends are checked before indexing.
    // Tier 3 reads element 2; tier 0 or 4 gives an empty string.
    if (tier < 1 || tier > static_cast<int>(redEnvelopeName.size())) return {};
    return redEnvelopeName[static_cast<std::size_t>(tier - 1)];
}

std::string FestivalFallRedEnvelopeModel::envelopeTierName(const RedEnvelope& mark) {
    const auto tier = FestivalRedEnvelopeConfig::tierOfItem(mark.itemId);
    return tier ? tierName(*tier) : std::string();
}

// The handlers are captureless and go through `instance()`, so they hold no pointer to the model.
// Each one reads its packet in full before calling the model.
void FestivalFallRedEnvelopeModel::initProtocol() {
    PacketDispatcher::register_protocol_callback(151, 229, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        std::vector<RedEnvelopeState> states(in.readCount<std::uint8_t>(kEnvelopeStateBytes));
        for (auto& s : states) {
            s.index = in.readByte();
            s.count = in.readInt();
        }
        // This second count is four bytes wide, unlike the one-byte count of the states before it;
        // swapping the two types would misread everything after.
        std::vector<std::int32_t> ids(in.readCount<std::int32_t>(kRobbedIdBytes));
        for (auto& id : ids) id = in.readInt();
        instance().updateRedEnvelopeState(std::move(states), std::move(ids));
    });
    PacketDispatcher::register_protocol_callback(151, 230, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        // The wall's count is also four bytes, and its records are the short form, without takers.
        const auto n = in.readCount<std::int32_t>(kShortEnvelopeBytes);
        std::vector<RedEnvelope> wall;
        wall.reserve(n);
        for (std::size_t i = 0; i < n; ++i) wall.push_back(readEnvelope(in, false));
        instance().updateRedEnvelopeMarkList(std::move(wall));
    });
    PacketDispatcher::register_protocol_callback(151, 231, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const std::string name = in.readString();
        const int tier = in.readByte();
        instance().onEnvelopeSent(name, tier);
    });
    PacketDispatcher::register_protocol_callback(151, 232,
                                                 [](const ProtocolArgs& a) { instance().updateOneEnvelope(readEnvelope(a.pack(), true)); });
    // The rob result: the following envelope reply carries what it brought.
    PacketDispatcher::register_protocol_callback(151, 233, [](const ProtocolArgs& a) { (void)a.pack().readInt(); });
    // The tier items: read and not kept (the table names them).
    PacketDispatcher::register_protocol_callback(151, 242, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const auto n = in.readCount<std::uint8_t>(kEnvelopeTierBytes);
        // The loop only moves through the records; nothing is stored from them.
        for (std::size_t i = 0; i < n; ++i) {
            (void)in.readByte();
            (void)in.readInt();
        }
    });
    FestivalRedEnvelopeLayer::registerPage();
}

void FestivalFallRedEnvelopeModel::sendRedEnvelopeState() const { PacketDispatcher::send_protocol(151, 229); }
void FestivalFallRedEnvelopeModel::sendRedEnvelopeMarkList() const { PacketDispatcher::send_protocol(151, 230); }
void FestivalFallRedEnvelopeModel::sendRedEnvelope(int index) const { PacketDispatcher::send_protocol(151, 231, {index}); }
// The id is stored before the request goes out so that `updateOneEnvelope` can recognise the reply
// and open the takers' window. A second request replaces the first id, so a late reply to the
// first updates the wall but opens nothing.
void FestivalFallRedEnvelopeModel::sendUpdateMarkList(std::int32_t id) {
    state_.searchId = id;
    PacketDispatcher::send_protocol(151, 232, {id});
}
// Changes nothing locally: the envelope stays robbable here until a server reply says otherwise.
void FestivalFallRedEnvelopeModel::redsendGetRedEnvelope(std::int32_t id) const {
    PacketDispatcher::send_protocol(151, 233, {id});
}
void FestivalFallRedEnvelopeModel::sendDynamicConf() const { PacketDispatcher::send_protocol(151, 242); }

bool FestivalFallRedEnvelopeModel::isRobed(std::int32_t id) const {
    return std::find(state_.robedIds.begin(), state_.robedIds.end(), id) != state_.robedIds.end();
}

// Both lists are replaced whole, before the page is called, because the page receives a pointer to
// the stored states. The wall is neither re-marked nor re-sorted here.
void FestivalFallRedEnvelopeModel::updateRedEnvelopeState(std::vector<RedEnvelopeState> states,
                                                          std::vector<std::int32_t> ids) {
    state_.states = std::move(states);
    state_.robedIds = std::move(ids);
    if (auto* p = envelopePage()) p->updateRedEnvelopeState(&state_.states);
}

void FestivalFallRedEnvelopeModel::updateRedEnvelopeMarkList(std::vector<RedEnvelope> list) {
    state_.wall = std::move(list);
    spreadWall();
}

// Envelopes not yet robbed come first, then larger counts. For example robbed 5, free 2, free 7
// becomes free 7, free 2, robbed 5. The sort is stable, so equal envelopes keep their previous
// order.
void FestivalFallRedEnvelopeModel::sortList() {
    std::stable_sort(state_.wall.begin(), state_.wall.end(), [](const RedEnvelope& a, const RedEnvelope& b) {
        if (a.robed != b.robed) return !a.robed;
        return a.count > b.count;
    });
}

// Counts envelopes that are not robbed and still have something left: of free 7, free 0 and robbed
// 5 only the first counts.
int FestivalFallRedEnvelopeModel::robbableCount() const {
    return static_cast<int>(std::count_if(state_.wall.begin(), state_.wall.end(), [](const RedEnvelope& e) { return e.robbable(); }));
}

// Has to run after every change of the wall, or the order, the icon's number and the page would
// disagree with the data.
void FestivalFallRedEnvelopeModel::spreadWall() {
    sortList();
    const int robbable = robbableCount();
    // Zero hides the icon instead of showing it with a 0; an empty wall ends here too.
    if (robbable == 0) {
        ChatModel::instance().hideRedBagIcon();
    } else {
        ChatModel::instance().showRedBagIcon(robbable);
    }
    if (auto* p = envelopePage()) p->updateRedEnvelopeList(&state_.wall);
}

void FestivalFallRedEnvelopeModel::updateOneEnvelope(RedEnvelope mark) {
    // Largest take first; equal takes keep the order the server sent.
    std::stable_sort(mark.list.begin(), mark.list.end(),
                     [](const RedEnvelopeTaker& a, const RedEnvelopeTaker& b) { return a.count > b.count; });
    const auto it = std::find_if(state_.wall.begin(), state_.wall.end(), [&](const RedEnvelope& e) { return e.id == mark.id; });
    // Copied before `mark` is moved away. A reference into the wall would not do, since
    // `spreadWall` reorders the elements.
    const RedEnvelope shown = mark;
    if (it != state_.wall.end()) {
        *it = std::move(mark);
    } else {
        // An envelope not on the wall yet is added, so a reply arriving before the wall list is
        // still kept.
        state_.wall.push_back(std::move(mark));
    }
    spreadWall();
    // `searchId` is left set, so another reply for the same envelope shows the window again until
    // `clearSearchId`, `reset` or a new request changes it.
    if (shown.id == state_.searchId) {
        if (auto win = UIManager::instance().showWindowAs<SearchRedEnvelopeWin>(SearchRedEnvelopeWin::kWindowName)) {
            win->updateList(shown);
        }
    }
}

// Needs no stored state: the wall is not touched, and the new envelope appears with a later wall
// or envelope reply. A tier outside 1 to 3 leaves the name part of the line empty.
void FestivalFallRedEnvelopeModel::onEnvelopeSent(const std::string& name, int tier) {
    RedEnvelopeRain::instance().playRain();
    ChatModel::instance().showTigMsgs(name + "发出了一个[" + tierName(tier) + "红包]");
}

void FestivalFallRedEnvelopeModel::openRobeWin(const RedEnvelope& mark) {
    if (auto win = UIManager::instance().showWindowAs<RobeRedEnvelopeWin>(RobeRedEnvelopeWin::kWindowName)) {
        win->updateViewData(mark);
    }
}

// True as soon as one tier has a positive count; false while no states have arrived.
bool FestivalFallRedEnvelopeModel::checkPoint() const {
    return std::any_of(state_.states.begin(), state_.states.end(), [](const RedEnvelopeState& s) { return s.count > 0; });
}
