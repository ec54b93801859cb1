// A grown hero's HUD first row shows a page at a time beside the PK buttons;
// its page button turns to the page that holds a button, as a player turns it
// (each turn a tap through the hit test). Fails the test when a hidden button
// has no page button to reach it.
#pragma once

#include <gtest/gtest.h>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Widget.h"

namespace testsupport {

inline void turnFirstRowTo(const GUIWindow& hud, const engine::Node& button) {
    for (int turn = 0; turn < 4 && !button.isVisible(); ++turn) {
        auto page = hud.seekWidgetByName("btnFirstRowPage");
        ASSERT_NE(page, nullptr) << "a hidden first-row button and no page button";
        engine::tapAt(engine::tapPoint(*page));
    }
}

}  // namespace testsupport
