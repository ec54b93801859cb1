#include "gamecore/entity/NamePlates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/SortNearlyOrdered.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/XGameScene.h"

namespace nameplates {

namespace {

struct Plate {
    Entity* entity = nullptr;
    // The plate where it stands unraised, in world space.
    engine::Rect natural;
    // World pixels per unit of the figure's head root (its scale).
    float scaleY = 1.0f;
    // The figure's body, from its feet to its head, in world space.
    engine::Rect body;
    // The figure's feet in world space: lower is further to the front.
    float footY = 0.0f;
    bool hero = false;
};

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
    const engine::Node* modelRoot = head->getParent();
    const engine::AffineTransform& toWorld = modelRoot->getNodeToWorldTransform();
    const float scaleY =
        std::fabs(modelRoot->convertToWorldSpace({0.0f, 1.0f}).y - modelRoot->convertToWorldSpace({0.0f, 0.0f}).y);
    if (!(scaleY > 0.0f)) return std::nullopt;
    // The plate where it stands unraised: its labels as they lie on a head
    // root that only moves them, taken from where the head root stands
    // unraised, so that a pass finds the same place whatever lift the last
    // one left (a head root turned or scaled: its labels as they lie, the
    // lift taken off).
    const engine::AffineTransform& onHead = head->getNodeToParentTransform();
    const engine::Vec2 placed = head->getPosition();
    const bool movesOnly = onHead.a == 1.0f && onHead.b == 0.0f && onHead.c == 0.0f && onHead.d == 1.0f &&
                           onHead.tx == placed.x && onHead.ty == placed.y;
    const engine::Vec2 base = e.getHeadRootAt();
    std::optional<engine::Rect> box;
    for (const auto* node : nodes) {
        engine::Rect b = movesOnly ? node->getBoundingBox() : worldBox(*node);
        if (b.size.width <= 0.0f || b.size.height <= 0.0f) continue;
        if (movesOnly) {
            b.origin.x += base.x;
            b.origin.y += base.y;
            b = toWorld.apply(b);
        } else {
            b.origin.y -= e.getHeadLift() * scaleY;
        }
        box = box ? box->unionWith(b) : b;
    }
    if (!box) return std::nullopt;
    Plate plate;
    plate.entity = &e;
    plate.scaleY = scaleY;
    plate.natural = *box;
    const engine::Vec2 feet = root->convertToWorldSpace({0.0f, 0.0f});
    plate.footY = feet.y;
    const float halfWidth = e.getEntityModelSize().width * scaleY / 2.0f;
    const float headY = movesOnly ? toWorld.apply(base).y
                                  : modelRoot->convertToWorldSpace(placed).y - e.getHeadLift() * scaleY;
    if (headY > feet.y) plate.body = {feet.x - halfWidth, feet.y, halfWidth * 2.0f, headY - feet.y};
    plate.hero = hero;
    return plate;
}

// The places on the screen the plates and bodies placed so far take, in
// rows of one pixel and columns of kColumn pixels (a box takes every row and
// column it touches): a plate asks the columns it spans for their taken rows
// over the height it may rise, so that a plate costs the same however many
// stand around it. The area covered is set for each pass; what lies outside
// it takes nothing and is taken by nothing.
class TakenPlaces {
public:
    static constexpr float kColumn = 8.0f;

    // Empties the places and covers `area` (world space).
    void reset(const engine::Rect& area) {
        origin_ = area.origin;
        columns_ = spanOf(area.size.width / kColumn);
        words_ = (spanOf(area.size.height) + 63) / 64;
        bits_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(words_), 0);
    }

    void take(const engine::Rect& box) {
        const Cells c = cellsOf(box);
        if (c.c1 < c.c0 || c.r1 < c.r0) return;
        const int w0 = c.r0 / 64;
        const int w1 = c.r1 / 64;
        const std::uint64_t head = ~0ull << (c.r0 % 64);
        const std::uint64_t tail = ~0ull >> (63 - c.r1 % 64);
        for (int column = c.c0; column <= c.c1; ++column) {
            std::uint64_t* rows = &bits_[static_cast<std::size_t>(column) * words_];
            if (w0 == w1) {
                rows[w0] |= head & tail;
                continue;
            }
            rows[w0] |= head;
            for (int w = w0 + 1; w <= w1; ++w) rows[w] |= w == w1 ? tail : ~0ull;
        }
    }

    // How far `box` rises to the lowest place where it takes no taken row,
    // kGap pixels clear of what it rises past, at most `most` world pixels;
    // none when it finds no such place so near.
    std::optional<float> rise(const engine::Rect& box, float most) const {
        const float y = box.getMinY() - origin_.y;
        const int first = static_cast<int>(std::floor(y));
        const int height = static_cast<int>(std::ceil(y + box.size.height)) - first;
        const int gap = static_cast<int>(std::ceil(kGap));
        const int top = static_cast<int>(std::ceil(y + most));
        // The taken rows of the columns the box spans, from `gap` rows below
        // it to the highest it may reach, as bits from `base` up.
        const int base = first - gap;
        const int span = top + height - base;
        const int words = std::min(kMostWords, (span + 63) / 64);
        // The columns' words from the one holding `base` on, taken together,
        // then shifted so that bit 0 is row `base` (rows outside the area
        // are free).
        const int firstWord = base >= 0 ? base / 64 : (base - 63) / 64;
        std::uint64_t raw[kMostWords + 1] = {};
        const Cells c = cellsOf(box);
        const int from = std::max(0, -firstWord);
        const int to = std::min(words + 1, words_ - firstWord);
        for (int w = from; w < to; ++w) {
            std::uint64_t any = 0;
            const std::uint64_t* rows = &bits_[static_cast<std::size_t>(firstWord + w)];
            for (int column = c.c0; column <= c.c1; ++column) any |= rows[static_cast<std::size_t>(column) * words_];
            raw[w] = any;
        }
        const int shift = base - 64 * firstWord;
        std::uint64_t taken[kMostWords];
        for (int w = 0; w < words; ++w) {
            taken[w] = shift == 0 ? raw[w] : (raw[w] >> shift) | (raw[w + 1] << (64 - shift));
        }
        // Where it stands, if nothing is in its way there: rows `gap` to
        // `gap + height` of the bits.
        if (!anyIn(taken, words, gap, height)) return 0.0f;
        // Else on the lowest room of its height `gap` rows clear of what
        // lies below it: the first run of `gap + height` free rows that
        // starts above row 0 (the plate rises at least a row).
        std::uint64_t runs[kMostWords];
        for (int w = 0; w < words; ++w) runs[w] = ~taken[w];
        int length = 1;
        while (length < gap + height) {
            const int step = std::min(length, gap + height - length);
            shiftAnd(runs, words, step);
            length += step;
        }
        runs[0] &= ~1ull;
        for (int w = 0; w < words; ++w) {
            if (runs[w] == 0) continue;
            const int start = first + 64 * w + std::countr_zero(runs[w]);
            if (static_cast<float>(start) - y > most) return std::nullopt;
            return static_cast<float>(start) - y;
        }
        return std::nullopt;
    }

private:
    // Rows of the widest rise looked at: 64 a word.
    static constexpr int kMostWords = 8;
    struct Cells {
        int c0, c1, r0, r1;
    };
    static int spanOf(float v) { return v > 0.0f && v < 1.0e6f ? static_cast<int>(std::ceil(v)) : 0; }
    // Whether any of `count` bits from bit `from` is set.
    static bool anyIn(const std::uint64_t* bits, int words, int from, int count) {
        for (int at = from; at < from + count && at < 64 * words;) {
            const int w = at / 64;
            const int room = std::min(64 - at % 64, from + count - at);
            const std::uint64_t mask = (room >= 64 ? ~0ull : (1ull << room) - 1) << (at % 64);
            if ((bits[w] & mask) != 0) return true;
            at += room;
        }
        return false;
    }
    // bits &= bits >> by (0 < by < 64), over `words` words: a bit stays set
    // where it and the one `by` above it were (bits above the top count as
    // clear).
    static void shiftAnd(std::uint64_t* bits, int words, int by) {
        for (int w = 0; w < words; ++w) {
            const std::uint64_t above = w + 1 < words ? bits[w + 1] << (64 - by) : 0;
            bits[w] &= (bits[w] >> by) | above;
        }
    }
    // The columns and rows of the area `box` touches (an empty range when it lies outside).
    Cells cellsOf(const engine::Rect& box) const {
        const auto clampTo = [](float v, int most) {
            if (!(v > 0.0f)) return 0;
            return v < static_cast<float>(most) ? static_cast<int>(v) : most;
        };
        const float x0 = (box.getMinX() - origin_.x) / kColumn;
        const float x1 = (box.getMaxX() - origin_.x) / kColumn;
        const float y0 = box.getMinY() - origin_.y;
        const float y1 = box.getMaxY() - origin_.y;
        Cells c;
        c.c0 = clampTo(std::floor(x0), columns_);
        c.c1 = clampTo(std::ceil(x1), columns_) - 1;
        c.r0 = clampTo(std::floor(y0), 64 * words_);
        c.r1 = clampTo(std::ceil(y1), 64 * words_) - 1;
        if (!(x1 > x0) || !(y1 > y0)) c.c1 = c.c0 - 1;
        return c;
    }
    engine::Vec2 origin_;
    int columns_ = 0;
    int words_ = 0;
    std::vector<std::uint64_t> bits_;
};

// A body that takes its place once the plates of the figures behind it come.
struct Body {
    engine::Rect box;
    float footY = 0.0f;
};

constexpr std::uint32_t kNoPlate = ~0u;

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

// The lifts of `plates` (sorted) into `out`, in their order, the plates
// standing within `area` (world space). A body takes its place once the
// plates of the figures behind it come (the plates of its row and of those
// in front are not kept clear of it).
void liftsInto(const std::vector<Plate>& plates, const engine::Rect& area, TakenPlaces& taken,
               std::vector<Body>& bodies, std::vector<float>& out) {
    out.clear();
    bodies.clear();
    taken.reset(area);
    std::size_t bodiesTaken = 0;
    std::optional<Body> heroBody;
    for (const Plate& plate : plates) {
        float lift = 0.0f;
        if (!plate.hero) {
            if (heroBody && heroBody->footY < plate.footY) {
                taken.take(heroBody->box);
                heroBody.reset();
            }
            for (; bodiesTaken < bodies.size() && bodies[bodiesTaken].footY < plate.footY; ++bodiesTaken) {
                taken.take(bodies[bodiesTaken].box);
            }
            lift = taken.rise(plate.natural, kMostRise).value_or(0.0f);
        }
        engine::Rect at = plate.natural;
        at.origin.y += lift;
        taken.take(at);
        if (plate.body.size.height > 0.0f) {
            if (plate.hero) {
                heroBody = Body{plate.body, plate.footY};
            } else {
                bodies.push_back({plate.body, plate.footY});
            }
        }
        out.push_back(lift);
    }
}

// The area of the screen a pass's plates may take: the window and the
// margin the pass looks at around it, and above it the height a plate may
// rise; without a window, round the plates themselves.
engine::Rect takenArea(const std::optional<engine::Rect>& near, const std::vector<Plate>& plates) {
    std::optional<engine::Rect> area = near;
    if (!area) {
        for (const Plate& plate : plates) area = area ? area->unionWith(plate.natural) : plate.natural;
        for (const Plate& plate : plates) {
            if (plate.body.size.height > 0.0f) area = area->unionWith(plate.body);
        }
    }
    if (!area) return {};
    return {area->origin.x, area->origin.y, area->size.width, area->size.height + kMostRise};
}

// Where each figure of a pass stood in its order: a table of the figures'
// addresses, open, twice as large as the figures, emptied for each pass.
class RankTable {
public:
    void reset(std::size_t count) {
        std::size_t slots = 16;
        while (slots < 2 * count) slots *= 2;
        slots_.assign(slots, {nullptr, kNoPlate});
        count_ = count;
    }
    std::size_t size() const { return count_; }
    void add(const Entity* entity, std::uint32_t rank) {
        for (std::size_t i = slotOf(entity);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].entity == nullptr || slots_[i].entity == entity) {
                slots_[i] = {entity, rank};
                return;
            }
        }
    }
    // The figure's rank, or kNoPlate.
    std::uint32_t find(const Entity* entity) const {
        if (slots_.empty()) return kNoPlate;
        for (std::size_t i = slotOf(entity);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].entity == entity) return slots_[i].rank;
            if (slots_[i].entity == nullptr) return kNoPlate;
        }
    }

private:
    struct Slot {
        const Entity* entity;
        std::uint32_t rank;
    };
    std::size_t slotOf(const Entity* entity) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(entity));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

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
    // Where each figure stood in the last pass's front-to-back order, and
    // this pass's plates by those places (those new to it after them): this
    // pass's sort starts from that order, so that a crowd that moves a
    // little sorts in one pass.
    RankTable lastRanks;
    std::vector<std::uint32_t> byLastRank;
    std::vector<std::uint32_t> fresh;
    std::vector<float> lifts;
    TakenPlaces taken;
    std::vector<Body> bodies;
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
constexpr int kLabelAhead = 2;
constexpr int kEntityLines = 7;
constexpr int kNodeLines = 2;

[[gnu::always_inline]] inline void fetchLines(const void* at, int lines) {
    const char* p = static_cast<const char*>(at);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(p + 64 * line);
}

// A figure's root, model root and head root (their places and flags), and
// the record of its head labels, once the figure's own lines have come.
[[gnu::always_inline]] inline void fetchNodesAhead(const Entity& e) {
    if (const auto& root = e.getRoot()) fetchLines(root.get(), kNodeLines);
    if (const auto& model = e.getModelRoot()) fetchLines(model.get(), kNodeLines);
    if (const auto& head = e.getHeadRoot()) fetchLines(head.get(), kNodeLines);
    __builtin_prefetch(&e.getNameLabel());
}

// The name label, once the record of the head labels has come.
[[gnu::always_inline]] inline void fetchLabelAhead(const Entity& e) {
    if (const auto& name = e.getNameLabel()) fetchLines(name.get(), kNodeLines + 1);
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
    bool heroSeen = false;
    const auto arrange = [&](Entity& entity) {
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
            if (i + kRootAhead < count) fetchNodesAhead(*s.near[i + kRootAhead]);
            if (i + kLabelAhead < count) fetchLabelAhead(*s.near[i + kLabelAhead]);
            arrange(*s.near[i]);
        }
        if (hero && !heroSeen) arrange(*hero);
    } else {
        const auto& all = registry.get_all_entity();
        FetchAhead<kEntityAhead> entityAhead(all);
        FetchAhead<kRootAhead> rootAhead(all);
        for (const auto& entry : all) {
            const auto& entity = entry.second;
            entityAhead.next([](const Entity& e) { fetchLines(&e, kEntityLines); });
            rootAhead.next([](const Entity& e) { fetchNodesAhead(e); });
            if (entity) arrange(*entity);
        }
    }
    // The keys in the order the last pass found, the plates new to it after.
    s.byLastRank.assign(s.lastRanks.size(), kNoPlate);
    s.fresh.clear();
    for (std::size_t i = 0; i < s.plates.size(); ++i) {
        const std::uint32_t rank = s.lastRanks.find(s.plates[i].entity);
        if (rank != kNoPlate && s.byLastRank[rank] == kNoPlate) {
            s.byLastRank[rank] = static_cast<std::uint32_t>(i);
        } else {
            s.fresh.push_back(static_cast<std::uint32_t>(i));
        }
    }
    s.keys.clear();
    const auto addKey = [&](std::uint32_t at) {
        if (at != kNoPlate) s.keys.push_back(keyOf(s.plates[at], s.plates[at].entity->getHandle(), at));
    };
    for (const std::uint32_t at : s.byLastRank) addKey(at);
    for (const std::uint32_t at : s.fresh) addKey(at);
    orderPlates(s.plates, s.keys, s.sorted);
    s.lastRanks.reset(s.sorted.size());
    for (std::size_t rank = 0; rank < s.sorted.size(); ++rank) {
        s.lastRanks.add(s.sorted[rank].entity, static_cast<std::uint32_t>(rank));
    }
    liftsInto(s.sorted, takenArea(near, s.sorted), s.taken, s.bodies, s.lifts);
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
