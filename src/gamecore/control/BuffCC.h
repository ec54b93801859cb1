// The buff controller: the buff messages of system 4. The server tells the
// client that a buff was added to (4, 1), removed from (4, 2) or changed on
// (4, 3) an entity in view, and sends the hero's whole list once (4, 4). Each
// message becomes a buff record that the entity keeps (with its looping
// effect and, for the hero, its stop-control lock); boss shields (value
// entries of type 8 on entities that are not players) go to the boss-shield
// display; the HUD's buff icons are rebuilt whenever the hero's buffs change.
//
// All four messages arrive as the packet and are read here. The controller
// holds nothing: the buffs live in the entities. A message that ends early
// or announces more entries than its bytes hold fails before anything is
// allocated for them; the dispatcher logs it and play goes on.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class BuffCC : public ModelSingleton<BuffCC> {
public:
    // The shield sheet loaded on the first add after the start or after a
    // reset of the boss-shield display.
    static constexpr const char* kShieldSheet = "ui/icon_color/0.plist";
    static constexpr const char* kShieldTexture = "ui/icon_color/0.png";

    // Registers (4, 1) add, (4, 2) remove, (4, 3) update and (4, 4) the
    // hero's list, in this order.
    void registerProtocol();

private:
    friend ModelSingleton;
    BuffCC() = default;
};

// The hero's buff list (4, 4): every buff given to the hero, then the HUD
// icons rebuilt once (also for an empty list). Without a hero the list is
// read and not applied.
void repIntBuff(native::NetPacket& packet);
