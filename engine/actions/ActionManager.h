// Runs actions on nodes. One instance, owned by the director and advanced by
// the scheduler before every other update callback, so actions follow the
// time scale.
//
// Each target has a record with a pause state: a node's actions are paused
// while it is not running and dropped when it is cleaned up or destroyed.
// Adding, stopping and removing actions is safe at any time, also from inside
// an action's own callback; the manager keeps the target and the running
// action alive during each step. Actions added during an update are first
// advanced at the next update.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` is the state given to a target that has no record yet.
    void addAction(std::shared_ptr<Action> action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(const Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);

    std::shared_ptr<Action> getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::weak_ptr<Node> weak;
        bool hasWeak = false;
        bool paused = false;
        bool removed = false;
        bool needsCompact = false;
        std::vector<std::shared_ptr<Action>> actions;  // null slots are compacted away
        // For each action, the object its step goes to next (an endless
        // repeat's inner action), or null: what the update fetches ahead of
        // time. Only a hint: a stale one costs a wasted fetch, nothing more.
        std::vector<const void*> ahead;
    };

    Element* find(const Node* target) const;
    Element& elementFor(Node* target, bool paused);
    // Takes the action out of its slot; the caller releases it after bookkeeping.
    std::shared_ptr<Action> takeAt(Element& e, std::size_t index);
    void dropElementIfUnused(Element& e);
    void compact(Element& e);
    void compactElements();
    // Asks the memory for what the updates of the records after `index` will read.
    void fetchAhead(std::size_t index) const;
    void noteElementRemoved();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::vector<std::shared_ptr<Action>> _releasedInUpdate;
    // Records that lost an action during the update, compacted at its end.
    std::vector<Element*> _compactAfterUpdate;
    std::uint64_t _updateSerial = 1;
    bool _inUpdate = false;
    bool _elementsDirty = false;
    std::size_t _removedElements = 0;
};

}  // namespace engine
