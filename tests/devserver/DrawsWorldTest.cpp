// The development world's answers for the three draws: the card flip's
// deals, flips and washes (read with the client's card reader), the
// lantern hangings into the bag and the shop rows that take them, and the
// chaos treasure's board, draws, free-draw wait, history and shop.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevDraws.h"
#include "tools/devserver/DevItems.h"

namespace {

using testsupport::Body;

// One hero's draws and bag, kept from one request to the next. Each test builds its own, so the
// free counts it starts from don't depend on the other tests.
struct World {
    devserver::DevDraws draws;
    devserver::DevItems items;
    devserver::DevDraws::Hero hero{7, "勇者", 1000};

    // A missing answer fails the test here, while a refused request is an answer that holds no
    // frames. The tests' empty() checks therefore tell a refusal from a request nobody handles.
    // Index the result only where a frame is expected.
    std::vector<native::Frame> ask(int sys, int sub, const Body& body = {}) {
        auto answer = draws.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                 body.bytes()},
                                   hero, items);
        EXPECT_TRUE(answer);
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
};

// Each call starts reading at the body's first byte, so a reply with several fields has to be kept
// in one packet and read in wire order.
native::NetPacket packetOf(const native::Frame& f) { return native::NetPacket::incoming(0, f.systemId, f.subId, f.body); }

TEST(DrawsWorld, TheCardFlipDealsFlipsAndWashesOnlyAFullyOpenDeal) {
    World w;
    auto frames = w.ask(151, 75);
    ASSERT_EQ(frames.size(), 2u);
    auto deal = packetOf(frames[0]);
    EXPECT_EQ(deal.readChar(), 0);
    EXPECT_EQ(LimitFanFanModel::readCards(deal, true).size(), 8u);
    EXPECT_EQ(deal.remaining(), 0u);
    auto opened = packetOf(frames[1]);
    EXPECT_EQ(opened.readByte(), 2) << "two free flips";
    const auto none = LimitFanFanModel::readCards(opened, false);
    EXPECT_EQ(none[0].award.id, 0) << "face down";
    EXPECT_EQ(opened.remaining(), 0u);

    EXPECT_TRUE(w.ask(151, 77).empty()) << "a wash before every card is open";
    // Cards count from 1 on the wire but from 0 in the list read back, so flip 8 opens index 7.
    // Only two of the eight flips are free; the other six are answered too and leave the free
    // count at 0.
    for (int i = 1; i <= 8; ++i) {
        frames = w.ask(151, 76, Body().i8(static_cast<std::int8_t>(i)));
        ASSERT_EQ(frames.size(), 1u);
    }
    EXPECT_EQ(w.draws.freeFlips(), 0);
    EXPECT_TRUE(w.ask(151, 76, Body().i8(3)).empty()) << "an open card";
    // The refused repeat was not stored, so frames still holds the reply to the eighth flip. Its
    // leading byte has to be read before the cards.
    auto last = packetOf(frames[0]);
    last.readByte();
    EXPECT_NE(LimitFanFanModel::readCards(last, false)[7].award.id, 0);
    frames = w.ask(151, 77);
    ASSERT_EQ(frames.size(), 1u);
    auto washed = packetOf(frames[0]);
    EXPECT_EQ(washed.readChar(), 2);
    EXPECT_EQ(w.draws.freeFlips(), 2);
    auto award = packetOf(w.ask(151, 78)[0]);
    EXPECT_EQ(award.readChar(), 1);
}

TEST(DrawsWorld, HungLanternsGoIntoTheBagAndTheShopTakesThem) {
    World w;
    auto frames = w.ask(151, 125, Body().u8(2));
    ASSERT_GE(frames.size(), 2u);
    // The bag's frames come first and the result last, hence back() here and the loop below that
    // stops one short of the end.
    auto result = packetOf(frames.back());
    EXPECT_EQ(result.readByte(), 10);
    for (int i = 0; i < 10; ++i) {
        const int n = result.readByte();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
    }
    EXPECT_EQ(result.readShort(), 3) << "the ten never uses the free hangings";
    EXPECT_EQ(result.remaining(), 0u);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i].systemId, 8) << "the bag grows";
    // A single hanging does use a free one: 3 becomes 2, and the data reply agrees.
    w.ask(151, 125, Body().u8(1));
    EXPECT_EQ(w.draws.freeHangings(), 2);
    auto data = packetOf(w.ask(151, 124)[0]);
    EXPECT_EQ(data.readWord(), 2);
    EXPECT_EQ(data.readByte(), 5);
    EXPECT_TRUE(w.ask(151, 126, Body().u8(9)).empty()) << "no such row";
}

TEST(DrawsWorld, TheChaosTreasureDrawsFromItsBoardAndWaitsForTheFreeDraw) {
    World w;
    auto board = packetOf(w.ask(161, 23, Body().u8(1))[0]);
    EXPECT_EQ(board.readByte(), 1);
    EXPECT_EQ(board.readInt(), 0) << "a free draw is due";
    EXPECT_EQ(board.readWord(), 50);
    EXPECT_EQ(board.readByte(), 14);
    auto frames = w.ask(161, 24, Body().u8(1).u8(1));
    ASSERT_EQ(frames.size(), 1u);
    auto one = packetOf(frames[0]);
    EXPECT_EQ(one.readByte(), 1);
    const int pos = one.readWord();
    EXPECT_GE(pos, 1);
    EXPECT_LE(pos, 14);
    one.readInt();
    EXPECT_EQ(one.readInt(), 300) << "the next free draw";
    EXPECT_TRUE(w.ask(161, 24, Body().u8(1).u8(1)).empty()) << "not due";
    // The ten draws are not held back by the wait that has just refused the free one.
    frames = w.ask(161, 24, Body().u8(1).u8(3));
    ASSERT_EQ(frames.size(), 2u) << "the second draw brings the all-server history";
    EXPECT_EQ(packetOf(frames[0]).readByte(), 10);
    EXPECT_EQ(frames[1].subId, 31);
    auto history = packetOf(frames[1]);
    EXPECT_EQ(history.readByte(), 10);
    // Taken after the draws, so the price of 20 is checked whatever the balance was by then.
    const int tears = w.draws.tears();
    EXPECT_EQ(w.ask(161, 26, Body().u16(2)).size(), 1u) << "bought into the bag";
    EXPECT_EQ(w.draws.tears(), tears - 20);
    // The shop has ten rows, so 11 is one past the end; the balance read next shows that the
    // refusal cost nothing.
    EXPECT_TRUE(w.ask(161, 26, Body().u16(11)).empty());
    auto shop = packetOf(w.ask(161, 25)[0]);
    EXPECT_EQ(shop.readInt(), tears - 20);
    EXPECT_EQ(shop.readWord(), 10);
}

}  // namespace
