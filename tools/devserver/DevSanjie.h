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
//   (154, 60) fbid     a team of the hero alone, the hero leading: (154, 65),
//                      and the application (172, 69) of 落霞 until accepted
//   (154, 61) fbid id, (154, 64)
//                      the hero joins the open team of two robots (team
//                      kOpenTeam, led by 云游子): (154, 65)
//   (154, 62)          leaves the team: (154, 62) and the open teams (172, 72)
//   (154, 63) id       the leader removes that member: (154, 65)
//   (154, 65) fbid     the own team again; nothing without a team
//   (154, 66) flag     the join setting is kept and answered (154, 66)
//   (154, 54)          the leader enters: the hero appears at the stage-1
//                      start of scene 1004 (dungeon 52), the board (154, 54)
//                      of nine untouched tiles (state 4) and the progress
//                      (154, 56) of stage 1
//   (26, 33)           inside: the hero goes back to the village
//   every kScoreStepMs inside (up to kScoreSteps times)
//                      the players' scores rise (the hero's by 600, the
//                      others' by 400): the progress (154, 56) of the stage
//                      again
//   "@sjtrap <tile>"   inside: the hero stepped on a trap: the board with
//                      that tile (and earlier traps) in state 2 and the tile
//                      result (154, 55) tile, 2 (the client jumps back)
//   "@sjstage3"        inside: the progress of stage 3 and the transfer (154, 58)
//   "@sjpass [0|1]"    inside: the pass result (154, 53) (1 by default) after
//                      kPassSeconds, place 5, the team's members
//   "@sjinvite"        an invitation (154, 70) from 云游子 to the open team
//   (154, 71) fb team inviter answer
//                      an accepted invitation joins the open team: (154, 65);
//                      a refusal is logged
//
// The team screen of the team-dungeon model (system 172):
//   (172, 72)          the screen opened: the open teams (172, 72) of the
//                      dungeon (a team of two that can be joined and a full
//                      one), the invitable players of tabs 1 and 2 (172, 71),
//                      and, while the hero leads a team with room, one
//                      application (172, 69) from 落霞
//   (172, 76)          the screen closed: logged
//   (172, 77) team op player
//                      op 6 accepts that applicant into the hero's team:
//                      (154, 65) and the emptied applications (172, 69)
//   (172, 80) player fb team
//                      the invited player joins the hero's team when it has
//                      room: (154, 65)
//   (172, 82) inviter answer team
//                      answers a team-dungeon invitation: logged
//   "@sjfbinvite"      a team-dungeon invitation (172, 70) from 听雪
//   "@sjteamnum <n>"   the open team 7001 has n members (172, 73)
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
#include "tools/devserver/DevTimeline.h"

namespace devserver {

class DevSanjie {
public:
    static constexpr int kFbId = 52;
    static constexpr int kSceneId = 1004;
    static constexpr int kStartX = 12, kStartY = 24;
    static constexpr int kStage3X = 44, kStage3Y = 24;
    static constexpr int kTiles = 9;
    static constexpr std::uint32_t kOpenTeam = 7001;
    static constexpr int kRegainSeconds = 1500;
    static constexpr int kPassSeconds = 185;
    static constexpr std::uint32_t kFullTeam = 7002;
    static constexpr std::int32_t kApplicantId = 90010;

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
        std::int64_t nowMs = 0;
    };

    static constexpr std::int64_t kScoreStepMs = 8000;
    static constexpr int kScoreSteps = 10;

    std::optional<Answer> onRequest(const native::Frame& request, const HeroInfo& hero);
    std::optional<Answer> gm(std::string_view line, const HeroInfo& hero);

    bool inside() const { return inside_; }
    // The scores' rises that are due by nowMs.
    std::vector<Answer> tick(std::int64_t nowMs);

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
    native::Frame openTeams() const;
    native::Frame players(int tab) const;
    native::Frame applications() const;
    bool leadsWithRoom(std::int32_t heroId) const;
    // The robots that can be invited or apply, by id.
    static std::optional<Member> robot(std::int32_t id);

    int boxes_[5] = {1, 0, 0, 0, 0};
    bool hasTeam_ = false;
    std::uint32_t teamId_ = 0;
    std::int32_t leaderId_ = 0;
    std::vector<Member> members_;
    int setting_ = 0;
    bool inside_ = false;
    std::set<int> traps_;
    // Inside: the stage shown and the members' scores (by member), rising
    // every kScoreStepMs (scoreRises_), scoreSteps_ times so far.
    int stage_ = 1;
    std::vector<int> scores_;
    PeriodicSteps scoreRises_;
    int scoreSteps_ = 0;
    // The applicant still waiting for the hero's team.
    bool applicantWaiting_ = true;
};

}  // namespace devserver
