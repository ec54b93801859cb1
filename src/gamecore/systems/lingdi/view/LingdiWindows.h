// The small helpers the territory windows share: widgets by name below a
// node, texts in a colour, a row taken out of its layout file, and the spot
// display name.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/CommonDefines.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace engine {
class Text;
}

namespace lingdiwindows {

template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root, name) : nullptr;
}
// Sets the text (and, when given, the colour) of the Text of that name below root.
void setText(const engine::Node* root, std::string_view name, const std::string& text,
             std::optional<ColorRGB> colour = std::nullopt);
void setColour(engine::Text& text, const ColorRGB& colour);
// The panel of that name taken out of a row layout file; nothing (logged)
// when the file or the panel is missing.
engine::WidgetPtr rowFrom(std::string_view layout, std::string_view panel);
// The spot's name with its region in full-width parentheses and its level
// colour; "--" in the default text colour for 0 or a spot without a row.
struct SpotName {
    std::string text;
    ColorRGB colour;
};
SpotName spotName(int sceneId);

}  // namespace lingdiwindows
