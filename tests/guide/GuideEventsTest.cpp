// The guide events over their table: sub ids, the default sub id, actions in
// their order, the end-of-guide event, a refused guide and the scene-entry
// events.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "gamecore/instruction/RideLayer.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "outside/AIManager.h"
#include "outside/Cinema.h"
#include "tests/guide/GuideTest.h"
#include "tests/support/StandInNotes.h"

namespace {

using guidetest::GuideTest;

class GuideEvents : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "y": 100, "width": 80, "height": 40}},
                     "31": {"pauseAI": false, "has_item": 99999, "1": {"x": 1, "y": 1, "width": 9, "height": 9}})");
        useEvents(R"({
          "levelUp": {"1": [{"action": "openSystem", "params": [6]}]},
          "newGame": {"1": [{"action": "movie", "params": [3]}, {"action": "instruction", "params": [30]}]},
          "acceptQuest": {"5": [{"action": "instruction", "params": [31]}],
                          "6": [{"action": "dance", "params": []}]},
          "endOfInstruction": {"30": [{"action": "doQuest", "params": [1, 7]}]},
          "endOfMovie": {"3": [{"action": "showUI", "params": ["rideLayer"]}]},
          "enterScene": {"5": [{"action": "doQuest", "params": [2, 5]}]}
        })");
    }
    // The movies played and the quest commands given reach parts not built here: their notes.
    testsupport::StandInNotes notes;
};

TEST_F(GuideEvents, OnlyTheConfiguredSubIdRunsAndTheDefaultIsOne) {
    EXPECT_FALSE(EventSystem::instance().postEvent("levelUp", 10));
    EXPECT_TRUE(EventSystem::instance().postEvent("levelUp"));
    EXPECT_EQ(EventSystem::instance().posted().back(), (EventSystem::Posted{"levelUp", 1}));
    EXPECT_FALSE(EventSystem::instance().isHaveEvent("levelUp")) << "no default sub id for the question";
    EXPECT_TRUE(EventSystem::instance().isHaveEvent("levelUp", 1));
    EXPECT_FALSE(guide().isRunning()) << "a feature presentation changes no step";
}

TEST_F(GuideEvents, AMovieThenAGuideRunInThatOrderAndTheGuidesEndIsPostedOnce) {
    EXPECT_TRUE(EventSystem::instance().postEvent("newGame"));
    EXPECT_EQ(notes.count("Cinema::play 3"), 1u) << "the movie of the table, once";
    EXPECT_EQ(guide().currentId(), 30) << "the guide started after the movie";
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    int ends = 0;
    for (const auto& p : EventSystem::instance().posted()) ends += p == EventSystem::Posted{"endOfInstruction", 30};
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(notes.count("AIManager::do_quest 1 7"), 1u);
    step(2, 0.1f);
    EXPECT_NE(UIManager::instance().find_window(RideLayer::kWindowName), nullptr) << "the movie's end opened its window";
}

TEST_F(GuideEvents, ARefusedGuideOrAnUnknownKindCountsAsNothingRun) {
    EXPECT_FALSE(EventSystem::instance().postEvent("acceptQuest", 5));
    EXPECT_FALSE(guide().isRunning());
    EXPECT_FALSE(EventSystem::instance().postEvent("acceptQuest", 6));
}

TEST_F(GuideEvents, TheSceneEntryEventsArePostedOnceAfterALoad) {
    auto& events = EventSystem::instance();
    events.setParam("sceneInfo", EventSystem::SceneInfo{5, 0});
    events.finishLoading();
    EXPECT_EQ(events.posted().back(), (EventSystem::Posted{"enterScene", 5}));
    EXPECT_FALSE(events.sceneInfo());
    EXPECT_EQ(notes.count("AIManager::do_quest 2 5"), 1u);
    const auto count = events.posted().size();
    events.finishLoading();
    EXPECT_EQ(events.posted().size(), count);
    EXPECT_EQ(events.banners(), (std::vector<std::pair<int, int>>{{5, 1}}));
}

// The auto-fight guide points at the HUD's auto-fight button, which a new
// role (level 1) does not have: the first quest starts nothing, the first
// level-up starts the guide.
TEST_F(GuideTest, TheShippedTableStartsTheAutoFightGuideAtTheFirstLevelUpNotWithTheFirstQuest) {
    useShippedEvents();
    EXPECT_FALSE(EventSystem::instance().postEvent("acceptQuest", 1));
    EXPECT_FALSE(guide().isRunning());
    EXPECT_TRUE(EventSystem::instance().postEvent("levelUp", 2));
    EXPECT_EQ(guide().currentId(), instruct_index::Auto_fight);
    ASSERT_NE(mask(), nullptr);
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    // The HUD's button switches to auto fight and reports the guide.
    auto press = hud()->fightModes().manualFightButton()->instructionCB();
    ASSERT_TRUE(press);
    press(hud()->fightModes().manualFightButton().get());
    EXPECT_FALSE(guide().isRunning());
}

}  // namespace
