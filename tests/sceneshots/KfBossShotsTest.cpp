// The boss hall on the cross-server boss's tab and the stage window of its
// dungeon, drawn by the desktop backend with the development world's answers
// (the last run's first, the stage messages of a run), each text checked by
// its string and by its pixels (expectDrawn). The screenshots go to
// sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenLayer.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenSceneWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevKfBoss.h"

namespace {

using namespace engine;

class KfBossShots : public testsupport::ShotWorldTest {
protected:
    KfBossShots() : ShotWorldTest("sceneshots", "cross-server boss screenshots") {}

    // The base class opens the window, so it runs first. A skip raised there ends only the base's
    // SetUp, which is why the window is checked again before any game state is touched.
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        // The game's clock gets the same moment that the development world is given in answer and
        // playUntil, so both sides count from one time.
        GameModel::instance().setServerTime(kNow);
        kfBossFubenModel::instance().reset();
        kfBossFubenModel::instance().initProtocol();
    }
    void TearDown() override {
        // Undoes SetUp, and only where SetUp got that far. The windows go first, while the models
        // they show are still filled.
        if (window.isOpen()) {
            UIManager::instance().reset();
            kfBossFubenModel::instance().reset();
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    // The development world's answer to a request, sent by the loopback peer.
    void answer(int sub) {
        // The world takes the time twice, in seconds and in milliseconds. The second value,
        // 517108020000, does not fit 32 bits, so the cast to 64 bits comes before the
        // multiplication.
        auto reply = boss.onRequest(native::Frame{0, 183, static_cast<std::uint8_t>(sub), {}}, {4242, "青云子"},
                                    static_cast<std::uint32_t>(kNow), static_cast<std::int64_t>(kNow) * 1000);
        // A failed assertion leaves only this helper. The calling test runs on and then fails at
        // its own wait.
        ASSERT_TRUE(reply.has_value()) << sub;
        for (const auto& frame : reply->frames) capture->peer.send(frame);
    }
    // The run's frames due by a moment after the entry.
    void playUntil(std::int64_t afterMs) {
        // The tick takes absolute milliseconds: 33000 after the entry is 517108053000.
        for (auto& due : boss.tick(static_cast<std::int64_t>(kNow) * 1000 + afterMs)) {
            for (const auto& frame : due.frames) {
                // Frames of other systems that fall due in the run are dropped, so only the boss
                // system's messages reach the client.
                if (frame.systemId == 183) capture->peer.send(frame);
            }
        }
    }
    static std::shared_ptr<Text> text(Widget* root, std::string_view name) { return seekWidgetByName<Text>(root, name); }

    // Whole seconds, so the casts to integers lose nothing.
    static constexpr double kNow = 517108020.0;
    // One world serves the whole test: the run that playUntil plays on is the one entered through
    // answer on this same object.
    devserver::DevKfBoss boss;
};

TEST_F(KfBossShots, TheBossTabShowsTheBossItsCountdownAndTheLastRunsFirst) {
    kfBossFubenModel::openKfBossFubenWin();
    auto hall = kfBossHallWin::find();
    ASSERT_NE(hall, nullptr);
    // The cast gives null when the hall stands on another tab, so the check below also proves that
    // the boss tab is the open one.
    auto* tab = dynamic_cast<kfBossFubenLayer*>(hall->getCurrentLayer());
    ASSERT_NE(tab, nullptr);
    answer(149);
    // Sent frames take effect only while the loop is pumped, so the test waits for the answer's
    // name to show before it takes the screenshot.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return text(tab->getView().get(), "firstGuildRoleNameText")->getString() == "剑无双"; }));
    const RgbaImage shot = window.shoot("kfboss_hall", 10);
    auto view = tab->getView();
    auto name = text(view.get(), "nexTargetName");
    EXPECT_FALSE(name->getString().empty());
    expectDrawn(shot, name, "boss name");
    auto sect = text(view.get(), "firstGuildNameText");
    EXPECT_EQ(sect->getString(), "仙宗：青云宗");
    expectText(shot, sect, "仙宗：青云宗");
    expectDrawn(shot, text(view.get(), "firstGuildRoleNameText"), "last run's first player");
    auto time = text(view.get(), "tiemText");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The time behind it is left open.
    EXPECT_EQ(time->getString().rfind("下次远征倒计时：", 0), 0u) << time->getString();
    expectDrawn(shot, time, "countdown");
    auto label = hall->seekWidgetByName<Text>("txt_3");
    EXPECT_EQ(label->getString(), "洪荒巨兽");
    expectText(shot, label, "洪荒巨兽");
}

TEST_F(KfBossShots, TheStageWindowShowsTheBossTheOwnerAndTheScore) {
    answer(150);
    // The test opens no window itself. The stage window has to come up from the answer to the
    // request.
    ASSERT_TRUE(testsupport::pumpUntil([] { return kfBossFubenSceneWin::find() != nullptr; }));
    playUntil(33000);
    auto win = kfBossFubenSceneWin::find();
    // The score of 45 shows that the run's messages have come through, so the screenshot waits for
    // it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return kfBossFubenModel::instance().myJifen() == 45; }));
    const RgbaImage shot = window.shoot("kfboss_stage", 10);
    auto hp = win->seekWidgetByName<Text>("currentBossHpText");
    EXPECT_EQ(hp->getString(), "洪荒巨兽剩余血量：40%");
    expectText(shot, hp, "洪荒巨兽剩余血量：40%");
    auto owner = win->seekWidgetByName<Text>("guishuRoleText");
    EXPECT_EQ(owner->getString(), "当前归属人：青云子");
    expectText(shot, owner, "当前归属人：青云子");
    auto score = win->seekWidgetByName<Text>("myJifenText3");
    EXPECT_EQ(score->getString(), "我的积分:45");
    expectText(shot, score, "我的积分:45");
    expectDrawn(shot, win->seekWidgetByName<Text>("downCount"), "time left");
}

}  // namespace
