// Fixture of the equipment window and strengthen page tests: the equipment
// fixture (loopback game-server peer, real registration pass, window
// manager) with the window's real page classes registered over the test
// pages, so the strengthen tab shows the real page and the other tabs the
// recording pages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/equip/view/EquipStrongWin.h"
#include "tests/equip/EquipTest.h"
#include "tests/support/Tap.h"

namespace strongtest {

using equiptest::RecordingPage;
using testsupport::Body;
using testsupport::SentFrame;

// Templates of the shipped item tables.
inline constexpr int kWeapon = equiptest::kWeapon;      // slot 1, level 1: strengthen cap 10
inline constexpr int kClothes = equiptest::kClothes;    // slot 2
inline constexpr int kHat = equiptest::kHat;            // slot 3
inline constexpr int kNecklace = equiptest::kNecklace;  // slot 7
inline constexpr int kStageFiveSword = 500;             // slot 1, level 110: cap 50
inline constexpr int kStone = 39000;                    // the strengthen material
inline constexpr int kBreakStone = 39004;               // the breakthrough material

class StrongTest : public equiptest::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // The strengthen page is the real one; the other tabs keep the
        // recording pages.
        EquipBaseWin::registerLayer("EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); });
    }

    void states(const std::vector<EquipModel::StrongState>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& s : list) {
            b.u64(static_cast<std::uint64_t>(s.series))
                .u8(static_cast<std::uint8_t>(s.rate))
                .u8(static_cast<std::uint8_t>(s.tupo));
        }
        deliver(7, 8, b);
    }

    // The strengthen page of the open window, or none.
    static EquipStrongWin* page() {
        auto win = EquipBaseWin::find();
        return win ? dynamic_cast<EquipStrongWin*>(win->getCurrentLayer()) : nullptr;
    }
    static std::string text(const char* name) {
        auto t = page()->find<engine::Text>(name);
        return t ? t->getString() : "<none>";
    }
    // Whether the widget and every panel around it up to the page's root are visible.
    static bool shown(const char* name) {
        auto w = page()->find(name);
        if (!w) return false;
        for (const engine::Node* n = w.get(); n && n != page()->getView().get(); n = n->getParent()) {
            if (!n->isVisible()) return false;
        }
        return true;
    }
    static void setCheck(const char* name, bool on) { page()->find<engine::CheckBox>(name)->setSelected(on); }

    // The frames of a message sent since the last forget().
    std::vector<SentFrame> sentOf(int sys, int sub) { return capture->sentOf(sys, sub); }
    static std::string itemName(int id) { return ItemConfig::getItemById(id)->name; }
};

}  // namespace strongtest
