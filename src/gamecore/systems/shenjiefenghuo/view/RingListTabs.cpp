/*
 * Wires and restyles a pair of tab buttons for any window whose layout names them btn_tab_1 and
 * btn_tab_2. It keeps no state: the window remembers its own choice and passes it to style.
 */
#include "gamecore/systems/shenjiefenghuo/view/RingListTabs.h"

#include <fmt/format.h>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Button.h"

namespace ringtabs {

namespace {

constexpr const char* kTabOn = "ui/common_/tab_top_s_2.png";
constexpr const char* kTabOff = "ui/common_/tab_top_s_1.png";
const engine::Color3B kTitleOn{123, 38, 0};
const engine::Color3B kTitleOff{255, 241, 196};

}  // namespace

void wire(GUIWindow& win, std::function<void(int)> choose) {
    for (int i = 1; i <= 2; ++i) {
        // Each handler holds its own copy of the number and of choose, as both locals are gone by
        // the time a click arrives.
        win.requiredWidget<engine::Widget>(fmt::format("btn_tab_{}", i))
            ->addClickEventListener([i, choose](engine::Widget*) { choose(i); });
    }
}

void style(GUIWindow& win, int selected) {
    // Both buttons are set each time, so the previous choice need not be known.
    for (int i = 1; i <= 2; ++i) {
        auto btn = win.requiredWidget<engine::Button>(fmt::format("btn_tab_{}", i));
        btn->loadTextureNormal(i == selected ? kTabOn : kTabOff);
        btn->setTitleColor(i == selected ? kTitleOn : kTitleOff);
    }
}

}  // namespace ringtabs
