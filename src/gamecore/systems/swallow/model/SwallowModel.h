// The swallow model: the request that feeds a bag piece to the worn piece of
// its slot (26, 126) and its reply, which redraws the growth window's
// current page when that page can redraw. The item messages carry the
// changed records; this model keeps no state, so there is nothing to reset.
// Game thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class SwallowModel : public ModelSingleton<SwallowModel> {
public:
    static constexpr int kSystem = 26;
    static constexpr int kSwallow = 126;
    static constexpr int kSuccess = 1;

    // Registers the reply handler of (26, 126).
    void initSwallowModelProtocol();
    // Sends (26, 126): the slot type, then the candidate's series. A series
    // that is not a whole decimal number, or a slot type outside 1..10, is
    // logged and nothing is sent.
    void reqSwallow(int slotType, std::string_view guid);
    void reqSwallow(int slotType, std::int64_t guid);
    // The reply: result 1 redraws the current page of "equipBaseWin".
    void swallowResponse(native::NetPacket& pack);
    void fini() {}

private:
    friend ModelSingleton;
    SwallowModel() = default;
};
