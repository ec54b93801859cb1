// Lookups over widget and node trees, as windows use them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// The widget of that name: `root` itself or the first below it (depth first,
// each level in draw order); nullptr when there is none or the name is empty.
WidgetPtr seekWidgetByName(const Node* root, std::string_view name);
// The same by tag.
WidgetPtr seekWidgetByTag(const Node* root, int tag);
// Any node of that name (layout trees hold plain nodes too): `root` or the first below it.
NodePtr findNodeByName(const Node* root, std::string_view name);

// releaseListeners of every widget in the tree, `root` included.
void releaseWidgetListeners(Node* root);

template <typename T>
std::shared_ptr<T> seekWidgetByName(const Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(seekWidgetByName(root, name));
}

}  // namespace engine
