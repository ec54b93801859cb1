#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The object a step of `action` goes to after the action itself.
const void* aheadOf(const Action* action) {
    if (action && typeid(*action) == typeid(RepeatForever)) {
        return static_cast<const RepeatForever*>(action)->getInnerAction().get();
    }
    return nullptr;
}

// Asks for the cache lines of an object that an update reads (its first three).
void fetchObject(const void* p) {
    if (!p) return;
    const char* c = static_cast<const char*>(p);
    __builtin_prefetch(c);
    __builtin_prefetch(c + 64);
    __builtin_prefetch(c + 128);
}

}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    auto elements = std::move(_elements);
    auto released = std::move(_releasedInUpdate);
    _byTarget.clear();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

ActionManager::Element& ActionManager::elementFor(Node* target, bool paused) {
    if (Element* e = find(target)) return *e;
    auto e = std::make_unique<Element>();
    e->target = target;
    e->weak = target->weak_from_this();
    e->hasWeak = !e->weak.expired();
    e->paused = paused;
    Element* raw = e.get();
    _elements.push_back(std::move(e));
    _byTarget[target] = raw;
    return *raw;
}

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target, bool paused) {
    if (!action || !target) {
        logError("ActionManager::addAction: an action and a target are needed");
        return;
    }
    if (action->_managedBy != nullptr) {
        logError("ActionManager::addAction: the action is already running; run a clone instead");
        return;
    }
    target->_usesActions = true;
    Element& e = elementFor(target, paused);
    action->_addedInUpdate = _inUpdate ? _updateSerial : 0;
    action->_managedBy = target;
    e.actions.push_back(action);
    e.ahead.resize(e.actions.size());
    e.ahead.back() = aheadOf(action.get());
    action->startWithTarget(target);
}

std::shared_ptr<Action> ActionManager::takeAt(Element& e, std::size_t index) {
    std::shared_ptr<Action> a = std::move(e.actions[index]);
    e.actions[index] = nullptr;
    if (a) a->_managedBy = nullptr;
    if (_inUpdate && !e.needsCompact) _compactAfterUpdate.push_back(&e);
    e.needsCompact = true;
    // During an update the action may be the one whose step is running: keep
    // it alive until the update ends.
    if (_inUpdate && a) _releasedInUpdate.push_back(a);
    return a;
}

void ActionManager::compact(Element& e) {
    if (!e.needsCompact) return;
    std::erase(e.actions, nullptr);
    e.ahead.resize(e.actions.size());
    for (std::size_t i = 0; i < e.actions.size(); ++i) e.ahead[i] = aheadOf(e.actions[i].get());
    e.needsCompact = false;
}

// A frame steps thousands of records, each a chain of objects (the record,
// its list, its actions, their inner actions, the node) spread over the
// heap: each stage of the chain is asked for a few records ahead of the one
// being stepped, so that the memory works on several records at once
// instead of one miss after the other.
void ActionManager::fetchAhead(std::size_t index) const {
    constexpr std::size_t kRecord = 8;
    constexpr std::size_t kList = 6;
    constexpr std::size_t kActions = 4;
    constexpr std::size_t kInner = 2;
    const std::size_t n = _elements.size();
    if (index + kRecord < n) __builtin_prefetch(_elements[index + kRecord].get());
    if (index + kList < n) {
        const Element& e = *_elements[index + kList];
        __builtin_prefetch(e.actions.data());
        __builtin_prefetch(e.ahead.data());
    }
    if (index + kActions < n) {
        const Element& e = *_elements[index + kActions];
        for (const auto& a : e.actions) fetchObject(a.get());
        fetchObject(e.target);
    }
    if (index + kInner < n) {
        const Element& e = *_elements[index + kInner];
        for (const void* p : e.ahead) fetchObject(p);
    }
}

void ActionManager::dropElementIfUnused(Element& e) {
    if (e.removed || e.paused) return;
    for (const auto& a : e.actions) {
        if (a) return;
    }
    e.removed = true;
    _byTarget.erase(e.target);
    noteElementRemoved();
}

void ActionManager::compactElements() {
    if (!_elementsDirty) return;
    std::erase_if(_elements, [](const std::unique_ptr<Element>& e) { return e->removed; });
    _elementsDirty = false;
    _removedElements = 0;
}

void ActionManager::noteElementRemoved() {
    _elementsDirty = true;
    ++_removedElements;
    // Between updates, compact only once many records are dead, so that
    // removing many nodes at once stays linear.
    if (!_inUpdate && _removedElements > 64 && _removedElements * 2 > _elements.size()) compactElements();
}

void ActionManager::removeAllActions() {
    std::vector<std::shared_ptr<Action>> released;
    for (auto& e : _elements) {
        if (e->removed) continue;
        for (std::size_t i = 0; i < e->actions.size(); ++i) {
            if (e->actions[i]) released.push_back(takeAt(*e, i));
        }
        e->removed = true;
    }
    _byTarget.clear();
    _elementsDirty = true;
    if (!_inUpdate) compactElements();
    for (auto& a : released) a->abort();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    std::vector<std::shared_ptr<Action>> released;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i]) released.push_back(takeAt(*e, i));
    }
    e->removed = true;
    _byTarget.erase(target);
    noteElementRemoved();
    for (auto& a : released) a->abort();
}

void ActionManager::removeAction(const Action* action) {
    if (!action || !action->_managedBy) return;
    Element* e = find(action->_managedBy);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].get() == action) {
            auto released = takeAt(*e, i);
            if (!_inUpdate) compact(*e);
            dropElementIfUnused(*e);
            released->abort();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (tag == Action::kInvalidTag) return;
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            auto released = takeAt(*e, i);
            if (!_inUpdate) compact(*e);
            dropElementIfUnused(*e);
            released->abort();
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (tag == Action::kInvalidTag) return;
    Element* e = find(target);
    if (!e) return;
    std::vector<std::shared_ptr<Action>> released;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) released.push_back(takeAt(*e, i));
    }
    if (!_inUpdate) compact(*e);
    dropElementIfUnused(*e);
    for (auto& a : released) a->abort();
}

std::shared_ptr<Action> ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag) return nullptr;
    const Element* e = find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions) {
        if (a && a->getTag() == tag) return a;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const auto& a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    const Element* e = find(target);
    if (!e || tag == Action::kInvalidTag) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [tag](const auto& a) { return a && a->getTag() == tag; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& e : _elements) {
        if (!e->removed) n += getNumberOfRunningActionsInTarget(e->target);
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (!target) return;
    // A record is kept for a paused target so that actions added later wait too.
    elementFor(target, true).paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    e->paused = false;
    dropElementIfUnused(*e);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    if (_inUpdate) {
        logError("ActionManager: update called from inside an update; ignored");
        return;
    }
    _inUpdate = true;
    ++_updateSerial;
    const std::uint64_t serial = _updateSerial;
    for (std::size_t ei = 0; ei < _elements.size(); ++ei) {
        fetchAhead(ei);
        Element* e = _elements[ei].get();
        if (e->removed || e->paused) continue;
        std::shared_ptr<Node> keep;
        if (e->hasWeak) {
            keep = e->weak.lock();
            if (!keep) {
                // The node went without cleaning up: drop its actions unseen.
                std::vector<std::shared_ptr<Action>> released;
                for (std::size_t i = 0; i < e->actions.size(); ++i) {
                    if (e->actions[i]) released.push_back(takeAt(*e, i));
                }
                e->removed = true;
                _byTarget.erase(e->target);
                noteElementRemoved();
                continue;
            }
        }
        for (std::size_t i = 0; i < e->actions.size(); ++i) {
            if (e->removed || e->paused) break;
            // Not a counted reference: an action removed during its own step
            // is kept alive by _releasedInUpdate.
            Action* action = e->actions[i].get();
            if (!action || action->_addedInUpdate == serial) continue;
            bool failed = false;
            try {
                action->step(dt);
            } catch (const std::exception& ex) {
                logError("ActionManager: an action failed and was dropped: {}", ex.what());
                failed = true;
            } catch (...) {
                logError("ActionManager: an action failed with an unknown exception and was dropped");
                failed = true;
            }
            // The step may have removed the action, the element or everything.
            if (e->removed || i >= e->actions.size() || e->actions[i].get() != action) continue;
            if (failed) {
                takeAt(*e, i);
                action->abort();
            } else if (action->isDone()) {
                action->stop();
                if (i < e->actions.size() && e->actions[i].get() == action) takeAt(*e, i);
            }
        }
    }
    // Still flagged as updating, so that dropping elements does not compact
    // the list while it is walked.
    for (Element* e : _compactAfterUpdate) {
        if (e->removed || !e->needsCompact) continue;
        compact(*e);
        dropElementIfUnused(*e);
    }
    _compactAfterUpdate.clear();
    _inUpdate = false;
    compactElements();
    auto released = std::move(_releasedInUpdate);
    _releasedInUpdate.clear();
}

}  // namespace engine
