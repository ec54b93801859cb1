// What the development world answers for the server-opening rankings
// (systems 26, 48, 151 and 161):
//
//   (26, 101)  rank type (uint8): the top three of that ranking (names,
//              sects, values and looks; type 16 the equipment scores)
//   (48, 17)   the tower's top three
//   (151, 6)   the advancement-return claim states (five stage tiers,
//              stages 3 to 7) and their awards; (151, 5) tier: claims a
//              claimable tier and answers a new (151, 6)
//   (151, 8)   the tower-floor claim states (floors 3, 6, 9, 12); (151, 7)
//              claims as above
//   (151, 49)  collection book, (151, 51) level, (151, 52) fight power: the
//              six rank tiers of the client's tables with their awards;
//              (151, 50) the ten sects' leader and member tiers
//   (161, 10)  rank type: the advancement target's state (claimable), stage
//              and awards and the six rank tiers; (161, 11) claims it
//   (151, 65)  the hero's four equipment scores and five equipment tiers
//   (151, 35)  the login gift: its seven reward rows (151, 36), then the
//              login days (3) and the row states (151, 35); (151, 36) row
//              (uint8): claims a claimable row and answers both again
//
// gm "@osreset" makes every tier claimable again. Test and development
// tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevOpenServer {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    std::optional<Answer> handle(const native::Frame& request);
    std::optional<Answer> gm(const std::string& text);

    native::Frame display(int rankType) const;
    native::Frame towerDisplay() const;
    native::Frame stageStates(bool tower) const;
    native::Frame rankTiers(int sub) const;
    native::Frame target(int rankType) const;
    native::Frame equipRank() const;
    native::Frame loginRows() const;
    native::Frame loginStates() const;

    const std::vector<int>& returnStates() const { return returnStates_; }
    int targetState() const { return targetState_; }

private:
    std::vector<int> returnStates_{2, 1, 1, 0, 0};
    std::vector<int> towerStates_{1, 0, 0, 0};
    int targetState_ = 1;
    // Days 1 to 3 logged in: day 1 claimed, 2 and 3 claimable, the rest not yet.
    std::vector<int> loginStates_{2, 1, 1, 0, 0, 0, 0};
};

}  // namespace devserver
