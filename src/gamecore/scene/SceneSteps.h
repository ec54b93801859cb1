// What the features do when the scene changes, in the order the scene
// manager and the scene model ask for it: the windows an entry opens, the
// loading window, the world entry's feature windows, the map corner and the
// map window, leaving a dungeon, the first entry's start dialog, the settled
// scene, the scene music's live anchor, the sect's own scene, and the
// server's dialog.
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <optional>
#include <string_view>

#include "common/Port.h"
#include "gamecore/struct/ServerDialog.h"

class SceneSteps {
public:
    static inline Port<SceneSteps> port{"SceneSteps"};

    virtual void showLoadingWindow() = 0;
    // Every window closes but the loading window (a reconnection's entry).
    virtual void closeWindowsButLoading() = 0;
    virtual void setLoadingPercent(float percent) = 0;
    virtual void addLoadingPercent(float percent) = 0;
    // A scene is being entered: the activities look at their state.
    virtual void entering() = 0;
    // A scene of the world (no dungeon) was entered: the feature windows of
    // the dungeon left close, the tips waiting for the world open. The hero's
    // level, none without a hero.
    virtual void worldEntered(std::optional<int> heroLevel) = 0;
    // The map corner: the new map and its name; where it looks.
    virtual void mapShown(int sceneId, std::string_view name) = 0;
    virtual void miniMapLookAt(float x, float y, float heroX, float heroY) = 0;
    virtual void hideBossStatistics() = 0;
    // The HUD's map corner follows the new scene, when the HUD is open.
    virtual void hudMapChanged() = 0;
    virtual void dungeonLeft(int fubenId) = 0;
    virtual void showStartDialog() = 0;
    // The scene has settled: the map window, the titles, the territory.
    virtual void settled() = 0;
    // The hero's walk ended.
    virtual void heroMoveFinished() = 0;
    // A live anchor speaks (the scene music keeps quiet); unmute it.
    virtual bool anchorLive() const = 0;
    virtual void unmuteAnchor() = 0;
    virtual bool inSectScene() const = 0;
    // The server's dialog (an NPC's question with its buttons).
    virtual void showServerDialog(ServerDialog dialog) = 0;

protected:
    ~SceneSteps() = default;
};
