// The fashion model against the loopback game-server peer: the shipped
// tables, the list reply with its expiry timers, the wear, can-activate and
// star-up replies, the dialogs held back inside a dungeon, the red dot with
// the real bag model, the suit rows, the requests byte for byte, and replies
// that the bytes cannot hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/clothes/config/ClothesConfig.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "tests/control/ControlTest.h"
#include "tests/fashion/FashionBodies.h"
#include "tests/support/BagItems.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using namespace fashiontest;

// Feeds raw reply bodies to ClothesModel through deliver and reads the outcome back from the
// model, the dialog window or the captured requests. The fashion replies share the number 163, and
// the second number picks list, wear, news or star; bag changes come as (8, 3) and reach the red
// dot by way of ItemModel. The models and UIManager are singletons that outlive a test, so set-up
// and tear-down both clear them. Worn id and entries can be read only once a list has been
// delivered.
class Fashion : public controltest::ControlTest {
protected:
    // The base set-up goes first because scene, which switchScene needs, is inherited.
    void SetUp() override {
        ControlTest::SetUp();
        useShippedLayouts("res/ui/csd/main");
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        model().reset();
        ItemModel::instance().fini();
        testsupport::leaveDungeon();
    }
    // The base tear-down comes last, so the singletons are cleared while the inherited test
    // environment still stands.
    void TearDown() override {
        testsupport::leaveDungeon();
        model().reset();
        ItemModel::instance().fini();
        UIManager::instance().reset();
        ControlTest::TearDown();
    }
    static ClothesModel& model() { return ClothesModel::instance(); }
    static std::shared_ptr<ClothesDialog> dialog() {
        // The result is null both when no window has this name and when the one found is of
        // another type, so comparing with nullptr is enough to say that no dialog is open.
        return std::dynamic_pointer_cast<ClothesDialog>(UIManager::instance().find_window(ClothesDialog::kWindowName));
    }
};

TEST_F(Fashion, TheTablesHoldTheGivenRowsAndTheLookUps) {
    const ClothesConf* first = ClothesConfig::getClothesConfById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "仙风道骨");
    EXPECT_EQ(first->desc, "基础时装");
    EXPECT_EQ(first->attrs, (AttributeList{{5, 100}, {7, 30}, {3, 690}}));
    EXPECT_EQ(first->modelId, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(first->cond, (std::vector<int>{1}));
    EXPECT_FALSE(first->starConf.has_value());
    EXPECT_EQ(ClothesConfig::getClothesConfById(3)->desc, "激活黄金仙尊卡获得");
    EXPECT_EQ(ClothesConfig::getClothesConfById(999), nullptr);
    // Only a row gained by using an item (way 0) answers an item id.
    EXPECT_EQ(ClothesConfig::getClothesConfByItemId(1), nullptr) << "row 1 is way 2";
    ASSERT_NE(ClothesConfig::getClothesConfByItemId(104), nullptr);
    // Item 104 answers with fashion 4: item ids and fashion ids are separate numbers, so the two
    // look-ups cannot be swapped.
    EXPECT_EQ(ClothesConfig::getClothesConfByItemId(104)->id, 4);
    EXPECT_EQ(ClothesConfig::getClothesStarsConfById(1), nullptr);
    ASSERT_NE(ClothesConfig::getClothesStarsConfById(5), nullptr);
    EXPECT_EQ(ClothesConfig::getClothesStarsConfById(5)->size(), 5u);
    EXPECT_EQ(ClothesConfig::getClothesStarsMaterialId(5, 1), 102);
    // Star levels count from 1, so level 6 is the first one past the five rows and gives nullopt
    // instead of repeating the last row.
    EXPECT_EQ(ClothesConfig::getClothesStarsMaterialId(5, 6), std::nullopt);
    const auto& suits = ClothesConfig::getSuitConfig();
    // Asserted, not expected, because front() and back() below are undefined on an empty vector.
    ASSERT_EQ(suits.size(), 16u);
    EXPECT_EQ(suits.front().count, 2);
    EXPECT_EQ(suits.front().attrMod, 5);
    EXPECT_EQ(suits.back().count, 17);
    EXPECT_EQ(suits.back().attrMod, 38);
}

// The current row is the one with the highest count that the owned number reaches, and the next
// row is the one after it. With 3 owned, the row for 3 (rate 7) is current and the row for 4 (rate
// 10) is next. From 17 upward both are the last row.
TEST_F(Fashion, SuitRowsFollowTheOwnedCount) {
    struct Case {
        int owned;
        int cur;   // 0: none
        int next;  // count of the next row
        int nextMod;
    };
    for (const Case c : {Case{0, 0, 2, 5}, Case{1, 0, 2, 5}, Case{2, 5, 3, 7}, Case{3, 7, 4, 10}, Case{16, 36, 17, 38},
                         Case{17, 38, 17, 38}, Case{40, 38, 17, 38}}) {
        // The count field is the owned count, whatever the entries.
        deliver(163, 1, Body().u16(0).u16(static_cast<std::uint16_t>(c.owned)).raw(entries(c.owned)));
        // Null while fewer than 2 are owned, since the first row starts at 2; the case table
        // writes that as 0.
        const SuitConf* cur = model().getCurSuitData();
        EXPECT_EQ(cur ? cur->attrMod : 0, c.cur) << c.owned;
        // Unlike the current row, the next row is there in each case, even for 40 owned, where it
        // stays on the last row.
        ASSERT_NE(model().getNextSuitData(), nullptr);
        EXPECT_EQ(model().getNextSuitData()->count, c.next) << c.owned;
        EXPECT_EQ(model().getNextSuitData()->attrMod, c.nextMod) << c.owned;
    }
}

TEST_F(Fashion, TheListReplacesTheOldOneAndGivesEachFashionItsState) {
    // No list yet is a state of its own, told apart from a list without entries by the empty
    // optional.
    EXPECT_FALSE(model().getClothesDataList().has_value());
    EXPECT_EQ(model().stateOf(1), ClothesState::NotGained);
    // Worn comes from the list's curId and not from the entry: 1 and 2 have equal fields, yet 2 is
    // Worn and 1 CanWear. 3 has over set, 4 has active 0, and 5 has no entry at all.
    deliver(163, 1, list(2, {{1, 0, 0, 1, 0}, {2, 0, 0, 1, 0}, {3, 0, 1, 1, 0}, {4, 0, 0, 0, 0}, {6, 0, 1, 1, 0}}));
    ASSERT_TRUE(model().getClothesDataList().has_value());
    EXPECT_EQ(model().getClothesDataList()->curId, 2);
    EXPECT_EQ(model().stateOf(1), ClothesState::CanWear);
    EXPECT_EQ(model().stateOf(2), ClothesState::Worn);
    EXPECT_EQ(model().stateOf(3), ClothesState::Expired);
    EXPECT_EQ(model().stateOf(4), ClothesState::CanActivate);
    EXPECT_EQ(model().stateOf(5), ClothesState::NotGained);
    EXPECT_TRUE(model().isCanActive(4));
    EXPECT_FALSE(model().isCanActive(1)) << "already activated";
    ASSERT_NE(model().getClothesData(4), nullptr);
    // The flag is the reverse of the wire byte: active 0 becomes awaitingActivation true.
    EXPECT_TRUE(model().getClothesData(4)->awaitingActivation);

    // Entries are not merged by id, so fashion 1 is gone after this list although nothing took it
    // away explicitly.
    deliver(163, 1, list(0, {{5, 0, 0, 1, 2}}));
    EXPECT_EQ(model().getClothesData(1), nullptr) << "replaced whole";
    EXPECT_EQ(model().getClothesData(5)->star, 2);
}

TEST_F(Fashion, OnlyEntriesWithUnderAnHourLeftArmATimerAndTheNextListStopsThem) {
    deliver(163, 1, list(0, {{1, 3599, 0, 1, 0}, {2, 3600, 0, 1, 0}, {3, 0, 0, 1, 0}, {4, 100, 1, 1, 0},
                             {6, 1, 0, 1, 0}}));
    // 3599 is just under the hour and 3600 is not. 3 has no time left to count, and 4 has 100
    // seconds but is already marked expired.
    EXPECT_EQ(model().timedIds(), (std::vector<int>{1, 6}));
    // Long enough for the one-second timer of fashion 6 and far too short for the 3599 seconds of
    // fashion 1.
    run(1.5f);
    EXPECT_EQ(model().timedIds(), (std::vector<int>{1})) << "a timer that fired leaves the set";
    deliver(163, 1, list(0, {{2, 3600, 0, 1, 0}}));
    EXPECT_TRUE(model().timedIds().empty()) << "the previous list's timers stop";
}

TEST_F(Fashion, AWearResultOfOneChangesTheWornFashionAndAnyOtherCodeNothing) {
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {2, 0, 0, 1, 0}}));
    // The result byte comes before the id, so this names fashion 2 but reports 0, and the worn id
    // must stay 1.
    deliver(163, 2, Body().u8(0).u16(2));
    EXPECT_EQ(model().getClothesDataList()->curId, 1);
    deliver(163, 2, Body().u8(1).u16(2));
    EXPECT_EQ(model().getClothesDataList()->curId, 2);
    // Fashion 1 becomes wearable again without a new list, because its state follows from the worn
    // id.
    EXPECT_EQ(model().stateOf(1), ClothesState::CanWear);
}

TEST_F(Fashion, NewsOutsideADungeonOpensTheDialogAtOnceAndInsideItWaitsInOrder) {
    deliver(163, 4, news({2}));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->clothesId(), 2);
    // The first dialog has to be gone before the dungeon part, or the null check there would find
    // this window.
    UIManager::instance().hide_window(ClothesDialog::kWindowName);
    run(0.1f);

    enter(3001);
    // Two separate messages, so the queue has to append the second to the first and not replace
    // it.
    deliver(163, 4, news({3}));
    deliver(163, 4, news({4}));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(model().deferredDialogs(), (std::vector<int>{3, 4}));
    EXPECT_FALSE(model().getClothesDataList().has_value()) << "the news does not make a list";

    // Leaving the dungeon shows each held-back dialog in arrival order: the
    // one dialog is filled again, so the last one stays.
    enter(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->clothesId(), 4);
    EXPECT_TRUE(model().deferredDialogs().empty());
}

TEST_F(Fashion, TheRedDotNeedsTheWholeMaterialOfTheNextStar) {
    // Fashion 5 at star 4: star 5 needs 5 of item 102.
    testsupport::holdStack(102, 1, 9001);
    deliver(8, 3, Body().i64(9001).u16(4).i8(0));
    EXPECT_FALSE(model().isNeedRedPoinst());
    // Now star 4 is known but the bag holds 4 of the 5 needed, so a partial stack must not raise
    // the dot.
    deliver(163, 1, list(0, {{5, 0, 0, 1, 4}}));
    EXPECT_FALSE(model().isNeedRedPoinst());
    EXPECT_FALSE(model().isCanUpStar(5));
    // The bag message's item-change event runs the check.
    deliver(8, 3, Body().i64(9001).u16(5).i8(0));
    EXPECT_TRUE(model().isCanUpStar(5));
    EXPECT_TRUE(model().isNeedRedPoinst());

    // At the last star level, never.
    deliver(163, 1, list(0, {{5, 0, 0, 1, 5}}));
    EXPECT_FALSE(model().isNeedRedPoinst());
    // Awaiting activation (and not worn): the dot for activation.
    deliver(163, 1, list(0, {{1, 0, 0, 0, 0}}));
    EXPECT_TRUE(model().isNeedRedPoinst());
    // Expired: neither.
    deliver(163, 1, list(0, {{1, 0, 1, 0, 0}}));
    EXPECT_FALSE(model().isNeedRedPoinst());
    model().fini();
    EXPECT_FALSE(model().isNeedRedPoinst());
}

TEST_F(Fashion, ABagChangeBeforeTheFirstListChangesNothing) {
    // Raised by hand, because a dot that is already off could not tell a skipped check from one
    // that ran and found nothing.
    model().setRedPoint(true);
    testsupport::holdStack(102, 1, 9002);
    deliver(8, 3, Body().i64(9002).u16(50).i8(0));
    EXPECT_TRUE(model().isNeedRedPoinst()) << "no list: the check does nothing";
}

TEST_F(Fashion, TheStarReplyIdIsReadSignedAndMatchedAsTheListsUnsignedId) {
    deliver(163, 1, list(0, {{40000, 0, 0, 1, 0}, {5, 0, 0, 1, 0}}));
    // 40000 travels as the signed 16-bit -25536.
    deliver(163, 5, Body().i16(static_cast<std::int16_t>(-25536)).u8(3));
    EXPECT_EQ(model().getClothesData(40000)->star, 3);
    deliver(163, 5, Body().i16(5).u8(2));
    EXPECT_EQ(model().getClothesData(5)->star, 2);
    // An id without an entry must neither create one nor touch the entries that are there.
    deliver(163, 5, Body().i16(77).u8(2));
    EXPECT_EQ(model().getClothesData(5)->star, 2) << "no entry matched";
}

TEST_F(Fashion, RequestsGoOutByteForByte) {
    model().requestAllClothesData();
    model().onWear(2);
    model().onRequestActive(3);
    model().onRequestUpStar(5);
    // Gives the queued requests time to go out before the capture is read.
    run(0.1f);
    // The list request has an empty body; the other three carry just the fashion id as 16 bits.
    // The comparison also fixes the order of sending.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{163, 1, {}}, {163, 2, Body().u16(2)}, {163, 3, Body().u16(3)},
                                                        {163, 5, Body().u16(5)}}));
}

TEST_F(Fashion, RepliesTheBytesCannotHoldChangeNothing) {
    // A known list to start from, so that a reply applied in part would show as a changed worn id
    // or entry count.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}}));
    // A count of 3 with the bytes of one entry.
    deliver(163, 1, Body().u16(2).u16(3).raw(entries(1)));
    // An entry takes 9 bytes (2 + 4 + 1 + 1 + 1), so a count of 3 needs 27 and finds 9. The worn
    // id 2 was readable, yet it must not be taken over alone.
    EXPECT_EQ(model().getClothesDataList()->curId, 1);
    EXPECT_EQ(model().getClothesDataList()->clothesGot.size(), 1u);
    // A huge count in a short body.
    deliver(163, 1, Body().u16(2).u16(0xFFFF));
    EXPECT_EQ(model().getClothesDataList()->curId, 1);
    // An entry cut short.
    deliver(163, 1, Body().u16(2).u16(1).u16(1).i32(5));
    EXPECT_EQ(model().getClothesDataList()->curId, 1);
    // The cut entry carried 5 seconds left, which would have armed a timer had it been kept.
    EXPECT_TRUE(model().timedIds().empty());
    // News of 4 ids with the bytes of 1.
    deliver(163, 4, Body().u8(4).u16(2));
    // The first id was complete, but 4 ids need 8 bytes and 2 came, so not even that one opens a
    // dialog.
    EXPECT_EQ(dialog(), nullptr);
    // A star reply without its level.
    deliver(163, 5, Body().i16(1));
    EXPECT_EQ(model().getClothesData(1)->star, 0);
}

TEST_F(Fashion, TheIconIsTheModelOfTheHerosSex) {
    // Row 1 lists the models 1000 and 2000, and the first is used while the test has not set the
    // hero's sex.
    EXPECT_EQ(ClothesModel::getClothesIcon(1), "icon/clothes/1000.png");
    EXPECT_EQ(ClothesModel::getClothesIcon(999), std::nullopt);
    // 0 is the worn id of a list with nothing worn; it has no row, so the answer is nullopt and
    // not a path.
    EXPECT_EQ(ClothesModel::getClothesIcon(0), std::nullopt);
    auto hero = heroFigure();
    hero->setSex(1);
    EXPECT_EQ(ClothesModel::getClothesIcon(2), "icon/clothes/2005.png");
}

}  // namespace
