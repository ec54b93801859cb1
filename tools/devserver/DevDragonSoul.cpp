#include "tools/devserver/DevDragonSoul.h"

#include <fmt/format.h>

#include <algorithm>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

// The client's table: the weapon, trousers, ring, necklace and ornament
// (positions 0, 4, 5, 6, 7) are of the attack kind.
constexpr std::array<bool, 10> kAttack = {true, false, false, false, true, true, true, true, false, false};
constexpr std::array<int, 7> kAttackValues = {12500, 25000, 50000, 100000, 200000, 300000, 450000};

struct Attr {
    int type;
    int value;
};

// What a part at the level carries, in the client's server units
// (hundredths of plain values, percentages as they are).
std::vector<Attr> attrsOf(int pos, int level) {
    if (level <= 0) return {};
    const int plain = kAttackValues[static_cast<std::size_t>(std::min(level, 7) - 1)] * 100;
    if (pos == 0) return {{5, plain}, {75, 4 + level}, {79, plain}};
    if (kAttack[static_cast<std::size_t>(pos)]) return {{5, plain}, {77, 10000 * level}};
    return {{7, plain / 2}, {76, 1 + level}, {80, plain / 2}};
}

// The lowest level of the kind's parts, 0 unless all five are activated.
int suitLevel(const std::array<int, 10>& levels, bool attack) {
    int lowest = DevDragonSoul::kTopLevel;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (kAttack[i] == attack) lowest = std::min(lowest, levels[i]);
    }
    return lowest;
}

}  // namespace

DevDragonSoul::DevDragonSoul() : openLevel_(DevFeatures::openLevel(kFeature).value_or(1)) {
    // A hero on the way: the weapon raised, a few parts activated.
    levels_ = {3, 1, 0, 0, 2, 1, 0, 0, 1, 0};
}

native::Frame DevDragonSoul::list(int sub, const std::array<int, 10>& levels) {
    native::NetPacket p;
    p.writeInt(suitLevel(levels, true));
    p.writeInt(suitLevel(levels, false));
    p.writeByte(static_cast<std::uint8_t>(levels.size()));
    for (std::size_t pos = 0; pos < levels.size(); ++pos) {
        const auto attrs = attrsOf(static_cast<int>(pos), levels[pos]);
        p.writeByte(static_cast<std::uint8_t>(pos));
        p.writeInt(levels[pos]);
        p.writeByte(static_cast<std::uint8_t>(attrs.size()));
        for (const auto& a : attrs) {
            p.writeByte(static_cast<std::uint8_t>(a.type));
            p.writeInt(a.value);
        }
    }
    return native::Frame{0, 7, static_cast<std::uint8_t>(sub), p.data()};
}

std::optional<DevDragonSoul::Answer> DevDragonSoul::handle(const native::Frame& request, int heroLevel) {
    if (request.systemId != 7 || request.subId < 45 || request.subId > 47) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const bool open = heroLevel >= openLevel_;
    switch (request.subId) {
        case 45:
            if (!open) {
                return Answer{{list(45, {})},
                              fmt::format("the hero's dragon souls sent: none activated below level {}", openLevel_)};
            }
            return Answer{{list(45, levels_)}, "the hero's dragon souls sent"};
        case 46: {
            const int pos = in.readByte();
            const int rune = in.readInt();
            if (pos > 9) return Answer{{}, fmt::format("dragon-soul step of position {} refused", pos)};
            if (!open) {
                return Answer{{}, fmt::format("dragon-soul step of position {} refused: the suit opens at level {}", pos,
                                              openLevel_)};
            }
            auto& level = levels_[static_cast<std::size_t>(pos)];
            if (level < kTopLevel) ++level;
            return Answer{{list(45, levels_)}, fmt::format("dragon soul {} at level {} (rune {})", pos, level, rune)};
        }
        default: {
            const int player = in.readInt();
            // Another player: the attack kind complete at the id's level
            // (1 to 7), the defence kind one part short.
            const int step = 1 + (player < 0 ? -(player % 7) : player % 7);
            std::array<int, 10> levels{};
            for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = kAttack[i] ? step : (i == 1 ? 0 : 1);
            return Answer{{list(47, levels)}, fmt::format("the dragon souls of player {} sent", player)};
        }
    }
}

}  // namespace devserver
