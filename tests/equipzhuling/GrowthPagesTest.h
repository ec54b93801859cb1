// Fixture of the spirit-casting and refine page tests: the equipment fixture
// (loopback game-server peer, real registration pass, window manager on the
// scene, the shipped layouts) with the real page classes behind tabs 6 and
// 7, a hero at a level where spirit casting is open and with the refine
// feature's server bit set, and helpers to wear pieces of the shipped
// stage-ten templates and to touch list rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Event.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/equip/view/EquipZhuLingLayer.h"
#include "gamecore/systems/jinglian/view/jinglianWin.h"
#include "tests/equip/EquipTest.h"
#include "tests/support/Tap.h"

namespace growthpagestest {

using dropstest::SentFrame;
using equiptest::Body;
using Types = std::vector<int>;
using Strings = std::vector<std::string>;

// The shipped templates 1000 .. 1009 (天罡剑 .. 天罡靴): slot types 1..10, level 210.
inline constexpr int kStageTen = 1000;
inline constexpr int kGuardianGear = 20501;  // 青灵守护, item type 11

class GrowthPagesTest : public equiptest::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        EquipBaseWin::registerLayer(EquipZhuLingLayer::kClassName, [] { return EquipZhuLingLayer::create(); });
        EquipBaseWin::registerLayer(jinglianWin::kClassName, [] { return jinglianWin::create(); });
        hero = player(120);
        hero->openWords().setSystemOpenH(1 << (SystemIDS::siJinglian - 32));
    }

    // Wears the stage-ten piece of the slot type (series 9000 + type) and returns it.
    std::shared_ptr<UserItem> wear(int slotType, int colorLv) {
        auto p = piece(9000 + slotType, kStageTen + slotType - 1, 0, colorLv);
        model().getEquiInfo().push_back(p);
        return p;
    }

    // The current page of the open window as that class, or none.
    template <class Page>
    static Page* page() {
        auto win = EquipBaseWin::find();
        return win ? dynamic_cast<Page*>(win->getCurrentLayer()) : nullptr;
    }

    static Types rowTypes(const EquipListColumn& column) {
        Types out;
        for (const auto& row : column.rows()) out.push_back(row.entry.slotType);
        return out;
    }
    static std::vector<bool> markers(const EquipListColumn& column) {
        std::vector<bool> out;
        for (const auto& row : column.rows()) out.push_back(row.marker && row.marker->isVisible());
        return out;
    }

    // A touch that begins on the row and ends there.
    static void touchRow(const EquipListColumn& column, int position) {
        const auto* row = column.row(position);
        ASSERT_NE(row, nullptr) << position;
        ASSERT_NE(row->view, nullptr);
        testsupport::tap(*row->view);
    }

    template <class Page>
    static std::string text(const Page& p, const std::string& name) {
        auto t = std::dynamic_pointer_cast<engine::Text>(p.seekWidgetByName(name));
        return t ? t->getString() : "<no " + name + ">";
    }
    template <class Page>
    static bool shown(const Page& p, const std::string& name) {
        auto w = p.seekWidgetByName(name);
        return w && w->isVisible();
    }
    template <class Page>
    static void press(const Page& p, const std::string& name) {
        auto w = p.seekWidgetByName(name);
        ASSERT_NE(w, nullptr) << name;
        testsupport::tap(*w);
    }

    std::shared_ptr<PlayerAvatar> hero;
};

}  // namespace growthpagestest
