// The queue of the windows that open by themselves: nothing while the loading
// window shows, one at a time, the next when the one before has closed, the
// prompts on their layer under the windows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "engine/ui/Tap.h"
#include "tests/window/WindowTest.h"

namespace {

class SelfOpenQueueTest : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SelfOpenQueue::clear();
        for (const char* name : {LoadingWin::kWindowName, "a", "b", "c", "talk", "fashion", "bag", winnames::talkDialogNpc,
                                 winnames::npcDialog}) {
            registerProbe(name);
        }
    }
    void TearDown() override {
        SelfOpenQueue::clear();
        WindowTest::TearDown();
    }
    SelfOpenQueue::Opener opener(const std::string& name) {
        return [this, name] {
            opened.push_back(name);
            return show(name) != nullptr;
        };
    }
    static bool isOpen(const char* name) { return ui().find_window(name) != nullptr; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    std::vector<std::string> opened;
};

TEST_F(SelfOpenQueueTest, OneAtATimeAfterTheLoadingEachWhenTheOneBeforeCloses) {
    show(LoadingWin::kWindowName);
    SelfOpenQueue::offer("a", opener("a"));
    SelfOpenQueue::offerPrompt("b", opener("b"));
    SelfOpenQueue::offer("c", [] { return false; });  // its cause went meanwhile
    frames(3);
    EXPECT_TRUE(opened.empty()) << "nothing while the loading window shows";
    EXPECT_EQ(SelfOpenQueue::waiting(), (std::vector<std::string>{"a", "b", "c"}));

    ui().closeWindow(LoadingWin::kWindowName);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    EXPECT_EQ(opened, std::vector<std::string>{"a"}) << "the first at the end of the entry";
    EXPECT_EQ(SelfOpenQueue::showing(), std::optional<std::string>("a"));
    SelfOpenQueue::offerPrompt("b", opener("b"));
    EXPECT_EQ(SelfOpenQueue::waiting(), (std::vector<std::string>{"b", "c"})) << "b keeps its place";
    SelfOpenQueue::offer("a", opener("a"));
    EXPECT_EQ(opened, (std::vector<std::string>{"a", "a"})) << "the open one shows the newer content at once";
    frames(3);
    EXPECT_FALSE(isOpen("b"));

    show("talk");  // the player talks meanwhile (not from a: a frame before a closes)
    frames(1);
    ui().closeWindow("a");
    frames(2);
    EXPECT_EQ(opened.back(), "b");
    ASSERT_TRUE(isOpen("b"));
    EXPECT_EQ(ui().find_window("b")->windowView->getLocalZOrder(), SelfOpenQueue::kPromptZOrder);
    EXPECT_LT(ui().find_window("b")->windowView->getLocalZOrder(),
              ui().find_window("talk")->windowView->getLocalZOrder())
        << "a prompt lies under the windows";

    ui().closeWindow("b");
    frames(2);
    EXPECT_EQ(SelfOpenQueue::showing(), std::nullopt) << "c did not open";
    EXPECT_TRUE(SelfOpenQueue::waiting().empty());

    SelfOpenQueue::offer("c", opener("c"));
    EXPECT_TRUE(isOpen("c")) << "nothing of the queue open and the scene shown: at once";
    SelfOpenQueue::offer("a", opener("a"));
    SelfOpenQueue::clear();  // the game is left
    ui().closeWindow("c");
    frames(2);
    EXPECT_FALSE(isOpen("a"));
}

// The corner tips take their turns after the windows and hold none back: a
// window offered while a tip is open opens at once; a tip waits while a
// window of the queue is open or waits, and for the tip before it.
TEST_F(SelfOpenQueueTest, ATipTakesItsTurnAfterTheWindowsAndHoldsNoWindowBack) {
    std::set<std::string> tips;
    const auto tip = [&](const std::string& key) {
        SelfOpenQueue::offerTip(
            key,
            [&, key] {
                opened.push_back(key);
                tips.insert(key);
                return true;
            },
            [&, key] { return tips.contains(key); });
    };
    tip("tip1");
    EXPECT_EQ(SelfOpenQueue::showing(), std::optional<std::string>("tip1")) << "nothing else: at once";
    SelfOpenQueue::offer("a", opener("a"));
    EXPECT_TRUE(isOpen("a")) << "the open tip holds no window back";
    EXPECT_TRUE(SelfOpenQueue::aWindowShows());
    EXPECT_EQ(SelfOpenQueue::showing(), std::optional<std::string>("a"));

    tip("tip2");
    SelfOpenQueue::offer("b", opener("b"));
    ui().closeWindow("a");
    frames(2);
    EXPECT_TRUE(isOpen("b")) << "the window before the tip offered before it";
    EXPECT_EQ(SelfOpenQueue::waiting(), std::vector<std::string>{"tip2"});
    ui().closeWindow("b");
    frames(2);
    EXPECT_FALSE(SelfOpenQueue::aWindowShows());
    EXPECT_EQ(SelfOpenQueue::showing(), std::optional<std::string>("tip1"));
    EXPECT_EQ(SelfOpenQueue::waiting(), std::vector<std::string>{"tip2"}) << "tip2 waits for tip1";

    tips.erase("tip1");  // the player closes it
    frames(2);
    EXPECT_EQ(SelfOpenQueue::showing(), std::optional<std::string>("tip2"));
    tip("tip2");
    EXPECT_EQ(opened, (std::vector<std::string>{"tip1", "a", "b", "tip2", "tip2"}))
        << "the open tip shows the newer content at once";
    EXPECT_TRUE(SelfOpenQueue::waiting().empty());
}

// A window the player opens from a window of the queue (its own button leads
// there) is not covered: the next window waits until it has closed, a prompt
// may open under it meanwhile, and what was open before holds nothing back.
TEST_F(SelfOpenQueueTest, AWindowThePlayerOpensFromOneOfTheQueueHoldsTheNextBackTillItCloses) {
    SelfOpenQueue::offerPrompt("a", opener("a"));
    ASSERT_TRUE(isOpen("a"));
    // Opened beside the prompt, not from it, and out of its way.
    show("talk")->windowView->setPosition({700, 400});
    frames(2);
    // The prompt's own button leads to the fashion window and closes the prompt.
    auto go = show("a")->button;
    ASSERT_NE(go, nullptr);
    go->addClickEventListener([](engine::Widget*) {
        UIManager::instance().showWindow("fashion");
        UIManager::instance().closeWindow("a");
    });
    engine::tapAt(engine::tapPoint(*go));
    ASSERT_TRUE(isOpen("fashion")) << "the tap reached the prompt's button";
    ASSERT_FALSE(isOpen("a"));

    SelfOpenQueue::offer("b", opener("b"));
    frames(3);
    EXPECT_FALSE(isOpen("b")) << "the next window does not cover the fashion window";
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder().back(), "fashion");
    SelfOpenQueue::offerPrompt("c", opener("c"));
    frames(2);
    EXPECT_TRUE(isOpen("c")) << "a prompt opens under it, ahead of the window that waits";
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder().back(), "fashion");
    ui().closeWindow("c");
    frames(2);
    EXPECT_FALSE(isOpen("b"));
    EXPECT_EQ(SelfOpenQueue::waiting(), std::vector<std::string>{"b"});

    ui().closeWindow("fashion");
    frames(2);
    EXPECT_TRUE(isOpen("b")) << "the talk opened beside the prompt holds nothing back";
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder().back(), "b");

    // A window opened while one of the queue shows, not from it, holds the
    // next one back no longer than its own turn.
    SelfOpenQueue::offer("a", opener("a"));
    frames(1);
    show("bag");
    frames(1);
    ui().closeWindow("b");
    frames(2);
    EXPECT_TRUE(isOpen("a"));
}

// A window the player opens at his tap (the chat from the HUD, say) is not
// covered by the queue: its windows wait until he has closed it, a prompt
// opens under it meanwhile; a window the system opens holds nothing back.
TEST_F(SelfOpenQueueTest, AWindowThePlayerOpensAtATapHoldsTheQueuesWindowsBackTillItCloses) {
    // Stands in for the HUD's button: a window the system opened.
    auto hud = show("talk");
    ASSERT_NE(hud->button, nullptr);
    hud->button->addClickEventListener([](engine::Widget*) { UIManager::instance().showWindow("bag"); });
    engine::tapAt(engine::tapPoint(*hud->button));
    ASSERT_TRUE(isOpen("bag")) << "the tap reached the button";
    show("bag")->windowView->setPosition({700, 400});

    SelfOpenQueue::offer("a", opener("a"));
    frames(3);
    EXPECT_FALSE(isOpen("a")) << "the queue's window does not cover the bag the player opened";
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder().back(), "bag");
    SelfOpenQueue::offerPrompt("b", opener("b"));
    frames(2);
    EXPECT_TRUE(isOpen("b")) << "a prompt opens under it";
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder().back(), "bag");
    ui().closeWindow("b");
    // The system showing the bag again (new contents) leaves it the player's.
    show("bag");
    frames(2);
    EXPECT_FALSE(isOpen("a"));

    ui().closeWindow("bag");
    frames(2);
    EXPECT_TRUE(isOpen("a")) << "its turn comes when the player has closed the bag";
    ui().closeWindow("a");
    frames(2);

    // Opened by a message, not at a tap: the bag holds nothing back.
    show("bag");
    SelfOpenQueue::offer("c", opener("c"));
    frames(2);
    EXPECT_TRUE(isOpen("c"));
}

// While the player talks with an NPC (its lines, then the quest's dialog) a
// window of the queue waits: only a prompt opens, under the talk.
TEST_F(SelfOpenQueueTest, AWindowWaitsWhileThePlayerTalksWithAnNpc) {
    for (const char* talk : {winnames::talkDialogNpc, winnames::npcDialog}) {
        SCOPED_TRACE(talk);
        show(talk);
        SelfOpenQueue::offer("b", opener("b"));
        frames(3);
        EXPECT_FALSE(isOpen("b")) << "the window does not cover the talk";
        SelfOpenQueue::offerPrompt("c", opener("c"));
        frames(2);
        EXPECT_TRUE(isOpen("c")) << "a prompt opens under the talk";
        EXPECT_EQ(ui().getCurAllActiveWinNameByOrder().back(), talk);
        ui().closeWindow("c");
        ui().closeWindow(talk);
        frames(2);
        EXPECT_TRUE(isOpen("b")) << "its turn comes when the talk ends";
        ui().closeWindow("b");
        frames(2);
    }
}

}  // namespace
