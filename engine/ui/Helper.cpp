/*
 * Finds nodes by name or tag and clears listeners over a whole tree. Each lookup tests the root
 * first, then runs the same predicate through one recursive search below it.
 */
#include "engine/ui/Helper.h"

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

namespace {

template <typename Match>
NodePtr search(const Node& node, const Match& match) {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct match in the second.
    for (const auto& child : node.getChildren()) {
        if (match(*child)) return child;
        if (auto found = search(*child, match)) return found;
    }
    return nullptr;
}

NodePtr selfOf(const Node* root) {
    // The root must already be owned by a shared_ptr, or shared_from_this throws.
    return std::const_pointer_cast<Node>(root->shared_from_this());
}

}  // namespace

WidgetPtr seekWidgetByName(const Node* root, std::string_view name) {
    if (!root || name.empty()) return nullptr;
    // A plain node with the right name is passed over and the search goes on below it. This type
    // test is also what makes the static casts valid.
    auto match = [name](const Node& n) { return n.getName() == name && dynamic_cast<const Widget*>(&n); };
    if (match(*root)) return std::static_pointer_cast<Widget>(selfOf(root));
    return std::static_pointer_cast<Widget>(search(*root, match));
}

WidgetPtr seekWidgetByTag(const Node* root, int tag) {
    if (!root || tag == Node::kInvalidTag) return nullptr;
    auto match = [tag](const Node& n) { return n.getTag() == tag && dynamic_cast<const Widget*>(&n); };
    if (match(*root)) return std::static_pointer_cast<Widget>(selfOf(root));
    return std::static_pointer_cast<Widget>(search(*root, match));
}

NodePtr findNodeByName(const Node* root, std::string_view name) {
    if (!root || name.empty()) return nullptr;
    auto match = [name](const Node& n) { return n.getName() == name; };
    if (match(*root)) return selfOf(root);
    return search(*root, match);
}

void releaseWidgetListeners(Node* root) {
    if (!root) return;
    if (auto* widget = dynamic_cast<Widget*>(root)) widget->releaseListeners();
    // A copy: dropping a handler destroys what it captured, which may change the tree.
    const std::vector<NodePtr> children = root->getChildren();
    for (const auto& child : children) releaseWidgetListeners(child.get());
}

}  // namespace engine
