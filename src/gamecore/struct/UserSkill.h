// A learned skill. The skill model builds it from values (id, level,
// cooldown, experience); the packet form below is the layout of a learned
// skill on the wire.
#pragma once

#include <cstdint>

#include "gamecore/protocol/Value.h"
#include "native/net/NetPacket.h"

class UserSkill : public WireRecord {
public:
    UserSkill() = default;
    UserSkill(std::uint16_t id, std::uint8_t level, std::int32_t cd, std::int32_t exp)
        : skill_id(id), skill_level(level), skill_cd(cd), skill_exp(exp) {}
    explicit UserSkill(native::NetPacket& pack);

    std::uint16_t skill_id = 0;
    std::uint8_t skill_level = 0;
    std::uint16_t miji_id = 0;  // the skill book in use
    std::int32_t skill_cd = 0;
    std::int32_t skill_exp = 0;
    std::uint32_t miji_time = 0;  // expiry of the skill book
    std::uint8_t skill_stop = 0;  // 1 disabled, 0 normal

    void write_pack(native::NetPacket& pack) const override;
    std::string describe() const override;
};
