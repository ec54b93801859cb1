// What the tests that open a real desktop window share: whether there is a
// display to open, and the settings that make SDL draw in software with no
// sound and no session bus (as under Xvfb on a machine without a desktop).
#pragma once

#include <stdlib.h>

#include <cstdlib>

namespace testsupport {

// An X11 or Wayland display is named in the environment.
inline bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

inline void useSoftwareDisplay() {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace testsupport
