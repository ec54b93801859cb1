/*
 * Exercises the engine event helpers and the function converter against a headless director.
 * Touch, mouse and key input enters through the backend's input object, while custom and app
 * events are sent through the director and its dispatcher. The handlers append short strings or
 * event codes to a vector, and comparing the whole vector checks which handlers ran, in what
 * order, and that nothing else did. Tests that loop over cases clear that state and remove their
 * nodes before the next case, since one director serves the whole loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/LFuncToCFunc.h"
#include "engine/input/EventDispatcher.h"
#include "native/system/SystemHelpers.h"
#include "tests/helpers/HelpersTest.h"

namespace {

using engineEventHelper::EventType;

// Collects what the handlers report in `log`, which starts empty for each test because GoogleTest
// builds a new fixture object every time. Handlers capture `this` to reach it, so they must not be
// called after the fixture is gone.
class EngineEvents : public helperstest::HelpersTest {
protected:
    // Sends one complete touch with id 1 through the backend: it begins at `p`, then moves and
    // ends one pixel further on both axes, so (10, 10) ends at (11, 11). The move differs from the
    // start, which gives moved handlers a real change to report.
    void tap(engine::Vec2 p = {10, 10}) {
        backend.input().touchBegan(1, p);
        backend.input().touchMoved(1, p + engine::Vec2{1, 1});
        backend.input().touchEnded(1, p + engine::Vec2{1, 1});
    }
    // A plain listener on `node` that claims every touch and logs its phases.
    void watch(engine::Node* node, const std::string& name) {
        auto l = engine::EventListenerTouchOneByOne::create();
        // `name` is captured by value because the listener outlives this call, and the string
        // passed in is often a temporary made from a literal.
        l->onTouchBegan = [this, name](engine::Touch*, engine::EventTouch*) {
            log.push_back(name + ":began");
            return true;
        };
        l->onTouchEnded = [this, name](engine::Touch*, engine::EventTouch*) { log.push_back(name + ":ended"); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }
    std::vector<std::string> log;
};

TEST_F(EngineEvents, ScriptHandlerForOneLaterPhaseAloneReceivesThatPhase) {
    struct Case {
        int phase;
        std::vector<std::string> expected;
    };
    // The expected text carries the numeric event code the handler received, so a handler wired to
    // the wrong phase fails by its number: a tap must yield "fn:2" for ended and nothing for began
    // or moved.
    const std::vector<Case> cases = {
        {EventType::EVENT_TOUCH_ENDED, {"fn:2"}},
        {EventType::EVENT_TOUCH_MOVED, {"fn:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        log.clear();
        auto node = add("map");
        // No began handler is registered on this node, yet the later phase is expected to arrive.
        // The test would fail if a script had to supply a began handler first.
        engineEventHelper::registerScriptHandler(
            node.get(),
            [this](engine::Touch*, engine::EventTouch* e) {
                log.push_back("fn:" + std::to_string(static_cast<int>(e->getEventCode())));
            },
            c.phase);
        tap();
        EXPECT_EQ(log, c.expected);
        // Takes this case's node, and the listener bound to it, out of the scene before the next
        // case taps the same point. Otherwise the old handler could add a second entry to the log.
        node->removeFromParent();
        step();
    }
}

TEST_F(EngineEvents, BeganHandlerDecidesTheClaimAndNothingMeansNoClaim) {
    struct Case {
        std::string name;
        engineEventHelper::TouchHandler fn;
        bool swallow;
        std::vector<std::string> expected;
    };
    // Builds a began handler that logs its call and then answers with a fixed result.
    // `std::nullopt` stands for a script function that returned nothing, which is a different
    // input from an explicit false although both cases expect the same log.
    auto logged = [this](std::optional<bool> result) {
        return engineEventHelper::TouchHandler([this, result](engine::Touch*, engine::EventTouch*) {
            log.push_back("top:began");
            return result;
        });
    };
    const std::vector<Case> cases = {
        // Returns nothing: not claimed, so even swallowing lets the touch through.
        {"nothing, swallow", logged(std::nullopt), true, {"top:began", "below:began", "below:ended"}},
        {"false, swallow", logged(false), true, {"top:began", "below:began", "below:ended"}},
        // Claimed and swallowed: the node below sees nothing of the touch.
        {"true, swallow", logged(true), true, {"top:began"}},
        // Claimed without swallow: both see it.
        {"true, no swallow", logged(true), false, {"top:began", "below:began", "below:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The two nodes differ in their last argument, 0 for `below` and 1 for `top`. The expected
        // logs rely on `top` being asked first, so changing these numbers changes what the test
        // means.
        auto below = add("below", -1, nullptr, 0);
        auto top = add("top", -1, nullptr, 1);
        watch(below.get(), "below");
        // `top` has a began handler alone, so its part of the log is at most "top:began". Whether
        // "below:began" and "below:ended" follow shows if the touch was passed on.
        engineEventHelper::registerScriptHandler(top.get(), c.fn, EventType::EVENT_TOUCH_BEGAN, c.swallow);
        tap();
        EXPECT_EQ(log, c.expected);
        top->removeFromParent();
        below->removeFromParent();
        step();
    }
}

TEST_F(EngineEvents, ScriptHandlerWithoutNodeOrWithAnUnknownPhaseRegistersNothing) {
    native::ScopedLogCapture capture;
    // The count is taken before both bad registrations and compared once after them, so a listener
    // left behind by either one makes the test fail.
    const auto before = director().getEventDispatcher().getListenerCount();
    engineEventHelper::registerScriptHandler(
        nullptr, engineEventHelper::TouchHandler([](auto*, auto*) { return std::optional<bool>(true); }),
        EventType::EVENT_TOUCH_BEGAN);
    auto node = add("n");
    // Phase 7 is the bad argument here. The node is valid, so the logged message must come from
    // the phase check and not from a missing node.
    engineEventHelper::registerScriptHandler(
        node.get(), [](engine::Touch*, engine::EventTouch*) {}, 7);
    EXPECT_EQ(director().getEventDispatcher().getListenerCount(), before);
    EXPECT_TRUE(capture.contains("unknown touch phase"));
}

TEST_F(EngineEvents, OneByOneListenerGivenOnlyBeganHasNoOtherHandlers) {
    auto layer = add("layer");
    // Both listeners sit on the same node and write to one log. This one supplies "began" and the
    // second supplies "moved" and "ended", so the final log also shows that the second still gets
    // the touch after the first has claimed it.
    auto only = engineEventHelper::listenTouchOneByOneEvent(layer.get(), [this](engine::Touch*, engine::EventTouch*) {
        log.push_back("began");
        return true;
    });
    ASSERT_NE(only, nullptr);
    // An omitted handler must stay an empty `std::function`, because the dispatcher can test that
    // before calling. A wrapper around an empty function would look callable and throw
    // `std::bad_function_call` when invoked.
    EXPECT_FALSE(static_cast<bool>(only->onTouchMoved));
    EXPECT_FALSE(static_cast<bool>(only->onTouchEnded));
    auto full = engineEventHelper::listenTouchOneByOneEvent(
        layer.get(), [](engine::Touch*, engine::EventTouch*) { return true; },
        [this](engine::Touch*, engine::EventTouch*) { log.push_back("moved"); },
        [this](engine::Touch*, engine::EventTouch*) { log.push_back("ended"); });
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(EngineEvents, AllAtOnceListenerCallsTheGivenPhases) {
    auto layer = add("layer");
    // Passing `{}` for the moved phase gives an empty function in the middle of the list. The tap
    // does move, so the log going from "began 1" straight to "ended" shows that the gap is skipped
    // without shifting the later handler.
    auto l = engineEventHelper::listenTouchAllAtOnceEvent(
        layer.get(),
        [this](const std::vector<engine::Touch*>& t, engine::EventTouch*) {
            log.push_back("began " + std::to_string(t.size()));
        },
        {}, [this](const std::vector<engine::Touch*>&, engine::EventTouch*) { log.push_back("ended"); });
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(static_cast<bool>(l->onTouchesMoved));
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"began 1", "ended"}));
}

TEST_F(EngineEvents, CustomListenerWithoutNodeLastsUntilRemovedWithNodeEndsWithIt) {
    int global = 0;
    int bound = 0;
    auto node = add("window");
    // Without a node nothing ends this listener by itself, so the returned handle is kept for the
    // removal below. The node-bound one needs no handle, as it goes with its node.
    auto g = engineEventHelper::listenCustomEvent("evt", [&](engine::EventCustom*) { ++global; });
    engineEventHelper::listenCustomEvent(
        "evt", [&](engine::EventCustom*) { ++bound; }, node.get());
    auto& d = director().getEventDispatcher();
    d.dispatchCustomEvent("evt");
    EXPECT_EQ(global, 1);
    EXPECT_EQ(bound, 1);

    node->removeFromParent();  // every window closed
    step();
    d.dispatchCustomEvent("evt");
    // The second dispatch raises `global` from 1 to 2 while `bound` stays at 1, so removing the
    // node ended its own listener and left the other one alone.
    EXPECT_EQ(global, 2);
    EXPECT_EQ(bound, 1);

    engineEventHelper::removeEventListener(g);
    d.dispatchCustomEvent("evt");
    EXPECT_EQ(global, 2);
    // Removing a null listener must be accepted, which lets callers clean up without checking
    // whether they ever registered.
    engineEventHelper::removeEventListener(nullptr);
}

TEST_F(EngineEvents, NodeBoundListenersRunBeforeFixedPriorityOnes) {
    auto node = add("n");
    // The listener without a node is registered first on purpose. The expected order "node",
    // "global" is the reverse of registration, so it can come from priority alone.
    engineEventHelper::listenCustomEvent("order", [&](engine::EventCustom*) { log.push_back("global"); });
    engineEventHelper::listenCustomEvent(
        "order", [&](engine::EventCustom*) { log.push_back("node"); }, node.get());
    director().getEventDispatcher().dispatchCustomEvent("order");
    EXPECT_EQ(log, (std::vector<std::string>{"node", "global"}));
}

TEST_F(EngineEvents, MouseAndKeyboardListenersCallForTheirKindOnly) {
    // Emulation is switched off so that the mouse calls below reach the mouse listener without
    // also producing touches.
    backend.input().setMouseEmulatesTouch(false);
    std::vector<std::string> seen;
    auto down = engineEventHelper::listenMouseEvent(
        engine::EventMouse::MouseEventType::Down,
        [&](engine::EventMouse* e) { seen.push_back("down " + std::to_string(static_cast<int>(e->getCursorX()))); });
    auto pressed = engineEventHelper::listenKeyboardEvent(
        engineEventHelper::KeyEvent::Pressed,
        [&](engine::KeyCode k, engine::EventKeyboard*) { seen.push_back(k == engine::KeyCode::W ? "W" : "?"); });
    backend.input().mouseDown({30, 40}, engine::MouseButton::Left);
    backend.input().mouseUp({30, 40}, engine::MouseButton::Left);
    backend.input().keyPressed(engine::KeyCode::W);
    backend.input().keyReleased(engine::KeyCode::W);
    // Four inputs were sent and two entries are expected: the mouse up and the key release must
    // not reach listeners registered for down and pressed. "down 30" also checks that the cursor's
    // x comes through.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 30", "W"}));
    engineEventHelper::removeEventListener(down);
    engineEventHelper::removeEventListener(pressed);
    backend.input().mouseDown({30, 40}, engine::MouseButton::Left);
    backend.input().keyPressed(engine::KeyCode::W);
    // The vector is not cleared, so a size still at 2 after another press of each kind shows that
    // both listeners are gone.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EngineEvents, AppEventsArriveAsNativeApplicationEventCodes) {
    std::vector<AppDelegateEvents> seen;
    engineEventHelper::listenAppEvents([&](AppDelegateEvents e, int code, const std::string& message) {
        seen.push_back(e);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(message.empty());
    });
    director().notifyAppEvent(engine::AppEvent::Background);
    director().notifyAppEvent(engine::AppEvent::Foreground);
    director().notifyAppEvent(engine::AppEvent::Exit);
    // The order of the codes matches the order of the notifications, so this checks the mapping of
    // each event and that none is sent twice.
    EXPECT_EQ(seen, (std::vector<AppDelegateEvents>{AppDelegateEvents::eApplicationDidEnterBackground,
                                                    AppDelegateEvents::eApplicationWillEnterForeground,
                                                    AppDelegateEvents::eApplicationExitEnd}));
}

TEST_F(EngineEvents, UserDataReadsAsAStringKeyedTable) {
    using Table = engineEventHelper::UserDataTable;
    struct Case {
        std::string name;
        std::any data;
        Table expected;
        bool logged;
    };
    // JSON values become strings: 1 turns into "1", true into "true", and a nested object into its
    // compact text, while a null entry is left out. Input that cannot be read as a table gives an
    // empty one and a log entry. An event without data gives an empty table too, but silently,
    // because that is an ordinary case.
    const std::vector<Case> cases = {
        {"table", Table{{"event", "login"}, {"result", "0"}}, Table{{"event", "login"}, {"result", "0"}}, false},
        {"json text", std::string(R"({"event":"login","result":1,"ok":true,"none":null,"extra":{"a":[1]}})"),
         Table{{"event", "login"}, {"result", "1"}, {"ok", "true"}, {"extra", R"({"a":[1]})"}}, false},
        {"malformed text", std::string("{\"event\":"), Table{}, true},
        {"json array", std::string("[1,2]"), Table{}, true},
        {"other type", 42, Table{}, true},
        {"no data", std::any{}, Table{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        native::ScopedLogCapture capture;
        engine::EventCustom event("_Login_Event_", c.data);
        EXPECT_EQ(engineEventHelper::eventCustomUserDataAsTable(&event), c.expected);
        EXPECT_EQ(capture.contains("eventCustomUserDataAsTable"), c.logged);
    }
    // A null event is accepted as well and gives an empty table.
    EXPECT_TRUE(engineEventHelper::eventCustomUserDataAsTable(nullptr).empty());
}

TEST(LFuncToCFuncTest, ConvertHoldsTheFunctionAndMakesANewObjectEachTime) {
    std::vector<std::string> calls;
    auto fn = [&calls](int code, const std::string& text) { calls.push_back(std::to_string(code) + text); };
    auto a = LFuncToCFunc::convert(fn);
    auto b = LFuncToCFunc::convert(fn);
    // The signature is deduced from the lambda, including the const reference. Checking the exact
    // type at compile time catches a deduction that would still compile but copy the string.
    static_assert(std::is_same_v<decltype(a), std::function<void(int, const std::string&)>>);
    a(1, "x");
    b(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"1x", "2y"}));
    // `target` returns the address of the callable stored inside each `std::function`. Different
    // addresses mean that each conversion holds its own copy of `fn`, even though both came from
    // the same object.
    EXPECT_NE(a.target<decltype(fn)>(), b.target<decltype(fn)>());

    // Naming the signature overrides deduction: the result takes an int although the lambda takes
    // a long, and the argument 3 is widened on the way in.
    auto typed = LFuncToCFunc::convert<void(int)>([&calls](long v) { calls.push_back("v" + std::to_string(v)); });
    typed(3);
    EXPECT_EQ(calls.back(), "v3");
}

}  // namespace
