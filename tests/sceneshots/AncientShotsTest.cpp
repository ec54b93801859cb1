// The ancient artifact windows drawn by the desktop backend over the development village, fed by the
// development server's own answers: "AncientWin" on an active artifact with its stones and bag, and
// "AncientLvWin" raising a bag stone. The screenshots (sceneshots/ under RPG_BUILD_DIR) are read back: each
// text is what the frames give and is drawn. Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/ancient/view/AncientLvWin.h"
#include "gamecore/systems/ancient/view/AncientTip.h"
#include "gamecore/systems/ancient/view/AncientWin.h"
#include "native/net/NetPacket.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/sceneshots/VillageWorldShots.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevAncient.h"
#include "tools/devserver/DevItems.h"

namespace {

using namespace engine;

class AncientShots : public sceneshots::VillageWorldShots<devserver::DevAncient> {
protected:
    AncientShots() : VillageWorldShots("sceneshots", "ancient artifact screenshots") {}

    void TearDown() override {
        if (window.isOpen()) AncientModel::instance().fini();
        ShotWorldTest::TearDown();
    }

    // The artifact system's (140) answer to one request.
    template <typename Held>
    void fromTheWorld(int sub, const testsupport::Body& body, Held held) {
        VillageWorldShots::fromTheWorld(140, sub, body, held);
    }
};

TEST_F(AncientShots, TheArtifactWindowOnAnActiveArtifact) {
    AncientModel::instance().initProtocol();
    ASSERT_TRUE(heroInTheVillage());
    fromTheWorld(2, {}, [] { return !AncientModel::instance().getBagListInfo().empty(); });
    fromTheWorld(1, testsupport::Body().u16(1), [] { return AncientModel::instance().artifact(1) != nullptr; });
    auto win = UIManager::instance().showWindowAs<AncientWin>(AncientWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto name = text(*win, "avatarName");
    auto fight = text(*win, "AtlasLabel_4");
    EXPECT_EQ(name->getString(), "定海珠");
    EXPECT_EQ(win->tabCondition(1), "Lv 90");
    EXPECT_NE(fight->getString(), "0");
    const RgbaImage shot = window.shoot("ancient_active", 3);
    expectText(shot, *name, "定海珠");
    expectDrawn(shot, *fight, "the fight value");
    expectText(shot, *text(*win, "Text_bag"), "器魂背包");
}

TEST_F(AncientShots, TheSwallowWindow) {
    AncientModel::instance().initProtocol();
    ASSERT_TRUE(heroInTheVillage());
    fromTheWorld(2, {}, [] { return !AncientModel::instance().getBagListInfo().empty(); });
    const auto raised = AncientModel::instance().getBagListInfo().front();
    AncientStoneRecord item;
    item.id = raised.id;
    item.series = raised.series;
    item.data = raised;
    item.artifactsId = 1;
    auto win = UIManager::instance().showWindowAs<AncientLvWin>(AncientLvWin::kWindowName, item);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto level = text(*win, "curLv");
    EXPECT_EQ(level->getString(), "Lv" + std::to_string(raised.level));
    auto drop = engine::seekWidgetByName<Text>(win->seekWidgetByName("dropPanel").get(), "curDropName");
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->getString(), "点击快速选择");
    const RgbaImage shot = window.shoot("ancient_swallow", 3);
    expectDrawn(shot, *level, "the level");
    expectText(shot, *drop, "点击快速选择");
}

}  // namespace
