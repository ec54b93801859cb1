// The developer console's window commands (debug build only), for looking
// at any window without the road that opens it in play:
//
// - `windows`: the registered window names, sorted, on one line.
// - `shown`: the names of the windows shown now (open, not hidden, their
//   kind shown), topmost first, on one line.
// - `open <name> [text]`: shows the registered window and answers
//   "opened <name>". Where the window takes a parameter (its class's
//   kTextParam) the text becomes it, a whole number or the text itself; a
//   window opened already is opened afresh when a text is given, so the new
//   parameter takes effect. One refusal, beginning "refused:", otherwise: no
//   window of that name, a parameter the window cannot open without (or one
//   that no text can give), a text that is not the number asked for, or the
//   window manager's refusal: a window that could not be built or closed
//   itself as it opened (the log says why). A window whose system-menu entry
//   is still locked for the hero opens all the same; the answer adds the
//   lock as the menu's notice says it.
// - `close <name>`: closes the open window ("closed <name>").
// - `shot <name.png>`: writes the next frame drawn into the folder "shots"
//   of the data directory and answers with the file's path once it is
//   written. The name is a plain file name (letters, digits, '-', '_' and
//   '.', ending in ".png", no folder, no ".."); a client without a window
//   cannot take pictures and says so at once.
//
// The widget commands `widgets` and `tap` are WidgetCommands.h's; addTo adds
// them too.
//
// Game thread only.
#pragma once

#ifndef NDEBUG

#include <string>

#include "native/console/DevConsole.h"

class WindowCommands {
public:
    WindowCommands() = delete;

    // Adds the window commands and the widget commands to the console.
    static void addTo(native::DevConsole& console);

    static std::string windows(const std::string& text);
    static std::string shown(const std::string& text);
    static std::string open(const std::string& text);
    static std::string close(const std::string& text);
    static void shot(const std::string& text, const native::DevConsole::Reply& reply);

    // A name that `shot` takes.
    static bool isShotName(const std::string& name);
};

#endif  // NDEBUG
