// What the development world answers for the ancient artifacts (system 140):
//
//   (140,1) id            the artifact's record: active flag, level, inlaid stones
//   (140,2)               the soul-stone bag (the first (140,1) or (140,2) also pushes the activation list)
//   (140,3) id            activation of an artifact of the activation list; (140,3), then its record on the
//                         client's own (140,1)
//   (140,4) id, series    inlays the bag stone at its kind's hole; a stone already there goes back to the bag
//                         first: (140,5), (140,6) of it, then (140,7) and (140,4) of the new one
//   (140,5) id, hole      takes the stone out: (140,5), (140,6)
//   (140,8) series, n, …  the bag stone swallows the listed bag stones: (140,7) of each, its level from the
//                         summed experience, then the whole bag (140,2)
//   (140,11) id, hole, n, … the same for an inlaid stone; then its artifact record (140,1) and the bag (140,2)
//   (140,12)              the two divine artifacts
//   (140,13) id           one star more for the star's material (50090 × 1, 2 or 3 by stage); (140,13)
//   (140,14) id, kind     one pill (kind 1 50092, 2 50091) used; (140,14) with the new count
//
// At the start: artifact 1 (定海珠) is active at level 90 with two stones inlaid, artifact 2 is on the
// activation list (pushed as (140,10) with the first (140,1) or (140,2)), and the bag holds nine stones. The stone
// levels follow the shipped table's needExp (0, 30, 80, 170, 300, 480, 710, 990, 1320, 1690).
// `@ancient items` gives star material and pills; `@ancient stone <id>` puts a stone into the bag (140,6).
// Requests that cannot be taken (unknown ids, holes, series, too few items) are refused with a log line.
//
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevAncient {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Stone {
        std::int32_t series = 0;
        int id = 0;
        int exp = 0;
        int level = 1;
    };
    struct Artifact {
        bool active = false;
        int level = 0;
        std::map<int, Stone> holes;  // hole 0 to 7
    };
    struct Divine {
        int id = 0;
        int lingdan = 0;
        int xiandan = 0;
        int stars = 0;
    };

    DevAncient();
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevItems& items);

    const std::vector<Stone>& bag() const { return bag_; }
    const std::map<int, Artifact>& artifacts() const { return artifacts_; }
    const std::array<Divine, 2>& divines() const { return divines_; }

private:
    native::Frame record(int id) const;
    native::Frame bagFrame() const;
    native::Frame bagAdd(const Stone& s) const;
    native::Frame bagDelete(std::int32_t series) const;
    native::Frame divineFrame() const;
    // The activation list (140,10), once: with the first artifact or bag answer.
    void pushActiveList(std::vector<native::Frame>& out);
    std::optional<Answer> swallow(Stone& target, const std::vector<std::int32_t>& series, std::vector<native::Frame>& out);
    Stone newStone(int id, int exp);

    std::map<int, Artifact> artifacts_;
    std::vector<int> activeList_;
    std::vector<Stone> bag_;
    std::array<Divine, 2> divines_{};
    std::int32_t nextSeries_ = 5001;
    bool pushedList_ = false;
};

}  // namespace devserver
