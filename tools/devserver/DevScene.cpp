#include "tools/devserver/DevScene.h"

#include <cmath>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

native::Frame sceneEntry(MapPoint at) {
    native::NetPacket out;
    out.writeWord(0);
    out.writeWord(static_cast<std::uint16_t>(kSceneId));
    out.writeInt(static_cast<std::int32_t>(std::lround(at.x)));
    out.writeInt(static_cast<std::int32_t>(std::lround(at.y)));
    out.writeInt(0);
    return unnumbered(0, 13, out);
}

std::vector<native::Frame> heroAppearance(std::uint64_t handle, std::int32_t roleId) {
    native::NetPacket hero;
    hero.writeUint64(handle);
    hero.writeWord(0);
    native::NetPacket props;
    props.writeByte(1);
    props.writeByte(0);
    props.writeUInt(static_cast<std::uint32_t>(roleId));
    return {unnumbered(0, 3, hero), unnumbered(0, 7, props)};
}

}  // namespace devserver
