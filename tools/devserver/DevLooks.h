// The looks the development world dresses its players in, and the GM line
// that changes them, so a person sees the ride, the companions, the trail and
// the aura (the art is drawn by res/ui/frame_res/csb/player/make_figures.py).
//
// The hero enters wearing wing kLookWing, mount kLookMount (on foot: the
// HUD's mount button or "@look ride 1" gets it on), flying mount
// kLookFlyingMount, treasure kLookTreasure (model 1002), sword sheath kLookSheath and
// battle aura kLookAura. The robot player rides mount kLookRobotMount with
// the wing, the treasure and the sheath, the aura kLookRobotAura and the
// trail kLookTrail.
//
// "@look <part> <id>" puts one look on, 0 takes it off:
// - wing, mount, flyingmount, treasure, sheath, spirit, aura: the hero's, as
//   a hero property list (0, 7) of that one row;
// - ride 0, 1 or 2: the hero on foot, riding or flying (its state word);
// - trail: the robot player's (the hero's properties carry no trail), whose
//   appearance (0, 4) comes again where it stands.
// The hero's looks are kept per role and come with its next first entry;
// the robot's last for the server's life.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevRobots;

inline constexpr int kLookWing = 1001;
inline constexpr int kLookMount = 1001;
inline constexpr int kLookFlyingMount = 1001;
// Treasure model 1002 at quality 1: a treasure id carries its model as
// (id - 1000) / 6 + 1000 and its quality as (id - 1000) % 6 + 1.
inline constexpr int kLookTreasure = 1012;
inline constexpr int kLookSheath = 2;
inline constexpr int kLookAura = 1;
inline constexpr int kLookRobotMount = 1002;
inline constexpr int kLookRobotAura = 1012;
inline constexpr int kLookTrail = 1;

// What the robot player wears, as its appearance (0, 4) sends it.
struct RobotLooks {
    int wing = kLookWing;
    int mount = kLookRobotMount;
    bool riding = true;
    int trail = kLookTrail;
    int aura = kLookRobotAura;
    int treasure = kLookTreasure;
    int sheath = kLookSheath;
};

class DevLooks {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    using Looks = std::map<std::string, std::int64_t, std::less<>>;

    // The hero's look rows at entry (field name to model id), the role's
    // changes over the defaults.
    Looks heroLooks(std::int32_t roleId) const;

    // "@look": the changed look, or a usage line without frames; nothing
    // when the line is another feature's.
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevRobots& robots);

private:
    std::map<std::int32_t, Looks> changed_;
};

}  // namespace devserver
