// The dragon-soul window "dragonSoulWin" drawn by the desktop backend over
// the development village, fed by the development server's own answer to
// (7, 45): the summary with the sums and the fighting power, then the
// breakthrough panel of the weapon with its levels, material, chance and
// attribute rows; and the view of another player's dragon souls from the
// world's (7, 47). The screenshots (sceneshots/ under RPG_BUILD_DIR) are read
// back: each text is what the frames give and is drawn (hiding it changes its
// pixels). Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulWin.h"
#include "gamecore/systems/dragonSoul/view/DragonSuitWatchWin.h"
#include "native/net/NetPacket.h"
#include "outside/LianTiModel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevDragonSoul.h"
#include "tests/support/BagItems.h"

namespace {

using namespace engine;

class DragonSoulShots : public testsupport::ShotWorldTest {
protected:
    DragonSoulShots() : ShotWorldTest("sceneshots", "dragon-soul screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            DragonSoulModel::instance().reset();
            LianTiModel::instance().setVein(std::nullopt);
            ItemModel::instance().clear();
        }
        ShotWorldTest::TearDown();
    }

    static constexpr int kHeroLevel = 150;

    bool heroInTheVillage() {
        return sceneshots::hudWithHeroInTheVillage(*capture, window, 46, "阿奴", kHeroLevel) != nullptr;
    }

    // The world's answer to the request, sent by the peer; returns once the
    // model holds it.
    void fromTheWorld(int sub, const testsupport::Body& body = {}) {
        devserver::DevDragonSoul world;
        const auto answer = world.handle(native::Frame{0, 7, static_cast<std::uint8_t>(sub), body.bytes()}, kHeroLevel);
        ASSERT_TRUE(answer.has_value());
        auto& model = DragonSoulModel::instance();
        model.reset();
        for (const auto& frame : answer->frames) capture->peer.send(frame);
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return sub == 45 ? model.getEquiTab().has_value() : model.getOtherEquiTab().has_value(); }));
    }
    static std::string rowText(const ListView& list, std::size_t i, const char* column) {
        if (i >= list.getItems().size()) return "?";
        auto t = list.getItems()[i]->getChildByName<Text>(column);
        return t ? t->getString() : "?";
    }
};

TEST_F(DragonSoulShots, TheSummaryAndTheWeaponsBreakthroughPanel) {
    DragonSoulModel::instance().initDragonSoulProtocol();
    ASSERT_TRUE(heroInTheVillage());
    LianTiModel::instance().setVein(5);
    testsupport::holdItems(8500, 2);
    auto win = UIManager::instance().showWindowAs<DragonSoulWin>(DragonSoulWinView::kWindowName);
    ASSERT_NE(win, nullptr);
    fromTheWorld(45);
    window.runFrames(3);

    // The world's weapon is at level 3: attack 50000 plus the other parts'.
    auto fight = win->ring().fightText();
    const auto& summary = *win->ring().summaryList();
    ASSERT_FALSE(summary.getItems().empty());
    EXPECT_FALSE(win->ring().emptyNote()->isVisible());
    EXPECT_NE(fight->getString(), "0");
    auto title = win->seekWidgetByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "龙魂套装");
    RgbaImage shot = window.shoot("dragon_soul_summary", 3);
    expectText(shot, *title, "龙魂套装");
    expectDrawn(shot, *fight, "the fighting power");
    expectDrawn(shot, *summary.getItems().front()->getChildByName<Text>("Text_rowName"), "the first summary row");

    win->touchPart(1);
    window.runFrames(3);
    const auto& w = win->widgets();
    EXPECT_EQ(win->curState(), DragonSoulWin::State::OVER) << "two of four materials";
    EXPECT_EQ(w.curLevel->getString(), "3阶");
    EXPECT_EQ(w.nextLevel->getString(), "4阶");
    EXPECT_EQ(w.materialCount->getString(), "2/4");
    EXPECT_EQ(w.rate->getString(), "62.5%");
    EXPECT_EQ(w.partTitle->getString(), "龙魂·攻通灵");
    EXPECT_EQ(rowText(*w.attrs, 1, "Text_rowName"), "暴击率");
    EXPECT_EQ(rowText(*w.attrs, 1, "Text_rowValue"), "7%");
    EXPECT_EQ(rowText(*w.attrs, 1, "Text_rowNext"), "8%");
    shot = window.shoot("dragon_soul_breakthrough", 3);
    expectText(shot, *w.curLevel, "3阶");
    expectText(shot, *w.nextLevel, "4阶");
    expectText(shot, *w.rate, "62.5%");
    expectText(shot, *w.partTitle, "龙魂·攻通灵");
    expectText(shot, *w.materialCount, "2/4");
}

TEST_F(DragonSoulShots, AnotherPlayersDragonSouls) {
    DragonSoulModel::instance().initDragonSoulProtocol();
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<DragonSuitWatchWin>(DragonSuitWatchView::kWindowName);
    ASSERT_NE(win, nullptr);
    fromTheWorld(47, testsupport::Body().i32(12));
    window.runFrames(3);
    EXPECT_EQ(win->ring().attackLevel()->getString(), "等级6");
    EXPECT_EQ(win->ring().part(1).level->getString(), "6");
    const RgbaImage shot = window.shoot("dragon_soul_other_player", 3);
    expectText(shot, *win->ring().attackLevel(), "等级6");
    expectText(shot, *win->ring().part(1).level, "6");
    expectDrawn(shot, *win->ring().fightText(), "the fighting power");
}

}  // namespace
