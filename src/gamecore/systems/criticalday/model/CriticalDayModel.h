// The critical day (activity 62): the server names the advancement line
// that strikes critically today; the model keeps the kind, owns the
// second-row HUD button captioned "<line>暴击", tells the notice window
// "CriticalDayWin" and the advancement window "upStepWin" when a kind
// arrives, and gives names and advancement tabs of the kinds.
// Game thread only.
#pragma once

#include <optional>
#include <string>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

namespace native {
class NetPacket;
}

// What the model asks of the notice window.
class CriticalDayView {
public:
    virtual ~CriticalDayView() = default;
    virtual void flushWinType(int kind) = 0;
};

class CriticalDayModel : public ModelSingleton<CriticalDayModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kSub = 93;
    static constexpr int kActId = 62;

    // Registers the handler of (151, 93).
    void init_protocol_cc();
    // Forgets the kind and the button (the HUD goes with the scene).
    void fini();

    // The button while activity 62 runs and the feature is enabled.
    void showCriticalDayBtn();
    void hidecCriticalDayBtn();
    void requestCriticalDayData();
    const EventHudButton& button() const { return criticalDayBtn_; }

    void setCriticalType(int kind) { criticalType_ = kind; }
    int getCriticalType() const { return criticalType_.value_or(0); }
    // The kind's line name and advancement tab (kinds outside 1 to 7 as kind 1).
    static std::string getCriticalTypeByName(int kind);
    static int getCriticalTypeForUpsetp(int kind);
    // "<name>暴击" of the kind.
    static std::string caption(int kind);

private:
    friend ModelSingleton;
    CriticalDayModel();

    void receiveKind(native::NetPacket& p);

    std::optional<int> criticalType_;
    EventHudButton criticalDayBtn_;
};
