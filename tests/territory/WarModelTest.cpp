// The territory war model and its windows against a loopback game-server
// peer: the map tab with its owners, counts and the battle and declarers
// buttons, the spot popup's buttons by war mode and relation, the in-war
// HUD with its score awards and stones, the live rank, and the hero's
// return to the field.
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/LoadingBar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "gamecore/systems/lingdi/view/LingdiWarWins.h"
#include "gamecore/systems/lingdi/view/LingdiWin.h"
#include "gamecore/systems/lingdi/view/LueduoWin.h"
#include "tests/support/Tap.h"
#include "tests/territory/TerritoryTest.h"

namespace {

using territorytest::Body;

// Each test plays the server by delivering message bodies by hand, then checks three things: the
// widget texts, the model's state and what the client sent back. Requests are counted with sentOf,
// and forget() is called before an action so that only the messages it causes are counted.
class WarModel : public territorytest::TerritoryTest {
protected:
    static LingdiModel& model() { return LingdiModel::instance(); }
    // (183, 132): own spot, declared spot and the owners.
    void warMap(std::uint32_t mine, std::uint32_t declared, const std::vector<std::pair<int, std::string>>& owners) {
        // The list length is written from the vector, so this helper always builds a complete
        // message; the tests of short messages write their bodies by hand. An id of 0 stands for
        // no spot.
        Body b;
        b.u32(mine).u32(declared).u16(static_cast<std::uint16_t>(owners.size()));
        for (const auto& [id, name] : owners) b.i32(id).str(name);
        deliver(183, 132, b);
    }
    // The window is looked up again after the show, so a map that failed to open comes back as
    // null for the caller to assert on.
    std::shared_ptr<LingdiWin> openMap() {
        UIManager::instance().show_window(winnames::lingdiWin);
        return LingdiWin::find();
    }
    // The fatal assertion ends only this helper, not the test that called it, so a missing button
    // is reported and the test goes on to its next check.
    void tap(const std::shared_ptr<GUIWindow>& win, const char* button) {
        auto w = win->seekWidgetByName(button);
        ASSERT_NE(w, nullptr) << button;
        testsupport::tap(*w);
    }
    // (183, 134) on a spot with the stone holders and the claimed count.
    void warUpdate(std::uint32_t score, int spot, int claimed) {
        // The 4 announces the four holder strings that follow, of which the second and fourth are
        // empty, meaning nobody holds those stones. The leading name and the 80 are what
        // getLeftShanBloodInfo later returns.
        Body b;
        b.str("焚香谷").u8(80).u32(score).u32(1200).u16(static_cast<std::uint16_t>(spot)).u8(4);
        for (const char* h : {"焚香谷", "", "天音寺", ""}) b.str(h);
        b.u8(static_cast<std::uint8_t>(claimed));
        deliver(183, 134, b);
    }
    // Any open popup is hidden first, so that the window returned was opened with these arguments
    // and not with those of an earlier call. A flag of 3 puts the popup in war mode and 1 in fruit
    // mode.
    std::shared_ptr<LueduoWin> popup(int sceneId, std::optional<int> flag, int mine, int declared) {
        LueduoWin::Args a;
        a.sceneId = sceneId;
        a.flag = flag;
        a.mySceneId = mine;
        a.nextOccupySceneId = declared;
        a.mountainName = "白虎原";
        a.color = 2;
        UIManager::instance().hide_window(winnames::lueduoWin);
        UIManager::instance().show_window(winnames::lueduoWin, a);
        return LueduoWin::find();
    }
    // Only the four values the button rules depend on vary; the rest of the message is fixed, so a
    // difference between two cases comes from these alone.
    static Body spotFruit(int period, int havePeople, int playerHas, int belong) {
        return Body().i32(31040).u8(1).u8(static_cast<std::uint8_t>(period)).u8(1).i32(600).u8(
            static_cast<std::uint8_t>(havePeople)).u8(static_cast<std::uint8_t>(playerHas)).u8(static_cast<std::uint8_t>(belong));
    }
};

// The declarers' count needs a second request, which is sent only once the map message names an
// own spot. The test therefore goes through three stages: no spot, a spot with the request under
// way, and the answer.
TEST_F(WarModel, AMapWithoutSpotsShowsEveryOwnerUnheldAndDashesUntilTheDeclarersArrive) {
    forget();
    auto win = openMap();
    ASSERT_NE(win, nullptr);
    // Opening the map asks for its data exactly once.
    EXPECT_EQ(capture->sentOf(183, 132).size(), 1u);
    warMap(0, 0, {});
    // The slots come from the config table and not from the message, so an empty owner list must
    // still leave a slot for each configured spot.
    for (const auto& [id, row] : LingdiConfig::getLingdiConf()) {
        ASSERT_NE(win->slotOf(id), nullptr) << id;
        EXPECT_EQ(textOf(win->slotOf(id), "owner"), "未占领") << id;
    }
    EXPECT_EQ(textOf(win->view.get(), "battleNum"), "--");
    EXPECT_EQ(textOf(win->view.get(), "myLingdi"), "--");
    EXPECT_TRUE(capture->sentOf(183, 133).empty()) << "no spot, no declarers asked";

    forget();
    // The own spot is now 1028, with nothing declared. That alone is enough to trigger the one
    // declarers request checked below, while the count still shows dashes.
    warMap(1028, 0, {{1028, "青云宗"}, {1031, ""}});
    EXPECT_EQ(textOf(win->slotOf(1028), "owner"), "青云宗");
    EXPECT_EQ(textOf(win->slotOf(1031), "owner"), "未占领") << "an empty name is unheld";
    EXPECT_EQ(textOf(win->view.get(), "myLingdi"), "青龙岭（东境）");
    EXPECT_EQ(textOf(win->view.get(), "battleNum"), "--");
    ASSERT_EQ(capture->sentOf(183, 133).size(), 1u);
    // The number shown is the length of the name list, here two names, so "2".
    deliver(183, 133, Body().i32(1028).u16(2).str("焚香谷").str("天音寺"));
    EXPECT_EQ(textOf(win->view.get(), "battleNum"), "2");
}

// One button has several refusals. With neither an own nor a declared spot the sect is told it has
// not declared war; with an own spot the state of the war decides, and once it runs the tap sends
// the request to enter.
TEST_F(WarModel, TheBattleAndDeclarersButtonsRefuseAsTheirCasesSay) {
    auto win = openMap();
    ASSERT_NE(win, nullptr);
    warMap(0, 0, {});
    tap(win, "battleBtn");
    EXPECT_TRUE(noticed("您的仙宗未宣战，不能参加领地战"));
    tap(win, "detailBtn");
    EXPECT_TRUE(noticed("您的仙宗没有领地"));

    // A sect on the top spot: refused before the war, its own spot while it runs.
    warMap(1031, 0, {{1031, "青云宗"}});
    // noticed() searches all the notices still kept, so the old ones are cleared to make sure the
    // next match comes from the next tap.
    CenterNotice::clearAll();
    forget();
    tap(win, "battleBtn");
    EXPECT_TRUE(noticed("领地战未开启，不可以参战"));
    EXPECT_TRUE(capture->sentOf(174, 213).empty());
    warState(2);
    // The activity state 2 becomes flag 3 in the window. The two numberings differ, so a state
    // must not be compared with a flag directly.
    EXPECT_EQ(win->flag(), 3) << "the running war reaches the open map";
    tap(win, "battleBtn");
    const auto enter = capture->sentOf(174, 213);
    ASSERT_EQ(enter.size(), 1u);
    // With no target declared, the sect's own spot 1031 is the one sent.
    EXPECT_EQ(enter[0].body, std::vector<std::uint8_t>(Body().i32(16).i32(1031)));
}

// The ready state belongs to the model and not to the map window: it is set while no window
// exists, and neither opening nor hiding the map touches it.
TEST_F(WarModel, TheReadyFlagSurvivesTheWindowAndIsClearedOnlyByTheReset) {
    warState(1);
    EXPECT_TRUE(model().getReadyFlag()) << "set with the map closed";
    auto win = openMap();
    UIManager::instance().hide_window(winnames::lingdiWin);
    EXPECT_TRUE(model().getReadyFlag());
    model().fini();
    EXPECT_FALSE(model().getReadyFlag());
}

// In war mode the popup's button depends on how the spot relates to the sect, and the fruit data
// in the reply is not used to fill the texts. Three popups cover the own spot, a spot without any
// declaration, and a spot other than the declared one.
TEST_F(WarModel, InWarModeThePopupJoinsOrDefendsAndKeepsItsStartTexts) {
    auto own = popup(1028, 3, 1028, 1029);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(textOf(own->view.get(), "title"), "白虎原");
    // The reply reports period 2 with a holder, which in fruit mode would change the buttons. Here
    // the labels checked below must stay as they were when the popup opened.
    deliver(138, 43, spotFruit(2, 1, 1, 1));
    auto battle = own->seekWidgetByName<engine::Button>("battleBtn");
    EXPECT_TRUE(battle->isVisible());
    // The popup's spot 1028 equals the own spot 1028, so the button offers defence.
    EXPECT_EQ(battle->getTitleText(), "防守");
    EXPECT_EQ(textOf(own->view.get(), "remainTime"), "未占领");
    EXPECT_EQ(textOf(own->view.get(), "periodLabel"), "幼生期：");
    EXPECT_EQ(textOf(own->view.get(), "fruitLine"), "");
    EXPECT_FALSE(own->refreshPending()) << "war mode never refreshes";

    // Neither target nor own spot, without a declaration: refused; with one: enters.
    auto other = popup(1030, 3, 0, 0);
    // Both the own and the declared spot are 0 here, so the tap must end in a notice with nothing
    // sent.
    deliver(138, 43, spotFruit(0, 0, 0, 0));
    forget();
    tap(other, "battleBtn");
    EXPECT_TRUE(noticed("您的仙宗未宣战，不能参加领地战"));
    EXPECT_TRUE(capture->sentOf(174, 213).empty());
    // The declaration is for 1029 but the popup is for 1030. Having any declaration is enough to
    // get in, and the spot sent is the popup's own, not the declared one.
    auto target = popup(1030, 3, 0, 1029);
    deliver(138, 43, spotFruit(0, 0, 0, 0));
    tap(target, "battleBtn");
    ASSERT_EQ(capture->sentOf(174, 213).size(), 1u);
    EXPECT_EQ(capture->sentOf(174, 213)[0].body, std::vector<std::uint8_t>(Body().i32(16).i32(1030)));
}

// Each row gives the fruit state and the buttons it must lead to. For example, period 2 with
// belong 1 shows both buttons, for nurturing and guarding, while period 1 with belong 1 keeps only
// the first.
TEST_F(WarModel, InFruitModeThePopupsButtonsFollowTheTables) {
    struct Case {
        int period, havePeople, playerHas, belong;
        bool battle;
        std::string battleTitle;
        bool second;
        std::string secondTitle;
    };
    // An empty battleTitle beside a visible button means that the title is not checked, as in the
    // fourth row. An empty secondTitle goes with a hidden second button.
    const Case cases[] = {
        {2, 1, 1, 1, true, "蕴灵", true, "守护"},  {1, 1, 1, 1, true, "培养", false, ""},
        {2, 1, 1, 0, false, "", true, "掠夺"},     {2, 1, 0, 0, true, "", true, "掠夺"},
        {1, 1, 1, 0, false, "", false, ""},       {0, 0, 0, 0, true, "", false, ""},
    };
    for (const auto& c : cases) {
        // The popup is for 1029 while the own spot is 1028, so belong in the reply, and not the
        // spot ids, decides whose fruit it is.
        auto win = popup(1029, 1, 1028, 0);
        ASSERT_NE(win, nullptr);
        deliver(138, 43, spotFruit(c.period, c.havePeople, c.playerHas, c.belong));
        auto battle = win->seekWidgetByName<engine::Button>("battleBtn");
        auto second = win->seekWidgetByName<engine::Button>("secondBtn");
        const std::string label = "period " + std::to_string(c.period) + " belong " + std::to_string(c.belong) +
                                  " holder " + std::to_string(c.playerHas);
        EXPECT_EQ(battle->isVisible(), c.battle) << label;
        if (!c.battleTitle.empty()) {
            EXPECT_EQ(battle->getTitleText(), c.battleTitle) << label;
        }
        EXPECT_EQ(second->isVisible(), c.second) << label;
        if (c.second) {
            EXPECT_EQ(second->getTitleText(), c.secondTitle) << label;
        }
        // Unlike war mode, fruit mode keeps a refresh waiting after the reply, whatever buttons
        // are shown.
        EXPECT_TRUE(win->refreshPending()) << label;
        UIManager::instance().hide_window(winnames::lueduoWin);
    }
    // The declaration reads the ready flag of the popup's opening.
    auto win = popup(1029, 1, 1028, 0);
    // The war becomes ready only after the popup has opened. The tap is still refused, because the
    // popup goes by the value it took on opening and does not ask the model again.
    warState(1);
    deliver(138, 43, spotFruit(0, 0, 0, 0));
    forget();
    tap(win, "battleBtn");
    EXPECT_TRUE(noticed("领地战未开启，不可以宣战"));
    EXPECT_TRUE(capture->sentOf(183, 138).empty());
}

// The award row on offer is the number of claimed rows plus one. The test checks both ends of that
// rule: none claimed gives row 1, and all but one claimed gives the last row, which must still be
// claimable before the HUD counts as finished.
TEST_F(WarModel, TheFirstInWarUpdateOpensTheHudOnTheFirstRowAndTheLastRowCanBeClaimed) {
    const auto* spot = LingdiConfig::spot(1028);
    ASSERT_NE(spot, nullptr);
    // At least two rows are needed, or the first and the last row would be the same and the second
    // half would prove nothing.
    ASSERT_GE(spot->scoreAward.size(), 2u);
    const int rows = static_cast<int>(spot->scoreAward.size());
    const int first = spot->scoreAward[0].score;
    // The score is one point short of the first threshold: if that were 100, the text would read
    // "99/100" and a claim would have to fail.
    warUpdate(static_cast<std::uint32_t>(first - 1), 1028, 0);
    auto hud = LingdiDataWin::find();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->curAwardIndex(), 1);
    EXPECT_EQ(textOf(hud->view.get(), "scoreText"), std::to_string(first - 1) + "/" + std::to_string(first));
    EXPECT_EQ(textOf(hud->view.get(), "lingGuildName_2"), "未占领");
    EXPECT_EQ(textOf(hud->view.get(), "lingGuildName_1"), "焚香谷");
    // The model keeps the stone's percentage and holder from the full update, which the live rank
    // window reads later.
    EXPECT_EQ(model().getLeftShanBloodInfo(), (std::pair<int, std::string>{80, "焚香谷"}));
    forget();
    // Too low a score is refused on the client, so no claim goes out.
    tap(hud, "lingquBtn");
    EXPECT_TRUE(noticed("积分不足"));
    EXPECT_TRUE(capture->sentOf(183, 137).empty());
    auto timer = std::dynamic_pointer_cast<FbCountTimeWin>(UIManager::instance().find_window(FbCountTimeWin::kWindowName));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isCounting());

    // The score of the last row, the rows before it claimed: the last row is offered.
    warUpdate(100000, 1028, rows - 1);
    // With three rows, for example, two would be claimed and the index would be 3. An index equal
    // to the row count is the last row on offer, not the end.
    EXPECT_EQ(hud->curAwardIndex(), rows);
    EXPECT_FALSE(hud->finished());
    EXPECT_TRUE(hud->seekWidgetByName("lingquBtn")->isVisible());
    tap(hud, "lingquBtn");
    ASSERT_EQ(capture->sentOf(183, 137).size(), 1u);
    // The claim carries the row number counted from 1 in a single byte, not an index from 0.
    EXPECT_EQ(capture->sentOf(183, 137)[0].body, std::vector<std::uint8_t>{static_cast<std::uint8_t>(rows)});
    // The server's answer names the claimed row. Once the last one is confirmed, the button gives
    // way to the label for the highest score.
    deliver(183, 137, Body().u8(static_cast<std::uint8_t>(rows)));
    EXPECT_TRUE(hud->finished());
    EXPECT_FALSE(hud->seekWidgetByName("lingquBtn")->isVisible());
    EXPECT_TRUE(hud->seekWidgetByName("maxScoreLabel")->isVisible());
}

// The small messages during the war change only what the HUD shows, while the model keeps the
// values of the last full update. Whoever moves those values into the model would change what the
// live rank window opens with.
TEST_F(WarModel, StonesChangingHandsMoveTheBarsButNotTheStoredStone) {
    warUpdate(0, 1028, 0);
    auto hud = LingdiDataWin::find();
    ASSERT_NE(hud, nullptr);
    deliver(183, 136, Body().u8(30));
    EXPECT_EQ(textOf(hud->view.get(), "bloodPer"), "30%");
    EXPECT_EQ(model().getLeftShanBloodInfo().first, 80) << "the live rank starts from the last full update";
    // A new holder starts with a full bar, so the text goes from 30% to 100% without a message
    // about the percentage.
    deliver(183, 140, Body().str("天音寺"));
    EXPECT_EQ(textOf(hud->view.get(), "bloodPer"), "100%");
    EXPECT_EQ(textOf(hud->view.get(), "shanGuildName"), "天音寺");
    EXPECT_EQ(model().getLeftShanBloodInfo().second, "焚香谷");
    // Stones are numbered from 1, as the widget names are; an empty name shows the stone as unheld
    // again.
    deliver(183, 139, Body().u8(2).str(""));
    EXPECT_EQ(textOf(hud->view.get(), "lingGuildName_2"), "未占领");
    deliver(183, 139, Body().u8(9).str("天音寺"));
    EXPECT_EQ(errorBanners(183), 0u) << "a stone outside 1 to 4 is dropped, not an error";

    deliver(183, 135, Body().u16(2).str("甲").i32(50).str("乙").i32(40));
    auto rank = std::dynamic_pointer_cast<LingdiWarInfo>(UIManager::instance().find_window(winnames::lingdiWarInfo));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->rows().size(), 2u);
    // The rank shows the stored 80%, although the HUD's bar has since been at 30% and at 100%.
    EXPECT_EQ(textOf(rank->view.get(), "bloodPer"), "80%");

    // Back in a field scene the HUD goes.
    ASSERT_FALSE(SceneManager::instance().isFuben());
    // The callback is called directly, as no scene change takes place in the test. It closes the
    // HUD only because the current scene is not a dungeon, which the assertion above makes sure
    // of.
    model().sceneCb();
    EXPECT_EQ(LingdiDataWin::find(), nullptr);
}

TEST_F(WarModel, AShortMessageGetsTheErrorBannerAndPlayGoesOn) {
    // The message promises five owners but ends after the id of the first, so reading runs out in
    // the middle of an entry.
    deliver(183, 132, Body().u32(1028).u32(0).u16(5).i32(1028));
    EXPECT_EQ(errorBanners(183), 1u);
    // Here the count is 200 with a single id behind it. A list has to be read whole before it is
    // stored, or part of it would be left in the model.
    deliver(138, 55, Body().u8(200).i32(1029));
    EXPECT_EQ(errorBanners(138), 1u);
    EXPECT_TRUE(DifferentFruitModel::instance().getLueduoInfo().empty()) << "nothing of a broken list is kept";
    auto win = openMap();
    // A complete message after the broken ones is still handled, and the map opens as usual.
    warMap(0, 0, {});
    EXPECT_EQ(textOf(win->view.get(), "battleNum"), "--");
}

// A popup's centre is kept on the screen: past an edge it stands half its
// size inside; inside it stays where it was put.
TEST_F(WarModel, APopupsCentreIsClampedToTheScreen) {
    // The w and h passed in are already half the popup's size, so the allowed x runs from w to the
    // screen's width less w. With w at 100, an x of 20 becomes 100; the two axes are clamped
    // separately, as the corner case shows.
    const auto screen = engine::Director::instance().getWinSize();
    const float w = 100, h = 60;
    struct Case {
        const char* what;
        engine::Vec2 in, out;
    } cases[] = {
        {"inside", {300, 200}, {300, 200}},
        {"past the right edge", {screen.width - 10, 200}, {screen.width - w, 200}},
        {"left of half its width", {20, 200}, {w, 200}},
        {"past the top", {300, screen.height - 5}, {300, screen.height - h}},
        {"below half its height", {300, 10}, {300, h}},
        {"in a corner", {-50, -50}, {w, h}},
    };
    for (const auto& c : cases) EXPECT_EQ(_G_borderPosSet(c.in.x, c.in.y, w, h), c.out) << c.what;
}

// The touch point of a widget: its parent's origin on the screen plus the
// widget's place plus half its size.
TEST_F(WarModel, ATouchPointIsTheWidgetsCentreOverItsParentsOrigin) {
    auto parent = engine::Widget::create();
    parent->setPosition({200, 120});
    scene->addChild(parent);
    auto icon = engine::Widget::create();
    // With the anchor at the lower left corner the position is that corner, so half the size has
    // to be added to reach the centre: 200 + 30 + 40 = 270 across and 120 + 10 + 20 = 150 up.
    icon->setAnchorPoint({0, 0});
    icon->setContentSize({80, 40});
    icon->setPosition({30, 10});
    parent->addChild(icon);
    EXPECT_EQ(LingdiModel::getTouchPos(*icon), (engine::Vec2{200 + 30 + 40, 120 + 10 + 20}));
    // The parent was added to the fixture's scene, so it is taken out again once the point has
    // been checked.
    parent->removeFromParent();
}

// Tapping each spot of the map opens its popup to the icon's left, on the
// screen whole; the spot names on the map's own and target lines take the
// colour of the spot's level.
TEST_F(WarModel, TheSpotPopupOpensBesideTheTappedIconOnTheScreenAndNamesTakeTheirLevelsColour) {
    // The first half opens the popup from each configured spot, since those near an edge need the
    // clamp and others do not. The second half reads the colours of the two spot lines.
    auto win = openMap();
    ASSERT_NE(win, nullptr);
    warMap(0, 0, {});
    const auto screen = engine::Director::instance().getWinSize();
    for (const auto& [id, row] : LingdiConfig::getLingdiConf()) {
        SCOPED_TRACE(id);
        auto icon = engineUIHelper::findWidgetByName<engine::ImageView>(win->slotOf(id), "icon");
        ASSERT_NE(icon, nullptr);
        // The last spot's popup is closed first; otherwise find() could return it and hide a tap
        // that opened nothing.
        UIManager::instance().hide_window(winnames::lueduoWin);
        testsupport::tap(*icon);
        auto popup = LueduoWin::find();
        ASSERT_NE(popup, nullptr) << "a tap on the icon opens the spot popup";
        const auto size = popup->view->getContentSize();
        // Two opposite corners in world coordinates are enough to show that the whole popup is on
        // the screen; the half unit allows for rounding.
        const auto lo = popup->view->convertToWorldSpace({0, 0});
        const auto hi = popup->view->convertToWorldSpace({size.width, size.height});
        EXPECT_GE(lo.x, -0.5f);
        EXPECT_GE(lo.y, -0.5f);
        EXPECT_LE(hi.x, screen.width + 0.5f);
        EXPECT_LE(hi.y, screen.height + 0.5f);
        const auto centre = icon->convertToWorldSpace({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
        // Before the clamp, the popup's centre lies half its width left of the icon's centre, at
        // the same height. With a popup 300 wide and an icon at 200, that gives 50, which the
        // clamp raises to 150.
        const auto expected = _G_borderPosSet(centre.x - size.width / 2, centre.y, size.width / 2, size.height / 2);
        const auto placed = popup->view->convertToWorldSpace({size.width / 2, size.height / 2});
        EXPECT_NEAR(placed.x, expected.x, 1.0f);
        EXPECT_NEAR(placed.y, expected.y, 1.0f);
    }
    UIManager::instance().hide_window(winnames::lueduoWin);

    struct Colour {
        int spot;
        engine::Color3B colour;
    } colours[] = {{1028, {219, 125, 42}}, {1029, {0x26, 0x69, 0xA8}}, {1031, {0x2C, 0x86, 0x3F}}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.spot);
        ASSERT_TRUE(LingdiConfig::spot(c.spot));
        // The same spot is sent as own and as declared, so one message fills both lines and both
        // must take the same colour.
        warMap(static_cast<std::uint32_t>(c.spot), static_cast<std::uint32_t>(c.spot), {});
        for (const char* line : {"myLingdi", "targetLingdi"}) {
            auto text = win->seekWidgetByName<engine::Text>(line);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getTextColor().rgb(), c.colour) << line;
        }
    }
    // Callers have to handle the empty result and must not count on a colour for each level.
    EXPECT_EQ(LingdiModel::getColorByLv(4), std::nullopt) << "a level without a colour";
}

// The war countdown belongs to the model: closing the map leaves it
// running, its ticks then change nothing, a map opened again is filled by
// the next tick, and the reset stops it.
TEST_F(WarModel, TheWarCountdownOutlivesTheMapAndTheResetStopsIt) {
    // The countdown is started by the map message, but its life does not depend on the window. The
    // steps close the map, let time pass, open it again and then reset the model.
    auto win = openMap();
    ASSERT_NE(win, nullptr);
    warMap(1028, 1031, {{1028, "青云宗"}});
    ASSERT_TRUE(model().battleTimerRunning());
    auto shown = [](const std::shared_ptr<LingdiWin>& w) { return w->seekWidgetByName<engine::Text>("timeText")->getString(); };
    EXPECT_FALSE(shown(win).empty());
    UIManager::instance().hide_window(winnames::lingdiWin);
    ASSERT_EQ(LingdiWin::find(), nullptr);
    // Two seconds let the timer tick with no map open, so a tick has to cope with finding no
    // window.
    run(2.0f);
    EXPECT_TRUE(model().battleTimerRunning()) << "closing the map does not stop it";
    UIManager::instance().show_window(winnames::lingdiWin);
    auto again = LingdiWin::find();
    ASSERT_NE(again, nullptr);
    // The text is blanked by hand so that only a tick can fill it again; otherwise the text set on
    // opening would pass the check.
    again->seekWidgetByName<engine::Text>("timeText")->setString("");
    // Slightly more than a second is enough for one tick.
    run(1.1f);
    EXPECT_FALSE(shown(again).empty()) << "the model's next tick fills the new map";
    // The reset must leave neither of the model's two timers running, as they would go on ticking
    // after the session.
    model().fini();
    EXPECT_FALSE(model().battleTimerRunning());
    EXPECT_FALSE(model().yiguoTimerRunning());
}

}  // namespace
