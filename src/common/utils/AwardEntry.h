// One entry of a reward list on the wire (see Utils::readAward): bind
// (uint8), count (int32), id (int32), type (uint8), read at the packet's
// read position, for the messages that carry award records without the
// list's count in front.
#pragma once

#include "common/utils/AwardRecord.h"

namespace native {
class NetPacket;
}

namespace awardentry {

AwardRecord read(native::NetPacket& pack);

}  // namespace awardentry
