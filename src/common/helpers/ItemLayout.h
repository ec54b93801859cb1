// Rows and cells of lists made from item layout files: the named panel is
// taken out of a freshly loaded file and becomes the caller's own widget.
// Game thread only.
#pragma once

#include <string_view>

#include "engine/ui/UiTypes.h"

namespace engineUIHelper {

// The panel of that name taken out of an item layout file; throws naming
// what is missing.
engine::WidgetPtr takePanel(std::string_view layout, std::string_view panel);

}  // namespace engineUIHelper
