// The gossip-card model: the cards worn in the main and the vice deck,
// whether the vice deck is open, the deck the card page shows, the card bag,
// the divination grade of every deck position and the gualing amount, kept
// as the server's system 144 sends them. It sends one request per player
// action and, after a reply, refreshes the open card window's current page
// (and the resolve window) by name where the page offers the operation; it
// never holds a window.
//
// Getters give the stored tables themselves; a getter's default (an empty
// table, 1, 0) is not stored. A reply naming a position outside 1 to 8 is
// logged and that entry skipped; a card value that is no decimal number
// counts as 0 (logged); a count the body cannot hold fails the whole message.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// A gossip card: the card id, its series in the card bag (0 for a worn
// card), its deck position and its one secondary attribute.
struct GossipCardRecord {
    int id = 0;
    std::int64_t series = 0;
    int pos = 0;
    int attrType = 0;
    double attrValue = 0;
};

// A deck position's divination grade.
struct GossipDivinationRecord {
    int pos = 0;
    int grade = 0;
};

class GossipCardModel : public ModelSingleton<GossipCardModel> {
public:
    static constexpr int kSys = 144;
    static constexpr int kPositions = 8;
    static constexpr int kMainDeck = 1;
    static constexpr int kViceDeck = 2;
    using CardMap = std::map<int, GossipCardRecord>;        // by position
    using BagMap = std::map<std::int64_t, GossipCardRecord>;  // by series
    using DivinationMap = std::map<int, GossipDivinationRecord>;  // by position
    struct MenuEntry {
        int id = 0;
        const char* layer = "";
    };
    // The card window's tabs, in tab order.
    static constexpr MenuEntry _menuList[] = {{1, "GossipCardLayer"}, {2, "PreviewLayer"}, {3, "DivinationLayer"}};

    // Registers the handlers of (144, 1) to (144, 9).
    void initGossipCradProtocol();
    // Empties every field; the tab list stays.
    void fini() { state_ = State{}; }

    // ---- requests ----
    void requestWearGossipCardData();
    void requestGossipCardBagData();
    void requestWearCard(int gossipIndex, std::int64_t itemSeries);
    void requestDisboardCard(int gossipIndex, int cardPos);
    void requestDiscard(std::int64_t itemSeries);
    void requestDivinationWindata();
    void requestDivination(int gossipIndex, int cardPos);
    void requestResolve(const std::vector<GossipCardRecord>& list);

    // ---- fields ----
    const CardMap& getMainCardData() const { return state_.mainCardData ? *state_.mainCardData : kNoCards; }
    void setMainCardData(CardMap m) { state_.mainCardData = std::move(m); }
    const CardMap& getViceCardData() const { return state_.viceCardDat ? *state_.viceCardDat : kNoCards; }
    void setViceCardData(CardMap m) { state_.viceCardDat = std::move(m); }
    // The worn cards of deck 2 (vice) or of the main deck for any other value.
    const CardMap& getCardData(int deck) const { return deck == kViceDeck ? getViceCardData() : getMainCardData(); }
    int getIsActivateVice() const { return state_.viceflag.value_or(0); }
    void setIsActivateVice(int flag) { state_.viceflag = flag; }
    int getGossipCardIndex() const { return state_.curGossipCardIndex.value_or(1); }
    void setGossipCardIndex(int deck) { state_.curGossipCardIndex = deck; }
    const BagMap& getGossipCardBagList() const { return state_.baglist ? *state_.baglist : kNoBag; }
    void setGossipCardBagList(BagMap m) { state_.baglist = std::move(m); }
    const DivinationMap& getMainDivinationData() const {
        return state_.mainDivinationData ? *state_.mainDivinationData : kNoGrades;
    }
    void setMainDivinationData(DivinationMap m) { state_.mainDivinationData = std::move(m); }
    const DivinationMap& getViceDivinationData() const {
        return state_.viceDivinationData ? *state_.viceDivinationData : kNoGrades;
    }
    void setViceDivinationData(DivinationMap m) { state_.viceDivinationData = std::move(m); }
    const DivinationMap& getDivinationData(int deck) const {
        return deck == kViceDeck ? getViceDivinationData() : getMainDivinationData();
    }
    int getCurGuaLing() const { return state_.curGuaLing.value_or(0); }
    void setCurGuaLing(int value) { state_.curGuaLing = value; }
    // Whether a field holds a stored value (its getter's default is never stored).
    bool storedBag() const { return state_.baglist.has_value(); }
    bool storedMainCards() const { return state_.mainCardData.has_value(); }

    // A card value as the server writes it (decimal text, fractions too); 0
    // (logged) for text that is no number.
    static double parseAttrValue(std::string_view text);
    // The worn cards of a map as the tips take them, by position.
    static std::vector<GossipCardRecord> wearList(const CardMap& cards);

    // ---- handlers (the raw packets, as the registration hands them) ----
    void onWornDecks(native::NetPacket& p);
    void onBag(native::NetPacket& p);
    void onWorn(native::NetPacket& p);
    void onRemoved(native::NetPacket& p);
    void onBagAdd(native::NetPacket& p);
    void onBagDelete(native::NetPacket& p);
    void onDivinationData(native::NetPacket& p);
    void onDivinationResult(native::NetPacket& p);
    void onResolved(native::NetPacket& p);

private:
    friend ModelSingleton;
    GossipCardModel() = default;

    struct State {
        std::optional<CardMap> mainCardData;
        std::optional<CardMap> viceCardDat;
        std::optional<int> viceflag;
        std::optional<int> curGossipCardIndex;
        std::optional<BagMap> baglist;
        std::optional<DivinationMap> mainDivinationData;
        std::optional<DivinationMap> viceDivinationData;
        std::optional<int> curGuaLing;
    };
    static inline const CardMap kNoCards{};
    static inline const BagMap kNoBag{};
    static inline const DivinationMap kNoGrades{};

    void refreshCardPage() const;
    void refreshBag() const;
    void refreshDivination() const;
    void refreshGuaLing() const;

    State state_;
};
