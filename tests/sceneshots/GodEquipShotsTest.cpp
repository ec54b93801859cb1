// The god-equipment hall drawn by the desktop backend, on its enchant page,
// fed by the development server's own entry frames (the enchant and star
// colour lists): the weapon's level texts, attribute values and button
// title are what the frames give, and each is drawn (hiding it changes its
// pixels). The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/FumoLayer.h"
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevGodEquip.h"

namespace {

using namespace engine;

class GodEquipShots : public testsupport::ShotWorldTest {
protected:
    GodEquipShots() : ShotWorldTest("sceneshots", "god-equipment screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        GodEquipModel::instance().reset();
        for (int type = 1; type <= 10; ++type) {
            auto piece = std::make_shared<UserItem>();
            piece->series = 700 + type;
            piece->itemId = static_cast<std::uint16_t>(1000 + type - 1);  // the stage-10 set
            piece->colorLv = 4;
            EquipModel::instance().getEquiInfo().push_back(piece);
        }
        GodEquipModel::instance().BindProtocol();
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            EquipModel::instance().getEquiInfo().clear();
            GodEquipModel::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(GodEquipShots, TheEnchantPageShowsTheWeaponsLevelsAndAttributes) {
    auto hall = UIManager::instance().showWindowAs<GodEquipHallWin>(GodEquipHall::kWindowName);
    ASSERT_NE(hall, nullptr);
    auto* page = dynamic_cast<FumoLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr) << "no soul fusion without a hero: the hall opens on enchant";
    for (const auto& frame : devserver::DevGodEquip().entryFrames()) capture->peer.send(frame);
    ASSERT_TRUE(testsupport::pumpUntil([] { return GodEquipModel::instance().getFumoInfoByPos(0) != nullptr; }));
    window.runFrames(2);

    auto cur = page->find<Text>("Text_curLv");
    auto next = page->find<Text>("Text_nextLv");
    auto value = page->find<Text>("Text_attrValue1");
    auto nextValue = page->find<Text>("Text_nextValue1");
    auto button = page->find<Button>("Button_fumo");
    ASSERT_TRUE(cur && next && value && nextValue && button);
    EXPECT_EQ(cur->getString(), "1阶12段");
    EXPECT_EQ(next->getString(), "2阶1段");
    EXPECT_EQ(page->find<Text>("Text_attrName1")->getString(), "生命");
    EXPECT_EQ(value->getString(), "+41840");
    EXPECT_EQ(nextValue->getString(), "+45340");
    EXPECT_EQ(button->getTitleText(), "附魔");
    const auto& first = page->column().entries().front();
    EXPECT_EQ(first->desc->getString(), "1阶12段");

    const RgbaImage shot = window.shoot("godequip_enchant_page", 3);
    expectText(shot, cur, "1阶12段");
    expectText(shot, next, "2阶1段");
    expectText(shot, value, "+41840");
    expectDrawn(shot, first->name, "the weapon's name in the column");
    expectText(shot, hall->seekWidgetByName("Button_tab2"), "附魔");
}

}  // namespace
