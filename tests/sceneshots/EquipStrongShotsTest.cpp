// The equipment window drawn by the desktop backend on its strengthen tab,
// fed the strengthen states by the loopback game-server peer: the tab
// labels, the list row of each worn piece, the selected piece's attribute
// figures and its success rate are what the tables and the states give,
// and each is drawn (hiding it changes its pixels). The screenshots go to
// sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipStrongWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

class EquipStrongShots : public testsupport::ShotWorldTest {
protected:
    EquipStrongShots() : ShotWorldTest("sceneshots", "strengthen page screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        auto& model = EquipModel::instance();
        model.getEquiInfo().clear();
        model.setStrongMessage({});
        // The level-1 sword at +3 and clothes at +0.
        for (auto [series, itemId, strong] : {std::tuple{801, 100, 3}, {802, 130, 0}}) {
            auto piece = std::make_shared<UserItem>();
            piece->series = series;
            piece->itemId = static_cast<std::uint16_t>(itemId);
            piece->strong = static_cast<std::uint8_t>(strong);
            piece->count = 1;
            model.getEquiInfo().push_back(piece);
        }
        model.init_equip_cc();
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            EquipModel::instance().getEquiInfo().clear();
            EquipModel::instance().setStrongMessage({});
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(EquipStrongShots, TheStrengthenTabShowsTabsListAttributesAndRate) {
    auto win = UIManager::instance().showWindowAs<EquipBaseWin>(EquipBaseWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->openTab(1);
    auto* page = dynamic_cast<EquipStrongWin*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);

    testsupport::Body states;
    states.u8(2).u64(801).u8(4).u8(0).u64(802).u8(0).u8(0);
    capture->peer.send(7, 8, states.bytes());
    ASSERT_TRUE(testsupport::pumpUntil([page] { return page->getCurItem() != nullptr; }));
    window.runFrames(2);

    auto value = page->find<Text>("text_attr1_value");
    auto next = page->find<Text>("text_attr1_result");
    auto rate = page->find<Text>("text_success_rate");
    auto bonus = page->find<Text>("text_success_add");
    ASSERT_TRUE(value && next && rate && bonus);
    EXPECT_EQ(page->getCurItem()->series, 801);
    EXPECT_EQ(page->find<Text>("text_attr1_key")->getString(), "攻击");
    EXPECT_EQ(value->getString(), "396");  // 180 and the +3 bonus 216
    EXPECT_EQ(next->getString(), "468");
    EXPECT_EQ(rate->getString(), "成功率：100%");
    EXPECT_EQ(bonus->getString(), "+4%");
    const auto* row = page->column().row(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->desc->getString(), "强化+0");
    EXPECT_EQ(win->topMenu().label(1)->getString(), "强化");

    const RgbaImage shot = window.shoot("equip_strong_page", 3);
    expectText(shot, *value, "396");
    expectText(shot, *next, "468");
    expectText(shot, *rate, "成功率：100%");
    expectText(shot, *bonus, "+4%");
    expectDrawn(shot, *page->column().row(1)->name, "the sword's name in the list");
    expectText(shot, *row->desc, "强化+0");
    expectText(shot, *win->topMenu().label(1), "强化");
    expectDrawn(shot, *win->topMenu().getMenuList()[1], "the gem tab");
}

}  // namespace
