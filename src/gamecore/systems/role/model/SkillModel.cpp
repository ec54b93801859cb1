#include "gamecore/systems/role/model/SkillModel.h"

#include "gamecore/protocol/PacketDispatcher.h"

void SkillModel::requestUseSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir) {
    PacketDispatcher::send_protocol(5, 2, {skillId, targetHandle, x, y, dir});
}

void SkillModel::requestUseDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX,
                                             int moveY) {
    PacketDispatcher::send_protocol(5, 25, {skillId, targetHandle, x, y, dir, moveX, moveY});
}
