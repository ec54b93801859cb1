// The marriage windows over their shipped layouts, fed through the model by
// the loopback peer: the marriage window's pages and gates, the bond and
// ring pages, the proposal, the question window's limits, the banquet
// selection, the couple trial page and dungeon window, and the advert window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tap.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "gamecore/systems/marryrecord/view/MarryRecordWin.h"
#include "tests/marry/MarryTest.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"

namespace marrytest {
namespace {

// Drives the windows through their handlers or through taps and checks what comes out: widget text
// and visibility, toasts, and the frames the client sends. A page test opens the marriage window
// with openRole(), turns to a page with onMenuClick(), casts the current layer to that page's
// class and feeds it replies with send(). capture->clearSent() marks the point from which frames
// count, so its place among the steps matters. Limits and countdowns are run by pass(), whose
// quarter-second frames explain waits such as 10.25 s: one frame beyond the limit.
class MarryWindows : public Marry {
protected:
    void SetUp() override {
        Marry::SetUp();
        // Opened systems are bits in two 32-bit words. The id of the marriage feature falls in the
        // high word, so its bit there is the id minus 32.
        hero()->openWords().setSystemOpenH(1 << (SystemIDS::siMarry - 32));
    }
    // Marries the hero to 880003 by a reply rather than by setting the model, so the handler and
    // an open page take part as well.
    void married(std::int32_t friendLy = 300) { send(148, 2, partner(1, 880003, "林婉儿", friendLy)); }
};

// The list is compared whole, so an additional request or a changed order fails as well as a
// missing one. Nothing is selected by the test: page 1 is what the window opens on.
TEST_F(MarryWindows, BuildingTheWindowAsksForThePartnerTheFriendsAndTheRedPointsInOrder) {
    auto win = openRole();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{148, 7}, {25, 1}, {148, 11}}));
    EXPECT_EQ(win->currentIndex(), 1);
    ASSERT_NE(dynamic_cast<PartnerLayer*>(win->getCurrentLayer()), nullptr);
}

TEST_F(MarryWindows, TheBondPageNeedsAMarriedPartnerAndAPageWithoutARowIsRefused) {
    auto win = openRole();
    capture->clearSent();
    win->onMenuClick(2);
    // The partner flag is still 0 here, so page 2 is refused with a toast. The same call succeeds
    // at the end of the test, after married().
    EXPECT_EQ(toasts(), (std::vector<std::string>{MarryRoleWin::kNoBond}));
    EXPECT_EQ(win->currentIndex(), 1);
    win->menuClick(5);
    EXPECT_EQ(win->currentIndex(), 1) << "no row 5: nothing changes";
    EXPECT_NE(win->getCurrentLayer(), nullptr);
    win->onMenuClick(1);
    EXPECT_TRUE(sentPairs().empty()) << "the page on display is not updated again";
    // Goes to another page and back. Frames are counted from the clearSent at the top, so the one
    // (148, 7) found afterwards belongs to this return to page 1.
    win->onMenuClick(4);
    win->onMenuClick(1);
    EXPECT_EQ(sentOf(148, 7).size(), 1u) << "coming back updates the page";
    married();
    win->onMenuClick(2);
    EXPECT_EQ(win->currentIndex(), 2);
}

// The link opens the window first and picks the page second, so page 1 is built and sends its
// requests before the ring page asks for (148, 10). That request is looked for anywhere in the
// list, as its exact place is not part of the rule.
TEST_F(MarryWindows, LinkSeventyTwoBuildsThePartnerPageThenShowsTheRing) {
    ASSERT_TRUE(HyperLink::gotoLink(72));
    auto win = MarryRoleWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->currentIndex(), 4);
    const auto sent = sentPairs();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent.front(), std::make_pair(148, 7)) << "page 1 was built first";
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::make_pair(148, 10)), sent.end());
}

// The bar is measured from zero and not from the threshold already passed: a bond of 10 against
// the next threshold 50 fills 20 percent, and 199 against 200 fills 99.5. At the top grade there
// is no next threshold, so the count gives way to a fixed text and the bar is full.
TEST_F(MarryWindows, TheBondPageFollowsTheThresholds) {
    married(9);
    auto win = openRole();
    win->onMenuClick(2);
    auto* page = dynamic_cast<QingYuanLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    struct Case {
        int friendLy;
        int grade;
        std::string count;
        float percent;
    };
    for (const auto& c : {Case{9, 0, "(9/10)", 90.0f}, Case{10, 1, "(10/50)", 20.0f}, Case{199, 2, "(199/200)", 99.5f},
                          Case{500, 3, QingYuanLayer::kTop, 100.0f}}) {
        // Message (148, 9) carries the bond value alone, and the open page has to follow it
        // without being turned to again.
        send(148, 9, Body().i32(c.friendLy));
        EXPECT_EQ(page->curGrade(), c.grade) << c.friendLy;
        EXPECT_EQ(textOf(in<engine::Text>(page, "text_friend_num")), c.count);
        EXPECT_FLOAT_EQ(in<engine::LoadingBar>(page, "friend_loading")->getPercent(), c.percent) << c.friendLy;
    }
    // Grade 3 has three attributes: the fourth line shows nothing left from before.
    auto now = in(page, "panel_now_attr");
    EXPECT_TRUE(engine::seekWidgetByName<engine::Widget>(now.get(), "text_attr_name_3")->isVisible());
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(now.get(), "text_attr_name_4")->isVisible());
    // Goes down from grade 3 to grade 1. The third line was visible a moment ago, so it must be
    // hidden actively and not merely left unfilled.
    send(148, 9, Body().i32(10));
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(now.get(), "text_attr_name_3")->isVisible())
        << "grade 1 has two attributes";
}

TEST_F(MarryWindows, TheBondPageTitlesPlayOnTheTopEdgeOfTheirPanels) {
    // A bond of 60 lies between 50 and 200, which is grade 2. That leaves a grade above it, so
    // both the current and the next title have something to show.
    married(60);
    auto win = openRole();
    win->onMenuClick(2);
    auto* page = dynamic_cast<QingYuanLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    // The value does not change, but the reply refreshes the page. The check for a single child
    // per panel then makes sure that a refresh does not stack a second effect on the first.
    send(148, 9, Body().i32(60));
    pass(0.5f);
    for (const char* name : {"panel_now_chenghao", "panel_next_chenghao"}) {
        auto panel = in(page, name);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->getChildren().size(), 1u) << name << ": one title effect";
        const auto size = panel->getContentSize();
        const auto at = panel->getChildren().front()->getPosition();
        // The effect is centred across the panel, and its y equals the panel's height, which is
        // the top edge because y grows upwards from the bottom.
        EXPECT_FLOAT_EQ(at.x, size.width / 2.0f) << name;
        EXPECT_FLOAT_EQ(at.y, size.height) << name;
    }
}

TEST_F(MarryWindows, FeedingSendsASparkFromTheButtonThatEndsOnTheOrb) {
    auto win = openRole();
    win->onMenuClick(4);
    auto* page = dynamic_cast<JieZhiLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    send(148, 10, ring(1, 1, {7, 0, 0}));
    // Looks at the direct children of the page's view and keeps those that are particle systems.
    // It is called anew for each check, so it sees a spark disappear.
    const auto sparks = [&] {
        std::vector<std::shared_ptr<engine::ParticleSystem>> out;
        for (const auto& c : page->view->getChildren()) {
            if (auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(c)) out.push_back(p);
        }
        return out;
    };
    // The feeding reply starts the spark. Its position is read before any pass(), while it still
    // stands where it set out from.
    send(148, 12, Body().u8(1));
    const auto flying = sparks();
    ASSERT_EQ(flying.size(), 1u) << "the spark of our own particle art";
    EXPECT_EQ(flying[0]->getConfig().totalParticles, 100);
    EXPECT_FLOAT_EQ(flying[0]->getConfig().life, 0.5f) << "res/particle/spot.json read for the .plist name";
    EXPECT_EQ(flying[0]->getPosition(), in(page, "btn_jiezhi_up")->getPosition()) << "it leaves from the button";
    // Long enough for the flight to end. The list must then be empty, which shows that the spark
    // is removed from the page and not just stopped.
    pass(2.5f);
    EXPECT_TRUE(sparks().empty()) << "gone on arrival";
}

// No partner reply is sent in this test, so the page has to take the marriage from the first field
// of the ring reply: 0 shows the unmarried panel and 1 hides it.
TEST_F(MarryWindows, TheRingPageReadsTheOrbsAndTheTopLevel) {
    auto win = openRole();
    win->onMenuClick(4);
    auto* page = dynamic_cast<JieZhiLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    send(148, 10, ring(0, 1, {0, 0, 0}));
    EXPECT_TRUE(in(page, "panel_no_marry")->isVisible());
    send(148, 10, ring(1, 1, {7, 0, 0}));
    page->refreshExps();
    auto red = in(page, "panel_red");
    // One orb holds 9 at this level, and 7 of 9 is 77.8 percent. The fraction is cut off, so the
    // label reads 77 and not 78.
    EXPECT_EQ(textOf(engine::seekWidgetByName<engine::Text>(red.get(), "text_grade")), "77%");
    EXPECT_EQ(textOf(engine::seekWidgetByName<engine::Text>(red.get(), "text_attr")), "生命 520")
        << "two whole feedings of 10 over the base 500";
    EXPECT_FALSE(in(page, "panel_no_marry")->isVisible());
    EXPECT_EQ(in<engine::Button>(page, "btn_jiezhi_up")->getTitleText(), JieZhiLayer::kEvolve);
    // The top level and the full amount are read from the table instead of being written here, so
    // the case still reaches the end state if the table grows.
    const int top = MarryConfig::getMaxjieZhiLevel();
    const int full = MarryConfig::getJieZhiQiuOneMaxExp(top, 1);
    send(148, 10, ring(1, top, {full, full, full}));
    auto button = in<engine::Button>(page, "btn_jiezhi_up");
    EXPECT_EQ(button->getTitleText(), JieZhiLayer::kFull);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(red.get(), "image_up")->isVisible());
    capture->clearSent();
    button->setEnabled(true);
    // With none of item 42181 held, isHaveItem must answer no even though a ring at level 1 with
    // empty orbs still has room for feeding.
    testsupport::holdItems(42181, 0);
    send(148, 10, ring(1, 1, {0, 0, 0}));
    EXPECT_FALSE(page->isHaveItem());
}

// The marriage red mark shows beside the window's title when the ring can
// evolve, and no button carries it: on the ring page (reached by its page
// button) it reads as no button's dot, the page's "?" included.
TEST_F(MarryWindows, TheMarriageRedMarkRidesOnTheTitleAndOnNoButton) {
    // The tap goes to a point on the screen and not to a chosen widget, so a window lying over the
    // marriage window could take it.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = openRole();
    ASSERT_NE(win, nullptr);
    engine::tapAt(engine::tapPoint(*win->seekWidgetByName<engine::Widget>("btn_jiezhi")));
    settle();
    ASSERT_NE(dynamic_cast<JieZhiLayer*>(win->getCurrentLayer()), nullptr) << "the ring page button shows the ring";
    send(148, 11, Body().u8(1).u8(1));
    auto mark = win->seekWidgetByName<engine::Widget>("Image_marry_red");
    ASSERT_TRUE(mark && mark->isVisible());
    // Converts two opposite corners to world space, so nodes with different parents can be
    // compared. The smaller corner and the absolute differences keep the rectangle valid when a
    // node is drawn mirrored.
    const auto box = [](const engine::Node& n) {
        const engine::Size s = n.getContentSize();
        const engine::Vec2 a = n.convertToWorldSpace({0, 0});
        const engine::Vec2 b = n.convertToWorldSpace({s.width, s.height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    const engine::Rect at = box(*mark);
    std::vector<engine::Node*> buttons;
    // Stops at a hidden node together with everything below it, since a button inside a hidden
    // panel is not on screen even when its own flag says visible. The children of a button are
    // still visited.
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (!n.isVisible()) return;
        if (dynamic_cast<engine::Button*>(&n)) buttons.push_back(&n);
        for (const auto& child : n.getChildren()) walk(*child);
    };
    walk(*win->view);
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(buttons.empty());
    for (engine::Node* b : buttons) {
        EXPECT_FALSE(at.intersectsRect(box(*b))) << "the red mark sits on button " << b->getName();
    }
    auto title = win->seekWidgetByName<engine::Widget>("Text_title");
    ASSERT_NE(title, nullptr);
    const engine::Rect near = box(*title);
    // Widens the title's box by 16 on each side, hence 32 in width and height. The mark counts as
    // beside the title when it touches this larger box.
    const engine::Rect reach(near.getMinX() - 16, near.getMinY() - 16, near.size.width + 32, near.size.height + 32);
    EXPECT_TRUE(reach.intersectsRect(at)) << "the red mark lies beside the title";
}

// The main button checks in order: first the ring, then the hero's place in the team, and then it
// sends. Each step of the test removes one obstacle, so each press gets one check further than the
// press before.
TEST_F(MarryWindows, AProposalNeedsARingAndTheHeroFirstInATeamOfTwo) {
    send(148, 2, partner(2, 880003, "林婉儿", 300));
    auto win = openRole();
    auto* page = dynamic_cast<PartnerLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    send(148, 2, partner(2, 880003, "林婉儿", 300));
    // Both items are emptied to bring up the ring prompt. Later 42180 alone is given back and is
    // enough to get past it.
    testsupport::holdItems(42180, 0);
    testsupport::holdItems(42186, 0);
    capture->clearSent();
    page->onMainButton();
    auto tip = MarryTipWin::find();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->kind(), 4) << "the ring prompt";
    UIManager::instance().hide_window(MarryTipWin::kWindowName);
    testsupport::holdItems(42180, 1);
    TeamModel::TeamMemberData team;
    team.memberList.resize(2);
    // A team of two in which the partner stands first and the hero second. It has the right people
    // and is refused for their order alone; swapping the two lets the proposal through.
    team.memberList[0].actorId = 880003;
    team.memberList[1].actorId = hero()->getID();
    TeamModel::instance().setTeamMemberDataTable(team);
    page->onMainButton();
    EXPECT_EQ(toasts(), (std::vector<std::string>{PartnerLayer::kLeaveTeam}));
    std::swap(team.memberList[0], team.memberList[1]);
    TeamModel::instance().setTeamMemberDataTable(team);
    page->onMainButton();
    // Frames are counted from the clearSent before the first press, so a single (148, 3) also
    // proves that the two refused presses sent nothing.
    EXPECT_EQ(sentOf(148, 3).size(), 1u);
    auto button = in<engine::Button>(page, "btn_goto_yuelao");
    EXPECT_EQ(button->getTitleText(), "10");
    EXPECT_FALSE(button->isEnabled());
    // A partner reply redraws the page and its main button while the lock runs. The redraw must
    // not enable the button early.
    send(148, 2, partner(2, 880003, "林婉儿", 300));
    EXPECT_FALSE(button->isEnabled()) << "a partner reply does not end the lock";
    // The label counts whole seconds down from 10, so after 9 s it reads 1, and at 10 s the button
    // gets its normal title and its touch back.
    pass(9.0f);
    EXPECT_EQ(button->getTitleText(), "1");
    pass(1.0f);
    EXPECT_EQ(button->getTitleText(), PartnerLayer::kFind);
    EXPECT_TRUE(button->isEnabled());
    testsupport::holdItems(42180, 0);
}

// A proposal the partner accepts within the lock: when the lock ends the
// main button reads "断绝关系" (and breaks off) rather than "寻找月老".
TEST_F(MarryWindows, AfterAnAcceptedProposalTheLockEndsOnTheBreakOffButton) {
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = openRole();
    auto* page = dynamic_cast<PartnerLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    send(148, 2, partner(2, 880003, "林婉儿", 300));
    testsupport::holdItems(42180, 1);
    auto button = in<engine::Button>(page, "btn_goto_yuelao");
    ASSERT_NE(button, nullptr);
    capture->clearSent();
    // SetUp left the hero without a team, and the tap still proposes. The rule about who stands
    // first therefore applies to an existing team and does not demand one.
    engine::tapAt(engine::tapPoint(*button));
    EXPECT_EQ(sentOf(148, 3).size(), 1u) << "the tap proposes";
    EXPECT_EQ(button->getTitleText(), "10");
    // The acceptance arrives while the button is still locked. The title at the end of the lock
    // has to be chosen from the partner flag of that moment, not from the one that held when the
    // lock began.
    married();
    pass(10.0f);
    EXPECT_EQ(button->getTitleText(), PartnerLayer::kBreak);
    EXPECT_TRUE(button->isEnabled());
    engine::tapAt(engine::tapPoint(*button));
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    EXPECT_EQ(Popup::openPopups()[0]->content(), "是否要断绝和 林婉儿 仙侣关系？");
    // Popups are not in the list of windows that TearDown hides, so the question is closed here.
    Popup::destroyAll();
    testsupport::holdItems(42180, 0);
}

// The first half answers at 9 s and then runs on to 11 s, past the limit. The recorded bytes must
// be a single 1, so the limit may not add a refusal after an answer. The second half stays silent,
// and the limit sends 0 and closes the window.
TEST_F(MarryWindows, TheProposalPromptAnswersOnceAndSilenceRefusesAtTenSeconds) {
    send(148, 3, Body().str("叶知秋"));
    auto tip = MarryTipWin::find();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->questionText(), "玩家叶知秋想要同您结成仙侣,是否前往月老处？");
    capture->clearSent();
    pass(9.0f);
    testsupport::tap(*tip->seekWidgetByName<engine::Button>("btn_ok"));
    pass(2.0f);
    EXPECT_EQ(capture->bytesOf(148, 4), (std::vector<int>{1}));
    EXPECT_EQ(MarryTipWin::find(), nullptr);
    send(148, 3, Body().str("叶知秋"));
    capture->clearSent();
    pass(10.25f);
    EXPECT_EQ(capture->bytesOf(148, 4), (std::vector<int>{0}));
    EXPECT_EQ(MarryTipWin::find(), nullptr);
}

// Two questions share one window. The proposal comes at 0 s and the banquet question replaces it
// at 4 s; the wait of 6.5 s ends at 10.5 s, past the proposal's limit of ten. That limit must
// still send its refusal, but it may not close a window that now shows another question.
TEST_F(MarryWindows, AnEarlierLimitAnswersButLeavesALaterQuestionOnScreen) {
    send(148, 3, Body().str("叶知秋"));
    pass(4.0f);
    send(148, 5, Body().u8(2).str("林婉儿").u8(1));
    auto tip = MarryTipWin::find();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->kind(), 3);
    capture->clearSent();
    pass(6.5f);
    EXPECT_EQ(capture->bytesOf(148, 4), (std::vector<int>{0})) << "the proposal's limit still answers";
    ASSERT_NE(MarryTipWin::find(), nullptr) << "the banquet question stays";
    EXPECT_EQ(MarryTipWin::find()->kind(), 3);
    testsupport::tap(*tip->seekWidgetByName<engine::Button>("btn_no_ok"));
    pass(0.5f);
    const auto answers = sentOf(148, 6);
    ASSERT_EQ(answers.size(), 1u);
    // The first byte gives back the 2 that came with the question, and the second is the answer, 0
    // for no.
    EXPECT_EQ(answers[0].body, (std::vector<std::uint8_t>{2, 0}));
}

// Being married changes the wording to holding a banquet again. Confirming sends the request but
// keeps the window open on its third panel while the partner decides. If no reply comes within 15
// s, a toast says so and the window closes.
TEST_F(MarryWindows, TheBanquetRequestAsksAgainWhenMarried) {
    married();
    auto tip = MarryTipWin::open();
    ASSERT_NE(tip, nullptr);
    tip->initPutHunYanTip("林婉儿", 2);
    EXPECT_NE(tip->questionText().find("再次举办婚宴吗？"), std::string::npos) << tip->questionText();
    EXPECT_NE(tip->questionText().find("比翼双飞"), std::string::npos);
    capture->clearSent();
    testsupport::tap(*tip->seekWidgetByName<engine::Button>("btn_ok"));
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{148, 15}}));
    EXPECT_TRUE(tip->seekWidgetByName("panel_tip_three")->isVisible());
    pass(15.25f);
    EXPECT_EQ(toasts().back(), MarryTipWin::kNoAnswer);
    EXPECT_EQ(MarryTipWin::find(), nullptr);
}

TEST_F(MarryWindows, NamesInQuestionsAreEscaped) {
    send(148, 3, Body().str("{c=ff0000}红"));
    auto tip = MarryTipWin::find();
    ASSERT_NE(tip, nullptr);
    // The braces of the name have become their full-width forms, U+FF5B and U+FF5D, written here
    // as UTF-8 bytes. The literal is split after each escape because a hex escape takes in all hex
    // digits that follow, and the c of the name would be read as one.
    EXPECT_NE(tip->questionText().find("\xEF\xBD\x9B" "c=ff0000" "\xEF\xBD\x9D" "红"), std::string::npos)
        << "the marks of a name are shown as text, opening no colour: " << tip->questionText();
}

// The cases are ordered like the checks: each team passes the earlier checks and stops at the next
// one. Swapping two checks in goToHunYan would thus bring up a different toast for some team. A
// team of one counts the same as having no team.
TEST_F(MarryWindows, TheBanquetSelectionChecksTheTeamInOrder) {
    send(148, 2, partner(2, 880003, "林婉儿", 300));
    auto win = UIManager::instance().showWindowAs<MarrySelectHunYanWin>(MarrySelectHunYanWin::kWindowName);
    ASSERT_NE(win, nullptr);
    const auto M = [](std::int64_t id) {
        TeamModel::TeamMember m;
        m.actorId = id;
        return m;
    };
    const std::int64_t me = hero()->getID();
    struct Case {
        std::optional<TeamModel::TeamMemberData> team;
        int grade;
        std::string toast;
    };
    const std::vector<Case> cases{
        {std::nullopt, 0, MarrySelectHunYanWin::kNoTeam},
        {TeamModel::TeamMemberData{{M(me)}, me}, 0, MarrySelectHunYanWin::kNoTeam},
        {TeamModel::TeamMemberData{{M(me), M(880003), M(880002)}, me}, 0, MarrySelectHunYanWin::kThree},
        {TeamModel::TeamMemberData{{M(880003), M(me)}, 880003}, 0, MarrySelectHunYanWin::kLeader},
        {TeamModel::TeamMemberData{{M(me), M(880002)}, me}, 0, MarrySelectHunYanWin::kWrongPartner},
        {TeamModel::TeamMemberData{{M(me), M(880003)}, me}, 0, MarrySelectHunYanWin::kNoGrade},
    };
    for (const auto& c : cases) {
        CenterNotice::clearAll();
        TeamModel::instance().setTeamMemberDataTable(c.team);
        win->goToHunYan();
        EXPECT_EQ(toasts(), (std::vector<std::string>{c.toast}));
    }
    // The team from the last case is still set, and the grade was the one thing it lacked. With
    // grade 3 chosen no toast appears and the question window opens. The partner flag is 2 here,
    // so it asks about marrying and not about another banquet.
    win->onGrade(3);
    EXPECT_EQ(win->selectIndex(), 3);
    CenterNotice::clearAll();
    win->goToHunYan();
    EXPECT_TRUE(toasts().empty());
    auto tip = MarryTipWin::find();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->kind(), 2);
    EXPECT_NE(tip->questionText().find("结为仙侣吗？"), std::string::npos);
}

TEST_F(MarryWindows, TheTrialPageSelectsOpenDifficultiesAndThrottlesInvitations) {
    auto win = openRole();
    win->onMenuClick(3);
    auto* page = dynamic_cast<MarryShiLianLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    // Four rows of four bytes each, starting with the difficulty and its open flag. Difficulties 1
    // and 3 are open, 2 and 4 are closed, so the page starts on 3.
    send(20, 76, Body().u8(1).i32(4).u8(1).u8(1).u8(0).u8(2).u8(2).u8(0).u8(0).u8(0).u8(3).u8(1).u8(0).u8(0)
                      .u8(4).u8(0).u8(0).u8(0).i32(0).u8(0));
    EXPECT_EQ(page->nandu(), 3);
    EXPECT_EQ(textOf(in<engine::Text>(page, "Text_nandu")), "试炼难度: 3");
    // One step right would be 4, which is closed, so a toast appears and the page stays. One step
    // left would be 2, also closed; the page stays on 3 and does not skip ahead to the open 1.
    page->onRight();
    EXPECT_EQ(toasts(), (std::vector<std::string>{"您尚未开启次难度，请选择其他难度"}));
    EXPECT_EQ(page->nandu(), 3);
    page->onLeft();
    EXPECT_EQ(page->nandu(), 3) << "difficulty 2 is closed";
    EXPECT_FALSE(in(page, "Panel_3")->isVisible());
    // The friend list: one online friend gets a row with its invite button.
    send(25, 1, Body().i32(1).i32(880001).i32(0).u32(50).i32(0).u16(0).u8(1).u8(1).i16(40).u8(1).u8(1).u8(1).u8(0)
                     .i32(0).str("苏清寒").str(""));
    page->showFriendView();
    auto list = in<engine::ListView>(page, "ListView_button");
    ASSERT_EQ(list->getItems().size(), 1u) << "the one online friend";
    auto invite = engine::seekWidgetByName<engine::Button>(list->getItems()[0].get(), "Button_invite");
    capture->clearSent();
    testsupport::tap(*invite);
    // Four seconds after the first invitation the tap is refused with a toast and sends nothing.
    // One second later the five seconds are over and the second frame goes out.
    wall += 4;
    testsupport::tap(*invite);
    EXPECT_EQ(sentOf(20, 77).size(), 1u);
    EXPECT_EQ(toasts().back(), "请勿频繁操作");
    wall += 1;
    testsupport::tap(*invite);
    EXPECT_EQ(sentOf(20, 77).size(), 2u);
}

// The limits are 360, 480 and 600 seconds for three, two and one star. After 100 s the aim is
// three stars with 260 left; after 400 s that is lost, and two stars have 80 left; after 550 s one
// star has 50 left. Past 600 s the grade stays at 1 with nothing left.
TEST_F(MarryWindows, TheStarCountdownAimsAtTheBestGradeStillReachable) {
    const double now = 517108020.0;
    // updateView gets the moment the trial began, not the time elapsed, so the server clock is set
    // to a known value and each case subtracts its seconds from it.
    GameModel::instance().setServerTime(now);
    auto win = UIManager::instance().showWindowAs<ShiLianFuBen>(ShiLianFuBen::kWindowName);
    ASSERT_NE(win, nullptr);
    struct Case {
        int elapsed;
        int grade;
        double left;
    };
    for (const auto& c : {Case{100, 3, 260.0}, Case{400, 2, 80.0}, Case{550, 1, 50.0}, Case{700, 1, 0.0}}) {
        // updateView leaves a running countdown alone, so the previous case has to be ended first
        // or its grade would be read again.
        win->endTime();
        win->updateView(static_cast<std::int64_t>(now) - c.elapsed, 1, 3, 1, 20, 10, 1);
        EXPECT_EQ(win->grade(), c.grade) << c.elapsed;
        EXPECT_NEAR(win->remaining(), c.left, 1.0) << c.elapsed;
    }
    win->endTime();
    win->updateView(static_cast<std::int64_t>(now) - 100, 1, 3, 2, 20, 7, 1);
    pass(1.0f);
    // 100 s had gone when the countdown began and one more has passed: 360 - 101 is 259 s, shown
    // as 04:19.
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("Text_time")), "04:19内通关可获得3星评价");
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("Text_boshu")), "当前波数: 2/3");
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("Text_xiaoguai")), "当前第剩余小怪(7/20)");
    // A start 400 s ago would aim at two stars if it were taken up. The grade stays at 3 because
    // this update may change the wave and the monster counts but not the countdown in progress.
    win->updateView(static_cast<std::int64_t>(now) - 400, 1, 3, 3, 20, 0, 1);
    EXPECT_EQ(win->grade(), 3) << "a running countdown is not restarted";
}

TEST_F(MarryWindows, TheAdvertWindowTurnsTheRedPointOffAndRunsTheMarquee) {
    // The advert table opens the window at level 72 and says its desc3 there;
    // the level's property change lights the HUD button's red point.
    hero()->setLevel(72);
    MarryRecordModel::instance().showMarryRecordBtnRedPoint();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto advertButton = hud->seekWidgetByName("btn_marry_record");
    ASSERT_NE(advertButton, nullptr);
    EXPECT_TRUE(advertButton->getNoticeVisibleState()) << "the red point is on at the table's level";
    auto win = UIManager::instance().showWindowAs<MarryRecordWin>(MarryRecordWin::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("text_1")), "你已到了寻觅仙侣的年纪，快去与好友结为仙侣吧！");
    EXPECT_TRUE(win->marqueeRunning());
    auto strip = win->seekWidgetByName("panel_gundong");
    EXPECT_EQ(strip->getChildren().size(), 1u);
    // Lines start at 0 s and 10 s and each lasts 15 s. At 10 s there are two; at 16 s the first
    // has gone and the third is not due until 20 s, so one is left.
    pass(10.0f);
    EXPECT_EQ(strip->getChildren().size(), 2u) << "a new line every 10 s while the last still crosses";
    pass(6.0f);
    EXPECT_EQ(strip->getChildren().size(), 1u) << "a line leaves after its 15 s";
    // The point was on before the window opened, and nothing in between changed the level or
    // refreshed the button, so opening the window is what turned it off.
    EXPECT_FALSE(advertButton->getNoticeVisibleState());
    UIManager::instance().hide_window(MarryRecordWin::kWindowName);
    // Level 71 is one below the table's level. The window was hidden first, so showing it again
    // makes it choose its content anew: no marquee, and the strip is hidden.
    hero()->setLevel(71);
    win = UIManager::instance().showWindowAs<MarryRecordWin>(MarryRecordWin::kWindowName);
    EXPECT_FALSE(win->marqueeRunning());
    EXPECT_FALSE(win->seekWidgetByName("panel_gundong")->isVisible());
}

}  // namespace
}  // namespace marrytest
