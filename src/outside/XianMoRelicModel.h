// XianMoRelicModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and it keeps the id of the relic-battle dungeon, in which players of other
// servers are told apart, the owner of the boss being fought (its entity handle and camp)
// and the bosses' respawn records that the side panel "FbSidePanelWin" shows, and notes
// the panel's requests for the relic quest data. The model's own data fills it; until that
// model exists nobody does (tests set it).
// stand-in: outside
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class XianMoRelicModel : public ModelSingleton<XianMoRelicModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Whether the relic bosses' tab of the boss hall shows a red dot: the
    // relic data that would light it never arrive here, so never.
    bool getRedPoint() const { return false; }

    // Reset: clears the data of the role that played; the dungeon id is no such data.
    void fini() { state_ = State{}; }

    // A boss's respawn record.
    struct BossFlush {
        std::int64_t leftRefreshTime = 0;  // seconds until it respawns
    };
    // Asks for the relic quest data (the request lies with the model: noted).
    void requestTaskData() { StandInCalls::note("XianMoRelicModel::requestTaskData"); }
    // The owner of the boss being fought: its entity handle (0 for none) and camp (0 for none).
    std::int64_t getOccupyHandle() const { return state_.occupyHandle; }
    int getOccupyCampId() const { return state_.occupyCamp; }
    void setOccupy(std::int64_t handle, int camp) {
        state_.occupyHandle = handle;
        state_.occupyCamp = camp;
    }
    // The respawn record of a boss, or nothing.
    std::optional<BossFlush> getBossFlushDataByBossId(int bossId) const {
        const auto it = state_.flush.find(bossId);
        if (it == state_.flush.end()) return std::nullopt;
        return it->second;
    }
    void setBossFlush(int bossId, std::optional<BossFlush> record) {
        if (record) {
            state_.flush[bossId] = *record;
        } else {
            state_.flush.erase(bossId);
        }
    }

    // The entity of the handle left the scene (the handle stands for the
    // entity: this model lies outside the world). The relic battle's figures
    // are not held here, so nothing changes.
    void onEntityDestroy(std::int64_t /*handle*/) {}

    // The dungeon of the relic battle; none while unknown.
    std::optional<int> getFubenId() const { return fubenId_; }
    void setFubenId(std::optional<int> id) { fubenId_ = id; }

private:
    friend ModelSingleton;
    XianMoRelicModel() = default;

    std::optional<int> fubenId_;
    // What fini forgets (the dungeon id is no such data).
    struct State {
        std::int64_t occupyHandle = 0;
        int occupyCamp = 0;
        std::map<int, BossFlush> flush;
    };
    State state_;
};
