// The recharge gift tiers "充值大礼" (operational activity 78): a recharge in
// one of three ranges earns an extra percentage of gold, and the first time
// tier 1 is reached a one-time percentage of its own. The server counts the
// tiers reached (151, 184); the model keeps whether the one-time bonus is
// still open, the HUD button on the second row and the pending request of
// the button, whose reply opens the window.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

class ChongZhiHLViews {
public:
    virtual ~ChongZhiHLViews() = default;
    virtual void updateView() = 0;
};

class chongZhiHLModel : public ModelSingleton<chongZhiHLModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 78;
    static constexpr const char* kWindowName = winnames::chongzhihaoli;
    static constexpr const char* kCaption = "充值大礼";

    // Registers the handler of (151, 184).
    void initChongZhiHLProtocol();
    // The level hook's open test.
    void checkChongZhiHLIsOpen();
    void addChongZhiHLBtn();
    // The event's end: the window and the button go.
    void removeChongZhiHLBtn();
    void requestChongZhiHLData();
    void checkChongZhiHaoLiRed() {}

    int confIndex() const { return s_.confIndex; }
    bool isNeedShow() const { return s_.isNeedShow.value_or(false); }
    bool pending() const { return s_.mySend; }
    const EventHudButton& button() const { return s_.btn; }

    // Reset: the button goes and the pending request with it; the variant stays.
    void fini();

private:
    friend ModelSingleton;
    chongZhiHLModel() = default;
    void receiveChongZhiHLResponse(native::NetPacket& p);
    void takeVariant();

    struct State {
        int confIndex = 1;
        EventHudButton btn{EventHudButton::Row::Second, OperationalActivitiesConfig::CHONGZHIHAOLI, kCaption};
        std::optional<bool> isNeedShow;
        bool mySend = false;
    };
    State s_;
};
