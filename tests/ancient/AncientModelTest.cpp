// The artifact model over system 140: requests with their widths, the records, the bag order, the new-stone
// marks and the red dots, the divine artifacts, the reset, and replies the model must not trust.
#include "tests/ancient/AncientTest.h"
#include "tests/support/BagItems.h"

namespace ancienttest {
namespace {

// Feeds the model server messages of system 140 and checks the stored state and the frames sent in
// answer. Holes count from 0 in messages and from 1 in the model, so most expectations differ from
// the delivered bytes by one. Marks for new stones, the two tab dots and the menu dot are derived
// from several messages together, which makes the order of deliveries part of these tests. Calls
// to forget() come just before the requests under test, so that the frame lists compared hold only
// those.
class AncientModelTest : public AncientTest {};

TEST_F(AncientModelTest, RequestsGoOutWithTheirWidthsAndHolesCountedFromZero) {
    forget();
    model().reqWinInfo(2);
    // Hole 3 goes out as 2, and the third argument does not appear in the frame.
    model().reqLayOut(1, 3, 3);
    model().reqSwallow(901, 2, {902, 903});
    // Hole 8 goes out as 7, and an empty list still sends its count of 0.
    model().reqSwallowLayItem(1, 8, 0, {});
    model().requestShenXuUpStar(2);
    model().requestUseShenXuDan(1, Model::SHENXU_DAN_TYPE::LINGDAN);
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{
                             {140, 1, Body().u16(2).bytes()},
                             {140, 5, Body().u16(1).u8(2).bytes()},
                             {140, 8, Body().i32(901).u16(2).i32(902).i32(903).bytes()},
                             {140, 11, Body().i16(1).u8(7).u16(0).bytes()},
                             {140, 13, Body().u8(2).bytes()},
                             {140, 14, Body().u8(1).u8(2).bytes()},
                         }));
}

TEST_F(AncientModelTest, SceneEntryAsksEveryArtifactInTableOrder) {
    forget();
    model().reqArtifactDatas();
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 1, Body().u16(1).bytes()}, {140, 1, Body().u16(2).bytes()}}));
}

TEST_F(AncientModelTest, ARecordStoresHolesFromOneAndASecondReplacesIt) {
    // Holes 0 and 7, the two ends of the range in the message, must become positions 1 and 8.
    sendRecord(1, 1, 90, {{0, {11, 1, 30, 2}}, {7, {12, 8, 0, 1}}});
    const auto* r = model().artifact(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->isActive, 1);
    EXPECT_EQ(r->artifactsLevel, 90);
    ASSERT_EQ(r->list.size(), 2u);
    EXPECT_EQ(r->list[0].pos, 1);
    EXPECT_EQ(r->list[1].pos, 8);
    EXPECT_EQ(r->list[1].stoneData.series, 12);

    // The new record holds one stone in another hole. Merging instead of replacing would leave
    // three entries.
    sendRecord(1, 0, 5, {{3, {13, 4, 0, 1}}});
    r = model().artifact(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->isActive, 0);
    ASSERT_EQ(r->list.size(), 1u);
    EXPECT_EQ(r->list[0].pos, 4);
}

TEST_F(AncientModelTest, HolesOutsideTheEightAndUnknownIdsAreSkipped) {
    // Two entries have holes out of range and one has an unknown stone id. The valid entry comes
    // last, so it is read correctly only if the skipped ones were still consumed byte for byte.
    sendRecord(1, 1, 10, {{9, {11, 1, 0, 1}}, {-1, {12, 1, 0, 1}}, {2, {13, 999, 0, 1}}, {2, {14, 3, 0, 1}}});
    ASSERT_TRUE(model().artifact(1));
    ASSERT_EQ(model().artifact(1)->list.size(), 1u);
    EXPECT_EQ(model().artifact(1)->list[0].stoneData.series, 14);
    sendRecord(77, 1, 10);
    EXPECT_FALSE(model().artifact(77)) << "an artifact without a row";
    sendBag({{1, 1, 0, 1}, {2, 999, 0, 1}});
    ASSERT_EQ(model().getBagListInfo().size(), 1u);
    EXPECT_EQ(errorBanners(140), 0u) << "skipped, not failed";
}

TEST_F(AncientModelTest, MarkedStonesLeadTheBagInReverseMessageOrder) {
    // Marks are set before the message because the order is decided when the bag arrives. 101 goes
    // to the front, then 103 goes in front of it, and the unmarked 102 stays behind both.
    model().getNewStoneBagList()[101] = true;
    model().getNewStoneBagList()[103] = true;
    sendBag({{101, 1, 0, 1}, {102, 2, 0, 1}, {103, 3, 0, 1}});
    std::vector<std::int64_t> order;
    for (const auto& s : model().getBagListInfo()) order.push_back(s.series);
    EXPECT_EQ(order, (std::vector<std::int64_t>{103, 101, 102}));
}

TEST_F(AncientModelTest, ACommonStoneMarksEveryArtifactAndTheMenuDotWaitsForAnActiveOne) {
    // The artifact is known but not active. The marks are set all the same, and only the dots
    // depend on an active artifact.
    sendRecord(1, 0, 0);
    sendBagAdd({201, 1, 0, 1});
    EXPECT_TRUE(model().getNewStoneList()[1]);
    EXPECT_TRUE(model().getNewStoneList()[2]);
    EXPECT_TRUE(model().getNewStoneBagList()[201]);
    EXPECT_EQ(model().getBagListInfo().front().series, 201);
    EXPECT_FALSE(model().getRedPointState1()) << "no artifact is active";
    EXPECT_FALSE(model().menuDot());

    sendRecord(1, 1, 10);
    sendBagAdd({202, 2, 0, 1});
    EXPECT_TRUE(model().getRedPointState1());
    EXPECT_TRUE(model().menuDot());
}

TEST_F(AncientModelTest, TheStoneComingBackFromARemovalIsNotNew) {
    sendRecord(1, 1, 10, {{0, {301, 21, 0, 1}}});
    // The request remembers which stone was taken out, so the arrival of stone 21 counts as its
    // return. That arrival uses up the memory, and the next stone with the same id is marked as
    // new.
    model().reqLayOut(1, 1, 21);
    sendBagAdd({301, 21, 0, 1});
    EXPECT_FALSE(model().getNewStoneBagList()[301]);
    EXPECT_FALSE(model().getNewStoneList()[1]);
    EXPECT_FALSE(model().curLayoutArtifactsId());
    sendBagAdd({302, 21, 0, 1});
    EXPECT_TRUE(model().getNewStoneBagList()[302]) << "the next one is new again";
    EXPECT_TRUE(model().getNewStoneList()[1]);
}

TEST_F(AncientModelTest, AnInlayIntoATakenHoleKeepsTheDisplacedStone) {
    sendRecord(1, 1, 10, {{0, {401, 1, 30, 2}}});
    // Stone 11 belongs to the same hole as stone 1, which 401 occupies, so 401 is recorded as
    // displaced when the request is made, before any reply.
    model().reqLayIn(1, 402, 11);
    ASSERT_TRUE(model().getSwapItemHoleData());
    EXPECT_EQ(model().getSwapItemHoleData()->series, 401);
    EXPECT_EQ(model().curLayoutArtifactsId(), 0);
    // The reset empties the records, so the next inlay meets a free hole. The displaced stone
    // outlives both steps.
    model().fini();
    model().reqLayIn(1, 403, 2);
    EXPECT_EQ(model().getSwapItemHoleData()->series, 401) << "an empty hole leaves it";
}

TEST_F(AncientModelTest, TheActivationListLightsTheMenuAndItsReplyAsksTheArtifact) {
    sendActiveList({2});
    EXPECT_TRUE(model().menuDot());
    EXPECT_TRUE(model().getRedPointState1());
    forget();
    // The reply takes artifact 2 off the activation list, which puts out the menu dot, and asks
    // for its full record.
    deliver(140, 3, Body().u16(2).bytes());
    EXPECT_TRUE(model().getAllActiveInfo().empty());
    EXPECT_FALSE(model().menuDot());
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 1, Body().u16(2).bytes()}}));
}

TEST_F(AncientModelTest, InlayAndRemovalRepliesChangeTheRecord) {
    sendRecord(1, 1, 10);
    Body in;
    // Artifact 1, hole 4 and new artifact level 25, followed by the stone itself. The hole is
    // stored as position 5.
    in.u16(1).u8(4).i16(25);
    stone(in, {501, 5, 0, 1});
    deliver(140, 4, in.bytes());
    ASSERT_EQ(model().artifact(1)->list.size(), 1u);
    EXPECT_EQ(model().artifact(1)->list[0].pos, 5);
    EXPECT_EQ(model().artifact(1)->artifactsLevel, 25);
    // The removal names only the hole. The model finds the stone there and keeps it as the last
    // removed one, which the window later needs for its subtraction.
    deliver(140, 5, Body().u16(1).u8(4).bytes());
    EXPECT_TRUE(model().artifact(1)->list.empty());
    ASSERT_TRUE(model().lastRemovedStone());
    EXPECT_EQ(model().lastRemovedStone()->series, 501);
    // Hole 9 does not exist, and such a reply is ignored without an error.
    deliver(140, 5, Body().u16(1).u8(9).bytes());
    EXPECT_EQ(errorBanners(140), 0u);
}

TEST_F(AncientModelTest, TheDivineListIsCompletedToTheTablesTwo) {
    // Only artifact 2 is in the message. Artifact 1 is added with zeros and still comes first, so
    // the list can be indexed in table order.
    sendDivine({{2, 1, 2, 9}});
    const auto& list = model().getShenXuData();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].shenQiId, 1);
    EXPECT_EQ(list[0].starNum, 0);
    EXPECT_EQ(list[1].shenQiId, 2);
    EXPECT_EQ(list[1].starNum, 9);
    EXPECT_EQ(list[1].xianDanUseNum, 2);
}

TEST_F(AncientModelTest, APillReplySetsTheTotalAndOtherKindsAreSkipped) {
    sendDivine({{1, 0, 1, 3}, {2, 0, 0, 0}});
    // The number in the reply is a total: the count goes from 1 to 5, not to 6. Kind 1 is the
    // xiandan count and kind 2 the lingdan count, while kind 3 must leave both as they are.
    deliver(140, 14, Body().u8(1).u8(1).u16(5).bytes());
    EXPECT_EQ(model().getShenXuData()[0].xianDanUseNum, 5);
    deliver(140, 14, Body().u8(1).u8(2).u16(3).bytes());
    EXPECT_EQ(model().getShenXuData()[0].lingDanUseNum, 3);
    deliver(140, 14, Body().u8(1).u8(3).u16(9).bytes());
    EXPECT_EQ(model().getShenXuData()[0].lingDanUseNum, 3);
    EXPECT_EQ(model().getShenXuData()[0].xianDanUseNum, 5);
    deliver(140, 13, Body().u8(2).u16(7).bytes());
    EXPECT_EQ(model().getShenXuShenQiStar(2), 7);
    EXPECT_EQ(model().getShenXuShenQiStar(9), 0);
}

TEST_F(AncientModelTest, PillsLightNoDotWhileTheDivineFeatureIsClosed) {
    testsupport::holdItems(50091, 1);
    sendDivine({{1, 0, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FALSE(model().getRedPointState2());
    EXPECT_FALSE(model().menuDot());
    // Nothing but the level changes here, so the pill already held must light the dot as soon as
    // the feature opens.
    heroLevel(148);
    EXPECT_TRUE(model().getRedPointState2());
    EXPECT_TRUE(model().checkLingDan(1));
    EXPECT_FALSE(model().checkUpStarMaterial(1, 0));
}

TEST_F(AncientModelTest, ResetKeepsTheDivineDataTheDisplacedStoneAndTheTabDot) {
    sendDivine({{1, 2, 0, 4}, {2, 0, 0, 1}});
    sendRecord(1, 1, 10, {{0, {601, 1, 0, 1}}});
    sendBag({{602, 2, 0, 1}});
    sendActiveList({2});
    model().setSwapItemHoleData({1, 601, 1, 0});
    model().getNewStoneList()[1] = true;
    model().fini();
    EXPECT_TRUE(model().getAllArtfactsInfo().empty());
    EXPECT_TRUE(model().getBagListInfo().empty());
    EXPECT_TRUE(model().getAllActiveInfo().empty());
    EXPECT_TRUE(model().getNewStoneList().empty());
    EXPECT_EQ(model().getShenXuData()[0].starNum, 4);
    EXPECT_TRUE(model().getSwapItemHoleData());
    // The activation list lit this dot and fini() leaves it on, which is why the fixture's
    // clearState() turns it off separately.
    EXPECT_TRUE(model().getRedPointState1());
}

TEST_F(AncientModelTest, ACountBeyondTheBodyFailsThatMessageAlone) {
    sendBag({{701, 1, 0, 1}});
    // The count promises five stones but the body holds one. The old bag must stay whole, so the
    // list may not be replaced before the message has been read to its end.
    deliver(140, 2, Body().u16(5).raw(stoneBody({702, 1, 0, 1})).bytes());
    EXPECT_EQ(errorBanners(140), 1u);
    ASSERT_EQ(model().getBagListInfo().size(), 1u);
    EXPECT_EQ(model().getBagListInfo()[0].series, 701);
    sendBagAdd({703, 2, 0, 1});
    EXPECT_EQ(model().getBagListInfo().size(), 2u) << "play goes on";
}

}  // namespace
}  // namespace ancienttest
