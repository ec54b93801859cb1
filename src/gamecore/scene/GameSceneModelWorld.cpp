// The scene model's small world messages: the server's dialog and its
// answer, the NPC quest marks, speech bubbles, the open-server time, the
// search for the next monster in a dungeon, the feature-open state, and the
// messages received without effect.
#include <cstdint>
#include <string>
#include <utility>

#include "common/utils/WallClock.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/SceneSteps.h"
#include "gamecore/struct/ServerDialog.h"

// ---- requests ------------------------------------------------------------------------

void GameSceneModel::req_message_dialog(std::uint64_t npcHandle, std::uint8_t buttonIndex, std::int32_t messageId) {
    PacketDispatcher::send_protocol(0, 6, {npcHandle, buttonIndex, messageId});
}

bool GameSceneModel::isSearchMonsterPending() const {
    if (!searchMonsterSentAt_) return false;
    // A clock set back does not hold the search for ever.
    const double waited = WallClock::now() - *searchMonsterSentAt_;
    return waited >= 0.0 && waited < kSearchMonsterWait;
}

void GameSceneModel::searchMonster() {
    if (isSearchMonsterPending()) return;
    searchMonsterSentAt_ = WallClock::now();
    PacketDispatcher::send_protocol(0, 57);
}

void GameSceneModel::changeTarger(std::int64_t handle) {
    PacketDispatcher::send_protocol(0, 3, {handle});
}

// ---- the server's dialog ---------------------------------------------------------------

// NPC handle (uint64), text, button count (uint8) and that many button
// texts, alive time (uint32), message id (int32), dialog type (uint8), tip,
// icon id (uint16), timeout button (int32, -1 for none), close button (uint8).
void GameSceneModel::do_message_dialog(const ProtocolArgs& args) {
    native::NetPacket& in = args.pack();
    ServerDialog dialog;
    dialog.npc_handle = in.readUint64();
    dialog.text = in.readString();
    // The count is followed by one button text, whatever the count says.
    const int count = in.readByte();
    std::string button = in.readString();
    if (count > 0 || !button.empty()) dialog.btn_text_dict.push_back(std::move(button));
    dialog.alive_time = in.readUInt();
    dialog.message_id = in.readInt();
    dialog.type = in.readByte();
    dialog.tip = in.readString();
    dialog.icon_id = in.readWord();
    dialog.unkown = in.readInt();
    dialog.has_close_btn = in.readByte() != 0;
    if (auto* steps = SceneSteps::port.get()) steps->showServerDialog(std::move(dialog));
}

// ---- NPCs and speech -----------------------------------------------------------------------

// NPC handle (uint64), quest state (uint8). The NPC keeps a state equal to
// its current one; a handle of no NPC is ignored.
void GameSceneModel::do_npc_have_quest(const ProtocolArgs& args) {
    EntityManager::instance().change_npc_state(scenewire::entityKey(args.at(0)), args.asInt(1));
}

// Handle (uint64), text: only monsters and NPCs speak.
void GameSceneModel::do_npc_monster_talk(const ProtocolArgs& args) {
    const auto entity = heldEntity(args.at(0));
    if (!entity || !(EntityManager::isMonster(entity.get()) || EntityManager::isNPC(entity.get()))) return;
    if (Actor* actor = entity->asActor()) actor->talk(args.asString(1));
}

// ---- activities and features ---------------------------------------------------------------

// An id (not used) and the open-server time (int32).
void GameSceneModel::doChangeEntityStrength(const ProtocolArgs& args) {
    if (auto* gates = FeatureGates::port.get()) gates->openServerTime(args.asInt64(1));
}

// Update type (int8), feature id (int32).
void GameSceneModel::updateOpenState(const ProtocolArgs& args) {
    native::NetPacket& in = args.pack();
    const int type = in.readChar();
    const int sysId = in.readInt();
    if (auto* gates = FeatureGates::port.get()) gates->serverOpenState(type, sysId);
}

// ---- the next monster of a dungeon ---------------------------------------------------------

// Tile x, y (int16 each). The run goes to fight on the way; on arrival the
// auto-run banner goes and the HUD's auto fight starts.
void GameSceneModel::searchMonsterResponse(const ProtocolArgs& args) {
    searchMonsterSentAt_.reset();
    native::NetPacket& in = args.pack();
    const int x = in.readShort();
    const int y = in.readShort();
    if (!SceneManager::instance().isFuben()) return;
    auto* quests = QuestRun::port.get();
    if (!quests) return;
    quests->runToDest(
        static_cast<float>(x), static_cast<float>(y),
        [] {
            if (auto* arrived = QuestRun::port.get()) arrived->cancelTaskEffect();
            if (auto* hud = HeroHud::port.get()) hud->startAutoFight();
        },
        CommandType::MOVE_AND_KILL_MONSTER);
}

// ---- received without effect -----------------------------------------------------------------

void GameSceneModel::do_open_window(const ProtocolArgs&) {}

void GameSceneModel::avatar_change_nameColor(const ProtocolArgs&) {}

void GameSceneModel::entity_add_baby(const ProtocolArgs&) {}

void GameSceneModel::refreshMonsterWave(const ProtocolArgs&) {}
