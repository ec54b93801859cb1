// The development world's answers for the two board games: the illusion
// board's view, throws and claims into the bag, the hunt's slots, wins and
// refresh, and the dragon cave's rolls, opened cells, log and reset.
#include <gtest/gtest.h>

#include <vector>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevBoards.h"
#include "tools/devserver/DevItems.h"

namespace {

using testsupport::Body;

// Drives the board games directly, without a login or a server, and decodes the frames they answer
// with. One World holds the games, the items their rewards go to and a clock that moves only when
// a test changes it. Each test starts a new World and sends its requests through it in order,
// since throws, claims and resets depend on the state left by earlier ones. Requests to 220 to 223
// lead with the game, 1 for the illusion board and 2 for the hunt, while 216 to 219 belong to the
// cave.
struct World {
    devserver::DevBoards boards;
    devserver::DevItems items;
    double now = 1000;

    // A missing answer means the request was not handled and fails the test; an answer without
    // frames is a refusal, which callers check with empty(). Where a frame is required, at(0)
    // throws on an empty list instead of reading past it.
    std::vector<native::Frame> ask(int sub, const Body& body = {}) {
        auto answer = boards.handle(native::Frame{1, 174, static_cast<std::uint8_t>(sub), body.bytes()}, 7, now, items);
        EXPECT_TRUE(answer);
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
};

native::NetPacket packetOf(const native::Frame& f) { return native::NetPacket::incoming(0, f.systemId, f.subId, f.body); }

TEST(BoardsWorld, TheBoardWalksItsThrowsAndTheClaimFillsTheBag) {
    World w;
    auto view = packetOf(w.ask(220, Body().i8(1)).at(0));
    EXPECT_EQ(view.readChar(), 1);
    EXPECT_EQ(view.readChar(), 1) << "a free draw at the start";
    view.readInt();
    EXPECT_EQ(view.readInt(), 0);
    view.readInt();
    EXPECT_EQ(view.readChar(), 0);
    EXPECT_EQ(view.readChar(), 66) << "the 66 cells";
    auto played = w.ask(221, Body().i8(1).i8(3));
    ASSERT_EQ(played.size(), 1u);
    auto p = packetOf(played[0]);
    EXPECT_EQ(p.readChar(), 1);
    p.readChar();
    ASSERT_EQ(p.readChar(), 10) << "ten throws";
    int last = 0;
    for (int i = 0; i < 10; ++i) {
        last = p.readChar();
        EXPECT_GE(last, 1);
        EXPECT_LE(last, 66);
    }
    // The throws list the cell reached each time, so the last one read must be where the piece now
    // stands.
    EXPECT_EQ(w.boards.boardCell(), last);
    auto claim = w.ask(223, Body().i8(1));
    // Frames for the bag may come before the claim's own two, so those are counted from the end.
    // The size check also keeps size() - 2 from wrapping around.
    ASSERT_GE(claim.size(), 2u);
    EXPECT_EQ(claim[claim.size() - 2].subId, 223);
    EXPECT_EQ(claim.back().subId, 220) << "the view follows the claim";
    auto c = packetOf(claim[claim.size() - 2]);
    c.readChar();
    EXPECT_EQ(c.readChar(), 10) << "one award a throw";
    // The free draw returns only after its wait.
    w.ask(221, Body().i8(1).i8(1));
    EXPECT_TRUE(w.ask(221, Body().i8(1).i8(1)).empty());
    // The clock goes from 1000 to 1301, and the request refused just before is answered.
    w.now += 301;
    EXPECT_EQ(w.ask(221, Body().i8(1).i8(1)).size(), 1u);
}

TEST(BoardsWorld, TheHuntWinsUntakenSlotsUntilTheSetIsGone) {
    World w;
    for (int i = 0; i < 8; ++i) {
        auto f = w.ask(221, Body().i8(2).i8(2));
        ASSERT_EQ(f.size(), 1u) << i;
    }
    EXPECT_TRUE(w.ask(221, Body().i8(2).i8(2)).empty()) << "every slot taken";
    auto flushed = w.ask(222, Body().i8(2).i8(1));
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_EQ(flushed[0].subId, 222);
    EXPECT_EQ(w.ask(221, Body().i8(2).i8(2)).size(), 1u) << "a new set";
}

TEST(BoardsWorld, TheCaveRollsOpensCellsAndResetsOnTheLastCell) {
    World w;
    auto board = packetOf(w.ask(216).at(0));
    EXPECT_EQ(board.readByte(), 0);
    EXPECT_EQ(board.readByte(), 3) << "three free rolls";
    int rolls = 0;
    // The cap of 40 ends the loop should the position stop advancing; moving at least one cell a
    // roll, 30 rolls are enough.
    while (w.boards.caveCell() < 30 && rolls < 40) {
        const int from = w.boards.caveCell();
        auto r = w.ask(217, Body().u8(0));
        // Kind 0 is the free roll; once it is refused, kind 2 carries the walk on.
        if (r.empty()) {
            r = w.ask(217, Body().u8(2));
        }
        ASSERT_EQ(r.size(), 1u);
        auto p = packetOf(r[0]);
        const int die = p.readByte();
        const int target = p.readInt();
        // A roll past the end stops at 30: from 28 a die of 5 gives 30, not 33.
        EXPECT_EQ(target, std::min(30, from + die));
        // Every cell passed is opened in turn. From 4 with a die of 3 these are 5, 6 and 7: 5 and
        // 6 bring one frame each with flag 0, and 7 brings its own with flag 1, then the board.
        for (int c = from + 1; c <= target; ++c) {
            auto cell = w.ask(218, Body().u8(static_cast<std::uint8_t>(c)));
            std::vector<native::Frame> mine;
            for (const auto& f : cell) {
                // Opening a cell may also bring frames of other systems, which would upset the
                // counts below.
                if (f.systemId == 174) mine.push_back(f);
            }
            ASSERT_EQ(mine.size(), c == target ? 2u : 1u) << "the board after the walk's last cell";
            EXPECT_EQ(mine.back().subId, c == target ? 216 : 218);
            auto s = packetOf(mine[0]);
            s.readByte();
            s.readByte();
            EXPECT_EQ(s.readByte(), c % 7 == 0 ? 1 : 0) << c;
        }
        ++rolls;
    }
    // Asked with kind 2, so that running out of free rolls cannot be the reason for the refusal.
    EXPECT_TRUE(w.ask(217, Body().u8(2)).empty()) << "no roll on the last cell";
    auto reset = w.ask(219);
    ASSERT_EQ(reset.size(), 2u);
    EXPECT_EQ(packetOf(reset[0]).readByte(), 1);
    EXPECT_EQ(w.boards.caveCell(), 0);
    // Unlike a refused roll, a refused reset still answers, with 0 in its first byte.
    EXPECT_EQ(packetOf(w.ask(219).at(0)).readByte(), 0) << "not on the last cell";
}

TEST(BoardsWorld, AShortRequestIsRefusedWithoutAnswer) {
    World w;
    auto answer = w.boards.handle(native::Frame{1, 174, 221, {}}, 7, w.now, w.items);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->frames.empty());
}

}  // namespace
