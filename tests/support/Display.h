// What the tests that open a real desktop window share: whether there is a
// display to open, and the settings that make SDL draw in software with no
// sound and no session bus (as under Xvfb on a machine without a desktop).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string_view>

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

// The test command (scripts/test) runs the suites under Xvfb with Mesa and
// sets RPGCLIENT_REQUIRE_GL=1: there a display that does not open or an
// OpenGL ES 2 context that does not come up is a broken renderer, and the
// tests that need one fail instead of skipping. A developer's plain ctest
// run without the variable (and perhaps without a display) skips them.
inline bool screenRequired() {
    const char* v = std::getenv("RPGCLIENT_REQUIRE_GL");
    return v && *v && std::string_view(v) != "0";
}

}  // namespace testsupport

// Leaves the test for want of a display or an ES 2 context: a skip, or a
// failure where the run requires them (see screenRequired); streams like
// GTEST_SKIP(). Works in SetUp and in a test body.
#define RPG_SKIP_WITHOUT_SCREEN()                                                           \
    return GTEST_MESSAGE_AT_(                                                               \
        __FILE__, __LINE__,                                                                 \
        ::testsupport::screenRequired()                                                     \
            ? "RPGCLIENT_REQUIRE_GL is set, so the display and OpenGL ES 2 have to come up" \
            : "Skipped",                                                                    \
        ::testsupport::screenRequired() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip)
