// What the development world answers for the small growth lines:
//
//   (35,1)            the experience wheel: level, seconds gathered (the clock since the last claim, at most
//                     the 900 s interval), the tower floor reached, claims used
//   (35,2)            the next wheel level once the floor reaches its unlock floor (4, 8, 10); (35,2)
//   (35,4)            one claim when the interval has gathered and a claim of the four is left; (35,4)
//   (67,35), (67,37)  the sword sheath's blessing (the first time with its info (67,1)) and attributes
//   (67,36) auto-buy  one attempt for the level's material (50030 cultivation, 50031 breakthrough, one, then
//                     the stage from level 3): 50 blessing, the level passed at its need; result 2 without
//                     material; then (67,37)
//   (67,4) look       wears a reached stage's look
//   (179,30) series   empties the full experience jade of that series (result 1), else result 0
//   (19,200) line     the divine web line's stage, star and progress; a red push (19,202) when the next
//                     train is affordable
//   (19,201) ...      a star-up (5 of the line's item 3x000, 50 progress, a star at 100) or, at star 8, a
//                     breakthrough (10 of it); the new state, or the refusal tip and (19,201) when refused
//   (26,142), (26,143) the six hidden-weapon positions; one train for one 50038 (a position in turn, gains 2,
//                     3, 5 in turn, levels at 5 exp, 10 from level 11), the refusal tip and result 0 without
//                     the item
//   (26,144), (26,145) the ten spirit treasures; one train of a treasure for one 50045 (10 exp, a stage at 30)
//   (26,149), (26,150) the holy spirits (two active, one not); one grade of the star in training for the
//                     grade + 1 items 50047, the next star at its top
//   (26,151), (26,152) the array's stars; one star for the next row's items 50040 (stage = stars / 6 + 1)
//
// A step the bag does not pay for, one past the top or one the state does not allow yet is refused with
// the system tip of DevChat's refusals (too few items, the top reached, not yet), as a game server tells
// the player; the holy spirits' result 0 is the client's own notice.
// `@growth items` gives a bundle of every material above; `@growth wheel` makes a wheel claim due now.
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevGrowth {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Web {
        int stage = 0;
        int star = 0;
        int progress = 0;
    };
    struct Spirit {
        bool active = true;
        int starPos = 1;
        std::array<int, 7> grades{};
    };

    DevGrowth();
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevItems& items);

    // The tower floor the hero reached (the wheel's unlocks).
    void setTowerFloor(int floor) { towerFloor_ = floor; }
    int wheelLevel() const { return wheelLevel_; }
    int sheathLevel() const { return sheathLevel_; }
    int arrayStars() const { return arrayStars_; }

private:
    using Clock = std::chrono::steady_clock;
    std::optional<Answer> wheel(const native::Frame& request);
    std::optional<Answer> sheath(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> jade(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> web(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> system26(const native::Frame& request, std::int32_t roleId, DevItems& items);
    int gathered() const;
    native::Frame wheelData() const;
    native::Frame sheathAttrs() const;
    native::Frame webState(int line) const;
    native::Frame anqiList() const;
    native::Frame lingbaoList() const;
    native::Frame spiritList() const;

    int towerFloor_ = 0;
    int wheelLevel_ = 1;
    int wheelUsed_ = 0;
    Clock::time_point wheelSince_;
    int wheelBonus_ = 0;
    int sheathLevel_ = 1;
    int sheathLook_ = 1000;
    int sheathBless_ = 0;
    bool sheathSent_ = false;
    std::map<int, Web> web_;
    std::array<std::pair<int, int>, 6> anqi_{};  // exp, level
    int anqiTurn_ = 0;
    std::array<std::pair<int, int>, 10> lingbao_{};  // stage, exp
    std::array<Spirit, 3> spirits_{};
    int arrayStars_ = 0;
};

}  // namespace devserver
