/*
 * Delivers events by looking up the listener list for the event's kind and name, sorting it if it
 * has become stale, and calling a copy of it, so that callbacks can add and remove listeners
 * freely. Adding files a listener in such a list and, when it has a node, also under that node;
 * unlink undoes both and is the common path of the removal methods. Scene-graph order comes from a
 * walk over the node tree, which is repeated only once _orderDirty is set. Touches take a path of
 * their own, because one-by-one listeners can claim a touch as it begins and then keep it from the
 * others.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Counts up from 1, so 0 is never handed out. Claims are stored by this number and not by the
// touch id, so a later finger that reuses an id cannot be taken for an earlier one.
std::uint64_t Touch::newSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch& touch) const {
    return std::find(_claimed.begin(), _claimed.end(), touch.getSerial()) != _claimed.end();
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // The lists move to a local that lives until the end of the body. When the listeners are
    // released there, anything their callbacks own that calls back from its destructor finds empty
    // maps and listeners already marked as not registered.
    auto lists = std::move(_lists);
    _lists.clear();
    _nodeListeners.clear();
    for (auto& [key, list] : lists) {
        // A listener may outlive the dispatcher through somebody else's reference. With the flag
        // cleared, addCommon of another dispatcher will accept it.
        for (auto& l : list.fixed) l->_registered = false;
        for (auto& l : list.sceneGraph) {
            l->_registered = false;
            l->_node = nullptr;
        }
    }
}

// Builds the map key from one character for the type followed by the name: a type of value 2 with
// the name "hit" gives "2hit". The first character alone identifies the type, which
// removeEventListenersForType relies on. Dispatch looks up the other kinds with an empty name, so
// only custom listeners may carry one.
std::string EventDispatcher::keyOf(EventListener::Type type, std::string_view name) {
    std::string key(1, static_cast<char>('0' + static_cast<int>(type)));
    key += name;
    return key;
}

// Checks without changing anything, so a refused listener keeps its state. A listener has a single
// node, priority and set of flags, so it can be in one list at a time and must be removed before
// it is added again.
bool EventDispatcher::addCommon(const EventListenerPtr& listener) {
    if (!listener) {
        logError("EventDispatcher: no listener given");
        return false;
    }
    if (!listener->isAvailable()) {
        logError(
            "EventDispatcher: the listener lacks the callbacks it needs (custom: a name and a function; "
            "one-by-one touch: onTouchBegan)");
        return false;
    }
    if (listener->_registered) {
        logError("EventDispatcher: the listener is already added");
        return false;
    }
    return true;
}

// The caller must have set _node and the priority before this, since _node decides which half of
// the list takes the listener. Sorting is left to the next snapshot, so adding many listeners in a
// row costs one sort.
void EventDispatcher::insert(const EventListenerPtr& listener) {
    ListenerList& list = _lists[keyOf(listener->_type, listener->_name)];
    if (listener->_node) {
        list.sceneGraph.push_back(listener);
        list.sceneGraphDirty = true;
    } else {
        list.fixed.push_back(listener);
        list.fixedDirty = true;
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerPtr listener, Node* node) {
    if (!node) {
        logError("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    if (!addCommon(listener)) return;
    listener->_node = node;
    listener->_weakNode = node->weak_from_this();
    // A node not owned by a shared_ptr, for instance one still in its constructor, gives an
    // expired weak pointer here. Remembering that tells such a node apart from one that dies
    // later: callGuarded skips the listener only in the second case.
    listener->_hasWeakNode = !listener->_weakNode.expired();
    listener->_fixedPriority = 0;
    listener->_registered = true;
    listener->_paused = !node->isRunning();
    auto& forNode = _nodeListeners[node];
    // Only the first listener of a node changes the node order. Further ones share the node's
    // place, and insert marks their list for sorting. A node that is not running is counted later,
    // by sceneGraphNodeEntered.
    if (forNode.empty()) {
        _orderDirty = true;
        if (node->isRunning()) countListenerNode(node, true);
    }
    forNode.push_back(listener.get());
    node->_usesListeners = true;
    insert(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerPtr listener, int fixedPriority) {
    if (fixedPriority == 0) {
        logError("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (!addCommon(listener)) return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_registered = true;
    listener->_paused = false;
    insert(listener);
}

std::shared_ptr<EventListenerCustom> EventDispatcher::addCustomEventListener(std::string name,
                                                                             std::function<void(EventCustom*)> fn,
                                                                             int fixedPriority) {
    auto listener = EventListenerCustom::create(std::move(name), std::move(fn));
    addEventListenerWithFixedPriority(listener, fixedPriority);
    // The add can be refused, for example for priority 0 or a missing function. The listener is
    // then dropped and the caller gets nullptr.
    return listener->isRegistered() ? listener : nullptr;
}

// Takes the listener out of both maps and resets it so that it can be added again, with or without
// a node. An unregistered listener gives nullptr, so repeated removal is harmless. The caller must
// hold the returned reference until it has finished: destroying a listener can run destructors
// that call back into the dispatcher.
EventListenerPtr EventDispatcher::unlink(EventListener* listener) {
    if (!listener || !listener->_registered) return nullptr;
    // Cleared first, because a dispatch under way may still have this listener in its snapshot,
    // and callGuarded skips it by this flag.
    listener->_registered = false;
    Node* node = listener->_node;
    if (node) {
        if (auto it = _nodeListeners.find(node); it != _nodeListeners.end()) {
            std::erase(it->second, listener);
            if (it->second.empty()) {
                _nodeListeners.erase(it);
                _orderDirty = true;
                countListenerNode(node, false);
            }
        }
    }
    EventListenerPtr out;
    if (auto lit = _lists.find(keyOf(listener->_type, listener->_name)); lit != _lists.end()) {
        ListenerList& list = lit->second;
        auto& v = node ? list.sceneGraph : list.fixed;
        auto it =
            std::find_if(v.begin(), v.end(), [listener](const EventListenerPtr& p) { return p.get() == listener; });
        if (it != v.end()) {
            out = std::move(*it);
            v.erase(it);
            // Erasing keeps the order but can shift firstPositive. With priorities -2 and 1 it is
            // 1; once -2 is gone it must become 0, or priority 1 would run before the scene-graph
            // listeners. The scene-graph half has no such index and needs no new sort.
            if (!node) list.fixedDirty = true;
        }
        if (list.fixed.empty() && list.sceneGraph.empty()) _lists.erase(lit);
    }
    listener->_node = nullptr;
    listener->_weakNode.reset();
    listener->_hasWeakNode = false;
    if (listener->_type == EventListener::Type::TouchOneByOne) {
        // Claims end with the registration, so a listener added again does not receive the rest of
        // a touch it claimed before.
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
    }
    return out;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    EventListenerPtr released = unlink(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Victims are collected first because unlink erases emptied lists from the map, which would
    // break the loop over it. The pointers stay valid since `released` holds the listeners until
    // the function ends.
    std::vector<EventListener*> victims;
    const char prefix = keyOf(type, {})[0];
    for (auto& [key, list] : _lists) {
        if (key.empty() || key[0] != prefix) continue;
        for (auto& l : list.fixed) victims.push_back(l.get());
        for (auto& l : list.sceneGraph) victims.push_back(l.get());
    }
    std::vector<EventListenerPtr> released;
    for (EventListener* l : victims) released.push_back(unlink(l));
}

void EventDispatcher::removeCustomEventListeners(std::string_view name) {
    auto it = _lists.find(keyOf(EventListener::Type::Custom, name));
    if (it == _lists.end()) return;
    std::vector<EventListener*> victims;
    for (auto& l : it->second.fixed) victims.push_back(l.get());
    for (auto& l : it->second.sceneGraph) victims.push_back(l.get());
    std::vector<EventListenerPtr> released;
    for (EventListener* l : victims) released.push_back(unlink(l));
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    auto it = _nodeListeners.find(node);
    if (it == _nodeListeners.end()) return;
    // Must be a copy: unlink erases from this very vector and drops the map entry with the last
    // listener.
    std::vector<EventListener*> victims = it->second;
    std::vector<EventListenerPtr> released;
    for (EventListener* l : victims) released.push_back(unlink(l));
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> victims;
    for (auto& [key, list] : _lists) {
        for (auto& l : list.fixed) victims.push_back(l.get());
        for (auto& l : list.sceneGraph) victims.push_back(l.get());
    }
    std::vector<EventListenerPtr> released;
    for (EventListener* l : victims) released.push_back(unlink(l));
}

// Sets a flag on the listeners the node has now. Claimed touches stay claimed, but a touch that
// ends during the pause gives up its claim without a callback.
void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    auto it = _nodeListeners.find(node);
    if (it == _nodeListeners.end()) return;
    for (EventListener* l : it->second) l->_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    auto it = _nodeListeners.find(node);
    if (it == _nodeListeners.end()) return;
    for (EventListener* l : it->second) l->_paused = false;
}

void EventDispatcher::setPriority(const EventListenerPtr& listener, int fixedPriority) {
    if (!listener || !listener->_registered || listener->_node) {
        logError("EventDispatcher::setPriority: only an added fixed-priority listener has a priority to change");
        return;
    }
    if (fixedPriority == 0) {
        logError("EventDispatcher::setPriority: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    listener->_fixedPriority = fixedPriority;
    // Takes effect at the next snapshot; a dispatch already running keeps the order it started
    // with.
    if (auto it = _lists.find(keyOf(listener->_type, listener->_name)); it != _lists.end())
        it->second.fixedDirty = true;
}

// The pointer is kept without ownership and followed at the next rebuild, so the root must stay
// alive until another one, or nullptr, is set.
void EventDispatcher::setSceneGraphRoot(Node* root) {
    _root = root;
    _orderDirty = true;
}

// Adds the node to, or takes it from, the count of itself and its ancestors. With listeners on A
// and on its child B, B holds 1 while A and A's ancestors hold 2. The flag on the node makes a
// repeated call do nothing, which keeps the counts from drifting.
void EventDispatcher::countListenerNode(Node* node, bool counted) {
    if (node->_countedListenerNode == counted) return;
    node->_countedListenerNode = counted;
    for (Node* n = node; n != nullptr; n = n->_parent) {
        if (counted) {
            ++n->_listenerNodesBelow;
        } else if (n->_listenerNodesBelow > 0) {
            --n->_listenerNodesBelow;
        }
    }
}

void EventDispatcher::sceneGraphNodeEntered(Node* node) {
    if (!node || _nodeListeners.count(node) == 0) return;
    countListenerNode(node, true);
    _orderDirty = true;
}

// Must be called while the node is still linked to its parent, because the counts are taken back
// along the _parent chain. The listeners themselves stay registered.
void EventDispatcher::sceneGraphNodeExited(Node* node) {
    if (!node || !node->_countedListenerNode) return;
    countListenerNode(node, false);
    _orderDirty = true;
}

// Counts paused and disabled listeners too: it tells what is registered, not what would be called.
bool EventDispatcher::hasEventListener(EventListener::Type type, std::string_view name) const {
    auto it = _lists.find(keyOf(type, name));
    return it != _lists.end() && !(it->second.fixed.empty() && it->second.sceneGraph.empty());
}

std::size_t EventDispatcher::getListenerCount() const {
    std::size_t n = 0;
    for (const auto& [key, list] : _lists) n += list.fixed.size() + list.sceneGraph.size();
    return n;
}

// ---- ordering ----

// Draw order, visiting only the subtrees that hold running listener nodes.
// Those children are put in draw order (z, then arrival) on their own, so the
// node's whole child list is not sorted here (drawing sorts it anyway).
void EventDispatcher::visitForOrder(Node* node, std::uint64_t& counter) {
    // One scratch vector serves the whole recursion. This call owns the range from `first` to
    // `last`, deeper calls append behind it, and the resize at the end gives the space back.
    const std::size_t first = _orderScratch.size();
    for (const auto& c : node->_children) {
        if (c && c->_listenerNodesBelow != 0) _orderScratch.push_back(c.get());
    }
    const std::size_t last = _orderScratch.size();
    // Without the flag the child list is already in draw order, and filtering it kept that order.
    if (node->_reorderDirty) {
        std::sort(_orderScratch.begin() + static_cast<std::ptrdiff_t>(first),
                  _orderScratch.begin() + static_cast<std::ptrdiff_t>(last),
                  [](const Node* a, const Node* b) { return Node::drawnBefore(*a, *b); });
    }
    // The scratch list grows past `last` below; indices stay valid.
    std::size_t i = first;
    // Children with a negative z are drawn before their parent and the rest after it. For z values
    // -1, 0 and 2 the numbers go to child -1, the node, child 0, child 2, so a higher number means
    // nearer the top.
    for (; i < last && _orderScratch[i]->_localZOrder < 0; ++i) visitForOrder(_orderScratch[i], counter);
    if (_nodeListeners.count(node) != 0) _nodeOrder[node] = ++counter;
    for (; i < last; ++i) visitForOrder(_orderScratch[i], counter);
    _orderScratch.resize(first);
}

void EventDispatcher::updateNodeOrder() {
    if (!_orderDirty) return;
    _nodeOrder.clear();
    std::uint64_t counter = 0;
    if (_root && _root->_listenerNodesBelow != 0) visitForOrder(_root, counter);
    _orderDirty = false;
    // Lists compare this stamp with their own, so one rebuild makes each scene-graph list sort
    // again when it is next used.
    ++_orderStamp;
    ++_orderBuilds;
}

void EventDispatcher::sortList(ListenerList& list) {
    if (list.fixedDirty) {
        std::stable_sort(
            list.fixed.begin(), list.fixed.end(),
            [](const EventListenerPtr& a, const EventListenerPtr& b) { return a->_fixedPriority < b->_fixedPriority; });
        // The fixed half is sorted by now, so a binary search finds the split. Priorities -2, 1
        // and 5 give 1, and delivery runs -2, the scene graph, 1, 5.
        list.firstPositive = static_cast<std::size_t>(
            std::partition_point(list.fixed.begin(), list.fixed.end(),
                                 [](const EventListenerPtr& l) { return l->_fixedPriority < 0; }) -
            list.fixed.begin());
        list.fixedDirty = false;
    }
    // Leaves before updateNodeOrder, so events without scene-graph listeners never pay for a tree
    // walk.
    if (list.sceneGraph.empty()) return;
    updateNodeOrder();
    if (!list.sceneGraphDirty && list.sortedStamp == _orderStamp) return;
    auto orderOf = [this](const EventListenerPtr& l) -> std::uint64_t {
        auto it = _nodeOrder.find(l->_node);
        // Numbers start at 1, so a node outside the running tree gets 0 and its listeners sort
        // behind the others. The stable sort keeps listeners of one node in the order they were
        // added.
        return it == _nodeOrder.end() ? 0 : it->second;
    };
    std::stable_sort(list.sceneGraph.begin(), list.sceneGraph.end(),
                     [&](const EventListenerPtr& a, const EventListenerPtr& b) { return orderOf(a) > orderOf(b); });
    list.sceneGraphDirty = false;
    list.sortedStamp = _orderStamp;
}

// The copied shared pointers keep the listeners alive during a dispatch even when a callback
// removes them, and spare the loops from changes to the list.
std::vector<EventListenerPtr> EventDispatcher::orderedSnapshot(ListenerList& list) {
    sortList(list);
    std::vector<EventListenerPtr> out;
    out.reserve(list.fixed.size() + list.sceneGraph.size());
    out.insert(out.end(), list.fixed.begin(), list.fixed.begin() + static_cast<std::ptrdiff_t>(list.firstPositive));
    out.insert(out.end(), list.sceneGraph.begin(), list.sceneGraph.end());
    out.insert(out.end(), list.fixed.begin() + static_cast<std::ptrdiff_t>(list.firstPositive), list.fixed.end());
    return out;
}

// ---- dispatch ----

template <typename Fn>
bool EventDispatcher::callGuarded(EventListener& listener, Event& event, Fn&& fn) {
    // Checked at the moment of the call and not when the snapshot is taken, since an earlier
    // listener of the same event may have removed, disabled or paused this one.
    if (!listener._registered || !listener._enabled || listener._paused) return false;
    std::shared_ptr<Node> keep;
    if (listener._hasWeakNode) {
        keep = listener._weakNode.lock();
        if (!keep) return false;
    }
    // Saved and restored because a callback may dispatch the same event again, and the outer
    // listener must then still see its own node as the target.
    Node* previous = event._currentTarget;
    event._currentTarget = listener._node;
    try {
        fn();
    } catch (const std::exception& ex) {
        logError("EventDispatcher: a listener failed: {}", ex.what());
    } catch (...) {
        logError("EventDispatcher: a listener failed with an unknown exception");
    }
    event._currentTarget = previous;
    return true;
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!_enabled) return;
    const bool players = event.getType() == Event::Type::Touch || event.getType() == Event::Type::Keyboard;
    // Lowers the depth on every way out, exceptions included. It is a counter because dispatches
    // nest: a custom event sent from a touch listener still counts as the player's input, as the
    // depth stays at 1 meanwhile.
    struct Delivering {
        int& depth;
        bool on;
        ~Delivering() {
            if (on) --depth;
        }
    } delivering{_playersInputDepth, players};
    if (players) ++_playersInputDepth;
    switch (event.getType()) {
        case Event::Type::Touch:
            dispatchTouch(static_cast<EventTouch&>(event));
            break;
        case Event::Type::Mouse:
            dispatchToList(keyOf(EventListener::Type::Mouse, {}), event);
            break;
        case Event::Type::Keyboard:
            dispatchToList(keyOf(EventListener::Type::Keyboard, {}), event);
            break;
        case Event::Type::Custom:
            dispatchToList(keyOf(EventListener::Type::Custom, static_cast<EventCustom&>(event).getEventName()), event);
            break;
    }
}

std::vector<std::shared_ptr<EventListenerTouchOneByOne>> EventDispatcher::listenersHolding(const Touch& touch) {
    std::vector<std::shared_ptr<EventListenerTouchOneByOne>> holding;
    auto it = _lists.find(keyOf(EventListener::Type::TouchOneByOne, {}));
    if (it == _lists.end()) return holding;
    // Paused and disabled listeners are included, since they keep their claims until the touch
    // ends.
    for (const auto& listener : orderedSnapshot(it->second)) {
        auto oneByOne = std::static_pointer_cast<EventListenerTouchOneByOne>(listener);
        if (oneByOne->hasClaimed(touch)) holding.push_back(std::move(oneByOne));
    }
    return holding;
}

EventDispatcher::TouchQuery EventDispatcher::touchTakersAt(Vec2 at) {
    TouchQuery query;
    auto it = _lists.find(keyOf(EventListener::Type::TouchOneByOne, {}));
    if (!_enabled || it == _lists.end()) return query;
    for (const auto& listener : orderedSnapshot(it->second)) {
        auto oneByOne = std::static_pointer_cast<EventListenerTouchOneByOne>(listener);
        if (!oneByOne->_registered || !oneByOne->_enabled || oneByOne->_paused) continue;
        // The node of a scene-graph listener is asked while it lives.
        std::shared_ptr<Node> keep;
        if (oneByOne->_hasWeakNode) {
            keep = oneByOne->_weakNode.lock();
            if (!keep) continue;
        }
        if (!oneByOne->wouldClaim) {
            if (!oneByOne->_swallow) continue;
            query.takers.push_back(std::move(oneByOne));
            query.settled = false;
            query.kept = true;
            break;
        }
        if (!oneByOne->wouldClaim(at)) continue;
        // Read before the move below, which leaves oneByOne empty.
        const bool swallows = oneByOne->_swallow;
        query.takers.push_back(std::move(oneByOne));
        if (swallows) {
            query.kept = true;
            break;
        }
    }
    return query;
}

void EventDispatcher::dispatchCustomEvent(std::string name, std::any userData) {
    // The event lives on the stack for the length of the dispatch, so listeners must not keep the
    // pointer they receive.
    EventCustom event(std::move(name), std::move(userData));
    dispatchEvent(event);
}

void EventDispatcher::dispatchToList(const std::string& key, Event& event) {
    auto it = _lists.find(key);
    if (it == _lists.end()) return;
    // The iterator must not be used after this line: a callback that removes the last listener
    // erases the list from the map.
    const std::vector<EventListenerPtr> snapshot = orderedSnapshot(it->second);
    for (const auto& lp : snapshot) {
        EventListener& l = *lp;
        // All listeners under one key share a type, and dispatchEvent picks the key from the
        // event's type, which is what makes the casts below valid. Touch listeners are served by
        // dispatchTouch.
        switch (l._type) {
            case EventListener::Type::Mouse: {
                auto& m = static_cast<EventListenerMouse&>(l);
                auto& e = static_cast<EventMouse&>(event);
                callGuarded(l, event, [&] {
                    switch (e.getMouseEventType()) {
                        case EventMouse::MouseEventType::Down:
                            if (m.onMouseDown) m.onMouseDown(&e);
                            break;
                        case EventMouse::MouseEventType::Up:
                            if (m.onMouseUp) m.onMouseUp(&e);
                            break;
                        case EventMouse::MouseEventType::Move:
                            if (m.onMouseMove) m.onMouseMove(&e);
                            break;
                        case EventMouse::MouseEventType::Scroll:
                            if (m.onMouseScroll) m.onMouseScroll(&e);
                            break;
                    }
                });
                break;
            }
            case EventListener::Type::Keyboard: {
                auto& k = static_cast<EventListenerKeyboard&>(l);
                auto& e = static_cast<EventKeyboard&>(event);
                callGuarded(l, event, [&] {
                    if (e.isPressed()) {
                        if (k.onKeyPressed) k.onKeyPressed(e.getKeyCode(), &e);
                    } else if (k.onKeyReleased) {
                        k.onKeyReleased(e.getKeyCode(), &e);
                    }
                });
                break;
            }
            case EventListener::Type::Custom: {
                auto& c = static_cast<EventListenerCustom&>(l);
                auto& e = static_cast<EventCustom&>(event);
                callGuarded(l, event, [&] {
                    if (c.onEvent) c.onEvent(&e);
                });
                break;
            }
            case EventListener::Type::TouchOneByOne:
            case EventListener::Type::TouchAllAtOnce:
                break;
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouch(EventTouch& event) {
    // Both snapshots are taken before any callback runs, so an all-at-once listener added by a
    // one-by-one callback does not get this event.
    std::vector<EventListenerPtr> oneByOne;
    std::vector<EventListenerPtr> allAtOnce;
    if (auto it = _lists.find(keyOf(EventListener::Type::TouchOneByOne, {})); it != _lists.end()) {
        oneByOne = orderedSnapshot(it->second);
    }
    if (auto it = _lists.find(keyOf(EventListener::Type::TouchAllAtOnce, {})); it != _lists.end()) {
        allAtOnce = orderedSnapshot(it->second);
    }
    if (oneByOne.empty() && allAtOnce.empty()) return;

    using Code = EventTouch::EventCode;
    const Code code = event.getEventCode();
    // Starts with all touches and loses the swallowed ones. If T1 is swallowed out of T1 and T2,
    // the all-at-once listeners get only T2. The loop below runs over the event's own list, as
    // this one shrinks meanwhile.
    std::vector<Touch*> remaining = event.getTouches();

    for (Touch* touch : event.getTouches()) {
        for (const auto& lp : oneByOne) {
            auto& l = static_cast<EventListenerTouchOneByOne&>(*lp);
            const bool usable = l._registered && l._enabled && !l._paused;
            bool claimed = false;
            if (code == Code::Began) {
                if (!usable) continue;
                callGuarded(l, event, [&] { claimed = l.onTouchBegan(touch, &event); });
                // The callback may have removed its own listener. unlink has then emptied the
                // claims, and recording one now would leave it behind for a later registration.
                if (claimed && l._registered) l._claimed.push_back(touch->getSerial());
            } else {
                auto it = std::find(l._claimed.begin(), l._claimed.end(), touch->getSerial());
                if (it == l._claimed.end()) continue;
                // Erased before the callback, which could remove the listener and so invalidate
                // the iterator. It also comes before the usable check, so a paused or disabled
                // listener does not hold on to a finished touch.
                if (code == Code::Ended || code == Code::Cancelled) l._claimed.erase(it);
                // Skips the swallowing below as well: while a claiming listener is paused or
                // disabled, the touch goes on to the listeners after it.
                if (!usable) continue;
                // Holding the claim counts as claiming again, so a swallowed touch stays hidden
                // from the later listeners in its moves and its end too.
                claimed = true;
                callGuarded(l, event, [&] {
                    if (code == Code::Moved) {
                        if (l.onTouchMoved) l.onTouchMoved(touch, &event);
                    } else if (code == Code::Ended) {
                        if (l.onTouchEnded) l.onTouchEnded(touch, &event);
                    } else if (l.onTouchCancelled) {
                        l.onTouchCancelled(touch, &event);
                    }
                });
            }
            // Stopping ends the whole event: the touches still to come and the all-at-once
            // listeners are skipped along with the later listeners.
            if (event.isStopped()) return;
            if (claimed && l._swallow) {
                std::erase(remaining, touch);
                break;
            }
        }
    }

    // With all touches swallowed, the all-at-once listeners are not called at all, so they never
    // see an empty list.
    if (remaining.empty()) return;
    for (const auto& lp : allAtOnce) {
        auto& l = static_cast<EventListenerTouchAllAtOnce&>(*lp);
        callGuarded(l, event, [&] {
            switch (code) {
                case Code::Began:
                    if (l.onTouchesBegan) l.onTouchesBegan(remaining, &event);
                    break;
                case Code::Moved:
                    if (l.onTouchesMoved) l.onTouchesMoved(remaining, &event);
                    break;
                case Code::Ended:
                    if (l.onTouchesEnded) l.onTouchesEnded(remaining, &event);
                    break;
                case Code::Cancelled:
                    if (l.onTouchesCancelled) l.onTouchesCancelled(remaining, &event);
                    break;
            }
        });
        if (event.isStopped()) return;
    }
}

}  // namespace engine
