// The advancement dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class JinjieFubenModel : public ModelSingleton<JinjieFubenModel> {
public:
    // Registers the handlers of system 172, sub ids 125 to 128, 202.
    void initJinjieFubenProtocol() { registerArrivals("JinjieFubenModel", 172, {125, 126, 127, 128, 202}); }

    // Reset: clears its dungeon-scene and tip flags, the chosen dungeon and its count tables. Nothing of it is held
    // yet.
    void fini() { jinjieScene_ = false; }

    // The hero came back from an advancement dungeon.
    bool getIsJinjieFubenScene() const { return jinjieScene_; }
    void setJinjieFubenScene(bool flag) { jinjieScene_ = flag; }
    static constexpr const char* kWindowName = "jinjieFubenWin";
    // Opens "jinjieFubenWin" at the first stage with tries left; the count
    // tables come with the feature, so the first stage is taken.
    // Asks for the data of every open advancement dungeon (on every hero
    // level); the dungeon table comes with the feature, so none is open yet.
    void requestTotalJinjieData() {}
    void openByCountLeft() { UIManager::instance().showWindow(kWindowName); }

private:
    friend ModelSingleton;
    JinjieFubenModel() = default;
    bool jinjieScene_ = false;
};
