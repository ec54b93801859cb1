// What the forbidden ground's windows share: the award slot of a reward
// strip (with the legendary marks), the hook of a named button and the
// names of the windows they lead to.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"

class BagSlot;
class GUIWindow;
namespace engine {
class Layout;
}

namespace shoulingjingdi {

inline constexpr const char* kLegendMark = "ui/common_/legend_gouyu.png";

// A slot showing the award, anchored at its centre; a legendary award of
// quality 4 or more carries three marks along its lower edge. The caller
// keeps the slot as long as its view shows.
std::shared_ptr<BagSlot> awardSlot(const AwardRecord& award, float scale = 1.0f);
// Calls fn when the named widget of the window is tapped (nothing without it).
void hook(GUIWindow& win, std::string_view name, std::function<void()> fn);

}  // namespace shoulingjingdi
