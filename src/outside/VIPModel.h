// VIPModel lies outside the client. This stand-in is the least its callers need: it
// reads the recharged total from the VIP state (80, 1), the one message of its own
// family; it answers the VIP level it is told (else the hero's VIP property), the
// red-dot flag and bonus list it is told, and a level table of ours.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/WorldQueries.h"
#include "gamecore/model/ModelSingleton.h"

class VIPModel : public ModelSingleton<VIPModel> {
public:
    // The highest VIP level.
    static constexpr int MAX_LV = 10;

    // The system of the VIP state and its reply: the yuanbao recharged in
    // all (int32; a negative total reads as 0).
    static constexpr int kSys = 80;
    static constexpr int kStateSub = 1;
    // Takes the VIP state (80, 1), unless its handler is taken.
    void registerProtocol();

    // Reset: clears the data of the role that played.
    void fini() { role_ = Role{}; }
    // fini, and the shipped level table back: the model as at program start.
    void reset() {
        fini();
        levels_ = defaultLevels();
    }

    // The VIP level (0 while none is known) and the yuanbao recharged in all.
    struct Info {
        int level = 0;
        std::int64_t total = 0;
    };
    Info getVIPInfo() const { return Info{getVIPLevel().value_or(0), role_.total}; }
    // The VIP level, or nothing while none is known: the level told, else
    // the hero's VIP property.
    std::optional<int> getVIPLevel() const {
        if (role_.level) return role_.level;
        const auto* world = WorldQueries::port.get();
        return world ? world->heroVipLevel() : std::nullopt;
    }
    void setVIPLevel(std::optional<int> level) { role_.level = level; }
    void setRechargeTotal(std::int64_t total) { role_.total = total; }

    // The level table: the entry at position L + 1 holds `exp`, the recharged
    // total that level L needs.
    struct LevelRow {
        std::int64_t exp = 0;
    };
    const std::vector<LevelRow>& getVIPLevelConfig() const { return levels_; }
    void setVIPLevelConfig(std::vector<LevelRow> rows) { levels_ = std::move(rows); }

    // The VIP button's red dot.
    bool getNeedNotice() const { return role_.needNotice; }
    void setNeedNotice(bool on) { role_.needNotice = on; }

    // The recharge bonuses: per tier amount the bound yuanbao it adds and the
    // time it is still offered (above 0 while it is); none before any.
    struct RechargeBonus {
        int yuanbao = 0;
        int bindYuanbao = 0;
        int leftTime = 0;
    };
    const std::optional<std::vector<RechargeBonus>>& getRechargeData() const { return role_.rechargeData; }
    void setRechargeData(std::optional<std::vector<RechargeBonus>> data) { role_.rechargeData = std::move(data); }

private:
    friend ModelSingleton;
    VIPModel() : levels_(defaultLevels()) {}
    static std::vector<LevelRow> defaultLevels() {
        return {{0}, {60}, {300}, {980}, {1980}, {3280}, {6480}, {10000}, {20000}, {50000}, {100000}};
    }
    // What fini forgets: the data of the role that played.
    struct Role {
        std::optional<int> level;
        std::int64_t total = 0;
        bool needNotice = false;
        std::optional<std::vector<RechargeBonus>> rechargeData;
    };
    Role role_;
    // What fini keeps.
    std::vector<LevelRow> levels_;
};
