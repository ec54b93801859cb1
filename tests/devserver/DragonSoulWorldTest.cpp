// The development world's dragon-soul answers, read by the client's own
// model: the hero's parts, a step answered by a new list, another player's
// parts; bad requests get no answer.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevDragonSoul.h"

namespace {

using testsupport::Body;
using Model = DragonSoulModel;

void apply(const std::vector<native::Frame>& frames) {
    auto& model = Model::instance();
    for (const auto& f : frames) {
        ASSERT_EQ(f.systemId, 7);
        auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
        if (f.subId == 45) {
            model.retSvrData(p);
        } else if (f.subId == 47) {
            model.retSvrOtherData(p);
        } else {
            FAIL() << "unexpected (7, " << int(f.subId) << ")";
        }
        EXPECT_EQ(p.remaining(), 0u) << "(7, " << int(f.subId) << ") read whole";
    }
}

std::vector<native::Frame> ask(devserver::DevDragonSoul& world, int sub, const Body& body = {}, int heroLevel = 0) {
    auto answer = world.handle(native::Frame{1, 7, static_cast<std::uint8_t>(sub), body.bytes()},
                               heroLevel > 0 ? heroLevel : world.openLevel());
    EXPECT_TRUE(answer);
    return answer ? answer->frames : std::vector<native::Frame>{};
}

TEST(DragonSoulWorld, PartsAndStepsComeBackAsTheModelReadsThem) {
    auto& model = Model::instance();
    model.reset();
    devserver::DevDragonSoul world;
    apply(ask(world, 45));
    ASSERT_TRUE(model.getEquiTab());
    ASSERT_EQ(model.getEquiTab()->size(), 10u);
    EXPECT_EQ(model.getEquiTab()->front().level, 3);
    EXPECT_TRUE(model.posIsActive(0));
    EXPECT_FALSE(model.posIsActive(2));
    for (const auto& part : *model.getEquiTab()) {
        for (const auto& a : part.atts)
            EXPECT_NE(model.getIsPerent(a.itype), -1) << "type " << a.itype << " in the table";
    }

    apply(ask(world, 46, Body().u8(2).i32(0)));
    EXPECT_EQ((*model.getEquiTab())[2].level, 1) << "activated";
    for (int i = 0; i < 9; ++i) apply(ask(world, 46, Body().u8(0).i32(8502)));
    EXPECT_EQ(model.getEquiTab()->front().level, devserver::DevDragonSoul::kTopLevel) << "no step past the top";
    EXPECT_TRUE(ask(world, 46, Body().u8(10).i32(0)).empty());

    apply(ask(world, 47, Body().i32(12)));
    ASSERT_TRUE(model.getOtherEquiTab());
    EXPECT_EQ(model.getOtherAttackSkillNum(), 5);
    EXPECT_EQ(model.getOtherDefenceSkillNum(), 4);
    EXPECT_EQ(model.getOthSkillAttackLev(), 6);
    EXPECT_FALSE(world.handle(native::Frame{1, 7, 48, {}}, world.openLevel()));
    model.reset();
}

// A hero below the level the client's feature table opens the suit at (the
// role window's own gate) has no dragon soul: every part comes back not
// activated, so the tip of its weapon shows none, and a step is refused; at
// that level the parts are the hero's.
TEST(DragonSoulWorld, AHeroBelowTheSuitsLevelHasNoDragonSoul) {
    auto& model = Model::instance();
    const auto suitLevel = GameSysModel::instance().getSysOpenLevel(SystemIDS::siDragonSoul);
    ASSERT_TRUE(suitLevel);
    devserver::DevDragonSoul world;
    EXPECT_EQ(world.openLevel(), *suitLevel);
    for (const int level : {1, *suitLevel - 1}) {
        SCOPED_TRACE(level);
        model.reset();
        apply(ask(world, 45, {}, level));
        ASSERT_TRUE(model.getEquiTab());
        ASSERT_EQ(model.getEquiTab()->size(), 10u);
        for (const auto& part : *model.getEquiTab()) {
            EXPECT_EQ(part.level, 0) << "position " << part.pos;
            EXPECT_TRUE(part.atts.empty()) << "position " << part.pos;
        }
        EXPECT_FALSE(model.posIsActive(0)) << "the weapon";
        EXPECT_TRUE(ask(world, 46, Body().u8(0).i32(8502), level).empty()) << "no step below the suit's level";
    }
    model.reset();
    apply(ask(world, 45, {}, *suitLevel));
    EXPECT_EQ(model.getEquiTab()->front().level, 3);
    EXPECT_FALSE(model.getEquiTab()->front().atts.empty());
    model.reset();
}

}  // namespace
