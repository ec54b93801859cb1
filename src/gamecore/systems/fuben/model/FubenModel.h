// The dungeon framework model: entry, progress and exit of the dungeons. For now it holds the least: its registration
// (handlers that only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"
#include <optional>
#include "gamecore/systems/common/ui/StandInWin.h"

class FubenModel : public ModelSingleton<FubenModel> {
public:
    // Registers the handlers of system 20, sub ids 10, 12, 13, 15, 44.
    void initFubenProtocol() { registerArrivals("FubenModel", 20, {10, 12, 13, 15, 44}); }

    // The hero came back from the experience dungeon (set by the dungeon's end).
    bool getIsExpFuben() const { return isExpFuben_; }
    void setIsExpFuben(bool flag) { isExpFuben_ = flag; }

    // Opens the experience dungeon's window "fubenWin"; true when it opened.
    static constexpr const char* kWindowName = "fubenWin";
    bool openByLevel() { return StandInWin::show(kWindowName) != nullptr; }
    // The same, for the dungeon's refresh token `itemId` (kept for the window).
    bool openRefreshWin(std::optional<int> itemId) {
        refreshItem_ = itemId;
        return openByLevel();
    }
    const std::optional<int>& getRefreshItem() const { return refreshItem_; }
    // The entry window of the dungeon (the id kept for the window); true when it opened.
    bool _OpenFubenWinById(int fbId) {
        entryFuben_ = fbId;
        return openByLevel();
    }
    const std::optional<int>& getEntryFuben() const { return entryFuben_; }

private:
    friend ModelSingleton;
    FubenModel() = default;
    bool isExpFuben_ = false;
    std::optional<int> refreshItem_;
    std::optional<int> entryFuben_;
};
