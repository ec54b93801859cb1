/*
 * Handles the drop messages of system 15 and turns them into entities, pick requests and a short
 * flight animation. An appearing drop is filtered by killer and team, created as an entity and put
 * into drops_, which the timer scans against the hero's position. A scan hit or a pick-all takes
 * the handle out of drops_ first and then calls attachItem on the entity. The server's pick result
 * plays the flight, and its drop-gone message cancels a delayed team pick and destroys the entity.
 * Roll messages bypass this state: they are decoded and handed to the LootRoll port when it is
 * set.
 */
#include "gamecore/scene/SceneDropModel.h"

#include <cmath>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/layout/XCSBNode.h"
#include "engine/render/Sprite.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/DropItem.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/LootRoll.h"
#include "gamecore/scene/SceneManager.h"
#include "native/net/NetPacket.h"
#include "outside/TeamFbConfig.h"

namespace {

constexpr int kSys = 15;
constexpr int kDropEntityType = 99;

// Takes four ints off the packet in exactly this order. The roll offer reads on after the item, so
// a field added or skipped here would shift its player name and points too.
SceneDropModel::ItemStruct readItem(native::NetPacket& packet) {
    SceneDropModel::ItemStruct item;
    item.type = packet.readInt();
    item.id = packet.readInt();
    item.count = packet.readInt();
    item.bind = packet.readInt();
    return item;
}

// (15, 4): the offer goes to the roll window, opened when it is closed.
void onRollOffer(native::NetPacket& packet) {
    SceneDropModel::RollOffer offer;
    // The read order is the message layout: the item sits between the countdown and the player
    // name. The last two fields are single bytes on the wire, though the struct holds them as int.
    offer.handle = packet.readInt64();
    offer.downTime = packet.readInt();
    offer.itemStruct = readItem(packet);
    offer.playerName = packet.readString();
    offer.rollHighPoint = packet.readInt();
    offer.myRollPoint = packet.readInt();
    offer.delayHideTime = packet.readByte();
    offer.updateState = packet.readByte();
    if (auto* roll = LootRoll::port.get()) roll->offer(offer);
}

// (15, 5) to (15, 7) reach the roll window only while it is open.
void onRollResult(native::NetPacket& packet) {
    const std::int64_t handle = packet.readInt64();
    const std::int32_t roll = packet.readInt();
    if (auto* window = LootRoll::port.get()) window->ownRoll(handle, roll);
}

void onRollReward(native::NetPacket& packet) {
    const SceneDropModel::ItemStruct item = readItem(packet);
    if (auto* roll = LootRoll::port.get()) roll->reward(item);
}

void onRollExpired(native::NetPacket& packet) {
    const std::int64_t handle = packet.readInt64();
    if (auto* roll = LootRoll::port.get()) roll->expired(handle);
}

}  // namespace

// Defined here because the header only forward-declares Timer, and the unique_ptr member needs the
// complete type to destroy it.
SceneDropModel::~SceneDropModel() = default;

// Messages 1 and 3 use an argument that arrives already decoded as the 64-bit handle, while the
// others read the raw packet themselves. The lambdas hold a reference to this model, so it must
// outlive the registrations.
void SceneDropModel::InitDropModel() {
    auto& model = *this;
    PacketDispatcher::register_protocol_callback(kSys, 1,
                                                 [&model](const ProtocolArgs& a) { model.onPickResult(a.asInt64(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 2,
                                                 [&model](const ProtocolArgs& a) { model.onDropAppear(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 3,
                                                 [&model](const ProtocolArgs& a) { model.onDropGone(a.asInt64(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 4, [](const ProtocolArgs& a) { onRollOffer(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 5, [](const ProtocolArgs& a) { onRollResult(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 6, [](const ProtocolArgs& a) { onRollReward(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 7, [](const ProtocolArgs& a) { onRollExpired(a.pack()); });
}

void SceneDropModel::addDropItem(const std::shared_ptr<DropItem>& drop) {
    if (!drop) return;
    // A set, so adding the same handle twice leaves one entry and gives one request per scan hit.
    drops_.insert(drop->getHandle());
    if (!ticker_) ticker_ = std::make_unique<Timer>();
    // The timer is started only when idle. It keeps ticking over an empty list, and only
    // destoryAll drops it; the next drop then creates a new one.
    if (ticker_->isIdle()) ticker_->start(UPDATE_TIME, [this](float) { checkCollision(); });
}

bool SceneDropModel::hasPendingTeamPick(std::int64_t handle) const {
    auto it = teamPicks_.find(handle);
    // An entry alone is not enough: it stays in the map after its callback has run, and only the
    // idle state tells the two apart.
    return it != teamPicks_.end() && !it->second->isIdle();
}

bool SceneDropModel::isScanRunning() const {
    return ticker_ && !ticker_->isIdle();
}

void SceneDropModel::checkCollision() {
    auto& registry = EntityManager::instance();
    auto hero = registry.get_player_avatar();
    if (!hero) return;
    // Without a hero or a hero position the list stays untouched, so the drops are tested again at
    // the next scan.
    const auto heroPos = hero->getPos();
    if (!heroPos) return;
    // Collected first: attachItem sends a request, and nothing it calls may
    // change the list under the loop.
    std::vector<std::shared_ptr<DropItem>> near;
    for (auto it = drops_.begin(); it != drops_.end();) {
        auto drop = std::dynamic_pointer_cast<DropItem>(registry.get_entity(*it));
        if (!drop) {
            // Destroyed without passing through here (a scene change): there
            // is nothing left to pick.
            it = drops_.erase(it);
            continue;
        }
        const auto pos = drop->getPos();
        // Both distances must be strictly below kPickRange. With the hero at (500, 300), a drop at
        // (599, 201) is 99 away on each axis and is picked; one at (600, 300) is exactly 100 away
        // and stays. A drop that has no position yet also stays listed.
        if (pos && std::fabs(pos->x - heroPos->x) < kPickRange && std::fabs(pos->y - heroPos->y) < kPickRange) {
            near.push_back(std::move(drop));
            // Leaving the list here keeps the next scan, 0.1 s later, from asking for the same
            // drop again.
            it = drops_.erase(it);
            continue;
        }
        ++it;
    }
    for (const auto& drop : near) drop->attachItem();
}

void SceneDropModel::pickUpDropItem(int /*dropType*/, std::int64_t handle) {
    PacketDispatcher::send_protocol(kSys, 1, {handle, std::uint8_t{1}});
}

void SceneDropModel::pickAllDropItem() {
    std::vector<std::shared_ptr<DropItem>> all;
    auto& registry = EntityManager::instance();
    for (std::int64_t handle : drops_) {
        if (auto drop = std::dynamic_pointer_cast<DropItem>(registry.get_entity(handle))) all.push_back(drop);
    }
    // Emptied before the requests go out, for the same reason as in the scan: attachItem may then
    // change drops_ freely. Handles with no drop entity in the registry vanish here without a
    // request. Delayed team picks are not touched.
    drops_.clear();
    for (const auto& drop : all) drop->attachItem();
}

void SceneDropModel::reqRoll(std::int64_t handle, int choice) {
    // The choice travels as one byte, so it must lie in 0 to 255; 256 would arrive as 0.
    PacketDispatcher::send_protocol(kSys, 5, {handle, static_cast<std::uint8_t>(choice)});
}

void SceneDropModel::destoryAll() {
    drops_.clear();
    ticker_.reset();
    // Cancelled before the map lets go of them, because each pending callback captures this model
    // and would still send its pick if something else kept it alive.
    for (auto& [handle, pick] : teamPicks_) pick->cancel();
    teamPicks_.clear();
}

void SceneDropModel::onDropAppear(native::NetPacket& packet) {
    const std::int64_t handle = packet.readInt64();
    const std::int32_t x = packet.readInt();
    const std::int32_t y = packet.readInt();
    // Unused fields must still be read, or each later field would be taken from the wrong place.
    packet.readInt();  // the monster
    const std::int32_t killerId = packet.readInt();
    const std::uint32_t teamId = packet.readUInt();
    const std::int32_t guildId = packet.readInt();
    const std::int32_t itemId = packet.readInt();
    const std::int32_t moneyType = packet.readInt();
    packet.readInt();  // the count
    packet.readInt();  // the time left

    auto& registry = EntityManager::instance();
    // A killer id of 0 skips the filter, and so does a missing hero: the drop is then shown.
    if (killerId != 0) {
        if (auto hero = registry.get_player_avatar()) {
            // Somebody else's kill shows only to the members of the same team.
            const std::int64_t heroTeam = hero->getTeamId().value_or(0);
            const bool heroKilled = killerId == hero->getID();
            // The test for team 0 matters because a hero without a team also counts as 0. Another
            // player's kill with team 0 would otherwise match and be shown; with team 7 it is
            // shown only to a hero in team 7.
            if (!heroKilled && (heroTeam != static_cast<std::int64_t>(teamId) || teamId == 0)) return;
        }
    }

    auto drop = std::dynamic_pointer_cast<DropItem>(registry.create_entity(handle, kDropEntityType));
    if (!drop) return;
    drop->showFallEfffect(0.0f, static_cast<float>(x), static_cast<float>(y));
    // An item id of 0 marks a money drop, for which moneyType is passed along to choose the model.
    const int dropType = itemId == 0 ? DropType::Type_Money_1 : DropType::Type_Buff;
    drop->setDropModel(dropType, itemId, moneyType);
    addDropItem(drop);
    drop->setData({killerId, static_cast<std::int64_t>(teamId), guildId});

    if (TeamFbConfig::isTeamFb(SceneManager::instance().get_cur_fuben())) {
        // A repeated message for the same handle reuses the callback already stored instead of
        // adding a second one.
        auto& pick = teamPicks_[handle];
        if (!pick) pick = Callback::create();
        // The entry stays (idle once run) until the drop is gone or the
        // model is reset: a callback is not destroyed from its own run.
        pick->start(kTeamFbPickDelay, [this, dropType, handle](float) { pickUpDropItem(dropType, handle); });
    }
}

void SceneDropModel::onPickResult(std::int64_t handle) {
    auto& registry = EntityManager::instance();
    // The entity is only marked and animated here; destroying it is left to onDropGone. The handle
    // leaves the list even when no entity is found.
    if (auto drop = std::dynamic_pointer_cast<DropItem>(registry.get_entity(handle))) {
        drop->setIsGet();
        playPickFlight(*drop);
    }
    removeDropItem(handle);
}

void SceneDropModel::onDropGone(std::int64_t handle) {
    removeDropItem(handle);
    if (auto it = teamPicks_.find(handle); it != teamPicks_.end()) {
        // Cancelled before the entity is destroyed, so the delayed pick cannot ask for a drop that
        // is already gone.
        it->second->cancel();
        teamPicks_.erase(it);
    }
    EntityManager::instance().destroy_entity(handle);
}

void SceneDropModel::playPickFlight(const DropItem& drop) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->getModel()) return;
    engine::Node* layer = SceneManager::instance().getEntityNode();
    const auto dropPos = drop.getPos();
    const auto heroPos = hero->getPos();
    // The layer is null once the scene manager has been stopped, and either position may be
    // missing; the flight is then simply left out.
    if (!layer || !dropPos || !heroPos) return;

    auto sprite = engine::Sprite::create(drop.getItemSrc());
    sprite->setScale(kFlightScale);
    sprite->setPosition(*dropPos);
    // The sprite hangs on the entity layer and not on the drop, so it can finish its flight after
    // the drop entity is destroyed. RemoveSelf takes it off at the end.
    layer->addChild(sprite);

    // The size from the entity model is the fallback; the content height of the model's node
    // replaces it when there is one. With a height of 160 and the hero at y 300, the chest point
    // lies at y 380.
    float modelHeight = hero->getEntityModelSize().height;
    if (const auto& node = hero->getModel()->getNode()) modelHeight = node->getContentSize().height;
    // Up to the hero's chest and back down in an arc over the drop.
    const engine::Vec2 chest{heroPos->x, heroPos->y + modelHeight / 2.0f};
    const float h = (chest.y - dropPos->y) / 2.0f;
    sprite->runAction(engine::Sequence::create({
        engine::BezierTo::create(kFlightSeconds, chest, {dropPos->x + h, h}, *dropPos),
        engine::RemoveSelf::create(),
    }));
}
