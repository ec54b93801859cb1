// The territory map tab with its holders and the war countdown, and the camp
// post page in the boss hall, drawn by the desktop backend; each text is
// compared with a fresh drawing of its expected string (expectDrawn). The
// award rows of the territory and camp windows (the fruit award, the
// contribution rank's brackets, the war HUD's score award, the promotion
// award, the camp rank's brackets and the award preview) are reached as a
// player reaches them, with the development server's territory answering the
// client's requests, and their item icons are found in the screenshots. The
// screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiRankWin.h"
#include "gamecore/systems/lingdi/view/LingdiWarWins.h"
#include "gamecore/systems/lingdi/view/LingdiWin.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "tests/sceneshots/AwardIcons.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevTerritory.h"

namespace {

using namespace engine;

class TerritoryShots : public testsupport::ShotWorldTest {
protected:
    TerritoryShots() : ShotWorldTest("sceneshots", "territory screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        LingdiModel::instance().reset();
        DifferentFruitModel::instance().reset();
        LingdiModel::instance().initLingdiModelProtocol();
        DifferentFruitModel::instance().init_protocol_cc();
    }
    void TearDown() override {
        UIManager::instance().closeAllWindowEx();
        LingdiModel::instance().reset();
        DifferentFruitModel::instance().reset();
        ShotWorldTest::TearDown();
    }
    static std::shared_ptr<Text> text(const Node* root, const std::string& name) {
        return seekWidgetByName<Text>(root, name);
    }

    // A hero of the sect 青云宗 in camp 1, with no post yet.
    void heroOfASect() {
        auto hero = EntityManager::instance().create_player_avatar(0x5000000000000003LL);
        hero->setID(kRole);
        hero->setGuildCamp(1);
        hero->setCampVocation(0);
        sect_.roleId = kRole;
        sect_.name = "云中鹤";
        sect_.sectId = 660100;
        sect_.sectName = "青云宗";
    }
    // The development territory answers what the client has sent, as the
    // server would; then a few frames for the answers to arrive and draw.
    void serve() {
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            bool answered = false;
            for (const auto& f : capture->sent()) {
                const native::Frame request{0, static_cast<std::uint8_t>(f.sys), static_cast<std::uint8_t>(f.sub), f.body};
                if (auto answer = territory_.handle(request, sect_)) {
                    for (const auto& frame : answer->frames) capture->peer.send(frame);
                    answered = true;
                }
            }
            capture->clearSent();
            return answered;
        })) << "the client asked the territory something";
        window.runFrames(6);
    }
    // What the development server answers to a GM line, delivered.
    void gm(const std::string& line) {
        auto answer = territory_.gm(line, sect_);
        ASSERT_TRUE(answer.has_value()) << line;
        for (const auto& frame : answer->frames) capture->peer.send(frame);
        window.runFrames(6);
    }
    // A tap at the middle of the widget through the hit test, as a finger's.
    static void tapOn(const NodePtr& widget, const std::string& what) {
        ASSERT_NE(widget, nullptr) << what;
        engine::tapAt(engine::tapPoint(*widget));
    }
    // The slots under the holder show the awards' icons: the items' own
    // pictures where an item id is given, some picture for the other kinds.
    void expectAwardIcons(const Node* holder, const std::vector<int>& items, const std::string& what) {
        ASSERT_NE(holder, nullptr) << what;
        const auto slots = sceneshots::awardSlotsIn(holder);
        ASSERT_EQ(slots.size(), items.size()) << what;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (i > 0) {
                EXPECT_LE(testsupport::windowBox(*slots[i - 1]).getMaxX(), testsupport::windowBox(*slots[i]).getMinX())
                    << what << ": slot " << i + 1 << " clear of the one before";
            }
            const std::string file = items[i] > 0 ? ItemConfig::getItemIcon(items[i]) : std::string();
            sceneshots::expectIconShows(window, *slots[i], file, what + " " + std::to_string(i + 1));
        }
    }

    static constexpr std::int32_t kRole = 7301;
    devserver::DevTerritory territory_;
    devserver::DevTerritory::Hero sect_;
};

TEST_F(TerritoryShots, TheMapShowsItsHoldersAndTheWarCountdown) {
    UIManager::instance().show_window(winnames::lingdiWin);
    auto win = LingdiWin::find();
    ASSERT_NE(win, nullptr);
    win->updateWinInfo(1028, 0, {{1028, {1028, "青云宗"}}, {1031, {1031, "焚香谷"}}});
    win->updateBattleNum(1028, 2);
    FruitSummary fruit;
    fruit.isHaveLingdi = 1;
    fruit.fruitId = 31042;
    fruit.fruitGrade = 2;
    fruit.fruitPeriod = 1;
    fruit.awardid = 1;
    fruit.remainTime = 5400;
    win->updateYiguo(fruit);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("territory_map", 3);
    const std::pair<int, const char*> owners[] = {{1028, "青云宗"}, {1029, "未占领"}, {1031, "焚香谷"}};
    for (const auto& [spot, owner] : owners) {
        auto label = text(win->slotOf(spot), "owner");
        ASSERT_NE(label, nullptr) << spot;
        EXPECT_EQ(label->getString(), owner);
        expectDrawn(shot, label, std::string("the owner of ") + std::to_string(spot));
    }
    auto mine = win->seekWidgetByName<Text>("myLingdi");
    EXPECT_EQ(mine->getString(), "青龙岭（东境）");
    expectText(shot, mine, "青龙岭（东境）");
    auto count = win->seekWidgetByName<Text>("battleNum");
    EXPECT_EQ(count->getString(), "2");
    expectText(shot, count, "2");
    auto caption = win->seekWidgetByName<Text>("timeCaption");
    ASSERT_FALSE(caption->getString().empty());
    expectText(shot, caption, "距离下次宣战倒计时：");
    auto time = win->seekWidgetByName<Text>("timeText");
    ASSERT_TRUE(time->isVisible()) << "the countdown stands beside its caption";
    EXPECT_FALSE(time->getString().empty());
    expectDrawn(shot, time, "the countdown");
    EXPECT_LE(testsupport::windowBox(*time).getMaxX(), testsupport::windowBox(*time->getParent()).getMaxX())
        << "the countdown inside its panel";
    auto name = win->seekWidgetByName<Text>("fruitName");
    EXPECT_EQ(name->getString(), "灵桃（仙药）");
    expectText(shot, name, "灵桃（仙药）");
}

TEST_F(TerritoryShots, ThePostPageShowsThePostAgainstTheNextScore) {
    auto hero = EntityManager::instance().create_player_avatar(0x5000000000000002LL);
    hero->setGuildCamp(1);
    hero->setCampVocation(0);
    UIManager::instance().show_window(kfBossHallWin::kWindowName);
    auto hall = kfBossHallWin::find();
    ASSERT_NE(hall, nullptr);
    hall->changeMode(4);
    auto* page = dynamic_cast<CampLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("camp_post_page", 3);
    const std::pair<const char*, const char*> fields[] = {
        {"vocationName", "仙兵"}, {"Text_point_data", "0/500"}, {"Text_attr_data_1", "800"}};
    for (const auto& [widget, expected] : fields) {
        auto shown = text(page->root().get(), widget);
        ASSERT_NE(shown, nullptr) << widget;
        EXPECT_EQ(shown->getString(), expected);
        expectDrawn(shot, shown, widget);
    }
    EXPECT_TRUE(seekWidgetByName(page->root().get(), "startUpBtn")->isVisible());
}

TEST_F(TerritoryShots, TheFruitAwardAndTheContributionBracketsShowTheirItems) {
    heroOfASect();
    UIManager::instance().show_window(winnames::lingdiWin);
    auto win = LingdiWin::find();
    ASSERT_NE(win, nullptr);
    serve();  // the map
    window.runFrames(20);
    serve();  // the own fruit, asked for a moment after opening
    auto row = win->seekWidgetByName("itemRow");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sceneshots::awardSlotsIn(row.get()).empty(); }))
        << "the fruit's award arrived";
    window.runFrames(3);
    window.shoot("territory_fruit_award", 3);
    // The fruit's award row 1: 70 of item 50001 and 4 of item 50002.
    expectAwardIcons(row.get(), {50001, 50002}, "the fruit award");

    tapOn(win->seekWidgetByName("rankBtn"), "the rank button");
    auto rank = LingdiRankWin::find();
    ASSERT_NE(rank, nullptr) << "the contribution rank opened";
    serve();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return rank->rows().size() == 5u; }));
    window.runFrames(3);
    window.shoot("territory_contribution_rank", 3);
    // The first place gets bracket 1, the hero (fourth) bracket 4: 40 of 50001 and 3 of 50002.
    expectAwardIcons(seekWidgetByName(rank->rows()[0].get(), "awardPanel").get(), {50001, 50002},
                     "the first place's award");
    expectAwardIcons(rank->seekWidgetByName("myAward").get(), {50001, 50002}, "the hero's award");
}

TEST_F(TerritoryShots, TheWarHudShowsTheNextScoreAwardAndTheOneAfterAClaim) {
    heroOfASect();
    gm("@lingdiwar");
    ASSERT_TRUE(testsupport::pumpUntil([] { return LingdiDataWin::find() != nullptr; }))
        << "the in-war update opened the HUD";
    auto hud = LingdiDataWin::find();
    auto row = hud->seekWidgetByName("itemRow");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sceneshots::awardSlotsIn(row.get()).empty(); }));
    window.runFrames(3);
    window.shoot("territory_war_hud", 3);
    // Row 1 of 青龙岭: 100 of a money and one item 38001.
    expectAwardIcons(row.get(), {0, 38001}, "the first score award");

    tapOn(hud->seekWidgetByName("lingquBtn"), "the claim button");
    serve();
    ASSERT_EQ(hud->curAwardIndex(), 2) << "row 1 claimed: row 2 is next";
    window.shoot("territory_war_hud_claimed", 3);
    expectAwardIcons(row.get(), {0, 38001}, "the second score award");
}

TEST_F(TerritoryShots, TheCampWindowsShowTheirAwardItems) {
    heroOfASect();
    UIManager::instance().show_window(kfBossHallWin::kWindowName);
    auto hall = kfBossHallWin::find();
    ASSERT_NE(hall, nullptr);
    hall->changeMode(4);
    auto* page = dynamic_cast<CampLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    window.runFrames(3);
    window.shoot("camp_promotion_award", 3);
    // The next post's promotion: 20 of item 50001 and 40000 of a money.
    expectAwardIcons(seekWidgetByName(page->root().get(), "Panel_26").get(), {50001, 0}, "the promotion award");

    tapOn(seekWidgetByName(page->root().get(), "btn_rank"), "the rank button");
    auto rank = std::dynamic_pointer_cast<RankLayer>(UIManager::instance().find_window(winnames::RankLayer));
    ASSERT_NE(rank, nullptr);
    tapOn(rank->seekWidgetByName("tab_3"), "the award tab");
    ASSERT_EQ(rank->tab(), 3);
    ASSERT_NE(rank->awardTable(), nullptr);
    window.runFrames(3);
    window.shoot("camp_rank_awards", 3);
    float column = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        auto* line = rank->awardTable()->rowAt(i);
        ASSERT_NE(line, nullptr) << i;
        auto holder = seekWidgetByName(line, "pnl_endAward");
        if (i < 2) expectAwardIcons(holder.get(), {50002}, "rank bracket " + std::to_string(i + 1));
        // The bracket's line ends before its award starts.
        auto caption = line->getChildByName("txt_name");
        const auto slots = sceneshots::awardSlotsIn(holder.get());
        ASSERT_TRUE(caption && !slots.empty()) << i;
        const Rect first = testsupport::windowBox(*slots.front());
        EXPECT_LE(testsupport::windowBox(*caption).getMaxX(), first.getMinX()) << "bracket " << i + 1;
        EXPECT_LE(testsupport::windowBox(*slots.back()).getMaxX(), testsupport::windowBox(*line).getMaxX())
            << "bracket " << i + 1 << "'s award inside its row";
        if (i == 0) column = first.getMinX();
        EXPECT_EQ(first.getMinX(), column) << "the awards stand in one column";
    }
    auto close = rank->seekWidgetByName("closeBtn1");
    rank.reset();
    tapOn(close, "the rank window's close");
    ASSERT_EQ(UIManager::instance().find_window(winnames::RankLayer), nullptr);

    tapOn(seekWidgetByName(page->root().get(), "btn_preview"), "the preview button");
    auto preview = std::dynamic_pointer_cast<AwardPreview>(UIManager::instance().find_window(AwardPreview::kWindowName));
    ASSERT_NE(preview, nullptr);
    window.runFrames(3);
    window.shoot("camp_award_preview", 3);
    // The top row is the highest post: 50 of item 50001 and a money.
    auto* top = preview->table()->rowAt(0);
    ASSERT_NE(top, nullptr);
    expectAwardIcons(seekWidgetByName(top, "pnl_upAward").get(), {50001, 0}, "the highest post's award");
}

}  // namespace
