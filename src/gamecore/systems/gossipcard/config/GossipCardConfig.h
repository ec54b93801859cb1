// The accessor over the gossip-card tables under res/data/config/gossipcard:
// - gossipcardSystemConf: one row with the levels at which the two decks open;
// - gossipcardSetConf: the sets with their 3-, 5- and 8-card tiers;
// - gossipcardConf: the cards, one position and one set each;
// - buguaConf: per deck and position the divination grades in rising order.
//
// Every lookup scans its table in table order; nothing is indexed. Each table
// is read once, on first use; a missing or malformed file is logged and reads
// as empty, a malformed row is logged and left out.
// Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class GossipCardConfig {
public:
    GossipCardConfig() = delete;

    static constexpr const char* kSystemFile = "res/data/config/gossipcard/gossipcardSystemConf.json";
    static constexpr const char* kSetFile = "res/data/config/gossipcard/gossipcardSetConf.json";
    static constexpr const char* kCardFile = "res/data/config/gossipcard/gossipcardConf.json";
    static constexpr const char* kBuguaFile = "res/data/config/gossipcard/buguaConf.json";
    static constexpr const char* ICON_PATH = "icon/gossipcard/";

    struct SetTier {
        int minCount = 0;  // 3, 5 or 8
        std::vector<std::string> activateDesc;
        AttributeList setAttrs;
        int setIconId = 0;
    };
    struct SetRow {
        int id = 0;
        std::string name;
        std::string wearCond;
        int iconId = 0;
        std::vector<SetTier> setAddConf;  // rising minCount
    };
    struct SlaveAttr {
        int attrType = 0;
        double low = 0;
        double high = 0;
        int weight = 0;
    };
    struct CardRow {
        int id = 0;
        std::string name;
        int pos = 0;
        int gossipcardSetId = 0;
        int iconId = 0;
        int itemIcon = 0;
        int minLevel = 0;
        AttributeList masterAttrs;
        std::vector<SlaveAttr> slaveAttrs;
        int addGualingValue = 0;
    };
    struct GradeRow {
        int index = 0;
        int needGualingValue = 0;
        int successProbability = 0;  // ten-thousandths
        AttributeList Attributes;
    };
    using PosGrades = std::vector<GradeRow>;

    static int getViceCardOpenLevel();
    static const std::vector<SetRow>& getGossipCardSetConf();
    // An empty row (no name, no tiers) for an id no set has.
    static const SetRow& getGossipCardSetConfBySetId(int setId);
    // Only the exact tier sizes match; an empty list or 0 otherwise.
    static AttributeList getGossipCardSetAttr(int setId, int count);
    static int getGossipCardSetIcon(int setId, int count);
    // The set's cards keyed by their position.
    static std::map<int, const CardRow*> getGossipCardListBySetId(int setId);
    // Set 1 for a card id without a row.
    static const SetRow& getGossipCardSetConfByCardId(int id);
    static const CardRow* getGossipCardById(int id);
    // "icon/gossipcard/1.png" for a card id without a row.
    static std::string getIconById(int id);
    static int getAddGualingValueBy(int id);
    // The positions of a deck, position 1 first; empty for a deck without a row.
    static const std::vector<PosGrades>& getBuguaConfByCardIndex(int index);
    static const GradeRow* getCardPosGradeConf(int cardIndex, int posIndex, int gradeIndex);
    static int getCardPosMaxGrade(int cardIndex, int posIndex);

    // Forgets the tables read; the next lookup reads them again.
    static void reload();
};
