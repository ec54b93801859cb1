/*
 * Drives the running game's widgets from the developer console, in builds without NDEBUG only. A
 * handler splits its text into words, checks them and returns one string: a result, a usage line
 * or a refusal. The commands that work on places first run the pending layout passes, then resolve
 * a window through UIManager or a pixel through the Director, and only then read boxes or send a
 * touch. Input goes through the engine's own dispatcher, so it meets the same listeners as a
 * player's. Nothing is kept here between commands.
 */
#include "application/WidgetCommands.h"

#ifndef NDEBUG

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "application/ConsoleDetail.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/backend/Backend.h"
#include "engine/base/Types.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace {

using consoledetail::refused;
using consoledetail::splitWord;

// The widget's kind as layouts name it; the most derived kind first.
std::string_view kindOf(const engine::Node& node) {
    using namespace engine;
    // A dynamic_cast also succeeds for a derived class, so the first match wins: with the Widget
    // test moved to the top, a Button would be answered as "Widget". A new kind has to be placed
    // above each of its bases.
    if (dynamic_cast<const EditBox*>(&node)) return "EditBox";
    if (dynamic_cast<const TextField*>(&node)) return "TextField";
    if (dynamic_cast<const PageView*>(&node)) return "PageView";
    if (dynamic_cast<const ListView*>(&node)) return "ListView";
    if (dynamic_cast<const TableView*>(&node)) return "TableView";
    if (dynamic_cast<const ScrollView*>(&node)) return "ScrollView";
    if (dynamic_cast<const Layout*>(&node)) return "Layout";
    if (dynamic_cast<const Button*>(&node)) return "Button";
    if (dynamic_cast<const CheckBox*>(&node)) return "CheckBox";
    if (dynamic_cast<const RadioButton*>(&node)) return "RadioButton";
    if (dynamic_cast<const RadioButtonGroup*>(&node)) return "RadioButtonGroup";
    if (dynamic_cast<const ImageView*>(&node)) return "ImageView";
    if (dynamic_cast<const Text*>(&node)) return "Text";
    if (dynamic_cast<const TextAtlas*>(&node)) return "TextAtlas";
    if (dynamic_cast<const LoadingBar*>(&node)) return "LoadingBar";
    if (dynamic_cast<const Slider*>(&node)) return "Slider";
    if (dynamic_cast<const RichText*>(&node)) return "RichText";
    if (dynamic_cast<const Widget*>(&node)) return "Widget";
    // Reached for plain nodes too: takerName passes whatever node took a touch, not only widgets.
    return "Node";
}

// The layout passes that the next frame runs before it draws, run now over
// the running scene. Two commands can come in one poll, before any frame is
// drawn: a window the first one opened still has its lists' rows piled where
// they were added (one over another), not where the player will see them, so
// a widget found by name and the hit test at its centre would disagree.
void layOutPending(engine::Node& node) {
    // Ends the descent for the whole subtree, so a dirty layout below a hidden node is left for a
    // later pass.
    if (!node.isVisible()) return;
    // The node's own pass runs before the children are read, so the walk below goes over the
    // children as that pass left them.
    if (auto* layout = dynamic_cast<engine::Layout*>(&node); layout && layout->isLayoutDirty()) {
        layout->forceDoLayout();
    }
    // A copy: a pass may add or remove children.
    const std::vector<engine::NodePtr> children = node.getChildren();
    // The copied pointers share ownership, so a child that a sibling's pass removes stays alive
    // until the loop ends. A child added to this node during the loop is not visited in this call.
    for (const engine::NodePtr& child : children) layOutPending(*child);
}

void layOutPending() {
    // Without a running scene this does nothing, and the commands go on to their own checks.
    if (const auto& scene = engine::Director::instance().getRunningScene()) layOutPending(*scene);
}

// The open window's frame on the UI root, or the refusal.
struct Shown {
    // The shared pointer keeps the window object alive while a command reads it. A null window
    // comes with a refusal and a set window with an empty one, so callers test the window alone.
    std::shared_ptr<GUIWindow> window;
    std::string refusal;
};
// Asks in a fixed order whether the name is registered, open and visible, so the refusal names the
// first condition that fails. A window returned from here has a non-null windowView, which
// visibleWidgets and tap dereference without asking again.
Shown shownWindow(const std::string& name) {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(name)) return {nullptr, refused(fmt::format("no window is registered as {}", name))};
    auto window = ui.find_window(name);
    if (!window || !window->windowView) return {nullptr, refused(fmt::format("{} is not open", name))};
    if (!ui.findVisibleView(name)) return {nullptr, refused(fmt::format("{} is open but hidden", name))};
    return {window, {}};
}

// The visible widgets below `node` (itself included) in drawing order: the
// children below it, the node, the children above it, as nodes are visited.
void collectVisible(engine::Node& node, std::vector<engine::Widget*>& out) {
    // Leaving here drops the node with all that is below it; that is how a widget under a hidden
    // parent stays out of the list.
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // The loop stops at the first child whose order is not negative, which counts on children
    // being kept in ascending order. With orders -2, -1, 0 and 3 it takes two children, the node
    // itself comes third, and the last loop takes the other two.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectVisible(*children[i], out);
    // A node that is no widget is not listed, but its children are still walked.
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) out.push_back(widget);
    for (; i < children.size(); ++i) collectVisible(*children[i], out);
}

// The pointers are borrowed from the node tree. They have to be used before anything is laid out
// or dispatched, since either may remove nodes.
std::vector<engine::Widget*> visibleWidgets(const GUIWindow& window) {
    std::vector<engine::Widget*> widgets;
    collectVisible(*window.windowView, widgets);
    return widgets;
}

// A point of the design space in pixels of the client window.
engine::Vec2 inWindow(engine::Vec2 design) {
    return engine::Director::instance().convertDesignToFrame(design);
}

bool insideFrame(engine::Vec2 pixel) {
    const engine::Size frame = engine::Director::instance().getFrameSize();
    // Half open on the far sides: in a frame 800 wide, x 799 is inside and x 800 is not.
    return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x < frame.width && pixel.y < frame.height;
}

// A word that is a whole number of pixels, as `tap <x> <y>` takes.
std::optional<long> pixelOf(const std::string& word) {
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word: "120" gives 120 and "-5" gives -5, which insideFrame
    // turns down later, while "12px" and an empty word give nothing. tap relies on this to tell a
    // pixel from a name.
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

struct Box {
    long x = 0, y = 0, w = 0, h = 0;
};

// The widget's box in pixels of the client window (origin top-left, y down).
Box windowBox(const engine::Widget& widget) {
    const engine::Rect r = widget.getWorldBoundingBox();
    // Design space counts y upwards, so the rectangle's greatest y is its top edge and becomes the
    // smaller pixel y.
    const engine::Vec2 topLeft = inWindow({r.getMinX(), r.getMaxY()});
    const engine::Vec2 bottomRight = inWindow({r.getMaxX(), r.getMinY()});
    const long left = std::lround(topLeft.x), top = std::lround(topLeft.y);
    // Width and height are differences of rounded edges, not rounded lengths, so two widgets that
    // share an edge also meet in the same pixel. Edges at 10.4 and 20.6 give x 10 and w 11, where
    // the length 10.2 alone would round to 10.
    return {left, top, std::lround(bottomRight.x) - left, std::lround(bottomRight.y) - top};
}

// What captionOf could read from a widget. Colour and size stay empty where the class gives none,
// and describe turns an empty one into null.
struct Caption {
    std::string text;
    std::optional<engine::Color3B> color;
    std::optional<float> size;  // in design points, before the node's and the window's scale
};

engine::Color3B tinted(engine::Color3B color, engine::Color3B tint) {
    return {engine::multiplyChannel(color.r, tint.r), engine::multiplyChannel(color.g, tint.g),
            engine::multiplyChannel(color.b, tint.b)};
}
// Drops the alpha, for which the answer's "#rrggbb" has no place.
engine::Color3B rgb(engine::Color4B c) {
    return {c.r, c.g, c.b};
}

// The text a widget shows with its colour as drawn and its font size.
std::optional<Caption> captionOf(const engine::Widget& widget) {
    // This tint is multiplied into the text's own colour, so the answer follows what is drawn and
    // not only the colour that was set on the text.
    const engine::Color3B tint = widget.getDisplayedColor();
    if (const auto* text = dynamic_cast<const engine::Text*>(&widget)) {
        return Caption{text->getString(), tinted(rgb(text->getTextColor()), tint), text->getFontSize()};
    }
    if (const auto* field = dynamic_cast<const engine::TextField*>(&widget)) {
        return Caption{field->getString(), tinted(rgb(field->getTextColor()), tint), field->getFontSize()};
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(&widget)) {
        // A button without a title counts as having no caption, so its text, colour and size all
        // become null. An empty Text or TextField differs: it answers an empty string along with
        // its colour and size.
        if (button->getTitleText().empty()) return std::nullopt;
        return Caption{button->getTitleText(), tinted(button->getTitleColor(), tint), button->getTitleFontSize()};
    }
    if (const auto* atlas = dynamic_cast<const engine::TextAtlas*>(&widget)) {
        // Only the string is taken from an atlas; its colour and size are answered as null.
        return Caption{atlas->getString(), std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

// A font size in pixels of the client window: through the node's own scale
// on the screen's vertical and the director's fit.
double fontPixels(const engine::Widget& widget, float size) {
    // Sends an upright vector of length 1 through the node's world transform. The length that
    // comes out is the vertical scale of the node with its ancestors, and taking it with hypot
    // keeps it right for a rotated node.
    const engine::Vec2 up = widget.getNodeToWorldTransform().applyVector({0.0f, 1.0f});
    // Size 24 under a node scale of 0.5 and a director scale of 1.5 gives 24 * 0.5 * 1.5 = 18
    // pixels.
    const double pixels = size * std::hypot(up.x, up.y) * engine::Director::instance().getScaleY();
    // Keeps one decimal: 17.96 becomes 179.6, rounds to 180 and is answered as 18.0.
    return std::round(pixels * 10.0) / 10.0;
}

// The ordered JSON type writes the keys in the order they are set here, so moving these lines
// changes the answer's layout.
nlohmann::ordered_json describe(const engine::Widget& widget) {
    const Box box = windowBox(widget);
    nlohmann::ordered_json entry;
    entry["kind"] = std::string(kindOf(widget));
    entry["name"] = widget.getName();
    entry["x"] = box.x;
    entry["y"] = box.y;
    entry["w"] = box.w;
    entry["h"] = box.h;
    const auto caption = captionOf(widget);
    // The three caption keys are written for every widget, with null where there is nothing, so a
    // reader need not test for a missing key.
    entry["text"] = caption ? nlohmann::ordered_json(caption->text) : nullptr;
    // Two padded hex digits for each channel: 255, 128, 0 is written as "#ff8000".
    entry["color"] = caption && caption->color
                         ? nlohmann::ordered_json(fmt::format("#{:02x}{:02x}{:02x}", caption->color->r,
                                                              caption->color->g, caption->color->b))
                         : nullptr;
    entry["size"] = caption && caption->size ? nlohmann::ordered_json(fontPixels(widget, *caption->size)) : nullptr;
    return entry;
}

// "<name> in <window>" for what took a tap.
std::string takerName(const engine::NodePtr& node,
                      const std::unordered_map<const engine::Node*, std::string>& windowOfFrame) {
    // Null is an expected input: drag passes an empty pointer for a listener that has no scene
    // node.
    if (!node) return "a listener of no node";
    std::string name = node->getName().empty() ? fmt::format("<{}>", kindOf(*node)) : node->getName();
    // Climbs from the node itself towards the root and stops at the first window frame. A touch on
    // the frame is therefore found at once, and a frame inside another one is credited to the
    // inner window.
    for (const engine::Node* at = node.get(); at != nullptr; at = at->getParent()) {
        const auto it = windowOfFrame.find(at);
        if (it != windowOfFrame.end()) return name + " in " + it->second;
    }
    return name + " outside the windows";
}

}  // namespace

// The five handlers return their answer within the call, so they are plain commands; one that has
// to wait for a frame is added as a deferred command, as `shot` is.
void WidgetCommands::addTo(native::DevConsole& console) {
    console.addCommand("widgets", "widgets <window>: the window's visible widgets as JSON, in window pixels",
                       &WidgetCommands::widgets);
    console.addCommand("tap", "tap <window> <widget> | tap <x> <y>: taps the widget's centre (or that pixel) as a finger would",
                       &WidgetCommands::tap);
    console.addCommand("drag", "drag <x1> <y1> <x2> <y2>: a finger moved from the first pixel to the second (scrolls a list)",
                       &WidgetCommands::drag);
    console.addCommand("type", "type <text>: types the text into the text field that has the focus",
                       &WidgetCommands::type);
    console.addCommand("key", "key <name>: presses and releases a key (Enter, Escape, M, W ...)",
                       &WidgetCommands::key);
}

std::string WidgetCommands::widgets(const std::string& text) {
    const auto [name, rest] = splitWord(text);
    if (name.empty() || !rest.empty()) return "usage: widgets <window>";
    // Has to run before the widgets are collected: a pass may remove children, and the raw
    // pointers in the list would then point at nothing.
    layOutPending();
    const Shown shown = shownWindow(name);
    if (!shown.window) return shown.refusal;
    // Made an array from the start, so a window without visible widgets answers "[]"; a default
    // JSON value would be written as "null".
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const engine::Widget* widget : visibleWidgets(*shown.window)) list.push_back(describe(*widget));
    // A text that is not UTF-8 is shown with replacement characters, never refused.
    return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {
// Declared ahead because tap calls both before their definitions. The unnamed namespace opened
// again further down is the same one, so these are the same functions.
std::string tapAtPixel(long px, long py);
std::string tapAndName(engine::Vec2 at, long px, long py);
}  // namespace

std::string WidgetCommands::tap(const std::string& text) {
    const auto [windowName, rest] = splitWord(text);
    const auto [widgetName, extra] = splitWord(rest);
    if (windowName.empty() || widgetName.empty() || !extra.empty()) return "usage: tap <window> <widget>";
    layOutPending();
    // Two words that both read as numbers are a place, never names: `tap 120 45` goes to that
    // pixel. With only one number, as in `tap 120 Ok`, both words are taken as names.
    if (const auto px = pixelOf(windowName), py = pixelOf(widgetName); px && py) return tapAtPixel(*px, *py);
    const Shown shown = shownWindow(windowName);
    if (!shown.window) return shown.refusal;

    engine::Widget* target = nullptr;
    for (engine::Widget* widget : visibleWidgets(*shown.window)) {
        // The list is in drawing order, so of two visible widgets with this name the one drawn
        // earlier is taken.
        if (widget->getName() == widgetName) {
            target = widget;
            break;
        }
    }
    if (target == nullptr) {
        // Only chooses the wording of the refusal. A name found in the tree although it was not in
        // the visible list means a hidden widget; a plain node of that name fails the cast and
        // counts as no widget.
        const bool hidden = shown.window->windowView->getName() == widgetName ||
                            std::dynamic_pointer_cast<engine::Widget>(shown.window->windowView->findByName(widgetName));
        return refused(hidden ? fmt::format("{} of {} is not visible", widgetName, windowName)
                              : fmt::format("{} has no widget named {}", windowName, widgetName));
    }

    // The point stays in design space for the tap. The pixel made from it serves the frame check
    // and the answer, so rounding does not shift the touch.
    const engine::Vec2 at = engine::tapPoint(*target);
    const engine::Vec2 pixel = inWindow(at);
    const long px = std::lround(pixel.x), py = std::lround(pixel.y);
    if (!insideFrame(pixel)) {
        return refused(fmt::format("the centre of {} of {} lies outside the client window ({},{})", widgetName,
                                   windowName, px, py));
    }
    return tapAndName(at, px, py);
}

namespace {

// What no window names (a corner tip, a prompt of the top layers) is reached
// by its place: the point is in pixels of the client window.
std::string tapAtPixel(long px, long py) {
    const engine::Vec2 pixel{static_cast<float>(px), static_cast<float>(py)};
    if (!insideFrame(pixel)) return refused(fmt::format("{},{} lies outside the client window", px, py));
    // The touch needs design space, while the pixel is handed on unchanged so that the answer
    // repeats what was typed.
    return tapAndName(engine::Director::instance().convertFrameToDesign(pixel), px, py);
}

std::string tapAndName(engine::Vec2 at, long px, long py) {
    // The names are read as the touch begins: its end may close what took it.
    auto& ui = UIManager::instance();
    // Maps the root node of each open window to the window's name, for takerName to climb to. The
    // addresses are only compared and never followed, so an entry may outlive its window.
    std::unordered_map<const engine::Node*, std::string> windowOfFrame;
    for (const std::string& name : ui.getCurAllActiveWinNameByOrder()) {
        if (auto window = ui.find_window(name); window && window->windowView) {
            windowOfFrame.emplace(window->windowView.get(), name);
        }
    }
    std::string hit;
    // The lambda writes to a local variable by reference and that variable is read right after the
    // call, so it has to run within tapAt. Two takers give "A in X, then B in X"; with none the
    // text stays empty and the answer says "nothing".
    engine::tapAt(at, [&](const engine::TapTakers& takers) {
        for (const engine::NodePtr& taker : takers) {
            if (!hit.empty()) hit += ", then ";
            hit += takerName(taker, windowOfFrame);
        }
    });
    return fmt::format("tapped {},{}: hit {}", px, py, hit.empty() ? "nothing" : hit);
}

}  // namespace

// Plays one finger by hand: a press, ten moves and a release, all with the same Touch object, so
// that the events belong to one touch for the listeners that took the press.
std::string WidgetCommands::drag(const std::string& text) {
    const auto [a, r1] = splitWord(text);
    const auto [b, r2] = splitWord(r1);
    const auto [c, r3] = splitWord(r2);
    const auto [d, extra] = splitWord(r3);
    const auto x1 = pixelOf(a), y1 = pixelOf(b), x2 = pixelOf(c), y2 = pixelOf(d);
    // A missing word arrives empty and is no number, and a fifth word ends up in the remainder, so
    // both lead to the usage line.
    if (!x1 || !y1 || !x2 || !y2 || !extra.empty()) return "usage: drag <x1> <y1> <x2> <y2>";
    layOutPending();
    const engine::Vec2 from{static_cast<float>(*x1), static_cast<float>(*y1)};
    const engine::Vec2 to{static_cast<float>(*x2), static_cast<float>(*y2)};
    // Both ends are checked before anything is sent. The frame is a rectangle, so the points on
    // the straight line between two inner points lie inside it as well.
    if (!insideFrame(from) || !insideFrame(to)) {
        return refused(fmt::format("{},{} to {},{} leaves the client window", *x1, *y1, *x2, *y2));
    }
    auto& ui = UIManager::instance();
    std::unordered_map<const engine::Node*, std::string> windowOfFrame;
    for (const std::string& name : ui.getCurAllActiveWinNameByOrder()) {
        if (auto window = ui.find_window(name); window && window->windowView) {
            windowOfFrame.emplace(window->windowView.get(), name);
        }
    }
    auto& director = engine::Director::instance();
    director.noteActivity();
    engine::EventDispatcher& dispatcher = director.getEventDispatcher();
    // A touch id of its own, apart from the taps' and the backends' fingers.
    constexpr int kDragTouchId = 2001;
    constexpr int kSteps = 10;
    engine::Touch touch(kDragTouchId, engine::Touch::newSerial(), director.convertFrameToDesign(from));
    engine::EventTouch down(engine::EventTouch::EventCode::Began, {&touch});
    dispatcher.dispatchEvent(down);
    std::string taken;
    // Read between the press and the first move: before the press nobody holds the touch, and a
    // later event may change the holders or close their window.
    for (const auto& listener : dispatcher.listenersHolding(touch)) {
        engine::Node* node = listener->getSceneGraphNode();
        if (!taken.empty()) taken += ", then ";
        // The listener gives a raw pointer; shared_from_this makes the owning pointer that
        // takerName takes, which needs a node already owned by a shared pointer.
        taken += takerName(node ? node->shared_from_this() : engine::NodePtr(), windowOfFrame);
    }
    for (int step = 1; step <= kSteps; ++step) {
        // Runs from 0.1 to 1.0, so the last move lands on the end point itself: from x 100 to 300
        // the moves go to 120, 140 and on to 300. They are sent back to back, with no frame drawn
        // between them.
        const float t = static_cast<float>(step) / kSteps;
        touch.moveTo(director.convertFrameToDesign(from + (to - from) * t));
        engine::EventTouch moved(engine::EventTouch::EventCode::Moved, {&touch});
        dispatcher.dispatchEvent(moved);
    }
    // No return stands between the press and this release. Without it the listeners that took the
    // press would never see the touch end.
    engine::EventTouch up(engine::EventTouch::EventCode::Ended, {&touch});
    dispatcher.dispatchEvent(up);
    return fmt::format("dragged {},{} to {},{}: taken by {}", *x1, *y1, *x2, *y2,
                       taken.empty() ? "nothing" : taken);
}

std::string WidgetCommands::type(const std::string& text) {
    // The text is taken whole and not split into words, so blanks inside it are typed too.
    if (text.empty()) return "usage: type <text>";
    const auto field = engine::TextInputFocus::current();
    if (!field) return refused("no text field has the focus (tap one first)");
    field->insertText(text);
    // The cast is only for the answer; the typing has gone through the focus object. A TextField
    // answers with its full text, including what it held before, and any other holder of the focus
    // gets the typed text repeated.
    const auto* widget = dynamic_cast<const engine::TextField*>(field.get());
    const std::string name = widget && !widget->getName().empty() ? widget->getName() : "the focused field";
    return fmt::format("typed into {}: {}", name, widget ? widget->getString() : text);
}

std::string WidgetCommands::key(const std::string& text) {
    const auto [name, rest] = splitWord(text);
    if (name.empty() || !rest.empty()) return "usage: key <name>";
    const engine::KeyCode code = engine::keyCodeFromName(name);
    if (code == engine::KeyCode::None) return refused(fmt::format("no key is named {}", name));
    // As the keyboard gives it: the focused field edits first, then the key goes to the listeners.
    if (const auto field = engine::TextInputFocus::current()) {
        // These are the only edits made here. A letter key such as M is sent as a key event but
        // inserts nothing by itself; text goes in through `type`.
        if (code == engine::KeyCode::Backspace) field->deleteBackward();
        if (code == engine::KeyCode::Enter || code == engine::KeyCode::KeypadEnter) field->insertNewline();
    }
    auto& director = engine::Director::instance();
    // Press and release are two separate events within one call, so a listener that waits for the
    // release gets it at once.
    for (const bool pressed : {true, false}) {
        engine::EventKeyboard event(code, pressed);
        director.noteActivity();
        director.getEventDispatcher().dispatchEvent(event);
    }
    // The name is made from the key code and not from the typed word, so the answer shows the
    // engine's own spelling.
    return fmt::format("pressed {}", engine::keyCodeName(code));
}

#endif  // NDEBUG
