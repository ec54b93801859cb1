// The idle hunt: the level gate, the monster chosen for the hero's level,
// the two bars and the state text of the kill count, the go button's run
// and the group button before and after group dungeons open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "gamecore/systems/guaji/view/GuaJiWin.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/TeamWin.h"
#include "tests/solodungeons/SoloFixture.h"
#include "tests/support/ResourceOverlay.h"

namespace {

// Follows the idle hunt from the model to its window: a test sets the hero's level, opens the
// window through the model, delivers a kill count and reads the widgets by name. The window is
// looked up anew on each use, so a null win() means it is hidden.
class IdleHunt : public solo::SoloDungeons {
protected:
    void TearDown() override {
        UIManager::instance().hide_window(GuaJiModel::kWindowName);
        UIManager::instance().hide_window(TeamWin::kWindowName);
        // The group button test loads an altered table into the shared config. Its overlay is a
        // local that is gone by now, so this reload keeps the change from reaching later tests.
        sysopenConf::reload();
        SoloDungeons::TearDown();
    }
    static GuaJiModel& model() { return GuaJiModel::instance(); }
    static std::shared_ptr<GuaJiWin> win() { return GuaJiWin::find(); }
    float bar(const char* name) const { return in<engine::LoadingBar>(win(), name)->getPercent(); }
    void count(int n) { deliver(26, 30, solo::Body().i32(n)); }
};

TEST_F(IdleHunt, TheLevelGate) {
    hero()->setLevel(19);
    EXPECT_EQ(model().getState(), -1);
    hero()->setLevel(20);
    EXPECT_EQ(model().getState(), 0);
}

TEST_F(IdleHunt, OpeningAsksForTheKillCountAndShowsIt) {
    // Leaves only the request that the opening itself sends to be counted.
    capture->clearSent();
    EXPECT_TRUE(model().openGuaJi());
    settle();
    const auto asked = sent(26, 30);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, solo::Body().i32(hero()->getID()).bytes());
    ASSERT_NE(win(), nullptr);
    count(250);
    EXPECT_EQ(textIn(win(), "Text_count"), "250");
}

TEST_F(IdleHunt, BarsAndStateByKillCount) {
    const auto& conf = GuaJiConfig::getAllConf();
    const int a = conf.reductionStartCount;
    const int b = conf.noGainStartCount;
    // The cases divide by b - a and need a count below a, so the limits must be in this order.
    ASSERT_LT(0, a);
    ASSERT_LT(a, b);
    model().openGuaJi();
    struct Case {
        int count;
        float first, second;
        const char* state;
    };
    // The first bar fills from 0 to a, the second from a to b, and both stop at 100. A count equal
    // to a limit already belongs to the next state. The halves are integer divisions, so the
    // expected 50 needs a and b - a to be even.
    for (const Case c : {Case{0, 0, 0, "极佳"}, Case{a / 2, 50, 0, "极佳"}, Case{a, 100, 0, "缓慢"},
                         Case{a + (b - a) / 2, 100, 50, "缓慢"}, Case{b - 1, 100, 100.0f * (b - 1 - a) / (b - a), "缓慢"},
                         Case{b, 100, 100, "停止"}, Case{b * 3, 100, 100, "停止"}}) {
        SCOPED_TRACE(c.count);
        count(c.count);
        EXPECT_FLOAT_EQ(bar("LoadingBar_1"), c.first);
        EXPECT_FLOAT_EQ(bar("LoadingBar_2"), c.second);
        EXPECT_EQ(textIn(win(), "Text_state"), c.state);
    }
}

TEST_F(IdleHunt, TheMonsterOfTheLevelAndTheSameChoiceInOneSecond) {
    hero()->setLevel(30);
    for (long long second : {100LL, 101LL, 5000LL}) {
        const auto first = GuaJiConfig::getMonster(30, second);
        const auto again = GuaJiConfig::getMonster(30, second);
        ASSERT_TRUE(first && again);
        EXPECT_EQ(first->monsterID, again->monsterID);
        EXPECT_EQ(first->sceneID, 1001) << "both rows of level 30 lie in the village";
    }
    model().openGuaJi();
    const auto chosen = win()->choice();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(textIn(win(), "Text_map"), "青石村");
    EXPECT_FALSE(textIn(win(), "Text_monster").empty());
    // Hiding the window first makes the next openGuaJi() choose again.
    UIManager::instance().hide_window(GuaJiModel::kWindowName);
    model().openGuaJi();
    EXPECT_EQ(win()->choice()->monsterID, chosen->monsterID) << "two openings in one second";
}

TEST_F(IdleHunt, ALevelWithoutARowLeavesTheMonsterEmpty) {
    hero()->setLevel(5);
    EXPECT_EQ(GuaJiConfig::getMonster(5), std::nullopt);
    // Level 5 is also below the gate of 20, yet the window opens: openGuaJi() does not refuse on
    // the level.
    model().openGuaJi();
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->choice(), std::nullopt);
    EXPECT_EQ(textIn(win(), "Text_monster"), "");
    testsupport::tap(*in<engine::Button>(win(), "Button_go"));
    EXPECT_NE(win(), nullptr) << "nothing to run to";
}

TEST_F(IdleHunt, TheGoButtonRunsToTheMonsterAndHides) {
    hero()->setLevel(45);
    model().openGuaJi();
    ASSERT_TRUE(win()->choice());
    testsupport::tap(*in<engine::Button>(win(), "Button_go"));
    EXPECT_EQ(win(), nullptr);
}

TEST_F(IdleHunt, TheGroupButtonWaitsForGroupDungeons) {
    testsupport::ResourceOverlay overlay;
    std::ifstream in(std::string(sysopenConf::kFile), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    // Changing the shipped 34 to 30 proves that the level in the notice is read from the table.
    // Only the first match is replaced.
    const auto at = table.find("\"OpenLevel\": 34");
    ASSERT_NE(at, std::string::npos);
    table.replace(at, std::string("\"OpenLevel\": 34").size(), "\"OpenLevel\": 30");
    overlay.write(sysopenConf::kFile, table);
    overlay.use();
    // The config keeps what it has loaded, so the reload must come after the overlay is in use.
    sysopenConf::reload();
    model().openGuaJi();
    // The local stream `in` hides the fixture's helper of that name, hence this->.
    testsupport::tap(*this->in<engine::Button>(win(), "Button_team"));
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("30级开启组队"));
    EXPECT_NE(win(), nullptr) << "the window stays";
    // A system's bit is its id modulo 32; an id of 40, say, would be bit 8. The shift is done in
    // 64 bits so that bit 31 stays positive.
    hero()->openWords().setSystemOpenH(std::int64_t{1} << (SystemIDS::siTeamFuben % 32));
    ASSERT_TRUE(GameSysModel::instance().isSysEnabled(SystemIDS::siTeamFuben));
    testsupport::tap(*this->in<engine::Button>(win(), "Button_team"));
    EXPECT_EQ(win(), nullptr);
    EXPECT_NE(UIManager::instance().find_window(TeamWin::kWindowName), nullptr);
}

}  // namespace
