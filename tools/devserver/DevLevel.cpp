#include "tools/devserver/DevLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevSkills.h"

namespace devserver {

namespace {

// The hero rows a level change sends.
constexpr std::array<std::string_view, 7> kLevelFields = {"level",   "fightValue", "expL", "expH",
                                                          "maxExpL", "maxExpH",    "vip"};

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

std::vector<native::Frame> DevLevel::levelFrames(int from, int to) {
    HeroLook look;
    look.level = to;
    const auto values = heroValues(look);
    native::NetPacket props;
    props.writeByte(static_cast<std::uint8_t>(kLevelFields.size()));
    for (std::size_t i = 0; i < std::size(playerprops::kHeroRows); ++i) {
        const auto& row = playerprops::kHeroRows[i];
        if (std::find(kLevelFields.begin(), kLevelFields.end(), row.field) == kLevelFields.end()) continue;
        props.writeByte(static_cast<std::uint8_t>(i));
        const auto it = values.find(row.field);
        writeProperty(props, row.wire, it == values.end() ? 0 : it->second);
    }
    std::vector<native::Frame> out{unnumbered(0, 7, props)};
    const auto before = heroSkillIds(from);
    for (const int id : heroSkillIds(to)) {
        if (std::find(before.begin(), before.end(), id) != before.end()) continue;
        native::NetPacket learnt;
        learnt.writeWord(static_cast<std::uint16_t>(id));
        learnt.writeByte(kSkillListLevel);
        out.push_back(unnumbered(5, 3, learnt));
    }
    return out;
}

std::optional<DevLevel::Answer> DevLevel::gm(std::string_view line, int current) {
    std::istringstream in{std::string(line)};
    std::string command, levelText, extra;
    in >> command >> levelText;
    if (command != "@level") return std::nullopt;
    const auto level = DevFeatures::number(levelText);
    if (!level || *level < 1 || *level > kMaxDevLevel || (in >> extra)) {
        return Answer{{}, fmt::format("@level needs a level 1..{}", kMaxDevLevel), std::nullopt};
    }
    const int to = static_cast<int>(*level);
    return Answer{levelFrames(current, to), fmt::format("@level: level {} to {}", current, to), to};
}

DevLevel::Answer DevLevel::questReward(int questId, int current) {
    const int to = std::min(current + 1, kMaxDevLevel);
    return Answer{levelFrames(current, to), fmt::format("quest {} rewarded: level {} to {}", questId, current, to), to};
}

}  // namespace devserver
