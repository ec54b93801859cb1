// The development world's advancement offers and critical day: states,
// claims that only take claimable gifts, the offer list with its offer just
// begun, and the critical kind.
#include <gtest/gtest.h>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevOffers.h"

namespace devserver {
namespace {

// The frame has series 1 and system 151, the system these offers answer to; for another system
// handle() returns nothing.
native::Frame ask(int sub, std::vector<std::uint8_t> body = {}) { return native::Frame{1, 151, static_cast<std::uint8_t>(sub), std::move(body)}; }

// Wraps an answer so that its fields can be read in order; each read moves on to the next field.
native::NetPacket read(const native::Frame& f) { return native::NetPacket::incoming(0, f.systemId, f.subId, f.body); }

TEST(OffersWorld, TheChildOfferClaimsOnlyClaimableGiftsAndSellsItsGifts) {
    DevOffers offers;
    auto a = offers.handle(ask(221, {2}), 0);
    ASSERT_TRUE(a);
    // Gifts are numbered from 1 in requests but stored from 0, so gift 2 is upStep[1]. The value 2
    // marks it as claimed.
    EXPECT_EQ(offers.child().upStep[1], 2) << "gift 2 was claimable";
    a = offers.handle(ask(221, {3}), 0);
    EXPECT_NE(a->log.find("refused"), std::string::npos) << "gift 3 is not yet claimable";
    offers.handle(ask(220), 0);
    // The purchase by 220 leaves this count at 2, which the answer to 224 then sends as its first
    // byte.
    EXPECT_EQ(offers.child().giftCount, 2);
    a = offers.handle(ask(224), 0);
    ASSERT_EQ(a->frames.size(), 1u);
    auto p = read(a->frames[0]);
    EXPECT_EQ(p.readByte(), 2) << "the rune offer's gifts left";
    EXPECT_EQ(p.readByte(), 5) << "its five upstep gifts";
    EXPECT_FALSE(offers.handle(native::Frame{1, 150, 1, {}}, 0)) << "another system";
}

TEST(OffersWorld, TheOfferListStartsWithItsOfferJustBegun) {
    DevOffers offers;
    offers.gm("@tehui", 1000);
    // The offers began at 1000 and are asked for at 1030, so both remaining times are 30 s short:
    // 172770 and 4970.
    auto a = offers.handle(ask(214), 1030);
    ASSERT_TRUE(a);
    auto p = read(a->frames[0]);
    ASSERT_EQ(p.readByte(), 2);
    EXPECT_EQ(p.readByte(), 1);
    EXPECT_EQ(p.readByte(), 1);
    EXPECT_EQ(p.readInt(), 172800 - 30);
    EXPECT_EQ(p.readByte(), 4);
    EXPECT_EQ(p.readByte(), 2);
    EXPECT_EQ(p.readInt(), 5000 - 30);
    EXPECT_TRUE(offers.tick(2000).empty()) << "nothing due before an entry";
    // The entry sets the list due at 3010: nothing at 3005, one frame at 3011, and nothing again
    // at 3020.
    offers.entryFrames(3000);
    EXPECT_TRUE(offers.tick(3005).empty());
    ASSERT_EQ(offers.tick(3011).size(), 1u) << "the list 10 s after the entry";
    EXPECT_TRUE(offers.tick(3020).empty()) << "once";
}

TEST(OffersWorld, TheSoulOffersAndTheCriticalKind) {
    DevOffers offers;
    offers.handle(ask(135), 0);
    EXPECT_EQ(offers.blade().isbuy, 1);
    offers.handle(ask(150, {3}), 0);
    // Gift 3 lands at index 2, again counted from 0.
    EXPECT_EQ(offers.shield().jinjie[2].first, 1);
    offers.handle(ask(152), 0);
    EXPECT_EQ(offers.shield().last, 1) << "152 is the shield's final claim";
    // The blade must stay untouched, since both offers have a field of this name.
    EXPECT_EQ(offers.blade().last, 0);
    offers.handle(ask(138, {1}), 0);
    EXPECT_EQ(offers.blade().consume[0], 2);
    auto a = offers.gm("@critical 5", 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(offers.criticalKind(), 5);
    EXPECT_EQ(read(offers.handle(ask(93), 0)->frames[0]).readByte(), 5);
    // The answer exists even for bad input, so the kind has to be read again to see that it kept
    // its 5.
    EXPECT_TRUE(offers.gm("@critical x", 0)) << "a bad kind is answered with its usage";
    EXPECT_EQ(offers.criticalKind(), 5);
}

}  // namespace
}  // namespace devserver
