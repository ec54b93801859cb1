// The development world's title and head-title answers: the list read by the
// client's own title model, wear and activation answered by a new list, the
// news after the first entry, head-title levels up to the table's top; bad
// requests get no answer.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevTitles.h"

namespace {

using testsupport::Body;
using World = devserver::DevTitles;

constexpr World::Hero kHero{7, 0x7000000000000007ULL};

std::vector<native::Frame> ask(World& world, int sys, int sub, const Body& body = {}) {
    auto answer = world.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()},
                               kHero);
    EXPECT_TRUE(answer);
    return answer ? answer->frames : std::vector<native::Frame>{};
}

void applyList(const std::vector<native::Frame>& frames) {
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].systemId, 43);
    ASSERT_EQ(frames[0].subId, 1);
    auto p = native::NetPacket::incoming(0, 43, 1, frames[0].body);
    ChenghaoModel::instance().repInfo(p);
    EXPECT_EQ(p.remaining(), 0u) << "read whole";
}

TEST(TitlesWorld, TheListWearAndActivationComeBackAsTheModelReadsThem) {
    auto& model = ChenghaoModel::instance();
    model.fini();
    World world;
    applyList(ask(world, 43, 1));
    EXPECT_EQ(model.getInfoById(10), (ChenghaoEntry{10, 0, 0})) << "one to activate";
    EXPECT_EQ(model.getInfoById(18), (ChenghaoEntry{18, World::kWeek, 1})) << "one timed";
    EXPECT_TRUE(model.getNotice());

    applyList(ask(world, 43, 3, Body().u16(10)));
    EXPECT_EQ(model.getInfoById(10)->state, 1);
    EXPECT_FALSE(model.getNotice());
    applyList(ask(world, 43, 2, Body().u16(10).i8(0)));
    EXPECT_EQ(model.getCurrentId(), 10);
    applyList(ask(world, 43, 2, Body().u16(18).i8(1)));
    EXPECT_EQ(model.getSpecialCurrentId(), 18);
    applyList(ask(world, 43, 2, Body().u16(0).i8(0)));
    EXPECT_EQ(model.getCurrentId(), 0) << "taken off";

    EXPECT_TRUE(ask(world, 43, 3, Body().u16(10)).empty()) << "activated already";
    EXPECT_TRUE(ask(world, 43, 2, Body().u16(30).i8(0)).empty()) << "not owned";
    EXPECT_FALSE(world.handle(native::Frame{1, 43, 4, {}}, kHero));
    model.fini();
}

TEST(TitlesWorld, TheFirstEntryAnnouncesOneNewTitle) {
    World world;
    const auto news = world.entryFrames();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].systemId, 43);
    EXPECT_EQ(news[0].subId, 2);
    EXPECT_EQ(news[0].body, Body().u8(1).u16(World::kNewsTitle).bytes());
    EXPECT_EQ(world.titles().at(World::kNewsTitle).state, 0) << "listed as gained";
    EXPECT_TRUE(world.entryFrames().empty()) << "once";
}

TEST(TitlesWorld, HeadTitleLevelsRiseToTheTopOfTheTable) {
    HeadTitleConfig::reload();
    World world;
    const int top = HeadTitleConfig::getTotalLevel();
    ASSERT_EQ(top, 9) << "the title table's nine levels";
    for (int level = 1; level <= top; ++level) {
        const auto frames = ask(world, 26, 105);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].body, Body().i64(static_cast<std::int64_t>(kHero.handle)).i16(static_cast<std::int16_t>(level)).bytes());
    }
    EXPECT_TRUE(ask(world, 26, 105).empty()) << "at the top";
    EXPECT_EQ(world.headTitleOf(kHero.roleId), top);
}

}  // namespace
