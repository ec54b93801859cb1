// The spirit treasures: ten treasures in position order, seeded at stage 0 on
// each list answer and then set from it, changed in place by train answers;
// the attributes of a treasure and of a class, and the class skill that
// follows the lowest stage of the class's five treasures.
// Game thread only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
#include "gamecore/systems/lingbao/control/LingBaoCC.h"

class LingBaoModel : public ModelSingleton<LingBaoModel> {
public:
    static constexpr int kCount = 10;
    static constexpr const char* kWindowName = winnames::LingBaoWin;
    struct Entry {
        int id = 0;
        int stage = 0;
        int exp = 0;
        bool operator==(const Entry&) const = default;
    };

    void init_protocol() { LingBaoCC::instance().registerProtocol(); }
    // Reset: drops the list.
    void fini() { list_.reset(); }

    void setLingBaoData(std::vector<Entry> list) { list_ = std::move(list); }
    const std::optional<std::vector<Entry>>& getLingBaoData() const { return list_; }
    std::optional<Entry> getLingBaoDataById(int id) const;
    void resetLingBaoData(const Entry& entry);
    // Current attributes (the stage's row, zeroAttrs at 0 or past the table) and the next stage's, if any.
    std::pair<AttributeList, std::optional<AttributeList>> getLingBaoAttrById(int id) const;
    // The stage row the next train of the treasure aims at, or nothing at its last stage.
    std::optional<LingBaoConfig::StageRow> getLingBaoNeedConfById(int id) const;
    std::vector<int> getLingBaoIdByClass(int cls) const;
    int getLingBaoMinLevelByClass(int cls) const;
    AttributeList getLingBaoAttrByClass(int cls) const;
    // Opens the level-up window on the treasure at `index` (1 to 10), once the list has arrived.
    void openLevelUpWin(int index) const;
    void updateLingBaoWin() const;
    void updateLingBaoLevelUpWin() const;

private:
    friend ModelSingleton;
    LingBaoModel() = default;
    std::optional<std::vector<Entry>> list_;
};
