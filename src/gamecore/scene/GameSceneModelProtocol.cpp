// The scene model's handler table and its registration, the heartbeat reply
// and the sign-in elsewhere.
#include <array>
#include <string>

#include "common/Log.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"

namespace {

using M = GameSceneModel;

// The order of registration. The table is the one place that pairs a message
// with its handler.
constexpr std::array<M::HandlerRow, 38> kHandlers = {{
    {0, 1, "resetHeroMapPos", &M::resetHeroMapPos},
    {0, 2, "createEntity", &M::createEntity},
    {0, 3, "createPlayerAvatar", &M::createPlayerAvatar},
    {0, 4, "createPlayer", &M::createPlayer},
    {0, 5, "destroyEntity", &M::destroyEntity},
    {0, 6, "onPlayerPropertyChanged", &M::onPlayerPropertyChanged},
    {0, 7, "onHeroPropertyChanged", &M::onHeroPropertyChanged},
    {0, 8, "entityStopMoved", &M::entityStopMoved},
    {0, 9, "entityMoved", &M::entityMoved},
    {0, 10, "checkOnlineResponse", &M::checkOnlineResponse},
    {0, 12, "do_open_window", &M::do_open_window},
    {0, 13, "enterScene", &M::enterScene},
    {0, 14, "do_entity_hp_changed", &M::do_entity_hp_changed},
    {0, 15, "entityStopMovedStayInPlace", &M::entityStopMovedStayInPlace},
    {0, 18, "usingSkillByEntity", &M::usingSkillByEntity},
    {0, 19, "target_add_effect", &M::target_add_effect},
    {0, 20, "do_entity_hurted", &M::do_entity_hurted},
    {0, 22, "do_message_dialog", &M::do_message_dialog},
    {0, 23, "do_entity_teleport", &M::do_entity_teleport},
    {0, 28, "do_entity_critical", &M::do_entity_critical},
    {0, 29, "do_entity_dodge", &M::do_entity_dodge},
    {0, 32, "scene_add_effect", &M::scene_add_effect},
    {0, 33, "do_npc_have_quest", &M::do_npc_have_quest},
    {0, 35, "onEntityDead", &M::onEntityDead},
    {0, 37, "avatar_change_nameColor", &M::avatar_change_nameColor},
    {0, 39, "target_remove_effect", &M::target_remove_effect},
    {0, 40, "entity_change_name", &M::entity_change_name},
    {0, 44, "entity_add_baby", &M::entity_add_baby},
    {0, 52, "create_human_monster", &M::create_human_monster},
    {0, 54, "crossServerUpdatePlayerAvatar", &M::crossServerUpdatePlayerAvatar},
    {0, 55, "doChangeEntityStrength", &M::doChangeEntityStrength},
    {0, 56, "useSkillResult", &M::useSkillResult},
    {0, 57, "searchMonsterResponse", &M::searchMonsterResponse},
    {0, 58, "refreshMonsterWave", &M::refreshMonsterWave},
    {0, 59, "updateOpenState", &M::updateOpenState},
    {0, 63, "robotChangeAttr", &M::robotChangeAttr},
    {0, 64, "reloginEvent", &M::reloginEvent},
    {9, 4, "do_npc_monster_talk", &M::do_npc_monster_talk},
}};

}  // namespace

// The span views the constexpr table itself, which has static storage, so it stays valid for the
// whole run, and the rows cannot be changed through it.
std::span<const GameSceneModel::HandlerRow> GameSceneModel::handlerTable() {
    return kHandlers;
}

// Walks the table once and hands the dispatcher one callback per row, so a message without a row
// in kHandlers gets no callback here. The row {0, 40}, for example, makes message (0, 40) run
// entity_change_name with the arguments the dispatcher passes.
void GameSceneModel::InitGameSceneModel() {
    for (const HandlerRow& row : kHandlers) {
        // The closure copies just the member pointer and looks the model up through instance() at
        // each message, so it holds no reference to the loop's row and no pointer to a model.
        PacketDispatcher::register_protocol_callback(
            row.sysId, row.subId, [handler = row.handler](const ProtocolArgs& a) { (instance().*handler)(a); });
    }
}

// The handle goes through entityKey first, so one that arrived unsigned finds the entity stored
// under the same 64 bits. The result is empty when the registry holds no such entity, and callers
// such as entity_change_name test it before use.
std::shared_ptr<Entity> GameSceneModel::heldEntity(const Value& handle) {
    return EntityManager::instance().get_entity(scenewire::entityKey(handle));
}

// ---- the heartbeat reply and the sign-in elsewhere --------------------------------

void GameSceneModel::checkOnlineResponse(const ProtocolArgs& args) {
    // The clock is set before the delay check runs, so whatever that check reads from GameModel
    // already reflects this reply. A double holds whole numbers exactly up to 2^53; a larger time
    // could be rounded.
    GameModel::instance().setServerTime(static_cast<double>(args.asInt64(0)));
    WholeModel::instance().result_check_delay();
}

// The message's arrival is the whole signal; its arguments are left unread.
void GameSceneModel::reloginEvent(const ProtocolArgs&) {
    NetManager::loginOut();
}
