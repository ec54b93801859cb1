// The development world's settings kept per role for the run ((129, 2)
// stores, (129, 1) answers) and the realm ((26, 107) conditions, (26, 106)
// promotion).
#include <gtest/gtest.h>

#include <map>

#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class Settings : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    static std::map<std::int32_t, std::int32_t> settingsOf(const native::Frame& f) {
        Reader r(f);
        const std::int32_t count = r.i32();
        std::map<std::int32_t, std::int32_t> out;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t key = r.i32();
            out[key] = r.i32();
        }
        EXPECT_TRUE(r.done());
        return out;
    }
};

TEST_F(Settings, ARoleWithoutSavedSettingsGetsNoneAndASaveComesBackWhole) {
    EXPECT_TRUE(send(129, 1).empty()) << "no hero in the world yet";
    enter();
    Frames answer = send(129, 1);
    ASSERT_EQ(ids(answer), (Ids{{129, 1}}));
    EXPECT_TRUE(settingsOf(answer[0]).empty()) << "the client fills its defaults";

    Body save;
    save.i32(3).i32(1).i32(4).i32(2).i32(3).i32(3).i32(1);
    EXPECT_TRUE(send(129, 2, save).empty()) << "a save has no answer";
    answer = send(129, 1);
    ASSERT_EQ(ids(answer), (Ids{{129, 1}}));
    EXPECT_EQ(settingsOf(answer[0]), (std::map<std::int32_t, std::int32_t>{{1, 4}, {2, 3}, {3, 1}}));

    // A save cut short or with a negative count is refused; the stored settings stay.
    EXPECT_TRUE(send(129, 2, Body().i32(5).i32(1).i32(1)).empty());
    EXPECT_TRUE(send(129, 2, Body().i32(-1)).empty());
    EXPECT_NE(logText().find("refused"), std::string::npos) << logText();
    answer = send(129, 1);
    EXPECT_EQ(settingsOf(answer[0]).size(), 3u);
}

TEST_F(Settings, TheRealmConditionsAreTheNextRanksTargetsAndAPromotionNamesTheHero) {
    enter();
    Frames out = send(26, 107);
    ASSERT_EQ(ids(out), (Ids{{26, 107}}));
    // Rank 1 of the realm table asks a fight value of 2400, level 32 and kind 4 once.
    Reader r(out[0]);
    ASSERT_EQ(r.i8(), 3);
    for (const auto& [type, target] : {std::pair{1, 2400}, std::pair{6, 32}, std::pair{4, 1}}) {
        EXPECT_EQ(r.i8(), type);
        EXPECT_EQ(r.i32(), target);
    }
    EXPECT_TRUE(r.done());

    out = send(26, 106);
    ASSERT_EQ(ids(out), (Ids{{26, 106}, {26, 107}}));
    Reader promoted(out[0]);
    EXPECT_NE(promoted.u64(), 0u);
    EXPECT_EQ(static_cast<std::int16_t>(promoted.u16()), 1);
}

}  // namespace
}  // namespace devservertest
