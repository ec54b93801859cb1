// The development world's worn-equipment answers, read by the client's own
// models: the worn list, the strengthen states and the casting view; a
// put-on and a take-off that move pieces between the bag and the body; an
// identify; strengthening up to a breakthrough; refused requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevEquip.h"
#include "tools/devserver/DevEquipGrowth.h"

namespace {

using testsupport::Body;
// The same id goes to the bag and to the worn pieces, so a piece that leaves one turns up in the
// other.
constexpr std::int32_t kRole = 7;

// The three development objects are made anew for each test. The client's models are singletons
// that outlive it, so a test that fills one has to clear it.
class EquipWorld : public ::testing::Test {
protected:
    // Strengthening and the other growth requests are answered by the
    // growth answers on the same worn pieces.
    std::vector<native::Frame> ask(int sub, const Body& body = {}) {
        // Growth is asked first, and what it doesn't claim goes on to the worn-equipment answers.
        // A request that neither claims fails the test, while a refused one counts as answered,
        // with no frames.
        const native::Frame f{1, 7, static_cast<std::uint8_t>(sub), body.bytes()};
        if (auto grown = growth.handle(f, {kRole, 0}, world, items)) return grown->frames;
        auto answer = world.handle(f, kRole, items);
        EXPECT_TRUE(answer);
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
    static std::vector<std::pair<int, int>> ids(const std::vector<native::Frame>& frames) {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    }
    // Wraps an answer as the client would receive it, so that the client's own readers can be run
    // on it.
    static native::NetPacket packet(const native::Frame& f) { return native::NetPacket::incoming(0, f.systemId, f.subId, f.body); }
    // Finds the first stack of an item id, or null. The pointer leads into the bag itself, so it
    // may not be used after a request that adds or removes stacks: copy what is needed first, or
    // look it up again.
    const devserver::DevItems::Stack* bagStack(int itemId) {
        auto& bag = items.bagOf(kRole);
        const auto it = std::find_if(bag.begin(), bag.end(), [itemId](const auto& s) { return s.itemId == itemId; });
        return it == bag.end() ? nullptr : &*it;
    }
    // Looks by series, which tells one piece from another; two pieces of the same kind share an
    // item id.
    bool inBag(std::int64_t series) {
        auto& bag = items.bagOf(kRole);
        return std::any_of(bag.begin(), bag.end(), [series](const auto& s) { return s.series == series; });
    }

    devserver::DevItems items;
    devserver::DevEquip world;
    devserver::DevEquipGrowth growth;
};

TEST_F(EquipWorld, TheListsReadWholeByTheClientsModels) {
    const auto worn = ask(4);
    ASSERT_EQ(ids(worn), (std::vector<std::pair<int, int>>{{7, 3}}));
    auto p = packet(worn[0]);
    EquipModel::instance().onWornList(p);
    // Nothing left over means that the model's reader and the writer agree on the length of the
    // message.
    EXPECT_EQ(p.remaining(), 0u);
    EXPECT_EQ(EquipModel::instance().getEquiInfo().size(), 3u);

    auto states = packet(ask(8).at(0));
    const int n = states.readByte();
    EXPECT_EQ(n, 3);
    auto view = packet(ask(43).at(0));
    EquipZhuLingModel::instance().OnRecViewInfo(view);
    EXPECT_EQ(view.remaining(), 0u);
    EXPECT_EQ(EquipZhuLingModel::instance().GetZhuLingLevel(1), 2);
    // Empties the singletons, so the next test doesn't find these pieces in them.
    EquipModel::instance().getEquiInfo().clear();
    EquipZhuLingModel::instance().SetEquipInfoList(std::nullopt);
}

TEST_F(EquipWorld, PutOnAndTakeOffMovePiecesBetweenBagAndBody) {
    const auto* coat = bagStack(501);
    ASSERT_NE(coat, nullptr);
    // Copied before the put-on, which takes this stack out of the bag and may leave the pointer
    // dangling.
    const std::int64_t series = coat->series;
    const std::int64_t oldCoat = world.wornOf(kRole)[1].item.series;
    const auto frames = ask(1, Body().i64(series));
    // The bag loses the new coat (8, 1) and gains the old one (8, 2), then the put-on is confirmed
    // (7, 1). The take-off below only adds to the bag, so it has no (8, 1).
    EXPECT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{8, 1}, {8, 2}, {7, 1}}));
    EXPECT_FALSE(inBag(series));
    EXPECT_TRUE(inBag(oldCoat));
    // The new coat takes the old one's place at index 1 of the worn list.
    EXPECT_EQ(world.wornOf(kRole)[1].item.series, series);
    EXPECT_EQ(packet(frames[2]).readUint64(), static_cast<std::uint64_t>(series));

    EXPECT_EQ(ids(ask(2, Body().i64(series))), (std::vector<std::pair<int, int>>{{8, 2}, {7, 2}}));
    EXPECT_TRUE(inBag(series));
    EXPECT_EQ(world.wornOf(kRole).size(), 2u);
    // The same request a second time: the piece is in the bag now, so nothing is sent.
    EXPECT_TRUE(ask(2, Body().i64(series)).empty()) << "not worn any more";
    EXPECT_TRUE(ask(1, Body().i64(424242)).empty()) << "no such stack";
}

TEST_F(EquipWorld, IdentifyThenStrengthenUpToTheBreakthrough) {
    const auto* sword = bagStack(100);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->flag & 8, 0);
    const auto identified = ask(7, Body().i64(sword->series));
    EXPECT_EQ(ids(identified), (std::vector<std::pair<int, int>>{{8, 9}, {7, 30}}));
    // Bit 8 of the flag marks an identified piece. It was clear above, and the stack is looked up
    // again to read its present state.
    EXPECT_EQ(bagStack(100)->flag & 8, 8);
    // The identified piece shows its wash: what the tip's wash rows read.
    auto reply = packet(identified.at(0));
    const UserItem piece(reply);
    ASSERT_GE(piece.smith_num, 2) << "an identify reveals the piece's wash attributes";
    // Guards the loop below, which goes by smith_num and would otherwise read past the end of
    // smiths.
    ASSERT_GE(piece.smiths.size(), piece.smith_num);
    for (std::size_t i = 0; i < piece.smith_num; ++i) {
        EXPECT_GT(piece.smiths[i].value, 0);
        EXPECT_GE(piece.smiths[i].color, 1);
    }

    // Sends a strengthen request and returns the success byte and the rate from the second frame.
    // A refused request has no such frame, and at() then throws.
    auto result = [&](std::int64_t s) {
        const auto frames = ask(9, Body().i64(s).u8(0));
        auto p = packet(frames.at(1));
        const int ok = p.readByte();
        const int rate = p.readByte();
        return std::pair{ok, rate};
    };
    // A reference, so worn[0] and worn[1] show each change as soon as a request has made it.
    const auto& worn = world.wornOf(kRole);
    EXPECT_EQ(result(worn[0].item.series), (std::pair{1, 0}));
    EXPECT_EQ(worn[0].item.strong, 6);
    EXPECT_EQ(result(worn[1].item.series), (std::pair{0, 5})) << "level 10 waits for its breakthrough";
    // The breakthrough request is answered, yet the next strengthening still fails: for this piece
    // 10 stays the top.
    EXPECT_EQ(ids(ask(10, Body().i64(worn[1].item.series).u8(0))), (std::vector<std::pair<int, int>>{{7, 10}}));
    EXPECT_EQ(result(worn[1].item.series).first, 0) << "a level-1 template stops at 10";

    auto cast = packet(ask(44, Body().u8(1)).at(0));
    cast.readByte();
    EXPECT_EQ(cast.readByte(), 1);
    cast.readByte();
    // The casting level of position 1 goes from 2, as the view in the first test shows it, to 3.
    EXPECT_EQ(cast.readByte(), 3);
    // There are ten positions, so 11 gets no answer.
    EXPECT_TRUE(ask(44, Body().u8(11)).empty());
}


// "@wear" dresses the hero in the whole set for its level: ten pieces, one
// in each slot, of the 仙灵 set below level 110 and the 流光 set from there,
// read whole by the client's model; another line is not this answer's.
TEST(EquipWorldGm, TheWearLineDressesTheHeroInTheSetOfItsLevel) {
    struct Case {
        int level;
        int firstId;
    };
    // One level on each side of 110: 60 gives the set whose lowest id is 100, 150 the one that
    // starts at 500.
    for (const Case c : {Case{60, 100}, Case{150, 500}}) {
        devserver::DevEquip world;
        // A longer word that merely begins with "@wear" has to be left alone.
        EXPECT_FALSE(world.gm("@wearing", kRole, c.level));
        const auto answer = world.gm("@wear", kRole, c.level);
        ASSERT_TRUE(answer) << c.level;
        ASSERT_EQ(answer->frames.size(), 2u);
        EXPECT_EQ(answer->frames[0].subId, 3);
        EXPECT_EQ(answer->frames[1].subId, 8);
        auto p = native::NetPacket::incoming(0, 7, 3, answer->frames[0].body);
        EquipModel::instance().onWornList(p);
        EXPECT_EQ(p.remaining(), 0u);
        const auto& worn = EquipModel::instance().getEquiInfo();
        ASSERT_EQ(worn.size(), 10u) << c.level;
        std::vector<int> pieces;
        // An empty place counts as id 0, which would sort to the front and fail the check of the
        // first id.
        for (const auto& w : worn) pieces.push_back(w ? w->itemId : 0);
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces.front(), c.firstId) << c.level;
        EXPECT_EQ(world.wornOf(kRole).size(), 10u) << "the world keeps them worn";
        // The model is shared by both cases, so it is emptied before the next one.
        EquipModel::instance().getEquiInfo().clear();
    }
}

}  // namespace
