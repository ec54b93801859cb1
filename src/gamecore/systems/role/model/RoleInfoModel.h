// The role information model of the character panels. For now it holds the least: its registration (handlers that only
// note that a message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"
#include <vector>
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/main/config/WorldLevelGeneralConf.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"

class RoleInfoModel : public ModelSingleton<RoleInfoModel> {
public:
    // Registers the handlers of system 26, sub ids 129, 132, 136, 138, 139, 141.
    void init_roleinfo_cc() { registerArrivals("RoleInfoModel", 26, {129, 132, 136, 138, 139, 141}); }

    // Starts listening to the hero property changes; the panels that react come with the feature.
    void init() {}

    // The attributes of an equipment item at quality 1 and level 1, and of an
    // equipment record at its quality and strengthen level. The growth tables
    // by quality and level come with the feature; until then both are the
    // template's base attributes.
    static std::vector<ItemRow::Attr> calcEquipBaseAttr(int itemId) { return ItemConfig::getStaitcAttrsById(itemId); }
    static std::vector<ItemRow::Attr> calcEquipDynamicAttr(const UserItem& item) {
        return ItemConfig::getStaitcAttrsById(item.itemId);
    }

    // The system menu's red dot: on while a new head icon can be chosen. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getRoleHeadRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

    // The hero's level changed: from the world level's minimum on, the world
    // level shows what it last heard (the HUD icon).
    static void heroLevelChanged(int level) {
        const auto minLevel = WorldLevelGeneralConf::minLevel();
        if (minLevel && level >= *minLevel) WorldLevelModel::instance().updateWorldLevel();
    }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    RoleInfoModel() = default;
};
