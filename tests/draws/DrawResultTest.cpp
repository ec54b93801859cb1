// The shared draw-result window and the pieces every draw builds on: the
// one-row reward panel and the scrolling grid, the price and again texts,
// the OK and again buttons; the grid list; the roulette's end rules and its
// random source; the history lists' refresh rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/GUIGrid.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/act_reward_display/view/HistoryList.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/draws/DrawsTest.h"

namespace drawstest {
namespace {

// Gives n rewards of one item whose counts run from 1 to n, so the records differ from each other;
// n = 0 gives an empty list.
std::vector<AwardRecord> awards(int n) {
    std::vector<AwardRecord> out;
    for (int i = 0; i < n; ++i) out.push_back({0, 38001, i + 1, 1});
    return out;
}

class DrawResult : public DrawsTest {
protected:
    // Fills the shared window with n rewards and an offer of ten of item 38110. Calling it again
    // refills the window that is already up, which the refill and price tests rely on when they
    // keep the pointer from their first call. The again callback only counts, so tapping the
    // button buys nothing.
    std::shared_ptr<ActRewardDisplayWin> show(int n, std::optional<long long> price = 100) {
        auto win = ActRewardDisplayWin::open();
        if (!win) return nullptr;
        win->SetData({0, 38110, 10, 1}, awards(n), 3, price, "再买10个", "", [this] { ++agains; });
        return win;
    }
    // Looks the window up on each call instead of keeping a pointer, so the result is null once
    // the window has closed. Most callers dereference it at once and therefore need the window
    // open.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(const char* name) {
        auto w = ActRewardDisplayWin::current();
        return w ? w->seekWidgetByName<T>(name) : nullptr;
    }
    int agains = 0;
};

TEST_F(DrawResult, TheRewardsStandInOneRowUpToFourAndInTheGridFromFive) {
    struct Case {
        int n;
        std::vector<float> xs;  // the row's slots; none for the grid
        bool grid;
    };
    // The counts sit on both sides of the switch from row to grid: 4 is the last row, 5 the first
    // grid. The expected x values are centred on 160 with 80 between slots, so four slots start at
    // 160 - 1.5 * 80 = 40 and one slot stands at 160 itself.
    for (const Case& c : {Case{0, {}, false}, Case{1, {160}, false}, Case{4, {40, 120, 200, 280}, false},
                          Case{5, {}, true}, Case{12, {}, true}}) {
        SCOPED_TRACE(c.n);
        auto win = show(c.n);
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(widget("panel_reward")->isVisible(), !c.grid) << "the row panel shows, even empty, below five";
        EXPECT_EQ(widget("scroll_reward")->isVisible(), c.grid);
        // An assertion, because the loop below indexes the slots by the expected list. For the
        // grid cases that list is empty, so this also requires that no row slots exist.
        ASSERT_EQ(win->rowSlots().size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(win->rowSlots()[i]->view->getPosition().x, c.xs[i]);
            EXPECT_FLOAT_EQ(win->rowSlots()[i]->view->getPosition().y, 40);
        }
        if (c.grid) {
            EXPECT_EQ(win->grid().cellCount(), static_cast<std::size_t>(c.n));
            // Every reward can be reached: the inner area holds all rows of four.
            const auto inner = std::dynamic_pointer_cast<engine::ScrollView>(widget("scroll_reward"))->getInnerContainerSize();
            // (n + 3) / 4 rounds up to whole rows: 5 rewards need 2 rows, 12 need 3. The 1 taken
            // off leaves room for rounding, so 12 rewards need at least 3 * 69.7 - 1 = 208.1.
            EXPECT_GE(inner.height, static_cast<float>((c.n + 3) / 4) * 69.7f - 1);
        }
    }
}

// The same window is filled four times, from row to shorter row to grid to shorter grid. The row
// removes its old slots from the panel, while the grid keeps its cells and hides the surplus, so
// the two are checked differently.
TEST_F(DrawResult, ASecondFillLeavesNothingOfTheFirstRow) {
    auto win = show(4);
    ASSERT_NE(win, nullptr);
    show(2);
    EXPECT_EQ(win->rowSlots().size(), 2u);
    EXPECT_EQ(widget("panel_reward")->getChildrenCount(), 2u) << "the first call's slots are gone";
    show(7);
    EXPECT_EQ(widget("panel_reward")->getChildrenCount(), 0u);
    show(6);
    std::size_t visible = 0;
    // Counts the visible cells rather than all cells, since the seventh cell of the previous fill
    // may still exist while hidden.
    for (const auto& cell : win->grid().cells()) visible += cell->isVisible();
    EXPECT_EQ(visible, 6u) << "a shorter list hides the cells past it";
}

// An absent price and a price of 0 must stay distinct: the first leaves the label empty, the
// second prints "0". The item name carries the count of the buy item, here 10.
TEST_F(DrawResult, ThePriceIsShownAsGivenAndTheTextsWithIt) {
    auto win = show(1, std::nullopt);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(widget<engine::Text>("text_gold_num")->getString(), "") << "an empty price shows an empty label";
    show(1, 0);
    EXPECT_EQ(widget<engine::Text>("text_gold_num")->getString(), "0");
    EXPECT_EQ(widget<engine::Text>("text_again")->getString(), "再买10个");
    EXPECT_EQ(widget<engine::Text>("text_item_name")->getString(), "祈福礼盒 *10");
    win->setPriceText("720");
    EXPECT_EQ(widget<engine::Text>("text_gold_num")->getString(), "720");
}

// A draw that gives a description line (the mechanism treasury's) shows it
// beside the again price, neither over the other nor over the buttons.
TEST_F(DrawResult, TheDescriptionAndThePriceLieApart) {
    // Opened directly because show() passes an empty description, and this layout matters only
    // when there is one.
    auto win = ActRewardDisplayWin::open();
    ASSERT_NE(win, nullptr);
    win->SetData({0, 38110, 1, 1}, awards(1), 3, 75, "再买1个", "购买机关宝匣附赠探宝一次", [] {});
    // Takes the rectangle in world coordinates, so widgets under different parents can be
    // compared. A widget that is not found fails the test here and yields an empty rectangle,
    // which keeps the remaining checks running without a null access.
    const auto box = [](const char* name) {
        auto w = widget(name);
        EXPECT_NE(w, nullptr) << name;
        return w ? engine::Rect(w->convertToWorldSpace({0, 0}), w->getContentSize()) : engine::Rect{};
    };
    const engine::Rect desc = box("text_desc");
    EXPECT_EQ(widget<engine::Text>("text_desc")->getString(), "购买机关宝匣附赠探宝一次");
    for (const char* other : {"img_gold", "text_gold_num", "btn_ok", "btn_again"}) {
        EXPECT_FALSE(desc.intersectsRect(box(other))) << "the description over " << other;
    }
    EXPECT_FALSE(box("img_gold").intersectsRect(box("btn_again")));
    EXPECT_FALSE(box("text_gold_num").intersectsRect(box("btn_again")));
    const engine::Rect frame = box("panel_root");
    for (const char* name : {"text_desc", "text_gold_num"}) {
        const engine::Rect r = box(name);
        EXPECT_TRUE(r.getMinX() >= frame.getMinX() && r.getMaxX() <= frame.getMaxX()) << name << " inside the window";
    }
}

// The OK button is looked up after the again tap, so that tap must leave the window open; closing
// it is up to the callback. The last check shows that OK does not run the purchase.
TEST_F(DrawResult, OkHidesTheWindowAndAgainRunsThePurchase) {
    ASSERT_NE(show(3), nullptr);
    testsupport::tap(*widget("btn_again"));
    EXPECT_EQ(agains, 1);
    testsupport::tap(*widget("btn_ok"));
    EXPECT_EQ(ActRewardDisplayWin::current(), nullptr);
    EXPECT_EQ(agains, 1);
}

TEST(GUIGridTest, CellsAreMadeOnDemandAndKeptForTheNextList) {
    auto scroll = engine::ScrollView::create();
    scroll->setContentSize({320, 100});
    std::vector<int> made;
    std::vector<std::pair<int, int>> filled;
    // Four columns, 12 between columns and 5 between rows. With cells of 70 that gives a column
    // step of 82 and a height of 2 * 70 + 5 = 145 for six entries. The callbacks refer to the
    // local lists, which are declared first so that they outlive the grid.
    GUIGrid<int> grid(
        scroll,
        [&](int index) {
            made.push_back(index);
            auto n = engine::Node::create();
            n->setContentSize({70, 70});
            return n;
        },
        [&](const int& entry, const engine::NodePtr&, int index) { filled.emplace_back(entry, index); }, 4, 12, 5);
    grid.SetDataList({10, 20, 30, 40, 50, 60});
    // Indices passed to the factory start at 1, and six entries make six cells, not two full rows
    // of four.
    EXPECT_EQ(made, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(filled.back(), (std::pair{60, 6}));
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 145) << "two rows of 70 and 5 between";
    // Row one above row two; the fifth cell opens the second row.
    EXPECT_GT(grid.cells()[0]->getPosition().y, grid.cells()[4]->getPosition().y);
    EXPECT_FLOAT_EQ(grid.cells()[4]->getPosition().x, grid.cells()[0]->getPosition().x);
    EXPECT_FLOAT_EQ(grid.cells()[1]->getPosition().x - grid.cells()[0]->getPosition().x, 82);
    made.clear();
    // Two entries need one row of 70, less than the view's 100, so the inner height stops at 100.
    // Cells three to six stay in the grid, hidden.
    grid.SetDataList({1, 2});
    EXPECT_TRUE(made.empty()) << "the cells are reused";
    EXPECT_FALSE(grid.cells()[2]->isVisible());
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 100) << "never below the view";
}

class Roulette : public DrawsTest {};

TEST_F(Roulette, ItEndsOnTheFirstTickPastTheTimeOrAfterTheMarks) {
    std::vector<int> drawn;
    // A repeatable source that stays inside the asked range: on the k-th call it returns low + k %
    // (high - low + 1), so a range of 1 to 14 gives 14 on call 13 and 1 on call 14. TearDown sets
    // an empty source again, so this one, which refers to a local list, serves this test only.
    DrawRoulette::setRandomSource([&](int low, int high) {
        drawn.push_back(high);
        return low + static_cast<int>(drawn.size()) % (high - low + 1);
    });
    DrawRoulette r;
    std::vector<int> marks;
    int ends = 0;
    DrawRoulette::Rule rule;
    rule.timeLimit = 3.0f;
    r.start(rule, [&](int p) { marks.push_back(p); }, [&] { ++ends; });
    run(2.9f);
    EXPECT_TRUE(r.running());
    EXPECT_EQ(ends, 0);
    // Brings the total to 3.4 s. The roulette checks its limit on its ticks, so it overshoots the
    // 3 s by part of a tick, and elapsed() keeps the value at which it ended.
    run(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(r.running());
    EXPECT_GT(r.elapsed(), 3.0f);
    EXPECT_LT(r.elapsed(), 3.0f + 0.25f) << "the first tick past 3 s ends it";
    EXPECT_EQ(marks.size(), static_cast<std::size_t>(r.marks())) << "one mark a tick";
    EXPECT_EQ(drawn.back(), 14) << "positions come from the one source";
    // Running on after the end must not report it a second time.
    run(1.0f);
    EXPECT_EQ(ends, 1);

    DrawRoulette::Rule byMarks;
    byMarks.markLimit = 7;
    marks.clear();
    // The same object is started again with a rule that counts marks. The ends counter is not
    // cleared, so this run takes it from 1 to 2.
    r.start(byMarks, [&](int p) { marks.push_back(p); }, [&] { ++ends; });
    run(3.0f);
    EXPECT_EQ(marks.size(), 7u);
    EXPECT_EQ(ends, 2);
    // Starts without a mark callback, which is allowed, and stops before any time passes; the end
    // callback must then stay silent.
    r.start(byMarks, {}, [&] { ++ends; });
    r.stop();
    run(3.0f);
    EXPECT_EQ(ends, 2) << "a stopped roulette does not end";
}

class History : public DrawsTest {};

TEST_F(History, KeptRowsAreRewrittenNewOnesAddedAndSurplusDropped) {
    auto list = engine::ListView::create();
    std::vector<std::string> entries = {"a", "b", "c"};
    HistoryList rule;
    int made = 0;
    // Both callbacks read entries by reference, so the list must be changed before each refresh.
    // Counting the calls here separates rows newly made from rows merely rewritten.
    auto make = [&](std::size_t i) {
        ++made;
        auto t = engine::Text::create(entries[i]);
        return std::static_pointer_cast<engine::Widget>(t);
    };
    auto write = [&](engine::Widget& row, std::size_t i) { dynamic_cast<engine::Text&>(row).setString(entries[i]); };
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& w : list->getItems()) out.push_back(std::dynamic_pointer_cast<engine::Text>(w)->getString());
        return out;
    };
    EXPECT_FALSE(rule.shown());
    rule.refresh(*list, entries.size(), make, write);
    EXPECT_EQ(texts(), entries);
    EXPECT_EQ(made, 3);
    entries = {"b", "c", "d", "e"};  // shifted and grown
    // Three rows exist and four are wanted: the first three are rewritten to b, c and d, and only
    // e is made, taking the counter from 3 to 4.
    rule.refresh(*list, entries.size(), make, write);
    EXPECT_EQ(texts(), entries);
    EXPECT_EQ(made, 4) << "one new row";
    entries = {"x", "y"};
    rule.refresh(*list, entries.size(), make, write);
    EXPECT_EQ(texts(), entries) << "a shorter list keeps no stale tail";
    EXPECT_EQ(rule.shown(), 2u);
}

}  // namespace
}  // namespace drawstest
