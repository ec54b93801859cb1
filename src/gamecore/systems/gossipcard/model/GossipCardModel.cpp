/*
 * Decodes the replies of system 144 into state_ and sends the player's requests. Requests leave
 * state_ alone; worn cards, bag and grades change when a handler runs or a setter is called. Each
 * handler reads its packet into locals first, then stores the result, then refreshes whichever
 * page is open, so a page never draws half-read data. The reads must keep the order of the fields
 * on the wire, and an entry that is to be skipped still has to be read to its end.
 */
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a card on the wire: series, id, type, an empty value.
constexpr std::size_t kGcBagCardBytes = 4 + 2 + 1 + 2;
// A worn card: position, id, type, an empty value.
constexpr std::size_t kGcWornCardBytes = 1 + 2 + 1 + 2;

// Only judges and logs; the caller decides what is lost. List messages skip the one entry,
// messages about a single card return at once. The log text spells out the 8, so it has to follow
// a change of kPositions.
bool gcPosition(int pos, const char* message) {
    if (pos >= 1 && pos <= GossipCardModel::kPositions) return true;
    Log::logError("GossipCardModel:", message, "names position", pos, "outside 1 to 8; skipped");
    return false;
}

// The position is not in the packet but comes from the card table, so a card id without a row
// keeps pos 0. The caller files the record by its series.
GossipCardRecord gcReadBagCard(native::NetPacket& p) {
    GossipCardRecord r;
    r.series = p.readInt();
    r.id = p.readShort();
    r.attrType = p.readByte();
    r.attrValue = GossipCardModel::parseAttrValue(p.readString());
    if (const auto* row = GossipCardConfig::getGossipCardById(r.id)) r.pos = row->pos;
    return r;
}

// Null when the window is not open, is of another type or shows no page. The pointer is borrowed
// and the page can go with its window, so look it up anew for each use and do not store it.
GossipCardPage* gcCurrentLayer() {
    auto window = UIManager::instance().find_window(GossipCardWinView::kWindowName);
    auto* host = dynamic_cast<GossipCardWinView*>(window.get());
    return host ? host->getCurrentLayer() : nullptr;
}

// Reports only: the callers store the grade either way. Any deck other than the vice deck is
// checked against table deck 1, in line with getDivinationData.
void gcCheckGrade(int deck, int pos, int grade, const char* message) {
    if (!GossipCardConfig::getCardPosGradeConf(deck == GossipCardModel::kViceDeck ? 2 : 1, pos, grade)) {
        Log::logError("GossipCardModel:", message, "grade", grade, "of deck", deck, "position", pos,
                      "has no divination row; stored as sent");
    }
}

}  // namespace

void GossipCardModel::initGossipCradProtocol() {
    using Handler = void (GossipCardModel::*)(native::NetPacket&);
    const std::pair<int, Handler> handlers[] = {
        {1, &GossipCardModel::onWornDecks},     {2, &GossipCardModel::onBag},
        {3, &GossipCardModel::onWorn},          {4, &GossipCardModel::onRemoved},
        {5, &GossipCardModel::onBagAdd},        {6, &GossipCardModel::onBagDelete},
        {7, &GossipCardModel::onDivinationData}, {8, &GossipCardModel::onDivinationResult},
        {9, &GossipCardModel::onResolved},
    };
    for (const auto& [sub, handler] : handlers) {
        // The init capture copies the member pointer, because the handlers array is gone by the
        // time a packet arrives. The captured this means the model has to outlive the
        // registration.
        PacketDispatcher::register_protocol_callback(kSys, sub, [this, h = handler](const ProtocolArgs& a) {
            (this->*h)(a.pack());
        });
    }
}

// ---- requests ----

void GossipCardModel::requestWearGossipCardData() { PacketDispatcher::send_protocol(kSys, 1); }
void GossipCardModel::requestGossipCardBagData() { PacketDispatcher::send_protocol(kSys, 2); }
// Names the bag card by its series, not its card id, since several bag cards may share an id.
void GossipCardModel::requestWearCard(int gossipIndex, std::int64_t itemSeries) {
    PacketDispatcher::send_protocol(kSys, 3, {gossipIndex, itemSeries});
}
void GossipCardModel::requestDisboardCard(int gossipIndex, int cardPos) {
    PacketDispatcher::send_protocol(kSys, 4, {gossipIndex, cardPos});
}
void GossipCardModel::requestDiscard(std::int64_t itemSeries) { PacketDispatcher::send_protocol(kSys, 6, {itemSeries}); }
void GossipCardModel::requestDivinationWindata() { PacketDispatcher::send_protocol(kSys, 7); }
void GossipCardModel::requestDivination(int gossipIndex, int cardPos) {
    PacketDispatcher::send_protocol(kSys, 8, {gossipIndex, cardPos});
}
// Sends the count followed by a list of maps that carry only the series: cards 501 and 502 go out
// as 2 and [{series: 501}, {series: 502}]. The records must come from the bag, as a worn card has
// series 0. An empty list is still sent, with count 0.
void GossipCardModel::requestResolve(const std::vector<GossipCardRecord>& list) {
    Value::List series;
    for (const auto& card : list) series.push_back(Value(Value::Map{{"series", card.series}}));
    PacketDispatcher::send_protocol(kSys, 9, {static_cast<int>(list.size()), Value(std::move(series))});
}

// ---- helpers ----

double GossipCardModel::parseAttrValue(std::string_view text) {
    // The copy gives strtod the terminating zero that a string_view does not promise.
    const std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    const double value = s.empty() ? 0.0 : std::strtod(begin, &end);
    // Decimal only: strtod would also take hexadecimal text.
    const bool decimal = s.find_first_of("xXpP") == std::string::npos;
    // The whole text must be used up, so "12a" fails. The test of the first character refuses what
    // strtod would let pass: leading blanks, "inf" and "nan". Exponents are allowed, so "1e3" is
    // 1000.
    const bool whole = decimal && !s.empty() && end == begin + s.size() &&
                       (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+' || s[0] == '.');
    // The finite test catches what still gets through, such as "-inf" or the overflowing "1e999".
    // Empty text ends up here as well.
    if (!whole || !std::isfinite(value)) {
        Log::logError("GossipCardModel: card value", "\"" + s + "\"", "is no number; counted as 0");
        return 0.0;
    }
    return value;
}

// The map yields the cards by rising position, without gaps: cards at 1 and 4 give a list of two,
// so read the position from the record, not from the index.
std::vector<GossipCardRecord> GossipCardModel::wearList(const CardMap& cards) {
    std::vector<GossipCardRecord> out;
    out.reserve(cards.size());
    for (const auto& [pos, card] : cards) out.push_back(card);
    return out;
}

// The cast gives null when another tab is showing; nothing is drawn then, and the new data waits
// in state_.
void GossipCardModel::refreshCardPage() const {
    if (auto* page = dynamic_cast<GossipWearPage*>(gcCurrentLayer())) page->flushGossipWearWinData();
}

void GossipCardModel::refreshBag() const {
    if (auto* page = dynamic_cast<GossipWearPage*>(gcCurrentLayer())) page->updateBagInfo();
}

void GossipCardModel::refreshDivination() const {
    if (auto* page = dynamic_cast<GossipDivinationPage*>(gcCurrentLayer())) {
        page->flushTrainPanel();
        // The page may have gone with the window meanwhile: look again.
        if (auto* again = dynamic_cast<GossipDivinationPage*>(gcCurrentLayer())) again->flushGuaLingValue();
    }
}

// The page and the resolve window are looked up separately, as either can be open without the
// other. The window is searched for only after the page has been refreshed, so the result is not
// stale.
void GossipCardModel::refreshGuaLing() const {
    if (auto* page = dynamic_cast<GossipDivinationPage*>(gcCurrentLayer())) page->flushGuaLingValue();
    auto window = UIManager::instance().find_window(GossipResolveView::kWindowName);
    if (auto* resolve = dynamic_cast<GossipResolveView*>(window.get())) resolve->flushGossipCardData();
}

// ---- handlers ----

void GossipCardModel::onWornDecks(native::NetPacket& p) {
    // Each deck takes at least 2 bytes, its open flag and its card count, which is the minimum the
    // count is checked against.
    const auto decks = p.readCount<std::uint8_t>(2);
    CardMap main, vice;
    std::optional<int> flag;
    for (std::size_t d = 0; d < decks; ++d) {
        const int open = p.readByte();
        const auto n = p.readCount<std::uint8_t>(kGcWornCardBytes);
        CardMap cards;
        for (std::size_t i = 0; i < n; ++i) {
            GossipCardRecord card;
            card.pos = p.readChar();
            card.id = p.readShort();
            card.attrType = p.readByte();
            card.attrValue = parseAttrValue(p.readString());
            // Tested only after all four fields are read, so that skipping a card leaves the
            // packet at the start of the next one.
            if (gcPosition(card.pos, "(144, 1)")) cards[card.pos] = card;
        }
        // Decks are told apart by their order in the message, first main, then vice; any further
        // deck is read and dropped.
        if (d == 0) main = std::move(cards);
        if (d == 1) {
            vice = std::move(cards);
            flag = open;
        }
    }
    // Both tables are replaced, so a message with only one deck empties the vice cards. The open
    // flag differs: it keeps its old value unless a second deck was sent.
    state_.mainCardData = std::move(main);
    state_.viceCardDat = std::move(vice);
    if (flag) state_.viceflag = *flag;
    refreshCardPage();
}

// Replaces the whole bag. An empty list is stored as well, after which storedBag() is true. Should
// a series come twice, the later card stays.
void GossipCardModel::onBag(native::NetPacket& p) {
    const auto n = p.readCount<std::int32_t>(kGcBagCardBytes);
    BagMap bag;
    for (std::size_t i = 0; i < n; ++i) {
        auto card = gcReadBagCard(p);
        bag[card.series] = card;
    }
    state_.baglist = std::move(bag);
    refreshBag();
}

void GossipCardModel::onWorn(native::NetPacket& p) {
    const int deck = p.readByte();
    GossipCardRecord card;
    card.pos = p.readByte();
    card.id = p.readShort();
    card.attrType = p.readByte();
    card.attrValue = parseAttrValue(p.readString());
    if (!gcPosition(card.pos, "(144, 3)")) return;
    // auto makes a copy here, which is needed because the getter may return the shared empty
    // default. The new card replaces one already worn at that position, and any deck value other
    // than 2 counts as the main deck.
    auto cards = getCardData(deck);
    cards[card.pos] = card;
    (deck == kViceDeck ? state_.viceCardDat : state_.mainCardData) = std::move(cards);
    refreshCardPage();
}

void GossipCardModel::onRemoved(native::NetPacket& p) {
    const int deck = p.readByte();
    const int pos = p.readByte();
    if (!gcPosition(pos, "(144, 4)")) return;
    auto cards = getCardData(deck);
    // Erasing an empty position does nothing, so a repeated message is harmless.
    cards.erase(pos);
    (deck == kViceDeck ? state_.viceCardDat : state_.mainCardData) = std::move(cards);
    refreshCardPage();
}

// A series already in the bag is overwritten, not added a second time.
void GossipCardModel::onBagAdd(native::NetPacket& p) {
    const auto card = gcReadBagCard(p);
    auto bag = getGossipCardBagList();
    bag[card.series] = card;
    state_.baglist = std::move(bag);
    refreshBag();
}

// A series the bag does not hold is ignored; the page is refreshed all the same.
void GossipCardModel::onBagDelete(native::NetPacket& p) {
    const std::int64_t series = p.readInt();
    auto bag = getGossipCardBagList();
    bag.erase(series);
    state_.baglist = std::move(bag);
    refreshBag();
}

void GossipCardModel::onDivinationData(native::NetPacket& p) {
    const int gualing = p.readInt();
    const auto decks = p.readCount<std::uint8_t>(2);
    DivinationMap main, vice;
    for (std::size_t d = 0; d < decks; ++d) {
        const int deck = p.readByte();
        // An entry is exactly 5 bytes: 1 for the position and 4 for the grade.
        const auto n = p.readCount<std::uint8_t>(5);
        for (std::size_t i = 0; i < n; ++i) {
            GossipDivinationRecord r;
            r.pos = p.readByte();
            r.grade = p.readInt();
            // Here the decks carry their number, unlike in onWornDecks. Entries of an unknown deck
            // are skipped only after reading, so the next deck starts at the right byte.
            if (deck != kMainDeck && deck != kViceDeck) continue;
            if (!gcPosition(r.pos, "(144, 7)")) continue;
            gcCheckGrade(deck, r.pos, r.grade, "(144, 7)");
            (deck == kViceDeck ? vice : main)[r.pos] = r;
        }
    }
    state_.mainDivinationData = std::move(main);
    state_.viceDivinationData = std::move(vice);
    state_.curGuaLing = gualing;
    refreshDivination();
}

void GossipCardModel::onDivinationResult(native::NetPacket& p) {
    const int gualing = p.readInt();
    const int deck = p.readByte();
    const int pos = p.readByte();
    const int grade = p.readInt();
    auto grades = getDivinationData(deck);
    const auto it = grades.find(pos);
    // Only a position that already has an entry is updated. The return comes before any store, so
    // the gualing amount stays as it was too.
    if (it == grades.end()) {
        Log::logWarn("GossipCardModel: (144, 8) for deck", deck, "position", pos, "without an entry; dropped");
        return;
    }
    gcCheckGrade(deck, pos, grade, "(144, 8)");
    // The iterator points into the local copy, so the grade has to be written before that copy is
    // moved into state_.
    it->second.grade = grade;
    (deck == kViceDeck ? state_.viceDivinationData : state_.mainDivinationData) = std::move(grades);
    state_.curGuaLing = gualing;
    refreshDivination();
}

void GossipCardModel::onResolved(native::NetPacket& p) {
    const int gualing = p.readInt();
    const auto n = p.readCount<std::int32_t>(4);
    std::vector<std::int64_t> gone;
    gone.reserve(n);
    for (std::size_t i = 0; i < n; ++i) gone.push_back(p.readInt());
    state_.curGuaLing = gualing;
    // With nothing resolved the bag is left alone; storing it regardless would make storedBag()
    // true for a bag that was never received.
    if (!gone.empty()) {
        auto bag = getGossipCardBagList();
        for (const auto series : gone) bag.erase(series);
        state_.baglist = std::move(bag);
    }
    refreshGuaLing();
}
