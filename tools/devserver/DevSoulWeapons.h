// What the development world answers for the soul weapons, transformations, holy artifacts and gloves:
//
//   (17,6) / (17,3)  the soul blade's / spirit shield's info: (17,4) / (17,1)
//   (17,4) / (17,1)  activation, for one activation item (50210 blade, 50214 shield); the info, and the
//                    red-dot push (17,5) / (17,2) of kind 2 (refine)
//   (17,5) / (17,2)  operation, buy type: 2 refine (1 + stage of stone 50211; 30 progress, a star at 50 + 10 x
//                    stage), 3 breakthrough at six stars (1 + stage of stone 50212; the next grade, star 0),
//                    4 one pill (50213 blade, 50215 shield) below the limit (10 per stage from grade 7);
//                    buy type 1 makes up the missing items for nothing; the info
//   (11,1)           the transformation in use and the owned list
//   (11,2) id        activation (star 1) or one star more, for star x 1 of 50220; result and the entry
//   (11,3) id        takes an owned transformation into use; its id
//   (11,4) id, pos   activates a position (1-6) or raises it, for star x 1 of 50221; result, id, pos, star
//   (145,1) id       the artifact's record
//   (145,2) id       activation for one 50230; (145,2)
//   (145,4) id       the next totem (up to 4) for n of 50231; (145,4) with the count
//   (145,3) id       one soul-binding star (up to 30) once enough totems are active, for 1 + stars / 5 of
//                    50232; (145,3) with the stars
//   (26,157)         the glove slots
//   (26,158) slot    equips the glove (slot 0, item 50200) or inlays gem 50200 + slot; the slot at star 0
//                    (the glove) or 1 (a gem)
//   (26,159) slot    one star more (glove up to 5, gems up to 4) for the next star's count of the slot's item
//   (26,160)         activates the equipped glove once every hole is inlaid; its star 1
//
// Requests that cannot be taken (unknown ids, the top reached, too few items) are refused with a log line
// (the twins and artifacts send no answer; transformations answer result 0). `@soul items` gives a bundle
// of every material above.
//
// save() and restore() carry all of the above (the twins, the transformations and the one in use, the
// artifacts, the glove slots) through the world's save file; restore() keeps what is within the tables'
// bounds and drops the rest.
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

#include <nlohmann/json.hpp>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevSoulWeapons {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Twin {
        int grade = 0;
        int star = 0;
        int progress = 0;
        int pills = 0;
    };
    struct Transformation {
        int star = 0;
        std::map<int, int> positions;
    };
    struct Artifact {
        bool activated = false;
        int totems = 0;
        int stars = 0;
    };

    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevItems& items);

    nlohmann::json save() const;
    void restore(const nlohmann::json& saved);

    const Twin& twin(bool shield) const { return twins_[shield ? 1 : 0]; }
    const std::map<int, Transformation>& transformations() const { return owned_; }
    const std::map<int, int>& gloves() const { return gloves_; }
    int inUse() const { return inUse_; }

private:
    std::optional<Answer> twins(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> shenBian(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> artifacts(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> glove(const native::Frame& request, std::int32_t roleId, DevItems& items);
    native::Frame twinInfo(bool shield, int reqType) const;
    native::Frame shenBianList() const;
    native::Frame artifactInfo(int id);
    native::Frame glovesList() const;

    std::array<Twin, 2> twins_{};
    std::map<int, Transformation> owned_;
    int inUse_ = 0;
    std::map<int, Artifact> artifacts_;
    std::map<int, int> gloves_;
};

}  // namespace devserver
