/*
 * Reads and writes a role in one fixed order, the id, the name, then five single bytes; the
 * constructor and write_pack must change together, or the fields after a difference are misread.
 */
#include "gamecore/struct/UserRole.h"

#include <fmt/format.h>

UserRole::UserRole(native::NetPacket& pack) {
    id = pack.readInt();
    name = pack.readString();
    icon = pack.readByte();
    sex = pack.readByte();
    level = pack.readByte();
    job = pack.readByte();
    camp = pack.readByte();
}

void UserRole::write_pack(native::NetPacket& pack) const {
    pack.writeInt(id);
    pack.writeString(name);
    pack.writeByte(icon);
    pack.writeByte(sex);
    pack.writeByte(level);
    pack.writeByte(job);
    pack.writeByte(camp);
}

std::string UserRole::describe() const {
    return fmt::format("UserRole id={} level={} job={}", id, level, job);
}
