// The decoration star-up model: the three star tables, the row aimed at from
// a star, the stacks offered for resolving and their material, and the
// requests read byte for byte at the loopback game-server peer, long
// selections split into requests of at most 255 stacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Model = DecorateUpStarModel;

// Checks the star tables and requests of the star-up model without opening a window. The plain
// tests read the static tables directly, while the fixture tests fill the bag, call the model and
// compare the frames captured at the peer. The bag is shared state, so the fixture empties it
// before and after each test. Offered stacks feed both the material total and the resolve request,
// whose body is a one-byte stack count followed by ten bytes per stack.
ItemModel::Stack stack(std::int64_t series, int itemId, int count) {
    auto s = std::make_shared<UserItem>();
    s->series = series;
    s->itemId = static_cast<std::uint16_t>(itemId);
    s->count = static_cast<std::uint16_t>(count);
    return s;
}

void fillBag(const ItemModel::BagList& stacks) {
    testsupport::bagPage(stacks);
}

TEST(DecorationStarTables, EveryKindHasTheTenRowsAndOtherTypesReadTheBubbleTable) {
    for (int type : {Model::kHeadIcon, Model::kHeadFrame, Model::kBubble}) {
        ASSERT_EQ(Model::maxStar(type), 10) << type;
        const auto* four = Model::getStarConf(type, 4);
        ASSERT_NE(four, nullptr);
        EXPECT_EQ(four->star, 4);
        EXPECT_EQ(four->needItemId, 50065);
        EXPECT_EQ(four->needItemCnt, 2);
        EXPECT_EQ(four->maxProgressVal, 2);
        EXPECT_EQ(four->attrs, (AttributeList{{3, 2000000}, {5, 300000}, {7, 100000}}));
    }
    // Comparing addresses proves that an unknown kind gets the very same table object as the
    // bubbles, not a copy with equal rows.
    for (int type : {0, 4, -1, 200}) EXPECT_EQ(&Model::getConf(type), &Model::getConf(Model::kBubble)) << type;
    EXPECT_NE(&Model::getConf(Model::kHeadIcon), &Model::getConf(Model::kBubble));
    EXPECT_EQ(Model::getStarConf(1, 0), nullptr) << "star 0 has no row";
    EXPECT_EQ(Model::getStarConf(1, 11), nullptr);
    EXPECT_EQ(Model::kindName(1), "头像");
    EXPECT_EQ(Model::kindName(2), "头像框");
    EXPECT_EQ(Model::kindName(3), "气泡框");
}

TEST(DecorationStarTables, TheNextRowIsTheStarAboveCappedAtTheTop) {
    struct Case {
        int star, next;
    };
    // The expected row is star + 1 held within 1 to 10: 9 gives 10, 12 also gives 10, and -3 gives
    // 1. The result is therefore non-null even for stars that getStarConf() has no row for.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{9, 10}, Case{10, 10}, Case{12, 10}, Case{-3, 1}}) {
        const auto* row = Model::nextStarConf(Model::kHeadFrame, c.star);
        ASSERT_NE(row, nullptr) << c.star;
        EXPECT_EQ(row->star, c.next) << c.star;
    }
    EXPECT_EQ(ItemModel::countFightValue(Model::getStarConf(1, 10)->attrs),
              ItemModel::countFightValue(Model::getStarConf(3, 10)->attrs));
}

class DecorateUpStar : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ItemModel::instance().clear();
    }
    void TearDown() override {
        ItemModel::instance().clear();
        ControlTest::TearDown();
    }
    static Model& model() { return Model::instance(); }
};

TEST_F(DecorateUpStar, TheStacksOnOfferAndTheirMaterial) {
    // 62018 and 62020 resolve for head icons; 50065 (the material) and 50021 do not.
    fillBag({stack(11, 62018, 5), stack(12, 50065, 9), stack(13, 62020, 2), stack(14, 50021, 1), stack(15, 62018, 1)});
    const auto offered = Model::stacksOnOffer(Model::kHeadIcon);
    std::vector<std::int64_t> series;
    for (const auto& s : offered) series.push_back(s->series);
    // Stacks come out grouped by item, not in bag order: both 62018 stacks (11 and 15) precede
    // 62020 (13).
    EXPECT_EQ(series, (std::vector<std::int64_t>{11, 15, 13}));
    // 5 + 1 + 2 heads at one material each make 8.
    EXPECT_EQ(Model::resolveTotal(offered), 8);
    EXPECT_EQ(Model::resolveTotal({stack(11, 62018, 5)}), 5) << "one stack of 5, one material each";
    EXPECT_EQ(Model::resolveTotal({stack(12, 50065, 9)}), 0) << "no resolve row";
    EXPECT_TRUE(Model::stacksOnOffer(Model::kBubble).empty());
}

TEST_F(DecorateUpStar, RequestsAreByteExact) {
    forget();
    model().requestWinData(2);
    model().requestUpStar(3);
    // The eight bytes of the first series all differ, so a swapped or truncated byte would show.
    // The count 300 does not fit in one byte and so exercises the full u16.
    model().requestResolve({stack(0x0102030405060708LL, 62018, 5), stack(77, 62019, 300)});
    model().requestResolve({});
    const std::vector<SentFrame> want{
        {26, 146, Body().u8(2)},
        {26, 147, Body().u8(3)},
        {26, 148, Body().u8(2).u64(0x0102030405060708ULL).u16(5).u64(77).u16(300)},
    };
    EXPECT_EQ(capture->sent(), want) << "an empty selection sends nothing";
}

TEST_F(DecorateUpStar, MoreThan255StacksGoOutAsSeveralRequests) {
    ItemModel::BagList stacks;
    for (int i = 0; i < 300; ++i) stacks.push_back(stack(1000 + i, 62018, 1));
    forget();
    model().requestResolve(stacks);
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_FALSE(sent[0].body.empty());
    EXPECT_EQ(sent[0].body[0], 255);
    // One count byte and 255 stacks of 8 + 2 bytes make 2551.
    EXPECT_EQ(sent[0].body.size(), 1u + 255u * 10u);
    EXPECT_EQ(sent[1].body[0], 45);
    Body second;
    second.u8(45);
    // The second request must resume at index 255, series 1255, with its own count of 45, so no
    // stack is lost or sent twice at the split.
    for (int i = 255; i < 300; ++i) second.u64(static_cast<std::uint64_t>(1000 + i)).u16(1);
    EXPECT_EQ(sent[1], (SentFrame{26, 148, second}));
}

}  // namespace
