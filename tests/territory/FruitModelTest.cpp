// The territory fruit model against a loopback game-server peer: the plunder
// query queue (answers matched to the spots asked, in any order), the state
// notice, the guard reminder, the reset, the lookups of its tables, and the
// windows it feeds (the fruit window's faces, records and contribution rank).
#include <array>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/Utils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/lingdi/view/DifferentFruitWin.h"
#include "gamecore/systems/lingdi/view/LingdiRankWin.h"
#include "tests/territory/TerritoryTest.h"

namespace {

using territorytest::Body;
using territorytest::kOwnSect;

// The text a rich text shows, its runs joined.
std::string shownText(const engine::RichText& text) {
    // Elements that are not text are skipped, so pictures add nothing and the result is the plain
    // words in their order.
    std::string out;
    for (const auto& e : text.getElements()) {
        if (auto run = std::dynamic_pointer_cast<engine::RichElementText>(e)) out += run->getText();
    }
    return out;
}

// The panel the fruit window shows: 1 train, 2 guard, 3 collect; 0 for none
// or more than one.
int shownPanel(const DifferentFruitWin& win) {
    // A missing panel counts as hidden. A second visible panel ends the search with 0, so a test
    // that expects 1, 2 or 3 also proves that the other two are hidden.
    const char* const panels[] = {"Panel_train", "Panel_guard", "Panel_collect"};
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        auto panel = engine::seekWidgetByName(win.view.get(), panels[i]);
        if (!panel || !panel->isVisible()) continue;
        if (shown != 0) return 0;
        shown = i + 1;
    }
    return shown;
}

// Helpers that play the server's side of the 138 messages for the one shared model. The model
// outlives a single list, so the tests build up state by sending several messages in order.
class FruitModel : public territorytest::TerritoryTest {
protected:
    static DifferentFruitModel& model() { return DifferentFruitModel::instance(); }
    struct Spot {
        int sceneId;
        std::int32_t guildId;
        int status;
    };
    // Sends the 138/55 list: a count byte, then scene, guild and a status byte for each spot. The
    // model answers by asking for the plunders left at spots with status 1 that another sect
    // holds.
    void plunderList(const std::vector<Spot>& spots) {
        Body b;
        b.u8(static_cast<std::uint8_t>(spots.size()));
        for (const auto& s : spots) b.i32(s.sceneId).i32(s.guildId).u8(static_cast<std::uint8_t>(s.status));
        deliver(138, 55, b);
    }
    // Answers one such question. Question and answer share the number 138/58, so queried() reads
    // what was sent and this delivers what comes back.
    void leftCount(int sceneId, int left) { deliver(138, 58, Body().i32(sceneId).u8(static_cast<std::uint8_t>(left))); }
    // The scene ids asked for, in sending order. Each is rebuilt from four bytes, lowest first:
    // 1029 arrives as 5, 4, 0, 0, and 5 + 4 * 256 gives 1029 again.
    std::vector<int> queried() {
        std::vector<int> ids;
        for (const auto& f : capture->sentOf(138, 58)) {
            ids.push_back(static_cast<int>(f.body[0] | (f.body[1] << 8) | (f.body[2] << 16) | (f.body[3] << 24)));
        }
        return ids;
    }
    int statusOf(int sceneId) const {
        for (const auto& e : model().getLueduoInfo()) {
            if (e.sceneId == sceneId) return e.lueduoStatus;
        }
        // -1 marks a spot missing from the list, which a plain 0 would confuse with a spot that
        // has no plunders left.
        return -1;
    }
    // Own fruit summary (138, 42) with the collections left.
    void ownFruit(int period, int collections) {
        // Only the period and the collections vary between tests; the other fields are fixed
        // filler that keeps the body complete.
        deliver(138, 42, Body().u8(1).i32(31042).u8(2).u8(static_cast<std::uint8_t>(period)).u8(1).i32(1).i32(600).i32(
                             collections));
    }
    // Body of a 138/50 reply. The period picks the panel, 1 for training and 2 for guarding, and
    // the byte 40 is the maturity the window shows as 40%.
    static Body trainPanel(int period, std::array<int, 3> soils) {
        Body b;
        b.i32(31042).u8(2).u8(static_cast<std::uint8_t>(period)).i32(3600).u8(40).u8(0).i32(2).u8(2);
        for (int s : soils) b.i32(s);
        return b;
    }
};

// Sends the same list four times and answers it in four orders. The outcome must not depend on the
// order, since answers are matched by scene id.
TEST_F(FruitModel, ThreeQueriedSpotsDecideTheNoticeOnTheLastAnswerInAnyOrder) {
    // Each entry is an index into answers: {2, 1, 0} answers 1031 with 1, then 1030 with 0, then
    // 1029 with 2.
    const std::vector<std::array<int, 3>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {1, 2, 0}};
    const std::array<std::pair<int, int>, 3> answers = {{{1029, 2}, {1030, 0}, {1031, 1}}};
    for (const auto& order : orders) {
        // Captured messages pile up, so without this the second round would read six queries and
        // not three.
        forget();
        plunderList({{1029, 7, 1}, {1030, 8, 1}, {1031, 9, 1}, {1028, kOwnSect, 1}});
        EXPECT_EQ(queried(), (std::vector<int>{1029, 1030, 1031})) << "the own sect's spot is not asked";
        for (std::size_t k = 0; k < 3; ++k) {
            const auto [spot, left] = answers[static_cast<std::size_t>(order[k])];
            // Checked before each answer, the last one included, so the queue must not run empty
            // early.
            EXPECT_FALSE(model().pendingLueduoQueries().empty()) << "answer " << k;
            leftCount(spot, left);
        }
        EXPECT_TRUE(model().pendingLueduoQueries().empty());
        // One answer above 0 is enough: 1029 and 1031 still have plunders, so the 0 for 1030 does
        // not turn the notice off.
        EXPECT_TRUE(model().getLueduoNotice()) << "order " << order[0] << order[1] << order[2];
        EXPECT_EQ(statusOf(1030), 0) << "answered 0: no more plunders there";
        EXPECT_EQ(statusOf(1029), 1);
        EXPECT_EQ(statusOf(1031), 1);
        EXPECT_EQ(statusOf(1028), 1) << "the own spot keeps its status but counts for nothing";
        EXPECT_TRUE(model().isShowFruitAllRedPoint());
    }
}

TEST_F(FruitModel, EveryAnswerZeroTurnsTheNoticeOffAndAListWithoutPlunderableSpotsAsksNothing) {
    plunderList({{1029, 7, 1}, {1030, 8, 1}});
    leftCount(1029, 2);
    leftCount(1030, 2);
    ASSERT_TRUE(model().getLueduoNotice());
    // Sending the list again fills the queue anew but leaves the notice on from the first round,
    // which is what the next check relies on.
    plunderList({{1029, 7, 1}, {1030, 8, 1}});
    leftCount(1030, 0);
    EXPECT_TRUE(model().getLueduoNotice()) << "undecided until the last answer";
    leftCount(1029, 0);
    EXPECT_FALSE(model().getLueduoNotice());

    forget();
    plunderList({{1029, 7, 1}});
    leftCount(1029, 1);
    ASSERT_TRUE(model().getLueduoNotice());
    // Neither spot qualifies: 1029 has status 0 and 1028 belongs to the own sect. With no answer
    // to wait for, the notice has to be decided on the list itself.
    plunderList({{1029, 7, 0}, {1028, kOwnSect, 1}});
    EXPECT_TRUE(capture->sentOf(138, 58).size() == 1u) << "only the first list asked";
    EXPECT_FALSE(model().getLueduoNotice()) << "nothing to ask: off at once";
}

// A new list replaces the queue of the old one, and an answer counts only while its spot is still
// waiting in the queue.
TEST_F(FruitModel, ALateAnswerToAnOlderListCannotDecideTheNewOne) {
    plunderList({{1029, 7, 1}});
    plunderList({{1030, 8, 1}, {1031, 9, 1}});
    // 1029 is no longer in the queue. Were its 2 counted, the notice would come on or the queue
    // would shrink.
    leftCount(1029, 2);
    EXPECT_EQ(model().pendingLueduoQueries().size(), 2u) << "the older list's answer counts for nothing";
    EXPECT_FALSE(model().getLueduoNotice());
    leftCount(1030, 0);
    // The first answer took 1030 out of the queue, so this 3 is ignored; otherwise the notice
    // would be on after 1031's 0.
    leftCount(1030, 3);
    EXPECT_EQ(model().pendingLueduoQueries().size(), 1u) << "a spot counts once";
    leftCount(1031, 0);
    EXPECT_FALSE(model().getLueduoNotice());
}

TEST_F(FruitModel, TheStateNoticeZeroClearsEveryMarkAndDotAndAnotherStateOnlyRecounts) {
    deliver(138, 54, Body().u8(1).u8(1));
    // Two spots with their label colours: 1028 gets 2 and 1029 gets 1. Both have to start above 0
    // for the final loop to prove anything.
    deliver(138, 56, Body().u8(2).i32(1028).u8(2).i32(1029).u8(1));
    plunderList({{1029, 7, 1}});
    leftCount(1029, 1);
    // The dot has to be on beforehand, or the checks after state 0 would pass without any
    // clearing.
    ASSERT_TRUE(model().isShowFruitRedPoint());
    deliver(138, 57, Body().u8(3));
    EXPECT_TRUE(model().isShowFruitRedPoint()) << "another state changes no field";
    EXPECT_EQ(model().getLabelsColor()[0].labelColor, 2);
    deliver(138, 57, Body().u8(0));
    EXPECT_FALSE(model().isShowFruitRedPoint());
    EXPECT_FALSE(model().isShowFruitAllRedPoint());
    EXPECT_EQ(statusOf(1029), 0);
    for (const auto& l : model().getLabelsColor()) EXPECT_EQ(l.labelColor, 0) << l.sceneId;
}

TEST_F(FruitModel, TheGuardReminderAndTheResetKeepWhatTheGameKeeps) {
    // The byte is inverted: 0 means the reminder is still needed, 1 that it is not.
    deliver(138, 53, Body().u8(0));
    EXPECT_TRUE(model().getIsNeedTip());
    deliver(138, 53, Body().u8(1));
    EXPECT_FALSE(model().getIsNeedTip());
    // Turned on again so that the reset below has something to clear; after the 1 just sent it
    // would be false anyway.
    deliver(138, 53, Body().u8(0));
    ownFruit(2, 3);
    EXPECT_EQ(model().getFuritCanCollectCount(), 3);
    EXPECT_EQ(model().getFruitPeriodIndex(), 2);
    plunderList({{1029, 7, 1}});
    leftCount(1029, 1);
    // fini() clears the collections, the reminder and the period, which becomes an empty optional.
    // The plunder notice is left alone, so a test that needs it off has to send a list.
    model().fini();
    EXPECT_EQ(model().getFuritCanCollectCount(), 0);
    EXPECT_FALSE(model().getIsNeedTip());
    EXPECT_FALSE(model().getFruitPeriodIndex().has_value());
    EXPECT_TRUE(model().isShowFruitAllRedPoint()) << "the plunder notice of the last list stays";
}

TEST_F(FruitModel, TheLookupsGiveTheTablesAndDashesOutsideThem) {
    EXPECT_EQ(DifferentFruitModel::getFruitName(31040), "朱果");
    EXPECT_EQ(DifferentFruitModel::getFruitName(31041), "朱果") << "the spirit form's id";
    EXPECT_EQ(DifferentFruitModel::getFruitName(1), "");
    EXPECT_EQ(DifferentFruitModel::getShenTuIdList().front(), 31030);
    EXPECT_TRUE(DifferentFruitModel::getAwardList(0).empty());
    EXPECT_TRUE(DifferentFruitModel::getAwardList(99).empty());
    EXPECT_FALSE(DifferentFruitModel::getAwardList(1).empty());
    struct Case {
        std::optional<int> value;
        std::string period, grade, quality;
    };
    // No value is not an unknown value: nullopt gives real names and -1 gives dashes. The tables
    // also end at different points, as 4 has a quality but neither a period nor a grade.
    const Case cases[] = {{std::nullopt, "幼生期", "凡药", "残破"}, {1, "成长期", "凡药", "完美"},
                          {3, "成熟期", "神药", "劣质"},          {4, "--", "--", "残破"},
                          {-1, "--", "--", "--"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DifferentFruitModel::getFruitPeriodStr(c.value), c.period);
        EXPECT_EQ(DifferentFruitModel::getFruitGradeName(c.value), c.grade);
        EXPECT_EQ(DifferentFruitModel::getFruitQualitytStr(c.value), c.quality);
    }
    EXPECT_FALSE(DifferentFruitModel::getFruitGradeColor(9).has_value());
    // Here no value differs from 0: it gives yellow and 0 gives grey. A value outside the table
    // gives an empty path and no dashes.
    EXPECT_EQ(DifferentFruitModel::getPeriodQualitytColor(0), "ui/lingdi/grey.png");
    EXPECT_EQ(DifferentFruitModel::getPeriodQualitytColor(std::nullopt), "ui/lingdi/yellow.png");
    EXPECT_EQ(DifferentFruitModel::getPeriodQualitytColor(5), "");
}

TEST_F(FruitModel, TheFruitWindowOpensOnTheCollectPanelWhenCollectionsAreLeft) {
    // Sent before the window opens, because the collections left decide its first question: 138/47
    // when there are some, 138/50 when there are none.
    ownFruit(3, 2);
    forget();
    UIManager::instance().show_window(winnames::DifferentFruitWin);
    auto win = DifferentFruitWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(138, 47).size(), 1u);
    EXPECT_TRUE(capture->sentOf(138, 50).empty());
    deliver(138, 47, Body().i32(31043).u8(2).i32(2).i32(1).u8(2).i32(1).u8(1).u8(0).i32(31021).i32(5).u8(1));
    EXPECT_EQ(shownPanel(*win), 3);
    EXPECT_EQ(textOf(win->view.get(), "title"), "异果采集");
    EXPECT_EQ(textOf(win->view.get(), "collectQuality"), "( 优质仙药 )");
    EXPECT_FALSE(win->refreshPending()) << "the collect panel waits for the server";

    // The last collection: the period's panel comes back, refreshed every 60 s.
    forget();
    // The third field, 2 in the reply before, is now 0: nothing is left to collect, and the window
    // asks for the period's panel by itself.
    deliver(138, 47, Body().i32(31043).u8(2).i32(0).i32(1).u8(2).i32(1).u8(0));
    EXPECT_EQ(capture->sentOf(138, 50).size(), 1u);
    deliver(138, 50, trainPanel(1, {3, 0, 1}));
    EXPECT_EQ(shownPanel(*win), 1);
    EXPECT_TRUE(win->refreshPending());
}

TEST_F(FruitModel, WithoutCollectionsTheWindowOpensOnItsPeriodAndRefusesWhatItCannotDo) {
    forget();
    UIManager::instance().show_window(winnames::DifferentFruitWin);
    auto win = DifferentFruitWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(138, 50).size(), 1u);
    deliver(138, 50, trainPanel(1, {0, 2, 0}));
    EXPECT_EQ(shownPanel(*win), 1);
    EXPECT_EQ(textOf(win->view.get(), "title"), "异果培养");
    EXPECT_EQ(textOf(win->view.get(), "periodLabel"), "成长期：");
    EXPECT_EQ(textOf(win->view.get(), "maturity"), "40%");
    // The same open window gets period 2 and moves from training to guarding, title included.
    // shownPanel would give 0 if the old panel stayed visible.
    deliver(138, 50, trainPanel(2, {9, 9, 9}));
    EXPECT_EQ(shownPanel(*win), 2);
    EXPECT_EQ(textOf(win->view.get(), "title"), "蕴灵守护");
}

TEST_F(FruitModel, RecordTimesAreMaskedTo31BitsAndNamesAreEscaped) {
    UIManager::instance().show_window(winnames::DifferentFruitWin);
    auto win = DifferentFruitWin::find();
    ASSERT_NE(win, nullptr);
    // The top bit of the first time is dropped: 0x80000000 + 100 becomes 100, the second row's
    // time, so one expected date serves both rows.
    deliver(138, 49, Body().i32(2).u32(0x80000000u + 100).str("{c=ff0000}红").u32(100).str("青衣"));
    const auto& rows = win->recordRows();
    ASSERT_EQ(rows.size(), 2u);
    const auto when = Utils::format_time_to_date(100.0);
    for (const auto& row : rows) {
        auto text = engine::seekWidgetByName<engine::RichText>(row.get(), "recordText");
        ASSERT_NE(text, nullptr);
        const auto plain = shownText(*text);
        // rfind with position 0 looks at the start alone, so the date has to open the line.
        EXPECT_EQ(plain.rfind(when, 0), 0u) << plain;
    }
    auto first = engine::seekWidgetByName<engine::RichText>(rows[0].get(), "recordText");
    EXPECT_NE(shownText(*first).find(Utils::escapeRichText("{c=ff0000}红")), std::string::npos)
        << "the plunderer's name is shown as written, not as markup";
}

TEST_F(FruitModel, TheContributionRankShowsMedalsThenNumbersAndTheOwnPlace) {
    forget();
    UIManager::instance().show_window(winnames::LingdiRankWin);
    auto win = LingdiRankWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(138, 44).size(), 1u);
    Body b;
    // The own entry comes first. Its 99 has no award row, and the hero is shown as unlisted with
    // an empty award box.
    b.i32(0).i32(0).i32(99).str("我").i32(5);
    for (int i = 1; i <= 5; ++i) b.str("玩家" + std::to_string(i)).i32(100 - i).i32(i);
    deliver(138, 44, b);
    ASSERT_EQ(win->rows().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        auto medal = engine::seekWidgetByName(win->rows()[i].get(), "rankImg");
        // Indexes 0 to 2 show a medal and no number; from index 3 on the medal is hidden and the
        // place is written, so index 3 reads "4".
        EXPECT_EQ(medal->isVisible(), i < 3) << i;
        EXPECT_EQ(textOf(win->rows()[i].get(), "rankText"), i < 3 ? "" : std::to_string(i + 1));
    }
    EXPECT_EQ(textOf(win->view.get(), "myRankText"), "未上榜");
    EXPECT_TRUE(win->seekWidgetByName("myAward")->getChildren().empty()) << "no award row 99";
}

}  // namespace
