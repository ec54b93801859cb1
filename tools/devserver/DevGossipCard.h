// What the development world answers for the gossip cards (system 144):
//
//   (144,1)               both decks: the main one and the vice one (open)
//   (144,2)               the card bag
//   (144,3) deck, series  wears the bag card on its position; a card already there goes back to the bag
//                         first ((144,5) with a new series); then (144,6) of the worn one and (144,3)
//   (144,4) deck, pos     takes the card off: (144,4), then (144,5) of it with a new series
//   (144,6) series        drops the card: (144,6)
//   (144,7)               the divination grades of both decks and the gualing
//   (144,8) deck, pos     one try: costs the grade's gualing (30 + 10 per grade above 1); every try but each
//                         fifth raises the grade (top 30); (144,8) with the new grade and gualing
//   (144,9) n, series…    resolves the listed bag cards: 10 gualing each for set 1 (ids 1 to 8), 20 for set 2;
//                         (144,9) with the gualing and the series removed
//
// At the start the main deck holds five cards of set 1 and three of set 2 (three tiers reached), the vice
// deck one card, the bag twelve cards, every position grade 1 but main position 1 at grade 7, and 600
// gualing. `@gossip gualing <n>` sets the gualing ((144,7)); `@gossip card <id>` puts a card into the bag
// ((144,5)); `@gossip item` puts a card item (8100) into the hero's bag, whose use opens the card
// window through its link 78. Requests that cannot be taken (unknown series, positions, no gualing) are refused with a log line.
//
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevGossipCard {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Card {
        std::int32_t series = 0;
        int id = 0;
        int attrType = 0;
        std::string attrValue;
    };
    static constexpr int kTopGrade = 30;

    DevGossipCard();
    std::optional<Answer> handle(const native::Frame& request);
    // The same, in the form the other modules' callers use (the hero and the items are not needed).
    template <typename Items>
    std::optional<Answer> handle(const native::Frame& request, std::int32_t /*roleId*/, Items& /*items*/) {
        return handle(request);
    }
    std::optional<Answer> gm(std::string_view line);
    // The same, with `@gossip item`: a card item (8100, linked to the card window) into the hero's bag.
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevItems& items);

    const std::vector<Card>& bag() const { return bag_; }
    const std::map<int, Card>& deck(int d) const { return decks_[d == 2 ? 1 : 0]; }
    int gualing() const { return gualing_; }
    int grade(int deck, int pos) const { return grades_[deck == 2 ? 1 : 0][static_cast<std::size_t>(pos - 1)]; }

private:
    Card newCard(int id);
    native::Frame decksFrame() const;
    native::Frame bagFrame() const;
    native::Frame bagAdd(const Card& c) const;
    native::Frame bagDelete(std::int32_t series) const;
    native::Frame divinationFrame() const;

    std::array<std::map<int, Card>, 2> decks_;
    std::vector<Card> bag_;
    std::array<std::array<int, 8>, 2> grades_{};
    int gualing_ = 600;
    int tries_ = 0;
    std::int32_t nextSeries_ = 7001;
};

}  // namespace devserver
