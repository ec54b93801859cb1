// The hidden weapon's tables: six positions with their level rows (one
// attribute each) and the names of the overall levels.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class AnQiConfig {
public:
    static constexpr const char* kFile = "res/data/config/anqi/AnQiConf.json";
    static constexpr const char* kNameFile = "res/data/config/anqi/AnQiName.json";
    struct Level {
        int level = 0;
        AttributeList attrs;
        int maxExp = 0;
    };
    struct Position {
        int id = 0;
        std::vector<Level> levelConf;
        int needItemId = 0;
        int needItemCount = 0;
    };
    AnQiConfig() = delete;
    // The level rows of position row `index` (from 1), or nothing.
    static const std::vector<Level>* getLevelConfByIndex(int index);
    static std::pair<int, int> getNeedItemIdAndCount(int index);
    static std::pair<int, int> getXiaoHaoIdAndCount() { return getNeedItemIdAndCount(1); }
    // Row level + 1 of the name table, or nothing.
    static std::optional<std::string> getAnQiNameByLevel(int level);
    static int getAnQiMaxLevel();
    static std::size_t positionCount();
};
