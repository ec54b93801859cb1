/*
 * Answers the client's request to switch server lines and remembers the current line, which
 * changes only for a known scene and a line in range.
 */
#include "tools/devserver/DevMap.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevScenes.h"

namespace devserver {

bool isDevScene(int sceneId) {
    return sceneId == kSceneId || sceneId == kValleySceneId || sceneId == kWoodSceneId || sceneId == kCitySceneId;
}

std::optional<DevMap::Answer> DevMap::onRequest(const native::Frame& request) {
    if (request.systemId != 26 || request.subId != 56) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int scene = in.readInt();
    const int line = in.readByte();
    const int x = in.readShort();
    const int y = in.readShort();
    if (!isDevScene(scene) || line < 1 || line > kMaxLine) {
        return Answer{{}, fmt::format("line switch to {} in scene {} refused", line, scene)};
    }
    line_ = line;
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(line));
    out.writeByte(static_cast<std::uint8_t>(kMaxLine));
    return Answer{{native::Frame{0, 26, 55, out.data()}},
                  fmt::format("line {} in scene {} at tile ({}, {})", line, scene, x, y)};
}

}  // namespace devserver
