// What the development world answers for the hero's child (system 188), its
// curse seal (system 190) and the child trial (system 20, 84 to 90):
//
//   (188,1)          the child data: adoption, grade, look, worn pieces; the seal data (190,1) follows
//   (188,2) flag     the go-fight flag back
//   (188,31) look    the look worn (1000 the plain child)
//   (188,33/34) s    the bag piece of that series put on / the worn piece taken off (bag changes first)
//   (188,61)         the blessing (188,61)
//   (188,62) buy     one advance for one 养育丹 (38067; bought when missing with buy 1): 10 blessing; a full
//                    bar raises the grade. (188,62) state 1, or state 2 without material
//   (188,69/70)      the activated looks / activating one for its token (65054)
//   (188,71) sex     adoption: the child data (188,1) with grade 1
//   (190,18/19)      seal pieces on and off as for the child
//   (190,35)         the seal's blessing with its clear countdown (grades 11 and up: 30 s)
//   (190,36) buy     one seal advance for one 咒印石 (38071): 10 blessing; a full bar raises the grade and sends
//                    (190,1); (190,36) state 0, 1 at a grade-up, 2 without material
//   (20,84)          the trial list (two trials)
//   (20,85/86) i     sweep (a challenge used) / reset (a reset used, challenges back); the list again
//   (20,87) i        enter: a challenge used; the hero enters the trial's dungeon (65 / 66, scenes 712 / 713
//                    on the village's map) and the run starts (20,88) with the row's waves and the server clock
//   (26,33)          inside a trial: the way out, back into the village at the entry point
//   (8,7) use        of the seal's lingdan (38073) or xiandan (38072): the bag's use, then the new use count
//                    (190,40) / (190,41); more than the seal grade's limit of the seal table is refused with
//                    the use result (8,10) item id, 0. (188,1) also sends both counts once a pill was used
//
// At the start no child is adopted and the seal is at grade 7. `@child items` gives the children's items,
// `@child win` finishes the running trial ((20,89) for every wave, then (20,90) with three stars; the hero stays
// in the dungeon until it leaves), `@child
// grade <n>` sets the child's grade and sends (188,1). Requests that cannot be taken are refused with a log
// line.
//
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

// The client's blessing tables of the child and of the curse seal.
inline constexpr const char* kChildBlessTableFile = "res/data/config/baby/babyBlessConf.json";
inline constexpr const char* kSealBlessTableFile = "res/data/config/zhouyin/ZhouYinBlessConf.json";

class DevItems;

class DevBringUp {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        // Where the hero now stands, when the answer moves it into or out of a trial's dungeon.
        std::optional<MapPoint> placeAt = std::nullopt;
    };
    struct Trial {
        int cishu = 2;
        int star = 0;
        int resets = 1;
    };

    DevBringUp();
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items,
                                 std::uint32_t now);
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevItems& items);

    int adopt() const { return adopt_; }
    int grade() const { return grade_; }
    int sealGrade() const { return sealGrade_; }
    const std::vector<Trial>& trials() const { return trials_; }
    // The trial whose dungeon the hero is in (1 or 2); 0 outside.
    int insideTrial() const { return inside_; }

private:
    native::Frame childData() const;
    native::Frame blessingData() const;
    native::Frame sealData() const;
    native::Frame trialList() const;
    std::optional<Answer> child(const native::Frame& f, std::int32_t roleId, DevItems& items);
    std::optional<Answer> seal(const native::Frame& f, std::int32_t roleId, DevItems& items);
    std::optional<Answer> trial(const native::Frame& f, std::uint32_t now);
    // An item use of one of the seal's pills; nothing for any other stack.
    std::optional<Answer> sealPill(const native::Frame& f, std::int32_t roleId, DevItems& items);
    native::Frame pillCount(bool lingdan) const;
    // Put-on and take-off of either system's pieces.
    std::optional<Answer> wear(int sys, int sub, std::int64_t series, std::map<int, std::pair<std::int64_t, int>>& worn,
                               std::int32_t roleId, DevItems& items);

    int adopt_ = 0;
    int grade_ = 0;
    int look_ = 1000;
    int goFight_ = 0;
    int bless_ = 0;
    // Worn pieces by template type: (series, item id).
    std::map<int, std::pair<std::int64_t, int>> worn_;
    std::map<int, int> looks_;
    int sealGrade_ = 7;
    int sealBless_ = 0;
    std::map<int, std::pair<std::int64_t, int>> sealWorn_;
    int inside_ = 0;
    int lingdanUsed_ = 0;
    int xiandanUsed_ = 0;
    std::vector<Trial> trials_;
    int running_ = 0;
    std::vector<int> waves_;
};

}  // namespace devserver
