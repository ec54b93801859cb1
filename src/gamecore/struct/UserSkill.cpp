/*
 * Converts a learned skill between its packet and its record. The two directions share one field
 * order and must be changed together.
 */
#include "gamecore/struct/UserSkill.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "common/Log.h"
#include "native/net/NetPacket.h"

UserSkill UserSkill::read(native::NetPacket& pack) {
    const std::uint16_t id = pack.readWord();
    const std::uint8_t lv = pack.readByte();
    const std::uint16_t miji = pack.readWord();
    const std::int32_t cdMs = pack.readInt();
    const std::int32_t experience = pack.readInt();
    const std::uint32_t mijiExpiry = pack.readUInt();
    const std::uint8_t stop = pack.readByte();
    // The constructor turns the milliseconds into seconds and a negative cooldown into 0, so 1500
    // is held as 1.5.
    UserSkill s(id, lv, cdMs, experience);
    s.mijiId = miji;
    s.mijiTime = mijiExpiry;
    s.skillStop = stop;
    Log::print("UserSkill", s.skillId, s.level, s.mijiId, cdMs, s.exp, s.mijiTime, static_cast<int>(s.skillStop));
    return s;
}

void UserSkill::write_pack(native::NetPacket& pack) const {
    // Rounds because the product can land just under a whole number, where the cast would lose a
    // millisecond.
    const double ms = std::round(cd * 1000.0);
    const double top = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    pack.writeWord(static_cast<std::uint16_t>(skillId));
    pack.writeByte(static_cast<std::uint8_t>(level));
    pack.writeWord(mijiId);
    // Limited before the cast, since converting a double outside the int32 range is undefined.
    pack.writeInt(static_cast<std::int32_t>(ms < 0.0 ? 0.0 : (ms > top ? top : ms)));
    pack.writeInt(exp);
    pack.writeUInt(mijiTime);
    pack.writeByte(skillStop);
}

std::string UserSkill::describe() const {
    return fmt::format("UserSkill id={} level={}", skillId, level);
}
