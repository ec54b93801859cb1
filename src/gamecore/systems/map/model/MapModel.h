// The map model: the map pictures, their ratios and the scene marks that the
// mini map and the map window share (the map half), and the server line the
// client is on (the line half).
//
// Map configuration, "res/data/config/map/mapConfig.json", read at the first
// lookup and kept: an object whose "resConfig" maps scene ids to the
// resource id of a map whose picture they share; every other key is a
// resource id whose row is a list of numbers, the first divided by the third
// giving the map ratio (map pixels per picture pixel). A scene without a
// "resConfig" entry is its own resource id; a resource id without a usable
// row (fewer than three numbers, a third number of 0) has no ratio, so its
// scenes have no picture.
//
// Lines: the current line starts at 1 and the maximum line is unknown until
// the server's first confirmation (26, 55); both change only through that
// message, never at a scene change or a logout.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/scene/SceneConfig.h"

class MapModel : public ModelSingleton<MapModel> {
public:
    static constexpr const char* kConfigFile = "res/data/config/map/mapConfig.json";
    static constexpr int kSys = 26;
    static constexpr int kLineSwitched = 55;
    static constexpr int kSwitchLine = 56;

    // ---- map half ----
    std::optional<double> getRate(int sceneId);
    // "nopack/maps/<resource id>.png".
    std::string getMapResPath(int sceneId);
    // The scene table's lists; nothing without a table.
    const std::vector<SceneNpc>* getNPCConfig(int sceneId) const;
    const std::vector<SceneRefresh>* getMonsterConfig(int sceneId) const;
    // The centre of the monster's first refresh area, in tiles.
    std::optional<engine::Vec2> getMonsterPos(int sceneId, int monsterId) const;

    // The map pixel each kind of mark stands on, for a tile position (the
    // area's centre tile may be a half tile).
    static engine::Vec2 areaCentre(const SceneRefresh& area);
    static engine::Vec2 npcMarkPixel(float tileX, float tileY);
    static engine::Vec2 teleportMarkPixel(float tileX, float tileY);

    // ---- line half ----
    int getCurrentLine() const { return state_.currentLine; }
    // Stores the line and shows it in the open map window and on the mini map.
    void setCurrentLine(int line);
    // The maximum line when the server has told it, else the current scene's `minScene`.
    int getMaxLines() const;
    void setMaxLines(int line) { state_.maxLines = line; }
    // Sends the switch request (26, 56).
    void requestChangeGameServerLine(int sceneId, int line, int tileX, int tileY) const;
    // Registers the handler of the confirmation (26, 55).
    void registerProtocol();
    // The confirmation: current line, maximum line.
    void onLineSwitched(int current, int maximum);

    // As at start: the configuration is read again at the next lookup and the lines start over.
    void reset();

private:
    friend ModelSingleton;
    MapModel() = default;

    struct State {
        int currentLine = 1;
        std::optional<int> maxLines;
    };
    State state_;
};
