// The dragon-soul lists as the server sends them ((7, 45) for the hero,
// (7, 47) for another player), the shipped table's part kinds and materials,
// and the way to make the hero's list qualify for the red dot.
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "outside/LianTiModel.h"
#include "tests/support/WireBody.h"
#include "tests/support/BagItems.h"

namespace dragonsoultest {

using testsupport::Body;

// The table's kinds: attack parts at positions 0, 4, 5, 6, 7.
inline constexpr int kAttackPositions[] = {0, 4, 5, 6, 7};
inline constexpr int kDefencePositions[] = {1, 2, 3, 8, 9};
inline constexpr int kAttackMaterial = 8500;
inline constexpr int kDefenceMaterial = 8501;
inline constexpr int kRune = 8502;
inline constexpr int kWeapon = 100;  // 仙灵剑: attack 180, type 13 5
inline constexpr int kOpenLevel = 118;

struct WirePart {
    int pos = 0;
    int level = 0;
    std::vector<DragonSoulModel::Attr> atts;
};

// The payload of (7, 45) and (7, 47).
inline std::vector<std::uint8_t> listBody(int attackLev, int defenceLev, const std::vector<WirePart>& parts) {
    Body b;
    b.i32(attackLev).i32(defenceLev).u8(static_cast<std::uint8_t>(parts.size()));
    for (const auto& p : parts) {
        b.u8(static_cast<std::uint8_t>(p.pos)).i32(p.level).u8(static_cast<std::uint8_t>(p.atts.size()));
        for (const auto& a : p.atts) b.u8(static_cast<std::uint8_t>(a.itype)).i32(a.val);
    }
    return b;
}

// Ten parts in position order at the given levels; an activated part
// carries one attribute (attack 100 per level, in server units).
inline std::vector<WirePart> tenParts(const std::vector<int>& levels) {
    std::vector<WirePart> out;
    for (int pos = 0; pos < 10; ++pos) {
        const int level = pos < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(pos)] : 0;
        WirePart p{pos, level, {}};
        if (level > 0) p.atts.push_back({5, 100 * level});
        out.push_back(p);
    }
    return out;
}

// Makes the hero's list qualify for the red dot (with the hero at
// kOpenLevel or above) once the server sends qualifyingList() as (7, 45):
// the weapon's first row needs one attack material and body refining 0, and
// the bag and the body refining give just that.
inline void qualifyForTheRedDot() {
    LianTiModel::instance().setVein(3);
    testsupport::holdItems(kAttackMaterial, 1);
}
inline std::vector<std::uint8_t> qualifyingList() {
    return listBody(0, 0, tenParts({}));
}

}  // namespace dragonsoultest
