/*
 * Works out how far experience carries a hero and turns the result into frames. gain does the
 * arithmetic and builds nothing; levelFrames and expFrame write a given level and experience
 * through one shared property list builder. The GM line skips gain and goes straight to
 * levelFrames. The caller has to store the returned level and experience, since nothing is kept
 * here.
 */
#include "tools/devserver/DevLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevHeroProps.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevSkills.h"

namespace devserver {

namespace {

// The hero rows a level change sends.
constexpr std::array<std::string_view, 13> kLevelFields = {
    "level", "hp", "maxHp", "attack", "defence", "hit", "tenacity", "vip", "fightValue",
    "expL",  "expH", "maxExpL", "maxExpH"};
constexpr std::array<std::string_view, 2> kExpFields = {"expL", "expH"};

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

template <std::size_t N>
native::Frame propertyList(const std::array<std::string_view, N>& fields, int level, std::int64_t exp) {
    // The loop walks the hero table and not `fields`, so rows go out in table order and the row's
    // index is its number on the wire. The count is written beforehand, so each field must occur
    // exactly once in the table or the count will not match the rows.
    HeroLook look;
    look.level = level;
    look.exp = exp;
    const auto values = heroValues(look);
    native::NetPacket props;
    props.writeByte(static_cast<std::uint8_t>(fields.size()));
    for (std::size_t i = 0; i < std::size(playerprops::kHeroRows); ++i) {
        const auto& row = playerprops::kHeroRows[i];
        if (std::find(fields.begin(), fields.end(), row.field) == fields.end()) continue;
        props.writeByte(static_cast<std::uint8_t>(i));
        const auto it = values.find(row.field);
        // A field without a value is sent as 0 and not skipped, which keeps the count right.
        writeProperty(props, row.wire, it == values.end() ? 0 : it->second);
    }
    return unnumbered(0, 7, props);
}

}  // namespace

int DevLevel::topLevel() {
    return std::min(kMaxDevLevel, heroTopLevel());
}

std::vector<native::Frame> DevLevel::levelFrames(int from, int to, std::int64_t exp) {
    std::vector<native::Frame> out{propertyList(kLevelFields, to, exp)};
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

native::Frame DevLevel::expFrame(int level, std::int64_t exp) {
    return propertyList(kExpFields, level, exp);
}

DevLevel::Progress DevLevel::gain(Progress now, std::int64_t amount) {
    Progress p = now;
    // Negative experience or a negative amount counts as 0, so a gain cannot lower the hero.
    p.exp = std::max<std::int64_t>(0, p.exp) + std::max<std::int64_t>(0, amount);
    const int top = topLevel();
    // With needs of 100 and then 150, level 1 with 80 gaining 200 has 280, leaves 180 at level 2
    // and ends at level 3 with 30. The top level bounds the loop even if a row needs 0.
    while (p.level < top && p.exp >= heroLevelRow(p.level).maxExp) {
        p.exp -= heroLevelRow(p.level).maxExp;
        ++p.level;
    }
    if (p.level >= top) p.exp = std::min(p.exp, heroLevelRow(p.level).maxExp);
    return p;
}

std::optional<DevLevel::Answer> DevLevel::gm(std::string_view line, int current) {
    std::istringstream in{std::string(line)};
    std::string command, levelText, extra;
    in >> command >> levelText;
    if (command != "@level") return std::nullopt;
    const auto level = DevFeatures::number(levelText);
    // Reading `extra` succeeds only if a further word follows, so "@level 5 6" is refused.
    if (!level || *level < 1 || *level > kMaxDevLevel || (in >> extra)) {
        return Answer{{}, fmt::format("@level needs a level 1..{}", kMaxDevLevel), std::nullopt};
    }
    const int to = static_cast<int>(*level);
    return Answer{levelFrames(current, to), fmt::format("@level: level {} to {}", current, to), to, 0};
}

}  // namespace devserver
