// The small helpers the sect windows share: widgets by name below a node,
// texts, icons and red dots, and a row from its layout file (its node "model").
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

class GUIRichText;
class GUIWindow;
namespace engine {
class TableView;
}

namespace guildkit {

template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root, name) : nullptr;
}

// Sets the text of the Text widget of that name below root, if there is one.
void setText(const engine::Node* root, std::string_view name, const std::string& text);
// Loads a picture into the ImageView of that name below root (sprite frame).
void setIcon(const engine::Node* root, std::string_view name, const std::string& path);
// A red dot widget's state.
void setDot(engine::Widget* dot, bool on);
// The row node "model" of a row layout, detached; an empty widget (logged) when the layout has none.
std::shared_ptr<engine::Widget> rowFrom(const char* layout);
// A recycling table of 63-high rows made from a row layout, laid over the
// placeholder (its size and place), filled by the filler.
std::shared_ptr<engine::TableView> tableIn(engine::Widget& place, const char* rowLayout,
                                           std::function<void(engine::Widget& row, std::size_t index)> filler);
// A rich text as wide as the area, from its top-left corner down, replacing
// the previous one (given and returned).
std::shared_ptr<GUIRichText> richTextIn(engine::Widget& area, const std::string& markup,
                                        const std::shared_ptr<GUIRichText>& previous, int fontSize = 20);
// The window's button of that name, and an enlarged touch area over it,
// hide the window.
void bindClose(GUIWindow& win, const char* button, const char* window);
// The text editor in a mode (1 notice, 2 declaration, 3 name, 4 donation, 5 sect mail).
void openNoticeEdit(int mode);
// The assist window for a member.
void openAssist(std::int32_t memberId, const std::string& name);
// The tab a caption lies on: drawn light when chosen (under its dark
// caption), dark otherwise (under its pale one).
void paintTab(const std::shared_ptr<engine::Node>& caption, bool chosen);

}  // namespace guildkit
