// The two list tabs (天榜, 地榜) that the ring's history and reward windows
// share: "btn_tab_1" and "btn_tab_2", wired to a window's tab choice and
// restyled on each choice.
// Game thread only.
#pragma once

#include <functional>

class GUIWindow;

namespace ringtabs {

// Wires both tab buttons of the window's layout to `choose(list)`.
void wire(GUIWindow& win, std::function<void(int)> choose);
// The selected tab's image and title colour, the other's.
void style(GUIWindow& win, int selected);

}  // namespace ringtabs
