// The spirit-casting and refine pages of the equipment window drawn by the
// desktop backend over their shipped layouts: the casting page on a weapon
// at casting level 2 (level names, attribute values, rate) and the refine
// page with refine data for the weapon (totals, gains, the capped row's
// text); each text is what the model gives and is drawn (hiding it changes
// its pixels). The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/equip/view/EquipZhuLingLayer.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/jinglian/view/jinglianWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class GrowthPageShots : public testsupport::ShotWorldTest {
protected:
    GrowthPageShots() : ShotWorldTest("sceneshots", "growth page screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        for (int type = 1; type <= 3; ++type) {
            auto piece = std::make_shared<UserItem>();
            piece->series = 800 + type;
            piece->itemId = static_cast<std::uint16_t>(1000 + type - 1);  // the stage-10 set
            piece->colorLv = static_cast<std::uint8_t>(type == 3 ? 3 : 4);
            EquipModel::instance().getEquiInfo().push_back(piece);
        }
    }
    void TearDown() override {
        if (window.isOpen()) {
            if (page_) page_->destroy();
            page_.reset();
            EquipModel::instance().getEquiInfo().clear();
            EquipZhuLingModel::instance().SetEquipInfoList(std::nullopt);
            jinglianmodel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    // Shows the page where the window's page area lies.
    template <class Page>
    Page* show(std::unique_ptr<EquipBaseLayer> page) {
        page_ = std::move(page);
        if (!page_) return nullptr;
        auto view = page_->getView();
        view->setPosition(30, 20);
        UIManager::instance().get_ui_root()->addChild(view, 10);
        return dynamic_cast<Page*>(page_.get());
    }
    template <class Page>
    static std::shared_ptr<Text> text(const Page& p, const std::string& name) {
        return std::dynamic_pointer_cast<Text>(p.seekWidgetByName(name));
    }

    std::unique_ptr<EquipBaseLayer> page_;
};

TEST_F(GrowthPageShots, TheCastingPageShowsTheWeaponsLevelsAttributesAndRate) {
    EquipZhuLingModel::instance().SetEquipInfoList(std::vector<EquipZhuLingModel::Entry>{{1, 5, 2}});
    auto* page = show<EquipZhuLingLayer>(EquipZhuLingLayer::create());
    ASSERT_NE(page, nullptr);
    page->setBeginType(std::nullopt);
    window.runFrames(2);

    auto cur = text(*page, "Text_curLevel");
    auto next = text(*page, "Text_nextLevel");
    auto value = text(*page, "Text_attrValue1");
    auto rate = text(*page, "Text_rate");
    ASSERT_TRUE(cur && next && value && rate);
    EXPECT_EQ(cur->getString(), "天壹等贰段");
    EXPECT_EQ(next->getString(), "天壹等叁段");
    EXPECT_EQ(value->getString(), "+2160");
    EXPECT_EQ(rate->getString(), "88%");
    const auto* placeholder = page->column().row(3);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->name->getString(), "未获得橙装");

    const RgbaImage shot = window.shoot("growth_casting_page", 3);
    expectText(shot, *cur, "天壹等贰段");
    expectText(shot, *next, "天壹等叁段");
    expectText(shot, *value, "+2160");
    expectText(shot, *rate, "88%");
    expectText(shot, *placeholder->name, "未获得橙装");
}

TEST_F(GrowthPageShots, TheRefinePageShowsTheRefineRows) {
    auto* page = show<jinglianWin>(jinglianWin::create());
    ASSERT_NE(page, nullptr);
    page->updateWinView(4321, {{300, 30, 4, 2, 10}, {90, 9, 15, 0, 15}, {12, 3, 1, 1, 5}});
    window.runFrames(2);

    auto fight = text(*page, "Text_fight");
    auto total = text(*page, "Text_total1");
    auto add = text(*page, "Text_add1");
    auto capped = text(*page, "Text_capped2");
    ASSERT_TRUE(fight && total && add && capped);
    EXPECT_EQ(fight->getString(), "4321");
    EXPECT_EQ(total->getString(), "300");
    EXPECT_EQ(add->getString(), "+30");
    EXPECT_TRUE(capped->isVisible());
    EXPECT_EQ(page->column().row(1)->desc->getString(), "10阶武器");

    const RgbaImage shot = window.shoot("growth_refine_page", 3);
    expectText(shot, *fight, "4321");
    expectText(shot, *total, "300");
    expectText(shot, *add, "+30");
    expectDrawn(shot, *capped, "the capped text");
    expectText(shot, *page->column().row(1)->desc, "10阶武器");
}

}  // namespace
