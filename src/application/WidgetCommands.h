// The developer console's widget commands (debug build only), for driving a
// road by name the way a finger and an eye would:
//
// - `widgets <window>`: one line, a JSON array of the open window's visible
//   widgets in drawing order, each
//   {"kind","name","x","y","w","h","text","color","size"}: the widget's kind
//   (Button, Text, ImageView, Layout ...), its name, its box in pixels of the
//   client window (origin top-left, y down, through the director's fit of
//   the design size into the window), and for texts, text fields and button
//   captions the text, its colour as drawn ("#rrggbb") and the font size in
//   window pixels (null for the others; a button without a caption has
//   none). A widget is visible while it and every ancestor are.
// - `tap <window> <widget>`: taps the centre of the first visible widget of
//   that name in the window through the engine's touch dispatch, as a finger
//   would (engine::tapAt: a widget covered by another is not reached), and
//   answers where and what took the touch: "tapped x,y: hit <name> in
//   <window>" (a widget without a name by its kind in angle brackets, a node
//   outside the windows "outside the windows"; several that share the touch
//   in the order they took it), or "tapped x,y: hit nothing". `tap <x> <y>`
//   taps that pixel of the client window the same way, for what no window
//   names (a corner tip, a prompt of the top layers).
// - `drag <x1> <y1> <x2> <y2>`: one finger put down at the first pixel of the
//   client window, moved in even steps to the second and lifted there, through
//   the same dispatch (a list scrolls under it, a slider follows it); answers
//   "dragged x1,y1 to x2,y2: taken by <name> in <window>" as `tap` names it.
// - `type <text>`: types the text into the text field that has the text-input
//   focus (a tap on the field gives it), as the keyboard's text input does,
//   and answers "typed into <field>: <the field's text now>".
// - `key <name>`: presses and releases the key of that name (the engine's key
//   names: Enter, Escape, Backspace, M, W, F5 ...), as the keyboard does: the
//   focused field takes Backspace and Enter first, then the key goes to the
//   keyboard listeners; answers "pressed <name>".
//
// Refusals, one line beginning "refused:": no window of that name, a window
// that is not open or is hidden, no widget of that name in it, a widget that
// is not visible, a centre that lies outside the client window.
//
// Game thread only.
#pragma once

#ifndef NDEBUG

#include <string>

#include "native/console/DevConsole.h"

class WidgetCommands {
public:
    WidgetCommands() = delete;

    // Adds `widgets`, `tap`, `drag`, `type` and `key` to the console.
    static void addTo(native::DevConsole& console);

    static std::string widgets(const std::string& text);
    static std::string tap(const std::string& text);
    static std::string drag(const std::string& text);
    static std::string type(const std::string& text);
    static std::string key(const std::string& text);
};

#endif  // NDEBUG
