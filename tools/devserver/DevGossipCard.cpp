/*
 * Simulates the gossip card system for one hero: a bag of cards, two decks that wear them, a grade
 * for each deck position and the gualing that pays for grades. Cards move between bag and decks by
 * value, and a bag card is addressed by its series number, drawn from one rising counter. Handlers
 * change the state first and then send small add, remove or result frames, so the client can
 * follow without a full list. The console commands work on the same state and reuse the same frame
 * builders.
 */
#include "tools/devserver/DevGossipCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

constexpr int kGossipSys = 144;

native::Frame gossipFrame(int sub, const native::NetPacket& p) {
    return native::Frame{0, static_cast<std::uint8_t>(kGossipSys), static_cast<std::uint8_t>(sub), p.data()};
}

bool gossipKnownCard(int id) { return id >= 1 && id <= 16; }
// Ids 1 to 8 and 9 to 16 share the same eight positions: card 1 and card 9 both go to position 1,
// card 14 to position 6. Two such cards therefore displace each other within a deck.
int gossipPosOf(int id) { return (id - 1) % 8 + 1; }
int gossipWorth(int id) { return id <= 8 ? 10 : 20; }
// The cost depends on the grade held before the try: 30 at grade 1, 90 at grade 7.
int gossipCost(int grade) { return 30 + 10 * (grade - 1); }

// The secondary attribute a new card draws: the shipped candidates in turn.
std::pair<int, std::string> gossipSecondary(std::int32_t series) {
    static const std::pair<int, const char*> kDraws[] = {{15, "650"}, {50, "8"}, {22, "0.035"}, {21, "220"},
                                                         {23, "180"}, {25, "410.5"}};
    // The remainder picks the row, so the draw is repeatable: series 7001 gives the last row and
    // 7002 the first.
    const auto& d = kDraws[static_cast<std::size_t>(series) % std::size(kDraws)];
    return {d.first, d.second};
}

// Shared by the full bag list and the single add, which keeps the card record the same in both.
void writeGossipCard(native::NetPacket& p, const DevGossipCard::Card& c) {
    p.writeInt(c.series);
    p.writeShort(static_cast<std::int16_t>(c.id));
    p.writeByte(static_cast<std::uint8_t>(c.attrType));
    p.writeString(c.attrValue);
}

}  // namespace

DevGossipCard::DevGossipCard() {
    // These eight ids fall on eight different positions, so the main deck starts full. The
    // creation order also fixes the series numbers: 7001 to 7008 here, 7009 for the vice deck and
    // 7010 to 7021 for the bag.
    for (int id : {1, 2, 3, 4, 5, 14, 15, 16}) decks_[0][gossipPosOf(id)] = newCard(id);
    decks_[1][1] = newCard(9);
    for (int id : {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 3, 6}) bag_.push_back(newCard(id));
    for (auto& deck : grades_) deck.fill(1);
    grades_[0][0] = 7;
}

// Takes the next series and draws the secondary attribute from it. It does not check the id;
// callers pass a known one.
DevGossipCard::Card DevGossipCard::newCard(int id) {
    Card c;
    c.series = nextSeries_++;
    c.id = id;
    std::tie(c.attrType, c.attrValue) = gossipSecondary(c.series);
    return c;
}

// Worn cards are sent by position and without their series. The map keeps them in rising position
// order, and empty positions are simply absent.
native::Frame DevGossipCard::decksFrame() const {
    native::NetPacket p;
    p.writeByte(2);
    for (const auto& deck : decks_) {
        p.writeByte(1);
        p.writeByte(static_cast<std::uint8_t>(deck.size()));
        for (const auto& [pos, c] : deck) {
            p.writeChar(static_cast<std::int8_t>(pos));
            p.writeShort(static_cast<std::int16_t>(c.id));
            p.writeByte(static_cast<std::uint8_t>(c.attrType));
            p.writeString(c.attrValue);
        }
    }
    return gossipFrame(1, p);
}

native::Frame DevGossipCard::bagFrame() const {
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(bag_.size()));
    for (const auto& c : bag_) writeGossipCard(p, c);
    return gossipFrame(2, p);
}

native::Frame DevGossipCard::bagAdd(const Card& c) const {
    native::NetPacket p;
    writeGossipCard(p, c);
    return gossipFrame(5, p);
}

native::Frame DevGossipCard::bagDelete(std::int32_t series) const {
    native::NetPacket p;
    p.writeInt(series);
    return gossipFrame(6, p);
}

// Unlike the decks, every position is written, whether or not it holds a card; grades belong to
// the position and stay when cards change.
native::Frame DevGossipCard::divinationFrame() const {
    native::NetPacket p;
    p.writeInt(gualing_);
    p.writeByte(2);
    for (int d = 0; d < 2; ++d) {
        p.writeByte(static_cast<std::uint8_t>(d + 1));
        p.writeByte(8);
        for (int pos = 1; pos <= 8; ++pos) {
            p.writeByte(static_cast<std::uint8_t>(pos));
            p.writeInt(grades_[static_cast<std::size_t>(d)][static_cast<std::size_t>(pos - 1)]);
        }
    }
    return gossipFrame(7, p);
}

// Messages of other systems get no value, but an unknown request of this system still gets an
// answer, with a log line and no frames.
std::optional<DevGossipCard::Answer> DevGossipCard::handle(const native::Frame& request) {
    if (request.systemId != kGossipSys) return std::nullopt;
    auto p = native::NetPacket::incoming(0, request.systemId, request.subId, request.body);
    std::vector<native::Frame> out;
    // The iterator it returns is no longer valid once the bag is changed, so callers copy what
    // they need before erasing or adding.
    const auto inBag = [this](std::int32_t series) {
        return std::find_if(bag_.begin(), bag_.end(), [series](const Card& c) { return c.series == series; });
    };
    switch (request.subId) {
        case 1: return Answer{{decksFrame()}, "both card decks sent"};
        case 2: return Answer{{bagFrame()}, "the card bag sent"};
        case 3: {
            // A deck byte other than 2 means the main deck.
            const int deck = p.readByte() == 2 ? 2 : 1;
            const std::int32_t series = p.readInt();
            const auto it = inBag(series);
            if (it == bag_.end()) return Answer{{}, fmt::format("card {} is not in the bag", series)};
            // Copied first, because erasing destroys the bag's entry and the card is still needed
            // for the deck and the reply.
            const Card card = *it;
            bag_.erase(it);
            auto& worn = decks_[static_cast<std::size_t>(deck - 1)];
            const int pos = gossipPosOf(card.id);
            // The old card keeps its id and attribute and only its series changes. At the start,
            // wearing series 7012 (card 6) on the main deck sends card 14 back from position 6 as
            // series 7022.
            if (auto old = worn.find(pos); old != worn.end()) {
                auto back = old->second;
                back.series = nextSeries_++;
                bag_.push_back(back);
                out.push_back(bagAdd(back));
            }
            // This overwrites the position, so the old card must already have been copied to the
            // bag.
            worn[pos] = card;
            out.push_back(bagDelete(series));
            native::NetPacket w;
            w.writeByte(static_cast<std::uint8_t>(deck));
            w.writeByte(static_cast<std::uint8_t>(pos));
            w.writeShort(static_cast<std::int16_t>(card.id));
            w.writeByte(static_cast<std::uint8_t>(card.attrType));
            w.writeString(card.attrValue);
            out.push_back(gossipFrame(3, w));
            return Answer{std::move(out), fmt::format("card {} worn on deck {} position {}", series, deck, pos)};
        }
        case 4: {
            const int deck = p.readByte() == 2 ? 2 : 1;
            const int pos = p.readByte();
            auto& worn = decks_[static_cast<std::size_t>(deck - 1)];
            // The lookup also covers positions outside 1 to 8: no card is stored there, so they
            // are refused like an empty position.
            const auto it = worn.find(pos);
            if (it == worn.end()) return Answer{{}, fmt::format("deck {} position {} holds no card", deck, pos)};
            auto back = it->second;
            back.series = nextSeries_++;
            worn.erase(it);
            bag_.push_back(back);
            native::NetPacket r;
            r.writeByte(static_cast<std::uint8_t>(deck));
            r.writeByte(static_cast<std::uint8_t>(pos));
            return Answer{{gossipFrame(4, r), bagAdd(back)}, fmt::format("deck {} position {} emptied", deck, pos)};
        }
        // Dropping pays no gualing, unlike resolving.
        case 6: {
            const std::int32_t series = p.readInt();
            const auto it = inBag(series);
            if (it == bag_.end()) return Answer{{}, fmt::format("card {} is not in the bag", series)};
            bag_.erase(it);
            return Answer{{bagDelete(series)}, fmt::format("card {} dropped", series)};
        }
        case 7: return Answer{{divinationFrame()}, "the divination grades sent"};
        case 8: {
            const int deck = p.readByte();
            const int pos = p.readByte();
            // Checked before the values are used as array indexes; here a wrong deck number is
            // refused instead of falling back to the main deck.
            if ((deck != 1 && deck != 2) || pos < 1 || pos > 8) {
                return Answer{{}, fmt::format("divination of deck {} position {} refused", deck, pos)};
            }
            int& grade = grades_[static_cast<std::size_t>(deck - 1)][static_cast<std::size_t>(pos - 1)];
            if (grade >= kTopGrade || gualing_ < gossipCost(grade)) {
                return Answer{{}, fmt::format("divination of deck {} position {} at grade {} refused", deck, pos, grade)};
            }
            // Paid before the grade can rise, since the cost is worked out from the current grade.
            // From 600 gualing, a first try on main position 1 takes 90, leaves 510 and brings
            // grade 8.
            gualing_ -= gossipCost(grade);
            // The counter is shared by both decks and their positions, and refused tries do not
            // count. A fifth try still costs its gualing and answers with the old grade.
            if (++tries_ % 5 != 0) ++grade;
            native::NetPacket r;
            r.writeInt(gualing_);
            r.writeByte(static_cast<std::uint8_t>(deck));
            r.writeByte(static_cast<std::uint8_t>(pos));
            r.writeInt(grade);
            return Answer{{gossipFrame(8, r)}, fmt::format("deck {} position {} now grade {}", deck, pos, grade)};
        }
        case 9: {
            const auto n = p.readCount<std::int32_t>(4);
            std::vector<std::int32_t> gone;
            for (std::size_t i = 0; i < n; ++i) {
                const std::int32_t series = p.readInt();
                const auto it = inBag(series);
                // Unknown series are skipped without failing the rest. A series listed twice is
                // paid once, since the first pass has already removed it.
                if (it == bag_.end()) continue;
                // The worth is read before the erase, which ends the iterator. Resolving series
                // 7014 (card 8) and 7015 (card 9) at the start adds 10 and 20, giving 630.
                gualing_ += gossipWorth(it->id);
                bag_.erase(it);
                gone.push_back(series);
            }
            native::NetPacket r;
            r.writeInt(gualing_);
            r.writeInt(static_cast<std::int32_t>(gone.size()));
            for (const auto s : gone) r.writeInt(s);
            return Answer{{gossipFrame(9, r)}, fmt::format("{} cards resolved, gualing {}", gone.size(), gualing_)};
        }
        default: return Answer{{}, fmt::format("(144,{}) is not answered", request.subId)};
    }
}

std::optional<DevGossipCard::Answer> DevGossipCard::gm(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string command, what;
    in >> command >> what;
    if (command != "@gossip") return std::nullopt;
    if (what == "gualing") {
        int n = 0;
        in >> n;
        // A missing or unreadable number leaves 0, so the command then empties the gualing;
        // negative numbers also become 0.
        gualing_ = std::max(n, 0);
        return Answer{{divinationFrame()}, fmt::format("@gossip: gualing {}", gualing_)};
    }
    if (what == "card") {
        int id = 0;
        in >> id;
        // A missing id stays 0 and is refused here, before a series number is used up.
        if (!gossipKnownCard(id)) return Answer{{}, fmt::format("@gossip card: {} is no card", id)};
        const auto card = newCard(id);
        bag_.push_back(card);
        return Answer{{bagAdd(card)}, fmt::format("@gossip: card {} put into the bag", id)};
    }
    return Answer{{}, "@gossip gualing <n> | @gossip card <id> | @gossip item"};
}

// Handles only the item command, which needs the hero's bag, and passes the line on unchanged
// otherwise. Called without the items, the same command ends at the usage line.
std::optional<DevGossipCard::Answer> DevGossipCard::gm(std::string_view line, std::int32_t roleId, DevItems& items) {
    std::istringstream in{std::string(line)};
    std::string command, what;
    in >> command >> what;
    if (command == "@gossip" && what == "item") {
        return Answer{{items.give(roleId, 8100, 1)}, "@gossip: a card item given"};
    }
    return gm(line);
}

}  // namespace devserver
