// LianTiModel lies outside the client: the hero's body refining (灵体). This
// stand-in is the least its callers need: its initialisation when the game
// scene is entered, the hero's current body-refining level (none while it is
// not known; whoever learns it sets it) and the names of the levels, a small
// table (res/data/config/lianti/lingzhu_name.json, a list of {id, text}).
// Both are read at the moment of use; nothing is told when they change.
// stand-in: outside
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class LianTiModel : public ModelSingleton<LianTiModel> {
public:
    static constexpr const char* kNamesFile = "res/data/config/lianti/lingzhu_name.json";

    struct LevelName {
        int id = 0;
        std::string text;
    };

    // Its initialisation when the game scene is entered; nothing to prepare here.
    void init() {}

    // The hero's body-refining level, or none while it is not known.
    std::optional<int> getVein() const { return vein_; }
    void setVein(std::optional<int> level) { vein_ = level; }

    // The names of the body-refining levels (read once).
    const std::vector<LevelName>& lingzhu_name();

private:
    friend ModelSingleton;
    LianTiModel() = default;

    std::optional<int> vein_;
    std::optional<std::vector<LevelName>> names_;
};
