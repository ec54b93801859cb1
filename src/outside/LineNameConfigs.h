// The name tables of the seven advancement lines lie outside the client
// (1 MountsConfig, 2 WingConfig, 3 ShenbingConfig, 4 PetConfig, 5 FaqiConfig,
// 6 ZhanqiConfig, 7 YingjiConfig). This stand-in is the least the other
// player's panel needs: the display name of a line's stage, which is what
// was set for that stage, else the stage and the line's name ("3阶坐骑").
// The look names of a line are those set (getMountNameById), else none.
// Game thread only.
// stand-in: outside
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "outside/MountModel.h"

template <int Line>
class LineNameConfig {
public:
    LineNameConfig() = delete;
    static std::string getMountName(int stage) {
        auto it = names().find(stage);
        return it != names().end() ? it->second : MountModel::getName(Line, stage);
    }
    static void setMountName(int stage, std::string name) { names()[stage] = std::move(name); }
    static void clearNames() {
        names().clear();
        looks().clear();
    }
    // The name of a look id of the line: what was set, else nothing.
    static std::optional<std::string> getMountNameById(int id) {
        auto it = looks().find(id);
        if (it == looks().end()) return std::nullopt;
        return it->second;
    }
    static void setMountNameById(int id, std::string name) { looks()[id] = std::move(name); }

private:
    static std::map<int, std::string>& looks() {
        static std::map<int, std::string> l;
        return l;
    }
    static std::map<int, std::string>& names() {
        static std::map<int, std::string> n;
        return n;
    }
};

using MountsNameConfig = LineNameConfig<1>;
using WingConfig = LineNameConfig<2>;
using ShenbingConfig = LineNameConfig<3>;
using PetNameConfig = LineNameConfig<4>;
using FaqiConfig = LineNameConfig<5>;
using ZhanqiConfig = LineNameConfig<6>;
using YingjiConfig = LineNameConfig<7>;

// The stage name of line 1..7 through its table; empty for another line.
inline std::string lineStageName(int line, int stage) {
    switch (line) {
        case 1: return MountsNameConfig::getMountName(stage);
        case 2: return WingConfig::getMountName(stage);
        case 3: return ShenbingConfig::getMountName(stage);
        case 4: return PetNameConfig::getMountName(stage);
        case 5: return FaqiConfig::getMountName(stage);
        case 6: return ZhanqiConfig::getMountName(stage);
        case 7: return YingjiConfig::getMountName(stage);
        default: return {};
    }
}

// The name of a look id of line 1..7; nothing for another line or an unnamed look.
inline std::optional<std::string> lineLookName(int line, int id) {
    switch (line) {
        case 1: return MountsNameConfig::getMountNameById(id);
        case 2: return WingConfig::getMountNameById(id);
        case 3: return ShenbingConfig::getMountNameById(id);
        case 4: return PetNameConfig::getMountNameById(id);
        case 5: return FaqiConfig::getMountNameById(id);
        case 6: return ZhanqiConfig::getMountNameById(id);
        case 7: return YingjiConfig::getMountNameById(id);
        default: return std::nullopt;
    }
}
