// The mall model. For now it holds the least: its registration (handlers that only note that a message arrived); the
// feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"
#include <optional>
#include "gamecore/systems/common/ui/StandInWin.h"

class MallModel : public ModelSingleton<MallModel> {
public:
    // Registers the handlers of system 12, sub ids 1, 11.
    void initMallProtocol() { registerArrivals("MallModel", 12, {1, 11}); }

    // Opens the mall "mallWin" on page `index` (and sub-page `subIndex`),
    // showing item `itemId` when one is given. The page asked for last is
    // kept for the window.
    struct OpenArgs {
        int index = 1;
        std::optional<int> itemId;
        std::optional<int> subIndex;
        bool operator==(const OpenArgs&) const = default;
    };
    static constexpr const char* kWindowName = "mallWin";
    void openWin(int index, std::optional<int> itemId = std::nullopt, std::optional<int> subIndex = std::nullopt) {
        lastOpen_ = OpenArgs{index, itemId, subIndex};
        StandInWin::show(kWindowName, *lastOpen_);
    }
    const std::optional<OpenArgs>& lastOpen() const { return lastOpen_; }
    void fini() { lastOpen_.reset(); }

private:
    friend ModelSingleton;
    MallModel() = default;
    std::optional<OpenArgs> lastOpen_;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the shop's money labels; noted until the rule is built.
    void updateMoney() { StandInCalls::note("MallModel::updateMoney"); }
};
