// The ground drops of the current scene (message system 15): whether a new
// drop is shown at all, its set-up, the list of drops the hero can still walk
// over, the automatic pick-up when the hero comes near, the pick-up flight when
// the server confirms a pick, and the loot-roll messages handed to the roll
// window "rollAwardWin".
//
// Every drop is picked up automatically: a pick request goes out when the
// hero comes within 100 layer pixels on both axes (a square, tested every
// 0.1 s), 1 s after a new drop inside a team dungeon, and (from the drop
// entity itself) 10 s after it appeared and when it is destroyed unpicked.
// The drop entity stays until the server's drop-gone message.
//
// The list holds handles, not entities: each scan looks the drop up in the
// registry, so a drop destroyed elsewhere (a scene change clears every entity
// but the hero) is forgotten rather than picked; the scene entry also empties
// the list (destoryAll).
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

class Timer;
class Callback;
class DropItem;
namespace native {
class NetPacket;
}

class SceneDropModel : public ModelSingleton<SceneDropModel> {
public:
    // The scan interval (s) and the pick square's half side (layer pixels).
    static constexpr float UPDATE_TIME = 0.1f;
    static constexpr float kPickRange = 100.0f;
    // A new drop inside a team dungeon asks for its pick after this (s).
    static constexpr float kTeamFbPickDelay = 1.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightScale = 0.6f;

    // An item as the roll messages carry it.
    struct ItemStruct {
        std::int32_t type = 0;
        std::int32_t id = 0;
        std::int32_t count = 0;
        std::int32_t bind = 0;
    };
    // A roll offer as the roll window gets it. myRollPoint -1: not rolled
    // yet; delayHideTime 1: the panel's two-second hide countdown is on.
    struct RollOffer {
        std::int64_t handle = 0;
        std::int32_t downTime = 0;
        ItemStruct itemStruct;
        std::string playerName;
        std::int32_t rollHighPoint = 0;
        std::int32_t myRollPoint = -1;
        int delayHideTime = 0;
        int updateState = 0;
    };

    // Registers (15, 1) to (15, 7), in this order.
    void InitDropModel();

    // Puts the drop into the list and starts the scan if it is not running.
    void addDropItem(const std::shared_ptr<DropItem>& drop);
    void removeDropItem(std::int64_t handle) { drops_.erase(handle); }
    bool hasDropItem(std::int64_t handle) const { return drops_.contains(handle); }
    // Whether the team-dungeon pick of the drop is still to come.
    bool hasPendingTeamPick(std::int64_t handle) const;
    std::size_t dropCount() const { return drops_.size(); }
    bool isScanRunning() const;

    // One scan: every listed drop within the pick square around the hero is
    // asked for and leaves the list; drops no longer in the registry leave it
    // without a request. Nothing without a hero.
    void checkCollision();

    // Asks the server to pick the drop up: (15, 1) with its handle and the
    // byte 1, whatever the drop type.
    void pickUpDropItem(int dropType, std::int64_t handle);
    // Asks for every listed drop at once and empties the list.
    void pickAllDropItem();
    // Sends the player's roll choice for the offer (15, 5).
    void reqRoll(std::int64_t handle, int choice);

    // Empties the list and stops and forgets the scan.
    void destoryAll();
    // Reset when the scene state is left.
    void fini() { destoryAll(); }

private:
    friend ModelSingleton;
    SceneDropModel() = default;
    ~SceneDropModel();

    void onDropAppear(native::NetPacket& packet);
    void onPickResult(std::int64_t handle);
    void onDropGone(std::int64_t handle);
    // The sprite of the drop's icon flying from the drop toward the hero.
    void playPickFlight(const DropItem& drop);

    // The drops the hero can still walk over, by handle.
    std::set<std::int64_t> drops_;
    std::unique_ptr<Timer> ticker_;
    // The pending 1 s picks of team-dungeon drops, by handle.
    std::map<std::int64_t, std::shared_ptr<Callback>> teamPicks_;
};
