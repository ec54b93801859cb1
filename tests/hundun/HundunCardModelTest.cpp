// The chaos-card model: the shipped card table, the owned cards and the
// sockets the loopback game-server peer sends, the socket attributes, the red
// dots against the bag, the requests read byte for byte at the peer, and
// malformed or out-of-range replies.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/system/SystemHelpers.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Model = HundunCardModel;

// Each test feeds the model through replies delivered by the loopback peer, or sets its cards
// directly, then reads the result back through the model's getters; requests go the other way and
// are compared as the frames the peer captured. The model and GameSysModel are singletons, so what
// one test leaves in them would be seen by the next. The fixture therefore clears the card model
// on both sides of a test and GameSysModel after it. A log capture spans each test, so a reply
// that fails to parse can be told from one whose values are merely ignored.
class HundunCards : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        model().fini();
        log = std::make_unique<native::ScopedLogCapture>();
    }
    void TearDown() override {
        // The capture ends before the models and the base fixture are torn down, so banner() can
        // only be asked during the test body.
        log.reset();
        model().fini();
        GameSysModel::instance().fini();
        ControlTest::TearDown();
    }
    static Model& model() { return Model::instance(); }
    // Matches the dispatcher's error line for system 26 alone; an error in another system's reply
    // does not count.
    bool banner() const { return log->contains("PacketDispatcher Error Begin--sid=26"); }
    // Opens or closes the chaos-card feature: it opens at the hero's level 145.
    void setFeatureOpen(bool open) {
        registry().create_player_avatar(4242);
        // The property index on the wire is one less than the row number that rowOf returns, hence
        // the subtraction before the cast to the frame's single byte.
        const auto level = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(level).i32(open ? 145 : 144));
        // A failed ASSERT here leaves only this helper, not the calling test, which would run on
        // with the feature in the wrong state.
        ASSERT_EQ(GameSysModel::instance().isSysEnabled(SystemIDS::siHundunCard), open);
    }

    std::unique_ptr<native::ScopedLogCapture> log;
};

TEST_F(HundunCards, TheCardTableAnswersEveryLookupAndNeverFails) {
    const auto& card = model().getConfByCardId(1);
    EXPECT_EQ(card.name, "藏剑公子");
    EXPECT_EQ(card.groupIndex, 3);
    EXPECT_EQ(card.ActNeedItemId, 50074);
    EXPECT_EQ(card.EquipAttrNeedEquipStage, 6);
    const auto& star0 = model().getStarConfByCardId(1, 0);
    EXPECT_EQ(star0.level, 1);
    EXPECT_EQ(star0.attrs, (AttributeList{{3, 26660}, {5, 4000}, {7, 1333}}));
    EXPECT_EQ(model().getMaxStar(1), 17);
    EXPECT_EQ(model().getStarConfByCardId(1, -1).level, 0) << "no star -1";

    // An unknown id yields an empty record with cardId 0, so callers test the id rather than a
    // pointer.
    EXPECT_EQ(model().getConfByCardId(999).cardId, 0);
    EXPECT_EQ(model().getMaxStar(999), 0);
    EXPECT_TRUE(model().getCardAddAttrConf(999).empty());
    EXPECT_EQ(model().getMinEquipLevel(), 6);

    struct Case {
        int level;
        double value;
        int next;
    };
    // The level picks the highest row not above it, and next is the level at which the following
    // row starts. Levels 5 and 7 share 300000 with next 8, level 8 moves on to 375000, and from
    // the last row at 10 upwards next is 0.
    for (const Case& c : {Case{1, 75000, 2}, Case{5, 300000, 8}, Case{7, 300000, 8}, Case{8, 375000, 10},
                          Case{10, 450000, 0}, Case{30, 450000, 0}}) {
        const auto [attrs, next] = model().getCardAddAttrByLevel(1, c.level);
        ASSERT_EQ(attrs.size(), 1u) << c.level;
        EXPECT_EQ(attrs.front(), (Attribute{3, c.value})) << c.level;
        EXPECT_EQ(next, c.next) << c.level;
    }
    // Below the first row next is 0 as well, so 0 alone does not mean the top was reached; the
    // empty attribute list tells the two apart.
    const auto below = model().getCardAddAttrByLevel(1, 0);
    EXPECT_TRUE(below.first.empty());
    EXPECT_EQ(below.second, 0);

    const auto groups = model().getAllGroupConf();
    ASSERT_EQ(groups.size(), 4u);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_FALSE(groups[g].empty()) << g + 1;
        // The outer list is indexed from 0 while groupIndex counts from 1.
        for (const auto* c : groups[g]) EXPECT_EQ(c->groupIndex, static_cast<int>(g + 1));
    }
    ASSERT_EQ(model().menuList().size(), 4u);
    EXPECT_EQ(model().menuList()[2].layer, "HundunCardLayer");
}

TEST_F(HundunCards, OwnedCardsAndStarUpsFollowTheReplies) {
    deliver(26, 153, Body().i16(2).i16(1).i16(4).i16(2).i16(0));
    EXPECT_EQ(model().getAllCardData(), (std::vector<Model::CardData>{{1, 4}, {2, 0}}));
    deliver(26, 154, Body().i16(2).i16(1));
    EXPECT_EQ(model().getCardDataByCardId(2).star, 1);
    deliver(26, 154, Body().i16(5).i16(0));
    EXPECT_EQ(model().getCardDataByCardId(5), (Model::CardData{5, 0})) << "a card not owned is added";
    EXPECT_EQ(model().getCardDataByCardId(9).cardId, 0);
}

TEST_F(HundunCards, SocketsListReplaceAndPutOnReplacesOrAppends) {
    // Part 0 holds card 1 in socket 1 and card 2 in socket 3; part 4 holds card 5 in socket 6.
    // Parts count from 0 on the wire but from 1 in getEquipCardInfo, so part 4 is read back with
    // 5.
    deliver(26, 155, Body().u8(2).u8(0).u8(2).i16(1).u8(1).i16(2).u8(3).u8(4).u8(1).i16(5).u8(6));
    ASSERT_EQ(model().getEquipCardData().size(), 2u);
    EXPECT_EQ(model().getEquipCardInfo(), (std::vector<Model::SocketInfo>{{1, 1}, {2, 3}})) << "the weapon by default";
    EXPECT_EQ(model().getEquipCardInfo(5), (std::vector<Model::SocketInfo>{{5, 6}}));
    EXPECT_TRUE(model().isHasPutOn(5));
    EXPECT_FALSE(model().isHasPutOn(9));
    // This lookup takes the part as the wire does, 0 to 9, and marks a miss with posType -1.
    EXPECT_EQ(model().getEquipCardInfoByPos(-1).posType, -1);
    EXPECT_EQ(model().getEquipCardInfoByPos(10).posType, -1);
    EXPECT_TRUE(model().getEquipCardInfo(11).empty());

    // Socket 3 already held card 2, so card 9 takes over that entry in place and the list keeps
    // its length and order.
    deliver(26, 156, Body().u8(0).i16(9).u8(3));
    EXPECT_EQ(model().getEquipCardInfo(1), (std::vector<Model::SocketInfo>{{1, 1}, {9, 3}})) << "replaced";
    deliver(26, 156, Body().u8(0).i16(7).u8(6));
    EXPECT_EQ(model().getEquipCardInfo(1).back(), (Model::SocketInfo{7, 6})) << "a new socket appended";
    deliver(26, 156, Body().u8(8).i16(3).u8(2));
    EXPECT_EQ(model().getEquipCardInfo(9), (std::vector<Model::SocketInfo>{{3, 2}})) << "a new part";
}

TEST_F(HundunCards, ASocketAddsTheFirstAttributeAtItsCardsLevel) {
    // Card 1 at star 5 is level 6: the row of card level 4. Card 2 is not owned: star 0, level 1.
    deliver(26, 153, Body().i16(1).i16(1).i16(5));
    deliver(26, 155, Body().u8(1).u8(0).u8(2).i16(1).u8(1).i16(2).u8(2));
    const auto attrs = model().getCardAttrsByPosType(1);
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(attrs[0], (Model::SocketAttr{{3, 300000}, 1}));
    EXPECT_EQ(attrs[1], (Model::SocketAttr{{3, 75000}, 1}));
    // A part without sockets gives an empty list, not zero-valued attributes.
    EXPECT_TRUE(model().getCardAttrsByPosType(2).empty());
}

TEST_F(HundunCards, RedDotsNeedTheFeatureAndTheItemsOfTheNextStep) {
    // The needed item is in the bag from the start, so the closed feature alone keeps the dots
    // off.
    testsupport::holdItems(50074, 1);
    setFeatureOpen(false);
    EXPECT_EQ(model().getAllRedState(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(model().getTotalRed());

    setFeatureOpen(true);
    // Cards 1 (group 3), 2 and 12 activate with 50074: groups 1, 3 and 4.
    EXPECT_EQ(model().getAllRedState(), (std::vector<bool>{true, false, true, true}));
    testsupport::holdItems(50074, 0);
    EXPECT_FALSE(model().getTotalRed());

    // Owned at the top star: never red; below it the next star's cost counts.
    model().setAllCardData({{1, 17}});
    testsupport::holdItems(50074, 99);
    // Cards 2 and 12 must be at the top star too: unowned, they would light groups 1 and 4 through
    // the same item.
    model().setAllCardData({{1, 17}, {2, 17}, {12, 17}});
    EXPECT_EQ(model().getAllRedState(), (std::vector<bool>{false, false, false, false}));
    // Star 16 is one below card 1's top of 17, so only its group 3, at index 2, turns red.
    model().setAllCardData({{1, 16}, {2, 17}, {12, 17}});
    EXPECT_EQ(model().getAllRedState(), (std::vector<bool>{false, false, true, false}));
    testsupport::holdItems(50074, 0);
}

TEST_F(HundunCards, RequestsAreByteExact) {
    // Frames sent during set-up are dropped, because the whole capture is compared below.
    forget();
    model().requestCardData();
    model().requestCardUpstep(7);
    model().requestEquipCard();
    // The part goes out unshifted as one byte, so this call counts parts from 0, unlike
    // getEquipCardInfo.
    model().requestEquipPutOnCard(3, 12, 6);
    const std::vector<SentFrame> want{
        {26, 153, {}},
        {26, 154, Body().i16(7)},
        {26, 155, {}},
        {26, 156, Body().u8(3).i16(12).u8(6)},
    };
    EXPECT_EQ(capture->sent(), want);
}

TEST_F(HundunCards, OutOfRangeSocketsAreSkippedAndShortRepliesChangeNothing) {
    // Part 10 and socket 7 are out of range, yet their bytes must still be consumed, or card 3 in
    // socket 2 of part 1 would be read from the wrong offset.
    deliver(26, 155, Body().u8(2).u8(10).u8(1).i16(1).u8(1).u8(1).u8(2).i16(2).u8(7).i16(3).u8(2));
    ASSERT_EQ(model().getEquipCardData().size(), 1u);
    EXPECT_EQ(model().getEquipCardInfo(2), (std::vector<Model::SocketInfo>{{3, 2}}));
    deliver(26, 156, Body().u8(1).i16(4).u8(0));
    EXPECT_EQ(model().getEquipCardInfo(2), (std::vector<Model::SocketInfo>{{3, 2}}));
    // Out-of-range values in a complete frame are dropped quietly; the banner is kept for frames
    // that cannot be read.
    EXPECT_FALSE(banner());

    deliver(26, 153, Body().i16(1).i16(1).i16(3));
    // The count promises two cards but only one follows. The list has to be read completely before
    // it replaces the old one, otherwise card 1 at star 3 would be lost.
    deliver(26, 153, Body().i16(2).i16(4).i16(1));
    EXPECT_TRUE(banner());
    EXPECT_EQ(model().getAllCardData(), (std::vector<Model::CardData>{{1, 3}})) << "the short list replaced nothing";

    model().fini();
    EXPECT_TRUE(model().getAllCardData().empty());
    EXPECT_TRUE(model().getEquipCardData().empty());
}

}  // namespace
