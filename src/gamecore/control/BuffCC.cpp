#include "gamecore/control/BuffCC.h"

#include <cstdint>
#include <string>

#include "common/Log.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/BossViews.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 4;
constexpr int kShieldEntry = scenewire::kBossShieldComponent;
// The bytes of one value entry: type (1), change (4), maximum (4).
constexpr std::size_t kEntryBytes = 9;
// The least bytes of one buff of the hero's list: id, level, end, start
// (4 each) and the entry count (1).
constexpr std::size_t kListBuffBytes = 17;

double endStamp(std::uint32_t endTime) {
    return endTime / 1000.0 + GameModel::instance().getServerTimeStamp();
}

struct Header {
    std::int64_t handle = 0;
    BuffRecord record;
};

// Handle, buff id, level, end time and start time of (4, 1) to (4, 3).
Header readHeader(native::NetPacket& packet) {
    Header h;
    h.handle = packet.readInt64();
    h.record.buffId = packet.readInt();
    h.record.buffLV = packet.readInt();
    h.record.endTime = packet.readUInt();
    h.record.startTime = packet.readUInt();
    return h;
}

// The value entries of (4, 1) to (4, 3): a signed count (a negative one reads
// none), then type uint8, change uint32, maximum uint32. Each entry is
// appended to the record before `onEntry` sees it.
template <typename OnEntry>
void readEntries(native::NetPacket& packet, BuffRecord& record, OnEntry onEntry) {
    const std::size_t count = packet.readCount<std::int8_t>(kEntryBytes);
    record.arr.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        BuffCounter c;
        c.bufftype = packet.readByte();
        c.change = packet.readUInt();
        c.maxnumber = packet.readUInt();
        record.arr.push_back(c);
        onEntry(c);
    }
}

// The entity in view a message concerns, and whether its shields are shown.
struct Change {
    std::shared_ptr<Entity> entity;
    Actor* actor = nullptr;
    bool shields = false;
};

// The entity of the header when the registry holds it; the shields of players
// are stored with their buff and never shown.
std::optional<Change> entityOf(std::int64_t handle) {
    auto entity = EntityManager::instance().get_entity(handle);
    if (!entity) return std::nullopt;
    Change c;
    c.actor = entity->asActor();
    c.shields = !EntityManager::isPlayer(entity.get());
    c.entity = std::move(entity);
    return c;
}

void refreshIconsIfHero(const Change& change) {
    if (!EntityManager::instance().isPlayerAvatar(change.entity.get())) return;
    if (auto* watch = EntityWatch::port.get()) watch->heroBuffsChanged();
}

void onAdd(native::NetPacket& packet) {
    Header h = readHeader(packet);
    auto* shieldView = BossViews::port.get();
    if (shieldView && !shieldView->shieldSheetLoaded()) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(BuffCC::kShieldSheet, BuffCC::kShieldTexture);
        shieldView->markShieldSheetLoaded();
    }
    auto change = entityOf(h.handle);
    if (!change) return;
    h.record.endtimeStamp = endStamp(h.record.endTime);
    readEntries(packet, h.record, [&](const BuffCounter& c) {
        if (c.bufftype != kShieldEntry || !change->shields || !shieldView) return;
        shieldView->followBoss(h.handle);
        shieldView->showShield(c.change, c.maxnumber, h.record);
    });
    if (change->actor) change->actor->setBuff(std::move(h.record));
    refreshIconsIfHero(*change);
}

void onRemove(native::NetPacket& packet) {
    Header h = readHeader(packet);
    auto change = entityOf(h.handle);
    if (!change) return;
    auto* shieldView = BossViews::port.get();
    readEntries(packet, h.record, [&](const BuffCounter& c) {
        if (c.bufftype == kShieldEntry && change->shields && shieldView) shieldView->hideShield(h.handle);
    });
    if (change->actor) change->actor->removeBuff(h.record);
    refreshIconsIfHero(*change);
}

void onUpdate(native::NetPacket& packet) {
    Header h = readHeader(packet);
    auto change = entityOf(h.handle);
    if (!change) return;
    h.record.endtimeStamp = endStamp(h.record.endTime);
    auto* shieldView = BossViews::port.get();
    readEntries(packet, h.record, [&](const BuffCounter& c) {
        if (c.bufftype == kShieldEntry && change->shields && shieldView) {
            shieldView->updateShield(c.change, c.maxnumber, h.handle, h.record);
        }
    });
    // The entity keeps the new record (with the effect it already shows), so
    // the icons and the hero's stop-control lock follow the change.
    if (change->actor) change->actor->updateBuff(std::move(h.record));
    refreshIconsIfHero(*change);
}

}  // namespace

void repIntBuff(native::NetPacket& packet) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) Log::print("人物还没创建成功");
    const std::size_t count = packet.readCount<std::uint8_t>(kListBuffBytes);
    for (std::size_t i = 0; i < count; ++i) {
        // The list's buffs are the scene messages' buff records read with an
        // unsigned entry count (change and maximum signed, their bits kept).
        BuffRecord record = scenewire::readBuffRecord(packet, scenewire::CountWidth::Unsigned,
                                                      GameModel::instance().getServerTimeStamp());
        if (hero) hero->setBuff(std::move(record));
    }
    if (auto* watch = EntityWatch::port.get()) watch->heroBuffsChanged();
}

void BuffCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) { onAdd(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 2, [](const ProtocolArgs& a) { onRemove(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 3, [](const ProtocolArgs& a) { onUpdate(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 4, [](const ProtocolArgs& a) { repIntBuff(a.pack()); });
}
