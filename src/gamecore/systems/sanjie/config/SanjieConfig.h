// The three-realms dungeon settings, as far as the actors read them: the
// buff id of its stage 3 (the held player others can free). The dungeon's
// tables come with its feature; until they are read the id is the one set
// here. Game thread only.
// stand-in: 25
#pragma once

#include <optional>

class SanjieConfig {
public:
    SanjieConfig() = delete;
    static std::optional<int> getBuffid() { return buffId_; }
    static void setBuffid(std::optional<int> id) { buffId_ = id; }
    // The scene of the three-realms dungeon; none until its tables are read.
    static std::optional<int> getSceneId() { return sceneId_; }
    static void setSceneId(std::optional<int> id) { sceneId_ = id; }

private:
    static inline std::optional<int> buffId_;
    static inline std::optional<int> sceneId_;
};
