// The scene-graph node.
//
// Ownership: nodes live in std::shared_ptr. A parent owns its children; a child
// knows its parent through a non-owning pointer that the parent clears when
// the child leaves it or the parent is destroyed. Make nodes with
// engine::create<T>(args...) (or Node::create()).
//
// Removal is safe at any time, also from inside the node's own touch, action
// or timer callback: the node leaves its parent at once, and the director
// keeps it alive until the end of the current frame.
//
// Removal costs the same whatever the number of siblings: a child knows its
// slot in the parent's list, leaving empties that slot, and the list closes
// its gaps (keeping the order) the next time it is read in order (drawing,
// hit-testing, getChildren) or once half of it is gaps. Removing every child
// of a large layer one by one is therefore linear, not quadratic.
//
// Lifecycle: a node is "running" while it is part of the running scene.
// onEnter/onExit are called when it joins or leaves it (top-down on enter,
// bottom-up on exit). While not running, its scheduled callbacks, actions and
// event listeners are paused; those set up before it first enters start when it
// enters. cleanup() (removal with cleanup = true) and destruction stop them for
// good, so nothing runs on a node that is gone.
//
// Geometry: position is that of the anchor point in the parent's space; the
// anchor point is a fraction of the content size (default (0, 0)); scale may be
// negative (mirroring); rotation is clockwise in degrees; skew in degrees.
// Transform from node to parent space: p' = position + R(rotation) * S(scale) *
// K(skew) * (p - anchorInPoints).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;
class Touch;
class Node;

using NodePtr = std::shared_ptr<Node>;

// Makes a node (or any engine object) owned by a shared pointer.
template <typename T, typename... Args>
std::shared_ptr<T> create(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static NodePtr create() { return std::make_shared<Node>(); }

    // ---- tree ----

    // A child that already has a parent is refused (logged).
    void addChild(NodePtr child);
    void addChild(NodePtr child, int localZOrder);
    void addChild(NodePtr child, int localZOrder, int tag);
    void addChild(NodePtr child, int localZOrder, std::string_view name);

    // The parent, or nullptr. Not owning: valid while this node is its child.
    Node* getParent() const { return _parent; }
    // The children in draw order: by local z-order, ties by order of arrival.
    const std::vector<NodePtr>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size() - _childGaps; }

    NodePtr getChildByTag(int tag) const;
    NodePtr getChildByName(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // The first node of that name below this one (this node excluded): depth
    // first, each level in draw order. nullptr when there is none.
    NodePtr findByName(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> findByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findByName(name));
    }
    bool isAncestorOf(const Node* other) const;

    // Removal (see the header comment for the deferred release).
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChild(const NodePtr& child, bool cleanup = true) { removeChild(child.get(), cleanup); }
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    // A child whose z-order changes moves behind the later arrivals of its new z.
    void reorderChild(Node* child, int localZOrder);
    // Sorting is a cache of the (z, arrival) order, hence const.
    void sortAllChildren() const;

    // ---- identity ----

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(std::string name) {
        if (name.empty() && !_extras) return;
        extras().name = std::move(name);
    }
    const std::string& getName() const { return _extras ? _extras->name : s_noName; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    // ---- geometry ----

    [[gnu::always_inline]] void setPosition(Vec2 position) {
        if (_position == position) return;
        _position = position;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, _position.y}); }
    void setPositionY(float y) { setPosition(Vec2{_position.x, y}); }
    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const { return _anchorInPoints; }
    // When set, position places the node's lower-left corner instead of its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return _contentSize; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        if (_scaleX == scaleX && _scaleY == scaleY) return;
        _scaleX = scaleX;
        _scaleY = scaleY;
        markTransformDirty();
    }
    void setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
    void setScaleY(float scaleY) { setScale(_scaleX, scaleY); }
    // The X scale; meaningful as a single figure when both scales agree.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    [[gnu::always_inline]] void setRotation(float clockwiseDegrees) {
        if (_rotation == clockwiseDegrees) return;
        _rotation = clockwiseDegrees;
        markTransformDirty();
    }
    float getRotation() const { return _rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    virtual void setVisible(bool visible) {
        if (_visible == visible) return;
        _visible = visible;
        if (_reportsMoves) [[unlikely]] reportMove();
        if (_belowCulling) [[unlikely]] staleExtents(_cullRoot);
    }
    bool isVisible() const { return _visible; }

    // ---- moves reported ----
    // A node that reports its moves calls movedItself() whenever its own
    // transform changes (position, scale, rotation, skew, anchor point,
    // content size), it is shown or hidden, or it joins or leaves a parent;
    // each report also counts in reportedMoves(). For what follows a few
    // nodes among many (the figures' name plates, the registry's grid of
    // entities) without a pass over them all: a moving ancestor reports
    // nothing for its descendants.
    void setReportsMoves(bool reports) { _reportsMoves = reports; }
    bool reportsMoves() const { return _reportsMoves; }
    // The reports of every node so far.
    static std::uint64_t reportedMoves() { return s_reportedMoves; }
    // Counts a change that what follows the reports must see, which no node
    // reports by itself (a child a node does not report adopted as a part).
    static void countMove() { ++s_reportedMoves; }

    // ---- colour and opacity ----
    // A node whose cascade is enabled passes its displayed value down:
    // child displayed = child own * parent displayed / 255 (per channel).

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

    virtual void setColor(Color3B color);
    Color3B getColor() const { return _realColor; }
    Color3B getDisplayedColor() const { return _displayedColor; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // Called with the parent's displayed value when it changes; subclasses
    // that cache colours override and call the base.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

    // ---- user data ----

    void setUserData(std::any data) { extras().userData = std::move(data); }
    std::any& getUserData() { return extras().userData; }
    const std::any& getUserData() const { return _extras ? _extras->userData : s_noUserData; }
    void setUserObject(std::shared_ptr<void> object) { extras().userObject = std::move(object); }
    const std::shared_ptr<void>& getUserObject() const { return _extras ? _extras->userObject : s_noUserObject; }

    // ---- transforms and space conversion ----
    // "World" is the space of the scene root: design units, y up.

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    const AffineTransform& getNodeToWorldTransform() const;
    const AffineTransform& getWorldToNodeTransform() const;

    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch& touch) const;

    // The node's rectangle (0, 0, content size) in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    // ---- lifecycle hooks (overrides must call the base) ----

    virtual void onEnter();
    virtual void onExit();
    // Stops actions, scheduled callbacks and listeners of this node and its subtree for good.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Called every frame after scheduleUpdate().
    virtual void update(float dt) {}

    // Draws the subtree: children with negative z, this node, the others.
    // Invisible nodes skip their whole subtree.
    virtual void visit(Renderer& renderer);
    // Draws this node alone; `toWorld` is its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld) {}

    // ---- scheduling (owner: this node) ----

    // Calls fn every `interval` seconds (0: every frame) until unscheduled.
    ScheduleHandle schedule(Scheduler::Callback fn, float interval, std::string key = {});
    // Full form: `repeat` further calls after the first, first call after `delay` (0: one interval).
    ScheduleHandle schedule(Scheduler::Callback fn, float interval, unsigned repeat, float delay, std::string key = {});
    ScheduleHandle scheduleOnce(Scheduler::Callback fn, float delay, std::string key = {});
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // Calls update(dt) every frame; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void unscheduleAllCallbacks();

    // ---- actions ----

    // Runs the action on this node and returns it. An action instance runs on
    // one node at a time; clone() it to run it elsewhere.
    std::shared_ptr<Action> runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(const std::shared_ptr<Action>& action);
    // Stops the first action with the tag / every action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    std::shared_ptr<Action> getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    std::size_t getNumberOfRunningActionsByTag(int tag) const;

    // Pauses / resumes this node's callbacks, actions and listeners (not the children's).
    void pause();
    void resume();

    // ---- skipping what lies off the window ----
    // A node that culls its subtree (a figure among a crowd, say) is drawn
    // whole or not at all: the director's drawing for the window skips it,
    // this node and everything below it, while what it drew the last time it
    // was drawn whole lies wholly outside the window and nothing below it
    // has changed since. What the subtree draws is known only while it is
    // made of nodes whose drawing their own state tells (see drawBox); a
    // subtree with any other node is always drawn. Moving, turning or
    // scaling the node itself (or anything above it) needs no new drawing:
    // what it drew moves with it; a turn or a new scale draws it whole once.
    // Render textures' own drawings and scenes visited by hand draw it whole.
    void setCullsSubtree(bool culls);
    bool cullsSubtree() const { return _cullsSubtree; }
    // Where this node's subtree drew, in world space, the last time it was
    // drawn whole for the window, moved along with the node since: nothing
    // while that is not known (never drawn whole, changed since, turned or
    // scaled since, or it holds a node whose drawing is not known). A
    // subtree that drew nothing gives an empty rect at the node's origin.
    std::optional<Rect> drawnExtent() const;
    // How many times any node has noted where its subtree drew: a drawing
    // that leaves it as it was noted none, so the extents it drew (moved
    // along with their nodes) are as they were.
    static std::uint64_t extentsNoted() { return s_extentsNoted; }

    // What a node draws of itself (not its children), in its own space.
    struct DrawBox {
        enum class Kind { Nothing, Box, Unknown };
        Kind kind = Kind::Unknown;
        Rect box;
    };
    // A plain node draws nothing; any other class is unknown unless it
    // tells (a class that draws in its own way, say a sprite's subclass
    // that changes its quad, overrides this or stays unknown).
    virtual DrawBox drawBox() const;

    // The lines of a node a drawing reads, asked for (a node's fields and
    // its transforms lie on its first lines). Inline by force: a function
    // made of prefetches alone counts as one without effects, and the
    // optimiser drops calls to it that it does not inline.
    [[gnu::always_inline]] static void fetchNodeLines(const Node* node) {
        const char* p = reinterpret_cast<const char*>(node);
        for (int line = 0; line < 7; ++line) __builtin_prefetch(p + 64 * line);
    }
    // For a walk that draws a list of figures one after the other (a layer
    // of figures, each a small tree of nodes that lie apart, which the walk
    // would wait for: the figure's node, then its list of children, then each
    // of them, and so down its tree): asks, furthest ahead of figure i of
    // `count`, for a figure's node; nearer, for its list of children, which
    // that node tells; nearer still, for those children's nodes, then for
    // their lists, and so on down three levels (a figure's model and head
    // roots, its shadow, the labels on its head). Each step reads only what
    // an earlier one asked for. figureAt(k) gives figure k, or none.
    template <typename FigureAt>
    [[gnu::always_inline]] static void fetchFiguresAhead(std::size_t i, std::size_t count, FigureAt&& figureAt) {
        fetchLevelAhead<0, 12, 10>(i, count, figureAt);
        fetchLevelAhead<1, 8, 6>(i, count, figureAt);
        fetchLevelAhead<2, 4, 3>(i, count, figureAt);
        fetchLevelAhead<3, 2, 0>(i, count, figureAt);
    }

    // Incremented whenever any node tree changes shape or order.
    static std::uint64_t sceneGraphVersion() { return s_graphVersion; }
    static void bumpSceneGraphVersion() { ++s_graphVersion; }

    // Whether `a` draws before `b` among the children of one node: by z
    // order, then by the order in which they took it.
    static bool drawnBefore(const Node& a, const Node& b) {
        return a._localZOrder != b._localZOrder ? a._localZOrder < b._localZOrder
                                                : a._orderOfArrival < b._orderOfArrival;
    }

protected:
    // A report of a node that reports its moves (see setReportsMoves).
    virtual void movedItself() {}
    // A child has joined this node (it is in the child list), or is leaving
    // it (still a child): for a node that keeps lists of its own children.
    virtual void childJoined(Node& child) {}
    virtual void childLeaving(Node& child) {}
    // What the node draws changed in a way its geometry does not show (a
    // sprite's texture rect or flips, a label's text): the subtrees that
    // cull draw whole again.
    void drawingChanged() {
        if (_belowCulling || _cullsSubtree) [[unlikely]] staleExtents(_cullsSubtree ? this : _cullRoot);
    }

private:
    friend class ActionManager;
    friend class EventDispatcher;

    void addChildImpl(NodePtr child, int localZOrder, std::string_view name, bool setName);
    void detachChild(std::size_t index, bool cleanup);
    // Empties the slot of a child that leaves; the list closes its gaps later.
    void vacateSlot(const Node* child);
    // Closes the gaps of the child list, keeping the order, and renumbers the slots.
    void closeChildGaps() const;
    // The nodes of level `Level` below the figure `NodeAhead` places ahead
    // (0: the figure), and the lists of children of those `ListAhead`
    // places ahead (0: none), asked for.
    template <int Level, std::size_t NodeAhead, std::size_t ListAhead, typename FigureAt>
    [[gnu::always_inline]] static void fetchLevelAhead(std::size_t i, std::size_t count, FigureAt& figureAt) {
        if (i + NodeAhead < count) {
            if (const Node* figure = figureAt(i + NodeAhead)) {
                forEachBelow<Level>(*figure, [](const Node& n) { fetchNodeLines(&n); });
            }
        }
        if constexpr (ListAhead > 0) {
            if (i + ListAhead < count) {
                if (const Node* figure = figureAt(i + ListAhead)) {
                    forEachBelow<Level>(*figure, [](const Node& n) {
                        if (!n._children.empty()) __builtin_prefetch(n._children.data());
                    });
                }
            }
        }
    }
    // Calls visit(node) for the nodes `Level` levels below `node` (0: the
    // node itself), through the first few children of each.
    template <int Level, typename Visit>
    [[gnu::always_inline]] static void forEachBelow(const Node& node, Visit&& visit) {
        if constexpr (Level == 0) {
            visit(node);
        } else {
            constexpr std::size_t kChildren = 4;
            const std::size_t m = node._children.size() < kChildren ? node._children.size() : kChildren;
            for (std::size_t c = 0; c < m; ++c) {
                if (const Node* child = node._children[c].get()) forEachBelow<Level - 1>(*child, visit);
            }
        }
    }
    // Inline by force: the steps of the actions of a crowd set places and
    // turns by the thousand each frame.
    [[gnu::always_inline]] void markTransformDirty() {
        _transformDirty = true;
        if (_reportsMoves) [[unlikely]] reportMove();
        if (_belowCulling) [[unlikely]] staleExtents(_cullRoot);
        // A node whose world transform is dirty already has a dirty subtree;
        // a leaf's is its own.
        if (_worldDirty) return;
        if (_children.empty()) {
            _worldDirty = true;
            _inverseDirty = true;
            return;
        }
        markWorldDirty();
    }
    void markWorldDirty();
    void reportMove();
    // The node-to-parent transform of the current geometry, computed afresh.
    AffineTransform computeNodeToParent() const;
    // getNodeToWorldTransform, inline where the draw asks for it.
    const AffineTransform& refreshWorldTransform() const;
    // The drawing of the whole visit (children with negative z, this node, the others).
    void visitSubtree(Renderer& renderer);
    // The visit of a node that culls its subtree.
    void visitCulling(Renderer& renderer);
    // Forgets what `root` and every culling node around it drew.
    static void staleExtents(Node* root);
    // `root` becomes the culling node nearest above this one; the subtree
    // follows, down to the nodes that cull their own.
    void setCullRootBelow(Node* root);
    // The culling node nearest above this one's children: this one when it culls.
    Node* cullRootForChildren() { return _cullsSubtree ? this : _cullRoot; }
    // Notes where the subtree drew (after it was drawn whole).
    void noteDrawnExtent();
    void updateCascadeOpacity();
    void updateCascadeColor();
    void pauseManagers();
    void resumeManagers();
    // Drops this node's actions, scheduled callbacks and listeners.
    void dropFromManagers();
    std::weak_ptr<const void> lifeline() const;

    static inline std::uint64_t s_graphVersion = 0;
    static inline std::uint64_t s_reportedMoves = 0;
    static inline std::uint64_t s_extentsNoted = 0;
    static inline std::uint64_t s_arrivalCounter = 0;

    // What a frame reads and writes of every node comes first, together:
    // the tree links (with the slot a removal reads), the geometry, colour
    // and opacity, the flags and the two transforms a draw uses lie on the
    // object's first three cache lines (with the shared pointer's counts
    // just before it); what only setup, lookups and events read follows.
    Node* _parent = nullptr;
    // In (z, arrival) order once sorted; a child that left leaves an empty
    // slot (nullptr) until the gaps are closed.
    mutable std::vector<NodePtr> _children;
    mutable std::size_t _childGaps = 0;
    // This node's slot in its parent's _children (valid while it has a parent).
    mutable std::size_t _slot = 0;

    Vec2 _position;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    int _localZOrder = 0;
    Vec2 _anchorInPoints;
    float _skewX = 0.0f;
    float _skewY = 0.0f;

    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;

    bool _visible = true;
    bool _ignoreAnchor = false;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    bool _running = false;
    mutable bool _reorderDirty = false;
    mutable bool _transformDirty = true;
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    // Which managers know this node, so that entering, leaving, cleanup and
    // destruction only talk to those.
    bool _usesScheduler = false;
    bool _usesActions = false;
    bool _usesListeners = false;
    bool _reportsMoves = false;
    // Kept by the event dispatcher: whether this node counts as a running
    // node with scene-graph listeners, and how many such nodes this subtree
    // holds (this one included). Tree changes in subtrees without any leave
    // the listener order alone.
    bool _countedListenerNode = false;
    // This node culls its subtree (setCullsSubtree); it lies below one that does.
    bool _cullsSubtree = false;
    bool _belowCulling = false;
    std::uint32_t _listenerNodesBelow = 0;

    mutable AffineTransform _transform;
    mutable AffineTransform _worldTransform;
    Size _contentSize;

    int _tag = kInvalidTag;
    std::uint64_t _orderOfArrival = 0;
    Vec2 _anchorPoint;

    // The culling node nearest above (when _belowCulling), and what a
    // culling node knows of its last drawing.
    Node* _cullRoot = nullptr;
    struct DrawnExtent {
        // Known: the extent and the node's world transform then hold; tried:
        // noted since the last change (an unknown drawing stays unknown).
        bool known = false;
        bool tried = false;
        bool empty = false;
        Rect world;
        AffineTransform at;
    };
    std::unique_ptr<DrawnExtent> _extent;
    // What few nodes of a scene use (a name, user data or object, the
    // inverse of the world transform), made on first use: a crowd of
    // figures, each a few nodes, is that much smaller in memory.
    struct Extras {
        std::string name;
        AffineTransform inverseWorld;
        std::any userData;
        std::shared_ptr<void> userObject;
    };
    Extras& extras() const {
        if (!_extras) _extras = std::make_unique<Extras>();
        return *_extras;
    }
    mutable std::unique_ptr<Extras> _extras;
    static inline const std::string s_noName;
    static inline const std::any s_noUserData;
    static inline const std::shared_ptr<void> s_noUserObject;
};

}  // namespace engine
