// The magic treasure controller: registers the handlers of system 33 (sub
// ids 1 to 9, every payload passed on unread and read here) that fill the
// treasure model and refresh the open windows, and sends the treasure
// requests. Game thread only.
#pragma once

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class FabaoCC : public ModelSingleton<FabaoCC> {
public:
    static constexpr int kSys = 33;

    // Registers the handlers of 33/1 to 33/9 and listens for the mall's
    // purchases: the open treasure window refreshes its material count.
    void InitFabaoSystemCC();

    // ---- requests ----
    // (33, 1) with the treasure kind, 0 when omitted: asks for the treasure list.
    static void reqFabaoInfo(int type = 0);
    // (33, 2): activates the treasure of that index, or awakens it.
    static void reqFabaoActive(int index);
    // (33, 3): trains the treasure to its next star; autoFlag 1 lets the server buy material.
    static void reqRaiseProp(int index, int autoFlag);
    // (33, 4): makes the treasure of that index the battle treasure.
    static void reqChangeBattleFabao(int index);
    // (33, 5): breaks the treasure through to its next stage.
    static void reqBreakFabao(int index, int autoFlag);
    // (33, 7): puts the treasure into the formation, or takes it out.
    static void reqBattleFabao(int index);

    // ---- replies ----
    void onFabaoList(native::NetPacket& p);
    void onSwitchResult(native::NetPacket& p);
    void onBattleFabao(native::NetPacket& p);
    void onOneFabao(native::NetPacket& p);
    void onFazhen(native::NetPacket& p);
    void onActiveStates(native::NetPacket& p);
    void onActiveResult(native::NetPacket& p);
    void onGuideCue(native::NetPacket& p);
    void onOpenState(native::NetPacket& p);

private:
    friend ModelSingleton;
    FabaoCC() = default;
    EventListenerHandle purchases_;
};
