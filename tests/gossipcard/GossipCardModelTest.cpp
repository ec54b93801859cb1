// The card tables' lookups and the card model's replies and requests of system 144.
#include "tests/gossipcard/GossipCardTest.h"

namespace gossiptest {
namespace {

using Config = GossipCardConfig;

// Unknown ids do not all fall back alike: an unknown set gives an empty entry, an unknown card
// gives null, the picture of card 1 or set 1, depending on the lookup.
TEST(GossipCardConfigTest, TiersMatchOnlyTheirSizesAndUnknownIdsFallBack) {
    // This test runs without the fixture, so it loads the tables itself.
    Config::reload();
    EXPECT_EQ(Config::getViceCardOpenLevel(), 140);
    // The second number is the count of worn cards and must equal a tier's size. Four cards give
    // nothing, even though the tier of three is passed, so the caller has to pick the tier.
    EXPECT_TRUE(Config::getGossipCardSetAttr(1, 4).empty());
    EXPECT_EQ(Config::getGossipCardSetIcon(1, 4), 0);
    EXPECT_EQ(Config::getGossipCardSetAttr(1, 3), (AttributeList{{3, 6000}}));
    // The tier of five lists type 3 with 6000 again, so a tier's row is complete in itself and is
    // not added to the smaller one.
    EXPECT_EQ(Config::getGossipCardSetAttr(1, 5), (AttributeList{{3, 6000}, {7, 400}, {13, 250}}));
    EXPECT_EQ(Config::getGossipCardSetIcon(1, 8), 1008);
    const auto& none = Config::getGossipCardSetConfBySetId(99);
    EXPECT_TRUE(none.name.empty());
    EXPECT_TRUE(none.setAddConf.empty());
    EXPECT_EQ(Config::getGossipCardById(999), nullptr);
    EXPECT_EQ(Config::getIconById(999), "icon/gossipcard/1.png");
    EXPECT_EQ(Config::getAddGualingValueBy(999), 0);
    EXPECT_EQ(Config::getGossipCardSetConfByCardId(999).id, 1);
    EXPECT_EQ(Config::getGossipCardSetConfByCardId(9).name, "万象");
    // The list is keyed by position, and each key must agree with the position stored in its card.
    const auto set1 = Config::getGossipCardListBySetId(1);
    ASSERT_EQ(set1.size(), 8u);
    for (int pos = 1; pos <= 8; ++pos) EXPECT_EQ(set1.at(pos)->pos, pos);
    EXPECT_EQ(Config::getCardPosMaxGrade(1, 1), 30);
    EXPECT_EQ(Config::getCardPosGradeConf(1, 1, 31), nullptr);
    const auto* g2 = Config::getCardPosGradeConf(1, 1, 2);
    ASSERT_NE(g2, nullptr);
    // Grade 1 costs 30 and each grade adds 10, so grade 2 costs 30 + 10 = 40.
    EXPECT_EQ(g2->needGualingValue, 40);
    EXPECT_EQ(g2->Attributes, (AttributeList{{3, 3000}, {5, 450}, {7, 150}}));
}

TEST(GossipCardValueTest, DecimalTextIsANumberAndAnythingElseCountsZero) {
    // The whole text must be a finite decimal number. The C library's strtod would take the 12 of
    // "12abc", skip the blank of " 5" and accept "nan" and "0x10"; here all of these count as 0,
    // as does "1e999", which overflows a double.
    const std::pair<const char*, double> cases[] = {{"500", 500}, {"0.035", 0.035}, {"-12.5", -12.5}, {"3100.0", 3100},
                                                    {"", 0},      {"abc", 0},       {"12abc", 0},     {"nan", 0},
                                                    {"1e999", 0},     {"0x10", 0},      {" 5", 0}};
    for (const auto& [text, want] : cases) EXPECT_DOUBLE_EQ(GossipCardModel::parseAttrValue(text), want) << text;
}

using GossipCardModelTest = GossipCardTest;

TEST_F(GossipCardModelTest, WornDecksReplaceBothAndTheFlagComesFromTheSecondEntryOnly) {
    // The entries carry no deck number: the first is the main deck and the second the vice deck.
    // The open flags are 0 and 1, so a result of 1 can only come from the second.
    sendDecks({{0, wornOf({1, 2})}, {1, wornOf({9})}});
    EXPECT_EQ(model().getMainCardData().size(), 2u);
    EXPECT_EQ(model().getViceCardData().size(), 1u);
    EXPECT_EQ(model().getIsActivateVice(), 1);
    // A count of 1 fills the main deck, empties the vice one and keeps the flag.
    sendDecks({{0, wornOf({3})}});
    EXPECT_EQ(model().getMainCardData().size(), 1u);
    // Card 1 is gone because a list replaces the deck and is not merged into it.
    EXPECT_EQ(model().getMainCardData().count(1), 0u);
    EXPECT_TRUE(model().getViceCardData().empty());
    EXPECT_EQ(model().getIsActivateVice(), 1);
    // A count of 0 empties both and keeps the flag.
    sendDecks({});
    EXPECT_TRUE(model().getMainCardData().empty());
    // An empty deck that was received still counts as stored, which sets it apart from one never
    // sent.
    EXPECT_TRUE(model().storedMainCards());
    EXPECT_EQ(model().getIsActivateVice(), 1);
}

TEST_F(GossipCardModelTest, PositionsOutsideTheDeckAreSkippedAndValuesParsed) {
    // Of the positions 0, 9, 3 and -1 only 3 lies within 1 to 8. The flags are swapped against the
    // test above: 1 on the first entry is ignored and 0 on the second is used.
    sendDecks({{1, {{0, 1}, {9, 2}, {3, 3, 22, "0.04"}, {-1, 4}}}, {0, {}}});
    const auto& main = model().getMainCardData();
    ASSERT_EQ(main.size(), 1u);
    EXPECT_DOUBLE_EQ(main.at(3).attrValue, 0.04);
    EXPECT_EQ(model().getIsActivateVice(), 0);
    // A single worn card at position 12 is skipped in the same way as one in a list.
    deliver(144, 3, Body().u8(1).u8(12).i16(5).u8(15).str("1").bytes());
    EXPECT_EQ(model().getMainCardData().size(), 1u);
}

TEST_F(GossipCardModelTest, WornAndRemovedTouchTheViceDeckOnlyForTwo) {
    // Deck 2 is the vice deck; any other number, here 1 and 7, goes to the main deck.
    for (int deck : {2, 1, 7}) {
        model().fini();
        // The value "oops" is no number, so it is stored as 0, but the card is still worn.
        deliver(144, 3, Body().u8(static_cast<std::uint8_t>(deck)).u8(4).i16(4).u8(15).str("oops").bytes());
        // These references are taken before the removal and read again after it, so they must
        // refer to the model's own maps and not to copies.
        const auto& hit = deck == 2 ? model().getViceCardData() : model().getMainCardData();
        const auto& other = deck == 2 ? model().getMainCardData() : model().getViceCardData();
        ASSERT_EQ(hit.size(), 1u) << deck;
        EXPECT_DOUBLE_EQ(hit.at(4).attrValue, 0.0);
        EXPECT_TRUE(other.empty());
        deliver(144, 4, Body().u8(static_cast<std::uint8_t>(deck)).u8(4).bytes());
        EXPECT_TRUE(hit.empty()) << deck;
    }
}

TEST_F(GossipCardModelTest, TheBagFollowsAddsDeletesAndResolves) {
    EXPECT_TRUE(model().getGossipCardBagList().empty());
    EXPECT_FALSE(model().storedBag());
    sendBag({{10, 1}, {11, 2}, {12, 3}});
    ASSERT_EQ(model().getGossipCardBagList().size(), 3u);
    // The bag is keyed by series. The message has no position, so 2 comes from the table row of
    // card 2.
    EXPECT_EQ(model().getGossipCardBagList().at(11).pos, 2);
    // Series 11 is already in the bag, so the add replaces its card and the size stays 3. The
    // lambda is there because card() needs a named Body to write to.
    deliver(144, 5, [] { Body b; return card(b, {11, 7, 21, "250"}).bytes(); }());
    EXPECT_EQ(model().getGossipCardBagList().size(), 3u);
    EXPECT_EQ(model().getGossipCardBagList().at(11).id, 7);
    deliver(144, 6, Body().i32(10).bytes());
    // Deleting a series the bag lacks changes nothing.
    deliver(144, 6, Body().i32(999).bytes());
    EXPECT_EQ(model().getGossipCardBagList().size(), 2u);
    // The body is the new gualing total, a count and the resolved series. Series 12 leaves the
    // bag, 555 is unknown and ignored, and 11 remains.
    deliver(144, 9, Body().i32(77).i32(2).i32(12).i32(555).bytes());
    EXPECT_EQ(model().getGossipCardBagList().size(), 1u);
    EXPECT_EQ(model().getCurGuaLing(), 77);
    // The total is set, not added: 77 becomes 90, not 167. With a count of 0 the bag stays as it
    // is.
    deliver(144, 9, Body().i32(90).i32(0).bytes());
    EXPECT_EQ(model().getCurGuaLing(), 90);
    EXPECT_EQ(model().getGossipCardBagList().size(), 1u);
}

TEST_F(GossipCardModelTest, ACountTheBodyCannotHoldFailsTheWholeMessage) {
    sendBag({{10, 1}});
    const auto before = errorBanners(144);
    // Each of the three bodies promises more than it holds: 50 cards with one present, 40 worn
    // cards with none, 9 grades with none.
    deliver(144, 2, Body().i32(50).i32(1).i16(1).u8(15).str("1").bytes());
    deliver(144, 1, Body().u8(2).u8(1).u8(40).bytes());
    deliver(144, 7, Body().i32(5).u8(1).u8(1).u8(9).bytes());
    EXPECT_EQ(model().getGossipCardBagList().size(), 1u);
    EXPECT_FALSE(model().storedMainCards());
    // The gualing value 5 was readable at the head of the last message, but it is not taken over
    // either.
    EXPECT_EQ(model().getCurGuaLing(), 0);
    EXPECT_EQ(errorBanners(144), before + 3);
}

TEST_F(GossipCardModelTest, DivinationDataAndResults) {
    // The entry for deck 5 adds no position to either deck, so the sizes stay at two and one.
    sendGrades(300, {{1, {2, 3}}, {2, {1}}, {5, {9}}});
    EXPECT_EQ(model().getCurGuaLing(), 300);
    EXPECT_EQ(model().getMainDivinationData().size(), 2u);
    EXPECT_EQ(model().getViceDivinationData().size(), 1u);
    deliver(144, 8, Body().i32(250).u8(7).u8(2).i32(4).bytes());  // deck 7 counts as the main deck
    EXPECT_EQ(model().getMainDivinationData().at(2).grade, 4);
    EXPECT_EQ(model().getCurGuaLing(), 250);
    // A position without an entry: dropped whole.
    deliver(144, 8, Body().i32(10).u8(2).u8(5).i32(3).bytes());
    // The gualing value 10 is dropped together with the grade, so the total stays at 250.
    EXPECT_EQ(model().getCurGuaLing(), 250);
    EXPECT_EQ(model().getViceDivinationData().count(5), 0u);
    // A grade the table lacks is stored as sent.
    deliver(144, 8, Body().i32(240).u8(2).u8(1).i32(99).bytes());
    EXPECT_EQ(model().getViceDivinationData().at(1).grade, 99);
}

TEST_F(GossipCardModelTest, RequestsCarryTheirWidths) {
    forget();
    model().requestWearCard(2, 70001);
    model().requestDisboardCard(1, 8);
    model().requestDivination(2, 3);
    // An empty choice is still sent, as a count of 0.
    model().requestResolve({});
    // Only the second number of each pair, the series, goes out: count 2, then 5 and 6.
    model().requestResolve({{1, 5}, {2, 6}});
    model().requestDiscard(9);
    // Frames arrive through the socket, so the test waits for all six before it indexes them.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sent144().size() >= 6; }));
    const auto f = sent144();
    EXPECT_EQ(f[0], (SentFrame{144, 3, Body().u8(2).i32(70001).bytes()}));
    EXPECT_EQ(f[1], (SentFrame{144, 4, Body().u8(1).u8(8).bytes()}));
    EXPECT_EQ(f[2], (SentFrame{144, 8, Body().u8(2).u8(3).bytes()}));
    EXPECT_EQ(f[3], (SentFrame{144, 9, Body().i32(0).bytes()}));
    EXPECT_EQ(f[4], (SentFrame{144, 9, Body().i32(2).i32(5).i32(6).bytes()}));
    EXPECT_EQ(f[5], (SentFrame{144, 6, Body().i32(9).bytes()}));
}

TEST_F(GossipCardModelTest, FiniGivesTheDefaultsAgain) {
    // The second entry's flag is 1, so the vice flag really is set before the reset has to clear
    // it.
    sendDecks({{1, wornOf({1})}, {1, {}}});
    sendGrades(50, {{1, {1}}});
    model().setGossipCardIndex(2);
    model().fini();
    EXPECT_EQ(model().getGossipCardIndex(), 1);
    EXPECT_EQ(model().getIsActivateVice(), 0);
    EXPECT_EQ(model().getCurGuaLing(), 0);
    EXPECT_TRUE(model().getMainCardData().empty());
    EXPECT_TRUE(model().getMainDivinationData().empty());
    // After the reset the decks count as never received, not as received and empty.
    EXPECT_FALSE(model().storedMainCards());
}

}  // namespace
}  // namespace gossiptest
