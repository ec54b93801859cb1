// The one event dispatcher of the engine: touches, mouse, keyboard and custom
// events.
//
// Order of delivery for one event (per listener kind, and per name for custom
// events):
//   1. fixed-priority listeners with a negative priority, ascending;
//   2. scene-graph listeners, in the order their nodes are drawn, topmost
//      first (the reverse of visit order); several listeners of one node in
//      the order they were added;
//   3. fixed-priority listeners with a positive priority, ascending.
// Listeners of equal fixed priority run in the order they were added. Fixed
// priority 0 is reserved for the scene graph and refused.
//
// Scene-graph listeners are paused while their node is not running (not part
// of the running scene) and removed when the node is cleaned up or destroyed.
// Fixed-priority listeners stay until removed.
//
// The scene-graph order is worked out lazily, at the first dispatch after it
// may have changed, and only changes that move a node with listeners count:
// such a node entering or leaving the running scene (added, removed,
// re-parented), a z-order change of it or of one of its ancestors, its first
// listener added or its last removed, a new root. Nodes count the running
// listener nodes of their subtrees, so adding, removing or re-ordering nodes
// without listeners below them costs the dispatcher nothing. Visibility does
// not enter the order. Many changes in one frame give one rebuild.
//
// Dispatch is synchronous. Adding and removing listeners during a dispatch is
// safe: a listener added during a dispatch does not receive that event, and a
// listener removed during a dispatch receives nothing more of it. A listener
// that throws is logged; the dispatch goes on with the next one.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListenerPtr listener, Node* node);
    void addEventListenerWithFixedPriority(EventListenerPtr listener, int fixedPriority);
    // A custom listener for `name` with a fixed priority (1 by default).
    std::shared_ptr<EventListenerCustom> addCustomEventListener(std::string name, std::function<void(EventCustom*)> fn,
                                                                int fixedPriority = 1);

    void removeEventListener(const EventListenerPtr& listener) { removeEventListener(listener.get()); }
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(std::string_view name);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);

    // Changes the priority of a fixed-priority listener.
    void setPriority(const EventListenerPtr& listener, int fixedPriority);

    void dispatchEvent(Event& event);
    void dispatchCustomEvent(std::string name, std::any userData = {});
    // Whether a touch or a key event is being delivered now: what its
    // listeners do (a window a button opens, say) is the player's doing.
    bool deliveringPlayersInput() const { return _playersInputDepth > 0; }

    // The one-by-one touch listeners holding the touch (they claimed it as it
    // began and have not had its end), in the order the touch reached them.
    std::vector<std::shared_ptr<EventListenerTouchOneByOne>> listenersHolding(const Touch& touch);

    // The hit query: the one-by-one touch listeners that would claim a touch
    // beginning at `at`, in the order the touch would reach them, up to the
    // first that would keep it from those below (a swallowing one), asked
    // through their wouldClaim: no listener is called and nothing changes.
    // A swallowing listener that cannot tell without being touched (no
    // wouldClaim) ends the list as its last entry, with `settled` false: what
    // lies below it may or may not get the touch. A listener that lets the
    // touch go on and cannot tell is left out. `kept`: the last of the
    // takers keeps the touch from those below it.
    struct TouchQuery {
        std::vector<std::shared_ptr<EventListenerTouchOneByOne>> takers;
        bool settled = true;
        bool kept = false;
    };
    TouchQuery touchTakersAt(Vec2 at);

    bool hasEventListener(EventListener::Type type, std::string_view name = {}) const;
    std::size_t getListenerCount() const;

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // The root whose tree gives the scene-graph order (the running scene).
    void setSceneGraphRoot(Node* root);

    // Called by nodes: one with listeners entered or is leaving the running
    // scene; a child with listener nodes below it changed its z-order.
    void sceneGraphNodeEntered(Node* node);
    void sceneGraphNodeExited(Node* node);
    void sceneGraphOrderChanged() { _orderDirty = true; }
    // How many times the scene-graph order has been worked out.
    std::uint64_t sceneGraphOrderBuilds() const { return _orderBuilds; }

private:
    struct ListenerList {
        std::vector<EventListenerPtr> fixed;       // ascending priority, then add order
        std::vector<EventListenerPtr> sceneGraph;  // topmost node first
        std::size_t firstPositive = 0;             // index in `fixed` of the first priority > 0
        bool fixedDirty = false;
        bool sceneGraphDirty = false;
        std::uint64_t sortedStamp = 0;
    };

    static std::string keyOf(EventListener::Type type, std::string_view name);
    bool addCommon(const EventListenerPtr& listener);
    void insert(const EventListenerPtr& listener);
    // Unlinks the listener; returns the list's reference so the caller can
    // release it after all bookkeeping is done.
    EventListenerPtr unlink(EventListener* listener);
    void sortList(ListenerList& list);
    // Counts the node as a running listener node in it and its ancestors, or stops counting it.
    static void countListenerNode(Node* node, bool counted);
    void updateNodeOrder();
    void visitForOrder(Node* node, std::uint64_t& counter);
    std::vector<EventListenerPtr> orderedSnapshot(ListenerList& list);
    // Calls fn under the listener's guard: node kept alive, current target
    // set, exceptions logged. Returns false when the listener must be skipped.
    template <typename Fn>
    bool callGuarded(EventListener& listener, Event& event, Fn&& fn);
    void dispatchTouch(EventTouch& event);
    void dispatchToList(const std::string& key, Event& event);

    std::unordered_map<std::string, ListenerList> _lists;
    std::unordered_map<const Node*, std::vector<EventListener*>> _nodeListeners;
    std::unordered_map<const Node*, std::uint64_t> _nodeOrder;
    std::vector<Node*> _orderScratch;  // children on the way, during a rebuild
    Node* _root = nullptr;
    bool _orderDirty = true;
    std::uint64_t _orderStamp = 1;
    std::uint64_t _orderBuilds = 0;
    bool _enabled = true;
    int _playersInputDepth = 0;
};

}  // namespace engine
