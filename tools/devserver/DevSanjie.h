// The three-realms team dungeon of the development world (system 154), so
// that a person can form a team, enter, cross the stage-1 board and pass:
//
//   (154, 50)          stamina 4 of the table's 6, 2 still to regain in
//                      kRegainSeconds, best pass 200 s at place 7, five box
//                      states (box 1 claimable, the rest not yet earned)
//   (154, 51) index    a claimable box is claimed: (154, 51) index, state 2;
//                      any other box: nothing (logged)
//   (154, 52)          three ranked teams (places 1 to 3, the third of two
//                      members)
//   (154, 60) fbid     a team of the hero alone, the hero leading: (154, 65)
//   (154, 61) fbid id, (154, 64)
//                      the hero joins the open team of two robots (team
//                      kOpenTeam, led by 云游子): (154, 65)
//   (154, 62)          leaves the team: (154, 62)
//   (154, 63) id       the leader removes that member: (154, 65)
//   (154, 65) fbid     the own team again; nothing without a team
//   (154, 66) flag     the join setting is kept and answered (154, 66)
//   (154, 54)          the leader enters: the hero appears at the stage-1
//                      start of scene 1004 (dungeon 50), the board (154, 54)
//                      of nine untouched tiles (state 4) and the progress
//                      (154, 56) of stage 1
//   (26, 33)           inside: the hero goes back to the village
//   "@sjtrap <tile>"   inside: the hero stepped on a trap: the board with
//                      that tile (and earlier traps) in state 2 and the tile
//                      result (154, 55) tile, 2 (the client jumps back)
//   "@sjstage3"        inside: the progress of stage 3 and the transfer (154, 58)
//   "@sjpass [0|1]"    inside: the pass result (154, 53) (1 by default) after
//                      kPassSeconds, place 5, the team's members
//   "@sjinvite"        an invitation (154, 70) from 云游子 to the open team
//
// The jumps back (1, 6) to the two start tiles are granted by DevMovement
// (allowLanding). Frames come back unnumbered; DevWorld calls in under its
// lock. Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

class DevSanjie {
public:
    static constexpr int kFbId = 50;
    static constexpr int kSceneId = 1004;
    static constexpr int kStartX = 12, kStartY = 24;
    static constexpr int kStage3X = 44, kStage3Y = 24;
    static constexpr int kTiles = 9;
    static constexpr std::uint32_t kOpenTeam = 7001;
    static constexpr int kRegainSeconds = 1500;
    static constexpr int kPassSeconds = 185;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        std::optional<MapPoint> placeAt;
    };
    struct HeroInfo {
        std::int32_t roleId = 0;
        std::string name;
        int level = 1;
        int sex = 0;
        int icon = 0;
    };

    std::optional<Answer> onRequest(const native::Frame& request, const HeroInfo& hero);
    std::optional<Answer> gm(std::string_view line, const HeroInfo& hero);

    bool inside() const { return inside_; }

private:
    struct Member {
        std::string name;
        std::int32_t id = 0;
        int level = 1;
        int sex = 0;
        int icon = 0;
    };
    native::Frame info() const;
    native::Frame rank() const;
    native::Frame team() const;
    native::Frame board() const;
    native::Frame progress(int stage) const;
    native::Frame pass(int isPass) const;
    native::Frame invitation() const;

    int boxes_[5] = {1, 0, 0, 0, 0};
    bool hasTeam_ = false;
    std::uint32_t teamId_ = 0;
    std::int32_t leaderId_ = 0;
    std::vector<Member> members_;
    int setting_ = 0;
    bool inside_ = false;
    std::set<int> traps_;
};

}  // namespace devserver
