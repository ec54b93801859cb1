// What every tooltip window does with the touches around it: the tooltip's
// own body takes the touches that land on it, and a tooltip shown alone (in
// the window manager's frame) closes when the player touches beside it. The
// windows of a comparison overlay have no frame; the overlay's mask closes
// them.
// Game thread only.
#pragma once

#include <functional>

class GUIWindow;

namespace tipsframe {

void closeOnTouchBeside(GUIWindow& window, std::function<void()> close);

}  // namespace tipsframe
