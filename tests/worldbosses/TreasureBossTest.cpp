// The all-server events against the loopback game-server peer: the treasure
// boss's damage panel and boxes, the falling red bags of both kinds and the
// sky city's panel, with the requests as the server receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/activityex/view/AllmenTreasureWin.h"
#include "gamecore/systems/activityex/view/RedBag.h"
#include "gamecore/systems/activityex/view/SkyCityWin.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/net/NetPacket.h"
#include "native/time/Clock.h"
#include "tests/activity/ActivityTest.h"
#include "tests/support/DungeonEntry.h"

namespace {

using activitytest::Body;
using testsupport::SentFrame;

// Plays the server's side of the all-server events and checks what the client shows and sends
// back. The helpers build message bodies and push them in through send(); the handlers then change
// the ActivityExModel singleton and its windows, and capture holds the requests that went out. The
// tests therefore read three places: the model through ex(), the window through find() or text(),
// and the frames through sentOf(). Model and windows are process-wide, so SetUp and TearDown both
// reset the model. A panel has to be opened by a message or a scene entry before find() gives one.
class WorldBoss : public activitytest::Activity {
protected:
    void SetUp() override {
        Activity::SetUp();
        ex().fini();
        ex().init_proto_cc();
        ItemModel::instance().InitItemProtocol();
        ex().onBossActivityEnd();
        // Comes last so that requests sent while setting up don't count: the tests compare
        // sentOf() with exact frame lists.
        capture->clearSent();
    }
    void TearDown() override {
        // The scene is left and the windows are hidden before the base fixture goes down, as the
        // singletons outlive the test and would carry an open panel into the next one.
        testsupport::leaveToNoScene();
        ex().fini();
        UIManager::instance().hide_window(AllmenTreasureWin::kWindowName);
        UIManager::instance().hide_window(SkyCityWin::kWindowName);
        Activity::TearDown();
    }
    static ActivityExModel& ex() { return ActivityExModel::instance(); }
    void damage(std::int32_t v) { send(138, 3, Body().i32(v)); }
    // A count byte, then one state byte per box, starting with box 1. The count follows the
    // vector, so {2, 0} is a complete message about two boxes.
    void boxes(const std::vector<int>& states) {
        Body b;
        b.u8(static_cast<std::uint8_t>(states.size()));
        for (int s : states) b.u8(static_cast<std::uint8_t>(s));
        send(138, 2, b);
    }
    // The activity byte and a count, then an index and a state byte for each bag. The index
    // becomes the bag's key in blessingBags().
    void blessing(int activity, const std::vector<std::pair<int, int>>& rows) {
        Body b;
        b.u8(static_cast<std::uint8_t>(activity)).u8(static_cast<std::uint8_t>(rows.size()));
        for (auto [i, s] : rows) b.u8(static_cast<std::uint8_t>(i)).u8(static_cast<std::uint8_t>(s));
        send(138, 21, b);
    }
    // The whole bag (8, 4) of one stack, or one stack added (8, 2).
    void item(std::int64_t series, int id, int count, bool whole = false) {
        UserItem u;
        u.series = series;
        u.itemId = static_cast<std::uint16_t>(id);
        u.count = static_cast<std::uint16_t>(count);
        u.holes.assign(4, 0);
        native::NetPacket p;
        u.write_pack(p);
        if (whole) {
            send(8, 4, Body().u8(1).u8(1).u16(1).raw(p.data()));
        } else {
            send(8, 2, Body().raw(p.data()));
        }
    }
    // A missing window or widget reads as "?", so it fails as a plain mismatch and stays distinct
    // from a widget whose text is empty.
    static std::string text(const std::shared_ptr<GUIWindow>& w, const char* name) {
        auto t = w ? w->seekWidgetByName<engine::Text>(name) : nullptr;
        return t ? t->getString() : "?";
    }
};

TEST_F(WorldBoss, DamageOpensThePanelOnceAndFillsTheBar) {
    damage(800000);
    auto win = AllmenTreasureWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(138, 2), (std::vector<SentFrame>{{138, 2, {1}}})) << "the box states asked once";
    // 万 is ten thousand: 800000 of 1500000 reads 80万/150万, and 53.33 percent is cut to 53 by the
    // cast on the next check.
    EXPECT_EQ(win->barText(), "80万/150万");
    EXPECT_EQ(static_cast<int>(win->barPercent()), 53);
    EXPECT_TRUE(ex().isShowBossPanel());
    EXPECT_TRUE(MainPanel::find()->isHideRightTask) << "the task panel slid away";
    // Above the full scale, both the caption and the bar stop at 150万. The request count below
    // covers the whole test, so 1 means this second message asked for nothing.
    damage(2000000);
    EXPECT_EQ(capture->sentOf(138, 2).size(), 1u) << "an open panel only moves its bar";
    EXPECT_EQ(win->barText(), "150万/150万");
    EXPECT_FLOAT_EQ(win->barPercent(), 100.0f);
}

TEST_F(WorldBoss, BoxStatesLightGreyAndEmptyTheBoxes) {
    damage(10000);
    auto win = AllmenTreasureWin::find();
    ASSERT_NE(win, nullptr);
    // States go to boxes by position: 1 lights box 1, 0 gives box 2 the red picture, 2 gives box 3
    // the empty one.
    boxes({1, 0, 2});
    EXPECT_TRUE(win->boxLit(1));
    EXPECT_EQ(win->boxImage(2), DamageBoxWin::kRedBox);
    EXPECT_EQ(win->boxImage(3), DamageBoxWin::kEmptyBox);
    // Box 1 goes from lit to empty, so the light has to go out as the picture changes. Box 3 has
    // no entry here and keeps the picture of the first list.
    boxes({2, 0});
    EXPECT_FALSE(win->boxLit(1));
    EXPECT_EQ(win->boxImage(1), DamageBoxWin::kEmptyBox);
    EXPECT_EQ(win->boxImage(3), DamageBoxWin::kEmptyBox) << "a missing state leaves its box";
    // Box 2 still has the red picture from its last known state, 0.
    boxes({7, 7, 7});
    EXPECT_EQ(win->boxImage(2), DamageBoxWin::kRedBox) << "an unknown state changes nothing";
}

TEST_F(WorldBoss, AClaimGoesOutWhateverTheBoxState) {
    damage(10000);
    auto win = AllmenTreasureWin::find();
    boxes({0, 0, 0});
    // Selecting a box only opens its award view; the request leaves with onGetAward(). Its second
    // byte is the box number, and sending it closes the view.
    win->onBoxClick(2);
    EXPECT_TRUE(win->awardShown());
    EXPECT_EQ(text(win, "Text_award_title"), "80万伤害奖励");
    win->onGetAward();
    EXPECT_EQ(capture->sentOf(138, 5), (std::vector<SentFrame>{{138, 5, {1, 2}}}));
    EXPECT_FALSE(win->awardShown());
    // The selection stays on the earlier box 2 instead of being cleared.
    win->onBoxClick(9);
    EXPECT_EQ(win->selectedBox(), 2) << "a box outside the tiers picks nothing";
}

TEST_F(WorldBoss, TheEndCountdownStartsAtTenAndRestarts) {
    damage(10000);
    auto win = AllmenTreasureWin::find();
    // The byte in the message doesn't set the length: 77 here and 1 further down both start at 10.
    send(138, 6, Body().i8(77));
    EXPECT_TRUE(win->endShown());
    EXPECT_EQ(win->endText(), "10");
    pass(4.0f);
    EXPECT_EQ(win->endText(), "6");
    send(138, 6, Body().i8(1));
    EXPECT_EQ(win->endText(), "10") << "a second countdown restarts";
    // Ten seconds from the restart, not from the first start: 10 - 10 leaves "0" in the text as
    // the display hides.
    pass(10.0f);
    EXPECT_FALSE(win->endShown());
    EXPECT_EQ(win->endText(), "0");
}

TEST_F(WorldBoss, TheActivityEndHidesThePanelAndClearsTheMark) {
    damage(10000);
    ASSERT_NE(AllmenTreasureWin::find(), nullptr);
    // This row ends the event: the window goes, the panel mark is cleared and the task panel may
    // come back, while the model keeps its damage figure.
    stateList({{8, 3, now()}});
    EXPECT_EQ(AllmenTreasureWin::find(), nullptr);
    EXPECT_FALSE(ex().isShowBossPanel());
    EXPECT_FALSE(MainPanel::find()->isHideRightTask);
    EXPECT_EQ(ex().hurtValue(), 10000) << "the damage is kept";
}

TEST_F(WorldBoss, AZeroScaleGivesAnEmptyBar) {
    damage(10000);
    auto win = AllmenTreasureWin::find();
    // The value is capped at the scale, so 500000 of 0 reads as 0万, and the percentage has to be 0
    // rather than the result of a division by zero.
    win->setProgress(500000, 0);
    EXPECT_EQ(win->barText(), "0万/0万");
    EXPECT_FLOAT_EQ(win->barPercent(), 0.0f);
}

TEST_F(WorldBoss, BlessingBagsFallCountAndGoWithTheServer) {
    blessing(9, {{1, 1}, {2, 0}, {3, 1}});
    ASSERT_EQ(ex().blessingBags().size(), 3u);
    // No time has passed yet, so each bag is still at its start height with the full minute on its
    // label; the landing place is already chosen, with x between 120 and 770.
    for (const auto& [i, bag] : ex().blessingBags()) {
        EXPECT_EQ(bag->label(), "60秒");
        EXPECT_EQ(bag->view()->getPosition().y, RedBag::kStartY);
        EXPECT_GE(bag->landing().x, 120.0f);
        EXPECT_LE(bag->landing().x, 770.0f);
    }
    // Three seconds are enough for the fall, which ends exactly on the landing height.
    pass(3.0f);
    EXPECT_EQ(ex().blessingBags().at(1)->view()->getPosition().y, ex().blessingBags().at(1)->landing().y);
    // The click sends the activity and the bag's index but leaves the bag in place; the size of 3
    // checked after the next message still includes it.
    ex().blessingBags().at(2)->onClick();
    EXPECT_EQ(capture->sentOf(138, 21), (std::vector<SentFrame>{{138, 21, {9, 2}}})) << "a state of 0 still claims";
    // Activity, index, state: the first reply has state 1 and the second state 0, which removes
    // bag 1.
    send(138, 22, Body().i8(9).i8(1).i8(1));
    EXPECT_EQ(ex().blessingBags().size(), 3u) << "state 1 keeps the bag";
    send(138, 22, Body().i8(9).i8(1).i8(0));
    EXPECT_EQ(ex().blessingBags().count(1), 0u);
    // Bags 2 and 3 were still there, so a size of 1 shows that lists are not merged.
    blessing(9, {{5, 1}});
    EXPECT_EQ(ex().blessingBags().size(), 1u) << "a new list replaces the bags";
}

TEST_F(WorldBoss, BossBagsLiveAMinuteAndSurviveTheSceneChange) {
    blessing(9, {{1, 1}});
    // A boss bag comes alone, with its index as the whole body, and is kept apart from the
    // blessing bags.
    send(138, 1, Body().i8(4));
    ASSERT_EQ(ex().bossBags().size(), 1u);
    ex().bossBags().at(4)->onClick();
    EXPECT_EQ(capture->sentOf(138, 4), (std::vector<SentFrame>{{138, 4, {1, 4}}}));
    EXPECT_EQ(ex().bossBags().size(), 1u) << "the bag waits for the server";
    // The scene change clears the blessing bags; the boss bag stays and its minute runs on, 59 + 1
    // seconds to its end.
    testsupport::enterWorldScene(1001);
    TaskModel::instance().enterScene();
    EXPECT_TRUE(ex().blessingBags().empty());
    EXPECT_EQ(ex().bossBags().size(), 1u);
    pass(59.0f);
    EXPECT_EQ(ex().bossBags().at(4)->label(), "1秒");
    pass(1.0f);
    EXPECT_TRUE(ex().bossBags().empty());
    send(138, 1, Body().i8(6));
    // Incoming (138, 5) confirms a bag by index, although the client claims bags with (138, 4) and
    // uses an outgoing (138, 5) for the damage boxes.
    send(138, 5, Body().i32(6));
    EXPECT_TRUE(ex().bossBags().empty()) << "the claim confirmed";
    // Bag 6 is already gone, so a repeated confirmation has to cope with an index that isn't in
    // the map.
    send(138, 5, Body().i32(6));
}

TEST_F(WorldBoss, ABagUnderATakenIndexReplacesTheOlderOne) {
    send(138, 1, Body().i8(2));
    pass(30.0f);
    send(138, 1, Body().i8(2));
    ASSERT_EQ(ex().bossBags().size(), 1u);
    EXPECT_EQ(ex().bossBags().at(2)->label(), "60秒");
    // The bag's view is looked up by a tag equal to kZOrder. If the older view were still on the
    // root, the lookup could find that one instead.
    EXPECT_EQ(UIManager::instance().get_ui_root()->getChildByTag(RedBag::kZOrder).get(),
              static_cast<engine::Node*>(ex().bossBags().at(2)->view().get()))
        << "the older bag left the screen";
    // 30 + 31 seconds is past the older bag's minute, while the newer one has 29 left. An end that
    // went by index alone would remove the wrong bag.
    pass(31.0f);
    EXPECT_EQ(ex().bossBags().size(), 1u) << "the older bag's end leaves the newer one";
}

TEST_F(WorldBoss, BagsCatchUpAfterTheBackground) {
    // Must exist before the first bag, so that both bags take their start times from it. The clock
    // is moved here without pass().
    native::ScopedFakeClock clock;
    send(138, 1, Body().i8(1));
    clock.advance(40.0);
    blessing(9, {{3, 1}});
    clock.advance(10.0);
    clock.advance(25.0);
    // The time left comes from the clock: the blessing bag is 10 + 25 = 35 s old and shows 25, the
    // boss bag 40 + 10 + 25 = 75 s old and past its 60.
    ex().onEnterForeground();
    EXPECT_EQ(ex().blessingBags().at(3)->label(), "25秒") << "made 10 s before the 25 s away";
    EXPECT_TRUE(ex().bossBags().empty()) << "made 75 s before: gone";
}

TEST_F(WorldBoss, TheWayToTheBlessingScene) {
    // The hero already stands in the blessing scene, so this covers the case with no journey to
    // make.
    testsupport::enterWorldScene(ActivityExModel::kBlessingScene);
    EXPECT_TRUE(ex().gotoRedBag());
}

TEST_F(WorldBoss, TheSkyCityPanelFollowsTheFloorsAndTickets) {
    // Floor 1, with 2 silver and 1 gold boxes left, in that order. It arrives before the panel
    // exists, so the model has to keep it until the panel opens.
    send(183, 129, Body().u8(1).i32(600).u8(2).u8(1));
    item(901, 43006, 3, true);
    testsupport::enterScene(0, 1019);
    ex().enterScene();
    EXPECT_EQ(SkyCityWin::find(), nullptr) << "outside a dungeon nothing opens";
    testsupport::enterScene(40, 1008);
    ex().enterScene();
    auto win = SkyCityWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(win, "Text_floor"), "幻境1层");
    EXPECT_EQ(text(win, "Text_ticket_name"), "2层门票");
    EXPECT_EQ(text(win, "Text_ticket_count"), "3/5");
    EXPECT_EQ(text(win, "text_gold_box_num"), "金宝箱还能获得1个");
    EXPECT_EQ(text(win, "text_silver_box_num"), "银宝箱还能获得2个");
    // A second stack under another series: tickets are summed by item id, 3 + 1 = 4.
    item(902, 43006, 1);
    EXPECT_EQ(text(win, "Text_ticket_count"), "4/5") << "a bag change counts again";
    // Floor 5 is the last. The ticket line named the next floor's ticket before, so now it says
    // none is needed and the count is hidden.
    send(183, 129, Body().u8(5).i32(60).u8(0).u8(0));
    EXPECT_EQ(text(win, "Text_ticket_name"), "最高层，不需要门票了");
    EXPECT_EQ(text(win, "Text_floor"), "幻境5层");
    EXPECT_FALSE(win->seekWidgetByName("Text_ticket_count")->isVisible());
    send(183, 129, Body().u8(200).i32(60).u8(0).u8(0));
    EXPECT_EQ(text(win, "Text_floor"), "幻境5层") << "a floor outside the table picks no row past the last";
    testsupport::enterScene(0, 1001);
    ex().enterScene();
    EXPECT_EQ(SkyCityWin::find(), nullptr);
}

// The help of the sky-city panel reads the first section of activity 13's
// rulebook: its title over its text, inside the tips panel and clear of the
// close button; the close button hides it again.
TEST_F(WorldBoss, TheSkyCityHelpShowsTheFirstRuleSectionOfItsActivity) {
    // The login road closes its windows on the way into the game.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    testsupport::enterScene(40, 1008);
    ex().enterScene();
    auto win = SkyCityWin::find();
    ASSERT_NE(win, nullptr);
    auto tips = win->seekWidgetByName("Panel_tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->isVisible());
    auto help = win->seekWidgetByName("Button_qustion");
    ASSERT_NE(help, nullptr);
    // A real tap at the button's place, not a direct call: the first taker must be the help
    // button, which fails if another widget covers it.
    const auto takers = engine::tapAt(engine::tapPoint(*help));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front().get(), help.get())
        << "taken by " << (takers.front() ? takers.front()->getName() : std::string("-"));
    ASSERT_TRUE(tips->isVisible());

    // Activity 13's rules: one item, "规则简介", of two lines.
    EXPECT_EQ(text(win, "text_title"), "规则简介");
    EXPECT_EQ(text(win, "Text_award_title_0"), "");
    std::shared_ptr<engine::RichText> body;
    for (const auto& child : tips->getChildren()) {
        if (auto r = std::dynamic_pointer_cast<engine::RichText>(child)) body = r;
    }
    ASSERT_NE(body, nullptr) << "the rule text is on the tips panel";
    std::string shown;
    for (const auto& element : body->getElements()) {
        if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(element)) shown += t->getText();
    }
    // Line breaks are elements of their own: the words read in order, without their colour marks.
    EXPECT_EQ(shown, "击杀怪物可获得通往下一层的门票和钥匙，第5层的金宝箱需用钥匙开启。"
                     "活动时间：每天 16:00-16:30，开服第2天起。");
    // Lays the text out first, so that the bounding box has its real size.
    body->formatText();
    const auto box = body->getBoundingBox();
    const auto size = tips->getContentSize();
    EXPECT_GE(box.getMinX(), 0.0f);
    EXPECT_LE(box.getMaxX(), size.width) << "the text runs out of the panel";
    const auto close = win->seekWidgetByName("btn_close");
    ASSERT_NE(close, nullptr);
    // Y grows upwards: the text has to end above the close button's top edge and, in the next
    // check, below the title's bottom edge.
    EXPECT_GT(box.getMinY(), close->getBoundingBox().getMaxY()) << "the text lies over the close button";
    EXPECT_LT(box.getMaxY(), win->seekWidgetByName("text_title")->getBoundingBox().getMinY())
        << "the text lies over the title";

    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*close)).empty());
    EXPECT_FALSE(tips->isVisible());
}

TEST_F(WorldBoss, AShortListReadsAsEmpty) {
    // Both messages announce more entries than they carry: 3 states with one byte, then 4 bags
    // with a single index and no state. No bag may be made from the partial row.
    send(138, 2, Body().u8(3).u8(1));
    send(138, 21, Body().u8(9).u8(4).u8(1));
    EXPECT_TRUE(ex().blessingBags().empty());
}

}  // namespace
