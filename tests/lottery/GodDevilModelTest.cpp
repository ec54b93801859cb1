// The god-devil treasure's model: its eight messages as they arrive (the
// capped own history, the warehouse map by series, the four-integer draw
// result, the progress states), the table's lookups and the HUD button that
// follows the activity's announcements and the hero's level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/view/MainPanel.h"

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "tests/lottery/LotteryTest.h"

namespace lotterytest {
namespace {

// The helpers write message bodies in wire order and deliver them under module 175. 75 and 78
// carry the whole history and the whole warehouse, while 77, 80 and 82 change what is held by
// adding history, setting one item and removing one series.
class GodDevilModel : public LotteryTest {
protected:
    // Entry i has the value i, so a value found at the front of the list tells directly how many
    // older ones were dropped. The count travels as one unsigned byte.
    void history(int n) {
        Body b;
        b.u8(static_cast<std::uint8_t>(n));
        for (int i = 1; i <= n; ++i) b.i32(i);
        deliver(175, 75, b.bytes());
    }
    void warehouse(std::vector<std::pair<std::int64_t, int>> items) {
        Body b;
        b.i32(static_cast<std::int32_t>(items.size()));
        for (auto [series, id] : items) itemRecord(b, series, id);
        deliver(175, 78, b.bytes());
    }
    // Returns an empty list both when no warehouse has arrived and when it holds nothing, so a
    // test that must tell the two apart cannot use it.
    std::vector<std::uint64_t> keys() const {
        std::vector<std::uint64_t> out;
        if (const auto* w = god().getWarehouseData()) {
            for (const auto& [k, item] : *w) out.push_back(k);
        }
        return out;
    }
};

TEST_F(GodDevilModel, TheOwnHistoryKeepsTheNewestHundred) {
    // 99 held and 3 added make 102, so the cap of 100 drops the values 1 and 2 and leaves 3 in
    // front.
    history(99);
    Body b;
    b.i8(3).i32(1001).i32(1002).i32(1003);
    deliver(175, 77, b.bytes());
    const auto& list = *god().getMyRecord();
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), 3) << "the two oldest are gone";
    EXPECT_EQ(list.back(), 1003);

    // After a reset the history is absent rather than empty, which is the state the next increment
    // has to cope with.
    god().reset();
    deliver(175, 77, Body().i8(1).i32(7).bytes());
    EXPECT_EQ(god().getMyRecord(), (std::vector<int>{7})) << "an increment before the history starts an empty one";
}

TEST_F(GodDevilModel, TheWarehouseIsAMapBySeries) {
    Body change;
    itemRecord(change, 30, 38001);
    deliver(175, 80, change.bytes());
    EXPECT_EQ(keys(), (std::vector<std::uint64_t>{30})) << "a change before the warehouse starts an empty one";

    // The top bit is set, so this series is negative as a signed number but the largest key as an
    // unsigned one. It catches a lookup or a request that changes the 64 bits on the way.
    const std::int64_t high = static_cast<std::int64_t>(0x8000000000000005ull);
    warehouse({{10, 104}, {20, 40001}, {high, 50000}});
    EXPECT_EQ(keys().size(), 3u) << "the warehouse replaces what was held";
    Body again;
    itemRecord(again, 20, 38051, 9);
    // Series 20 was delivered with item 40001; the change must overwrite that entry, so the size
    // stays 3.
    deliver(175, 80, again.bytes());
    EXPECT_EQ(god().getWarehouseData()->at(20).itemId, 38051) << "a held series is replaced";
    EXPECT_EQ(keys().size(), 3u);
    deliver(175, 82, Body().i64(999).bytes());
    EXPECT_EQ(keys().size(), 3u) << "an unknown series changes nothing";
    deliver(175, 82, Body().i64(high).bytes());
    EXPECT_EQ(keys(), (std::vector<std::uint64_t>{10, 20})) << "the high series matches as the same 64 bits";

    // Frames sent earlier are dropped, so that the two requests below are the only ones counted.
    forget();
    god().requestGetWarehouseItem(god().warehouseList());
    warehouse({{high, 50000}});
    god().requestGetWarehouseItem(god().warehouseList());
    const auto sent = sentNow(175, 2);
    EXPECT_EQ(sent[0], (SentFrame{175, 79, Body().i32(2).u64(10).u64(20).bytes()})) << "every series in one message";
    EXPECT_EQ(sent[1], (SentFrame{175, 79, Body().i32(1).u64(0x8000000000000005ull).bytes()}));
}

TEST_F(GodDevilModel, ADrawResultCarriesIdCountTypeBind) {
    // On the wire each award is id, count, type, bind, while AwardRecord starts with the type:
    // 104, 3, 0, 1 becomes {0, 104, 3, 1}, and 0, 500, 15, 0 becomes {15, 0, 500, 0}.
    deliver(175, 81, Body().i8(2).i32(104).i32(3).i32(0).i32(1).i32(0).i32(500).i32(15).i32(0).bytes());
    EXPECT_EQ(god().getAwardList(), (std::vector<AwardRecord>{{0, 104, 3, 1}, {15, 0, 500, 0}}));
    const auto banners = errorBanners(175);
    // The body announces 100 awards and ends after one integer. The list must be replaced only
    // once the whole body has been read, or the two awards held would be lost here.
    deliver(175, 81, Body().i8(100).i32(104).bytes());
    EXPECT_EQ(errorBanners(175), banners + 1) << "a count beyond the body is the dispatcher's error";
    EXPECT_EQ(god().getAwardList().size(), 2u) << "and changes nothing";
}

TEST_F(GodDevilModel, ProgressStatesAreReplacedWhole) {
    // After the total of 42 comes a count of 2, then pairs of place and state: place 1 has state 2
    // and place 3 has state 1.
    deliver(175, 83, Body().i32(42).u8(2).i8(1).i8(2).i8(3).i8(1).bytes());
    EXPECT_EQ(god().allTimes(), 42);
    EXPECT_EQ(god().getProgressRewardState(1), 2);
    EXPECT_EQ(god().getProgressRewardState(3), 1);
    // No pairs at all: places 1 and 3 must fall back to 0 rather than keep their earlier states.
    deliver(175, 83, Body().i32(50).u8(0).bytes());
    EXPECT_EQ(god().allTimes(), 50);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(god().getProgressRewardState(i), 0) << i;
}

TEST_F(GodDevilModel, TableLookups) {
    EXPECT_EQ(GodDevilTreasureModel::getConfIndex(), 1);
    const auto* choice = GodDevilTreasureModel::getChoiceConf(2);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->times, 10);
    EXPECT_EQ(GodDevilTreasureModel::getChoiceConf(4), nullptr);
    EXPECT_EQ(GodDevilTreasureModel::getShowAwardIndex(38105), 3);
    EXPECT_EQ(GodDevilTreasureModel::getShowAwardIndex(1), 1) << "an item the board lacks stands at place 1";
    EXPECT_EQ(GodDevilTreasureModel::getProgressNumCfg(1), 10);
    // The large number stands in as the target when the table has no such place, so callers get a
    // usable figure and no failure.
    EXPECT_EQ(GodDevilTreasureModel::getProgressNumCfg(6), 99999) << "a missing row";
    EXPECT_TRUE(GodDevilTreasureModel::getProgressRewardCfg(6).empty());
    // Kept for last, because the lookups are static and read the running activity's record: from
    // here on they answer from variant 2, while the checks above expect variant 1.
    running(GodDevilTreasureModel::actId, 2);
    EXPECT_EQ(GodDevilTreasureModel::getChoiceConf(1)->consumeCount, 120) << "the record's variant";
}

TEST_F(GodDevilModel, TheButtonFollowsTheActivityAndTheLevel) {
    lotteryHud();
    god().init_protocol_cc();
    // 120 and 121 are the two sides of the level limit. The activity is announced while the hero
    // is too low, so the model has to remember it for the level-up to add the button.
    heroLevel(120);
    running(GodDevilTreasureModel::actId);
    EXPECT_FALSE(god().hasButton()) << "one level short of the feature";
    heroLevel(121);
    ASSERT_TRUE(god().hasButton()) << "the level-up adds it without another announcement";

    // Gives the model some state, so that the closing below can be seen to clear it.
    god().setMyRecord({1, 2});
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityClose, 71);
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityClose);
    EXPECT_TRUE(god().hasButton()) << "another id or no id";
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityClose, 105);
    EXPECT_FALSE(god().hasButton()) << "the bare id 105";
    EXPECT_FALSE(god().getMyRecord()) << "and the state goes";

    // Opening carries a whole record where closing carries a bare id. Both events can also come
    // with nothing attached, and that must leave the button as it is.
    YunyingRecord other;
    other.id = 71;
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityOpen, other);
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityOpen);
    EXPECT_FALSE(god().hasButton());
    YunyingRecord mine;
    mine.id = 105;
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityOpen, mine);
    EXPECT_TRUE(god().hasButton());
}

// The three treasures' HUD buttons each wear their own picture, which ships,
// at the rows' full size: none stands as the rows' small fallback star.
TEST_F(GodDevilModel, TheTreasuresHudButtonsWearTheirOwnPictures) {
    lotteryHud();
    // High enough for all three features; a button missing from the rows would fail the search
    // below.
    heroLevel(150);
    for (int id : {GodDevilTreasureModel::actId, LimitmachineModel::kActivityId, QiuwangzhengbaModel::activityId}) {
        running(id);
    }
    god().showGodDevilTreasureBtn();
    machine().showLimitBtn();
    winter().addBtn();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    // A copy, so adding the third row's buttons to it does not alter the HUD. The search then need
    // not know which row a button landed on.
    std::vector<engine::WidgetPtr> rows = hud->secondRowMenus();
    rows.insert(rows.end(), hud->thirdRowMenus().begin(), hud->thirdRowMenus().end());
    for (const char* caption : {GodDevilTreasureModel::kCaption, LimitmachineModel::kCaption, QiuwangzhengbaModel::kCaption}) {
        SCOPED_TRACE(caption);
        // A button is recognised by the caption among its children. The raw pointer stays valid
        // because `rows` shares ownership of the buttons.
        engine::Button* button = nullptr;
        for (const auto& b : rows) {
            for (const auto& child : b->getChildren()) {
                const auto* text = dynamic_cast<const engine::Text*>(child.get());
                if (text && text->getString() == caption) button = dynamic_cast<engine::Button*>(b.get());
            }
        }
        ASSERT_NE(button, nullptr) << "its button is on a row";
        const std::string file = button->getNormalFile();
        EXPECT_NE(file, "ui/mainpanel/icon/09.png") << "the fallback";
        // The button's file name is relative to res/. Resolving may yield no path, so that is
        // tested before the file is looked for.
        const auto path = ResourcePaths::resolve("res/" + file);
        EXPECT_TRUE(path && std::filesystem::exists(*path)) << file << " ships";
        EXPECT_GE(button->getContentSize().height, 70.0f);
    }
}

}  // namespace
}  // namespace lotterytest
