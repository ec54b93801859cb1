// What the simple dialogs share: opening by name and a rich-text message
// centred in a panel.
// Game thread only.
#pragma once

#include <memory>
#include <string_view>

#include "common/ui/UIManager.h"
#include "engine/ui/Widget.h"

namespace dialogparts {

template <typename T>
std::shared_ptr<T> open(std::string_view name) {
    return UIManager::instance().showWindowAs<T>(name);
}

// Replaces the panel's message with the markup, wrapped to the panel's width
// and centred in it.
void setRichContent(const engine::WidgetPtr& panel, std::string_view markup);

}  // namespace dialogparts
