// The server-opening rankings: the pages' time windows and the HUD button's
// level gate, the requests that wait for the server-open day, the claim
// states with their red dots and the award sound, the window's captions,
// tiers, re-sorting, countdown and day roll-over, and the equipment page;
// beside them the shared pieces every ranking event reads through: the
// rank-range captions and the reward-list reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/dailyactivity/view/UpstepReturnLayer.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/openserver/view/EquipRankLayer.h"
#include "gamecore/systems/openserver/view/OpenServerWin.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "tests/fuli/FuliTest.h"

namespace {

using fulitest::Body;
using Menu = OpenServerViews::MenuType;

// A stamp whose local time of day is 23:59:58 (the tests' time zone,
// whatever it is).
double justBeforeMidnight() {
    // Only the time of day of this base matters. 86398 is 23*3600 + 59*60 + 58, so a base that
    // falls at local 08:00:00 (28800 seconds into the day) is moved on by 57598 seconds to
    // 23:59:58.
    const double t0 = 86400.0 * 400;
    const auto d = Utils::format_time_to_info(t0);
    return t0 + (86398 - (d.hour * 3600 + d.min * 60 + d.sec));
}

// Each test starts from a freshly initialised model with the server clock at local 22:59:58, no
// schedule records and an empty list of sent messages. The model is one shared instance, so
// whatever a test leaves in it has to be dropped by fini. Tests feed it records and server
// replies, then look at the model, the window, or the captured requests.
class OpenServer : public fulitest::Fuli {
protected:
    void SetUp() override {
        Fuli::SetUp();
        osm().fini();
        osm().init_fuli_cc();
        // An hour before 23:59:58 leaves room for short time steps that do not cross midnight.
        // Tests of the roll-over move the clock themselves.
        now_ = justBeforeMidnight() - 3600;
        GameModel::instance().setServerTime(now_);
        // Cleared last, so requests sent while the model and clock were being set up do not count
        // in a test's expectations.
        capture->clearSent();
    }
    void TearDown() override {
        // The window goes before the model it reads from is closed, and the base fixture is torn
        // down after both.
        UIManager::instance().hide_window(OpenServerViews::kWindowName);
        osm().fini();
        Fuli::TearDown();
    }
    static OpenServerActivityModel& osm() { return OpenServerActivityModel::instance(); }
    // The hero reaches the rankings' open level; the level change runs the gate.
    void levelUp() {
        hero()->setLevel(130);
        osm().checkIsOpen();
    }
    // A schedule record for an activity id running from an hour ago for `days`.
    void record(int id, double days = 3) {
        // The times are built from now_ and not from the server clock, so a test that moves the
        // clock must change now_ too, before it calls this. With the default of 3 days the end is
        // now_ + 259200.
        YunyingRecord r;
        r.id = id;
        r.startTime = now_ - 3600;
        r.endTime = now_ + days * 86400;
        osm().setActivityTime(r);
    }
    void openAll() {
        // These are activity ids, not page numbers: 12 opens the fight value page, 11 the level
        // page and 2 the advancement return page.
        for (int id : {12, 11, 4, 2, 1, 3, 13, 35}) record(id);
    }
    // Null when no window of that name is open. The result shares ownership, so after a step that
    // reopens the window it must be fetched again, or the test would look at the old one.
    std::shared_ptr<OpenServerWin> win() const {
        return std::dynamic_pointer_cast<OpenServerWin>(UIManager::instance().find_window(OpenServerViews::kWindowName));
    }
    std::shared_ptr<OpenServerWin> openOn(int page) {
        osm().openOpenServerWin(page);
        return win();
    }
    static std::vector<std::string> captions(const OpenServerWin& w) {
        std::vector<std::string> out;
        for (const auto& item : w.awardItems()) out.push_back(item.title->getString());
        return out;
    }
    // The places (1-based tier positions) of the shown items in display order.
    static std::vector<int> shownOrder(const OpenServerWin& w) {
        // The list holds bare panels, so each is matched by pointer to its award item to recover
        // the tier. A result of {2, 1, 3} means tier 2 is drawn at the top; hidden tiers are
        // missing from it.
        std::vector<int> out;
        for (const auto& shown : w.shownItems()) {
            for (const auto& item : w.awardItems()) {
                if (item.panel == shown) out.push_back(item.index);
            }
        }
        return out;
    }
    // 151/6 or 151/8: the states and no tiers.
    void states(int sub, std::vector<std::uint8_t> list) {
        Body b;
        // The count takes one byte, then comes one byte for each state, then a zero tier count.
        // The list {0, 1, 2} goes out as 3, 0, 1, 2, 0.
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (auto s : list) b.u8(s);
        b.u8(0);
        send(151, sub, b);
    }
    std::vector<std::pair<int, int>> sentIds() {
        // Bodies are left out, so a test can ask whether a request was sent without fixing its
        // content or its place in the order.
        std::vector<std::pair<int, int>> out;
        for (const auto& f : capture->sent()) out.emplace_back(f.sys, f.sub);
        return out;
    }

    // The reference time for record(); kept equal to the server time a test starts from.
    double now_ = 0;
};

// ---- the model ----

TEST_F(OpenServer, RecordsOpenTheirPagesAndTheLastAdvancementRecordWins) {
    EXPECT_FALSE(osm().hasOpenServer());
    YunyingRecord five;
    five.id = 5;
    five.startTime = now_ - 10;
    five.endTime = now_ + 10;
    osm().setActivityTime(five);
    record(9, 2);
    const auto* page3 = osm().row(Menu::upstepRank);
    // Ids 5 and 9 both feed this row. The end of now_ + 172800 from id 9 has replaced the now_ +
    // 10 of id 5.
    EXPECT_EQ(page3->endTime, now_ + 2 * 86400) << "id 9 came last";

    // The level is reached before fini, so a low level cannot be the reason the gate stays shut
    // below; only the unknown id can.
    hero()->setLevel(130);
    osm().fini();
    YunyingRecord twenty;
    twenty.id = 20;
    twenty.startTime = now_ - 10;
    twenty.endTime = now_ + 10;
    osm().setActivityTime(twenty);
    EXPECT_FALSE(osm().hasOpenServer());
    EXPECT_FALSE(osm().isOpen()) << "an unknown id runs no gate";
}

TEST_F(OpenServer, APageIsOpenFromItsStartToItsEndBothIncluded) {
    YunyingRecord r;
    r.id = 12;
    // A window of zero length, with start, end and clock all equal, is open only if both bounds
    // are inclusive.
    r.startTime = now_;
    r.endTime = now_;
    osm().setActivityTime(r);
    ASSERT_EQ(osm().checkOpenMenu().size(), 1u);
    // The same id is recorded again, now starting one second ahead, and this replaces the open
    // window. With no page open, the opener shows a notice and creates no window.
    r.startTime = now_ + 1;
    r.endTime = now_ + 5;
    osm().setActivityTime(r);
    EXPECT_TRUE(osm().checkOpenMenu().empty());
    osm().openOpenServerWin();
    EXPECT_EQ(win(), nullptr);
    ASSERT_FALSE(CenterNotice::shown().empty());
    EXPECT_EQ(CenterNotice::shown().back(), OpenServerActivityModel::kNoActivity);
}

TEST_F(OpenServer, TheGateWithTheHudClosedAddsNoButtonYetAsksForTheStates) {
    // The open day is set first because the 161/10 request carries a value taken from it: 5 for
    // day 3, as checked below.
    model().setServerOpenDay(3);
    record(12);
    // Hidden before the level change, since the gate looks for the HUD at the moment it runs.
    UIManager::instance().hide_window("mainWin");
    capture->clearSent();
    levelUp();
    EXPECT_TRUE(osm().isOpen());
    EXPECT_TRUE(osm().isFirstIn());
    EXPECT_EQ(osm()._menuIcon, nullptr);
    // The requests are searched for by id, so their order is not part of what this test fixes.
    const auto ids = sentIds();
    EXPECT_NE(std::ranges::find(ids, std::pair{151, 6}), ids.end());
    EXPECT_NE(std::ranges::find(ids, std::pair{151, 8}), ids.end());
    EXPECT_EQ(capture->bytesOf(161, 10), (std::vector<int>{5}));
    states(151, {1});
    EXPECT_EQ(osm()._menuIcon, nullptr) << "no button and no dot until the reset";
}

TEST_F(OpenServer, TheTargetRequestWaitsForTheOpenDay) {
    record(12);
    // The open day has not been set yet. The gate still adds the button but holds the target
    // request back until the day arrives.
    levelUp();
    ASSERT_NE(osm()._menuIcon, nullptr) << "the HUD button";
    EXPECT_TRUE(capture->sentOf(161, 10).empty()) << "no value to carry: not sent";
    model().setServerOpenDay(2);
    EXPECT_EQ(capture->bytesOf(161, 10), (std::vector<int>{4}));
    // A later day does not send the request again: the list still holds just the 4 that belongs to
    // day 2.
    model().setServerOpenDay(3);
    EXPECT_EQ(capture->bytesOf(161, 10), (std::vector<int>{4})) << "sent once";
}

TEST_F(OpenServer, AClaimIsAnsweredWithOneSoundAndTheRedDotsFollowTheStates) {
    model().setServerOpenDay(2);
    openAll();
    levelUp();
    ASSERT_NE(osm()._menuIcon, nullptr);
    EXPECT_FALSE(OpenServerActivityModel::checkPonit2());
    // The claim arms the sound and the next state reply plays it. The second reply below follows
    // no claim, so the count stays at 1.
    osm().requestGetJJAward(2);
    EXPECT_EQ(capture->bytesOf(151, 5), (std::vector<int>{2}));
    // State 1 means a reward can be claimed, 0 that the tier is not reached and 2 that it was
    // taken. The single 1 lights the dot; {0, 2, 2} has none and puts it out.
    states(6, {0, 1, 2});
    EXPECT_EQ(awardSounds(), 1);
    EXPECT_TRUE(OpenServerActivityModel::checkPonit2());
    EXPECT_TRUE(osm()._menuIcon->getNoticeVisibleState());
    states(6, {0, 2, 2});
    EXPECT_EQ(awardSounds(), 1) << "no claim, no sound";
    EXPECT_FALSE(osm()._menuIcon->getNoticeVisibleState());
}

TEST_F(OpenServer, AForgedTierCountGetsTheErrorAndPlayGoesOn) {
    // The count promises 40 tiers while the body holds one, so reading runs out of bytes. The
    // valid message after it shows that the failure stays within its own message.
    send(151, 52, Body().u8(40).i16(1).i16(0).u8(0));
    send(151, 6, Body().u8(1).u8(1).u8(0));
    ASSERT_TRUE(osm().upstepReturnData().has_value()) << "the next message is handled";
    EXPECT_EQ(*osm().upstepReturnData(), (std::vector<int>{1}));
}

// ---- the window ----

TEST_F(OpenServer, DayThreeNamesTheWeaponLineAndAsksForItsRankType) {
    // Set before the window opens, because the row captions, the tier targets and the rank type
    // asked for all depend on the day.
    model().setServerOpenDay(3);
    openAll();
    levelUp();
    auto w = openOn(Menu::upstepRank);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(osm().row(Menu::upstepRank)->text, "神兵排行");
    EXPECT_EQ(osm().row(Menu::upstepReturn)->text, "神兵返还");
    // back() picks the latest request, as opening may have sent others before. The 5 here is the
    // rank type, while the 5 in the 161/10 request belongs to the day; they are equal only by
    // coincidence of the chosen day.
    EXPECT_EQ(capture->bytesOf(26, 101).back(), 5);
    EXPECT_EQ(capture->bytesOf(161, 10).back(), 5);
    EXPECT_EQ(OpenServerWin::dayLine(3)->linkId, HyperLinkIds::Weapon);
    EXPECT_EQ(OpenServerWin::dayLine(4)->linkId, HyperLinkIds::Wing);
    // The line index does not rise with the day: day 3 gives 3 and day 4 gives 2, so it cannot be
    // worked out from the day by adding an offset.
    EXPECT_EQ(OpenServerWin::dayLine(3)->lineIndex, 3);
    EXPECT_EQ(OpenServerWin::dayLine(4)->lineIndex, 2);
    ASSERT_FALSE(w->awardItems().empty());
    // The first item is the personal target, so the places of the ranking start at the second
    // item.
    EXPECT_EQ(w->awardItems().front().title->getString(), "3阶达标") << "the local target of day 3";
    EXPECT_EQ(w->awardItems()[1].title->getString(), "第1名");
}

TEST_F(OpenServer, DayNineLeavesBothAdvancementCaptionsEmpty) {
    model().setServerOpenDay(9);
    openAll();
    // Opened without levelUp(): the window needs an open page, not the HUD button's level gate.
    auto w = openOn(Menu::fightValueRank);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(osm().row(Menu::upstepRank)->text, "");
    EXPECT_EQ(osm().row(Menu::upstepReturn)->text, "");
}

TEST_F(OpenServer, ReturnStatesResortTheTiersAndTheClaimNamesItsTier) {
    model().setServerOpenDay(1);
    openAll();
    levelUp();
    auto w = openOn(Menu::upstepReturn);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->awardItems().size(), 3u);
    states(6, {0, 1, 2});
    const auto order = shownOrder(*w);
    // The claimable tier comes first, then the one not reached, then the one already taken.
    ASSERT_EQ(order, (std::vector<int>{2, 1, 3}));
    // awardItems() keeps tier order whatever the list shows, so items[1] is tier 2 although it is
    // displayed at the top.
    const auto& items = w->awardItems();
    EXPECT_EQ(items[1].button->getTitleText(), "领取");
    EXPECT_EQ(items[0].button->getTitleText(), "前往进阶");
    EXPECT_FALSE(items[2].button->isVisible());
    EXPECT_TRUE(items[2].got->isVisible());
    capture->clearSent();
    // The handler gets the tier number and the button's current caption. The request must carry
    // tier 2, not display position 1.
    w->onGotoBtnClick(items[1].index, items[1].button->getTitleText());
    EXPECT_EQ(capture->bytesOf(151, 5), (std::vector<int>{2}));
    states(6, {0, 1});
    EXPECT_EQ(shownOrder(*w), (std::vector<int>{2, 1})) << "an item without a state leaves the list";
}

TEST_F(OpenServer, TierRepliesCaptionRankRangesAndSects) {
    model().setServerOpenDay(2);
    openAll();
    auto w = openOn(Menu::fightValueRank);
    ASSERT_NE(w, nullptr);
    // Each tier gives its last place and then the place before its first: 1 and 0 make 第1名, 10 and
    // 3 make 第4~10名. The two reward entries differ in their count, 0 against 3, which decides
    // whether an icon is made.
    send(151, 52, Body().u8(2).i16(1).i16(0).u8(1).u8(1).i32(0).i32(5).u8(0).i16(10).i16(3).u8(1).u8(1).i32(3).i32(5).u8(0));
    auto c = captions(*w);
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[0], "第1名");
    EXPECT_EQ(c[1], "第4~10名");
    EXPECT_EQ(w->awardItems()[0].icons->getChildren().size(), 0u) << "an entry with count 0 gets no icon";
    EXPECT_EQ(w->awardItems()[1].icons->getChildren().size(), 1u);
    w->onMenuClick(Menu::xianZong);
    // The same place bounds as above, followed by a byte for the post in the sect: 5 is captioned
    // 宗主 and 1 is captioned 成员.
    send(151, 50, Body().u8(2).i16(1).i16(0).u8(5).u8(0).i16(3).i16(1).u8(1).u8(0));
    c = captions(*w);
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[0], "第1名(宗主)");
    EXPECT_EQ(c[1], "第2~3名(成员)");
    EXPECT_FALSE(w->awardItems()[0].button->isVisible());
}

TEST_F(OpenServer, ThePageAskedForTakesItsOwnRankType) {
    model().setServerOpenDay(2);
    record(12);
    // Id 11 is left out on purpose, so the level page is asked for while it has no open record of
    // its own.
    record(35);
    auto w = openOn(Menu::levelRank);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->rankType(), 2) << "page 2 is not open yet ranks levels, not the last open row's 16";
    EXPECT_EQ(capture->bytesOf(26, 101).back(), 2);
}

TEST_F(OpenServer, OpenedByNameAloneTheWindowShowsItsFirstPageOnTheNextFrame) {
    model().setServerOpenDay(2);
    record(12);
    record(11);
    // Showing the window by name goes round openOpenServerWin(), so nobody has chosen a page. The
    // window makes its own choice a frame later, which gives an opener time to choose first.
    ASSERT_TRUE(UIManager::instance().showWindow(OpenServerViews::kWindowName));
    auto w = win();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curIndex(), 0) << "no page chosen yet";
    step(2);
    EXPECT_EQ(w->curIndex(), Menu::fightValueRank) << "the first open page";
    EXPECT_EQ(capture->bytesOf(26, 101).back(), 1) << "and its request";
    UIManager::instance().hide_window(OpenServerViews::kWindowName);
    auto chosen = openOn(Menu::levelRank);
    // Frames run again here to show that the delayed default does not replace the page already
    // chosen.
    step(2);
    EXPECT_EQ(chosen->curIndex(), Menu::levelRank) << "an opener's choice stands";
}

TEST_F(OpenServer, TheCountdownShowsTheDaysLeftAndPageFourTheTimeAlone) {
    now_ = justBeforeMidnight();
    GameModel::instance().setServerTime(now_);
    model().setServerOpenDay(2);
    for (int id : {12, 2}) {
        YunyingRecord r;
        r.id = id;
        r.startTime = now_ - 3600;
        // From 23:59:58 this is 3 whole days and 2 seconds ahead. Counting calendar dates would
        // give 4, since the end falls on the fourth midnight.
        r.endTime = now_ + 2 + 3 * 86400;
        osm().setActivityTime(r);
    }
    auto w = openOn(Menu::fightValueRank);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->leftTimeText()->getString(), "3天 00:00:02");
    w->onMenuClick(Menu::upstepReturn);
    EXPECT_EQ(w->leftTimeText()->getString(), "00:00:02");
}

TEST_F(OpenServer, TheDaysOfTheCountdownFollowTheClockAtEveryTick) {
    // The page ends two days ahead, one second after this time of day.
    model().setServerOpenDay(2);
    for (int id : {12, 2}) {
        YunyingRecord r;
        r.id = id;
        r.startTime = now_ - 3600;
        // The days and the clock part are worked out separately. 172801 seconds left give 2 days,
        // and after two seconds 172799 give 1. The clock part runs to midnight: from 22:59:58 that
        // is 01:00:02, then 01:00:00.
        r.endTime = now_ + 1 + 2 * 86400;
        osm().setActivityTime(r);
    }
    auto w = openOn(Menu::fightValueRank);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->leftTimeText()->getString(), "2天 01:00:02");
    pass(2.0f);
    EXPECT_EQ(w->leftTimeText()->getString(), "1天 01:00:00") << "the end's time of day has passed";
}

TEST_F(OpenServer, TheRollOverReopensOnTheRightPageAndDayEightTakesTheButtonsAway) {
    now_ = justBeforeMidnight();
    GameModel::instance().setServerTime(now_);
    model().setServerOpenDay(5);
    openAll();
    levelUp();
    ASSERT_NE(osm()._menuIcon, nullptr);
    openOn(Menu::fightValueRank);
    // Two seconds reach midnight, and the rest lets the roll-over reopen the window, which is why
    // it is fetched again afterwards.
    pass(3.5f);
    auto w = win();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(model().getServerOpenDay(), 6);
    EXPECT_EQ(w->curIndex(), Menu::upstepRank) << "past day 5 the window opens on the advancement ranking";
    // Lets go of the first window before it is hidden, so the test does not keep it alive into the
    // second half.
    w.reset();

    UIManager::instance().hide_window(OpenServerViews::kWindowName);
    // The clock already stands past the first midnight, so the second roll-over is set up on the
    // following evening. The records run for three days and are still open then.
    GameModel::instance().setServerTime(justBeforeMidnight() + 86400);
    model().setServerOpenDay(7);
    openOn(Menu::upstepReturn);
    pass(3.5f);
    EXPECT_EQ(model().getServerOpenDay(), 8);
    EXPECT_EQ(osm()._menuIcon, nullptr);
    EXPECT_FALSE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::OPENSERVER_RANK));
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->curIndex(), Menu::upstepReturn);
}

TEST_F(OpenServer, TheEquipmentPageAsksInOrderAndDrawsItsReplies) {
    model().setServerOpenDay(2);
    openAll();
    auto w = openOn(Menu::fightValueRank);
    ASSERT_NE(w, nullptr);
    // Opening the first page sent requests of its own; clearing them makes the exact count of four
    // below meaningful.
    capture->clearSent();
    w->onMenuClick(Menu::equipRank);
    auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(std::pair(sent[0].sys, sent[0].sub), std::pair(26, 101));
    EXPECT_EQ(sent[0].body, Body().u8(16).bytes());
    EXPECT_EQ(std::pair(sent[1].sys, sent[1].sub), std::pair(151, 65));
    EXPECT_EQ(std::pair(sent[2].sys, sent[2].sub), std::pair(26, 98));
    EXPECT_EQ(sent[2].body, Body().u8(16).u16(1).u8(1).bytes());
    EXPECT_EQ(std::pair(sent[3].sys, sent[3].sub), std::pair(26, 99));
    EXPECT_EQ(sent[3].body, Body().u8(16).bytes());

    auto* page = dynamic_cast<EquipRankLayer*>(w->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    step(2);
    ASSERT_TRUE(page->titleEffect()) << "the first place's title plays for as long as the page lives";
    EXPECT_FALSE(page->widget("show_chenghao_panel")->getChildren().empty());
    // The four scores add up to 6000 + 100 + 99999 + 2500 = 108599, the total checked below.
    // Unlike the 151/52 tiers, the second bound here is the first place itself, so 10 and 4 make
    // 第4-10名.
    send(151, 65, Body().i32(6000).i32(100).i32(99999).i32(2500).u8(2).i16(1).i16(1).u8(1).u8(1).i32(0).i32(5).u8(0)
                      .i16(10).i16(4).u8(0));
    ASSERT_EQ(page->awardList()->getItems().size(), 2u);
    auto title = [&](std::size_t i) {
        return std::dynamic_pointer_cast<engine::Text>(engine::seekWidgetByName(page->awardList()->getItems()[i].get(), "Text_title"))
            ->getString();
    };
    EXPECT_EQ(title(0), "第1名");
    EXPECT_EQ(title(1), "第4-10名");
    EXPECT_EQ(page->gradeImage(1), "ui/openserver/grade_b.png");
    EXPECT_EQ(page->gradeImage(3), "") << "a score no row covers leaves the image";
    EXPECT_EQ(page->text("text_my_totalfight")->getString(), "108599");

    // Rank 0 stands for not being ranked. Text_my_rank and text_my_rank are two different widgets
    // told apart by the case of one letter: the first shows a replacement text, the second is
    // hidden in favour of text_no_rank.
    page->updateMyRank(0, 0);
    EXPECT_EQ(page->text("Text_my_rank")->getString(), "未上榜");
    EXPECT_TRUE(page->widget("text_no_rank")->isVisible());
    EXPECT_FALSE(page->text("text_my_rank")->isVisible());
    page->updateMyRank(12, 900);
    EXPECT_EQ(page->text("Text_my_rank")->getString(), "12");
    EXPECT_EQ(page->text("text_my_rank")->getString(), "12");

    // The leading 16 is the rank type this page asked with. The colour markup in the name must
    // come out unchanged, because the label does not interpret it.
    send(26, 101, Body().u8(16).u8(1).i32(7).str("{c=ff0000}阿紫").str("").i32(4321).i32(1).i32(-1).i32(-1).i32(50));
    EXPECT_EQ(page->text("text_one_name")->getString(), "{c=ff0000}阿紫") << "a plain label";
    EXPECT_EQ(page->text("text_one_guild")->getString(), "尚未加入仙宗");
    EXPECT_EQ(page->text("text_one_fight")->getString(), "4321");
}

// ---- the daily container's advancement-return page ----

TEST_F(OpenServer, TheDailyReturnPageLinksTheDaysLineAndClaimsByPosition) {
    EXPECT_EQ(UpstepReturnLayer::linkOfDay(3), HyperLinkIds::Weapon);
    EXPECT_EQ(UpstepReturnLayer::linkOfDay(4), HyperLinkIds::Wing);
    // Day 9 wraps round to day 2, being seven days later.
    EXPECT_EQ(UpstepReturnLayer::linkOfDay(9), UpstepReturnLayer::linkOfDay(2)) << "a cycle of seven";
    UpstepReturnLayer page({"dailyActivityWin", 3, 1});
    page.setAwardData();
    ASSERT_EQ(page.items().size(), 5u);
    EXPECT_EQ(page.items()[0].title->getString(), "3阶");
    EXPECT_EQ(page.items()[0].slots.size(), 2u);
    // Two states for five items: the third has none and must not be shown as taken.
    page.updateUpstepWin({1, 2});
    EXPECT_EQ(page.items()[0].button->getTitleText(), "领取");
    EXPECT_FALSE(page.items()[1].button->isVisible());
    EXPECT_TRUE(page.items()[1].got->isVisible());
    EXPECT_FALSE(page.items()[2].got->isVisible());
    capture->clearSent();
    // Positions count from 1, so the first item, items()[0], claims with 1.
    page.onGotoBtnClick(1, page.items()[0].button->getTitleText());
    EXPECT_EQ(capture->bytesOf(151, 5), (std::vector<int>{1}));

    page.updateDisplay({DisplayEntry{1, "甲", "", 900, 1001, -1, -1, 60}});
    EXPECT_TRUE(page.places().place(1).panel->isVisible());
    EXPECT_EQ(page.places().place(1).value->getString(), "战力:900");
    EXPECT_FALSE(page.places().place(2).panel->isVisible()) << "fewer than three: the others hide";

    // Whether the ranking system is open depends on the loaded configuration, so the refusal is
    // checked only when it is closed. The notice then starts with the level that opens it, or 0
    // when none is configured.
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siRankSys)) {
        page.onRankBtnClick();
        ASSERT_FALSE(CenterNotice::shown().empty());
        EXPECT_EQ(CenterNotice::shown().back(),
                  std::to_string(GameSysModel::instance().getSysOpenLevel(SystemIDS::siRankSys).value_or(0)) +
                      "级开启排行榜！");
    }
}

}  // namespace
