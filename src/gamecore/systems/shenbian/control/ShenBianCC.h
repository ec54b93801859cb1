// The transformation controller: the requests of system 11 and the registration of its four reply handlers,
// which apply the replies to ShenBianModel. Every field is unsigned 8-bit.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class ShenBianCC : public ModelSingleton<ShenBianCC> {
public:
    static constexpr int kSys = 11;

    // Registers the handlers of (11,1) to (11,4).
    void registerProtocol();

    static void RequestShenBianInfo();
    // Activates transformation `id` when it is not owned, else raises it one star.
    static void RequestShenBianLevelUp(int id, int isAuto = 0);
    // Takes owned transformation `id` into use.
    static void RequestChangeModel(int id);
    // Activates position `pos` (1 to 6) of transformation `id`, or raises it one star.
    static void RequestEquipLevelUp(int id, int pos, int isAuto = 0);

    // ---- handlers ----
    void onInfo(native::NetPacket& p);
    void onLevelUp(native::NetPacket& p);
    void onChangeModel(native::NetPacket& p);
    void onEquipLevelUp(native::NetPacket& p);

private:
    friend ModelSingleton;
    ShenBianCC() = default;
};
