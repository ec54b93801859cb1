// The developer console's widget commands over its real loopback socket: the
// windows shown, topmost first; a window's visible widgets with their boxes
// in pixels of the client window, their texts, colours and font sizes; a tap
// through the hit test that a covering window takes and that an uncovered
// widget answers with its own effect; and each refusal.
#include <gtest/gtest.h>

#ifndef NDEBUG

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "native/console/DevConsole.h"
#include "tests/state/ConsoleClient.h"
#include "tests/state/StateTest.h"

namespace {

using statetest::ConsoleClient;
using statetest::StateTest;

class ConsoleWidgets : public StateTest {
protected:
    // Start-up to the login screen with the console on a free port, then
    // every window closed: the tests open what they look at.
    void SetUp() override {
        StateTest::SetUp();
        useAppConfig(R"("dbg_port": "0")");
        bootToLogin();
        ASSERT_NE(application::console(), nullptr);
        client = std::make_unique<ConsoleClient>(application::console()->port());
        ui().closeAllWindow();
        step(1);
    }
    void TearDown() override {
        client.reset();
        engine::Director::instance().setTimeScale(1.0f);
        engine::Director::instance().setFrameSize({1136, 640});
        StateTest::TearDown();
    }

    std::string ask(const std::string& line) {
        client->send(line + "\n");
        const std::string answer = client->answer();
        EXPECT_EQ(client->arrived(1), "") << "one line only";
        return answer;
    }
    // The answer of `widgets <window>`, parsed; the entry of the named widget.
    nlohmann::json widgets(const std::string& window) {
        const std::string line = ask("widgets " + window);
        auto list = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(list.is_array()) << line;
        return list.is_array() ? list : nlohmann::json::array();
    }
    static nlohmann::json entryOf(const nlohmann::json& list, const std::string& name) {
        for (const auto& entry : list) {
            if (entry.value("name", "") == name) return entry;
        }
        ADD_FAILURE() << "no widget " << name << " in " << list.dump();
        return nlohmann::json::object();
    }
    template <typename T>
    T& widgetOf(const std::string& window, const std::string& name) {
        const engine::NodePtr& frame = ui().find_window(window)->windowView;
        auto found = std::dynamic_pointer_cast<T>(frame->getName() == name ? frame : frame->findByName(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    std::unique_ptr<ConsoleClient> client;
};

TEST_F(ConsoleWidgets, ShownNamesTheShownWindowsTopmostFirst) {
    EXPECT_EQ(ask("shown"), "no window is shown");
    ask("open pauseWin");
    EXPECT_EQ(ask("shown"), "pauseWin");
    // A dialog lies above the windows whenever it opened.
    ask("open confirmWin 卖掉吗？");
    ask("open normalDialog 你好");
    EXPECT_EQ(ask("shown"), "confirmWin normalDialog pauseWin");
    ui().hideWindow("confirmWin");
    EXPECT_EQ(ask("shown"), "normalDialog pauseWin") << "a hidden window is not shown";
    ui().setWindowVisible(false);
    EXPECT_EQ(ask("shown"), "no window is shown");
    ui().setWindowVisible(true);
    ask("close normalDialog");
    EXPECT_EQ(ask("shown"), "pauseWin");
}

// On a window twice the design size (2272 x 1280 pixels for 1136 x 640
// points) every box and font size doubles and y counts down from the top.
// The pause prompt's layout: a 460 x 260 panel in the middle of the screen,
// the title "游戏暂停" (26 points, #32373b), the buttons 继续 and 退出 (160 x 56,
// captions of 22 points in #3a2408) centred at (120, 50) and (340, 50) of
// the panel.
TEST_F(ConsoleWidgets, WidgetsListsTheVisibleWidgetsInWindowPixels) {
    engine::Director::instance().setFrameSize({2272, 1280});
    ask("open pauseWin");
    nlohmann::json list = widgets("pauseWin");
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], nlohmann::json::parse(R"({"kind": "Layout", "name": "windowFrame", "x": 0, "y": 0,
        "w": 2272, "h": 1280, "text": null, "color": null, "size": null})"))
        << "the window's frame first, over the whole client window";
    EXPECT_EQ(entryOf(list, "Button_cancel"), nlohmann::json::parse(R"({"kind": "Button", "name": "Button_cancel",
        "x": 756, "y": 744, "w": 320, "h": 112, "text": "继续", "color": "#3a2408", "size": 44})"));
    EXPECT_EQ(entryOf(list, "Button_confirm").value("x", 0), 1196);
    const nlohmann::json title = entryOf(list, "Text_title");
    EXPECT_EQ(title.value("kind", ""), "Text");
    EXPECT_EQ(title.value("text", ""), "游戏暂停");
    EXPECT_EQ(title.value("color", ""), "#32373b");
    EXPECT_EQ(title.value("size", 0.0), 52.0);
    EXPECT_EQ(entryOf(list, "Image_bg"), nlohmann::json::parse(R"({"kind": "Layout", "name": "Image_bg",
        "x": 676, "y": 380, "w": 920, "h": 520, "text": null, "color": null, "size": null})"));

    // Drawing order: a parent before its children, siblings as they are drawn.
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry.value("name", ""));
    const auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("Image_bg"), at("Text_title"));
    EXPECT_LT(at("Text_title"), at("Button_cancel"));
    EXPECT_LT(at("Button_cancel"), at("Button_confirm"));

    // What is hidden is not listed, nor anything below it; a tint shows in
    // the colour as drawn.
    widgetOf<engine::Text>("pauseWin", "Text_content").setVisible(false);
    widgetOf<engine::Node>("pauseWin", "Image_bg").setColor({255, 0, 0});
    list = widgets("pauseWin");
    for (const auto& entry : list) EXPECT_NE(entry.value("name", ""), "Text_content");
    EXPECT_EQ(entryOf(list, "Text_title").value("color", ""), "#320000");
    widgetOf<engine::Node>("pauseWin", "Image_bg").setVisible(false);
    EXPECT_EQ(ask("widgets pauseWin"), R"([{"kind":"Layout","name":"windowFrame","x":0,"y":0,"w":2272,"h":1280,)"
                                       R"("text":null,"color":null,"size":null},{"kind":"Layout","name":"root",)"
                                       R"("x":0,"y":0,"w":2272,"h":1280,"text":null,"color":null,"size":null},)"
                                       R"({"kind":"Layout","name":"Panel_shade","x":0,"y":0,"w":2272,"h":1280,)"
                                       R"("text":null,"color":null,"size":null}])");
}

// The confirmation dialog (480 x 280 points in the middle, its cancel button
// at (130, 50) of it) covers the pause prompt: a tap aimed at the prompt's
// title reaches the dialog's panel, one aimed at the prompt's cancel button
// reaches the dialog's cancel button, which closes the dialog, and the
// prompt stays. Then the prompt's button is reached: it closes the prompt,
// which gives the game its time back.
TEST_F(ConsoleWidgets, ATapReachesWhatAFingerWouldAndHasItsEffect) {
    ask("open pauseWin");
    ask("open confirmWin 卖掉吗？");
    ASSERT_EQ(engine::Director::instance().getTimeScale(), 0.0f);
    // The title's centre: (568, 418) points, 222 from the top.
    EXPECT_EQ(ask("tap pauseWin Text_title"), "tapped 568,222: hit root in confirmWin");
    EXPECT_EQ(ask("shown"), "confirmWin pauseWin");
    // The cancel button's centre: (458, 240) points, 400 from the top.
    EXPECT_EQ(ask("tap pauseWin Button_cancel"), "tapped 458,400: hit cancelBtn in confirmWin");
    step(1);
    EXPECT_EQ(ui().find_window("confirmWin"), nullptr) << "the dialog's cancel closes it";
    EXPECT_EQ(ask("shown"), "pauseWin");
    EXPECT_EQ(engine::Director::instance().getTimeScale(), 0.0f) << "the prompt was not reached";

    // The same button by its pixel, as for what no window names.
    EXPECT_EQ(ask("tap 458 400"), "tapped 458,400: hit Button_cancel in pauseWin");
    step(1);
    EXPECT_EQ(ui().find_window("pauseWin"), nullptr);
    EXPECT_EQ(engine::Director::instance().getTimeScale(), 1.0f);
    EXPECT_EQ(ask("shown"), "no window is shown");
}

// What took a tap is named wherever it lies: nothing (no listener claims
// the point), several widgets when one lets the touch through, a node on the
// UI root outside the windows, a listener of no node.
TEST_F(ConsoleWidgets, WhatTookATapIsNamedWhereverItLies) {
    ask("open pauseWin");
    auto& frame = widgetOf<engine::Widget>("pauseWin", "windowFrame");
    auto& cancel = widgetOf<engine::Button>("pauseWin", "Button_cancel");
    for (const char* name : {"windowFrame", "root", "Panel_shade", "Image_bg", "Button_cancel"}) {
        widgetOf<engine::Widget>("pauseWin", name).setTouchEnabled(false);
    }
    EXPECT_EQ(ask("tap pauseWin Button_cancel"), "tapped 458,400: hit nothing");

    auto overlay = engine::Layout::create();
    overlay->setContentSize({1136, 640});
    overlay->setTouchEnabled(true);
    ui().get_ui_root()->addChild(overlay, 999);
    EXPECT_EQ(ask("tap pauseWin Button_cancel"), "tapped 458,400: hit <Layout> outside the windows");
    overlay->setName("overlay");
    overlay->setSwallowTouches(false);
    EXPECT_EQ(ask("tap pauseWin Button_cancel"), "tapped 458,400: hit overlay outside the windows");
    overlay->removeFromParent();

    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    auto first = engine::EventListenerTouchOneByOne::create();
    first->onTouchBegan = [](engine::Touch*, engine::EventTouch*) { return true; };
    dispatcher.addEventListenerWithFixedPriority(first, -1);
    cancel.setTouchEnabled(true);
    cancel.setSwallowTouches(false);
    frame.setTouchEnabled(true);
    EXPECT_EQ(ask("tap pauseWin Button_cancel"),
              "tapped 458,400: hit a listener of no node, then Button_cancel in pauseWin, then windowFrame in pauseWin");
    dispatcher.removeEventListener(first);
    step(1);
    EXPECT_EQ(ui().find_window("pauseWin"), nullptr) << "the button had the tap's end";
}

// A widget a clipping layout cuts (an input wider than its frame) is tapped
// in the part the clip leaves visible: the finger reaches it there.
TEST_F(ConsoleWidgets, ATapAimsAtThePartOfAWidgetItsClipLeavesVisible) {
    ask("open pauseWin");
    auto& root = widgetOf<engine::Widget>("pauseWin", "root");
    auto frame = engine::Layout::create();
    frame->setName("inputFrame");
    frame->setContentSize({200, 40});
    frame->setPosition({100, 100});
    frame->setClippingEnabled(true);
    auto field = engine::Layout::create();
    field->setName("wideField");
    field->setContentSize({1000, 40});
    field->setTouchEnabled(true);
    frame->addChild(field);
    root.addChild(frame, 100);
    const std::string answer = ask("tap pauseWin wideField");
    EXPECT_NE(answer.find("hit wideField in pauseWin"), std::string::npos) << answer;
}

// The account dialog driven by name as a player types: a tap gives its field
// the focus, the text goes in, Backspace takes the last letter back, and the
// keys reach the keyboard listeners, pressed and released.
TEST_F(ConsoleWidgets, TypedTextGoesToTheTappedFieldAndKeysToTheWindows) {
    ask("open enterWin");
    EXPECT_EQ(ask("type hero"), "refused: no text field has the focus (tap one first)");
    EXPECT_EQ(ask("tap enterWin textfeld_Account").rfind("tapped ", 0), 0u);
    EXPECT_EQ(ask("type hero12"), "typed into textfeld_Account: hero12");
    EXPECT_EQ(ask("key Backspace"), "pressed Backspace");
    EXPECT_EQ(entryOf(widgets("enterWin"), "textfeld_Account").value("text", ""), "hero1");

    std::vector<std::string> heard;
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [&](engine::KeyCode key, engine::EventKeyboard*) {
        heard.push_back("down " + std::string(engine::keyCodeName(key)));
    };
    keys->onKeyReleased = [&](engine::KeyCode key, engine::EventKeyboard*) {
        heard.push_back("up " + std::string(engine::keyCodeName(key)));
    };
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(keys, -1);
    EXPECT_EQ(ask("key Escape"), "pressed Escape");
    dispatcher.removeEventListener(keys);
    EXPECT_EQ(heard, (std::vector<std::string>{"down Escape", "up Escape"}));
}

// Two commands may run before a frame is drawn (both in one poll): a tap by
// name right after the chat window opened finds its tab where the frame will
// draw it, and the tap reaches that tab, not the last one of the column.
TEST_F(ConsoleWidgets, ATabTappedByNameAtOnceAfterItsWindowOpenedIsTheOneHit) {
    ask("open chatWin");
    ASSERT_NE(ui().find_window("chatWin"), nullptr);
    const std::string answer = ask("tap chatWin 世界");
    EXPECT_NE(answer.find("hit 世界 in chatWin"), std::string::npos) << answer;
    const auto listed = widgets("chatWin");
    EXPECT_NE(entryOf(listed, "世界").value("y", 0), entryOf(listed, "黑名单").value("y", 0))
        << "the tabs are listed where they are drawn, one below the other";
}

TEST_F(ConsoleWidgets, EachRefusalIsOneLine) {
    ask("open pauseWin");
    ask("open confirmWin 卖掉吗？");
    ui().hideWindow("confirmWin");
    widgetOf<engine::Text>("pauseWin", "Text_content").setVisible(false);
    widgetOf<engine::Text>("pauseWin", "Text_title").setPosition({5000, 5000});
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"widgets", "usage: widgets <window>"},
        {"widgets pauseWin more", "usage: widgets <window>"},
        {"widgets noSuchWin", "refused: no window is registered as noSuchWin"},
        {"widgets bagWin", "refused: bagWin is not open"},
        {"widgets confirmWin", "refused: confirmWin is open but hidden"},
        {"tap", "usage: tap <window> <widget>"},
        {"tap pauseWin", "usage: tap <window> <widget>"},
        {"tap pauseWin Button_cancel twice", "usage: tap <window> <widget>"},
        {"tap noSuchWin Button_cancel", "refused: no window is registered as noSuchWin"},
        {"tap bagWin closeBtn", "refused: bagWin is not open"},
        {"tap confirmWin cancelBtn", "refused: confirmWin is open but hidden"},
        {"tap pauseWin noSuchWidget", "refused: pauseWin has no widget named noSuchWidget"},
        {"tap pauseWin Text_content", "refused: Text_content of pauseWin is not visible"},
        {"tap pauseWin Text_title",
         "refused: the centre of Text_title of pauseWin lies outside the client window (5338,-4550)"},
        {"tap 1136 10", "refused: 1136,10 lies outside the client window"},
        {"tap 10 -1", "refused: 10,-1 lies outside the client window"},
        {"type", "usage: type <text>"},
        {"type abc", "refused: no text field has the focus (tap one first)"},
        {"key", "usage: key <name>"},
        {"key Enter Enter", "usage: key <name>"},
        {"key Hyper", "refused: no key is named Hyper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ask(c.line), c.answer);
    }
    EXPECT_NE(ui().find_window("pauseWin"), nullptr) << "no refusal tapped anything";
    EXPECT_EQ(engine::Director::instance().getTimeScale(), 0.0f);
}

}  // namespace

#endif  // NDEBUG
