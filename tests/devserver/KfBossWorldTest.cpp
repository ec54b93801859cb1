// The development world's cross-server boss run: what its stage window and
// the boss's own HP say as the run goes on by itself.
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "gamecore/entity/Actor.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevKfBoss.h"

namespace devservertest {
namespace {

using devserver::DevKfBoss;

class KfBossWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames later(int seconds) {
        clock += seconds;
        return world.tick();
    }
    std::int32_t roleId = 0;
};

// The boss's HP as a client holds it (the changes (0, 14) move the bars from
// the HP stored before, the property list (0, 6) stores it) stays the percent
// that the stage window shows (183, 153) at every step of stage 3.
TEST_F(KfBossWorld, TheBossesHpFollowsTheStageWindowsPercent) {
    ASSERT_EQ(std::string_view(Actor::GAMEOBJECT_PROPERTYS().at(DevKfBoss::kHpPropertyIndex).name), "hp");
    send(183, 150);
    std::int64_t stored = DevKfBoss::kBossHp;
    std::map<int, std::int64_t> barAtPercent;  // the stage window's percent -> the bar's HP
    int appeared = 0;
    for (int second = 1; second <= 40; ++second) {
        std::int64_t bar = stored;
        for (const auto& f : later(1)) {
            Reader r(f);
            if (f.systemId == 0 && f.subId == 14 && r.u64() == DevKfBoss::kBossHandle) {
                bar = stored + r.i32();
                EXPECT_EQ(r.i32(), 0);
                EXPECT_EQ(r.u64(), 0u) << "struck by nobody the client sees";
                EXPECT_EQ(r.i8(), 0);
                EXPECT_TRUE(r.done());
            } else if (f.systemId == 0 && f.subId == 6 && r.u64() == DevKfBoss::kBossHandle) {
                ASSERT_EQ(r.u8(), 1);
                ASSERT_EQ(r.u8(), DevKfBoss::kHpPropertyIndex);
                stored = r.i32();
                EXPECT_TRUE(r.done());
                EXPECT_EQ(stored, bar) << "the stored HP is the bar's";
            } else if (f.systemId == 0 && f.subId == 2) {
                const Appeared boss = readAppearance(f);
                EXPECT_EQ(boss.handle, DevKfBoss::kBossHandle);
                EXPECT_EQ(boss.id, DevKfBoss::kBossId);
                EXPECT_EQ(boss.model, 5101) << "the monster table's figure of 混沌巨兽 (5101)";
                ++appeared;
            } else if (f.systemId == 183 && f.subId == 153) {
                barAtPercent[r.i8()] = bar;
            }
        }
    }
    const std::map<int, std::int64_t> expected{{100, 500000}, {80, 400000}, {60, 300000}, {40, 200000}};
    EXPECT_EQ(barAtPercent, expected);
    EXPECT_EQ(appeared, 1) << "the boss comes in at the third stage";
}

}  // namespace
}  // namespace devservertest
