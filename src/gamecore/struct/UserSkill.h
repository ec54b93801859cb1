// A learned skill: the record the skill model files by skill kind and the
// hero casts from. The skill model makes it from the skill list's values
// (id, level, remaining cooldown in milliseconds, exp) and fills the full
// cooldown and the slot index from the skill tables; the hero counts `cd`
// down to 0.
//
// The packet form (`read`, `write_pack`) is the layout of a learned skill on
// the wire, with the skill book fields that only travel there.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace native {
class NetPacket;
}

struct UserSkill {
    UserSkill() = default;
    // Cooldown given in milliseconds; `maxCD` and `skillIndex` are left for
    // the caller that knows the skill tables.
    UserSkill(int id, int lv, std::int32_t cdMilliseconds, std::int32_t experience)
        : skillId(id), level(lv), cd(cdMilliseconds > 0 ? cdMilliseconds / 1000.0 : 0.0), exp(experience) {}

    int skillId = 0;
    int level = 1;
    // Cooldown left and the full cooldown, in seconds.
    double cd = 0.0;
    double maxCD = 0.0;
    // Stored with the record; nothing reads it.
    std::int32_t exp = 0;
    // The slot of the skill buttons, when the skill has one.
    std::optional<int> skillIndex;
    // The skill-button slot the server assigned; none while unassigned.
    std::optional<int> slotPos;

    // ---- the wire form ----
    std::uint16_t mijiId = 0;    // the skill book in use
    std::uint32_t mijiTime = 0;  // expiry of the skill book
    std::uint8_t skillStop = 0;  // 1 disabled, 0 normal

    // id (uint16), level (uint8), book (uint16), cooldown ms (int32),
    // exp (int32), book expiry (uint32), stop (uint8).
    static UserSkill read(native::NetPacket& pack);
    void write_pack(native::NetPacket& pack) const;
    std::string describe() const;
};

// The skill model's tables of learned skills, shared with the hero that casts
// from them.
using SkillTable = std::map<int, UserSkill>;
using SkillTablePtr = std::shared_ptr<SkillTable>;
