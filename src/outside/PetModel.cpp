/*
 * Sends the pet's skill request, whose values must stay in the order the message lists its fields.
 */
#include "outside/PetModel.h"

#include "gamecore/protocol/PacketDispatcher.h"

void PetModel::reqUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir) {
    PacketDispatcher::send_protocol(kSys, kUseSkill, {skillId, targetHandle, mapX, mapY, dir});
}
