/*
 * Keeps each role's changed looks over a table of defaults and turns a GM line into the frame that
 * shows the change. heroLooks merges the two for a hero's entry, while gm records a change and
 * returns its single row. The robot's trail is held by DevRobots, so that branch reads and writes
 * it there.
 */
#include "tools/devserver/DevLooks.h"

#include <array>
#include <sstream>

#include <fmt/format.h>

#include "gamecore/entity/EntityEnums.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevRobots.h"

namespace devserver {

namespace {

// A part of the GM line and the hero row it sets.
struct Part {
    std::string_view name;
    std::string_view field;
    int wornAtEntry;
};

constexpr std::array kHeroParts{
    Part{"wing", "wingModelId", kLookWing},
    Part{"mount", "mountModelId", kLookMount},
    Part{"flyingmount", "faqiModelId", kLookFlyingMount},
    Part{"treasure", "fabaoModelId", kLookTreasure},
    Part{"sheath", "jianqiaoModelId", kLookSheath},
    Part{"spirit", "lingqiId", 0},
    Part{"aura", "zhanqiModelId", kLookAura},
};

constexpr std::int64_t kMaxModelId = 0x7FFFFFFF;

std::string usage() {
    std::string parts;
    // The part names come from the table, so a new row there appears in the usage line and is
    // accepted by gm without further changes.
    for (const Part& p : kHeroParts) parts += std::string(p.name) + "|";
    return fmt::format("@look needs a part ({}ride|trail) and a model id 0..{} (ride: 0 on foot, 1 riding, 2 flying)",
                       parts, kMaxModelId);
}

}  // namespace

DevLooks::Looks DevLooks::heroLooks(std::int32_t roleId) const {
    Looks looks;
    for (const Part& p : kHeroParts) looks.emplace(std::string(p.field), p.wornAtEntry);
    if (const auto it = changed_.find(roleId); it != changed_.end()) {
        // A stored 0 replaces the default too, so a look taken off stays off at the next entry.
        for (const auto& [field, id] : it->second) looks[field] = id;
    }
    return looks;
}

std::optional<DevLooks::Answer> DevLooks::gm(std::string_view line, std::int32_t roleId, DevRobots& robots) {
    std::istringstream in{std::string(line)};
    std::string command, part, value, extra;
    in >> command >> part >> value;
    if (command != "@look") return std::nullopt;
    const auto id = DevFeatures::number(value);
    // The id is checked before the part, against the largest signed 32-bit value, and a fourth
    // word refuses the line.
    if (!id || *id < 0 || *id > kMaxModelId || in >> extra) return Answer{{}, usage()};

    if (part == "ride") {
        if (*id > 2) return Answer{{}, usage()};
        // The state word is sent whole with at most one bit set, so riding and flying exclude each
        // other and 0 puts the hero on foot. Nothing is stored in changed_ here.
        std::uint32_t word = 0;
        if (*id == 1) word = 1u << ACTOR_STATE::esStateRide;
        if (*id == 2) word = 1u << ACTOR_STATE::esStateFlying;
        return Answer{{DevFeatures::heroRow("status", word)}, fmt::format("@look: ride state {}", *id)};
    }
    if (part == "trail") {
        // The looks are read, changed and written back as a whole, so the robot's other looks
        // survive.
        RobotLooks looks = robots.looks();
        looks.trail = static_cast<int>(*id);
        robots.setLooks(looks);
        std::vector<native::Frame> frames;
        // Without a place for the robot no frame goes out, but the trail has already been stored.
        if (const auto at = robots.walkerPlace(kRobotHandle)) {
            const auto x = static_cast<std::int32_t>(at->x);
            const auto y = static_cast<std::int32_t>(at->y);
            frames.push_back(robotAppearance(x, y, x, y, looks));
        }
        return Answer{std::move(frames), fmt::format("@look: {}'s trail {}", kRobotName, *id)};
    }
    for (const Part& p : kHeroParts) {
        if (part != p.name) continue;
        changed_[roleId][std::string(p.field)] = *id;
        return Answer{{DevFeatures::heroRow(p.field, *id)}, fmt::format("@look: {} {}", p.name, *id)};
    }
    return Answer{{}, usage()};
}

}  // namespace devserver
