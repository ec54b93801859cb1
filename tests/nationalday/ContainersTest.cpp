// The national-day container (its tabs by stored times with a start up to
// 3 s ahead, its own HUD button) and the act-type containers (the flower
// container's act type, caption and icon, the menu rebuilt by a record, the
// group container "520").
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "native/time/Clock.h"
#include "gamecore/systems/loginyouli/view/loginyouli_csb.h"
#include "gamecore/systems/guoQingActivity/model/WorldCupModel.h"
#include "tests/nationalday/NationalDayTest.h"

namespace nationaltest {
namespace {

// The tests set a start and an end in seconds from now for a record id through nationalTimes, then
// ask guoqing() which rows are open. The ids used here open fixed rows: 60 opens row 1, 54 row 2,
// 53 row 3 and 57 row 4.
class NationalDay : public NationalDayTest {};

TEST_F(NationalDay, AStartThreeSecondsAheadIsOpenFourIsNotAndTheEndSecondIsOpen) {
    nationalTimes(60, 3, kDay);
    nationalTimes(54, 4, kDay);
    nationalTimes(53, -kDay, 0);
    std::vector<int> ids;
    for (const auto& r : guoqing().checkOpenMenu()) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3})) << "row 1 starts in 3 s, row 2 in 4 s, row 3 ends now";
    // Moving on by 1.5 s brings row 2's start from 4 s ahead to 2.5 s, inside the 3 s lead, and
    // puts row 3's end in the past. Row 1, now 1.5 s from its start, stays open through both
    // checks.
    run(1.5f);
    ids.clear();
    for (const auto& r : guoqing().checkOpenMenu()) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2})) << "row 3 closes once its end has passed";
}

TEST_F(NationalDay, ASmashRecordOfTheFlowerContainerStillOpensRowFour) {
    // The last argument gives the record index 14, one of the flower container's act types. Row 4
    // must open by the id alone, whatever the index.
    nationalTimes(57, -60, kDay, 14);
    ASSERT_EQ(guoqing().checkOpenMenu().size(), 1u);
    EXPECT_EQ(guoqing().checkOpenMenu()[0].id, 4);
    guoqing().showBtn();
    EXPECT_TRUE(onThirdRow(OperationalActivitiesConfig::WANMEIQINGREN)) << "国庆有礼 on the third row";
    guoqing().openYunYingWin();
    ASSERT_NE(guoqingWin(), nullptr);
    EXPECT_NE(currentPage<GuoQingZaDanLayer>(), nullptr) << "the smash page is the first open tab";
}

TEST_F(NationalDay, AResetWithoutItsButtonLeavesAnotherButtonOfTheSameKey) {
    // The foreign button is put straight on the panel under the key that guoqing() uses for its
    // own. Since showBtn never ran here, fini holds no button, and removing by key would take away
    // the wrong one.
    MainPanel::addThirdRowMenu(OperationalActivitiesConfig::WANMEIQINGREN, "别的活动", [] {});
    guoqing().fini();
    EXPECT_TRUE(onThirdRow(OperationalActivitiesConfig::WANMEIQINGREN));
    guoqing().openYunYingWin();
    EXPECT_EQ(toasts("没有国庆活动了"), 1u);
    EXPECT_EQ(guoqingWin(), nullptr) << "nothing open: no window";
}

// Tab 4 is opened first so that the (152, 53) reply finds no recharge page on show. The same bytes
// are delivered again once tab 2 is current, which separates a reply that was missed from one that
// could not be read.
TEST_F(NationalDay, TheSevenDayTiersReachTheirPageOnlyWhileRowTwoIsShown) {
    nationalTimes(54, -60, kDay);
    nationalTimes(57, -60, kDay);
    guoqing().openYunYingWin();
    ASSERT_NE(guoqingWin(), nullptr);
    guoqingWin()->openTabById(4);
    deliver(152, 53, Body().u8(1).u8(1).i32(60).u8(0));
    guoqingWin()->openTabById(2);
    // The page is fetched after the tab change because currentPage casts the page shown at that
    // moment and gives null for another type.
    auto* page = currentPage<GuoQingRechargeLayer>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->rows().empty()) << "the list arrived while the smash was shown";
    deliver(152, 53, Body().u8(1).u8(1).i32(60).u8(0));
    EXPECT_EQ(page->rows().size(), 1u);
}

// Shared by the tests of the act-type container on the third row. Its records carry an index that
// doubles as the act type, and the id picks the row: 96 is row 1, 97 row 2, 26 row 9 and 100 row
// 12.
class Flower : public NationalDayTest {
protected:
    static FlowerActivityModel& flower() { return FlowerActivityModel::instance(); }
    static FlowerActivityWin* window() { return win<FlowerActivityWin>(FlowerActivityModel::kWindowName); }
    // The time service's record, passed on as the assembly does.
    static void flowerRecord(int id, int index) { record(id, index); }
    // Finds the button's caption in either of two places: a text child of the button, or a text
    // sibling tagged with the activity's key. The two bracketed results tell a missing button from
    // a button without a caption, so a failed comparison shows which it was.
    static std::string caption() {
        auto button = flower().hudButton().widget();
        if (!button) return "<none>";
        for (const auto& c : button->getChildren()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(c)) return t->getString();
        }
        auto parent = button->getParent();
        // A button without a parent gives an empty list, so the loop is skipped and the function
        // falls through to the last return.
        for (const auto& c : parent ? parent->getChildren() : std::vector<engine::NodePtr>{}) {
            auto t = std::dynamic_pointer_cast<engine::Text>(c);
            if (t && t->getTag() == OperationalActivitiesConfig::FLOWERACTIVITY) return t->getString();
        }
        return "<no caption>";
    }
};

TEST_F(Flower, TheGreatestIndexIsTheActTypeAndTheCaptionStaysWhileTheIconFollows) {
    flowerRecord(96, 13);
    flower().FlushMainPanelBtn();
    ASSERT_TRUE(onThirdRow(OperationalActivitiesConfig::FLOWERACTIVITY));
    const std::string first = caption();
    EXPECT_EQ(first, "鲜花活动");
    // The indexes arrive as 13, 15, 14. The smaller index last shows that the act type is the
    // maximum over the running records and not the latest one received.
    flowerRecord(97, 15);
    flowerRecord(100, 14);
    EXPECT_EQ(flower().GetCurActType(), std::optional<int>(15)) << "13, 15, then 14 keep 15";
    // This second flush finds the button already on the panel, so it refreshes the icon and leaves
    // the text alone.
    flower().FlushMainPanelBtn();
    EXPECT_EQ(caption(), first) << "the caption given when the button was added stays";
    auto button = std::dynamic_pointer_cast<engine::Button>(flower().hudButton().widget());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getNormalFile(), "ui/mainpanel/icon/act15.png") << "the icon follows act type 15";
}

// Covers both ways to have no name: a default configuration row and a null pointer. Each must give
// an empty string, so captionOf has to accept null.
TEST_F(Flower, TheCaptionIsEmptyWhenTheNameTableHasNone) {
    ActTypeCfg cfg;
    EXPECT_EQ(FlowerActivityModel::captionOf(&cfg), "");
    EXPECT_EQ(FlowerActivityModel::captionOf(nullptr), "");
}

TEST_F(Flower, ARecordWhileOpenRebuildsTheMenuAndAClosedRowSelectsTheFirst) {
    recordPages();
    // The factory captures this and writes to the fixture's calls and pages, so it must be removed
    // from the registry before the fixture goes away. The raw pointer is noted before the page is
    // handed over; the caller then owns the page, and the pointer is good while the page lives.
    EventPageRegistry::add("FlowerLayer", [this](const EventPageArgs& args) {
        auto made = std::make_unique<eventtest::RecordingPage>(args, calls);
        pages.push_back(made.get());
        return made;
    });
    flowerRecord(96, 13);
    flower().openYunYingWin();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(menuIds(*window()), (std::vector<int>{1}));
    // Drops the calls made by opening the window, so that the later comparison covers the rebuild
    // and nothing else.
    calls.clear();
    flowerRecord(100, 13);
    EXPECT_EQ(menuIds(*window()), (std::vector<int>{1, 12})) << "the new tab is in the menu at once";
    EXPECT_EQ(window()->getCurrentId(), std::optional<int>(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"onHide", "update 1"})) << "the current tab is selected again";
    window()->openTab(12);
    EXPECT_EQ(window()->getCurrentId(), std::optional<int>(12));
    window()->openTab(5);
    EXPECT_EQ(window()->getCurrentId(), std::optional<int>(1)) << "row 5 is not open: the first open row";
    // A reset while the window is open closes it and tells the player once. The next test covers
    // the same reset without a window, where no such toast may appear.
    flower().fini();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(toasts("活动已结束"), 1u);
    EventPageRegistry::remove("FlowerLayer");
}

TEST_F(Flower, NothingOpenToastsAndAResetWithTheWindowClosedShowsNothing) {
    flower().openYunYingWin();
    EXPECT_EQ(window(), nullptr);
    // The count that follows spans both calls: neither the refused opening nor the reset may show
    // this text.
    flower().fini();
    EXPECT_EQ(toasts("活动已结束"), 0u);
}

// A flower page that notes what the flower replies bring it.
class NotingFlowerPage : public eventtest::RecordingPage, public FlowerPageHook {
public:
    using RecordingPage::RecordingPage;
    // The activity id is the page's setting id, here 96 or 97. Replies carry an activity id of
    // their own, and it has to match this one before any of the hooks below is called.
    int flowerActivityId() const override { return args.settingId; }
    void updateCostRankData(const FlowerWinData& d) override { costs.push_back(d.costNum); }
    // A missing count is noted as -1 so that it cannot be taken for a real count of 0. The rank
    // hook does the same.
    void flushGoodBtnRedPoint(std::optional<int> count) override { goods.push_back(count.value_or(-1)); }
    void updateMyRank(std::optional<int> rank, std::int32_t) override { ranks.push_back(rank.value_or(-1)); }
    void updataKfFirstNameAndGuild(const std::string& name, const std::string&, int) override { firsts.push_back(name); }
    std::vector<int> costs, goods, ranks;
    std::vector<std::string> firsts;
};

TEST_F(Flower, RepliesReachAFlowerPageOnlyForItsOwnActivity) {
    std::vector<NotingFlowerPage*> made;
    EventPageRegistry::add("FlowerLayer", [this, &made](const EventPageArgs& args) {
        auto page = std::make_unique<NotingFlowerPage>(args, calls);
        made.push_back(page.get());
        return page;
    });
    // The flower model is a singleton, so it is emptied before the test and again after it;
    // otherwise stored replies would carry over into other tests.
    FlowerModel::instance().fini();
    FlowerModel::instance().init_protocol_cc();
    flowerRecord(96, 13);
    flowerRecord(97, 13);
    // Row 2 belongs to activity 97 and is opened directly although row 1 is open too. Exactly one
    // page is made, so made[0] is the charm page.
    flower().openYunYingWin(2);
    ASSERT_NE(window(), nullptr);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0]->flowerActivityId(), 97);
    // Builds a (151, 245) body with no first-place model, the spent amount as cost, own rank 0,
    // two likes left and no reward rows. For example, winData(97, 22) must reach the page as cost
    // 22 and like count 2.
    auto winData = [](int id, int cost) {
        return testsupport::Body().u8(static_cast<std::uint8_t>(id)).i32(0).i32(-1).i32(-1).i32(0).i32(cost).i32(0).i32(2).u8(0);
    };
    deliver(151, 245, winData(96, 11));
    EXPECT_TRUE(made[0]->costs.empty()) << "a late reply for the flower-giving ranking leaves the charm page";
    // The getter returns an optional, and an empty one does not equal 0. This therefore proves
    // that the reply for 96 was stored even though the page was passed over.
    EXPECT_EQ(FlowerModel::instance().getFirstModelId(), 0) << "the model keeps it all the same";
    deliver(151, 245, winData(97, 22));
    EXPECT_EQ(made[0]->costs, (std::vector<int>{22}));
    EXPECT_EQ(made[0]->goods, (std::vector<int>{2}));
    // An empty rank list for 96 with own rank 3. Had it reached the charm page, ranks would hold a
    // 3.
    deliver(151, 246, testsupport::Body().u8(96).u8(0).i32(3).i32(5));
    EXPECT_TRUE(made[0]->ranks.empty());
    deliver(151, 246, testsupport::Body().u8(97).u8(1).i32(7).i32(90).i32(60).u8(1).str("花仙").str("").i16(1).i32(0).i32(5));
    EXPECT_EQ(made[0]->ranks, (std::vector<int>{0}));
    EXPECT_EQ(made[0]->firsts, (std::vector<std::string>{"花仙"}));
    deliver(151, 247, testsupport::Body().u8(97).u8(0));
    // The notes accumulate: the 2 came with the page data and the 0 with this like reply.
    EXPECT_EQ(made[0]->goods, (std::vector<int>{2, 0}));
    flower().fini();
    FlowerModel::instance().fini();
    EventPageRegistry::remove("FlowerLayer");
}

// A check that succeeds also records the time, while a refused one does not restart the wait. The
// refusal at 300 s thus leaves the time of 0 s in place, and 301 s passes. That success starts a
// new wait: 302 s is refused and 602 s, again 301 s later, is let through.
TEST_F(Flower, TheInvitationThrottleHoldsOneFriendForFiveMinutesOnTheMonotonicClock) {
    native::ScopedFakeClock clock;
    auto& m = FlowerModel::instance();
    m.fini();
    EXPECT_TRUE(m.isCanInviteFriendTime(501));
    clock.advance(300);
    EXPECT_FALSE(m.isCanInviteFriendTime(501)) << "300 s later is still too often";
    EXPECT_TRUE(m.isCanInviteFriendTime(502)) << "another friend is not held back";
    clock.advance(1);
    EXPECT_TRUE(m.isCanInviteFriendTime(501)) << "301 s after the last one let through";
    clock.setWall(1000.0);
    clock.advance(1);
    EXPECT_FALSE(m.isCanInviteFriendTime(501));
    clock.advance(300);
    EXPECT_TRUE(m.isCanInviteFriendTime(501)) << "a wall clock set back changes nothing";
    m.fini();
}

class Group : public NationalDayTest {
protected:
    static GroupActivityModel& group() { return GroupActivityModel::instance(); }
    static GroupActivityWin* window() { return win<GroupActivityWin>(GroupActivityModel::kWindowName); }
};

TEST_F(Group, FiveTwentyOnTheSecondRowAndAnyTabOpensTheLoginGift) {
    recordPages();
    EventPageRegistry::add("loginyouli_csb", [this](const EventPageArgs& args) {
        auto made = std::make_unique<eventtest::RecordingPage>(args, calls);
        pages.push_back(made.get());
        return made;
    });
    record(26, 13);
    // The index decides the container, so the same id 26 opens the group container with index 20
    // but not with 13.
    EXPECT_FALSE(group().hasOpenServer()) << "a record of index 13 belongs to the flower container";
    record(26, 20);
    group().FlushMainPanelBtn();
    EXPECT_TRUE(onSecondRow(OperationalActivitiesConfig::WUERLINGACTIVITY));
    // Row 7 does not exist as an open row, so the container falls back to its first one instead of
    // staying empty.
    group().openYunYingWin(7);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getCurrentId(), std::optional<int>(1)) << "openTab(7) selects row 1";
    EXPECT_EQ(window()->getMenuList()[0].text, "登录有礼");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->args.winName, "GroupActivityWin");
    EXPECT_EQ(pages[0]->args.settingId, 26);
    group().fini();
    EXPECT_FALSE(onSecondRow(OperationalActivitiesConfig::WUERLINGACTIVITY));
    EXPECT_EQ(toasts("活动已结束"), 1u);
    EventPageRegistry::remove("loginyouli_csb");
}

TEST_F(Group, TheLoginGiftRepliesRefreshThePageOfTheGroupContainer) {
    useShippedLayouts("res/ui/csd/loginyouli");
    // The login gift model outlives the window and the test, so it is reset and set up afresh
    // before any reply is delivered.
    LoginyouliModel::instance().fini();
    LoginyouliModel::instance().init_LoginYouLiModel();
    record(26, 20);
    group().FlushMainPanelBtn();
    group().openYunYingWin();
    ASSERT_NE(window(), nullptr);
    // No recording factory is registered here, so the cast reaches the real page and the replies
    // go through its own refresh code.
    auto* page = dynamic_cast<loginyouli_csb*>(window()->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    testsupport::Body rows;
    rows.u8(2);
    for (int i = 0; i < 2; ++i) rows.u8(1).u8(1).i32(5).i32(38001).u8(0);
    deliver(151, 36, rows);
    ASSERT_EQ(page->rows().size(), 2u) << "the rewards reach the group page";
    // The second byte is the number of states and the rest are one state per row: 2 for claimed,
    // then 1 for claimable. The rows must exist first, which is why the rewards are delivered
    // before the states.
    deliver(151, 35, testsupport::Body().u8(2).u8(2).u8(2).u8(1));
    // Looks the button up again on each call, so a row rebuilt by a refresh is not read through an
    // old pointer.
    auto button = [&](std::size_t i) {
        return std::dynamic_pointer_cast<engine::Button>(
            engine::seekWidgetByName(page->rows()[i].panel.get(), "btn_lingqu"));
    };
    EXPECT_EQ(button(0)->getTitleText(), "已领取") << "the states reach the group page too";
    EXPECT_TRUE(button(1)->isEnabled());
    group().fini();
    LoginyouliModel::instance().fini();
    EventPageRegistry::remove("loginyouli_csb");
}

// The login gift's claimable row lights the tab that shows it and the HUD
// button as its state arrives; a state with nothing left to claim puts the
// dots out. The group container shows it on its row 1, the flower container
// on its row 9 ("每日活跃"), both through the wonderful-activity services.
TEST_F(Group, TheLoginGiftsClaimableRowLightsItsTabAndTheHudButton) {
    useShippedLayouts("res/ui/csd/loginyouli");
    LoginyouliModel::instance().fini();
    LoginyouliModel::instance().init_LoginYouLiModel();
    record(26, 20);
    group().FlushMainPanelBtn();
    ASSERT_NE(group().hudButton().widget(), nullptr);
    group().openYunYingWin();
    ASSERT_NE(window(), nullptr);
    // Reads the first tab afresh each time, since a reply may change the notice state between two
    // checks.
    auto tab = [&] { return window()->tabs().items()[0]->getNoticeVisibleState(); };
    EXPECT_FALSE(tab());
    deliver(151, 35, testsupport::Body().u8(2).u8(3).u8(2).u8(1).u8(0));
    EXPECT_TRUE(tab()) << "row 2 can be claimed";
    EXPECT_TRUE(group().hudButton().widget()->getNoticeVisibleState());
    // The states are now 2, 2, 0: two rows claimed and one not yet reachable. With no 1 left, both
    // dots go out.
    deliver(151, 35, testsupport::Body().u8(3).u8(3).u8(2).u8(2).u8(0));
    EXPECT_FALSE(tab());
    EXPECT_FALSE(group().hudButton().widget()->getNoticeVisibleState());
    group().fini();
    LoginyouliModel::instance().fini();
}

TEST_F(Flower, TheLoginGiftsClaimableRowLightsItsDailyActiveTabAndTheHudButton) {
    LoginyouliModel::instance().fini();
    LoginyouliModel::instance().init_LoginYouLiModel();
    flowerRecord(96, 13);
    flowerRecord(26, 13);
    flower().FlushMainPanelBtn();
    ASSERT_NE(flower().hudButton().widget(), nullptr);
    deliver(151, 35, testsupport::Body().u8(2).u8(3).u8(2).u8(1).u8(0));
    // The flags follow the open rows in menu order, so the two entries stand for row 1 (id 96) and
    // row 9 (id 26). One true entry is enough to light the HUD button.
    EXPECT_EQ(flower().redPointFlags(), (std::vector<bool>{false, true})) << "护花榜 never, 每日活跃 the login gift's";
    EXPECT_TRUE(flower().hudButton().widget()->getNoticeVisibleState());
    deliver(151, 35, testsupport::Body().u8(3).u8(3).u8(2).u8(2).u8(0));
    EXPECT_EQ(flower().redPointFlags(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(flower().hudButton().widget()->getNoticeVisibleState());
    flower().fini();
    LoginyouliModel::instance().fini();
}

TEST_F(Group, TheWorldCupRequestsSendNothing) {
    auto& cup = WorldCupModel::instance();
    cup.requestWorldCupWinInfo(1);
    cup.requestWorldCupGuess(1, 2);
    cup.requestWorldCupGetReward(1);
    cup.requestWorldCupGroupWinInfo();
    cup.requestWorldCupGroupRewardInfo();
    cup.requestWorldCupGroupGuess(1, 3);
    // Checks every captured message by system number, so messages of other systems do not fail the
    // test.
    for (const auto& f : capture->sent()) EXPECT_NE(f.sys, 175) << "sent (175, " << f.sub << ")";
}

}  // namespace
}  // namespace nationaltest
