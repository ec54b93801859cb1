// The gossip card model: decks, sets, resolving and divination. For now it holds the least: its registration (handlers
// that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 29
#pragma once

#include "gamecore/protocol/PacketDispatcher.h"

#include <cstdint>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

// A gossip card of the card windows: the card, its series, its position on
// the deck and its attribute.
struct GossipCardRecord {
    int id = 0;
    std::int64_t series = 0;
    int pos = 0;
    int attrType = 0;
    int attrValue = 0;
};

class GossipCardModel : public ModelSingleton<GossipCardModel> {
public:
    // Registers the handlers of system 144, sub ids 1 to 9.
    void initGossipCradProtocol() { registerArrivals("GossipCardModel", 144, {1, 2, 3, 4, 5, 6, 7, 8, 9}); }

    // Reset: forgets the card and divination data. Nothing of it is held yet.
    void fini() { deck_.reset(); }

    // ---- decks (tooltips) ----
    // The current deck (1 main, 2 vice); 1 while none was chosen.
    int getGossipCardIndex() const { return deck_.value_or(1); }
    void setGossipCardIndex(int deck) { deck_ = deck; }
    // Wears the card on the deck: (144, 3) with the deck and the card's series.
    void requestWearCard(int deck, std::int64_t series) { PacketDispatcher::send_protocol(144, 3, {deck, series}); }
    // Takes the card of the position off: (144, 4) with the deck and the position.
    void requestDisboardCard(int deck, int pos) { PacketDispatcher::send_protocol(144, 4, {deck, pos}); }

private:
    friend ModelSingleton;
    GossipCardModel() = default;
    std::optional<int> deck_;
};
