// The dungeon framework model: entry, progress and exit of the dungeons. For now it holds the least: its registration
// (handlers that only note that a message arrived, but for the experience dungeon's progress (20, 12), which goes to
// the open battle info node), the leave request and the dungeons that show the activity count-down; the feature
// completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include <array>
#include <optional>
#include "common/ui/StandInWin.h"

struct ProtocolArgs;

class FubenModel : public ModelSingleton<FubenModel> {
public:
    // Registers the handlers of system 20, sub ids 10, 12, 13, 15, 44.
    void initFubenProtocol();

    // (20, 12) the experience dungeon's progress: wave, kills in all,
    // experience, kills in the wave, seconds left; handed to the open
    // "battleInfoNode" (nothing while it is closed).
    static void onExpBattleInfo(const ProtocolArgs& args);

    // Leaves the dungeon (26, 33); nothing is sent in the field (dungeon 0).
    static void requestExitFuben();

    // Row numbers (from 1, in table order) of the dungeon table whose dungeons
    // show the activity count-down.
    static constexpr std::array<int, 13> needShowCountDown{13, 14, 15, 16, 17, 18, 21, 25, 36, 38, 26, 37, 39};
    // Whether the dungeon is one of those rows' dungeons (a row the table lacks counts for none).
    static bool showsCountDown(int fubenId);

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
