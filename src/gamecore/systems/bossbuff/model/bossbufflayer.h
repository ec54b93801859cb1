// A window "bossbufflayer" with the shield bar's two drawings (the value
// over the maximum and the bar at their percentage) on widgets of the HUD
// panel's names. The shield shows in the HUD's own panel; nothing opens
// this window.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/ActorTypes.h"

class bossbufflayer : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::bossbufflayer;
    static constexpr const char* kLayout = "csd/kfbossfuben/bossbufflayer";

    bossbufflayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    void initview(std::int64_t change, std::int64_t maxnumber, const BuffRecord& buff);
    void updateview(std::int64_t change, std::int64_t maxnumber);
};
