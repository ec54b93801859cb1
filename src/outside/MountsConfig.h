// MountsConfig lies outside the client: the mount table. This stand-in is the
// least the player figures and children need, read from a small table of ours
// (res/data/config/mount/MountsConfig.json):
//   "mounts":        mount model id -> {"needMask": 0/1, "offset": pixels,
//                    "childNeedMask": 0/1}
//   "flyingMounts":  flying mount id -> {"offset": pixels}
// A missing row answers no mask and no offset. Game thread only.
// stand-in: outside
#pragma once

#include <optional>

class MountsConfig {
public:
    MountsConfig() = delete;

    static constexpr const char* kFile = "res/data/config/mount/MountsConfig.json";

    // Whether the mount is drawn with a mask layer in front of the rider.
    static bool getNeedMask(int mountModelId);
    // Pixels the rider stands above the ground on that mount, or nothing.
    static std::optional<int> getMountOffset(int mountModelId);
    // Pixels the rider stands above the ground on that flying mount, or nothing.
    static std::optional<int> getFlyingMountOffset(int flyingMountId);
    // Whether a child's mount of that id is drawn with a mask layer.
    static bool getChildMountNeedMask(int mountId);

    // Forgets the table so that the next call reads the file again.
    static void reload();
};
