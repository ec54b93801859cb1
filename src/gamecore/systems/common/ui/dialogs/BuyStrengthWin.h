// The stamina purchase prompt "buyStrengthWin": "是否花费20", the gold icon,
// "购买20", the stamina icon, "？", and below "今日已购买0次/20次". Its
// cancel button hides it; its confirm button does nothing yet (the stamina
// purchase has no request of its own).
// Game thread only.
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class BuyStrengthWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::buyStrengthWin;
    static constexpr const char* kLayout = "dialogs/buyStrengthWin";
    static constexpr int kCost = 20;
    static constexpr int kAmount = 20;
    static constexpr int kBought = 0;
    static constexpr int kMaxBuys = 20;

    BuyStrengthWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
};
