// The advancement dungeons drawn by the desktop backend: "jinjieFubenWin"
// of a level-30 hero with the counts of three dungeons (challenges with an
// extra one, a reset with its price, no reset left) and a dungeon not open
// yet, and the result screen of a pass counting its continue down. Texts are
// checked against a reference rendering of the expected string
// (testsupport::expectTextShows), the buttons by their captions and their
// pixels. The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "native/net/NetPacket.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevStageDungeon.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

class StageDungeonShots : public testsupport::ShotWorldTest {
protected:
    StageDungeonShots() : ShotWorldTest("sceneshots", "advancement dungeon screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        FubenModel::instance().initFubenProtocol();
        JinjieFubenModel::instance().initJinjieFubenProtocol();
        JinjieFubenModel::instance().fini();
    }
    void TearDown() override {
        if (window.isOpen()) {
            JinjieFubenModel::instance().fini();
            UIManager::instance().reset();
        }
        ShotWorldTest::TearDown();
    }

    void enterScene(int fubenId, int level) {
        NetManager::instance().setReconnectState(false);
        capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}, devserver::kSceneId, fubenId));
        devserver::HeroLook look;
        look.roleId = 44;
        look.name = "林月如";
        look.level = static_cast<std::uint8_t>(level);
        capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
        ASSERT_TRUE(testsupport::pumpUntil([] { return EntityManager::instance().get_player_avatar() != nullptr; }));
    }
    // A count reply as the server sends it.
    void counts(int index, int left, int resets, int extra, int sweep) {
        native::NetPacket out;
        for (int v : {index, left, resets, extra, sweep}) out.writeChar(static_cast<std::int8_t>(v));
        capture->peer.send(native::Frame{0, 172, 125, out.data()});
        ASSERT_TRUE(testsupport::pumpUntil([index] {
            return JinjieFubenModel::instance().getTotalLeftCount().count(index) == 1;
        }));
    }
    // The development server's answer to a request, sent on to the client
    // but for the scene change (the shots stay in the village).
    void fromServer(const native::Frame& request) {
        auto answer = stage.onRequest(request, kNow);
        ASSERT_TRUE(answer.has_value());
        for (const auto& f : answer->frames) {
            if (f.systemId != 0) capture->peer.send(f);
        }
    }
    template <typename T = Widget>
    static std::shared_ptr<T> itemPart(int index, std::string_view name) {
        return seekWidgetByName<T>(JinjieFubenWin::find()->itemOf(index).get(), name);
    }

    static constexpr std::int64_t kNow = 517108020;
    devserver::DevStageDungeon stage;
};

TEST_F(StageDungeonShots, TheListShowsCountsResetsAndTheDoneState) {
    enterScene(0, 30);
    ASSERT_TRUE(JinjieFubenModel::instance().createByFbId());
    auto win = JinjieFubenWin::find();
    ASSERT_NE(win, nullptr);
    counts(1, 3, 1, 1, 1);
    counts(3, 0, 1, 0, 1);
    counts(5, 0, 0, 0, 1);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("stage_dungeon_window", 2);
    testsupport::expectTextShows(window, shot, itemPart<Text>(1, "leftNumValue"), "2+1");
    testsupport::expectTextShows(window, shot, itemPart<Text>(1, "sysName"), "坐\n骑\n进\n阶");
    testsupport::expectTextShows(window, shot, itemPart<Text>(3, "priceTxt"), "消耗30");
    testsupport::expectTextShows(window, shot, itemPart<Text>(3, "awardTxt"), "重置奖励");
    testsupport::expectTextShows(window, shot, itemPart<Text>(2, "cond"), "29级开启");
    EXPECT_EQ(itemPart<Button>(1, "enterBtn")->getTitleText(), "挑战");
    EXPECT_EQ(itemPart<Button>(3, "enterBtn")->getTitleText(), "重置");
    EXPECT_EQ(itemPart<Button>(5, "enterBtn")->getTitleText(), "已完成");
    expectText(shot, itemPart(1, "enterBtn"), "挑战");
    expectText(shot, itemPart(5, "enterBtn"), "已完成");
    expectDrawn(shot, itemPart(1, "sysImage"), "the mount banner");
}

TEST_F(StageDungeonShots, APassedRunCountsItsContinueDown) {
    enterScene(0, 30);
    // The server's entry into the mount dungeon, then the end of the run.
    native::NetPacket enter;
    enter.writeChar(std::int8_t{1});
    fromServer(native::Frame{0, 172, 127, enter.data()});
    ASSERT_TRUE(testsupport::pumpUntil([] { return JinjieFubenModel::instance().getIsJinjieFubenScene(); }));
    auto end = stage.gm("@jjwin", kNow + 75);
    ASSERT_TRUE(end.has_value());
    for (const auto& f : end->frames) capture->peer.send(f);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ResultWin::contentPending(); }));
    // The scroll lands and the count starts: one second later the button reads 5 s.
    for (int i = 0; i < 600 && !(ResultWin::find() && ResultWin::find()->leavable()); ++i) window.runFrames(1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    auto continueBtn = win->seekWidgetByName<Button>("btn_2");
    for (int i = 0; i < 600 && continueBtn->getTitleText() != "继续(5s)"; ++i) window.runFrames(1);
    ASSERT_EQ(continueBtn->getTitleText(), "继续(5s)");
    const RgbaImage shot = window.shoot("stage_dungeon_result", 2);
    expectText(shot, continueBtn, "继续(5s)");
    expectText(shot, win->seekWidgetByName("btn_1"), "退出");
    EXPECT_EQ(win->seekWidgetByName<Button>("btn_1")->getTitleText(), "退出");
    ASSERT_FALSE(win->slots().empty());
    expectDrawn(shot, win->slots()[0]->view, "the experience award");
}

}  // namespace
