// The development world's skill list follows the client's open levels: the
// four normal attacks always, each slot's active skill from its open level.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevSkills.h"

namespace {

TEST(DevSkillList, SlotsOpenAtTheLevelsOfTheClientsTable) {
    // Asserted first because the cases below are worked out from these four levels; with another
    // table their failures would mislead.
    ASSERT_EQ(devserver::skillOpenLevels(), (std::array<int, 4>{1, 6, 12, 20})) << "the shipped table";
    struct Case {
        int level;
        std::vector<int> ids;
    };
    // Levels just below and at an opening show that the bound is inclusive: 19 still lacks skill
    // 8, 20 has it. Level 0 leaves the normal attacks alone.
    const Case cases[] = {
        {0, {1, 2, 3, 4}},           {1, {1, 2, 3, 4, 5}},          {5, {1, 2, 3, 4, 5}},
        {6, {1, 2, 3, 4, 5, 6}},     {19, {1, 2, 3, 4, 5, 6, 7}},   {20, {1, 2, 3, 4, 5, 6, 7, 8}},
        {200, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) EXPECT_EQ(devserver::heroSkillIds(c.level), c.ids) << "level " << c.level;
}

TEST(DevSkillList, TheFrameCarriesEverySkillAtLevelOneWithNoCooldown) {
    const auto frame = devserver::skillListFrame(1);
    EXPECT_EQ(frame.systemId, 5);
    EXPECT_EQ(frame.subId, 1);
    auto in = native::NetPacket::incoming(0, 5, 1, frame.body);
    const int count = in.readByte();
    // Guards the indexing in the loop. At level 1 there are five entries, each a word, a byte and
    // two ints, so the body is 1 + 5 * 11 = 56 bytes.
    ASSERT_EQ(static_cast<std::size_t>(count), devserver::heroSkillIds(1).size());
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(in.readWord(), devserver::heroSkillIds(1)[static_cast<std::size_t>(i)]);
        EXPECT_EQ(in.readByte(), 1);
        EXPECT_EQ(in.readInt(), 0);
        EXPECT_EQ(in.readInt(), 0);
    }
    EXPECT_EQ(in.remaining(), 0u);
}

}  // namespace
