// The one reader of reward lists on the wire, which Utils::readAward and
// every event's message reader use: a count, then per entry 10 bytes: bind
// (uint8), count (int32), id (int32), type (uint8). The count is an
// unsigned byte (0 to 255) unless the message gives it another width: a
// signed byte or a signed 32-bit integer, where a negative count reads as
// an empty list. A count that the bytes left cannot hold, or a packet that
// ends inside the list, throws native::PacketReadError (the dispatcher's
// guard logs it).
#pragma once

#include <cstddef>
#include <vector>

#include "common/utils/AwardRecord.h"

namespace native {
class NetPacket;
}

namespace awardlist {

enum class Count { u8, i8, i32 };

// The bytes of one entry.
inline constexpr std::size_t kEntryBytes = 1 + 4 + 4 + 1;

// The list at the packet's read position, in wire order; the position moves
// past it.
std::vector<AwardRecord> read(native::NetPacket& pack, Count width = Count::u8);
// `n` entries at the read position (a count read before, or a record that
// carries its own count).
std::vector<AwardRecord> readEntries(native::NetPacket& pack, std::size_t n);

}  // namespace awardlist
