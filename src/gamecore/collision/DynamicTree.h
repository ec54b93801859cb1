// The broad phase of the hit detector: the entities it watches in one doubly
// linked list in order of their x position (layer pixels).
//
// A node remembers the x it was placed at (`currPosX`); the list is ordered by
// those remembered values, so moves reported between two updates keep the
// list consistent until relink() puts each moved node back in its place by
// walking from it in the direction of its move. Nodes are found by handle.
// The tree holds its entities weakly. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "gamecore/collision/ContactEntity.h"

struct TreeNode {
    TreeNode* prevNode = nullptr;
    TreeNode* nextNode = nullptr;
    std::weak_ptr<ContactEntity> entityInfo;
    float currPosX = 0.0f;
    // 0 none, 1 first touch, 2 touching.
    int state = 0;
};

class DynamicTree {
public:
    DynamicTree() = default;
    DynamicTree(const DynamicTree&) = delete;
    DynamicTree& operator=(const DynamicTree&) = delete;

    // Puts the entity between the last node with a smaller x and the first
    // node with an x at or above its own; an entity without a root is not
    // added. A handle already in the tree is placed anew.
    void addEntity(const std::shared_ptr<ContactEntity>& entity);
    // Links the neighbours to each other and drops the node; an unknown
    // handle changes nothing.
    void removeEntity(std::int64_t handle);
    // Reports the entity as moved; the next relink() places it.
    void markMoved(std::int64_t handle);
    // Every moved node whose entity's x differs from its remembered x goes to
    // its place; the set of moved nodes is emptied.
    void relink();
    void clear();

    const TreeNode* getNode(std::int64_t handle) const;
    std::size_t size() const { return treeNodeList_.size(); }
    // The handles from the smallest x to the largest.
    std::vector<std::int64_t> orderedHandles() const;
    const std::set<std::int64_t>& getMoveList() const { return moveList_; }

private:
    static std::optional<float> xOf(const TreeNode& node);
    void unlink(TreeNode& node);
    // Inserts before `next`, or at the end when `next` is none.
    void insertBefore(TreeNode& node, TreeNode* next);
    TreeNode* tail() const;

    std::unordered_map<std::int64_t, std::unique_ptr<TreeNode>> treeNodeList_;
    std::set<std::int64_t> moveList_;
    TreeNode* head_ = nullptr;
};
