// The dragon soul model of the equipment slots. For now it holds the least: its registration (handlers that only note
// that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

namespace engine {
class Widget;
}

class DragonSoulModel : public ModelSingleton<DragonSoulModel> {
public:
    // Registers the handlers of system 7, sub ids 45, 47.
    void initDragonSoulProtocol() { registerArrivals("DragonSoulModel", 7, {45, 47}); }
    // Asks for the dragon souls of the hero's slots: (7, 45).
    void requestDragonSoulData() { PacketDispatcher::send_protocol(7, 45); }

    // Lights the dots of the HUD head, the menu's role entry and the given
    // button when a dragon-soul part can be activated or raised. No
    // dragon-soul part is held yet, so nothing can be: the calls are counted.
    void setRedPiontInfo(engine::Widget* /*button*/ = nullptr) { ++redPointCalls_; }
    int redPointCallCount() const { return redPointCalls_; }

    // ---- equipment tooltips: the dragon souls of the slots ----
    struct SoulAttr {
        int itype = 0;
        double val = 0;
    };
    struct EquipSoul {
        int pos = 0;
        int level = 0;
        std::vector<SoulAttr> atts;
    };
    // One entry per part 0..9 in part order: the hero's (reply (7, 45)) and
    // the player viewed last (reply (7, 47)); empty until the replies are
    // read (the feature reads them).
    std::vector<EquipSoul> equiTab;
    std::vector<EquipSoul> otherEquiTab;
    // The attribute's name in the dragon-soul attribute table, and its display
    // mode (0 plain / 100, 1 ten-thousandths, 2 percent; -1 when the table
    // lacks the type). The table comes with the feature: until then none.
    std::optional<std::string> getAttrName(int itype) const {
        (void)itype;
        return std::nullopt;
    }
    int getIsPerent(int itype) const {
        (void)itype;
        return -1;
    }
    // The viewed player's attack-kind and defence-kind parts above level 0;
    // none while that list is empty.
    std::optional<int> getOtherAttackSkillNum() const { return std::nullopt; }
    std::optional<int> getOtherDefenceSkillNum() const { return std::nullopt; }

private:
    friend ModelSingleton;
    DragonSoulModel() = default;
    int redPointCalls_ = 0;
};
