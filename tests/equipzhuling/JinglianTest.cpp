// The refine model and page: the slot list of (7, 41) and the questions it
// answers, the refine data (7, 39) drawn on the page, short and malformed
// replies, the page's list with its stage lines and arrows, the lock from a
// tap until the reply, and the requests the page sends, read byte for byte
// at the loopback peer.
#include <algorithm>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "tests/equipzhuling/GrowthPagesTest.h"
#include "tests/support/TipReader.h"

namespace growthpagestest {
namespace {

using Model = jinglianmodel;
using States = std::vector<Model::State>;
using Entries = std::vector<Model::Entry>;

// Feeds the refine model and page with replies built by states() and data(), touches rows and
// buttons, and compares the model's list, the drawn texts and the frames that were sent. The slot
// list changes the model and the row arrows, while the refine data fills the three rows and ends
// the lock set by a tap. Wire positions count from 0 and slot types from 1, so position 0 is slot
// 1. A piece from wear(n) has the series 9000 + n, which is how requests name it.
class Jinglian : public GrowthPagesTest {
protected:
    static Model& refine() { return Model::instance(); }

    // A (7, 41) with {wire position, state} pairs.
    void states(const std::vector<std::pair<int, int>>& list) {
        // One count byte, then two bytes for each pair. The positions go out as given, so the
        // shift to slot types is left to the model under test.
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& [pos, state] : list) b.u8(static_cast<std::uint8_t>(pos)).u8(static_cast<std::uint8_t>(state));
        deliver(7, 41, b);
    }
    static Body data(int fight, const Entries& entries) {
        Body b;
        // The fight value takes 4 bytes, the count 1 and each entry five 32-bit numbers, so a
        // whole reply with one entry is 25 bytes long.
        b.i32(fight).u8(static_cast<std::uint8_t>(entries.size()));
        for (const auto& e : entries) b.i32(e.totalAttr).i32(e.improvement).i32(e.curCount).i32(e.number).i32(e.limit);
        return b;
    }
    jinglianWin* open() {
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. If
        // another page or no window is open the result is null, which the callers check.
        EXPECT_TRUE(model().openJinglianWin());
        return page<jinglianWin>();
    }
    // Returned as a Body and not as bytes, so that a test can append the mode byte of a (7, 40)
    // request to it.
    static Body guid(std::int64_t series) { return Body().i64(series); }
};

// ---- model ----

TEST_F(Jinglian, TheSlotListReplacesTheLastOneWithPositionsMovedToSlotTypes) {
    EXPECT_FALSE(refine().stateData());
    EXPECT_FALSE(refine().isCanJinglian(1)) << "nothing has come yet";
    // Position 4 comes twice, first with state 0 and then with 1. Both entries stay in the list in
    // wire order, as slot type 5.
    states({{0, 1}, {4, 0}, {9, 1}, {4, 1}});
    ASSERT_TRUE(refine().stateData());
    EXPECT_EQ(*refine().stateData(), (States{{1, 1}, {5, 0}, {10, 1}, {5, 1}}));
    // Slot 5 is answered by its first entry, state 0, although a later one says 1. Slot 2 is not
    // in the list, and 0 and 11 lie outside the slot types; these all give false.
    const struct {
        int slot;
        bool can;
    } cases[] = {{1, true}, {5, false}, {10, true}, {2, false}, {0, false}, {11, false}};
    for (const auto& c : cases) EXPECT_EQ(refine().isCanJinglian(c.slot), c.can) << c.slot;

    // The list still holds state 1 for slot 1, but a closed feature overrules it. The bit is set
    // again afterwards, otherwise the later false for slot 1 would not show that the list was
    // replaced.
    hero->openWords().setSystemOpenH(0);
    EXPECT_FALSE(refine().isCanJinglian(1)) << "the feature closed";
    hero->openWords().setSystemOpenH(1 << (SystemIDS::siJinglian - 32));

    states({{2, 1}});
    EXPECT_EQ(*refine().stateData(), (States{{3, 1}}));
    EXPECT_FALSE(refine().isCanJinglian(1)) << "replaced whole";
    // An empty list is still a list: the optional holds a value with no entries, unlike the state
    // before the first reply or after the reset.
    states({});
    ASSERT_TRUE(refine().stateData());
    EXPECT_TRUE(refine().stateData()->empty());

    ModelFini::allModelFini();
    EXPECT_FALSE(refine().stateData()) << "the reset drops the list";
}

TEST_F(Jinglian, SlotNamesAreTheTenSlotTypes) {
    const struct {
        std::optional<int> slot;
        const char* name;
    } cases[] = {{1, "武器"}, {2, "衣服"}, {5, "裤子"}, {8, "饰品"},       {10, "鞋子"},
                 {0, ""},     {11, ""},    {-1, ""},    {std::nullopt, ""}};
    // -99 is only printed on failure, to tell the missing slot from the real input -1.
    for (const auto& c : cases) EXPECT_EQ(Model::getEquip_type_name(c.slot), c.name) << c.slot.value_or(-99);
}

TEST_F(Jinglian, TheSlotListLightsTheTabDotThroughTheEquipmentModel) {
    wear(1, 4);
    EXPECT_FALSE(model().checkPonit6());
    ASSERT_TRUE(model().openJinglianWin());
    auto win = EquipBaseWin::find();
    ASSERT_NE(win, nullptr);
    run(0.6f);
    const auto& ids = win->tabIds();
    // The red points run parallel to the tab ids, so the dot of tab 6 is found by its index and
    // not by the number 6. A missing tab gives the size of the list, which the next line stops
    // before it is used as an index.
    const auto at = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), 6) - ids.begin());
    ASSERT_LT(at, ids.size());
    EXPECT_FALSE(win->redPoints()[at]);

    // Position 6 is slot 7, where nothing is worn, and it still lights the dot: one entry with
    // state 1 is enough, even beside an entry with state 0.
    states({{3, 0}, {6, 1}});
    EXPECT_TRUE(model().checkPonit6());
    EXPECT_TRUE(model().redPointPending()) << "the list asks for a recomputation";
    // The reply only marks the dots as pending; they are recomputed as time passes, so the test
    // has to run on before reading them.
    run(0.6f);
    EXPECT_TRUE(win->redPoints()[at]);
    states({{6, 0}});
    EXPECT_FALSE(model().checkPonit6());
    run(0.6f);
    EXPECT_FALSE(win->redPoints()[at]);
}

TEST_F(Jinglian, ShortOrMalformedRepliesAreReportedAndChangeNothing) {
    wear(1, 4);
    wear(2, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    // Figures, a slot list and a lock are set up first, so that any effect of the bad replies
    // below would show in one of the three.
    deliver(7, 39, data(500, {{10, 2, 1, 3, 5}}));
    states({{0, 1}});
    touchRow(p->column(), 2);
    ASSERT_TRUE(p->waitingServer());

    // Three pairs are announced but only one follows. The refine data below announces two entries
    // and carries six numbers, one whole entry and the first field of the next. Even the readable
    // part must not be applied, so the page keeps 500 and does not change to 7.
    const std::vector<std::uint8_t> shortState = Body().u8(3).u8(0).u8(1);
    const std::vector<std::uint8_t> shortData = Body().i32(7).u8(2).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);
    deliver(7, 41, shortState);
    deliver(7, 41, {});
    deliver(7, 39, shortData);
    deliver(7, 39, Body().i32(7));
    deliver(7, 39, {});
    EXPECT_EQ(errorBanners(7), 5u);
    EXPECT_EQ(*refine().stateData(), (States{{1, 1}}));
    EXPECT_TRUE(p->waitingServer()) << "a reply that cannot be read is no reply";
    EXPECT_EQ(text(*p, "Text_fight"), "500");
    EXPECT_EQ(text(*p, "Text_total1"), "10");

    // A (7, 40) carries nothing to read, and whatever it carries is ignored.
    deliver(7, 40, Body().u8(9));
    deliver(7, 40, {});
    EXPECT_EQ(errorBanners(7), 5u);
    EXPECT_EQ(text(*p, "Text_total1"), "10") << "the figures wait for the next refine data";
}

// ---- page ----

TEST_F(Jinglian, ThePageListsWornPiecesBySlotWithStageAndSlotNamesWithoutTheGuardianGear) {
    // Worn out of order and in three colours, to show that rows are sorted by slot type and that
    // colour does not keep a piece off this list.
    wear(7, 2);
    wear(1, 4);
    model().getEquiInfo().push_back(piece(77, kGuardianGear, 0, 4));
    wear(3, 0);
    // Position 2 is slot 3, the second row here, so the only arrow is on that row.
    states({{2, 1}, {6, 0}});
    forget();
    auto* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rowTypes(p->column()), (Types{1, 3, 7}));
    EXPECT_EQ(p->column().row(1)->desc->getString(), "10阶武器");
    EXPECT_EQ(p->column().row(2)->desc->getString(), "10阶头盔");
    EXPECT_EQ(p->column().row(3)->desc->getString(), "10阶项链");
    EXPECT_TRUE(p->column().row(1)->desc->isVisible());
    EXPECT_EQ(markers(p->column()), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(p->selectedIndex(), 1);
    // The large slot opens the selected piece's tooltip without buttons; a stone its own by id.
    TipsModel::instance().fini();
    auto large = p->seekWidgetByName("Panel_equip");
    ASSERT_NE(large, nullptr);
    // Taking the first child of an empty list would be undefined, so the test stops here if the
    // slot was not built.
    ASSERT_FALSE(large->getChildren().empty());
    auto slot = std::dynamic_pointer_cast<engine::Widget>(large->getChildren().front());
    ASSERT_NE(slot, nullptr);
    testsupport::tap(*slot);
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, winnames::equipTips);
    EXPECT_EQ(shown->series, 9001);
    EXPECT_TRUE(shown->buttons.empty()) << "without buttons";
    UIManager::instance().closeWindow(winnames::equipTips);
    auto stone = std::dynamic_pointer_cast<engine::Widget>(p->seekWidgetByName("Panel_stone2")->getChildren().front());
    ASSERT_NE(stone, nullptr);
    testsupport::tap(*stone);
    shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemId, 39200);
    EXPECT_EQ(p->column().selected(), 1);
    EXPECT_FALSE(p->waitingServer()) << "the request made at creation does not lock";
    EXPECT_EQ(sentOf(7, 39), (std::vector<SentFrame>{{7, 39, guid(9001).bytes()}}));

    // Only the guardian gear: nothing listed, nothing asked, the buttons do nothing.
    UIManager::instance().hide_window(EquipBaseWin::kWindowName);
    // The window is already hidden when the worn pieces change, so the second open() makes a new
    // page, whose creation request would be sent again if there were a piece to ask for.
    model().getEquiInfo().clear();
    model().getEquiInfo().push_back(piece(77, kGuardianGear, 0, 4));
    forget();
    p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->column().size(), 0);
    EXPECT_FALSE(p->selectedIndex());
    press(*p, "Button_jinglian");
    press(*p, "Button_onekey");
    EXPECT_TRUE(sentOf(7, 39).empty());
    EXPECT_TRUE(sentOf(7, 40).empty());
}

TEST_F(Jinglian, ATapLocksTheListUntilTheRefineDataComes) {
    wear(1, 4);
    wear(2, 4);
    wear(3, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    // Drops the request for series 9001 made when the page was created, so that only requests
    // caused by touches are counted.
    forget();
    touchRow(p->column(), 1);
    EXPECT_TRUE(sentOf(7, 39).empty()) << "the selected entry again sends nothing";
    EXPECT_FALSE(p->waitingServer());

    touchRow(p->column(), 2);
    EXPECT_EQ(sentOf(7, 39), (std::vector<SentFrame>{{7, 39, guid(9002).bytes()}}));
    EXPECT_TRUE(p->waitingServer());
    EXPECT_EQ(p->column().selected(), 2);
    // While the lock holds, a touch neither sends nor moves the selection, so the highlighted row
    // stays the one whose data was asked for.
    touchRow(p->column(), 3);
    touchRow(p->column(), 1);
    EXPECT_EQ(sentOf(7, 39).size(), 1u) << "locked";
    EXPECT_EQ(p->selectedIndex(), 2);
    EXPECT_EQ(p->column().selected(), 2);

    // A reply without entries is enough to release the lock; its contents do not matter.
    deliver(7, 39, data(1, {}));
    EXPECT_FALSE(p->waitingServer());
    touchRow(p->column(), 3);
    EXPECT_EQ(sentOf(7, 39).back().body, guid(9003).bytes());
    EXPECT_EQ(p->getCurItem()->series, 9003);

    forget();
    // The tap on row 3 has had no reply, so the list is still locked, yet both buttons send. The
    // byte after the series tells them apart: 1 for a single refine, 2 for the one-key refine.
    press(*p, "Button_jinglian");
    press(*p, "Button_onekey");
    EXPECT_EQ(sentOf(7, 40),
              (std::vector<SentFrame>{{7, 40, guid(9003).u8(1).bytes()}, {7, 40, guid(9003).u8(2).bytes()}}));
}

TEST_F(Jinglian, TheRefineDataFillsTheRowsAndRowsWithoutAnEntryStayEmpty) {
    wear(1, 5);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    // An entry is total, gain, count so far, stones owned and limit. The first gives 300, +30,
    // progress 4/10 and stones 2/1. A row is capped once the count reaches the limit, at 15 of 15
    // as well as at 20 of 3.
    deliver(7, 39, data(12345, {{300, 30, 4, 2, 10}, {90, 9, 15, 0, 15}, {-5, 0, 20, 7, 3}}));
    EXPECT_EQ(text(*p, "Text_fight"), "12345");
    const struct {
        const char* stone;
        const char* total;
        const char* add;
        const char* progress;
        bool capped;
    } rows[] = {
        {"2/1", "300", "+30", "4/10", false}, {"0/1", "90", "+9", "15/15", true}, {"7/1", "-5", "+0", "20/3", true}};
    for (int i = 1; i <= 3; ++i) {
        const auto& r = rows[i - 1];
        const std::string s = std::to_string(i);
        EXPECT_EQ(text(*p, "Text_stone" + s), r.stone) << i;
        EXPECT_EQ(text(*p, "Text_total" + s), r.total) << i;
        EXPECT_EQ(text(*p, "Text_add" + s), r.add) << i;
        // A capped row still gets its progress text; the text is only hidden, so content and
        // visibility are checked apart.
        EXPECT_EQ(text(*p, "Text_progress" + s), r.progress) << i;
        EXPECT_EQ(shown(*p, "Text_progress" + s), !r.capped) << i;
        EXPECT_EQ(shown(*p, "Text_progressTitle" + s), !r.capped) << i;
        EXPECT_EQ(shown(*p, "Text_capped" + s), r.capped) << i;
        EXPECT_EQ(shown(*p, "Text_cappedHint" + s), r.capped) << i;
        auto total = p->seekWidgetByName("Text_total" + s);
        auto add = p->seekWidgetByName("Text_add" + s);
        EXPECT_FLOAT_EQ(add->getPositionX(), total->getPositionX() + total->getContentSize().width)
            << "the gain stands right after the total";
    }
    EXPECT_EQ(text(*p, "Text_equipName"), "神话·天罡剑");

    // One entry only: the other two rows show nothing.
    deliver(7, 39, data(7, {{1, 2, 3, 4, 5}}));
    EXPECT_EQ(text(*p, "Text_total1"), "1");
    // Rows 2 and 3 still hold the figures of the previous reply, so they must be cleared and not
    // just skipped.
    for (const std::string s : {"2", "3"}) {
        for (const char* part : {"Text_stone", "Text_total", "Text_add", "Text_progress"}) {
            EXPECT_EQ(text(*p, part + s), "") << part << s;
        }
        for (const char* part : {"Text_progress", "Text_progressTitle", "Text_capped", "Text_cappedHint"}) {
            EXPECT_FALSE(shown(*p, part + s)) << part << s;
        }
    }
    // More than three: the first three are shown.
    deliver(7, 39, data(8, {{1, 0, 0, 0, 1}, {2, 0, 0, 0, 1}, {3, 0, 0, 0, 1}, {4, 0, 0, 0, 1}}));
    EXPECT_EQ(text(*p, "Text_total3"), "3");
}

TEST_F(Jinglian, SlotListArrowsAndRepliesForAnotherPageOrAClosedWindow) {
    wear(1, 4);
    wear(2, 4);
    wear(4, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(markers(p->column()), (std::vector<bool>{false, false, false})) << "no list yet";
    states({{0, 1}});
    EXPECT_EQ(markers(p->column()), (std::vector<bool>{true, false, false})) << "position 0 is the weapon";
    // The new list no longer names slot 1, so the model would now answer false for it, yet its
    // arrow stays. The page only touches rows the list names: slot 2 goes on and slot 4 off.
    states({{1, 1}, {3, 0}});
    EXPECT_EQ(markers(p->column()), (std::vector<bool>{true, true, false})) << "slots the list leaves out keep theirs";

    // The refine tab not current: only the model changes.
    auto win = EquipBaseWin::find();
    // Changing the tab takes the refine page away, so p is not used from here on; the replies
    // below must get by without a page.
    win->openTab(1);
    ASSERT_EQ(page<jinglianWin>(), nullptr);
    states({{3, 1}});
    deliver(7, 39, data(1, {}));
    EXPECT_EQ(*refine().stateData(), (States{{4, 1}}));
    UIManager::instance().hide_window(EquipBaseWin::kWindowName);
    // With the window closed the list still reaches the model, position 5 becoming slot 6, and
    // none of the three replies raises an error banner.
    states({{5, 1}});
    deliver(7, 39, data(1, {}));
    deliver(7, 40);
    EXPECT_EQ(*refine().stateData(), (States{{6, 1}}));
    EXPECT_EQ(errorBanners(7), 0u);
}

}  // namespace
}  // namespace growthpagestest
