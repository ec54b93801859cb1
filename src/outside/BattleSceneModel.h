// BattleSceneModel lies outside the client: the dungeon HUD's statistics.
// This stand-in is the least its callers need: the last line given for each
// kind and position, for the dungeon HUD to show.
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "gamecore/model/ModelSingleton.h"

class BattleSceneModel : public ModelSingleton<BattleSceneModel> {
public:
    // One statistics line; text and number are absent where the kind carries none.
    struct Line {
        int kind = 0;
        int position = 0;
        std::optional<std::string> text;
        std::optional<std::int32_t> number;
        bool operator==(const Line&) const = default;
    };

    // The line of that kind at that position, replacing the one shown there.
    void updateFubenStatistics(int kind, int position, std::optional<std::string> text,
                               std::optional<std::int32_t> number) {
        lines_[{kind, position}] = Line{kind, position, std::move(text), number};
    }
    // The line shown for the kind at the position, or none.
    std::optional<Line> getLine(int kind, int position) const {
        auto it = lines_.find({kind, position});
        if (it == lines_.end()) return std::nullopt;
        return it->second;
    }
    const std::map<std::pair<int, int>, Line>& getLines() const { return lines_; }

    // Reset: forgets every line.
    void fini() { lines_.clear(); }

private:
    friend ModelSingleton;
    BattleSceneModel() = default;
    std::map<std::pair<int, int>, Line> lines_;
};
