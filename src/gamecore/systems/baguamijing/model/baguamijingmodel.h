// The bagua maze model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class baguamijingmodel : public ModelSingleton<baguamijingmodel> {
public:
    // Registers the handlers of system 26, sub ids 122, 123, 125.
    void initbaguamijingProtocol() { registerArrivals("baguamijingmodel", 26, {122, 123, 125}); }

    // Reset: forgets the maze entry flag and data. Nothing of it is held yet.
    void fini() { entered_ = false; }

    // Whether the maze was entered.
    bool isEntered() const { return entered_; }
    void setEntered(bool flag) { entered_ = flag; }
    // When the maze was entered: hides its panel in "mainWin" (the panel
    // comes with the feature) and forgets the maze.
    void hidebaguaLayer() { entered_ = false; }
    // Redraws the maze's rows in the HUD's bagua panel (the rows come with the feature).
    void updateData() {}
    // The dungeon of the maze; none while unknown (its table comes with the feature).
    std::optional<int> getFubenId() const { return fubenId_; }
    void setFubenId(std::optional<int> id) { fubenId_ = id; }

private:
    friend ModelSingleton;
    baguamijingmodel() = default;
    bool entered_ = false;
    std::optional<int> fubenId_;
};
