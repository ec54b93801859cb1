// What the entities and their registry ask of features that come with later
// parts of the client (the main HUD, the boss bars, the quest model, the
// immortal-demon battle, the boss areas, the role model, the head-title
// model). Each feature installs its answer when it registers; until then an
// empty hook answers "nothing" (no id, no panel, nothing to stop).
//
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

struct EntityHooks {
    // The boss HP bar / boss shield bar of the HUD for this handle
    // (bossbuffmodel::hideBossHp, hideBossBuff): hidden when it is the
    // tracked boss.
    std::function<void(std::int64_t handle)> hideBossHp;
    std::function<void(std::int64_t handle)> hideBossBuff;
    // The other-player panel closes when it shows this handle
    // (otherPlayermodel::checkisShowing).
    std::function<void(std::int64_t handle)> checkOtherPlayerPanel;
    // Stops the quest auto-run (TaskModel::stopAutoRun).
    std::function<void()> stopAutoRun;
    // The two camp-battle dungeon ids of the immortal-demon battle
    // (XianMoModel::getfightFBid, getQuestfightFBid).
    std::function<std::vector<int>()> campBattleDungeonIds;
    // The dungeons where players of other servers are told apart: the boss
    // forbidden area and the relic battle (shoulingjingdimodel::getFubenId,
    // XianMoRelicModel::getFubenId).
    std::function<std::vector<int>()> crossServerDungeonIds;
    // The server id of the current login record (RoleModel::getLoginInfo's
    // serverID read as a number); nothing before a server is entered.
    std::function<std::optional<int>()> loginServerId;
    // Builds the head-title node in its box (_GCreateTitleNode): a 66 x 28
    // node with an image widget "contentImage". Empty: a plain node of that
    // size and name is made by the entity itself.
    std::function<std::shared_ptr<engine::Node>(engine::Node& parent, int level)> createTitleNode;

    static EntityHooks& get();
    // Every hook back to empty.
    static void reset();
};
