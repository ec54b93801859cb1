/*
 * Keeps a doubly linked list sorted by each node's remembered x, with a handle map that owns the
 * nodes. The list links are plain pointers into that map's nodes, so a node has to be unlinked
 * before it is erased. Moves are only noted by markMoved(); relink() later reads the real
 * positions and shifts the nodes concerned.
 */
#include "gamecore/collision/DynamicTree.h"

std::optional<float> DynamicTree::xOf(const TreeNode& node) {
    const auto entity = node.entityInfo.lock();
    if (!entity) return std::nullopt;
    const auto pos = entity->getRootPosition();
    if (!pos) return std::nullopt;
    return pos->x;
}

TreeNode* DynamicTree::tail() const {
    TreeNode* node = head_;
    while (node && node->nextNode) node = node->nextNode;
    return node;
}

void DynamicTree::unlink(TreeNode& node) {
    if (node.prevNode) node.prevNode->nextNode = node.nextNode;
    if (node.nextNode) node.nextNode->prevNode = node.prevNode;
    if (head_ == &node) head_ = node.nextNode;
    node.prevNode = nullptr;
    node.nextNode = nullptr;
}

// The node must not be in the list when this runs: if it were still the last one, tail() would
// return it and it would link to itself.
void DynamicTree::insertBefore(TreeNode& node, TreeNode* next) {
    TreeNode* prev = next ? next->prevNode : tail();
    node.prevNode = prev;
    node.nextNode = next;
    if (prev) {
        prev->nextNode = &node;
    } else {
        head_ = &node;
    }
    if (next) next->prevNode = &node;
}

void DynamicTree::addEntity(const std::shared_ptr<ContactEntity>& entity) {
    if (!entity) return;
    const auto pos = entity->getRootPosition();
    if (!pos) return;
    const std::int64_t handle = entity->getHandle();
    // Done before the search for a place, so that the neighbour found cannot be the old node about
    // to be freed.
    removeEntity(handle);
    auto node = std::make_unique<TreeNode>();
    node->entityInfo = entity;
    node->currPosX = pos->x;
    // The list is ordered by the remembered x: the first node at or above
    // the new x is the upper neighbour, the one before it the lower.
    TreeNode* next = head_;
    while (next && next->currPosX < pos->x) next = next->nextNode;
    insertBefore(*node, next);
    // The map holds the node by unique_ptr, so its address, and with it the neighbours' links,
    // survives a rehash.
    treeNodeList_.emplace(handle, std::move(node));
}

void DynamicTree::removeEntity(std::int64_t handle) {
    auto it = treeNodeList_.find(handle);
    if (it == treeNodeList_.end()) return;
    unlink(*it->second);
    treeNodeList_.erase(it);
    moveList_.erase(handle);
}

void DynamicTree::markMoved(std::int64_t handle) {
    if (treeNodeList_.contains(handle)) moveList_.insert(handle);
}

void DynamicTree::relink() {
    const auto moved = std::move(moveList_);
    // A moved-from set has no guaranteed content, so it is emptied explicitly.
    moveList_.clear();
    for (const std::int64_t handle : moved) {
        auto it = treeNodeList_.find(handle);
        if (it == treeNodeList_.end()) continue;
        TreeNode& node = *it->second;
        const auto x = xOf(node);
        // A node whose entity is gone or rootless stays where it is, and its move mark is dropped.
        if (!x || *x == node.currPosX) continue;
        if (*x > node.currPosX) {
            // Walk right to the first node that lies beyond the new x.
            TreeNode* next = node.nextNode;
            while (next && next->currPosX <= *x) next = next->nextNode;
            unlink(node);
            insertBefore(node, next);
        } else {
            // Walk left to the first node that lies below the new x.
            TreeNode* prev = node.prevNode;
            while (prev && prev->currPosX >= *x) prev = prev->prevNode;
            unlink(node);
            // prev->nextNode is read after unlink on purpose: if prev is the direct neighbour, it
            // would otherwise still be the node itself. For 10, 20, 30 with 30 moving to 15, the
            // walk stops at 10 and the node goes before 20.
            insertBefore(node, prev ? prev->nextNode : head_);
        }
        // Updated only once the node is in place; nodes still waiting keep their old x, so the
        // list stays ordered at every step of the loop.
        node.currPosX = *x;
    }
}

void DynamicTree::clear() {
    treeNodeList_.clear();
    moveList_.clear();
    head_ = nullptr;
}

const TreeNode* DynamicTree::getNode(std::int64_t handle) const {
    auto it = treeNodeList_.find(handle);
    return it == treeNodeList_.end() ? nullptr : it->second.get();
}

std::vector<std::int64_t> DynamicTree::orderedHandles() const {
    std::vector<std::int64_t> out;
    for (const TreeNode* node = head_; node; node = node->nextNode) {
        // Entities that are gone are left out, so the result can be shorter than size().
        if (const auto entity = node->entityInfo.lock()) out.push_back(entity->getHandle());
    }
    return out;
}
