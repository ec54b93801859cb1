// systemHelper: three device services of the native layer for the client: a
// system message box, the clipboard's text and a directory chooser.
//
// Game thread only.
#pragma once

#include <string>

namespace systemHelper {

// Does nothing (the services need no set-up).
void init();
// A system message box with the title and message.
void messageBox(const std::string& title, const std::string& message);
// The clipboard's text.
std::string fromClipboard();
// A directory chosen by the player, starting at the default path. The
// desktop stand-in has no chooser: it answers the default path.
std::string pathDialog(const std::string& title, const std::string& defaultPath);

}  // namespace systemHelper
