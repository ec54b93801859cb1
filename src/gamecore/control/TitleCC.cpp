#include "gamecore/control/TitleCC.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "native/net/NetPacket.h"
#include "outside/ZhenXianZhiLuModel.h"

namespace {

constexpr int kSys = 184;
constexpr int kImageMark = 0;
constexpr int kBoxMark = 1;
// The least bytes of one mark entry: handle (8), kind (1), number (1), the
// text's length (2) and the time (4).
constexpr std::size_t kEntryBytes = 16;

using TitleInfo = EntityManager::TitleInfo;

// One mark entry: handle int64, kind int8, number int8, text, time int32.
// Above 0 the entity has the mark, 0 or below it lost it. The entity in view
// gets or loses it; the returned record is what the registry keeps for the
// handle (none for a lost mark).
std::optional<TitleInfo> readMark(native::NetPacket& packet, std::int64_t& handle) {
    handle = packet.readInt64();
    const int kind = packet.readChar();
    const int number = packet.readChar();
    std::string text = packet.readString();
    const std::int32_t time = packet.readInt();
    const bool has = time > 0;
    const Value mark = kind == kImageMark ? Value(number) : Value(std::move(text));

    if (auto entity = EntityManager::instance().get_entity(handle)) {
        if (Actor* actor = entity->asActor()) {
            if (has) {
                actor->buffs().addTitle(kind, mark);
            } else {
                actor->buffs().removeTitle(kind);
            }
        }
    }
    if (has && kind == kImageMark && number == kBoxMark) ZhenXianZhiLuModel::instance().checkBoxPos(handle);
    if (!has) return std::nullopt;
    return TitleInfo{handle, kind, mark};
}

void onAllMarks(native::NetPacket& packet) {
    const std::size_t count = packet.readCount<std::int32_t>(kEntryBytes);
    EntityManager::TitleInfoMap marks;
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t handle = 0;
        // A later entry for the same handle replaces an earlier one; a lost
        // mark leaves the handle without record.
        if (auto record = readMark(packet, handle)) {
            marks.insert_or_assign(handle, std::move(*record));
        } else {
            marks.erase(handle);
        }
    }
    EntityManager::instance().setTitleInfo(std::move(marks));
}

void onOneMark(native::NetPacket& packet) {
    std::int64_t handle = 0;
    auto record = readMark(packet, handle);
    EntityManager::instance().setTitleInfoByHandle(handle, std::move(record));
}

// The followed entity's position: x, y (int16) and a scene id that is not
// used.
void onFollowPosition(native::NetPacket& packet) {
    const int x = packet.readShort();
    const int y = packet.readShort();
    packet.readShort();
    ZhenXianZhiLuModel::instance().setRotateArrow(x, y);
}

}  // namespace

void TitleCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) { onAllMarks(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 2, [](const ProtocolArgs& a) { onOneMark(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 3, [](const ProtocolArgs& a) { onFollowPosition(a.pack()); });
}

void TitleCC::findEntityPos(std::int64_t handle) {
    PacketDispatcher::send_protocol(kSys, 3, {handle});
}

double getAngle(double x1, double y1, double x2, double y2) {
    const double x = x2 - x1;
    const double y = y2 - y1;
    const double length = std::hypot(x, y);
    if (length == 0.0) return 0.0;
    if (y == 0.0 && x < 0.0) return 180.0;
    const double degrees = std::acos(x / length) * 180.0 / std::numbers::pi;
    return y < 0.0 ? -degrees : degrees;
}
