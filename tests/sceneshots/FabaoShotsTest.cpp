// The treasure window "fabaoWin" drawn by the desktop backend over the
// development village, fed by the development server's own answer to
// (33, 1): the rows with their stages and tags, the selected treasure's
// detail area in training mode, then the second treasure in breakthrough
// mode. The screenshots (sceneshots/ under RPG_BUILD_DIR) are read back:
// each text is what the frames give and is drawn. Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fabao/view/FabaoWin.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"
#include "outside/yunyingtimemodel.h"
#include "native/net/NetPacket.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevFabao.h"
#include "tools/devserver/DevFabaoMagic.h"
#include "tools/devserver/DevItems.h"

namespace {

using namespace engine;

// Runs the treasure window and the treasure temple against answers the development server classes
// build in-process. Each test calls its system's init function, brings the hero into the village
// and has the capture peer send the answer's frames. It then pumps until the model or the window
// reflects them. Widget strings are compared first and the screenshot after, so a wrong text can
// be told from a text that is right but badly drawn. The models are singletons that outlive a
// test, which is why the teardown empties them.
class FabaoShots : public testsupport::ShotWorldTest {
protected:
    FabaoShots() : ShotWorldTest("sceneshots", "treasure screenshots") {}

    // The models are emptied only if the window opened. The activity is switched off by hand
    // because the temple test turned it on for an hour, and a later test would otherwise still
    // find it running.
    void TearDown() override {
        if (window.isOpen()) {
            FabaoModel::instance().fini();
            fabaoMagicmodel::instance().fini();
            yunyingtimemodel::instance().setRunning(fabaoMagicmodel::kActivityId, false);
            ItemModel::instance().clear();
        }
        ShotWorldTest::TearDown();
    }

    // Reduces the helper's pointer to a bool that a test can assert on, so the body stops before
    // opening a window when the hero or the hud did not come up.
    bool heroInTheVillage() {
        return sceneshots::hudWithHeroInTheVillage(*capture, window, 46, "阿奴", 150) != nullptr;
    }

    // The world's answer to the list request, sent by the peer; returns once
    // the model holds it.
    void fromTheWorld() {
        // A fresh world and item store on each call, so the answer holds the server's starting
        // data. The names, stars and tags expected by the test depend on that.
        devserver::DevFabao world;
        devserver::DevItems items;
        const auto answer =
            world.handle(native::Frame{0, 33, 1, testsupport::Body().i8(0).bytes()}, 1, items);
        ASSERT_TRUE(answer.has_value());
        for (const auto& frame : answer->frames) capture->peer.send(frame);
        // Sending does not fill the model at once; the pump has to deliver the frames. Both the
        // treasure data and the fazhen list are awaited, since stopping at the first could let the
        // test go on with half the answer applied.
        ASSERT_TRUE(testsupport::pumpUntil([] {
            return FabaoModel::instance().getFabaoInfoData().has_value() &&
                   !FabaoModel::instance().getFazhenList().empty();
        }));
    }
};

TEST_F(FabaoShots, TheTreasureListAndTheDetailArea) {
    FabaoCC::instance().InitFabaoSystemCC();
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<FabaoWin>(FabaoWinView::kWindowName);
    ASSERT_NE(win, nullptr);
    // The window is already open here, so the rows must fill from data arriving later and not only
    // from what the model held at opening.
    fromTheWorld();
    window.runFrames(3);

    const auto& rows = win->rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].fabaoName->getString(), "诛仙剑");
    EXPECT_EQ(rows[0].fabaoJieShu->getString(), "1阶3星");
    // The tag has a line break after each character but the last, so it reads downwards. A
    // comparison without the breaks would fail.
    EXPECT_EQ(rows[2].tagText->getString(), "可\n激\n活");
    const auto& w = win->widgets();
    EXPECT_EQ(w.name->getString(), "诛仙剑");
    EXPECT_EQ(w.peiyangBtn->getTitleText(), FabaoWin::kTrain);
    auto title = win->seekWidgetByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "法宝");
    RgbaImage shot = window.shoot("fabao_list", 3);
    expectText(shot, *title, "法宝");
    expectText(shot, *rows[0].fabaoName, "诛仙剑");
    expectText(shot, *rows[0].fabaoJieShu, "1阶3星");
    expectDrawn(shot, *rows[1].fabaoName, "the second row's name");
    expectText(shot, *w.name, "诛仙剑");
    // No value is passed, so this tells only that the number is drawn, not which number it is.
    expectDrawn(shot, *w.attackValue, "the attack");

    // The second treasure, at its stage's last star: a breakthrough.
    win->selectRow(2);
    window.runFrames(3);
    // `w` still refers to the same widget set, now refilled for the selection. selectRow(2) chose
    // the second treasure, while rows() counts from 0, so rows[2] above was the third row.
    EXPECT_EQ(w.peiyangBtn->getTitleText(), FabaoWin::kBreak);
    EXPECT_EQ(w.name->getString(), "昆仑镜");
    auto caption = win->seekWidgetByName<Text>("Text_11_0");
    ASSERT_NE(caption, nullptr);
    // A new shot is needed: the earlier image still shows the first treasure in training mode.
    shot = window.shoot("fabao_breakthrough", 3);
    expectText(shot, *w.name, "昆仑镜");
    expectText(shot, *caption, "自动购买");
    expectDrawn(shot, *w.tempAttackValue, "the attack gain");
}

TEST_F(FabaoShots, TheTreasureTemple) {
    fabaoMagicmodel::instance().initfabaoMagicProtocol();
    fabaoMagicmodel::instance().setAction(false);
    ASSERT_TRUE(heroInTheVillage());
    // The activity has to be running before the answer arrives. Its end is set from the current
    // server time, so there is an hour left whatever the clock says.
    yunyingtimemodel::instance().setRunning(fabaoMagicmodel::kActivityId, true, 1,
                                            GameModel::instance().getServerTimeStamp() + 3600);
    devserver::DevFabaoMagic world;
    const auto answer = world.handle(native::Frame{0, 151, 45, {}});
    ASSERT_TRUE(answer.has_value());
    for (const auto& frame : answer->frames) capture->peer.send(frame);
    std::shared_ptr<fabaoMagic> win;
    // The test never opens this window itself. It polls until the manager has one after the frames
    // are sent, and keeps it in `win` so that the widgets referred to below stay alive.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        win = std::dynamic_pointer_cast<fabaoMagic>(UIManager::instance().find_window(fabaoMagicWinView::kWindowName));
        return win != nullptr;
    }));
    window.runFrames(3);
    const auto& w = win->widgets();
    EXPECT_EQ(w.rewardDes->getString(), "累计8次");
    EXPECT_EQ(w.itemName[0]->getString(), "洗炼石*1");
    // With 8 counted, the first chest can be claimed, while the second needs 10 and still shows
    // its threshold.
    EXPECT_EQ(w.chestText[0]->getString(), "可领取");
    EXPECT_EQ(w.chestText[1]->getString(), "累计10次");
    auto title = win->seekWidgetByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "法宝神殿");
    const RgbaImage shot = window.shoot("fabao_temple", 3);
    expectText(shot, *title, "法宝神殿");
    expectText(shot, *w.rewardDes, "累计8次");
    expectText(shot, *w.itemName[0], "洗炼石*1");
    expectText(shot, *w.chestText[0], "可领取");
    expectText(shot, *w.chestText[1], "累计10次");
    // The time left runs down with the clock, so it is checked as drawn and not against a fixed
    // string.
    expectDrawn(shot, *w.time, "the time left");
}

}  // namespace
