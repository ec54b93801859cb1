// The three-realms dungeon settings, as far as the actors read them: the
// buff id of its stage 3 (the held player others can free). The dungeon's
// tables come with its feature; until they are read the id is the one set
// here. Game thread only.
#pragma once

#include <optional>

class SanjieConfig {
public:
    SanjieConfig() = delete;
    static std::optional<int> getBuffid() { return buffId_; }
    static void setBuffid(std::optional<int> id) { buffId_ = id; }

private:
    static inline std::optional<int> buffId_;
};
