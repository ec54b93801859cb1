// The ranking pages of the flower container (flower-giving, charm and
// recharge) and the spending-rank page: the reward rows, the own rank, the
// first place, the like button and its red dot, the invitations with their
// throttle, the action buttons, the rank-list windows and malformed replies.
#include "common/ui/WindowNames.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/flowerActivity/view/FlowerLayer.h"
#include "gamecore/systems/flowerActivity/view/FlowerRank.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "native/time/Clock.h"
#include "outside/KfActRankWin.h"
#include "outside/KfCostRankModel.h"
#include "tests/nationalday/NationalDayTest.h"
#include "tests/support/Tap.h"

namespace nationaltest {
namespace {

// A reward row in the order the reply carries it, the last rank before the first. {10, 4}
// therefore means ranks 4 to 10.
struct Reward {
    int last;
    int first;
};

// Runs the ranking pages on the shipped layouts, with replies built by hand and taps on real
// widgets. The models are singletons, so each test starts and ends with them emptied.
class FlowerPages : public NationalDayTest {
protected:
    void SetUp() override {
        // The base fixture is set up before anything here uses it, and TearDown undoes this in
        // reverse by calling the base last.
        NationalDayTest::SetUp();
        for (const char* folder : {"res/ui/csd/FlowerActivity", "res/ui/kfActRank", "res/ui/wonderfulActivity",
                                   "res/async_ui/flowerActivity", "res/async_ui/wonderfulActivity"}) {
            useShippedLayouts(folder);
        }
        FlowerModel::instance().fini();
        KfCostRankModel::instance().fini();
        FriendModel::instance().reset();
    }
    void TearDown() override {
        FlowerModel::instance().fini();
        KfCostRankModel::instance().fini();
        // The model keeps a plain pointer to the page on show. Clearing it here matters for a page
        // owned by the fixture, which is destroyed after TearDown while the model lives on.
        KfCostRankModel::instance().setPage(nullptr);
        FriendModel::instance().reset();
        NationalDayTest::TearDown();
    }

    static FlowerActivityWin* window() { return win<FlowerActivityWin>(FlowerActivityModel::kWindowName); }
    // The flower container open on the row of the activity (its record running).
    FlowerLayer* openOn(int activity) {
        record(activity, 13);
        const int row = activity == 96 ? 1 : activity == 97 ? 2 : 12;
        FlowerActivityModel::instance().openYunYingWin(row);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns a pointer. The next line handles the missing window.
        EXPECT_NE(window(), nullptr);
        return window() ? dynamic_cast<FlowerLayer*>(window()->getCurrentLayer()) : nullptr;
    }
    // (151, 245) for the activity.
    void pageData(int activity, int modelId, int rank, int amount, int likes, const std::vector<Reward>& rows = {}) {
        Body b;
        // On the wire the amount comes before the rank, the reverse of this function's parameters.
        // A model id of 0 means that nobody is in first place, and a rank of 0 that the player is
        // not ranked.
        b.i8(static_cast<std::int8_t>(activity)).i32(modelId).i32(-1).i32(-1).i32(53).i32(amount).i32(rank).i32(likes);
        // The row count travels as one signed byte, so a test can announce at most 127 rows.
        b.i8(static_cast<std::int8_t>(rows.size()));
        for (const auto& r : rows) {
            b.i16(static_cast<std::int16_t>(r.last)).i16(static_cast<std::int16_t>(r.first)).i8(1);
            b.u8(1).i32(3).i32(101).u8(0);
        }
        deliver(151, 245, b);
    }
    struct Ranked {
        std::string name;
        std::string sect;
    };
    // (151, 246) for the activity.
    void rankList(int activity, const std::vector<Ranked>& rows, int myRank = 0, int myAmount = 0) {
        Body b;
        b.i8(static_cast<std::int8_t>(activity)).i8(static_cast<std::int8_t>(rows.size()));
        // Role ids are given out from 7001 upwards so that no two rows share one.
        int id = 7001;
        for (const auto& r : rows) b.i32(id++).i32(900).i32(60).u8(0).str(r.name).str(r.sect).i16(1);
        b.i32(myRank).i32(myAmount);
        deliver(151, 246, b);
    }
    // The relations (25, 1): friends by (id, online), named 友<id>.
    void friends(std::initializer_list<std::pair<std::int32_t, int>> rows) {
        Body b;
        b.i32(static_cast<std::int32_t>(rows.size()));
        for (auto [id, online] : rows) {
            b.i32(id).i32(0).u32(0).i32(0).u16(0).u8(2).u8(1).i16(40).u8(1).u8(1).u8(static_cast<std::uint8_t>(online))
                .u8(0).i32(5000).str("友" + std::to_string(id)).str("剑宗");
        }
        deliver(25, 1, b);
    }
    // Counts the (9, 2) messages whose first four bytes are the role id. The expected bytes are
    // made by the same Body writer as the replies, so the byte order matches without being spelled
    // out here.
    std::size_t invitesTo(std::int32_t roleId) {
        std::size_t n = 0;
        for (const auto& f : capture->sentOf(9, 2)) {
            Body id;
            id.i32(roleId);
            // The size is tested first because std::equal takes the length from the id and would
            // read past the end of a shorter body. The condition adds 1 for a match and 0
            // otherwise.
            n += f.body.size() >= 4 && std::equal(id.bytes().begin(), id.bytes().end(), f.body.begin());
        }
        return n;
    }
    // A widget that was not found counts as not shown, so the callers need no null check of their
    // own.
    static bool shown(const engine::WidgetPtr& w) { return w && w->isVisible(); }
};

TEST_F(FlowerPages, OnlyOnlineFriendsAreListedAndEachIsHeldBackFiveMinutesAlone) {
    friends({{501, 1}, {502, 0}, {503, 1}});
    record(97, 13);
    auto* page = openOn(97);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->friendRows().size(), 2u);
    EXPECT_EQ(page->friendRows()[0].roleId, 501);
    EXPECT_EQ(page->friendRows()[1].roleId, 503) << "the offline friend 502 is not listed";
    EXPECT_EQ(textOf(page->friendRows()[0].panel.get(), "Text_name"), "友501");
    EXPECT_FALSE(shown(page->invitePanel())) << "the panel waits for the action button";
    testsupport::tap(*widgetOf(page->view.get(), "Button_action"));
    EXPECT_TRUE(shown(page->invitePanel()));

    // Clears what opening the page produced, so the counts below start from the taps.
    forget();
    // Time stands still from here unless advanced, which makes the 300 s and 301 s steps exact.
    native::ScopedFakeClock clock;
    testsupport::tap(*page->friendRows()[0].invite);
    EXPECT_EQ(invitesTo(501), 1u);
    clock.advance(300);
    testsupport::tap(*page->friendRows()[0].invite);
    EXPECT_EQ(invitesTo(501), 1u) << "300 s later is too often";
    EXPECT_EQ(toasts(FlowerModel::kTooOften), 1u);
    testsupport::tap(*page->friendRows()[1].invite);
    EXPECT_EQ(invitesTo(503), 1u) << "another friend is never held back";
    clock.advance(1);
    // The wait runs from the invitation at 0 s. The refused tap at 300 s did not renew it, or this
    // one would be refused as well.
    testsupport::tap(*page->friendRows()[0].invite);
    EXPECT_EQ(invitesTo(501), 2u) << "301 s after the last one let through";

    // Friend 502 is online in the new list, yet the open page keeps its two rows.
    friends({{501, 1}, {502, 1}, {503, 1}});
    EXPECT_EQ(page->friendRows().size(), 2u) << "the list is taken once, when the page is made";
}

TEST_F(FlowerPages, WithTheCharmRankingNotRunningAnInvitationSendsNothingYetCountsForTheThrottle) {
    friends({{501, 1}});
    auto* page = openOn(97);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->friendRows().size(), 1u);
    testsupport::tap(*widgetOf(page->view.get(), "Button_action"));
    // The page and its friend row stay on screen after the record is gone, so the tap still
    // reaches the invitation code.
    yunyingtimemodel::instance().reset();  // the charm ranking has ended
    forget();
    testsupport::tap(*page->friendRows()[0].invite);
    EXPECT_EQ(invitesTo(501), 0u);
    // The second tap follows at once on the running clock, well inside the five minutes. Its
    // refusal shows that the time is recorded even when no message goes out.
    testsupport::tap(*page->friendRows()[0].invite);
    EXPECT_EQ(toasts(FlowerModel::kTooOften), 1u) << "the first tap recorded the time";
}

TEST_F(FlowerPages, TheLikeIsRefusedOnlyWhenNobodyIsRankedAndItsDotFollowsTheLikesLeft) {
    auto* page = openOn(96);
    ASSERT_NE(page, nullptr);
    forget();
    testsupport::tap(*page->likeButton());
    // Without page data the first place is unknown, which is not the same as empty: the request
    // goes out, with the activity id as its whole body.
    EXPECT_EQ(capture->bytesOf(151, 247), (std::vector<int>{96})) << "before any page data a tap sends";

    // Model id 0 means nobody to like, but two likes are left. The dot follows the likes alone and
    // is lit, while the tap itself is refused.
    pageData(96, 0, 0, 0, 2);
    EXPECT_TRUE(page->likeButton()->getNoticeVisibleState());
    forget();
    testsupport::tap(*page->likeButton());
    EXPECT_TRUE(capture->sentOf(151, 247).empty());
    EXPECT_EQ(toasts(FlowerRankPage::kNobodyRanked), 1u);

    pageData(96, 1001, 0, 0, 1);
    testsupport::tap(*page->likeButton());
    // The refused tap sent nothing and the list was not cleared since, so exactly one request is
    // expected here.
    EXPECT_EQ(capture->bytesOf(151, 247), (std::vector<int>{96}));
    // The like reply acts on the dot directly and does not touch the stored count, so the page
    // shows no dot while the model still holds 1. The next page data sets the dot again.
    deliver(151, 247, Body().i8(96).i8(0));
    EXPECT_FALSE(page->likeButton()->getNoticeVisibleState()) << "a like result of 0 hides the dot at once";
    EXPECT_EQ(FlowerModel::instance().getGoodCount(), std::optional<int>(1)) << "the page data keeps its count";
    pageData(96, 1001, 0, 0, 3);
    EXPECT_TRUE(page->likeButton()->getNoticeVisibleState());
    pageData(96, 1001, 0, 0, 0);
    EXPECT_FALSE(page->likeButton()->getNoticeVisibleState()) << "likes left 0";
}

TEST_F(FlowerPages, RowsEndingAtRanksOneToThreeShowTheirMedalOthersTheirRange) {
    auto* page = openOn(96);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(FlowerRankPage::kMedalSheet))
        << "the medal sheet is loaded with the page";
    struct Case {
        Reward row;
        const char* medal;
        const char* caption;
    };
    // The last rank of a row picks the medal, so {3, 1} gets medal 3 although it begins at rank 1.
    // From rank 4 on there is text: one number when both ends are equal, as in {4, 4}, and a range
    // for {10, 4}.
    const std::vector<Case> cases = {
        {{2, 2}, "ui/wonderfulActivity/mingci_2.png", nullptr},
        {{3, 1}, "ui/wonderfulActivity/mingci_3.png", nullptr},
        {{4, 4}, nullptr, "第4名"},
        {{10, 4}, nullptr, "第4-10名"},
    };
    std::vector<Reward> rows;
    for (const auto& c : cases) rows.push_back(c.row);
    pageData(96, 1001, 5, 120, 0, rows);
    const auto& items = page->rewardList()->getItems();
    // Must hold before the loop, which uses one index for both the cases and the list items.
    ASSERT_EQ(items.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Adds the case's index to every failure message inside the loop.
        SCOPED_TRACE(i);
        auto medal = std::dynamic_pointer_cast<engine::ImageView>(widgetOf(items[i].get(), "Image_medal"));
        auto rank = widgetOf(items[i].get(), "Text_rank");
        EXPECT_EQ(textOf(items[i].get(), "Text_caption"), "送礼积分");
        if (cases[i].medal) {
            EXPECT_TRUE(shown(medal));
            EXPECT_FALSE(shown(rank));
            EXPECT_EQ(medal->getRenderFile(), cases[i].medal);
        } else {
            EXPECT_FALSE(shown(medal));
            EXPECT_EQ(textOf(items[i].get(), "Text_rank"), cases[i].caption);
        }
    }
}

TEST_F(FlowerPages, TheOwnRankTheFirstPlaceAndItsSect) {
    auto* page = openOn(97);
    ASSERT_NE(page, nullptr);
    // Rank 0 brings up the label for an unranked player and hides the rank number, while the
    // amount of 350 is still shown.
    pageData(97, 1001, 0, 350, 0);
    EXPECT_TRUE(shown(widgetOf(page->view.get(), "Text_noRank")));
    EXPECT_FALSE(shown(widgetOf(page->view.get(), "Text_myRank")));
    EXPECT_EQ(textOf(page->view.get(), "Text_myAmount"), "350") << "the amount beside the not-ranked label";
    EXPECT_EQ(textOf(page->view.get(), "Text_amountCap"), "获赠积分");

    // The first name holds colour markup, which must appear letter by letter and not be
    // interpreted. Its empty sect is replaced by the fixed text for no guild. The same reply moves
    // the own rank from 0 to 4 and the amount from 350 to 360.
    rankList(97, {{"{c=ff0000}花仙", ""}, {"二", "宗"}}, 4, 360);
    EXPECT_EQ(textOf(page->view.get(), "Text_firstName"), "{c=ff0000}花仙") << "a name is plain text";
    EXPECT_EQ(textOf(page->view.get(), "Text_firstGuild"), FlowerRankPage::kNoGuild);
    EXPECT_TRUE(shown(widgetOf(page->view.get(), "Text_myRank")));
    EXPECT_EQ(textOf(page->view.get(), "Text_myRank"), "4");
    EXPECT_EQ(textOf(page->view.get(), "Text_myAmount"), "360");
    rankList(97, {}, 4, 360);
    EXPECT_EQ(textOf(page->view.get(), "Text_firstName"), "{c=ff0000}花仙") << "an empty list leaves the first place";
    EXPECT_EQ(textOf(page->view.get(), "Text_firstGuild"), FlowerRankPage::kNoGuild);
}

TEST_F(FlowerPages, TheActionButtonsLeadToWhatEarnsTheAmount) {
    // Recharge: the container closes and the recharge window opens.
    auto* recharge = openOn(100);
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(textOf(recharge->view.get(), "Text_amountCap"), "我的充值额度");
    // This tap closes the container that holds the page, so the pointer recharge is not used after
    // it.
    testsupport::tap(*widgetOf(recharge->view.get(), "Button_action"));
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(UIManager::instance().find_window("rechargeWin"), nullptr);
    UIManager::instance().hide_window("rechargeWin");

    // Charm: the panel shows; a tap on it hides it and asks for the list.
    auto* charm = openOn(97);
    ASSERT_NE(charm, nullptr);
    testsupport::tap(*widgetOf(charm->view.get(), "Button_action"));
    ASSERT_TRUE(shown(charm->invitePanel()));
    // Opening the page may have asked for the list as well; clearing first makes the count of one
    // belong to the tap.
    forget();
    testsupport::tap(*charm->invitePanel());
    EXPECT_FALSE(shown(charm->invitePanel()));
    EXPECT_EQ(capture->sentOf(151, 246).size(), 1u);

    // Flower-giving: the flower-gift window (no friends: its toast) and the panel hidden.
    auto* giving = openOn(96);
    ASSERT_NE(giving, nullptr);
    testsupport::tap(*widgetOf(giving->view.get(), "Button_action"));
    EXPECT_EQ(toasts(FriendModel::kNoFriendNotice), 1u);
    EXPECT_FALSE(shown(giving->invitePanel()));
}

TEST_F(FlowerPages, TheRankListButtonOpensItsWindowWhichTheRankReplyFills) {
    struct Case {
        int activity;
        const char* window;
        const char* title;
    };
    // Both activities use the same window class under different window names, so each case looks
    // its window up by its own name and compares its own title.
    for (const Case& c : {Case{96, KfActRankWin::kWindowName, "护花榜"},
                          Case{100, winnames::KfActRankWin2, "充值排行"}}) {
        SCOPED_TRACE(c.activity);
        auto* page = openOn(c.activity);
        ASSERT_NE(page, nullptr);
        forget();
        testsupport::tap(*widgetOf(page->view.get(), "Button_rank"));
        auto* list = win<KfActRankWin>(c.window);
        ASSERT_NE(list, nullptr);
        const auto sent = capture->sentOf(151, 246);
        ASSERT_EQ(sent.size(), 1u);
        // The request body is two bytes, the activity id and a 0.
        EXPECT_EQ(sent[0].body, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.activity), 0}));
        rankList(c.activity, {{"甲", "青云宗"}, {"乙", ""}}, 0, 70);
        ASSERT_EQ(list->lines().size(), 2u);
        EXPECT_NE(list->lines()[0].find("甲"), std::string::npos);
        EXPECT_EQ(textOf(list->view.get(), "Text_title"), c.title);
        EXPECT_EQ(textOf(list->view.get(), "Text_myRank"), KfActRankWin::kNotRanked);
        EXPECT_EQ(textOf(list->view.get(), "Text_myAmount"), "70");
        // Closes this case's window so that it does not stay open behind the next one.
        UIManager::instance().hide_window(c.window);
    }
}

// Valid replies set a known state first: one reward row, rank 3 and one ranked name. Two replies
// then announce more rows than their bytes hold, and each must be dropped whole, with one banner
// apiece.
TEST_F(FlowerPages, AForgedCountGetsTheErrorBannerAndChangesNothing) {
    auto* page = openOn(96);
    ASSERT_NE(page, nullptr);
    pageData(96, 1001, 3, 90, 2, {{1, 1}});
    rankList(96, {{"甲", "青云宗"}}, 3, 90);
    const auto before = errorBanners(151);
    // 100 reward rows announced, none there.
    deliver(151, 245, Body().i8(96).i32(1002).i32(-1).i32(-1).i32(53).i32(1).i32(1).i32(0).i8(100));
    // 90 ranked rows announced, one short row there.
    deliver(151, 246, Body().i8(96).i8(90).i32(1).i32(2));
    EXPECT_EQ(errorBanners(151), before + 2);
    EXPECT_EQ(FlowerModel::instance().getFirstModelId(), std::optional<int>(1001));
    EXPECT_EQ(page->rewardList()->getItems().size(), 1u);
    EXPECT_EQ(textOf(page->view.get(), "Text_myRank"), "3");
    EXPECT_EQ(textOf(page->view.get(), "Text_firstName"), "甲");
    ASSERT_TRUE(FlowerModel::instance().rankData());
    EXPECT_EQ(FlowerModel::instance().rankData()->rank.size(), 1u);
}

// Tests the spending-rank page without a container: the fixture owns the page and data goes in
// through KfCostRankModel directly.
class SpendingRank : public FlowerPages {
protected:
    // Null until make() runs, and page() is null with it.
    std::unique_ptr<EventPage> made;
    FlowerRank* page() { return dynamic_cast<FlowerRank*>(made.get()); }
    void make() {
        made = EventPageRegistry::create("FlowerRank", {"wonderfulActivity", 1, 0});
        ASSERT_NE(page(), nullptr);
        page()->update(3);
    }
};

TEST_F(SpendingRank, TitlesUseTheSingleRankFormWhereverTheRowStands) {
    make();
    KfCostRankData data;
    // Here the first rank comes before the last, the opposite of Reward above.
    data.awardList = {{1, 3, {}}, {5, 5, {}}, {6, 10, {}}};
    data.costRank = 0;
    data.costNum = 45;
    KfCostRankModel::instance().setData(data);
    const auto& items = page()->rewardList()->getItems();
    ASSERT_EQ(items.size(), 3u);
    const std::vector<std::string> want = {"全服消费元宝达到第1-3名玩家可获得", "全服消费元宝达到第5名玩家可获得",
                                           "全服消费元宝达到第6-10名玩家可获得"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The markup is reduced to its plain text before comparing, so colours do not matter.
        // Equal ends must give the short form at any position; {5, 5} stands in the middle of the
        // list to show that.
        EXPECT_EQ(RichTextHelper::plainText(FlowerRank::titleMarkup(data.awardList[i].rankleft, data.awardList[i].rankRight)),
                  want[i]);
        EXPECT_NE(widgetOf(items[i].get(), "Panel_title")->getChildByName("rich_title"), nullptr);
    }
    EXPECT_TRUE(shown(widgetOf(page()->view.get(), "Text_noRank")));
    EXPECT_EQ(textOf(page()->view.get(), "Text_myAmount"), "45");
}

TEST_F(SpendingRank, TheLikeTheDotAndTheMall) {
    make();
    EXPECT_FALSE(page()->likeButton()->getNoticeVisibleState()) << "no likes before any data";
    KfCostRankModel::instance().setGoodCount(2);
    EXPECT_TRUE(page()->likeButton()->getNoticeVisibleState());
    // A default record has nobody in first place, so the like must be refused although two likes
    // are left.
    KfCostRankData nobody;
    KfCostRankModel::instance().setData(nobody);
    // Cleared before the refused tap and not again, so the single request found below also shows
    // that the refused tap made none.
    StandInCalls::clear();
    testsupport::tap(*page()->likeButton());
    EXPECT_EQ(toasts(FlowerRankPage::kNobodyRanked), 1u);
    KfCostRankData ranked;
    ranked.showModelData.moduleId = 1001;
    KfCostRankModel::instance().setData(ranked);
    testsupport::tap(*page()->likeButton());
    EXPECT_EQ(StandInCalls::recent(), (std::vector<std::string>{"KfCostRankModel::requestKfCostRankGood"}));
    KfCostRankModel::instance().setFirstPlace("榜首", "", 0);
    EXPECT_EQ(textOf(page()->view.get(), "Text_firstGuild"), FlowerRankPage::kNoGuild);
    // Hiding detaches the page from the model, so later data is not passed to a page that is out
    // of sight.
    made->onHide();
    EXPECT_EQ(KfCostRankModel::instance().page(), nullptr) << "a hidden page takes no data";
}

}  // namespace
}  // namespace nationaltest
