// The children over the loopback game server: the child model's replies, gear and red dots, the children
// window's tabs and rearing page, the curse-seal page and the child trial with its in-trial window.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/config/ZhouYinConf.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/systems/bringup/view/BringUpClothesWin.h"
#include "gamecore/systems/bringup/view/BringUpFuBenWin.h"
#include "gamecore/systems/bringup/view/BringUpLayer.h"
#include "gamecore/systems/bringup/view/BringUpShiLianLayer.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/bringup/view/ZhouYinLayer.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/NetPacket.h"
#include "outside/StandInCalls.h"
#include "outside/yunyingtimemodel.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"
#include "tests/control/ControlTest.h"
#include "tests/support/TipReader.h"
#include "tests/support/BagItems.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// A worn or bag piece as the item record of the wire.
std::vector<std::uint8_t> pieceBytes(std::int64_t series, int itemId) {
    UserItem u;
    u.series = series;
    u.itemId = static_cast<std::uint16_t>(itemId);
    u.count = 1;
    // The record gets four holes of value 0 before it is written. The bytes come from UserItem's
    // own write_pack, so a test names just the series and the item id and the record's layout
    // isn't repeated here.
    u.holes.assign(4, 0);
    native::NetPacket p;
    u.write_pack(p);
    return p.data();
}

// The same piece as an object for testsupport::bagPage, where pieceBytes gives it as bytes for a
// reply. Equal ids with different series stand for two copies of one item.
std::shared_ptr<UserItem> pieceRecord(std::int64_t series, int itemId) {
    auto u = std::make_shared<UserItem>();
    u->series = series;
    u->itemId = static_cast<std::uint16_t>(itemId);
    u->count = 1;
    return u;
}

// The models and the UI manager behind these tests are singletons, so whatever one test leaves in
// them would reach the next. The fixture therefore empties them both before and after each test.
class BringUp : public controltest::ControlTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the scene handed to the UI manager below comes from
        // it. The layouts are registered before any test opens a window.
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/bring_up", "res/ui/csd/bring_up", "res/ui/csd/upstep",
                                   "res/ui/frame_res/csb/new_uieffect", "res/ui/frame_res/csb/uishow", "res/ui/childtehui"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        clear();
    }
    void TearDown() override {
        // The windows go before the models are emptied, so none is left drawing data that is being
        // cleared. The base tear-down comes last.
        UIManager::instance().reset();
        clear();
        ControlTest::TearDown();
    }
    // Called around each test, and also between the cases of a test that needs a fresh start. fini
    // doesn't forget everything: the trial's sums outlive it, as the sweep test shows.
    static void clear() {
        BringUpModel::instance().fini();
        ZhouYinModel::instance().fini();
        BringUpShiLianModel::instance().fini();
        ItemModel::instance().clear();
        CenterNotice::clearAll();
    }
    // The hero with the children (46) and curse-seal (47) features open or closed.
    void features(bool child, bool seal) {
        // The hero is created before openWords delivers a property for it.
        registry().create_player_avatar(4242);
        openWords(child, seal);
    }
    // Kept apart from features() so that a test can close a feature halfway through without
    // creating the hero again.
    void openWords(bool child, bool seal) {
        // The wire counts property rows from 0 while rowOf counts from 1, hence the minus one.
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "systemOpenH") - 1);
        // The word holds the features from 32 upwards, so feature n sits in bit n - 32. Feature 46
        // is bit 14 (16384) and 47 is bit 15 (32768); both open give 49152, both closed 0.
        const std::uint32_t word = (child ? 1u << (46 - 32) : 0u) | (seal ? 1u << (47 - 32) : 0u);
        deliver(0, 7, Body().u8(1).u8(row).u32(word));
    }
    // Delivers the child's whole state: adopt is 0 for no child, 1 for a son and 2 for a daughter,
    // and look 1000 is the plain child. The piece count goes in one byte ahead of the records.
    void childData(int adopt, int grade, int look, const std::vector<std::pair<std::int64_t, int>>& pieces = {}) {
        Body b;
        b.i32(adopt).i32(grade).i32(look).u8(static_cast<std::uint8_t>(pieces.size()));
        for (const auto& [series, id] : pieces) b.raw(pieceBytes(series, id));
        deliver(188, 1, b.bytes());
    }
    std::vector<SentFrame> sent(int sys) { return capture->sentOf(sys); }
    static std::shared_ptr<BringUpWin> openWin() {
        return std::dynamic_pointer_cast<BringUpWin>(UIManager::instance().showWindow(BringUpWin::kWindowName));
    }
    static BringUpModel& model() { return BringUpModel::instance(); }
    static std::string textOf(MarryPage& page, const char* name) { return page.widget<engine::Text>(name)->getString(); }
};

TEST_F(BringUp, ChildDataFillsTheSlotsByTypeAndDrawsTheRearingPage) {
    features(true, true);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    auto* page = dynamic_cast<BringUpLayer*>(win->layer(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(188), (std::vector<SentFrame>{{188, 1, {}}, {188, 61, {}}})) << "the page asks at once";
    // The pieces come as 9001, then 9000. They are filed by type, not by order of arrival, so 9001
    // lands under 71 and 9000 under 70, and type 72 has no entry at all.
    childData(1, 7, 1000, {{901, 9001}, {902, 9000}});
    ASSERT_TRUE(model().getEquipItemList());
    EXPECT_EQ(model().getEquipItemList()->at(71)->series, 901);
    EXPECT_EQ(model().getEquipItemList()->at(70)->series, 902);
    EXPECT_EQ(model().getEquipItemList()->count(72), 0u);
    EXPECT_EQ(page->drawnGrade(), 7);
    EXPECT_TRUE(page->widget("panel_child")->isVisible());
    EXPECT_FALSE(page->widget("panel_no_child")->isVisible());
    // The fight value is the equipment refresh's: stage plus both worn pieces.
    const long long stage = ItemModel::countFightValue(BringUpConfig::getStageConfByGrade(7)->attrs);
    // The comparison is strict: a value equal to the stage's share would mean that the worn pieces
    // weren't added.
    EXPECT_GT(std::stoll(textOf(*page, "AtlasLabel_4")), stage);
}

// A slot shows nothing while its type is not worn, yet a tap where it stands
// says so; a worn piece's slot opens the piece's tip.
TEST_F(BringUp, ATapOnAnEmptyGearSlotSaysNoneIsOwnedOnBothPages) {
    struct Case {
        const char* page;
        int tab;
        int sys;
        std::vector<std::uint8_t> data;  // one piece worn in slot 1
    };
    // Each row holds the opening reply of its page with a single piece in slot 1. The two replies
    // differ in their leading numbers, so they are written out here instead of going through
    // childData.
    const std::vector<Case> cases = {
        {"rearing", 1, 188, Body().i32(1).i32(7).i32(1000).u8(1).raw(pieceBytes(902, 9000)).bytes()},
        {"curse seal", 3, 190, Body().i32(7).i32(2).u8(1).raw(pieceBytes(31, 9500)).bytes()},
    };
    // The piece's tip is built from the bag's layouts, which the common set-up doesn't register.
    useShippedLayouts("res/ui/bag");
    useShippedLayouts("res/ui/csd/bag");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        features(true, true);
        auto win = openWin();
        ASSERT_NE(win, nullptr);
        if (c.tab != 1) win->menuClick(c.tab);
        auto* page = dynamic_cast<MarryPage*>(win->getCurrentLayer());
        ASSERT_NE(page, nullptr);
        deliver(static_cast<std::uint8_t>(c.sys), 1, c.data);
        run(kFrame);
        // Touches the screen at the middle of the slot's background instead of calling the slot
        // itself. An empty slot is hidden, so what is tested is that something at that place still
        // takes the touch.
        auto tapSlot = [&](int i) {
            auto bg = page->widget(fmt::format("equipBg_{}", i));
            const auto size = bg->getContentSize();
            const engine::Vec2 at = bg->convertToWorldSpace({size.width / 2, size.height / 2});
            backend.input().touchBegan(1, at);
            backend.input().touchEnded(1, at);
            run(kFrame);
        };
        // Notices raised while the page was opening are dropped, so the one found below comes from
        // the tap on slot 3.
        CenterNotice::clearAll();
        tapSlot(3);
        const auto shown = CenterNotice::shown();
        EXPECT_NE(std::find(shown.begin(), shown.end(), "暂未获得该装备"), shown.end());
        EXPECT_FALSE(testsupport::shownTip());
        tapSlot(1);
        const auto tip = testsupport::shownTip();
        ASSERT_TRUE(tip) << "the worn piece's tip";
        EXPECT_EQ(tip->series, c.sys == 188 ? 902 : 31);
        testsupport::closeTips();
        // The next case needs a new window and empty models, so the reset done around each test is
        // repeated here.
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        clear();
    }
}

TEST_F(BringUp, ShownGradeDigitsAndStars) {
    features(true, false);
    auto win = openWin();
    auto* page = dynamic_cast<BringUpLayer*>(win->layer(1));
    ASSERT_NE(page, nullptr);
    struct Case {
        int grade;
        int shown;
        int stars;
    };
    // Grades 24.. are age 2 period 1 (shown 5); 60.. age 3 period 3 (shown 11).
    for (const Case c : {Case{6, 1, 5}, Case{7, 2, 0}, Case{24, 5, 5}, Case{60, 11, 5}}) {
        // Grade 6 is shown grade 1 with all five stars lit, and grade 7 opens shown grade 2 with
        // none. The same open page is redrawn for each case.
        SCOPED_TRACE(c.grade);
        childData(1, c.grade, 1000);
        EXPECT_EQ(BringUpConfig::getShowGrade(c.grade), c.shown);
        EXPECT_EQ(page->litStars(), c.stars);
        // A shown grade below 10 has its one digit in image_age_2, and image_age_3 is hidden. From
        // 10 on image_age_2 holds the first digit and image_age_3 the second, both moved left by
        // 10: to 100 and 130.
        auto tens = page->widget("image_age_2");
        auto units = page->widget("image_age_3");
        EXPECT_EQ(units->isVisible(), c.shown >= 10);
        if (c.shown >= 10) {
            EXPECT_FLOAT_EQ(units->getPositionX(), 140 - 10) << "two digits stand 10 px left";
            EXPECT_FLOAT_EQ(tens->getPositionX(), 110 - 10);
        } else {
            EXPECT_FLOAT_EQ(tens->getPositionX(), 110);
        }
    }
}

TEST_F(BringUp, BetterEquipmentSearchTiesAndNeededGrade) {
    features(true, false);
    childData(1, 10, 1000, {{1, 9000}});
    // 9000 is worn in slot 70; 9003 (grade 7) beats it twice in the bag, 9004 (slot 71) needs grade 40.
    testsupport::bagPage({pieceRecord(11, 9003), pieceRecord(12, 9003), pieceRecord(13, 9004)});
    // The result maps a slot type to the best bag piece for it. Pieces 11 and 12 are equal, so the
    // earlier one must keep its place. Slot 71 has nothing worn, yet piece 13 isn't offered, as
    // the child is at grade 10 and it needs 40.
    const auto& better = model().searchEquip();
    ASSERT_EQ(better.count(70), 1u);
    EXPECT_EQ(better.at(70)->series, 11) << "the first of two equal pieces";
    EXPECT_EQ(better.count(71), 0u) << "a piece needing a higher grade is never proposed";
    testsupport::bagPage({pieceRecord(14, 9000)});
    EXPECT_TRUE(model().searchEquip().empty()) << "a piece equal to the worn one is not proposed";
}

TEST_F(BringUp, ItemChangesLightNoFlagWithTheFeatureClosedOrNoChild) {
    features(true, false);
    // The material stays in the bag for the whole test, so each change of the flag comes from the
    // child's state or the feature, not from the count.
    testsupport::holdItems(38067, 5);
    childData(0, 3, 1000);
    model().checkItemChange();
    EXPECT_FALSE(model().getAdvancedRedPoint()) << "no child";
    childData(1, 3, 1000);
    model().checkItemChange();
    EXPECT_EQ(model().getAdvancedRedPoint(), true);
    EXPECT_TRUE(model().getBringUpRedPoint());
    // At the top grade there is nothing left to advance to, so the flag goes out although the
    // material is still held.
    childData(1, BringUpConfig::getMaxStage(), 1000);
    model().checkItemChange();
    EXPECT_EQ(model().getAdvancedRedPoint(), false) << "the top grade";
    // This is the child and material that lit the flag before, but the feature closes ahead of the
    // check. The check then leaves the flag alone, and the false from the top grade remains.
    childData(1, 3, 1000);
    openWords(false, false);
    model().checkItemChange();
    EXPECT_EQ(model().getAdvancedRedPoint(), false) << "feature 46 closed: the flag stays as it was";
}

TEST_F(BringUp, TheSkillCastIsByteExactAndPutOnsInReverseOrderFileTheirOwnPieces) {
    features(true, false);
    forget();
    // 2^53 + 7 is an odd number above 2^53, which a double can't hold; passing through one would
    // change the handle. The byte comparison below shows that all 64 bits arrive.
    const std::int64_t handle = (std::int64_t{1} << 53) + 7;
    model().requestUseSkill(502, handle, 300, 200, 0);
    EXPECT_EQ(sent(188), (std::vector<SentFrame>{{188, 25, Body().u16(502).i64(handle).u16(300).u16(200).u8(0).bytes()}}));
    childData(1, 10, 1000);
    testsupport::bagPage({pieceRecord(21, 9003), pieceRecord(22, 9001)});
    // Both requests are under way when the replies come back in the opposite order, 22 before 21.
    // Each reply has to be matched by its series; taking the latest request, or the oldest, would
    // file the wrong piece.
    model().requestTakeOnEquip(21);
    model().requestTakeOnEquip(22);
    deliver(188, 33, Body().u64(22).bytes());
    deliver(188, 33, Body().u64(21).bytes());
    ASSERT_TRUE(model().getEquipItemList());
    EXPECT_EQ(model().getEquipItemList()->at(70)->series, 21);
    EXPECT_EQ(model().getEquipItemList()->at(71)->series, 22);
    deliver(188, 34, Body().u64(21).bytes());
    // The take-off names piece 21, which is filed under type 70, so that entry must disappear.
    EXPECT_EQ(model().getEquipItemList()->count(70), 0u);
}

TEST_F(BringUp, Link89BuildsTheRearingPageThenShowsTheSealTab) {
    features(true, true);
    forget();
    HyperLink::gotoLink(HyperLinkIds::ZhouYin);
    auto win = std::dynamic_pointer_cast<BringUpWin>(UIManager::instance().find_window(BringUpWin::kWindowName));
    ASSERT_NE(win, nullptr);
    // The link ends on the seal tab, yet the rearing page exists as well, because the window
    // builds it first on opening. That is why its two requests, 1 and 61, lead the frames below.
    EXPECT_NE(win->layer(1), nullptr);
    EXPECT_EQ(win->currentIndex(), 3);
    EXPECT_NE(dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer()), nullptr);
    const auto frames = sent(188);
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].sub, 1);
    EXPECT_EQ(frames[1].sub, 61);
}

TEST_F(BringUp, ClosedTabsToastAndKeepTheShownTab) {
    features(false, false);
    auto win = openWin();
    // Both taps are refused, each with its own notice. The index is read after the second, so
    // neither refusal may have moved the window off tab 1.
    win->menuClick(2);
    win->menuClick(3);
    EXPECT_EQ(win->currentIndex(), 1);
    const auto shown = CenterNotice::shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "尚未开启"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "拥有子女后开启"), shown.end());
}

TEST_F(BringUp, AdoptionAtTheBondGradeOrForGold) {
    features(true, false);
    auto win = openWin();
    auto* page = dynamic_cast<BringUpLayer*>(win->layer(1));
    // Opening the page has already sent its two requests; they are dropped so that the check below
    // sees nothing but what the adoption sends.
    forget();
    // No partner: bond grade 0, below 3: the paid offer.
    page->clickAdopt(2);
    EXPECT_TRUE(sent(188).empty()) << "the popup asks first";
}

TEST_F(BringUp, AutomaticAdvanceEveryFourTenthsUntilStateTwoOrAGradeUp) {
    features(true, true);
    auto win = openWin();
    auto* page = dynamic_cast<BringUpLayer*>(win->layer(1));
    childData(1, 3, 1000);
    // The hero holds no material in this test, so automatic buying is switched on before the
    // automatic advance starts.
    page->clickAutoBuy();
    forget();
    page->clickAutoBringUp();
    EXPECT_TRUE(page->isAutoBringUp());
    run(0.3f);
    EXPECT_TRUE(sent(188).empty()) << "the first advance comes 0.4 s after the click";
    // The clock stands at 0.45 s, past the first beat at 0.4. The next run takes it to 0.85, past
    // the second at 0.8, which makes two frames in all.
    run(0.15f);
    EXPECT_EQ(sent(188), (std::vector<SentFrame>{{188, 62, Body().i8(1).bytes()}}));
    run(0.4f);
    EXPECT_EQ(sent(188).size(), 2u);
    // The reply starts with the state and ends with the grade. Grade 3 is what the child already
    // has, so the run goes on; the next reply says 4 and ends it.
    deliver(188, 62, Body().i8(1).i32(20).i32(10).i32(3).bytes());
    EXPECT_TRUE(page->isAutoBringUp()) << "state 1 with the same grade keeps it";
    deliver(188, 62, Body().i8(1).i32(0).i32(10).i32(4).bytes());
    EXPECT_FALSE(page->isAutoBringUp()) << "a grade-up stops it";
    // Started again because the grade-up ended the run. The reply repeats grade 4, which the child
    // now has, so state 2 alone can be what stops it this time.
    page->clickAutoBringUp();
    deliver(188, 62, Body().i8(2).i32(0).i32(0).i32(4).bytes());
    EXPECT_FALSE(page->isAutoBringUp()) << "state 2 stops it";
    page->clickAutoBringUp();
    win->menuClick(3);
    EXPECT_FALSE(page->isAutoBringUp()) << "hiding the tab stops it";
}

TEST_F(BringUp, SealGradeSevenShowsTierTwoAndTheCountdownStartsAtOnce) {
    features(true, true);
    auto win = openWin();
    win->menuClick(3);
    auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer());
    ASSERT_NE(seal, nullptr);
    // Seal grade 7 belongs to tier 2, which the page writes as 二 over 阶.
    deliver(190, 1, Body().i32(7).i32(2).u8(0).bytes());
    EXPECT_EQ(textOf(*seal, "stageNum"), "二\n阶");
    EXPECT_EQ(textOf(*seal, "text_select_name"), "建木");
    // The bar is given 5 seconds but reads 4 at once, because the first second is taken off when
    // the countdown starts. The next beat, one second later, brings it to 3.
    deliver(190, 35, Body().i32(5).i32(30).i32(0).i32(0).u8(0).bytes());
    EXPECT_EQ(textOf(*seal, "blessEmptyLabel"), "清空倒计时:00:00:04");
    run(1.05f);
    EXPECT_EQ(textOf(*seal, "blessEmptyLabel"), "清空倒计时:00:00:03");
    seal->clickAutoBuy();
    seal->clickAutoUp();
    deliver(190, 36, Body().i8(0).i32(40).i32(0).i32(10).i32(0).i32(0).i32(0).bytes());
    EXPECT_TRUE(seal->isAutoUp()) << "state 0 keeps automatic advancing";
    // State 1 ends the run on this page. That differs from the rearing page, where state 1 with an
    // unchanged grade lets it go on.
    deliver(190, 36, Body().i8(1).i32(0).i32(0).i32(10).i32(0).i32(0).i32(0).bytes());
    EXPECT_FALSE(seal->isAutoUp());
    seal->clickAutoUp();
    deliver(190, 36, Body().i8(2).i32(0).i32(0).i32(10).i32(0).i32(0).i32(0).bytes());
    EXPECT_FALSE(seal->isAutoUp());
}

TEST_F(BringUp, TrialSweepAndTheStarCountdown) {
    features(true, false);
    auto win = openWin();
    win->menuClick(2);
    auto* trial = dynamic_cast<BringUpShiLianLayer*>(win->getCurrentLayer());
    ASSERT_NE(trial, nullptr);
    deliver(20, 84, Body().u8(2).u8(1).u8(1).u8(3).u8(1).u8(2).u8(0).u8(0).u8(0).bytes());
    EXPECT_EQ(BringUpShiLianModel::getShiLianResetCishu(), 1);
    EXPECT_EQ(BringUpShiLianModel::getShiLianCishu(), 1);
    EXPECT_EQ(BringUpShiLianModel::getMaxShiLianCishu(), 4);
    EXPECT_EQ(trial->widget<engine::Button>("Button_enter")->getTitleText(), "一键通关");
    forget();
    // With the title at 一键通关 the button sends the sweep, 85, and not an ordinary entry into the
    // trial.
    trial->clickEnter();
    EXPECT_EQ(sent(20), (std::vector<SentFrame>{{20, 85, Body().u8(1).bytes()}}));
    // A run of row 1 (300 s) that started 250 s ago.
    const auto now = static_cast<std::int32_t>(GameModel::instance().getServerTimeStamp());
    Body start;
    // The start frame names trial 65 and its two targets, each with two numbers and a name, and
    // closes with the start time. The first target stands at 10 of 10 and is done, so the window
    // shows the second: 2/2 and 打败淘气.
    start.u8(65).u8(2).i32(10).i32(10).str("玩性").i32(0).i32(1).str("淘气").i32(now - 250);
    deliver(20, 88, start.bytes());
    auto fb = std::dynamic_pointer_cast<BringUpFuBenWin>(
        UIManager::instance().find_window(BringUpFuBenWin::kWindowName));
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->requiredWidget<engine::Text>("Text_boshu")->getString(), "2/2");
    EXPECT_EQ(fb->requiredWidget<engine::Text>("Text_npc_hp")->getString(), "打败淘气");
    run(1.05f);
    // 250 of the 300 seconds were gone at the start, leaving 50. A little over one second later
    // the window reads 00:49.
    EXPECT_EQ(fb->requiredWidget<engine::Text>("text_fuben_time")->getString(), "00:49");
    // The models are emptied while the sums are still wanted: they are read through static
    // functions and must not fall back to zero with the rest.
    BringUpShiLianModel::instance().fini();
    EXPECT_EQ(BringUpShiLianModel::getShiLianResetCishu(), 1) << "the sums survive the reset";
}

TEST_F(BringUp, TheChildOfferFollowsTheGradeOnlyWithAChildOrAnAdvance) {
    features(true, false);
    const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
    // The offer's feature opens by the hero's level, so the level is raised first, and the next
    // check makes sure that the feature is open before the offer is tested.
    deliver(0, 7, Body().u8(1).u8(row).i32(120));
    ASSERT_TRUE(GameSysModel::instance().isSysEnabled(SystemIDS::siZiNvTeHui));
    const double now = GameModel::instance().getServerTimeStamp();
    // The activity has to be running for its window: it began 10 seconds ago and has an hour left.
    yunyingtimemodel::instance().setRunning(BringUpModel::kOfferActId, true, 1, now + 3600, now - 10);
    auto offer = UIManager::instance().showWindowAs<ChildTeHuiBaseWin>(ChildTeHuiBaseWin::kWindowName, 90);
    ASSERT_TRUE(offer);
    // Opening the window may already redraw the grade, so the count is taken here and the checks
    // look at the increase alone: 0 without a child, 1 after the child's data, 2 after the
    // advance.
    const int before = offer->gradeRedraws();
    const auto offerNotes = [&] { return offer->gradeRedraws() - before; };
    childData(0, 0, 1000);
    EXPECT_EQ(offerNotes(), 0) << "no child: the offer is not redrawn";
    childData(1, 7, 1000);
    EXPECT_EQ(offerNotes(), 1);
    deliver(188, 62, Body().i8(1).i32(0).i32(10).i32(8).bytes());
    EXPECT_EQ(offerNotes(), 2) << "an advance redraws it whatever the adoption";
    // clear() doesn't cover this model, so the running activity is taken back here before it can
    // reach another test.
    yunyingtimemodel::instance().reset();
}

TEST_F(BringUp, ATrialStartWithoutAnEnterOpensTheWindowAndAnUnknownTrialResultStillShows) {
    features(true, false);
    // Makes sure that the window isn't open yet, so finding it later proves that the start frame
    // opened it.
    ASSERT_EQ(UIManager::instance().find_window(BringUpFuBenWin::kWindowName), nullptr);
    Body start;
    // The one target asks for 0 and so is done from the start. No target is left to be the current
    // one, which is why getCurrenData gives null below.
    start.u8(65).u8(1).i32(0).i32(0).str("玩性").i32(0);
    deliver(20, 88, start.bytes());
    auto fb = std::dynamic_pointer_cast<BringUpFuBenWin>(UIManager::instance().find_window(BringUpFuBenWin::kWindowName));
    ASSERT_NE(fb, nullptr) << "every start leaves the in-trial window open";
    EXPECT_EQ(BringUpShiLianModel::instance().getCurrenData(), nullptr) << "a target of 0 is done";
    // The run has a single target, so progress for number 9 matches none. The reply has to be read
    // and ignored without raising an error banner.
    deliver(20, 89, Body().u8(9).i32(3).bytes());
    EXPECT_EQ(errorBanners(20), 0u) << "progress of a target that does not exist changes nothing";
    deliver(20, 90, Body().u8(77).u8(0).u8(0).bytes());
    EXPECT_EQ(errorBanners(20), 0u) << "a result of a trial without a row is shown without rewards";
}

TEST_F(BringUp, TakeOffOfAPieceNotWornLeavesTheSealGear) {
    features(true, true);
    deliver(190, 1, Body().i32(7).i32(2).u8(1).raw(pieceBytes(31, 9500)).bytes());
    ASSERT_TRUE(ZhouYinModel::instance().getEquipItemList());
    // Series 99 is worn nowhere, so the list must keep its one piece. The second take-off names
    // series 31 and leaves an empty list, not a missing one.
    deliver(190, 19, Body().u64(99).bytes());
    EXPECT_EQ(ZhouYinModel::instance().getEquipItemList()->size(), 1u);
    deliver(190, 19, Body().u64(31).bytes());
    EXPECT_TRUE(ZhouYinModel::instance().getEquipItemList()->empty());
    EXPECT_EQ(ZhouYinConf::tierOf(7), 2);
    EXPECT_EQ(ZhouYinConf::sealOf(10), 5);
}

// The looks window reached by the rearing page's looks button: the look's
// body is the look id for a son and the id + 1000 for a daughter; a look not
// activated shows its material with the red dots only while the material is
// at hand; an activated look puts on, and on the worn look the button reads
// "取消幻化" and takes it off (back to 1000).
TEST_F(BringUp, TheLooksWindowShowsTheChildsBodyItsMaterialDotsAndTakesTheWornLookOff) {
    // The row is read from the shipped table, and the material's id and count further down come
    // from it, so the test follows the table instead of repeating its numbers.
    const auto* look = BringUpConfig::getClothesConfByModelId(1001);
    ASSERT_NE(look, nullptr) << "the shipped look 小小忍者";
    struct Case {
        int adopt;
        const char* body;
    } cases[] = {{1, "/1001/"}, {2, "/2001/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adopt);
        // Both windows are closed first, so the second pass builds them anew for the daughter
        // instead of finding the son's figure.
        UIManager::instance().hide_window(BringUpClothesWin::kWindowName);
        UIManager::instance().hide_window(BringUpWin::kWindowName);
        features(true, true);
        childData(c.adopt, 1, 1000);
        auto win = openWin();
        ASSERT_NE(win, nullptr);
        auto* page = dynamic_cast<BringUpLayer*>(win->layer(1));
        ASSERT_NE(page, nullptr);
        testsupport::tap(*page->widget("btn_clothes"));
        auto looks = std::dynamic_pointer_cast<BringUpClothesWin>(
            UIManager::instance().find_window(BringUpClothesWin::kWindowName));
        ASSERT_NE(looks, nullptr);
        EXPECT_EQ(sent(188).back(), (SentFrame{188, 69, {}})) << "the activated looks asked for";
        auto avatar = looks->seekWidgetByName("avatarBg");
        ASSERT_EQ(avatar->getChildren().size(), 1u);
        auto figure = std::dynamic_pointer_cast<ShowModelNode>(avatar->getChildren().front());
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->getPart(ShowModelNode::Part::Body), nullptr);
        // The body's file path is searched for the id between slashes, so 1001 can't match inside
        // a longer number. The daughter's body is 1001 + 1000 = 2001.
        EXPECT_NE(figure->getPart(ShowModelNode::Part::Body)->getFilePath().find(c.body), std::string::npos)
            << figure->getPart(ShowModelNode::Part::Body)->getFilePath();
    }
    // Picks up the window left open by the last pass, so everything from here on runs with the
    // daughter.
    auto looks = std::dynamic_pointer_cast<BringUpClothesWin>(
        UIManager::instance().find_window(BringUpClothesWin::kWindowName));
    auto shown = [&](const char* name) { return looks->seekWidgetByName(name)->isVisible(); };
    auto active = looks->seekWidgetByName("activeBtn");
    auto item = looks->seekWidgetByName<engine::ListView>("tabList")->getItems().front();
    EXPECT_FALSE(shown("changeBtn")) << "not activated: no put-on button";
    EXPECT_TRUE(shown("panel_consume"));
    EXPECT_FALSE(active->getNoticeVisibleState()) << "no material at hand";
    EXPECT_FALSE(item->getNoticeVisibleState());

    // The material arrives; the window follows only the model's replies.
    testsupport::holdItems(look->needItem, look->needItemCount);
    // An empty list of activated looks changes nothing about the look itself; the reply is there
    // to make the window draw again, now with the material in the bag.
    deliver(188, 69, Body().u8(0).bytes());
    EXPECT_TRUE(item->getNoticeVisibleState()) << "the item's dot with the material at hand";
    forget();
    testsupport::tap(*active);
    EXPECT_EQ(sent(188).back(), (SentFrame{188, 70, Body().i32(1001).bytes()}));

    // The reply names the look and then 0, and with 0 the window shows panel_forever in place of
    // the material panel. The material is still in the bag, so the dot goes out because the look
    // is activated.
    deliver(188, 70, Body().i32(1001).i32(0).bytes());
    EXPECT_TRUE(shown("changeBtn"));
    EXPECT_TRUE(shown("panel_forever"));
    EXPECT_FALSE(shown("panel_consume"));
    EXPECT_FALSE(item->getNoticeVisibleState()) << "no dot on an activated look";
    auto change = looks->seekWidgetByName<engine::Button>("changeBtn");
    EXPECT_EQ(change->getTitleText(), "幻化");
    testsupport::tap(*change);
    EXPECT_EQ(sent(188).back(), (SentFrame{188, 31, Body().i32(1001).bytes()}));
    // The title is read again after the server's reply, which is what makes look 1001 the worn
    // one.
    deliver(188, 31, Body().i32(1001).bytes());
    EXPECT_EQ(change->getTitleText(), "取消幻化");
    testsupport::tap(*change);
    // Taking a look off has no message of its own: it is the same request, 31, naming look 1000.
    EXPECT_EQ(sent(188).back(), (SentFrame{188, 31, Body().i32(1000).bytes()})) << "back to the plain child";
}

}  // namespace

namespace {

// The visible texts under a node.
void textsUnder(engine::Node& node, std::vector<std::string>& out) {
    // A hidden node ends the walk for everything below it, so a text that is visible itself but
    // sits in a hidden panel isn't collected.
    if (!node.isVisible()) return;
    if (auto* t = dynamic_cast<engine::Text*>(&node)) out.push_back(t->getString());
    for (const auto& c : node.getChildren()) textsUnder(*c, out);
}

// Taps the screen at the widget's place and tells whether anything took the tap. True doesn't mean
// that w itself did: a window lying over it may have taken it instead.
bool tapThrough(engine::Widget& w) { return !engine::tapAt(engine::tapPoint(w)).empty(); }

}  // namespace

// The seal page's "?" beside the blessing bar opens the blessing explanation,
// a window of a component outside the client: it says 系统未开启 over the
// children window and goes like any window, by its close button or by the
// back key, before the children window under it.
TEST_F(BringUp, TheBlessingExplanationSaysTheSystemIsClosedAndGoesLikeAnyWindow) {
    features(true, true);
    childData(1, 3, 0);
    auto& ui = UIManager::instance();
    // The round is played twice, once closing the explanation by its own button and once by the
    // back key. Each round ends with the children window closed, so the next opens it afresh.
    for (const bool byItsOwnButton : {true, false}) {
        auto win = openWin();
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(tapThrough(*win->seekWidgetByName("btn_zhouyin")));
        auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer());
        ASSERT_NE(seal, nullptr);
        ASSERT_TRUE(tapThrough(*seal->widget("shuomingBlessBtn")));
        auto explain = ui.find_window(winnames::BlessExplainWin);
        ASSERT_NE(explain, nullptr) << byItsOwnButton;
        std::vector<std::string> texts;
        textsUnder(*explain->windowView, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "系统未开启"), texts.end());
        // The children window's close button lies under it and takes no tap.
        tapThrough(*win->seekWidgetByName("btn_close"));
        // The explanation covers the close button, so the tap on it must not reach the children
        // window. Its result is left unchecked because the window on top may take it.
        EXPECT_NE(ui.find_window(BringUpWin::kWindowName), nullptr);
        if (byItsOwnButton) {
            auto close = engineUIHelper::seekWidgetByName(explain->windowView.get(), "Button_close");
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(tapThrough(*close));
        } else {
            // The key goes to SceneState as a real key press would, and it must close the topmost
            // window and no more.
            SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
        }
        EXPECT_EQ(ui.find_window(winnames::BlessExplainWin), nullptr) << byItsOwnButton;
        ASSERT_NE(ui.find_window(BringUpWin::kWindowName), nullptr) << "the children window stays";
        // The same close button now works, which shows that the earlier tap failed because the
        // explanation lay over it.
        ASSERT_TRUE(tapThrough(*win->seekWidgetByName("btn_close")));
        EXPECT_EQ(ui.find_window(BringUpWin::kWindowName), nullptr);
    }
}
