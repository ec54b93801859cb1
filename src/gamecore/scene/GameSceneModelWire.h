// The pieces of wire format that several world messages share, read the same
// way by every scene-model handler: the display name, the buff record, the
// direction byte, the move-type byte and the entity handle as a registry key.
//
// A read beyond the end of a packet throws native::PacketReadError, which the
// dispatcher's error guard turns into one logged failure of that message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"
#include "gamecore/entity/ActorTypes.h"
#include "native/net/NetPacket.h"

namespace scenewire {

// A display name as the server writes it: parts separated by backslashes.
// The first part is the name shown; for a pet or a child the second part is
// its master's name.
struct DisplayName {
    // The non-empty parts, in order.
    std::vector<std::string> parts;

    // The first part; the empty text when the name has no part at all.
    std::string shown() const { return parts.empty() ? std::string() : parts.front(); }
    // The second part, when there is one.
    std::optional<std::string> master() const {
        if (parts.size() < 2) return std::nullopt;
        return parts[1];
    }
};

// Splits at every backslash and skips empty parts, so "\\name" shows "name"
// and a name without a backslash is used whole.
DisplayName parseDisplayName(std::string_view text);
// A string field read as a display name.
DisplayName readDisplayName(native::NetPacket& packet);

// How the one-byte component count of a buff record is read. The creature
// message reads it signed, so a count byte of 128 or more reads no
// components; the player message reads it unsigned.
enum class CountWidth { Signed, Unsigned };

// Component type of a boss shield: its change is the shield's current value,
// its maximum the shield's maximum.
inline constexpr int kBossShieldComponent = 8;

// The least bytes of one buff record: id, level, end and start time (4
// each) and the component count (1); and of one component: type (1),
// change (4), maximum (4).
inline constexpr std::size_t kBuffRecordBytes = 17;
inline constexpr std::size_t kBuffComponentBytes = 9;

// One buff record: buff id (int32), level (int32), end time (uint32,
// milliseconds remaining), start time (uint32), the component count (one
// byte), then per component its type (int8), change (int32) and maximum
// (int32). The components keep their bits in the record's unsigned fields
// (a type of -1 is kept as 255). The end stamp is `serverSeconds` (the
// server clock now) plus the end time in seconds.
BuffRecord readBuffRecord(native::NetPacket& packet, CountWidth count, double serverSeconds);
// A buff list: the record count (uint8), then that many records.
std::vector<BuffRecord> readBuffList(native::NetPacket& packet, CountWidth count, double serverSeconds);
// Whether any component of the record is a boss shield.
bool hasBossShield(const BuffRecord& record);

// A facing of OBJECT_DIR (0 up ... 7 up-left, 8 stopped). A byte outside 0
// to 8 faces nowhere: it is read as stopped, with a warning.
int toDirection(std::int64_t byte);
int readDirection(native::NetPacket& packet);

// The move-type byte, compared with the values of MoveType; every value is
// passed on, since an unknown one has a meaning of its own (a placement).
int readMoveType(native::NetPacket& packet);

// The registry key of a handle value: handles are compared for equality
// only, so one read unsigned keeps its 64 bits (a handle above 2^63 - 1 is
// the key with the same bits).
std::int64_t entityKey(const Value& handle);

}  // namespace scenewire
