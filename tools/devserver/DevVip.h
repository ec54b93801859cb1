// The hero's VIP standing in the development world, as a game server keeps
// it: the VIP level follows the yuanbao recharged in all, by the level table
// below (the recharged total each level needs).
//
// The world credits each role with the recharge of its level's VIP (one VIP
// level per ten hero levels, up to 10: a new role is VIP 0, a level-60 role
// VIP 6 with the 6480 that level needs) and adds what the role recharges
// through the recharge window (the "@recharge N" of its desktop top-up,
// DevShop). So a level-60 role's VIP bar reads 6480/10000, and a top-up of
// 3520 more makes it VIP 7.
//
//   (80, 1)  the VIP state: the yuanbao recharged in all (int32), sent at the
//            world's first entry (the hero message carries the VIP level),
//            after a level change that changes the total and after each
//            recharge, with the hero's VIP property (0, 7) where the level's
//            own property list does not already carry the right one
//
// Frames come back unnumbered (series 0); the world numbers them. Test and
// development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevVip {
public:
    // The recharged total VIP level L needs, at position L.
    static constexpr std::array<std::int64_t, 11> kNeeds = {0,    60,    300,   980,   1980, 3280,
                                                            6480, 10000, 20000, 50000, 100000};

    // The total a role of hero level `heroLevel` stands at after recharging
    // `recharged` yuanbao.
    static std::int64_t total(int heroLevel, std::int64_t recharged);
    // The VIP level of a recharged total: the highest level it reaches.
    static int level(std::int64_t total);
    // The VIP state (80, 1) of that total.
    static native::Frame state(std::int64_t total);
    // The VIP state and the hero's VIP property (0, 7) for that total.
    static std::vector<native::Frame> frames(std::int64_t total);
};

}  // namespace devserver
