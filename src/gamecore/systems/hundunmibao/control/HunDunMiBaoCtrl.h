// The chaos treasure's controller: the four requests of system 161 (the
// draw view, a draw, the exchange shop, an exchange), the handlers of the
// four server messages that fill HunDunMiModel and refresh the open
// window, the first view request at each entry into the game and the fixed
// HUD button shown while activity 40 runs and the feature is open.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class HunDunMiBaoCtrl : public ModelSingleton<HunDunMiBaoCtrl> {
public:
    static constexpr int kSys = 161;
    // The draw label when no chaos-treasure event runs.
    static constexpr int kDefaultDrawLabel = 1;
    static constexpr float kHistoryDelay = 1.0f;

    // Registers the handlers of (161, 23), (161, 24), (161, 25) and (161, 31).
    void BindProtocol();
    // At every entry into the game: asks for the draw view.
    void init() { RequestMiBaoViewData(); }
    // The level hook: the HUD's chaos button while activity 40 runs and the feature is open.
    void ShowActivity();

    void RequestMiBaoViewData();
    void RequestLottery(int label_id, int lottery_type);
    void RequestExchangeViewData();
    void RequestExchangeItem(int index);

private:
    friend ModelSingleton;
    HunDunMiBaoCtrl() = default;

    void onView(native::NetPacket& p);
    void onLottery(native::NetPacket& p);
    void onExchange(native::NetPacket& p);
    void onAllHistory(native::NetPacket& p);
};
