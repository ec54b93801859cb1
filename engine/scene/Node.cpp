#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/SortNearlyOrdered.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Sine and cosine of a clockwise angle, exact at multiples of 90 degrees.
[[gnu::always_inline]] inline void sinCosDegrees(float degrees, float& sn, float& cs) {
    if (degrees == 0.0f) {
        sn = 0.0f;
        cs = 1.0f;
        return;
    }
    // A whole number of quarter turns: the exact values, without the remainder
    // of a division by 360 for every other angle. The angle is one exactly
    // when the nearest whole number of quarters, times 90, gives it back.
    const float scaled = degrees * (1.0f / 90.0f);
    const auto q = std::fabs(scaled) < 4194304.0f ? static_cast<long long>(scaled + (scaled < 0.0f ? -0.5f : 0.5f)) : 0;
    if (q != 0 && static_cast<float>(q) * 90.0f == degrees) {
        switch (((q % 4) + 4) % 4) {
            case 0:
                sn = 0.0f;
                cs = 1.0f;
                return;
            case 1:
                sn = 1.0f;
                cs = 0.0f;
                return;
            case 2:
                sn = 0.0f;
                cs = -1.0f;
                return;
            default:
                sn = -1.0f;
                cs = 0.0f;
                return;
        }
    }
    const float r = degreesToRadians(degrees);
    sn = std::sin(r);
    cs = std::cos(r);
}

// A transform is written in two pieces, its linear part (a, b, c, d) and its
// offset (tx, ty), the way a copy of it reads it back: the draw copies the
// world transform just after it was computed, and a read that spans several
// narrower writes waits until they have reached the cache.
using Float4 = float __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));

[[gnu::always_inline]] inline void storeLinearAndOffset(AffineTransform& out, Float4 linear, Float2 offset) {
    static_assert(sizeof(AffineTransform) == sizeof(Float4) + sizeof(Float2));
    std::memcpy(&out.a, &linear, sizeof linear);
    std::memcpy(&out.tx, &offset, sizeof offset);
}

[[gnu::always_inline]] inline void storeTransform(AffineTransform& out, const AffineTransform& t) {
    storeLinearAndOffset(out, Float4{t.a, t.b, t.c, t.d}, Float2{t.tx, t.ty});
}

// out = parent * local, the same sums in the same order as AffineTransform's product.
[[gnu::always_inline]] inline void composeInto(AffineTransform& out, const AffineTransform& parent,
                                               const AffineTransform& local) {
    const AffineTransform& p = parent;
    const AffineTransform& l = local;
    const Float4 linear = Float4{p.a, p.b, p.a, p.b} * Float4{l.a, l.a, l.c, l.c} +
                          Float4{p.c, p.d, p.c, p.d} * Float4{l.b, l.b, l.d, l.d};
    const Float2 offset =
        Float2{p.a, p.b} * Float2{l.tx, l.tx} + Float2{p.c, p.d} * Float2{l.ty, l.ty} + Float2{p.tx, p.ty};
    storeLinearAndOffset(out, linear, offset);
}

// The children of a node as they were when a walk over them (entering,
// leaving, cleaning up) began, held on one stack that every walk shares: the
// walks nest (a child's runs inside its parent's), so once the stack has
// grown to the depth of the trees it holds, walks allocate nothing. Each
// child is held for the length of the walk, whatever the hooks do.
class ChildWalk {
public:
    explicit ChildWalk(const std::vector<NodePtr>& children) : stack_(stack()), begin_(stack_.size()) {
        for (const auto& c : children) {
            if (c) stack_.push_back(c);
        }
        end_ = stack_.size();
    }
    ~ChildWalk() {
        // One at a time, each released after it has left the stack: a node
        // that dies here may start a walk of its own.
        while (stack_.size() > begin_) {
            NodePtr last = std::move(stack_.back());
            stack_.pop_back();
        }
    }
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;

    std::size_t size() const { return end_ - begin_; }
    // Read afresh each time: a nested walk may have moved the stack.
    Node* operator[](std::size_t i) const { return stack_[begin_ + i].get(); }

private:
    static std::vector<NodePtr>& stack() {
        static std::vector<NodePtr> s;
        return s;
    }
    std::vector<NodePtr>& stack_;
    std::size_t begin_;
    std::size_t end_;
};

// Asks the memory for a sibling a few places after the one about to be
// drawn: a layer of many nodes is drawn one node after the other, each spread
// over several cache lines, and the walk would otherwise wait for each.
[[gnu::always_inline]] inline void fetchChildAhead(const std::vector<NodePtr>& children, std::size_t i) {
    constexpr std::size_t kAhead = 4;
    if (i + kAhead >= children.size()) return;
    if (const Node* p = children[i + kAhead].get()) Node::fetchNodeLines(p);
}

// A child's place in the draw order, (z, arrival), with its index in the
// list being sorted. Sorting these reads each child once, not at every
// comparison; for a layer of many figures, each on cache lines of its own,
// those reads are what a sort costs.
struct ChildKey {
    int z;
    std::uint64_t arrival;
    std::size_t at;
};

bool drawsBefore(const ChildKey& a, const ChildKey& b) {
    return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (auto& c : _children) {
        if (c && c->_parent == this) {
            c->_parent = nullptr;
            c->markWorldDirty();
            if (c->_belowCulling) c->setCullRootBelow(nullptr);
        }
    }
    dropFromManagers();
}

// Only the managers the node has been handed to know it.
void Node::dropFromManagers() {
    Director* d = Director::current();
    if (!d) return;
    if (_usesActions) d->getActionManager().removeAllActionsFromTarget(this);
    if (_usesScheduler) d->getScheduler().unscheduleAllForTarget(this);
    if (_usesListeners) d->getEventDispatcher().removeEventListenersForTarget(this);
}

// ---- tree ----

void Node::addChild(NodePtr child) {
    const int z = child ? child->_localZOrder : 0;
    addChildImpl(std::move(child), z, {}, false);
}

void Node::addChild(NodePtr child, int localZOrder) {
    addChildImpl(std::move(child), localZOrder, {}, false);
}

void Node::addChild(NodePtr child, int localZOrder, int tag) {
    // The tag is set only when the child is accepted.
    if (child && child->_parent == nullptr && child.get() != this && !child->isAncestorOf(this)) child->_tag = tag;
    addChildImpl(std::move(child), localZOrder, {}, false);
}

void Node::addChild(NodePtr child, int localZOrder, std::string_view name) {
    addChildImpl(std::move(child), localZOrder, name, true);
}

void Node::addChildImpl(NodePtr child, int localZOrder, std::string_view name, bool setName) {
    if (!child) {
        logError("Node::addChild: no child given");
        return;
    }
    if (child.get() == this || child->isAncestorOf(this)) {
        logError("Node::addChild: \"{}\" cannot become a child of itself or of its own subtree", child->getName());
        return;
    }
    if (child->_parent != nullptr) {
        logError("Node::addChild: \"{}\" already has a parent", child->getName());
        return;
    }
    if (setName) child->setName(std::string(name));
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_arrivalCounter;
    // Gaps at the end go first, so that the last slot holds the latest child.
    while (!_children.empty() && !_children.back()) {
        _children.pop_back();
        --_childGaps;
    }
    if (!_children.empty() && localZOrder < _children.back()->_localZOrder) _reorderDirty = true;
    child->_slot = _children.size();
    _children.push_back(child);
    ++s_graphVersion;
    if (Node* cullRoot = cullRootForChildren()) [[unlikely]] {
        child->setCullRootBelow(cullRoot);
        staleExtents(cullRoot);
    }
    child->markWorldDirty();
    if (child->_reportsMoves) child->reportMove();
    // A node without a parent shows its own values; a parent that passes
    // nothing down leaves them so.
    if (_cascadeOpacity) child->updateCascadeOpacity();
    if (_cascadeColor) child->updateCascadeColor();
    childJoined(*child);
    if (_running && !child->_running) child->onEnter();
}

const std::vector<NodePtr>& Node::getChildren() const {
    sortAllChildren();
    return _children;
}

NodePtr Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag) return nullptr;
    for (const auto& c : _children) {
        if (c && c->_tag == tag) return c;
    }
    return nullptr;
}

NodePtr Node::getChildByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& c : _children) {
        if (c && c->getName() == name) return c;
    }
    return nullptr;
}

NodePtr Node::findByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    sortAllChildren();
    for (const auto& c : _children) {
        if (c->getName() == name) return c;
        if (NodePtr found = c->findByName(name)) return found;
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->_parent : nullptr; p != nullptr; p = p->_parent) {
        if (p == this) return true;
    }
    return false;
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    if (child->_slot >= _children.size() || _children[child->_slot].get() != child) {
        // Never expected: the slot follows every change of the list.
        auto it =
            std::find_if(_children.begin(), _children.end(), [child](const NodePtr& c) { return c.get() == child; });
        if (it == _children.end()) return;
        child->_slot = static_cast<std::size_t>(it - _children.begin());
    }
    detachChild(child->_slot, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (NodePtr c = getChildByTag(tag)) {
        removeChild(c.get(), cleanup);
    }
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (NodePtr c = getChildByName(name)) {
        removeChild(c.get(), cleanup);
    }
}

void Node::vacateSlot(const Node* child) {
    if (child->_slot < _children.size() && _children[child->_slot].get() == child) {
        _children[child->_slot].reset();
        ++_childGaps;
    }
}

void Node::closeChildGaps() const {
    if (_childGaps == 0) return;
    std::erase_if(_children, [](const NodePtr& c) { return !c; });
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->_slot = i;
    _childGaps = 0;
}

void Node::detachChild(std::size_t index, bool cleanup) {
    NodePtr child = _children[index];
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    // The hooks above may have changed the list; the child's slot follows
    // every change of it.
    if (child->_parent == this) {
        childLeaving(*child);
        vacateSlot(child.get());
        while (!_children.empty() && !_children.back()) {
            _children.pop_back();
            --_childGaps;
        }
        // A list that is mostly gaps closes them now, so that adding and
        // removing without ever drawing does not grow it without bound.
        if (_childGaps > 16 && _childGaps * 2 > _children.size()) closeChildGaps();
        child->_parent = nullptr;
        if (child->_belowCulling) [[unlikely]] {
            staleExtents(child->_cullRoot);
            child->setCullRootBelow(nullptr);
        }
        child->markWorldDirty();
        if (child->_reportsMoves) child->reportMove();
        // Below a parent that passes nothing down the child shows its own
        // values already; only what a cascade gave it changes.
        if (_cascadeOpacity) child->updateCascadeOpacity();
        if (_cascadeColor) child->updateCascadeColor();
        ++s_graphVersion;
    }
    if (Director* d = Director::current()) d->releaseAtFrameEnd(std::move(child));
}

void Node::removeAllChildren(bool cleanup) {
    if (getChildrenCount() == 0) return;
    std::vector<NodePtr> snapshot;
    snapshot.reserve(getChildrenCount());
    for (const auto& c : _children) {
        if (c) snapshot.push_back(c);
    }
    for (auto& c : snapshot) {
        if (c->_parent != this) continue;
        if (c->_running) c->onExit();
        if (cleanup) c->cleanup();
    }
    // Those the hooks did not move elsewhere leave now, all at once.
    for (auto& c : snapshot) {
        if (c->_parent != this) continue;
        childLeaving(*c);
        vacateSlot(c.get());
    }
    closeChildGaps();
    Director* d = Director::current();
    if (Node* cullRoot = cullRootForChildren()) [[unlikely]] staleExtents(cullRoot);
    for (auto& c : snapshot) {
        if (c->_parent != this) continue;
        c->_parent = nullptr;
        if (c->_belowCulling) [[unlikely]] c->setCullRootBelow(nullptr);
        c->markWorldDirty();
        if (c->_reportsMoves) c->reportMove();
        if (_cascadeOpacity) c->updateCascadeOpacity();
        if (_cascadeColor) c->updateCascadeColor();
        if (d) d->releaseAtFrameEnd(c);
    }
    ++s_graphVersion;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_arrivalCounter;
    _reorderDirty = true;
    ++s_graphVersion;
    if (child->_listenerNodesBelow != 0) {
        if (Director* d = Director::current()) d->getEventDispatcher().sceneGraphOrderChanged();
    }
}

void Node::sortAllChildren() const {
    closeChildGaps();
    if (!_reorderDirty) return;
    _reorderDirty = false;
    // Game thread only, and nothing below calls out: one list of keys and
    // one of children serve every sort. They are never destroyed, so a node
    // tree that goes at the program's exit (after the thread's own objects
    // have gone) still sorts.
    static auto& keys = *new std::vector<ChildKey>();
    static auto& sorted = *new std::vector<NodePtr>();
    const std::size_t n = _children.size();
    keys.clear();
    keys.reserve(n);
    // The keys alone are read here, a few nanoseconds a child: the children
    // far enough ahead for the memory to answer in time are asked for, and
    // only the two lines that hold their keys.
    constexpr std::size_t kKeysAhead = 16;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kKeysAhead < n) {
            const Node* ahead = _children[i + kKeysAhead].get();
            __builtin_prefetch(&ahead->_localZOrder);
            __builtin_prefetch(&ahead->_orderOfArrival);
        }
        keys.push_back({_children[i]->_localZOrder, _children[i]->_orderOfArrival, i});
    }
    sortNearlyOrdered(keys.begin(), keys.end(), drawsBefore);
    std::size_t first = 0;
    while (first < n && keys[first].at == first) ++first;
    if (first == n) return;
    sorted.clear();
    sorted.reserve(n);
    for (const ChildKey& key : keys) sorted.push_back(std::move(_children[key.at]));
    _children.swap(sorted);
    sorted.clear();
    // Only a child that changed its place learns its new slot: a few figures
    // crossing a depth band move a few places, and the children between keep
    // theirs untouched (in a crowd of thousands, reading each would cost a
    // memory line a child).
    for (std::size_t i = first; i < n; ++i) {
        if (keys[i].at != i) _children[i]->_slot = i;
    }
}

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// ---- geometry ----

void Node::setAnchorPoint(Vec2 anchor) {
    if (_anchorPoint == anchor) return;
    _anchorPoint = anchor;
    _anchorInPoints = {_contentSize.width * anchor.x, _contentSize.height * anchor.y};
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchor == ignore) return;
    _ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    if (_contentSize == size) return;
    _contentSize = size;
    // What a culling node draws of itself may follow its size.
    if (_cullsSubtree) [[unlikely]] staleExtents(this);
    _anchorInPoints = {size.width * _anchorPoint.x, size.height * _anchorPoint.y};
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    if (_skewX == degrees) return;
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    if (_skewY == degrees) return;
    _skewY = degrees;
    markTransformDirty();
}

// Invariant: a node whose world transform is dirty has a dirty subtree, so
// the walk stops at the first node that is already dirty.
void Node::reportMove() {
    ++s_reportedMoves;
    movedItself();
}

void Node::markWorldDirty() {
    if (_worldDirty) return;
    _worldDirty = true;
    _inverseDirty = true;
    for (auto& c : _children) {
        if (c) c->markWorldDirty();
    }
}

// ---- colour and opacity ----

void Node::setOpacity(std::uint8_t opacity) {
    _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    std::uint8_t parentOpacity = 255;
    if (_parent && _parent->_cascadeOpacity) parentOpacity = _parent->_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    _displayedOpacity = multiplyChannel(_realOpacity, parentOpacity);
    if (_cascadeOpacity) {
        for (auto& c : _children) {
            if (c) c->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacity == enabled) return;
    _cascadeOpacity = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        for (auto& c : _children) {
            if (c) c->updateDisplayedOpacity(255);
        }
    }
}

void Node::setColor(Color3B color) {
    _realColor = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->_cascadeColor) parentColor = _parent->_displayedColor;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    _displayedColor = {multiplyChannel(_realColor.r, parentColor.r), multiplyChannel(_realColor.g, parentColor.g),
                       multiplyChannel(_realColor.b, parentColor.b)};
    if (_cascadeColor) {
        for (auto& c : _children) {
            if (c) c->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColor == enabled) return;
    _cascadeColor = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        for (auto& c : _children) {
            if (c) c->updateDisplayedColor(Color3B::WHITE);
        }
    }
}

// ---- transforms ----

[[gnu::always_inline]] inline AffineTransform Node::computeNodeToParent() const {
    float sn = 0.0f;
    float cs = 1.0f;
    sinCosDegrees(_rotation, sn, cs);
    const float kx = _skewX != 0.0f ? std::tan(degreesToRadians(_skewX)) : 0.0f;
    const float ky = _skewY != 0.0f ? std::tan(degreesToRadians(_skewY)) : 0.0f;
    const float sx = _scaleX;
    const float sy = _scaleY;
    // M = R * S * K with R the clockwise rotation, K = [1 kx; ky 1].
    AffineTransform t;
    t.a = cs * sx + sn * sy * ky;
    t.c = cs * sx * kx + sn * sy;
    t.b = -sn * sx + cs * sy * ky;
    t.d = -sn * sx * kx + cs * sy;
    Vec2 origin = _position;
    if (_ignoreAnchor) origin += _anchorInPoints;
    t.tx = origin.x - (t.a * _anchorInPoints.x + t.c * _anchorInPoints.y);
    t.ty = origin.y - (t.b * _anchorInPoints.x + t.d * _anchorInPoints.y);
    return t;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (_transformDirty) {
        _transform = computeNodeToParent();
        _transformDirty = false;
    }
    return _transform;
}

// The parent's world transform is asked for only when it is not up to date
// (a parent drawn before its children is).
[[gnu::always_inline]] inline const AffineTransform& Node::refreshWorldTransform() const {
    if (_worldDirty) {
        // A node that moved (most of those whose world changed) composes its
        // new transform as computed, not as read back from where it was
        // just written.
        AffineTransform local;
        if (_transformDirty) {
            local = computeNodeToParent();
            _transform = local;
            _transformDirty = false;
        } else {
            local = _transform;
        }
        if (_parent) {
            const AffineTransform& above =
                _parent->_worldDirty ? _parent->getNodeToWorldTransform() : _parent->_worldTransform;
            composeInto(_worldTransform, above, local);
        } else {
            storeTransform(_worldTransform, local);
        }
        _worldDirty = false;
    }
    return _worldTransform;
}

const AffineTransform& Node::getNodeToWorldTransform() const {
    return refreshWorldTransform();
}

const AffineTransform& Node::getWorldToNodeTransform() const {
    const AffineTransform& world = getNodeToWorldTransform();
    Extras& e = extras();
    if (_inverseDirty) {
        e.inverseWorld = world.inverted();
        _inverseDirty = false;
    }
    return e.inverseWorld;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorInPoints;
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch& touch) const {
    return convertToNodeSpaceAR(touch.getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, _contentSize.width, _contentSize.height});
}

// ---- lifecycle ----

void Node::onEnter() {
    _running = true;
    resumeManagers();
    if (_usesListeners) {
        if (Director* d = Director::current()) d->getEventDispatcher().sceneGraphNodeEntered(this);
    }
    const ChildWalk walk(_children);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        Node* c = walk[i];
        if (c->_parent == this && !c->_running && _running) c->onEnter();
    }
}

void Node::onExit() {
    {
        const ChildWalk walk(_children);
        for (std::size_t i = 0; i < walk.size(); ++i) {
            Node* c = walk[i];
            if (c->_parent == this && c->_running) c->onExit();
        }
    }
    pauseManagers();
    if (_usesListeners) {
        if (Director* d = Director::current()) d->getEventDispatcher().sceneGraphNodeExited(this);
    }
    _running = false;
}

void Node::cleanup() {
    dropFromManagers();
    const ChildWalk walk(_children);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        Node* c = walk[i];
        if (c->_parent == this) c->cleanup();
    }
}

void Node::pauseManagers() {
    Director* d = Director::current();
    if (!d) return;
    if (_usesScheduler) d->getScheduler().pauseTarget(this);
    if (_usesActions) d->getActionManager().pauseTarget(this);
    if (_usesListeners) d->getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resumeManagers() {
    Director* d = Director::current();
    if (!d) return;
    if (_usesScheduler) d->getScheduler().resumeTarget(this);
    if (_usesActions) d->getActionManager().resumeTarget(this);
    if (_usesListeners) d->getEventDispatcher().resumeEventListenersForTarget(this);
}

void Node::pause() {
    _usesScheduler = _usesActions = _usesListeners = true;
    pauseManagers();
}

void Node::resume() {
    resumeManagers();
}

void Node::visit(Renderer& renderer) {
    if (!_visible) return;
    if (_cullsSubtree) [[unlikely]] {
        visitCulling(renderer);
        return;
    }
    visitSubtree(renderer);
}

void Node::visitCulling(Renderer& renderer) {
    const Director* director = Director::current();
    const Rect* window = director ? director->screenRectFor(renderer) : nullptr;
    if (!window) {
        visitSubtree(renderer);
        return;
    }
    if (const std::optional<Rect> drawn = drawnExtent()) {
        // A drawing that moved along is off by the rounding of the
        // transforms at most; a pixel more than that is kept.
        constexpr float kSlack = 1.0f;
        const Rect near{window->origin.x - kSlack, window->origin.y - kSlack, window->size.width + 2 * kSlack,
                        window->size.height + 2 * kSlack};
        if (_extent->empty || !drawn->intersectsRect(near)) return;
    }
    visitSubtree(renderer);
    // Noted afresh after a change, or after a turn or a new scale. The
    // note is made at the first drawing: a figure made and gone unseen
    // costs nothing more.
    if (!_extent) _extent = std::make_unique<DrawnExtent>();
    if (!_extent->tried || (_extent->known && !drawnExtent())) noteDrawnExtent();
}

[[gnu::always_inline]] inline void Node::visitSubtree(Renderer& renderer) {
    if (_children.empty()) {
        // A leaf (most sprites and labels): nothing to sort or walk.
        const AffineTransform toWorld = refreshWorldTransform();
        draw(renderer, toWorld);
        return;
    }
    sortAllChildren();
    const AffineTransform toWorld = getNodeToWorldTransform();
    // A child may leave while its siblings draw: its slot is then empty.
    // Children that are trees of their own (the figures of a layer, as its
    // first child tells) are asked for with their children; a list of leaves
    // (the sprites of a batch) only node by node, which costs less.
    const bool families = _children.front() && !_children.front()->_children.empty();
    const auto walk = [&](auto&& fetchAhead) {
        std::size_t i = 0;
        for (; i < _children.size() && (!_children[i] || _children[i]->_localZOrder < 0); ++i) {
            fetchAhead(i);
            if (_children[i]) _children[i]->visit(renderer);
        }
        draw(renderer, toWorld);
        for (; i < _children.size(); ++i) {
            fetchAhead(i);
            if (_children[i]) _children[i]->visit(renderer);
        }
    };
    if (families) {
        walk([&](std::size_t i) __attribute__((always_inline)) {
            fetchFiguresAhead(i, _children.size(), [this](std::size_t k) { return _children[k].get(); });
        });
    } else {
        walk([&](std::size_t i) __attribute__((always_inline)) { fetchChildAhead(_children, i); });
    }
}

// ---- culling ----

Node::DrawBox Node::drawBox() const {
    if (typeid(*this) == typeid(Node)) return {DrawBox::Kind::Nothing, {}};
    return {};
}

void Node::staleExtents(Node* root) {
    for (; root; root = root->_cullRoot) {
        if (root->_extent) {
            root->_extent->known = false;
            root->_extent->tried = false;
        }
    }
}

void Node::setCullRootBelow(Node* root) {
    _cullRoot = root;
    _belowCulling = root != nullptr;
    if (_cullsSubtree) return;
    for (auto& c : _children) {
        if (c) c->setCullRootBelow(root);
    }
}

void Node::setCullsSubtree(bool culls) {
    if (_cullsSubtree == culls) return;
    _cullsSubtree = culls;
    if (culls) {
        for (auto& c : _children) {
            if (c) c->setCullRootBelow(this);
        }
    } else {
        _extent.reset();
        for (auto& c : _children) {
            if (c) c->setCullRootBelow(_cullRoot);
        }
    }
    staleExtents(_cullRoot);
}

namespace {

// Adds to `box` what `node` and its shown subtree draw, in world space;
// false when a node's drawing is not known.
bool addDrawn(const Node& node, std::optional<Rect>& box) {
    if (!node.isVisible()) return true;
    const Node::DrawBox own = node.drawBox();
    if (own.kind == Node::DrawBox::Kind::Unknown) return false;
    if (own.kind == Node::DrawBox::Kind::Box) {
        const Rect b = node.getNodeToWorldTransform().apply(own.box);
        if (!(std::isfinite(b.getMinX()) && std::isfinite(b.getMinY()) && std::isfinite(b.getMaxX()) &&
              std::isfinite(b.getMaxY()))) {
            return false;
        }
        box = box ? box->unionWith(b) : b;
    }
    for (const auto& c : node.getChildren()) {
        if (c && !addDrawn(*c, box)) return false;
    }
    return true;
}

}  // namespace

void Node::noteDrawnExtent() {
    DrawnExtent& e = *_extent;
    e.tried = true;
    ++s_extentsNoted;
    std::optional<Rect> box;
    e.known = addDrawn(*this, box);
    if (!e.known) return;
    e.at = getNodeToWorldTransform();
    e.empty = !box;
    e.world = box ? *box : Rect{e.at.tx, e.at.ty, 0.0f, 0.0f};
}

std::optional<Rect> Node::drawnExtent() const {
    if (!_extent || !_extent->known) return std::nullopt;
    const AffineTransform& t = getNodeToWorldTransform();
    const AffineTransform& at = _extent->at;
    if (t.a != at.a || t.b != at.b || t.c != at.c || t.d != at.d) return std::nullopt;
    Rect moved = _extent->world;
    moved.origin.x += t.tx - at.tx;
    moved.origin.y += t.ty - at.ty;
    return moved;
}

// ---- scheduling ----

std::weak_ptr<const void> Node::lifeline() const {
    return weak_from_this();
}

ScheduleHandle Node::schedule(Scheduler::Callback fn, float interval, std::string key) {
    return schedule(std::move(fn), interval, kRepeatForever, 0.0f, std::move(key));
}

ScheduleHandle Node::schedule(Scheduler::Callback fn, float interval, unsigned repeat, float delay, std::string key) {
    _usesScheduler = true;
    ScheduleOptions options;
    options.interval = interval;
    options.repeat = repeat;
    options.delay = delay;
    options.key = std::move(key);
    options.paused = !_running;
    options.lifeline = lifeline();
    return Director::instance().getScheduler().schedule(std::move(fn), this, std::move(options));
}

ScheduleHandle Node::scheduleOnce(Scheduler::Callback fn, float delay, std::string key) {
    return schedule(std::move(fn), delay, 0, 0.0f, std::move(key));
}

void Node::unschedule(std::string_view key) {
    if (Director* d = Director::current()) d->getScheduler().unschedule(key, this);
}

bool Node::isScheduled(std::string_view key) const {
    Director* d = Director::current();
    return d && d->getScheduler().isScheduled(key, this);
}

void Node::scheduleUpdate(int priority) {
    _usesScheduler = true;
    // The node unschedules itself before it is destroyed, and the lifeline
    // keeps it alive during each call.
    Director::instance().getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running,
                                                       lifeline());
}

void Node::unscheduleUpdate() {
    if (Director* d = Director::current()) d->getScheduler().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
    if (Director* d = Director::current()) d->getScheduler().unscheduleAllForTarget(this);
}

// ---- actions ----

std::shared_ptr<Action> Node::runAction(std::shared_ptr<Action> action) {
    if (!action) {
        logError("Node::runAction: no action given (node \"{}\")", getName());
        return nullptr;
    }
    _usesActions = true;
    Director::instance().getActionManager().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    if (Director* d = Director::current()) d->getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(const std::shared_ptr<Action>& action) {
    if (Director* d = Director::current()) d->getActionManager().removeAction(action.get());
}

void Node::stopActionByTag(int tag) {
    if (Director* d = Director::current()) d->getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (Director* d = Director::current()) d->getActionManager().removeAllActionsByTag(tag, this);
}

std::shared_ptr<Action> Node::getActionByTag(int tag) const {
    Director* d = Director::current();
    return d ? d->getActionManager().getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    Director* d = Director::current();
    return d ? d->getActionManager().getNumberOfRunningActionsInTarget(this) : 0;
}

std::size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    Director* d = Director::current();
    return d ? d->getActionManager().getNumberOfRunningActionsByTag(this, tag) : 0;
}

}  // namespace engine
