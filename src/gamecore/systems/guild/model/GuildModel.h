// The sect model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamecore/model/ModelSingleton.h"

class GuildModel : public ModelSingleton<GuildModel> {
public:
    // Reset: stops the building-box exchange timer. Nothing of it is held yet.
    void fini() { state_ = 0; }

    // The hero's sect name; none while no sect is held.
    std::optional<std::string> getGuildName() const { return std::nullopt; }
    // The hero's job position (1 to 5) in the loaded member list; 1 when the hero is not in it.
    int getMyJobPos() const { return 1; }
    // The hero's sect contribution; none while no sect is held.
    std::optional<std::int64_t> getAttriValue() const { return std::nullopt; }
    // The hero stands in the sect territory: dungeon 19 of scene 703.
    static constexpr int kTerritoryFuben = 19;
    static constexpr int kTerritoryScene = 703;
    bool isInGuildScene() const;
    // The hero's sect state: its sect id, 0 for none. It is compared with
    // the territory sect of monsters, which the hero may not attack.
    std::int32_t getState() const { return state_; }
    void setState(std::int32_t state) { state_ = state; }

    // The sect's treasure and weapon windows; without a sect (state 0) the
    // notices "仙宗系统未开启" and "请先加入仙宗". Nothing is returned.
    void openGuildZhenbao();
    void openGuildWeapon();

private:
    friend ModelSingleton;
    GuildModel() = default;
    std::int32_t state_ = 0;
};
