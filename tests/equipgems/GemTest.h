// Fixture of the gem page and suit window tests: the equipment fixture
// (loopback game server, real registration pass) with the real gem page
// registered in the equipment window, and the gems of the shipped tables.
#pragma once

#include <memory>
#include <string>

#include "gamecore/systems/equip/view/EquipGemstoneWin.h"
#include "tests/equip/EquipTest.h"

namespace gemtest {

using namespace equiptest;

// Gem templates by kind: level 1 is the id, level n the id + n - 1.
inline constexpr int kAttackGem = 40201;
inline constexpr int kDefenseGem = 40101;
inline constexpr int kLifeGem = 40001;
inline constexpr int kPrismGem = 40401;
// A guardian gear template.
inline constexpr int kLingqi = 20501;
// Templates of slot types 1 to 10 (level 1 set).
inline constexpr int kSlotTemplates[] = {100, 130, 131, 132, 133, 134, 135, 136, 137, 138};

class GemTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        EquipBaseWin::registerLayer(EquipGemstoneWin::kClassName, [] { return std::make_unique<EquipGemstoneWin>(); });
    }

    // A gem stack in the bag.
    static std::shared_ptr<UserItem> gem(std::int64_t series, int itemId, int count = 1) {
        auto g = piece(series, itemId);
        g->count = static_cast<std::uint16_t>(count);
        return inBag(g);
    }
    // The gem page of the open window, on the gem tab.
    EquipGemstoneWin* openGems(std::optional<int> itemId = std::nullopt) {
        if (!model().openGemStoneWin(itemId)) return nullptr;
        auto win = EquipBaseWin::find();
        return win ? dynamic_cast<EquipGemstoneWin*>(win->getCurrentLayer()) : nullptr;
    }
    // The bodies of the (7, 14) requests sent since the last forget().
    std::vector<std::vector<std::uint8_t>> inlays() {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& f : sentOf(7, 14)) out.push_back(f.body);
        return out;
    }
    static std::vector<std::uint8_t> inlay(std::int64_t piece, std::int64_t gem, int hole) {
        return Body().i64(piece).i64(gem).u8(static_cast<std::uint8_t>(hole)).bytes();
    }
};

}  // namespace gemtest
