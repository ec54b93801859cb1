// The cross-server hall drawn by the desktop backend with the development
// world's answers: the hall on the arena tab (tiers, score bar, reward boxes,
// the ranking's first player), on the ring tab (standing, showcase, open
// level) and the ring's bracket. Each text is checked by its string and by
// its pixels (hiding it changes the screenshot inside its box). The
// screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/crossServerJJC/view/crossServerJJCWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiLayer.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevCrossHall.h"

namespace {

using namespace engine;

// Tests feed the hall through a loopback: answer() has the development world in hall build the
// reply, capture->peer sends it, and pumpUntil waits until the models hold it. The windows are
// then drawn with runFrames and read back from a screenshot. The models are singletons shared by
// all tests here, so SetUp registers their protocols and fixes the clock, and TearDown empties
// them again. Sending and waiting are separate steps: a test that reads a widget straight after
// answer() may see it unfilled.
class CrossHallShots : public testsupport::ShotWorldTest {
protected:
    CrossHallShots() : ShotWorldTest("sceneshots", "cross-server hall screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        // The base SetUp returning early does not end this one, so the window has to be checked
        // again before the models are touched.
        if (!window.isOpen()) return;
        CrossContestConfig::reload();
        // The client gets the same clock that answer() and the result test hand to the world, so
        // both sides reckon from one moment.
        GameModel::instance().setServerTime(kNow);
        crossServerJJCmodel::instance().initCrossServerJJCmodelProtocol();
        ShenJieFengHuoModel::instance().InitProtocol();
        KuaFuLeiTaiModel::instance().clearRecords();
        ShenJieFengHuoModel::instance().Init();
    }
    void TearDown() override {
        if (window.isOpen()) {
            // The windows go before the data they show, so none is left open over emptied models.
            // The singletons would otherwise carry this test's records into the next one.
            UIManager::instance().reset();
            KuaFuLeiTaiModel::instance().clearRecords();
            crossServerJJCmodel::instance().setPlayerData(std::nullopt);
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    // The development world's answer to a request, sent by the loopback peer.
    void answer(int sys, int sub, testsupport::Body body = {}) {
        // System and sub id travel as one byte each, so only values up to 255 survive the casts;
        // 183 fits. The world takes the time twice, in seconds and in milliseconds, and the cast
        // to 64 bits comes before the multiplication because 517108020 * 1000 does not fit in 32
        // bits.
        auto reply = hall.onRequest(native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()},
                                    static_cast<std::int64_t>(kNow), static_cast<std::int64_t>(kNow) * 1000);
        // A fatal assertion leaves only this helper; the calling test runs on and has to meet the
        // lack of data at its own wait.
        ASSERT_TRUE(reply.has_value()) << sys << "," << sub;
        for (const auto& frame : reply->frames) capture->peer.send(frame);
    }
    static std::shared_ptr<Text> text(const NodePtr& root, std::string_view name) {
        return seekWidgetByName<Text>(root.get(), name);
    }

    // Seconds, kept as a double for setServerTime; callers that need milliseconds cast it first
    // and then multiply by 1000.
    static constexpr double kNow = 517108020.0;
    devserver::DevCrossHall hall;
};

TEST_F(CrossHallShots, TheArenaTabShowsTiersRewardsAndTheFirstPlayer) {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuJingJi);
    auto win = ShenJieFengHuoWin::find();
    ASSERT_NE(win, nullptr);
    answer(183, 105);
    answer(183, 106);
    // Both answers have to be in before anything is read: waiting for the player data alone could
    // leave the ranking's texts unfilled.
    ASSERT_TRUE(testsupport::pumpUntil([] {
        return crossServerJJCmodel::instance().getPlayerData() && !crossServerJJCmodel::instance().getPageRankData().empty();
    }));
    window.runFrames(3);
    // The cast gives null when another tab's layer is selected, so the assertion below also proves
    // that OpenWin chose the arena tab.
    auto* tab = dynamic_cast<crossServerJJCWin*>(win->GetCurSelectLayer());
    ASSERT_NE(tab, nullptr);
    auto root = tab->getView();
    auto tier = text(root, "text_now_duanwei");
    auto progress = text(root, "text_duanwei_progress");
    auto box = text(root, "text_box_1");
    auto first = text(root, "text_player_name");
    auto title = text(root, "text_reward_title");
    // The strings are compared before the pixels, so a failure tells wrong data apart from a right
    // string that is drawn badly.
    EXPECT_EQ(tier->getString(), "青铜一阶");
    EXPECT_EQ(progress->getString(), "60/120");
    EXPECT_EQ(box->getString(), "胜5场");
    EXPECT_EQ(first->getString(), "剑无双");
    EXPECT_EQ(title->getString(), "胜利奖励");
    EXPECT_EQ(win->tabButtons().at(0)->getTitleText(), "跨服竞技");
    const RgbaImage shot = window.shoot("crosshall_arena_tab", 2);
    expectText(shot, tier, "青铜一阶");
    expectText(shot, progress, "60/120");
    expectText(shot, box, "胜5场");
    expectText(shot, first, "剑无双");
    expectText(shot, title, "胜利奖励");
    expectText(shot, win->tabButtons().at(1), "跨服擂台");
}

// A match of the development world ends in its won fight: the result screen
// names the opponent and the score won, each reading on the scroll.
TEST_F(CrossHallShots, TheFightsResultReadsTheOpponentAndTheScoreOnTheScroll) {
    answer(183, 104, testsupport::Body().i8(1));
    const auto kMs = static_cast<std::int64_t>(kNow) * 1000;
    int sent = 0;
    // One tick jumps past both the wait for an opponent and the fight, so every message due up to
    // then comes back at once. The match was asked for at kNow, which is why the offset is added
    // to the same kMs.
    for (const auto& later : hall.tick(kMs + (devserver::DevCrossHall::kMatchAfter + devserver::DevCrossHall::kFightSeconds) * 1000)) {
        for (const auto& frame : later.frames) {
            // Only the result is passed on; the other messages of the match are dropped, so the
            // client goes straight to the result screen.
            if (frame.systemId == 183 && frame.subId == 109) {
                capture->peer.send(frame);
                ++sent;
            }
        }
    }
    ASSERT_EQ(sent, 1) << "the world's match ends in its result";
    // The window needs drawn frames to become leavable, so the loop draws one per turn and stops
    // after 900 at the latest. The pump's condition is true at once and adds no wait of its own.
    // find() is tested first because the window may not exist yet.
    for (int i = 0; i < 900 && !(ResultWin::find() && ResultWin::find()->leavable()); ++i) {
        testsupport::pumpUntil([] { return true; });
        window.runFrames(1);
    }
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->leavable());
    window.runFrames(2);
    auto name = text(win->view, "playerName");
    auto score = text(win->view, "crossScore");
    const RgbaImage shot = window.shoot("crosshall_result", 2);
    expectText(shot, score, "20");  // the points a won fight of the world brings
    // The opponent's name is left open here, so the drawing is compared with the label's own
    // string; an empty one would leave no ink to compare.
    EXPECT_FALSE(name->getString().empty());
    expectText(shot, name, name->getString());
    // Each text's colour against the scroll right beside its glyphs.
    for (const auto& label : {name, score}) {
        // The sample is taken 3 pixels right of the box at half its height, clear of the glyphs: a
        // box ending at x 160 is sampled at x 163. windowBox is used as it is, without the flip
        // that world coordinates need.
        const Rect box = testsupport::windowBox(*label);
        const int x = static_cast<int>(box.getMaxX()) + 3;
        const int y = static_cast<int>(box.getMidY());
        const Color3B behind(shot.channel(x, y, 0), shot.channel(x, y, 1), shot.channel(x, y, 2));
        const Color4B ink = label->getTextColor();
        // The least contrast asked for depends on the font size, so each label is held to the
        // limit for its own size.
        EXPECT_GE(readable::contrast(Color3B(ink.r, ink.g, ink.b), behind), readable::leastFor(label->getFontSize()))
            << label->getName() << " reads on the scroll";
    }
}

TEST_F(CrossHallShots, TheMatchingPanelCoversTheWholeHall) {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuJingJi);
    auto win = ShenJieFengHuoWin::find();
    ASSERT_NE(win, nullptr);
    auto* tab = dynamic_cast<crossServerJJCWin*>(win->GetCurSelectLayer());
    ASSERT_NE(tab, nullptr);
    // The panel is opened directly, without a request to the world, so no match can start and
    // close it while it is being drawn.
    tab->showPipeiWin();
    window.runFrames(3);
    auto status = text(tab->getView(), "text_pipei_status");
    EXPECT_EQ(status->getString(), "正在匹配对手...");
    const RgbaImage shot = window.shoot("crosshall_matching", 2);
    expectText(shot, status, "正在匹配对手...");
    expectText(shot, tab->seekWidgetByName("btn_cancel"), "取消匹配");
    // The hall's tab buttons lie under the panel's shade: darker than without the panel.
    const auto tabs = win->tabButtons().at(1);
    // The middle of the button is turned from its own coordinates into world ones. World y grows
    // upwards and image rows grow downwards, hence the flip below: in a shot 640 high, y 600 is
    // row 639 - 600 = 39.
    const Vec2 centre = tabs->convertToWorldSpace(Vec2(tabs->getContentSize().width / 2, tabs->getContentSize().height / 2));
    const int x = static_cast<int>(centre.x);
    const int y = shot.height - 1 - static_cast<int>(centre.y);
    // The second shot differs only by the hidden panel, so the same pixel can be compared in both.
    tab->hidePipeiWin();
    window.runFrames(2);
    const RgbaImage bare = window.shoot("crosshall_matching_bare", 2);
    // Red and green are added up and must be strictly lower under the panel; equal sums would mean
    // that the shade does not reach the tab buttons.
    EXPECT_LT(shot.channel(x, y, 0) + shot.channel(x, y, 1), bare.channel(x, y, 0) + bare.channel(x, y, 1))
        << "the ring tab's button is shaded by the panel";
}

TEST_F(CrossHallShots, TheRingTabShowsTheStandingAndTheShowcase) {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuLeiTai);
    auto win = ShenJieFengHuoWin::find();
    ASSERT_NE(win, nullptr);
    answer(183, 124);
    answer(183, 122);
    answer(183, 120);
    // Three requests fill three separate parts of the model, and the tab's texts draw on them, so
    // the wait ends only when all are there.
    ASSERT_TRUE(testsupport::pumpUntil([] {
        auto& m = KuaFuLeiTaiModel::instance();
        return m.GetMyInfo() && m.GetMyZhuWeiInfo() && m.GetRankInfo(1);
    }));
    window.runFrames(3);
    auto root = win->GetCurSelectLayer()->getView();
    auto standing = text(root, "text_my_rank");
    auto level = text(root, "Text_level_des");
    auto cheered = text(root, "text_zhuwei");
    // The name is searched for inside the first role's panel, since a search from the root could
    // end at another widget called text_name.
    auto showcase = text(seekWidgetByName(root.get(), "panel_role_1"), "text_name");
    EXPECT_EQ(standing->getString(), "天榜-16强");
    EXPECT_EQ(level->getString(), "97级");
    EXPECT_EQ(cheered->getString(), "擂手5");
    EXPECT_EQ(showcase->getString(), "擂手1");
    const RgbaImage shot = window.shoot("crosshall_ring_tab", 2);
    expectText(shot, standing, "天榜-16强");
    expectText(shot, level, "97级");
    expectText(shot, cheered, "擂手5");
    expectText(shot, showcase, "擂手1");
    expectText(shot, seekWidgetByName(root.get(), "btn_enter"), "进入等候区");
}

TEST_F(CrossHallShots, TheBracketShowsBothRoundsOfTheHeavenList) {
    answer(183, 120);
    // Here the ranking is in the model before the window opens, so the bracket can be filled as it
    // is built.
    ASSERT_TRUE(testsupport::pumpUntil([] { return KuaFuLeiTaiModel::instance().GetRankInfo(1) != nullptr; }));
    UIManager::instance().showWindow(KuaFuLeiTaiRankWin::kWindowName);
    auto win = KuaFuLeiTaiRankWin::find();
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    // slot takes the round first and then the place: slot(2, 3) is in the second round. It has to
    // read another name than slot(1, 1), so mixed-up rounds or places would show.
    auto firstName = text(win->slot(1, 1), "text_name");
    auto cheers = text(win->slot(1, 1), "text_zhuwei");
    auto secondRound = text(win->slot(2, 3), "text_name");
    EXPECT_EQ(firstName->getString(), "擂手1");
    EXPECT_EQ(cheers->getString(), "助威:0");
    EXPECT_EQ(secondRound->getString(), "擂手5");
    const RgbaImage shot = window.shoot("crosshall_bracket", 2);
    expectText(shot, firstName, "擂手1");
    expectText(shot, cheers, "助威:0");
    expectText(shot, secondRound, "擂手5");
    // The mark has no string to compare, so it is only checked for being drawn.
    expectDrawn(shot, win->branch(1, 1), "the first pair's branch mark");
    expectText(shot, win->seekWidgetByName("btn_zhuwei"), "助威");
}

}  // namespace
