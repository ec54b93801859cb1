// The dungeon-name banner: the name of the dungeon the hero has just entered,
// from the layout "csd/fabaofb/fbname2_ayer.csb" on the UI root at
// (380, 380). It fades in over 1 s, stays 2 s, fades out over 1 s and then
// removes itself; nothing keeps it, so the banners of quick successive
// scene loads overlap, each ending on its own.
//
// A dungeon without a row in the dungeon table shows no banner. The path of
// immortals reads its floor as a Chinese numeral ("真仙之路三层"), the boss
// forbidden ground marks a cross-server layer ("首领禁地（跨服）").
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class FbNameLayer {
public:
    static constexpr const char* kLayout = "csd/fabaofb/fbname2_ayer.csb";
    static constexpr const char* kNodeName = "fbNameLayer";
    static constexpr float kX = 380.0f;
    static constexpr float kY = 380.0f;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kHoldSeconds = 2.0f;

    // Makes the banner's node; it is not shown yet.
    FbNameLayer();

    // Shows the banner of dungeon `fbid`; the scene is not used.
    void showNameAction(int fbid, int sceneId = 0);

    // The name the banner of `fbid` reads; none without a dungeon row.
    static std::optional<std::string> bannerName(int fbid);

    const std::shared_ptr<engine::Node>& node() const { return node_; }

private:
    std::shared_ptr<engine::Node> node_;
    std::shared_ptr<engine::Text> name_;
};
