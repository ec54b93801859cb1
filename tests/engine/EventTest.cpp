/*
 * Checks how the event dispatcher delivers custom, keyboard, mouse and application events.
 * Listeners append a short text to the log of the fixture, and the tests compare that log with the
 * expected order of calls. Dispatching is synchronous, so the log is read right after an event is
 * sent and no frame has to be stepped. Keyboard and mouse events enter through the backend's input
 * object, which passes them on to the same dispatcher.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/input/EventDispatcher.h"

namespace {

using namespace engine;
using enginetest::EngineTest;

class Events : public EngineTest {
protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(Events, CustomEventsAreSynchronousInAddOrderAndTwiceWhenAddedTwice) {
    // The name is copied into the listener, because the listener is called long after record() has
    // returned.
    auto record = [this](std::string name) { return [this, name](EventCustom*) { log.push_back(name); }; };
    dispatcher().addCustomEventListener("bag_changed", record("first"));
    dispatcher().addCustomEventListener("bag_changed", record("second"));
    // Adding the same kind of callback again makes a separate listener: it is not merged with the
    // first, and its call comes in its own place at the end.
    dispatcher().addCustomEventListener("bag_changed", record("first"));
    dispatcher().addCustomEventListener("other", record("other"));
    dispatcher().dispatchCustomEvent("bag_changed");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));
    // An event without listeners is no error and leaves the log as it was.
    dispatcher().dispatchCustomEvent("nobody_listens");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Events, ListenerAddedDuringADispatchWaitsForTheNextEvent) {
    std::shared_ptr<EventListenerCustom> added;
    dispatcher().addCustomEventListener("e", [&](EventCustom*) {
        log.push_back("first");
        // The guard keeps the second dispatch from adding yet another listener. In the first
        // dispatch the new one is registered but skipped, so a listener that adds others cannot
        // extend the dispatch it is running in.
        if (!added) added = dispatcher().addCustomEventListener("e", [&](EventCustom*) { log.push_back("added"); });
    });
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
}

TEST_F(Events, ListenerRemovedDuringADispatchIsNotCalled) {
    std::shared_ptr<EventListenerCustom> victim;
    // The callback captures victim by reference, since it is assigned only after this listener was
    // added. The order matters: the remover has to be called first for the removal to happen
    // before the victim's turn.
    dispatcher().addCustomEventListener("e", [&](EventCustom*) {
        log.push_back("remover");
        dispatcher().removeEventListener(victim);
        // This drops the test's own reference in the middle of the dispatch, so the dispatcher
        // must not depend on callers to keep a removed listener alive.
        victim.reset();
    });
    victim = dispatcher().addCustomEventListener("e", [&](EventCustom*) { log.push_back("victim"); });
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
}

TEST_F(Events, UserDataAndNestedDispatch) {
    dispatcher().addCustomEventListener("outer", [&](EventCustom* e) {
        // User data is read by type, and asking for the wrong one gives null, as the inner
        // listener checks by asking for an int where a string was sent.
        const int* n = e->getUserDataAs<int>();
        ASSERT_NE(n, nullptr);
        log.push_back("outer " + std::to_string(*n));
        // The nested event runs to its end before this call returns, so "inner hello" lands
        // between the two outer entries. The payload is made a std::string because that is the
        // type the inner listener asks for.
        dispatcher().dispatchCustomEvent("inner", std::string("hello"));
        log.push_back("outer done");
    });
    dispatcher().addCustomEventListener("inner", [&](EventCustom* e) {
        EXPECT_EQ(e->getUserDataAs<int>(), nullptr);
        log.push_back("inner " + *e->getUserDataAs<std::string>());
    });
    dispatcher().dispatchCustomEvent("outer", 42);
    EXPECT_EQ(log, (std::vector<std::string>{"outer 42", "inner hello", "outer done"}));
}

// A listener bound to a node hears events only while the node is in the running scene. The test
// keeps the node alive through n, so the silence comes from leaving the scene and not from
// destruction. The global listener answers all three dispatches, which shows that the events were
// sent.
TEST_F(Events, NodeBoundCustomListenerFollowsItsNode) {
    auto n = add("window");
    auto l = EventListenerCustom::create("refresh", [&](EventCustom*) { log.push_back("refresh"); });
    dispatcher().addEventListenerWithSceneGraphPriority(l, n.get());
    dispatcher().addCustomEventListener("refresh", [&](EventCustom*) { log.push_back("global"); });
    dispatcher().dispatchCustomEvent("refresh");
    // Without cleanup the node may come back, so its listener merely goes quiet.
    n->removeFromParent(false);
    dispatcher().dispatchCustomEvent("refresh");
    scene->addChild(n);
    // With cleanup the listener is removed for good, which isRegistered() confirms below.
    n->removeFromParent(true);
    dispatcher().dispatchCustomEvent("refresh");
    EXPECT_EQ(log, (std::vector<std::string>{"refresh", "global", "global", "global"}));
    EXPECT_FALSE(l->isRegistered());
}

TEST_F(Events, RemovingByNameTypeAndEverything) {
    dispatcher().addCustomEventListener("a", [&](EventCustom*) { log.push_back("a"); });
    dispatcher().addCustomEventListener("b", [&](EventCustom*) { log.push_back("b"); });
    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode, EventKeyboard*) { log.push_back("key"); };
    dispatcher().addEventListenerWithFixedPriority(keys, 1);
    // Removal by name must leave listeners of other names alone, so "b" is still there for the
    // dispatch below.
    dispatcher().removeCustomEventListeners("a");
    EXPECT_FALSE(dispatcher().hasEventListener(EventListener::Type::Custom, "a"));
    EXPECT_TRUE(dispatcher().hasEventListener(EventListener::Type::Custom, "b"));
    dispatcher().removeEventListenersForType(EventListener::Type::Keyboard);
    // The key press comes after the keyboard listeners were removed, so "key" must not appear in
    // the log.
    backend.input().keyPressed(KeyCode::A);
    dispatcher().dispatchCustomEvent("a");
    dispatcher().dispatchCustomEvent("b");
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    dispatcher().removeAllEventListeners();
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(Events, KeyboardListenersGetCodesOfPressAndRelease) {
    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode k, EventKeyboard*) {
        log.push_back(std::string("down ") + std::string(keyCodeName(k)));
    };
    keys->onKeyReleased = [&](KeyCode k, EventKeyboard*) {
        log.push_back(std::string("up ") + std::string(keyCodeName(k)));
    };
    dispatcher().addEventListenerWithFixedPriority(keys, 1);
    backend.input().keyPressed(KeyCode::Escape);
    backend.input().keyReleased(KeyCode::Escape);
    // F12 and the keypad key are only pressed, and no release is made up for them.
    backend.input().keyPressed(KeyCode::F12);
    backend.input().keyPressed(KeyCode::Keypad7);
    EXPECT_EQ(log, (std::vector<std::string>{"down Escape", "up Escape", "down F12", "down Keypad7"}));
}

// Names must survive the trip to text and back, so that a key stored by name can be found again.
// An unknown name gives None.
TEST_F(Events, KeyCodeNamesRoundTrip) {
    for (KeyCode k :
         {KeyCode::A, KeyCode::Z, KeyCode::Digit0, KeyCode::Digit9, KeyCode::F1, KeyCode::F12, KeyCode::Left,
          KeyCode::Space, KeyCode::Enter, KeyCode::Back, KeyCode::KeypadEnter, KeyCode::KeypadPeriod}) {
        EXPECT_EQ(keyCodeFromName(keyCodeName(k)), k) << keyCodeName(k);
    }
    EXPECT_EQ(keyCodeFromName("NoSuchKey"), KeyCode::None);
}

TEST_F(Events, MouseListenersGetKindButtonPositionAndScroll) {
    auto mouse = EventListenerMouse::create();
    // Builds one callback per kind of event. The inner lambda copies kind because describe() has
    // returned by the time an event arrives. The casts to int keep the log free of decimals.
    auto describe = [&](const char* kind) {
        return [this, kind](EventMouse* e) {
            log.push_back(std::string(kind) + " " + std::to_string(int(e->getCursorX())) + "," +
                          std::to_string(int(e->getCursorY())) + " b" + std::to_string(int(e->getMouseButton())) +
                          " s" + std::to_string(int(e->getScrollY())));
        };
    };
    mouse->onMouseDown = describe("down");
    mouse->onMouseUp = describe("up");
    mouse->onMouseMove = describe("move");
    mouse->onMouseScroll = describe("scroll");
    dispatcher().addEventListenerWithFixedPriority(mouse, 1);
    // Touch emulation is switched off so that these calls act as mouse input alone.
    backend.input().setMouseEmulatesTouch(false);
    backend.input().mouseMove({1, 2});
    backend.input().mouseDown({3, 4}, MouseButton::Right);
    backend.input().mouseUp({3, 4}, MouseButton::Right);
    backend.input().mouseScroll({5, 6}, 0, -2);
    // Moving and scrolling involve no button and report -1, while the right button is 1. The sign
    // of the scroll amount is kept.
    EXPECT_EQ(log,
              (std::vector<std::string>{"move 1,2 b-1 s0", "down 3,4 b1 s0", "up 3,4 b1 s0", "scroll 5,6 b-1 s-2"}));
    // The scroll event moved the cursor too: (5, 6) was given only there.
    EXPECT_EQ(backend.input().getCursorLocation(), (Vec2{5, 6}));
}

TEST_F(Events, AppEventsArriveAsCustomEvents) {
    std::vector<AppEvent> seen;
    // One callback serves all three names, since the user data says which application event it
    // was. The order in seen is thus the order of the notifications.
    auto record = [&](EventCustom* e) { seen.push_back(*e->getUserDataAs<AppEvent>()); };
    dispatcher().addCustomEventListener(std::string(kEventAppBackground), record);
    dispatcher().addCustomEventListener(std::string(kEventAppForeground), record);
    dispatcher().addCustomEventListener(std::string(kEventAppExit), record);
    director().notifyAppEvent(AppEvent::Background);
    director().notifyAppEvent(AppEvent::Foreground);
    director().notifyAppEvent(AppEvent::Exit);
    EXPECT_EQ(seen, (std::vector<AppEvent>{AppEvent::Background, AppEvent::Foreground, AppEvent::Exit}));
}

TEST_F(Events, DisabledDispatcherDeliversNothing) {
    dispatcher().addCustomEventListener("e", [&](EventCustom*) { log.push_back("e"); });
    dispatcher().setEnabled(false);
    // Events sent while the dispatcher is disabled are lost and not queued: after enabling it
    // again, only the second dispatch reaches the listener.
    dispatcher().dispatchCustomEvent("e");
    dispatcher().setEnabled(true);
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
