/*
 * Packs the hero's skill uses into protocol messages, keeping no state and checking nothing. The
 * order of the values is the message layout.
 */
#include "gamecore/action/SkillRequest.h"

#include "gamecore/protocol/PacketDispatcher.h"

namespace skillrequest {

void useSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir) {
    PacketDispatcher::send_protocol(5, 2, {skillId, targetHandle, x, y, dir});
}

void useDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX, int moveY) {
    PacketDispatcher::send_protocol(5, 25, {skillId, targetHandle, x, y, dir, moveX, moveY});
}

}  // namespace skillrequest
