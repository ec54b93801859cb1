#include "gamecore/struct/UserSkill.h"

#include <fmt/format.h>

#include "common/Log.h"

UserSkill::UserSkill(native::NetPacket& pack) {
    skill_id = pack.readWord();
    skill_level = pack.readByte();
    miji_id = pack.readWord();
    skill_cd = pack.readInt();
    skill_exp = pack.readInt();
    miji_time = pack.readUInt();
    skill_stop = pack.readByte();
    Log::print("UserSkill", skill_id, skill_level, miji_id, skill_cd, skill_exp, miji_time, skill_stop);
}

void UserSkill::write_pack(native::NetPacket& pack) const {
    pack.writeWord(skill_id);
    pack.writeByte(skill_level);
    pack.writeWord(miji_id);
    pack.writeInt(skill_cd);
    pack.writeInt(skill_exp);
    pack.writeUInt(miji_time);
    pack.writeByte(skill_stop);
}

std::string UserSkill::describe() const {
    return fmt::format("UserSkill id={} level={}", skill_id, skill_level);
}
