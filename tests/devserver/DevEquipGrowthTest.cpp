// The development world's answers for the equipment growth pages, read the
// way the client reads them: strengthening drawn at the table's rate from a
// seeded generator, quality and stage up on the table's rows and materials,
// gems into their holes and raised, a wash and its undo with the first-wash
// flag, refining up to the cap with the refine states, a swallow, the
// guardian gear renewal, refusals, and the world passing them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "native/net/NetPacket.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevEquip.h"
#include "tools/devserver/DevEquipGrowth.h"
#include "tools/devserver/DevItems.h"

namespace {

using testsupport::Body;
using Ids = std::vector<std::pair<int, int>>;
constexpr std::int32_t kRole = 7;
// Counted like the pieces' deadlines, in seconds after the server's time base. The world's own
// clock, devservertest::kNow, needs that base taken off first, as the last test does.
constexpr std::uint32_t kNow = 500000;

// The tests put requests straight to the growth answers, over a bag and worn pieces they can read
// and alter between requests. All requests of a test work on the same items, so later expectations
// build on earlier ones.
class EquipGrowthWorld : public ::testing::Test {
protected:
    std::vector<native::Frame> ask(int sys, int sub, const Body& body = {}) { return askOf(growth, sys, sub, body); }
    // Taking the generator's owner as a parameter lets one test run the same pieces through
    // several seeds. An empty optional means that the message is not a growth message, which fails
    // the test here; a refusal may be an answer without frames.
    std::vector<native::Frame> askOf(devserver::DevEquipGrowth& g, int sys, int sub, const Body& body) {
        auto answer = g.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()},
                               {kRole, kNow}, equip, items);
        EXPECT_TRUE(answer) << sys << "," << sub;
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
    static Ids ids(const std::vector<native::Frame>& frames) {
        Ids out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    }
    // Each call reads from the start of the body, so reading several values takes one packet kept
    // in a variable.
    static native::NetPacket packet(const native::Frame& f) {
        return native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    }
    // (8, 9) carries the full record of one piece, worn or in the bag. It is read by the game's
    // own UserItem, and the check for leftover bytes shows that both sides agree on the layout.
    static UserItem record(const native::Frame& f) {
        EXPECT_EQ(std::make_pair(int(f.systemId), int(f.subId)), std::make_pair(8, 9));
        auto p = packet(f);
        UserItem u(p);
        EXPECT_EQ(p.remaining(), 0u);
        return u;
    }
    static int byteOf(const native::Frame& f) { return packet(f).readByte(); }
    // Gives the first stack of the item, or null when there is none. The pointer reaches into the
    // bag itself, so tests can change a stack through it. A stack that is used up leaves the bag,
    // so look it up again after a request that spends items.
    devserver::DevItems::Stack* stack(int itemId) {
        auto& bag = items.bagOf(kRole);
        const auto it = std::find_if(bag.begin(), bag.end(), [itemId](const auto& s) { return s.itemId == itemId; });
        return it == bag.end() ? nullptr : &*it;
    }
    // Counts the first stack only; an item spread over several stacks would read too low.
    int count(int itemId) {
        const auto* s = stack(itemId);
        return s ? s->count : 0;
    }
    // Indexes count from 0: the sword is 0, the clothes 1, the hat 2. Requests that name a slot
    // count from 1, so slot 2 of a swallow is the clothes. An index out of range throws.
    devserver::DevEquip::Worn& worn(int slotIndex) { return equip.wornOf(kRole).at(static_cast<std::size_t>(slotIndex)); }

    devserver::DevItems items;
    devserver::DevEquip equip;
    devserver::DevEquipGrowth growth;
};

TEST_F(EquipGrowthWorld, StrengthenDrawsAtTheRateFromASeededGenerator) {
    // A level-110 sword at strengthen 15: the next levels succeed 9 in 10.
    auto play = [&](devserver::DevEquipGrowth& g) {
        // All three runs share the one sword, so it is set back in full before each; the generator
        // is then the only thing that differs between them.
        worn(0).item.itemId = 500;
        worn(0).item.strong = 15;
        worn(0).rate = 0;
        std::string outcomes;
        for (int i = 0; i < 40; ++i) {
            // Rate and level are noted before the request, because the request changes the worn
            // piece in place.
            const int before = worn(0).rate;
            const int level = worn(0).item.strong;
            const auto frames = askOf(g, 7, 9, Body().i64(worn(0).item.series).u8(0));
            EXPECT_EQ(ids(frames), (Ids{{8, 9}, {7, 9}}));
            auto p = packet(frames.at(1));
            const int ok = p.readByte();
            const int rate = p.readByte();
            EXPECT_EQ(record(frames.at(0)).strong, worn(0).item.strong);
            // Success raises the level by one and clears the rate; a failure keeps the level and
            // adds 5 to the rate, up to 100. Two failures and a success thus read 5, 10, 0.
            if (ok) {
                EXPECT_EQ(worn(0).item.strong, level + 1);
                EXPECT_EQ(rate, 0);
            } else {
                EXPECT_EQ(worn(0).item.strong, level);
                EXPECT_EQ(rate, std::min(before + 5, 100));
            }
            outcomes += ok ? '1' : '0';
        }
        return outcomes;
    };
    const std::string first = play(growth);
    // Built with the default seed, as the fixture's own is, and unused so far, so it draws the
    // same sequence from its beginning.
    devserver::DevEquipGrowth same;
    EXPECT_EQ(play(same), first) << "the same seed answers the same";
    // Both outcomes must occur among the 40 draws, or one branch of the loop above would never
    // have been checked.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
    devserver::DevEquipGrowth other(12345);
    EXPECT_NE(play(other), first);
}

TEST_F(EquipGrowthWorld, StrengthenFailsAtABreakthroughOrTheCapAndTheBreakthroughOpensTheWay) {
    // The clothes (level 1, cap 10) at 10 wait for their breakthrough; the sword climbs at full rate.
    const std::int64_t clothes = worn(1).item.series;
    // The result is the second frame, behind the piece's record. A failed attempt sends the record
    // as well, since its rate rises.
    auto result = [&](std::int64_t s) { return byteOf(ask(7, 9, Body().i64(s).u8(0)).at(1)); };
    EXPECT_EQ(result(clothes), 0);
    EXPECT_EQ(worn(1).rate, 5);
    const auto made = ask(7, 10, Body().i64(clothes).u8(0));
    ASSERT_EQ(ids(made), (Ids{{7, 10}}));
    EXPECT_EQ(packet(made[0]).readUint64(), static_cast<std::uint64_t>(clothes));
    // The breakthrough went through, yet this piece's own cap is also 10, so the attempt fails
    // again.
    EXPECT_EQ(result(clothes), 0) << "a level-1 piece stops at 10";
    // The sword starts at 5, so five successes in a row bring it to 10.
    for (int level = 6; level <= 10; ++level) EXPECT_EQ(result(worn(0).item.series), 1) << level;
    EXPECT_EQ(worn(0).item.strong, 10);
    EXPECT_TRUE(ask(7, 9, Body().i64(424242).u8(0)).empty());
}

TEST_F(EquipGrowthWorld, QualityThenStageUpTakeTheRowsMaterialAndChangeThePiece) {
    const std::int64_t sword = worn(0).item.series;
    const auto up = ask(7, 33, Body().i64(sword));
    // A successful step answers in this order: what left the bag, the changed piece, the result
    // byte. The reply's number is one above the request's, 34 for 33 and 38 for 37.
    ASSERT_EQ(ids(up), (Ids{{8, 3}, {8, 9}, {7, 34}}));
    EXPECT_EQ(count(39100), 35);
    EXPECT_EQ(record(up[1]).itemId, 110);
    EXPECT_EQ(record(up[1]).colorLv, 5) << "orange rises to red";
    EXPECT_EQ(record(up[1]).holes.at(0), 40201) << "the rest of the piece stays";
    EXPECT_EQ(byteOf(up[2]), 1);

    // The stage-up page names the material stack it picked.
    const auto stage = ask(7, 37, Body().i64(sword).i64(stack(520)->series));
    ASSERT_EQ(ids(stage), (Ids{{8, 3}, {8, 9}, {7, 38}}));
    EXPECT_EQ(count(520), 2) << "the named stack gives the material once";
    EXPECT_EQ(record(stage[1]).itemId, 120) << "the sword's stage 2";
    EXPECT_EQ(byteOf(stage[2]), 1);
    const auto top = ask(7, 37, Body().i64(sword).i64(stack(521)->series));
    // (8, 1) reports a stack that is gone and (8, 3) one whose count changed, so the first message
    // shows whether the material was the last of its stack.
    ASSERT_EQ(ids(top), (Ids{{8, 1}, {8, 9}, {7, 38}})) << "the last stone of its stack goes";
    EXPECT_EQ(record(top[1]).itemId, 121) << "its stage 3 for the second step's stone";

    struct Refused {
        const char* what;
        int sub;
        Body body;
        int reply;
    };
    // Four pieces of material are too few for the hat, which is made item 100 here so that lack of
    // material is what stops it. The sword already stands at its last stage and serves the first
    // case.
    stack(39100)->count = 4;
    worn(2).item.itemId = 100;
    const std::vector<Refused> refused = {
        {"no further stage row", 37, Body().i64(sword).i64(0), 38},
        {"too little material", 33, Body().i64(worn(2).item.series), 34},
        {"not worn", 33, Body().i64(424242), 34},
    };
    for (const auto& r : refused) {
        const auto frames = ask(7, r.sub, r.body);
        ASSERT_EQ(ids(frames), (Ids{{7, r.reply}})) << r.what;
        EXPECT_EQ(byteOf(frames[0]), 0) << r.what;
    }
    // A refusal must cost nothing: the material and the piece are as they were set before the
    // loop.
    EXPECT_EQ(count(39100), 4);
    EXPECT_EQ(worn(2).item.itemId, 100);
}

TEST_F(EquipGrowthWorld, GemsGoIntoTheHoleOfTheirKindAndRise) {
    const std::int64_t sword = worn(0).item.series;
    const std::int64_t attack2 = stack(40202)->series;
    const auto in = ask(7, 14, Body().i64(sword).i64(attack2).u8(1));
    // The hole held 40201. That gem returns to its stack, which grows to 3, while the stack of
    // 40202 falls to 1, hence two bag messages.
    ASSERT_EQ(ids(in), (Ids{{8, 3}, {8, 3}, {8, 9}, {7, 14}})) << "the gem leaves its stack, the old one comes back";
    EXPECT_EQ(count(40202), 1);
    EXPECT_EQ(count(40201), 3);
    EXPECT_EQ(record(in[2]).holes.at(0), 40202);
    auto reply = packet(in[3]);
    EXPECT_EQ(reply.readUint64(), static_cast<std::uint64_t>(sword));
    EXPECT_EQ(reply.readByte(), 1);

    // A gem series of 0 asks to raise the gem already in the hole. It takes another gem of the
    // same level from the bag: the last 40202 is spent and the hole holds 40203.
    const auto raised = ask(7, 14, Body().i64(sword).i64(0).u8(1));
    ASSERT_EQ(ids(raised), (Ids{{8, 1}, {8, 9}, {7, 14}}));
    EXPECT_EQ(record(raised[1]).holes.at(0), 40203);
    EXPECT_EQ(stack(40202), nullptr);

    const std::int64_t defence = stack(40101)->series;
    const auto second = ask(7, 14, Body().i64(sword).i64(defence).u8(2));
    ASSERT_EQ(ids(second), (Ids{{8, 3}, {8, 9}, {7, 14}}));
    // Holes count from 1 in the request and from 0 in the record.
    EXPECT_EQ(record(second[1]).holes.at(1), 40101);

    struct Refused {
        const char* what;
        Body body;
    };
    // These cases rely on the steps above: hole 1 now holds 40203 with no second one in the bag,
    // and hole 3 is still empty. Unlike quality and stage, a refused gem request gets no frames.
    const std::vector<Refused> refused = {
        {"a defence gem for the attack hole", Body().i64(sword).i64(defence).u8(1)},
        {"hole 5", Body().i64(sword).i64(defence).u8(5)},
        {"raising with no gem of the level left", Body().i64(sword).i64(0).u8(1)},
        {"raising an empty hole", Body().i64(sword).i64(0).u8(3)},
    };
    for (const auto& r : refused) EXPECT_TRUE(ask(7, 14, r.body).empty()) << r.what;
    EXPECT_EQ(worn(0).item.holes.at(0), 40203);
}

TEST_F(EquipGrowthWorld, AWashMovesOneAttributeFromTheBagPieceAndCanBeUndone) {
    // The reply repeats the kind that was asked for, then gives the flag: 0 before the first wash,
    // 1 after it.
    auto firstFlag = [&] {
        auto p = packet(ask(26, 200, Body().u8(2)).at(0));
        EXPECT_EQ(p.readByte(), 2);
        return p.readByte();
    };
    EXPECT_EQ(firstFlag(), 0);
    const std::int64_t hat = worn(2).item.series;
    const std::int64_t from = stack(131)->series;
    // The last two bytes are the place on the hat and the row of the bag piece, both counted from
    // 1. The hat has two attributes, so place 3 is its first empty one and the wash adds instead
    // of replacing.
    const auto washed = ask(7, 11, Body().i64(hat).i64(from).u8(3).u8(2));
    ASSERT_EQ(ids(washed), (Ids{{8, 9}, {8, 9}, {7, 11}}));
    const UserItem bagPiece = record(washed[0]);
    EXPECT_EQ(bagPiece.series, from);
    ASSERT_EQ(bagPiece.smith_num, 2) << "the bag piece gives the attribute away";
    // The bag piece had three rows. With the second taken, the third moves up into its place.
    EXPECT_EQ(bagPiece.smiths.at(1).value, 80);
    const UserItem after = record(washed[1]);
    ASSERT_EQ(after.smith_num, 3);
    EXPECT_EQ(after.smiths.at(2).type, 3);
    EXPECT_EQ(after.smiths.at(2).value, 1200);
    EXPECT_EQ(after.smiths.at(0).value, 200) << "the other places stay";
    EXPECT_EQ(byteOf(washed[2]), 3);
    EXPECT_EQ(firstFlag(), 1);

    const auto replaced = ask(7, 11, Body().i64(hat).i64(from).u8(1).u8(1));
    ASSERT_EQ(ids(replaced), (Ids{{8, 9}, {8, 9}, {7, 11}}));
    EXPECT_EQ(record(replaced[1]).smiths.at(0).value, 450) << "in place of the chosen row";
    EXPECT_EQ(record(replaced[1]).smith_num, 3);
    const auto undone = ask(7, 12);
    ASSERT_EQ(ids(undone), (Ids{{8, 9}, {8, 9}, {7, 12}}));
    // The undo goes back one wash: the bag piece has 2 rows again, not the 3 it had at the start,
    // and the hat's first place returns from 450 to 200.
    EXPECT_EQ(record(undone[0]).smith_num, 2);
    EXPECT_EQ(record(undone[1]).smiths.at(0).value, 200);
    EXPECT_TRUE(ask(7, 12).empty()) << "one undo per wash";

    struct Refused {
        const char* what;
        Body body;
    };
    // After the undo the bag piece has two rows, so row 3 is missing. The hat has three
    // attributes, so place 4 would be its first empty one and 5 lies beyond it.
    const std::vector<Refused> refused = {
        {"a taken row the bag piece lacks", Body().i64(hat).i64(from).u8(1).u8(3)},
        {"a place past the first empty one", Body().i64(hat).i64(from).u8(5).u8(1)},
        {"a bag piece of another slot", Body().i64(hat).i64(stack(111)->series).u8(1).u8(1)},
    };
    for (const auto& r : refused) EXPECT_TRUE(ask(7, 11, r.body).empty()) << r.what;
    auto other = packet(ask(26, 200, Body().u8(5)).at(0));
    other.readByte();
    EXPECT_EQ(other.readByte(), 1);
}

TEST_F(EquipGrowthWorld, RefiningSpendsAStonePerRowUpToTheCapAndReportsTheStates) {
    const std::int64_t sword = worn(0).item.series;
    struct Row {
        int total, gain, done, stones, cap;
    };
    // Read by the refine model's own reader.
    auto rows = [&](const native::Frame& f) {
        EXPECT_EQ(f.subId, 39);
        auto p = packet(f);
        // Reading with the client's model and finding no bytes left over checks the layout
        // together with the values.
        const auto data = jinglianmodel::readData(p);
        EXPECT_EQ(p.remaining(), 0u);
        std::vector<Row> out;
        for (const auto& e : data.entries) out.push_back({e.totalAttr, e.improvement, e.curCount, e.number, e.limit});
        return out;
    };
    auto states = [&](const native::Frame& f) {
        EXPECT_EQ(f.subId, 41);
        auto p = packet(f);
        std::vector<std::pair<int, int>> out;
        const int n = p.readByte();
        for (int i = 0; i < n; ++i) {
            const int pos = p.readByte();
            out.emplace_back(pos, p.readByte());
        }
        return out;
    };
    // The starting point for the numbers below: three rows, none refined, ten stones and a cap of
    // five each.
    auto start = rows(ask(7, 39, Body().i64(sword)).at(0));
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[1].gain, 30);
    EXPECT_EQ(start[1].done, 0);
    EXPECT_EQ(start[1].stones, 10);
    EXPECT_EQ(start[1].cap, 5);

    const auto once = ask(7, 40, Body().i64(sword).u8(1));
    // Mode 1 refines each row once: three stone stacks change, then come the piece's record, the
    // result, the rows and the states.
    ASSERT_EQ(ids(once), (Ids{{8, 3}, {8, 3}, {8, 3}, {8, 9}, {7, 40}, {7, 39}, {7, 41}}));
    const auto one = rows(once[5]);
    EXPECT_EQ(one[0].total, 300);
    EXPECT_EQ(one[2].done, 1);
    EXPECT_EQ(one[2].stones, 9);
    EXPECT_EQ(record(once[3]).jinglian.at(1).value, 30);

    // Mode 2 refines on to the cap. Four more on top of the first make 5, and the ten stones fall
    // to 5.
    const auto all = ask(7, 40, Body().i64(sword).u8(2));
    // Taken from the end, because the bag messages before it vary in number; the rows come next to
    // last and the states last.
    const auto full = rows(all.at(all.size() - 2));
    for (const auto& r : full) {
        EXPECT_EQ(r.done, 5);
        EXPECT_EQ(r.stones, 5);
    }
    // The pairs are a slot index and whether the piece there can still be refined.
    EXPECT_EQ(states(all.back()), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}}))
        << "the sword is at its caps; the others can refine";
    // The seven messages of a working refine less the three bag messages leave four.
    EXPECT_EQ(ids(ask(7, 40, Body().i64(sword).u8(1))).size(), 4u) << "at the caps nothing is spent";
    EXPECT_EQ(count(39200), 5);

    const auto login = ask(7, 8);
    ASSERT_EQ(ids(login), (Ids{{7, 8}, {7, 41}})) << "the strengthen states bring the refine states";
    EXPECT_TRUE(ask(7, 40, Body().i64(sword).u8(3)).empty());
    EXPECT_TRUE(ask(7, 39, Body().i64(424242)).empty());
}

TEST_F(EquipGrowthWorld, ASwallowGivesTheOrangePiecesStarsToTheWornRedOne) {
    // The series is copied as a number, since the swallow removes the stack and the number is used
    // once more below, for a candidate that is gone.
    const std::int64_t candidate = stack(111)->series;
    const auto eaten = ask(26, 126, Body().u8(2).i64(candidate));
    ASSERT_EQ(ids(eaten), (Ids{{8, 1}, {8, 9}, {26, 126}}));
    const UserItem clothes = record(eaten[1]);
    EXPECT_EQ(clothes.series, worn(1).item.series);
    EXPECT_EQ(clothes.legendStarNum, 2);
    ASSERT_GE(clothes.legendAttr.size(), 2u);
    EXPECT_EQ(clothes.legendAttr[0].type, 5);
    // The value is compared as raw bits, so no conversion of the number can blur the comparison.
    EXPECT_EQ(clothes.legendAttr[0].rawBits, 260u);
    EXPECT_EQ(byteOf(eaten[2]), 1);
    EXPECT_EQ(stack(111), nullptr);

    const std::int64_t hatPiece = stack(100)->series;
    // Refused swallows are answered with a result byte of 0 and no bag message or record.
    const std::vector<std::pair<const char*, Body>> refused = {
        {"the candidate is gone", Body().u8(2).i64(candidate)},
        {"an unworn slot", Body().u8(9).i64(hatPiece)},
        {"a piece of another slot", Body().u8(2).i64(hatPiece)},
    };
    for (const auto& [what, body] : refused) {
        const auto frames = ask(26, 126, body);
        ASSERT_EQ(ids(frames), (Ids{{26, 126}})) << what;
        EXPECT_EQ(byteOf(frames[0]), 0) << what;
    }
}

TEST_F(EquipGrowthWorld, RenewalAddsTheTablesTimeFromNowOrFromTheDeadline) {
    const auto* expired = stack(50014);
    const auto* running = stack(50015);
    ASSERT_TRUE(expired && running);
    // Copied before the renewal, which writes the new deadline into the same piece.
    const std::uint32_t runningUntil = running->deadline;
    ASSERT_GT(runningUntil, kNow);
    const auto a = ask(7, 42, Body().i64(expired->series));
    ASSERT_EQ(ids(a), (Ids{{8, 9}}));
    // An expired piece counts from now, 500000 + 2592000 = 3092000, or part of the 30 days would
    // already be over. A running one keeps its remaining time and gets 7 days on top.
    EXPECT_EQ(record(a[0]).deadline, kNow + 2592000u);
    const auto b = ask(7, 42, Body().i64(running->series));
    EXPECT_EQ(record(b.at(0)).deadline, runningUntil + 604800u);
    EXPECT_TRUE(ask(7, 42, Body().i64(stack(100)->series)).empty()) << "no guardian gear";
}

TEST_F(EquipGrowthWorld, OtherMessagesAreNotItsAndShortBodiesThrow) {
    // Asked without the fixture's helper, which takes an empty optional for a failure; here it is
    // the expected answer.
    auto answer = [&](int sys, int sub, const Body& b) {
        return growth.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), b.bytes()},
                             {kRole, kNow}, equip, items);
    };
    EXPECT_FALSE(answer(7, 4, Body()));
    EXPECT_FALSE(answer(7, 44, Body().u8(1)));
    EXPECT_FALSE(answer(26, 8, Body()));
    EXPECT_FALSE(answer(8, 9, Body()));
    // A body that ends too early throws and is not treated as a refusal: this request needs a
    // series and a byte, the one below a byte and a series.
    EXPECT_THROW(answer(7, 9, Body().u8(1)), native::PacketReadError);
    EXPECT_THROW(answer(26, 126, Body().u8(2)), native::PacketReadError);
}

// The world passes the growth requests of the entered hero on, numbered, on its clock.
class EquipGrowthInTheWorld : public devservertest::WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        send(255, 5, Body().i32(roleId).str("corvel"));
    }
    std::int32_t roleId = 0;
};

TEST_F(EquipGrowthInTheWorld, TheEnteredHerosRequestsReachTheGrowthAnswers) {
    const auto& bag = world.items().bagOf(roleId);
    const auto gear = std::find_if(bag.begin(), bag.end(), [](const auto& s) { return s.itemId == 50014; });
    ASSERT_NE(gear, bag.end());
    const auto renewed = send(7, 42, Body().i64(gear->series).bytes());
    ASSERT_EQ(devservertest::ids(renewed), (Ids{{8, 9}}));
    // A number other than 0 shows that the world has put the answer into the session's sequence.
    EXPECT_NE(renewed[0].series, 0);
    auto p = native::NetPacket::incoming(0, 8, 9, renewed[0].body);
    const UserItem u(p);
    // The world hands the growth answers its clock less the time base; with the plain clock the
    // deadline would be off by that base.
    const auto serverNow = static_cast<std::uint32_t>(devservertest::kNow - devserver::kServerTimeBase);
    EXPECT_EQ(u.deadline, serverNow + 2592000u);
    EXPECT_EQ(devservertest::ids(send(7, 8)), (Ids{{7, 8}, {7, 41}}));
    EXPECT_EQ(devservertest::ids(send(26, 200, Body().u8(2).bytes())), (Ids{{26, 200}}));
}

}  // namespace
