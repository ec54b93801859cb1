// The all-server treasure boss, its red bags, the blessing bags and the sky
// city of the development world, so that a person can see the damage panel
// fill, claim its boxes and catch falling bags:
//
//   (138, 2)           the box states, as kept (all 0 at first)
//   (138, 5) boss tier a claimable box (state 1) is claimed: state 2 and the
//                      states (138, 2); any other box: logged
//   (138, 4) boss bag  a boss bag is caught: (138, 5) with its index
//   (138, 21) act bag  a blessing bag is caught: (138, 22) act, bag, 0
//   "@treasure <damage>"  the hero's damage (138, 3); the boxes whose tier it
//                      reaches (300000, 800000, 1500000) become claimable and
//                      the states follow (138, 2)
//   "@bossbag <index>" a boss bag falls (138, 1)
//   "@treasureend"     the end countdown (138, 6)
//   "@blessing"        three blessing bags of activity 9 fall (138, 21)
//   "@skycity <floor>" the sky city's state (183, 129): the floor, 20 min
//                      left, 3 silver and 1 gold box still to be won
//
// The festival boss, pages and the new-year beast:
//   (152, 106)         the boss state (1 spawned at first)
//   (152, 102) 1       the festival award states (152, 102)
//   (152, 104), (152, 105)  logged (no reply of their own)
//   "@festboss <damage>"  the hero's festival damage (152, 103), then the
//                      award states with the boxes it reaches (500000,
//                      1500000, 3000000) claimable
//   "@festbag [index]" a festival red bag (152, 101)
//   "@festbossstate <0|1|2>"  the boss state (152, 106)
//   "@moonrabbit"      the collection is about to start (151, 92)
//   (151, 116)         the feast's configuration row 1 (151, 116)
//   (151, 240)         head-icon progress over tasks 1 to 3: 1/1, 0/1, 2/2
//   (151, 241)         logged
//   (191, 70)          the beast's data: one contribution tier (ranks 1 to
//                      3), the server-wide and own contribution, round 1
//   (191, 72)          the contribution ranking: three players
//   (191, 73) item     the item is used: both contributions grow by 10 and
//                      the data (191, 70) follows
//   "@beastfight"      the damage list (191, 71) with the hero second
//
// Frames come back unnumbered; DevWorld calls in under its lock. Test and
// development tooling only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevWorldBoss {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // Throws native::PacketReadError for a body too short for its fields.
    struct HeroInfo {
        std::int32_t roleId = 0;
        std::string name;
    };
    std::optional<Answer> handle(const native::Frame& request);
    std::optional<Answer> gm(std::string_view line, const HeroInfo& hero);

private:
    native::Frame states() const;
    native::Frame festivalStates() const;
    native::Frame beastData() const;
    std::optional<Answer> festival(const native::Frame& request);
    std::optional<Answer> beast(const native::Frame& request);
    std::array<int, 3> boxes_{0, 0, 0};
    int damage_ = 0;
    std::array<int, 3> festBoxes_{0, 0, 0};
    int festBoss_ = 1;
    int serverExp_ = 60;
    int myExp_ = 0;
};

}  // namespace devserver
