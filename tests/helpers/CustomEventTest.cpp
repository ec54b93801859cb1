/*
 * Checks two ways of passing messages between parts of the game: custom events sent through the
 * engine's dispatcher, and a notify board with priorities. Both call their listeners
 * synchronously, and a listener added while a message is being delivered hears only the next one.
 * They differ in ownership: an event listener lives as long as the handle that listenEvent
 * returns, while the board keeps its functions until they are removed, their object is gone or the
 * board is cleaned. The board's state is shared by all tests, so its fixture resets it around each
 * one.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/NotifySystem.h"
#include "engine/input/EventDispatcher.h"
#include "native/system/SystemHelpers.h"
#include "tests/helpers/HelpersTest.h"

namespace {

class CustomEvents : public helperstest::HelpersTest {};

TEST_F(CustomEvents, DispatchIsSynchronousInAddOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> calls;
    // A named listener, so that the very same function can be added twice.
    CustomEventHelper::Listener a = [&](engine::EventCustom*) { calls.push_back("a"); };
    // The handles are kept in an array until the end of the test; a handle thrown away would take
    // its listener with it before the dispatch.
    const EventListenerHandle listeners[] = {
        CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, a),
        CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [&](engine::EventCustom*) { calls.push_back("b"); }),
        CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, a),
        CustomEventHelper::listenEvent(CustomEvent::EnterSceneBegin, [&](engine::EventCustom*) { calls.push_back("x"); }),
    };

    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    // The x listener waits for another event and stays silent. The function added twice runs
    // twice, each time at the place where it was added.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(CustomEvents, ListenerAddedDuringADispatchMissesThatEvent) {
    int late = 0;
    int early = 0;
    EventListenerHandle added;
    const auto first = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent, [&](engine::EventCustom*) {
        // The second listener is added on the first call only. A second one would replace the
        // handle in added and remove the listener whose call is expected below. The handle lives
        // outside the function so that it survives its return.
        if (early++ == 0) {
            added = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent, [&](engine::EventCustom*) { ++late; });
        }
    });
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, 7);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, 8);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

TEST_F(CustomEvents, DataReachesListenersAndNestedDispatchRunsToItsEnd) {
    std::vector<std::string> calls;
    const auto number = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [&](engine::EventCustom* e) {
        // The pointer is null when the event carries no int, so it is tested before it is read.
        const int* n = e->getUserDataAs<int>();
        calls.push_back("num " + (n ? std::to_string(*n) : std::string("none")));
        // The inner dispatch finishes before this function goes on, which puts buy between the two
        // num entries. It passes no data, and the 42 of the outer event must not leak into it.
        CustomEventHelper::dispatchEvent(CustomEvent::BuyItemNotice);
        calls.push_back("num done");
    });
    const auto buy = CustomEventHelper::listenEvent(CustomEvent::BuyItemNotice, [&](engine::EventCustom* e) {
        calls.push_back(e->getUserData().has_value() ? "buy with data" : "buy");
    });
    CustomEventHelper::dispatchEvent(CustomEvent::InputNumEvent, 42);
    EXPECT_EQ(calls, (std::vector<std::string>{"num 42", "buy", "num done"}));
}

TEST_F(CustomEvents, DispatchWithoutListenersDoesNothingAndReportsNothing) {
    native::ScopedLogCapture log;
    // The data is sent along on purpose: with nobody listening it is dropped without a line in the
    // log.
    CustomEventHelper::dispatchEvent(CustomEvent::PlayerCreateFinish, std::string("ignored"));
    EXPECT_TRUE(log.text().empty());
}

TEST_F(CustomEvents, RemoveAllEventListenersEmptiesTheDispatcher) {
    int calls = 0;
    auto listener = CustomEventHelper::listenEvent(CustomEvent::ActivityClose, [&](engine::EventCustom*) { ++calls; });
    // The handle is still held here. Emptying the dispatcher ends the listening anyway, and the
    // handle notices.
    CustomEventHelper::removeAllEventListeners();
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityClose, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director().getEventDispatcher().getListenerCount(), 0u);
    EXPECT_FALSE(listener.isListening());
    listener.reset();  // harmless once the dispatcher took it
}

// The handle owns its listener: dropped, reset or replaced, the listener is
// gone; moved, it stays with the new owner.
TEST_F(CustomEvents, AListenerLivesAsLongAsItsHandle) {
    std::vector<std::string> calls;
    const auto listen = [&](std::string tag) {
        // The tag is captured by value, because the parameter is gone when listen returns while
        // the listener is called much later.
        return CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                              [&calls, tag](engine::EventCustom*) { calls.push_back(tag); });
    };
    auto& dispatcher = director().getEventDispatcher();
    // The count at the end is compared with this one, so listeners that were there before do not
    // matter.
    const std::size_t before = dispatcher.getListenerCount();
    {
        // Its handle ends with this block, and the listener with it, before anything is
        // dispatched.
        auto dropped = listen("dropped");
        EXPECT_TRUE(dropped.isListening());
    }
    auto kept = listen("kept");
    auto reset = listen("reset");
    reset.reset();
    auto replaced = listen("replaced");
    // Assigning over a handle that is in use removes its old listener first, so the text replaced
    // never appears in the calls.
    replaced = listen("replacement");
    EventListenerHandle moved = std::move(kept);
    // Reading the moved-from handle is intended: a move must leave it empty and not listening.
    EXPECT_FALSE(kept.isListening());
    EXPECT_TRUE(moved.isListening());
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "replacement"}));
    // Of the five listeners made here two are left: kept, now owned by moved, and replacement.
    EXPECT_EQ(dispatcher.getListenerCount(), before + 2);

    // An empty name gives an empty handle.
    EXPECT_FALSE(CustomEventHelper::listenEvent("", [](engine::EventCustom*) {}).isListening());
}

// Resets the board before and after each test. The functions made by recorder point into this
// fixture, so in TearDown the board is reset while the fixture still exists.
class NotifyBoard : public helperstest::HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        notifySystem::init();
    }
    void TearDown() override {
        notifySystem::init();
        HelpersTest::TearDown();
    }
    // Makes a function that notes its name in calls when it is posted to. Each call makes a new
    // function, and the board tells functions apart by identity, so a test that wants to add or
    // remove the same one again has to keep it in a variable.
    NotifySystem::Function recorder(std::string name) {
        return NotifySystem::makeFunction(
            [this, name](const std::shared_ptr<void>&, const NotifySystem::Args&) { calls.push_back(name); });
    }
    std::vector<std::string> calls;
};

TEST_F(NotifyBoard, PostCallsHighestPriorityFirstAndIgnoresADuplicateFunction) {
    auto p1 = recorder("p1");
    auto p5 = recorder("p5");
    auto p2 = recorder("p2");
    auto tie = recorder("p2 later");
    notifySystem::listenNotify("board", p1, 1);
    notifySystem::listenNotify("board", p5, 5);
    notifySystem::listenNotify("board", p2, 2);
    notifySystem::listenNotify("board", tie, 2);
    // The second entry of p5 neither adds a listener nor raises its priority to 9. The count stays
    // at 4, and the two functions of priority 2 keep the order in which they were added.
    notifySystem::listenNotify("board", p5, 9);  // same function: ignored
    EXPECT_EQ(notifySystem::listenerCount("board"), 4u);
    notifySystem::postNotify("board");
    EXPECT_EQ(calls, (std::vector<std::string>{"p5", "p2", "p2 later", "p1"}));
}

TEST_F(NotifyBoard, PostPassesObjectAndArgumentsAndSkipsGoneObjects) {
    auto alive = std::make_shared<int>(11);
    auto gone = std::make_shared<int>(22);
    std::vector<std::string> seen;
    // The board hands the object over without its type. The cast is right because both objects
    // listening here are ints, and at(0) throws if no argument was posted.
    auto fn = [&](const std::shared_ptr<void>& o, const NotifySystem::Args& args) {
        seen.push_back(std::to_string(*static_cast<int*>(o.get())) + ":" + std::any_cast<std::string>(args.at(0)));
    };
    notifySystem::listenNotify("obj", alive, NotifySystem::makeFunction(fn));
    notifySystem::listenNotify("obj", gone, NotifySystem::makeFunction(fn));
    // This was the only owner, so the object dies here: the board does not keep it alive.
    gone.reset();
    notifySystem::postNotify("obj", {std::string("hi")});
    EXPECT_EQ(seen, std::vector<std::string>{"11:hi"});
    // The entry of the dead object no longer counts after the post.
    EXPECT_EQ(notifySystem::listenerCount("obj"), 1u);
}

TEST_F(NotifyBoard, PostToAnIdWithoutListLogsNobodyListens) {
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    notifySystem::postNotify("nobody_here");
    // The line carries the id, so a mistyped one can be found in the log.
    EXPECT_TRUE(log.contains("notifySystem nobody listens nobody_here"));
}

TEST_F(NotifyBoard, RemovelistenRemovesTheFirstEntryOfThatFunction) {
    auto a = recorder("a");
    auto b = recorder("b");
    notifySystem::listenNotify("rm", a);
    notifySystem::listenNotify("rm", b);
    notifySystem::removelisten("rm", a);
    // Removing a function that is no longer on the list must not touch b.
    notifySystem::removelisten("rm", a);  // no longer there: nothing
    notifySystem::postNotify("rm");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(NotifyBoard, CleanupKeepsInternalIdsAndInitForgetsEverything) {
    // The mark belongs to the id and is set before anyone listens. It makes cleanup keep the list
    // together with its listeners, as the post below shows.
    notifySystem::registerInternalNotify("kept");
    notifySystem::listenNotify("kept", recorder("kept"));
    notifySystem::listenNotify("dropped", recorder("dropped"));
    notifySystem::cleanup();
    EXPECT_TRUE(notifySystem::hasList("kept"));
    EXPECT_FALSE(notifySystem::hasList("dropped"));
    notifySystem::postNotify("kept");
    notifySystem::postNotify("dropped");
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});

    notifySystem::init();
    // The same id as above, but init has taken its mark away, so this time cleanup drops the list.
    // After an init the internal ids have to be registered again.
    notifySystem::listenNotify("kept", recorder("again"));
    notifySystem::cleanup();
    EXPECT_FALSE(notifySystem::hasList("kept")) << "init forgets the internal marks";
}

TEST_F(NotifyBoard, HandlerListeningDuringAPostTakesEffectAtTheNextPost) {
    auto late = recorder("late");
    notifySystem::listenNotify("grow", NotifySystem::makeFunction([&](const auto&, const auto&) {
                                   calls.push_back("first");
                                   // Runs on each post with the same function, so the second time
                                   // it is a duplicate and is ignored. Priority 10 puts late in
                                   // front of this handler, but only from the next post on.
                                   notifySystem::listenNotify("grow", late, 10);
                               }));
    notifySystem::postNotify("grow");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    notifySystem::postNotify("grow");
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "first"}));
}

}  // namespace
