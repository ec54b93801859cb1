// The chaos cards ("混沌牌"): the card table (res/data/config/hunduncard/
// HundunCardConf.json, a list of card records searched in table order), the
// hero's owned cards with their stars, the cards in the six sockets of each
// of the ten equipment parts (part = slot type − 1), the red dots, the four
// requests of (26, 153) to (26, 156) and their replies.
//
// Lookups never fail: an id the table or the lists lack gives an empty
// record (id 0, no rows) or an empty list. The replies carry no result: each
// is applied as it comes; a handler reads its whole payload before it changes
// anything, and parts and sockets out of range are logged and skipped.
//
// The bag-change listener is registered once, when the model is made, for
// the whole run; it refreshes the red dots only while the feature is open.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"

namespace engine {
class EventListenerCustom;
}
namespace native {
class NetPacket;
}

class HundunCardModel : public ModelSingleton<HundunCardModel> {
public:
    static constexpr const char* kConfigFile = "res/data/config/hunduncard/HundunCardConf.json";
    static constexpr int kGroups = 4;
    static constexpr int kParts = 10;    // posType 0..9
    static constexpr int kSockets = 6;   // posIndex 1..6
    static constexpr int kNoEquipStage = 999;

    struct StarRow {
        int star = 0;
        int level = 0;
        int needItemId = 0;
        int needItemCnt = 0;
        AttributeList attrs;
    };
    struct EquipAttrRow {
        int cardLv = 0;
        int nextLevel = 0;
        AttributeList attrs;
    };
    struct CardConf {
        int cardId = 0;  // 0: not in the table
        std::string name;
        int color = 1;
        int groupIndex = 0;
        int ActNeedItemId = 0;
        int ActNeedItemCnt = 0;
        std::vector<StarRow> StarConf;
        std::vector<EquipAttrRow> EquipAttrConf;
        std::optional<int> EquipAttrNeedEquipStage;
    };
    struct CardData {
        int cardId = 0;  // 0: not owned
        int star = 0;
        bool operator==(const CardData&) const = default;
    };
    struct SocketInfo {
        int cardId = 0;
        int posIndex = 0;
        bool operator==(const SocketInfo&) const = default;
    };
    struct EquipCardData {
        int posType = -1;  // -1: no record
        std::vector<SocketInfo> cardInfo;
        bool operator==(const EquipCardData&) const = default;
    };
    struct MenuRow {
        int id = 0;
        std::string layer;
    };
    // What one socketed card adds to its part.
    struct SocketAttr {
        Attribute attrs;
        int color = 1;
        bool operator==(const SocketAttr&) const = default;
    };

    void init_protocol();

    // ---- the card table ----

    const CardConf& getConfByCardId(int cardId) const;
    std::vector<const CardConf*> getConfByTagId(int tagId) const;
    std::vector<std::vector<const CardConf*>> getAllGroupConf() const;
    const StarRow& getStarConfByCardId(int cardId, int star) const;
    int getMaxStar(int cardId) const;
    const std::vector<EquipAttrRow>& getCardAddAttrConf(int cardId) const;
    // The attributes and the next level of the equipment attribute at a card level.
    std::pair<AttributeList, int> getCardAddAttrByLevel(int cardId, int level) const;
    // The least stage a worn piece needs over all cards; 999 when none sets one.
    int getMinEquipLevel() const;
    const std::vector<MenuRow>& menuList() const { return menuList_; }

    // ---- owned cards ----

    void setAllCardData(std::vector<CardData> list) { cardData_ = std::move(list); }
    const std::vector<CardData>& getAllCardData() const { return cardData_; }
    CardData getCardDataByCardId(int cardId) const;
    void updateCardData(int cardId, int star);

    // ---- sockets ----

    void setEquipCardData(std::vector<EquipCardData> list) { equipCardData_ = std::move(list); }
    const std::vector<EquipCardData>& getEquipCardData() const { return equipCardData_; }
    bool isHasPutOn(int cardId) const;
    EquipCardData getEquipCardInfoByPos(int posType) const;
    // The sockets of the part of slot type 1..10.
    std::vector<SocketInfo> getEquipCardInfo(int slotType = 1) const;
    void updateEquipCardData(int posType, int cardId, int posIndex);
    std::vector<SocketAttr> getCardAttrsByPosType(int slotType) const;
    // The first attribute the card adds to a part at its owned star (star 0
    // when not owned); nothing below the card's first equipment-attribute row.
    std::optional<Attribute> getSocketAttr(int cardId) const;

    // ---- red dots ----

    std::vector<bool> getAllRedState() const;
    // One card against the bag: not owned, the activation cost is there;
    // owned below its top star, the next star's cost is there; at the top
    // star, never. The feature gate is the caller's.
    bool isCardRed(int cardId) const { return cardIsRed(getConfByCardId(cardId)); }
    bool getTotalRed() const;
    void checkAllRed() const;

    // ---- requests ----

    void requestCardData();                                         // (26, 153)
    void requestCardUpstep(int cardId);                             // (26, 154)
    void requestEquipCard();                                        // (26, 155)
    void requestEquipPutOnCard(int equipType, int cardId, int posIndex);  // (26, 156)

    // ---- replies (the registered handlers) ----

    void onCardData(native::NetPacket& packet);       // (26, 153)
    void onCardUpstep(native::NetPacket& packet);     // (26, 154)
    void onEquipCard(native::NetPacket& packet);      // (26, 155)
    void onEquipPutOnCard(native::NetPacket& packet); // (26, 156)

    // ---- window refreshers: nothing when the window is not open ----

    void updateCardInfo() const;
    void updateSingleCardInfo(int cardId, int star) const;
    void updateCardUpstepWin(int cardId, int star) const;

    // Reset on leaving the scene: no owned cards, no sockets.
    void fini();
    // Forgets the card table: the next lookup reads it again.
    void reloadTable();

private:
    friend ModelSingleton;
    HundunCardModel();
    ~HundunCardModel();

    void loadTable();
    bool cardIsRed(const CardConf& card) const;

    std::vector<CardConf> table_;
    std::vector<CardData> cardData_;
    std::vector<EquipCardData> equipCardData_;
    std::vector<MenuRow> menuList_;
    EventListenerHandle itemListener_;
};
