// The development world's dialogs and monster search: the "@dialog" GM line
// sends a server dialog, the client's answer is logged with the chosen
// button, and the monster search is answered with the monster box's centre where the
// creatures stand.
#include <gtest/gtest.h>

#include <map>

#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class Dialogs : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
};

TEST_F(Dialogs, TheMonsterSearchIsAnsweredWithTheMonsterBoxCentre) {
    EXPECT_TRUE(send(0, 57).empty()) << "no hero in the world yet";
    enter();
    const Frames answer = send(0, 57);
    ASSERT_EQ(ids(answer), (Ids{{0, 57}}));
    Reader r(answer[0]);
    EXPECT_EQ(static_cast<std::int16_t>(r.u16()), 45);
    EXPECT_EQ(static_cast<std::int16_t>(r.u16()), 30);
    EXPECT_TRUE(r.done());

    // In the treasure waves the search points at a monster of the wave, in
    // the wave's range; in a scene where no monster stands (the melee) it is
    // not answered, so auto fight waits instead of running to the village's
    // monsters in a loop. Back in the village it is.
    ASSERT_FALSE(send(20, 17).empty());
    const Frames wave = send(0, 57);
    ASSERT_EQ(ids(wave), (Ids{{0, 57}}));
    Reader w(wave[0]);
    const int x = static_cast<std::int16_t>(w.u16());
    const int y = static_cast<std::int16_t>(w.u16());
    EXPECT_TRUE(x >= 40 && x <= 49 && y >= 30 && y <= 37) << x << ", " << y;
    send(26, 33);
    ASSERT_FALSE(gm("@melee").empty());
    EXPECT_TRUE(send(0, 57).empty());
    send(26, 33);
    EXPECT_EQ(ids(send(0, 57)), (Ids{{0, 57}}));
}

TEST_F(Dialogs, TheDialogGmLineSendsADialogAndItsAnswerIsLogged) {
    enter();
    const Frames dialog = gm("@dialog");
    ASSERT_EQ(ids(dialog), (Ids{{0, 22}}));
    Reader r(dialog[0]);
    const std::uint64_t npc = r.u64();
    EXPECT_EQ(r.str(), "妖兽来袭，是否迎战？");
    ASSERT_EQ(r.u8(), 1);
    EXPECT_EQ(r.str(), "迎战") << "one button text follows the count";
    EXPECT_EQ(r.u32(), 30u) << "seconds it stays";
    const std::int32_t messageId = r.i32();
    r.u8();
    EXPECT_FALSE(r.str().empty()) << "the tip";
    r.u16();
    EXPECT_EQ(r.i32(), -1) << "the timeout answers no button";
    EXPECT_EQ(r.u8(), 1) << "a close button";
    EXPECT_TRUE(r.done());

    EXPECT_TRUE(send(0, 6, Body().u64(npc).u8(0).i32(messageId)).empty());
    EXPECT_NE(logText().find("button 0 (迎战)"), std::string::npos) << logText();
    EXPECT_TRUE(send(0, 6, Body().u64(npc).u8(9).i32(messageId)).empty());
    EXPECT_NE(logText().find("button 9 (unknown)"), std::string::npos) << logText();
    // Too short to read: logged, answered with nothing.
    EXPECT_TRUE(send(0, 6, Body().u64(npc)).empty());
    EXPECT_NE(logText().find("cannot be read"), std::string::npos) << logText();
}

}  // namespace
}  // namespace devservertest
