#include "gamecore/entity/NamePlates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/helpers/RectOverlap.h"
#include "engine/base/SortNearlyOrdered.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/XGameScene.h"

namespace nameplates {

namespace {

engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    if (!parent) return box;
    const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool shownInScene(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The plate of a shown figure, unraised; nothing when it shows none.
// `nodes` is room for the plate's nodes, emptied first.
std::optional<Plate> plateOf(Entity& e, bool hero, std::vector<const engine::Node*>& nodes) {
    const auto& root = e.getRoot();
    const auto& head = e.getHeadRoot();
    if (!root || !head) return std::nullopt;
    // A figure without a name or head label (most monsters of a field) is
    // told apart by its own fields, before its nodes (the head root's among
    // them) are read.
    nodes.clear();
    e.collectPlateNodes(nodes);
    if (nodes.empty() || !head->getParent() || !shownInScene(head.get())) return std::nullopt;
    std::optional<engine::Rect> box;
    for (const auto* node : nodes) {
        const engine::Rect b = worldBox(*node);
        if (b.size.width <= 0.0f || b.size.height <= 0.0f) continue;
        box = box ? box->unionWith(b) : b;
    }
    if (!box) return std::nullopt;
    const engine::Node* modelRoot = head->getParent();
    const float scaleY =
        std::fabs(modelRoot->convertToWorldSpace({0.0f, 1.0f}).y - modelRoot->convertToWorldSpace({0.0f, 0.0f}).y);
    if (!(scaleY > 0.0f)) return std::nullopt;
    Plate plate;
    plate.entity = &e;
    plate.scaleY = scaleY;
    plate.natural = *box;
    plate.natural.origin.y -= e.getHeadLift() * scaleY;
    const engine::Vec2 feet = root->convertToWorldSpace({0.0f, 0.0f});
    plate.footY = feet.y;
    const float halfWidth = e.getEntityModelSize().width * scaleY / 2.0f;
    const float headY = head->getParent()->convertToWorldSpace(head->getPosition()).y -
                        e.getHeadLift() * scaleY;
    if (headY > feet.y) plate.body = {feet.x - halfWidth, feet.y, halfWidth * 2.0f, headY - feet.y};
    plate.hero = hero;
    return plate;
}

// What a plate keeps clear of: the plates placed, and the bodies of the
// figures standing in front of its own.
struct Placed {
    engine::Rect box;
    bool body = false;
    float footY = 0.0f;
};

// The boxes placed so far, by square cells of the screen: a plate asks the
// cells it covers for what lies in its way instead of every box placed. The
// first box in the way (in the order they were placed) is the one every step
// of the lift clears, as with a search of them all. Its lists are emptied,
// not given back, between passes.
class PlacedGrid {
public:
    static constexpr float kCell = 64.0f;

    void reset(std::size_t plates) {
        placed_.clear();
        links_.clear();
        oversized_.clear();
        // About four cells a box, two boxes a plate, buckets for twice as many.
        std::size_t buckets = 64;
        while (buckets < plates * 16) buckets *= 2;
        heads_.assign(buckets, kNone);
    }
    std::size_t size() const { return placed_.size(); }

    void add(const Placed& p) {
        const auto item = static_cast<std::uint32_t>(placed_.size());
        placed_.push_back(p);
        const Span span = spanOf(p.box);
        if (span.cells() > kMostCells) {
            oversized_.push_back(item);
            return;
        }
        for (std::int32_t cy = span.y0; cy <= span.y1; ++cy) {
            for (std::int32_t cx = span.x0; cx <= span.x1; ++cx) {
                std::uint32_t& head = heads_[bucket(cx, cy)];
                links_.push_back({cx, cy, item, head});
                head = static_cast<std::uint32_t>(links_.size() - 1);
            }
        }
    }

    // The first box placed for which inTheWay(box) holds among those that
    // may share an area with `at`; nullptr when none does.
    template <typename InTheWay>
    const Placed* firstInTheWay(const engine::Rect& at, InTheWay&& inTheWay) const {
        std::uint32_t first = kNone;
        const auto offer = [&](std::uint32_t item) {
            if (item < first && inTheWay(placed_[item])) first = item;
        };
        for (std::uint32_t item : oversized_) offer(item);
        const Span span = spanOf(at);
        if (span.cells() > kMostCells) {
            for (std::uint32_t item = 0; item < placed_.size(); ++item) offer(item);
        } else {
            for (std::int32_t cy = span.y0; cy <= span.y1; ++cy) {
                for (std::int32_t cx = span.x0; cx <= span.x1; ++cx) {
                    for (std::uint32_t l = heads_[bucket(cx, cy)]; l != kNone; l = links_[l].next) {
                        if (links_[l].cx == cx && links_[l].cy == cy) offer(links_[l].item);
                    }
                }
            }
        }
        return first == kNone ? nullptr : &placed_[first];
    }

private:
    static constexpr std::uint32_t kNone = ~0u;
    // A box over more cells than this is looked at by every plate.
    static constexpr std::int64_t kMostCells = 64;

    struct Link {
        std::int32_t cx, cy;
        std::uint32_t item;
        std::uint32_t next;
    };
    struct Span {
        std::int32_t x0, y0, x1, y1;
        std::int64_t cells() const {
            return (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(y1) - y0 + 1);
        }
    };
    static std::int32_t cellOf(float v) {
        const float cell = std::floor(v / kCell);
        return cell > -1.0e9f && cell < 1.0e9f ? static_cast<std::int32_t>(cell) : 0;
    }
    // A box off any screen (not a number, far out) spans everything: it goes to the oversized ones.
    static Span spanOf(const engine::Rect& box) {
        const float x0 = box.getMinX() / kCell, x1 = box.getMaxX() / kCell;
        const float y0 = box.getMinY() / kCell, y1 = box.getMaxY() / kCell;
        if (!(std::fabs(x0) < 1.0e9f && std::fabs(x1) < 1.0e9f && std::fabs(y0) < 1.0e9f && std::fabs(y1) < 1.0e9f)) {
            return {0, 0, 1'000'000, 1'000'000};
        }
        return {cellOf(box.getMinX()), cellOf(box.getMinY()), cellOf(box.getMaxX()), cellOf(box.getMaxY())};
    }
    std::size_t bucket(std::int32_t cx, std::int32_t cy) const {
        const std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) * 0x9E3779B97F4A7C15ull ^
                                static_cast<std::uint64_t>(static_cast<std::uint32_t>(cy)) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(h >> 20) & (heads_.size() - 1);
    }

    std::vector<Placed> placed_;
    std::vector<std::uint32_t> oversized_;
    std::vector<Link> links_;
    std::vector<std::uint32_t> heads_;
};

// A plate's place in the order, front to back after the hero's: the handle
// orders two at one depth, so the order is whole. `at` is the plate's index
// in the list being sorted.
struct PlateKey {
    bool hero;
    float footY;
    std::int64_t handle;
    std::uint32_t at;
};

PlateKey keyOf(const Plate& plate, std::int64_t handle, std::uint32_t at) {
    return {plate.hero, plate.footY, handle, at};
}

bool frontFirst(const PlateKey& a, const PlateKey& b) {
    if (a.hero != b.hero) return a.hero;
    if (a.footY != b.footY) return a.footY < b.footY;
    return a.handle < b.handle;
}

// Sorts `keys`, which start in an order near the sought one, and puts
// `plates` in their order into `sorted`.
void orderPlates(const std::vector<Plate>& plates, std::vector<PlateKey>& keys, std::vector<Plate>& sorted) {
    engine::sortNearlyOrdered(keys.begin(), keys.end(), frontFirst);
    sorted.clear();
    for (const PlateKey& key : keys) sorted.push_back(plates[key.at]);
}

void sortPlates(std::vector<Plate>& plates) {
    std::vector<PlateKey> keys;
    keys.reserve(plates.size());
    for (std::size_t i = 0; i < plates.size(); ++i) {
        keys.push_back(keyOf(plates[i], plates[i].entity->getHandle(), static_cast<std::uint32_t>(i)));
    }
    std::sort(keys.begin(), keys.end(), frontFirst);
    std::vector<Plate> sorted;
    sorted.reserve(plates.size());
    orderPlates(plates, keys, sorted);
    plates.swap(sorted);
}

// The lifts of `plates` (sorted) into `out`, in their order.
void liftsInto(const std::vector<Plate>& plates, PlacedGrid& grid, std::vector<float>& out) {
    out.clear();
    grid.reset(plates.size());
    for (const Plate& plate : plates) {
        float lift = 0.0f;
        if (!plate.hero) {
            const auto inTheWay = [&](const engine::Rect& at, const Placed& p) {
                if (p.body && !(p.footY < plate.footY)) return false;
                return sharesArea(at, p.box);
            };
            // Every step raises the plate past one thing it overlaps, so it
            // ends after at most as many steps as things placed.
            for (std::size_t round = 0; round <= grid.size(); ++round) {
                engine::Rect at = plate.natural;
                at.origin.y += lift;
                const Placed* covered = grid.firstInTheWay(at, [&](const Placed& p) { return inTheWay(at, p); });
                if (!covered) break;
                lift = std::ceil(covered->box.getMaxY() + kGap - plate.natural.getMinY());
            }
        }
        engine::Rect at = plate.natural;
        at.origin.y += lift;
        grid.add({at, false, plate.footY});
        if (plate.body.size.height > 0.0f) grid.add({plate.body, true, plate.footY});
        out.push_back(lift);
    }
}

// What the passes keep between frames: the lists they fill (emptied, their
// room kept) and what the last pass saw.
struct Arranger {
    std::vector<const engine::Node*> nodes;
    // The figures standing near the window.
    std::vector<Entity*> near;
    // The plates in the registry's order, then front to back.
    std::vector<Plate> plates;
    std::vector<Plate> sorted;
    std::vector<PlateKey> keys;
    // The handles of the last pass's plates in the registry's order, and
    // the order it found for them: the same figures seen in the same order
    // start this pass's sort from it, so that a crowd that moves a little
    // sorts in one pass.
    std::vector<std::int64_t> handles;
    std::vector<std::int64_t> lastHandles;
    std::vector<std::uint32_t> lastOrder;
    std::vector<float> lifts;
    PlacedGrid grid;
    bool passed = false;
    std::uint64_t moves = 0;
    // At the last pass: the entity layer's place on the screen (its whole
    // transform), whether it was shown (a hidden layer shows no plate), how
    // far its figures reach, and the window.
    engine::AffineTransform layer;
    bool layerShown = false;
    float reach = 0.0f;
    engine::Rect window;
};

Arranger& arranger() {
    static Arranger a;
    return a;
}

}  // namespace

std::vector<float> lifts(std::vector<Plate>& plates) {
    sortPlates(plates);
    PlacedGrid grid;
    std::vector<float> out;
    out.reserve(plates.size());
    liftsInto(plates, grid, out);
    return out;
}

namespace {

// The union of the world boxes of the shown nodes of the tree that have a
// size (the body, the mount, the wing, the aura, the shadow, the plate).
void unionOfShown(const engine::Node& node, std::optional<engine::Rect>& box) {
    if (!node.isVisible()) return;
    const engine::Size size = node.getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        const engine::Rect b = worldBox(node);
        box = box ? box->unionWith(b) : b;
    }
    for (const auto& child : node.getChildren()) unionOfShown(*child, box);
}

}  // namespace

std::optional<engine::Rect> figureBox(Entity& entity) {
    const auto& root = entity.getRoot();
    if (!root || !root->getParent() || !shownInScene(root.get())) return std::nullopt;
    std::optional<engine::Rect> box;
    unionOfShown(*root, box);
    return box;
}

std::optional<engine::Rect> plateBox(Entity& entity) {
    const auto& head = entity.getHeadRoot();
    if (!head || !head->getParent() || !shownInScene(head.get())) return std::nullopt;
    std::vector<const engine::Node*> nodes;
    entity.collectPlateNodes(nodes);
    std::optional<engine::Rect> box;
    for (const auto* node : nodes) {
        const engine::Rect b = worldBox(*node);
        if (b.size.width <= 0.0f || b.size.height <= 0.0f) continue;
        box = box ? box->unionWith(b) : b;
    }
    return box;
}

namespace {

// The pass over every figure of the registry asks the memory for the
// figure a few places ahead and, a little later, for its root node: in a
// crowd of thousands, each figure on cache lines of its own, the pass would
// otherwise wait for each figure and then for its root. Inline by force: a
// function made of prefetches alone counts as one without effects, and the
// optimiser drops calls to it that it does not inline.
constexpr int kEntityAhead = 8;
constexpr int kRootAhead = 4;
constexpr int kEntityLines = 7;
constexpr int kNodeLines = 2;

[[gnu::always_inline]] inline void fetchLines(const void* at, int lines) {
    const char* p = static_cast<const char*>(at);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(p + 64 * line);
}

// A walk of the registry `ahead` places in front of the pass.
template <int ahead>
class FetchAhead {
public:
    explicit FetchAhead(const EntityManager::EntityMap& all) : at_(all.begin()), end_(all.end()) {
        for (int i = 0; i < ahead && at_ != end_; ++i) ++at_;
    }
    // Hands the entity `ahead` places on (when there is one) to `fetch` and steps on.
    template <typename Fetch>
    [[gnu::always_inline]] void next(Fetch&& fetch) {
        if (at_ == end_) return;
        if (const Entity* e = at_->second.get()) fetch(*e);
        ++at_;
    }

private:
    EntityManager::EntityMap::const_iterator at_;
    EntityManager::EntityMap::const_iterator end_;
};

// A figure whose drawing lies further than this (world pixels) outside the
// window is left out of the pass: no plate on the window is kept clear of
// it, and its own plate keeps its lift until it comes this near.
constexpr float kOffWindowMargin = 128.0f;

// Whether the figure is known to lie far enough outside the window: its
// root drew it last (plate included) wholly beyond the margin, and nothing
// of it changed since but the root's place.
bool farOffWindow(const Entity& e, const std::optional<engine::Rect>& near) {
    if (!near) return false;
    const auto& root = e.getRoot();
    if (!root) return false;
    const std::optional<engine::Rect> drawn = root->drawnExtent();
    return drawn && !drawn->intersectsRect(*near);
}

}  // namespace

int depthZOrder(float y) {
    const int band = static_cast<int>(std::floor(y / kDepthStep));
    return kFrontZOrder - std::clamp(band, 0, kFrontZOrder - kBackZOrder);
}

void arrangeAll() {
    auto& registry = EntityManager::instance();
    Arranger& s = arranger();
    // Nothing moved: no node of a figure reported a move (its position, its
    // head labels, its showing, its joining or leaving the scene), and the
    // entity layer stands on the window as it stood, shown as it was, its
    // figures reaching as far: every plate and every depth stays as it is.
    // A layer that slid along (a camera's pan) brings other figures near
    // the window, which get their depths and plates now.
    engine::AffineTransform layer{};
    bool layerShown = false;
    float reach = 0.0f;
    if (const auto root = registry.places().layer()) {
        layer = root->getNodeToWorldTransform();
        layerShown = shownInScene(root.get());
        reach = root->figureReach();
    }
    const engine::Director* director = engine::Director::current();
    const engine::Rect window = director ? director->getWindowRect() : engine::Rect{};
    if (s.passed && s.moves == engine::Node::reportedMoves() && s.layer == layer && s.layerShown == layerShown &&
        s.reach == reach && s.window == window) {
        return;
    }
    const auto hero = registry.get_player_avatar();
    std::optional<engine::Rect> near;
    if (window.size.width > 0.0f && window.size.height > 0.0f) {
        near = engine::Rect{window.origin.x - kOffWindowMargin, window.origin.y - kOffWindowMargin,
                            window.size.width + 2 * kOffWindowMargin, window.size.height + 2 * kOffWindowMargin};
    }
    s.plates.clear();
    s.handles.clear();
    bool heroSeen = false;
    const auto arrange = [&](Entity& entity, std::int64_t handle) {
        if (!entity.isValid()) return;
        if (const auto& root = entity.getRoot(); root && root->getParent()) {
            const int z = depthZOrder(root->getPosition().y);
            if (root->getLocalZOrder() != z) root->setLocalZOrder(z);
        }
        const bool isHero = hero && static_cast<const void*>(&entity) == static_cast<const void*>(hero.get());
        heroSeen = heroSeen || isHero;
        if (!isHero && farOffWindow(entity, near)) return;
        if (auto plate = plateOf(entity, isHero, s.nodes)) {
            s.plates.push_back(*plate);
            s.handles.push_back(handle);
        } else {
            entity.setHeadLift(0.0f);
        }
    };
    if (registry.places().nearWindow(kOffWindowMargin, s.near)) {
        // The figures that stand far from the window are not looked at:
        // their plates keep their lifts, their depths are set when they
        // come near (before they are drawn).
        const std::size_t count = s.near.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kEntityAhead < count) fetchLines(s.near[i + kEntityAhead], kEntityLines);
            if (i + kRootAhead < count) {
                if (const auto& root = s.near[i + kRootAhead]->getRoot()) fetchLines(root.get(), kNodeLines);
            }
            arrange(*s.near[i], s.near[i]->getHandle());
        }
        if (hero && !heroSeen) arrange(*hero, hero->getHandle());
    } else {
        const auto& all = registry.get_all_entity();
        FetchAhead<kEntityAhead> entityAhead(all);
        FetchAhead<kRootAhead> rootAhead(all);
        for (const auto& [handle, entity] : all) {
            entityAhead.next([](const Entity& e) { fetchLines(&e, kEntityLines); });
            rootAhead.next([](const Entity& e) {
                if (const auto& root = e.getRoot()) fetchLines(root.get(), kNodeLines);
            });
            if (entity) arrange(*entity, handle);
        }
    }
    s.keys.clear();
    if (s.handles == s.lastHandles) {
        for (const std::uint32_t at : s.lastOrder) s.keys.push_back(keyOf(s.plates[at], s.handles[at], at));
    } else {
        for (std::size_t i = 0; i < s.plates.size(); ++i) {
            s.keys.push_back(keyOf(s.plates[i], s.handles[i], static_cast<std::uint32_t>(i)));
        }
    }
    orderPlates(s.plates, s.keys, s.sorted);
    s.lastHandles.swap(s.handles);
    s.lastOrder.clear();
    for (const PlateKey& key : s.keys) s.lastOrder.push_back(key.at);
    liftsInto(s.sorted, s.grid, s.lifts);
    for (std::size_t i = 0; i < s.sorted.size(); ++i) {
        s.sorted[i].entity->setHeadLift(s.lifts[i] / s.sorted[i].scaleY);
    }
    // The lifts just set are this pass's own moves.
    s.passed = true;
    s.moves = engine::Node::reportedMoves();
    s.layer = layer;
    s.layerShown = layerShown;
    s.reach = reach;
    s.window = window;
}

}  // namespace nameplates
