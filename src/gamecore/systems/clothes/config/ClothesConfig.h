// The fashion tables: every fashion (res/data/config/fashion/fashionConf.json,
// in table order) and the suit bonus by the number of fashions owned
// (suitConf.json, ascending by count). Read once, when first asked for.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

struct ClothesStar {
    int itemId = 0;  // the material for reaching this star level
    int count = 0;   // how many of it
    AttributeList attrs;
};

struct ClothesConf {
    int id = 0;
    std::string name;
    std::string desc;
    int type = 1;  // 1 permanent, 2 time-limited
    AttributeList attrs;
    std::vector<int> modelId;  // the display model, by sex (0 first)
    int way = 0;               // 0: gained by using the item cond[0]
    std::vector<int> cond;
    int link = 0;
    std::optional<std::vector<ClothesStar>> starConf;

    static constexpr int kTimeLimited = 2;
    bool timeLimited() const { return type == kTimeLimited; }
    // The model id for a sex (0 or 1); nothing when the row has none for it.
    std::optional<int> modelFor(int sex) const;
    // The star element of a level 1 to N; nothing outside the table.
    const ClothesStar* star(int level) const;
    int starLevels() const { return starConf ? static_cast<int>(starConf->size()) : 0; }
};

struct SuitConf {
    int count = 0;
    int attrMod = 0;  // percent
};

namespace ClothesConfig {

inline constexpr const char* kFashionFile = "res/data/config/fashion/fashionConf.json";
inline constexpr const char* kSuitFile = "res/data/config/fashion/suitConf.json";

// The whole fashion table (the sex is not read: every fashion has a model for both).
const std::vector<ClothesConf>& getAllClothes(int sex = 0);
const ClothesConf* getClothesConfById(int id);
// The first row gained by using that item (way 0, cond starting with it).
const ClothesConf* getClothesConfByItemId(int itemId);
const std::vector<SuitConf>& getSuitConfig();
const std::vector<ClothesStar>* getClothesStarsConfById(int id);
std::optional<int> getClothesStarsMaterialId(int id, int star);

}  // namespace ClothesConfig
