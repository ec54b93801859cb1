// The children window drawn by the desktop backend over the development village, fed by the development
// server's own answers: the rearing page with an adopted child, the curse-seal page and the in-trial window
// "BringUpFuBenWin" of a started trial. The screenshots (sceneshots/ under RPG_BUILD_DIR) are read back: each
// text is what the frames give and is drawn. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/bringup/view/BringUpFuBenWin.h"
#include "gamecore/systems/bringup/view/BringUpLayer.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/bringup/view/ZhouYinLayer.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevBringUp.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevItems.h"

namespace {

using namespace engine;

class BringUpShots : public testsupport::ShotWorldTest {
protected:
    BringUpShots() : ShotWorldTest("sceneshots", "children screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            BringUpModel::instance().fini();
            ZhouYinModel::instance().fini();
            BringUpShiLianModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    // The hero in the village with the children and curse-seal features open.
    bool heroWithChildren() {
        if (!sceneshots::hudWithHeroInTheVillage(*capture, window, 1, "阿奴", 150)) return false;
        for (const char* line : {"@sysopen 46 1", "@sysopen 47 1"}) {
            if (auto answer = features.gm(line, 1)) {
                for (const auto& f : answer->frames) capture->peer.send(f);
            }
        }
        return testsupport::pumpUntil([] { return GameSysModel::instance().isSysEnabled(47); });
    }
    // The world's answer to one request of role 1, sent by the peer; true once `held` holds.
    template <typename Held>
    bool fromTheWorld(int sys, int sub, const testsupport::Body& body, Held held) {
        const auto answer = world.handle(
            native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()}, 1, items,
            static_cast<std::uint32_t>(GameModel::instance().getServerTimeStamp()));
        if (!answer) return false;
        for (const auto& frame : answer->frames) capture->peer.send(frame);
        return testsupport::pumpUntil(held);
    }
    static void init() {
        BringUpModel::instance().initBringUpProtocol();
        ZhouYinModel::instance().initZhouYinProtocol();
        BringUpShiLianModel::instance().initBringUpdProtocol();
    }

    devserver::DevBringUp world;
    devserver::DevItems items;
    devserver::DevFeatures features;
};

TEST_F(BringUpShots, TheRearingPageWithAChild) {
    init();
    ASSERT_TRUE(heroWithChildren());
    ASSERT_TRUE(fromTheWorld(188, 71, testsupport::Body().i32(1),
                             [] { return BringUpModel::instance().getAdoptFlag() == 1; }));
    auto win = UIManager::instance().showWindowAs<BringUpWin>(BringUpWin::kWindowName);
    ASSERT_NE(win, nullptr);
    auto* page = dynamic_cast<BringUpLayer*>(win->layer(1));
    ASSERT_NE(page, nullptr);
    // The page's own requests answered: the child data and the blessing.
    ASSERT_TRUE(fromTheWorld(188, 1, {}, [page] { return page->drawnGrade() == 1; }));
    ASSERT_TRUE(fromTheWorld(188, 61, {}, [] { return true; }));
    window.runFrames(3);
    auto fight = page->widget<Button>("btn_go_fight");
    auto power = page->widget<Text>("AtlasLabel_4");
    EXPECT_EQ(fight->getTitleText(), "出战");
    EXPECT_NE(power->getString(), "0");
    const RgbaImage shot = window.shoot("bringup_rearing", 3);
    expectText(shot, *fight, "出战");
    expectDrawn(shot, *power, "the fight value");
}

TEST_F(BringUpShots, TheCurseSealPage) {
    init();
    ASSERT_TRUE(heroWithChildren());
    ASSERT_TRUE(fromTheWorld(188, 71, testsupport::Body().i32(2),
                             [] { return BringUpModel::instance().getAdoptFlag() == 2; }));
    auto win = UIManager::instance().showWindowAs<BringUpWin>(BringUpWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->menuClick(3);
    auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer());
    ASSERT_NE(seal, nullptr);
    ASSERT_TRUE(fromTheWorld(190, 1, {}, [seal] { return seal->drawnGrade() == 7; }));
    window.runFrames(3);
    auto tier = seal->widget<Text>("stageNum");
    auto name = seal->widget<Text>("text_select_name");
    EXPECT_EQ(tier->getString(), "二\n阶");
    EXPECT_EQ(name->getString(), "建木");
    const RgbaImage shot = window.shoot("bringup_seal", 3);
    expectText(shot, *tier, "二\n阶");
    expectText(shot, *name, "建木");
}

// A lingdan of the seal used from the bag: the world answers the use with
// the new use count, and the seal page's attributes grow by the pill's.
TEST_F(BringUpShots, ASealLingdanUsedFromTheBagRaisesTheSealAttributes) {
    init();
    ASSERT_TRUE(heroWithChildren());
    if (auto given = world.gm("@child items", 1, items)) {
        for (const auto& f : given->frames) capture->peer.send(f);
    }
    ASSERT_TRUE(fromTheWorld(188, 71, testsupport::Body().i32(2),
                             [] { return BringUpModel::instance().getAdoptFlag() == 2; }));
    auto win = UIManager::instance().showWindowAs<BringUpWin>(BringUpWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->menuClick(3);
    auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer());
    ASSERT_NE(seal, nullptr);
    ASSERT_TRUE(fromTheWorld(190, 1, {}, [seal] { return seal->drawnGrade() == 7; }));
    auto life = seal->widget<Text>("text_attr_value_1");
    ASSERT_NE(life, nullptr);
    window.runFrames(2);
    const std::string before = life->getString();
    std::int64_t series = 0;
    for (const auto& stack : items.bagOf(1)) {
        if (stack.itemId == 38073) series = stack.series;
    }
    ASSERT_NE(series, 0) << "the lingdan is in the bag";
    ASSERT_TRUE(fromTheWorld(8, 7, testsupport::Body().i64(series).u16(1),
                             [] { return ZhouYinModel::instance().getLingDanUseCount() == 1; }))
        << "the world answers the use with the lingdan count";
    window.runFrames(2);
    EXPECT_NE(life->getString(), before);
    EXPECT_EQ(std::stoi(life->getString()), std::stoi(before) + 800) << "one lingdan adds 800 life";
    const RgbaImage shot = window.shoot("bringup_seal_lingdan", 3);
    expectDrawn(shot, *life, "the grown life");
}

// The box of a node on the screen.
Rect screenBox(const Node& node) {
    const Vec2 low = node.convertToWorldSpace({0, 0});
    const Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
    return Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
}

TEST_F(BringUpShots, TheInTrialWindow) {
    init();
    ASSERT_TRUE(heroWithChildren());
    ASSERT_TRUE(fromTheWorld(188, 71, testsupport::Body().i32(1),
                             [] { return BringUpModel::instance().getAdoptFlag() == 1; }));
    // The trial tab of the children window, and its challenge button.
    auto children = UIManager::instance().showWindowAs<BringUpWin>(BringUpWin::kWindowName);
    ASSERT_NE(children, nullptr);
    testsupport::tap(*children->seekWidgetByName<Widget>("btn_shilian"));
    ASSERT_TRUE(fromTheWorld(20, 84, {}, [] { return true; }));
    window.runFrames(2);
    capture->clearSent();
    auto* trialPage = children->layer(2);
    ASSERT_NE(trialPage, nullptr);
    testsupport::tap(*trialPage->seekWidgetByName("Button_enter"));
    ASSERT_TRUE(testsupport::pumpUntil([this] { return !capture->sentOf(20, 87).empty(); }));
    // The world takes the hero into the trial's dungeon and starts the run.
    ASSERT_TRUE(fromTheWorld(20, 87, testsupport::Body().u8(1), [] {
        return UIManager::instance().find_window(BringUpFuBenWin::kWindowName) != nullptr;
    }));
    auto win = std::dynamic_pointer_cast<BringUpFuBenWin>(UIManager::instance().find_window(BringUpFuBenWin::kWindowName));
    ASSERT_NE(win, nullptr);
    // The trial's panel waits under the loading screen; the screen goes as
    // at the loading's end.
    LoadingWin::closeWin();
    window.runFrames(3);
    EXPECT_EQ(UIManager::instance().find_window(BringUpWin::kWindowName), nullptr)
        << "the children window went with the village";
    auto target = win->requiredWidget<Text>("Text_npc_hp");
    EXPECT_EQ(target->getString(), "打败淘气");
    EXPECT_EQ(win->requiredWidget<Text>("Text_boshu")->getString(), "2/6");
    // The run's panel leaves the dungeon's way out free.
    auto hud = UIManager::instance().find_window("battleInfoNode");
    ASSERT_NE(hud, nullptr);
    auto exit = hud->seekWidgetByName<Widget>("exitBtn");
    ASSERT_NE(exit, nullptr);
    const Rect panel = screenBox(*win->requiredWidget<Widget>("Panel_bg"));
    const Rect out = screenBox(*exit);
    EXPECT_FALSE(panel.intersectsRect(out)) << "the panel lies over the exit button";
    const RgbaImage shot = window.shoot("bringup_trial", 3);
    expectText(shot, *target, "打败淘气");
}

}  // namespace
