// The maps and server lines of the development world.
//
// Maps: the village, scene 1001, the valley, scene 1002, which the client
// draws from the village's map file with a table of its own (its NPC, its
// teleport back to the village), and the wolf wood, scene 1005 (DevScenes.h);
// the world map's slots lead to them.
//
// Lines: every scene runs on lines 1 to kMaxLine. A switch request (26, 56)
// (scene id int32, line uint8, tile x, y int16) for a line from 1 to
// kMaxLine is confirmed with (26, 55): the new current line and the maximum
// line (uint8 each); any other line, or a scene the world does not have, is
// refused without an answer.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr int kValleySceneId = 1002;
// The city of the cross-server arena's match, drawn on the village's map.
inline constexpr int kCitySceneId = 9;
inline constexpr int kMaxLine = 3;

// Whether the world has the scene.
bool isDevScene(int sceneId);

class DevMap {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // (26, 56) from the client; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request);

    int currentLine() const { return line_; }

private:
    int line_ = 1;
};

}  // namespace devserver
