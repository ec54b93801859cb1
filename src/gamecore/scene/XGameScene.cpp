/*
 * Shows one tile map at a time as a tree of nodes and answers questions about it, such as which
 * tiles can be walked and where the view looks. Loading from a file or from ready data ends in
 * adoptMap, which first clears the old map through leaveMap, then builds the drawing state, the
 * object layers and the tileset request. Terrain and objects share one XMapArt, so the texture's
 * arrival and the animation clock reach both at once. Camera, scale and parent-view changes go
 * through placeGroup, which moves the whole group and then refreshes which objects are visible.
 * The entity and effect layers can draw only the figures near the window, found through
 * FigurePlaces.
 */
#include "gamecore/scene/XGameScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "engine/backend/Renderer.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "native/scene/MapFile.h"

// What the terrain and the object looks draw from: the map, its tileset
// texture once it has arrived, and the animation clock.
struct XMapArt {
    // Borrowed from the scene's map_, which adoptMap fills before it makes this art.
    const native::MapData* map = nullptr;
    engine::Texture2DPtr tiles;
    // Says that waiting is over, not that a texture exists: it is also set when no image can be
    // asked for, and drawTile then falls back to the tiles' colours.
    bool arrived = false;
    bool animate = true;
    // Seconds, advanced by XGameScene::update only while animate is on, so switching animation
    // back on resumes from the time it stopped.
    double clock = 0;

    // The tileset tile shown now for tile `t` (its animation frame).
    int frameOf(int t) const {
        const native::MapTile& tile = map->tileset.tiles[static_cast<std::size_t>(t)];
        // A frameMs of 0 has to be caught here, since the next line divides by it.
        if (!animate || tile.frames <= 1 || tile.frameMs == 0) return t;
        // An animation's frames are consecutive tiles of the tileset. With frameMs 200, 4 frames
        // and a clock of 1.25 s, 1250 / 200 gives step 6, and 6 % 4 = 2 shows tile t + 2.
        const auto step = static_cast<long long>(clock * 1000.0 / tile.frameMs);
        return t + static_cast<int>(step % tile.frames);
    }

    // One tileset tile (number from 0) over `rect` of a node's space.
    void drawTile(engine::Renderer& renderer, const engine::AffineTransform& toWorld, int t, const engine::Rect& rect,
                  engine::Color4B tint) const {
        const int shown = frameOf(t);
        engine::QuadCommand q;
        q.rect = rect;
        q.transform = toWorld;
        const native::MapTileset& set = map->tileset;
        // Without a usable texture the tile is still drawn, as a plain quad in its own stored
        // colour.
        if (tiles && tiles->isFound()) {
            q.texture = tiles->getName();
            // Tiles are numbered along the rows of the tileset. With 8 columns of 64 x 32 tiles,
            // tile 19 is in column 3 of row 2, so its source starts at (192, 64).
            q.source = engine::Rect(static_cast<float>(shown % set.columns * set.tileWidth),
                                    static_cast<float>(shown / set.columns * set.tileHeight),
                                    static_cast<float>(set.tileWidth), static_cast<float>(set.tileHeight));
            q.color = tint;
        } else {
            const native::MapTile& c = set.tiles[static_cast<std::size_t>(shown)];
            // Each channel is scaled by the tint: 200 under a tint of 128 becomes 200 * 128 / 255
            // = 100, and a tint of 255 leaves it as it is.
            q.color = engine::Color4B(
                static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
                static_cast<std::uint8_t>(c.b * tint.b / 255), static_cast<std::uint8_t>(c.a * tint.a / 255));
        }
        renderer.drawQuad(q);
    }
};

namespace {

// Node-space edges moved to the nearest whole pixel of the window: tiles
// drawn with edges between pixels sample the neighbouring tiles of the
// tileset there (a seam of another tile's colour while the camera moves).
// Neighbouring tiles share each snapped edge, so none leaves a gap. Only for
// a node that is scaled and moved, not turned.
struct PixelSnap {
    explicit PixelSnap(const engine::AffineTransform& t) : toWorld(t) {
        const engine::Director& d = engine::Director::instance();
        sx = d.getScaleX();
        sy = d.getScaleY();
        viewport = d.getViewportRect().origin;
        // b and c are the turning parts of the transform. The scales must not be 0 because x() and
        // y() divide by them; when this is off, both hand coordinates back unchanged.
        on = t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0 && sx > 0 && sy > 0;
    }
    // Goes from node to window pixels, rounds, and comes back. With a = 0.5, tx = 10.3, sx = 1 and
    // no viewport offset, node x 64 lands on 42.3, is rounded to 42 and returns as 63.4.
    float x(float nodeX) const {
        if (!on) return nodeX;
        const float pixel = std::round((toWorld.a * nodeX + toWorld.tx) * sx + viewport.x);
        return ((pixel - viewport.x) / sx - toWorld.tx) / toWorld.a;
    }
    float y(float nodeY) const {
        if (!on) return nodeY;
        const float pixel = std::round((toWorld.d * nodeY + toWorld.ty) * sy + viewport.y);
        return ((pixel - viewport.y) / sy - toWorld.ty) / toWorld.d;
    }
    // The size is the difference of two snapped edges rather than w and h themselves, so a tile
    // may come out up to a window pixel wider or narrower to meet its neighbour.
    engine::Rect rect(float x0, float y0, float w, float h) const {
        const float left = x(x0);
        const float bottom = y(y0);
        return engine::Rect(left, bottom, x(x0 + w) - left, y(y0 + h) - bottom);
    }
    engine::AffineTransform toWorld;
    float sx = 1;
    float sy = 1;
    engine::Vec2 viewport;
    bool on = false;
};

// The part of a node's space that the screen shows.
engine::Rect visibleRectIn(const engine::AffineTransform& toWorld) {
    const engine::Director& d = engine::Director::instance();
    return toWorld.inverted().apply(engine::Rect(d.getVisibleOrigin(), d.getVisibleSize()));
}

// The cells of a grid of cellW x cellH layer pixels (rows counted from the
// map's top, `mapHeight` high) that meet `view`, clipped to columns x rows.
struct CellRange {
    // The defaults are an empty range: each last index is below its first, so loops over it do
    // nothing.
    int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
};

// Node y grows upwards and rows count downwards, so the view's top edge gives the first row. On a
// map 960 high with cells 32 high, a view from y 100 to 400 has top 560 and bottom 860, which
// gives rows 17 to 26.
CellRange cellsIn(const engine::Rect& view, float cellW, float cellH, int columns, int rows, float mapHeight) {
    CellRange r;
    const float top = mapHeight - view.getMaxY();  // map y of the view's top edge
    const float bottom = mapHeight - view.getMinY();
    r.c0 = std::max(0, static_cast<int>(std::floor(view.getMinX() / cellW)));
    // Rounding down rather than towards zero matters left of the map: a right edge at -10 with
    // 64-wide cells gives column -1 and an empty range, where truncation would give column 0.
    r.c1 = std::min(columns - 1, static_cast<int>(std::floor(view.getMaxX() / cellW)));
    r.r0 = std::max(0, static_cast<int>(std::floor(top / cellH)));
    r.r1 = std::min(rows - 1, static_cast<int>(std::floor(bottom / cellH)));
    if (!std::isfinite(view.getMinX()) || !std::isfinite(view.getMaxY())) r = {};
    return r;
}

engine::Color4B tintOf(const engine::Node& node) {
    return engine::Color4B(node.getDisplayedColor(), node.getDisplayedOpacity());
}

// The number of the next map shown or left. Game thread only, as the scenes are.
std::uint64_t nextMapShown() {
    // One counter serves all scenes, so a number is not repeated between them. Counting starts at
    // 1, and loading a map takes two numbers, one in leaveMap and one in adoptMap.
    static std::uint64_t shown = 0;
    return ++shown;
}

// The shared scene: never destroyed by static destruction, so that no node
// outlives the engine's teardown at exit.
std::shared_ptr<XGameScene>& sharedSlot() {
    // Only the slot itself is left on the heap for good; resetSharedScene can still empty it, and
    // sharedScene fills it again.
    static auto* slot = new std::shared_ptr<XGameScene>();
    return *slot;
}

}  // namespace

// The debug display of the logic tiles (showTiles, setIsShowTileProp).
class XTileGridNode : public engine::Node {
public:
    bool lines = false;
    bool props = false;
    // Borrowed from the scene. leaveMap clears it before freeing the map, and draw does nothing
    // without it.
    const native::MapData* map = nullptr;

    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override {
        if (!map || (!lines && !props)) return;
        const native::MapGrid& g = map->grid;
        constexpr float kTile = native::kLogicTileSize;
        const float mapH = static_cast<float>(map->heightInPixels());
        const CellRange r = cellsIn(visibleRectIn(toWorld), kTile, kTile, g.width(), g.height(), mapH);
        engine::QuadCommand q;
        q.transform = toWorld;
        for (int row = r.r0; row <= r.r1; ++row) {
            for (int col = r.c0; col <= r.c1; ++col) {
                const float x = col * kTile;
                // A node's rectangle starts at its lower left corner, so the row below is used:
                // row 0 begins one tile under the map's top edge.
                const float y = mapH - (row + 1) * kTile;
                if (props && (!g.canMove(col, row) || g.isShield(col, row))) {
                    q.rect = engine::Rect(x, y, kTile, kTile);
                    // Blue marks a shield tile that can be walked, red a tile that cannot; a tile
                    // that is both blocked and a shield shows red.
                    q.color = g.canMove(col, row) ? engine::Color4B(40, 90, 230, 90) : engine::Color4B(230, 40, 40, 90);
                    renderer.drawQuad(q);
                }
                if (lines) {
                    // The quad is reused from cell to cell, so colour and rectangle are set again
                    // after the property quad. Each cell draws only its lower and left edge; the
                    // neighbours supply the other two.
                    q.color = engine::Color4B(255, 255, 255, 70);
                    q.rect = engine::Rect(x, y, kTile, 1);
                    renderer.drawQuad(q);
                    q.rect = engine::Rect(x, y, 1, kTile);
                    renderer.drawQuad(q);
                }
            }
        }
    }
};

// ---- objects and layers ----

XSceneObject::XSceneObject(const native::MapObject& object, std::shared_ptr<const XMapArt> art, float mapHeight)
    : id_(object.id),
      type_(object.type),
      look_(object.look),
      data_(object.data),
      data2_(object.data2),
      mapPosition_(static_cast<float>(object.x), static_cast<float>(object.y)),
      art_(std::move(art)) {
    setName(object.name());
    // The map measures y from its top and the layer from its bottom: an object at y 100 on a map
    // 960 high stands at node y 860. mapPosition_ keeps the map's own value.
    setPosition(mapPosition_.x, mapHeight - mapPosition_.y);
}

// Decides by the object's position alone, not by the size of what it draws, and overwrites a
// visibility set by others each time it runs. It must run again whenever the view moves, which
// placeGroup and update see to.
void XSceneObject::updateVisible() {
    constexpr float kMargin = 256;
    const engine::Director& d = engine::Director::instance();
    const engine::Vec2 at = convertToWorldSpace({0, 0});
    // The margin is in map pixels and follows the view's scale: at scale 0.5 it is 128 screen
    // units. The absolute value keeps it positive under a mirrored node.
    const float margin = kMargin * std::abs(getNodeToWorldTransform().a);
    const engine::Rect screen(d.getVisibleOrigin().x - margin, d.getVisibleOrigin().y - margin,
                              d.getVisibleSize().width + 2 * margin, d.getVisibleSize().height + 2 * margin);
    setVisible(screen.containsPoint(at));
}

void XSceneObject::draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) {
    // A look of 0 or less means the object has no picture of its own; its children are not
    // affected by this return.
    if (look_ <= 0 || !art_ || !art_->map) return;
    const native::MapTileset& set = art_->map->tileset;
    const auto w = static_cast<float>(set.tileWidth);
    const auto h = static_cast<float>(set.tileHeight);
    const engine::Rect rect(-w / 2, -h / 2, w, h);
    // updateVisible works with a wide margin, so the tile's own rectangle, centred on the object,
    // is tested again before a quad is sent.
    if (!visibleRectIn(toWorld).intersectsRect(rect)) return;
    // Looks number the tiles from 1, so look 5 draws tile 4. Unlike the terrain, an object does
    // not wait for the tileset: until it arrives, drawTile uses the tile's colour.
    art_->drawTile(renderer, toWorld, look_ - 1, rect, tintOf(*this));
}

// Returns nullptr for an unknown id. The layer keeps ownership of the object.
XSceneObject* XObjectLayer::getSceneObject(int id) const {
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

void XObjectLayer::addObject(std::shared_ptr<XSceneObject> object) {
    const int id = object->getObjectID();
    // An id already present keeps its first object; the later one is neither listed nor made a
    // child. The map takes a copy of the pointer, which leaves this one to be moved into addChild.
    if (!objects_.emplace(id, object).second) return;
    ids_.push_back(id);
    addChild(std::move(object));
}

// Has to be called after the map is loaded, because leaveMap, which each load runs first, drops
// the preview. An empty path removes it too.
void XTileLayer::setMiniMap(const std::string& imagePath) {
    preview_ = imagePath.empty() ? nullptr : engine::TextureCache::getInstance().addImage(imagePath);
}

// The preview gives way as soon as the wait for the tileset ends, even if that ended without a
// texture.
bool XTileLayer::isShowingMiniMap() const {
    return preview_ && preview_->isFound() && art_ && art_->map && !art_->arrived;
}

bool XTileLayer::tilesArrived() const {
    return art_ && art_->arrived;
}

// While the tileset is awaited this draws the preview stretched over the whole map, or nothing if
// there is none. Afterwards it draws the cells in view, layer by layer, so later layers cover
// earlier ones.
void XTileLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) {
    if (!art_ || !art_->map) return;
    const native::MapData& map = *art_->map;
    const auto mapW = static_cast<float>(map.widthInPixels());
    const auto mapH = static_cast<float>(map.heightInPixels());
    if (isShowingMiniMap()) {
        engine::QuadCommand q;
        q.texture = preview_->getName();
        q.rect = engine::Rect(0, 0, mapW, mapH);
        q.transform = toWorld;
        q.color = tintOf(*this);
        renderer.drawQuad(q);
        return;
    }
    if (!art_->arrived) return;
    const engine::Rect view = visibleRectIn(toWorld);
    const engine::Color4B tint = tintOf(*this);
    const PixelSnap snap(toWorld);
    for (const native::MapTileLayer& layer : map.tileLayers) {
        const auto cw = static_cast<float>(layer.tileWidth);
        const auto ch = static_cast<float>(layer.tileHeight);
        const CellRange r = cellsIn(view, cw, ch, layer.columns, layer.rows, mapH);
        for (int row = r.r0; row <= r.r1; ++row) {
            for (int col = r.c0; col <= r.c1; ++col) {
                const std::uint16_t cell = layer.cell(col, row);
                // 0 is an empty cell and tiles count from 1, so cell value 5 draws tile 4.
                if (cell == 0) continue;
                // The rectangle has the layer's cell size while the source has the tileset's tile
                // size, so a layer with other cell sizes shows its tiles stretched.
                art_->drawTile(renderer, toWorld, cell - 1, snap.rect(col * cw, mapH - (row + 1) * ch, cw, ch), tint);
            }
        }
    }
}

// ---- a layer's figures ----

namespace {

// `window` (world space) taken back into the space of `layer`, widened.
std::optional<engine::Rect> backInto(const engine::Node& layer, const engine::Rect& window, float margin) {
    // Written as a negated test so that a NaN size is turned away along with zero and negative
    // ones.
    if (!(window.size.width > 0.0f && window.size.height > 0.0f)) return std::nullopt;
    const engine::Rect box = layer.getWorldToNodeTransform().apply(window);
    // A layer whose transform cannot be undone may give infinite or NaN edges; returning none lets
    // the caller fall back instead of searching with them.
    if (!(std::isfinite(box.getMinX()) && std::isfinite(box.getMinY()) && std::isfinite(box.getMaxX()) &&
          std::isfinite(box.getMaxY()))) {
        return std::nullopt;
    }
    return engine::Rect{box.origin.x - margin, box.origin.y - margin, box.size.width + 2 * margin,
                        box.size.height + 2 * margin};
}

}  // namespace

// Switches the layer to drawing by place, or back to the plain walk with nullptr. The places are
// borrowed and must outlive their use here. Every child has to be findable either through the
// places or in others_, so the existing children are sorted out once and the hooks below keep it
// true.
void XSceneLayer::setFigurePlaces(const FigurePlaces* places) {
    places_ = places;
    others_.clear();
    wide_.clear();
    // Known wide reaches are dropped with the old places; they are measured again as the figures
    // are drawn.
    reach_ = kFigureReach;
    if (!places_) return;
    for (const auto& child : getChildren()) {
        if (child && !places_->isPlaced(*child)) others_.push_back(child.get());
    }
}

// The margin is in the layer's own units. Gives none without a director, or when the window cannot
// be taken back into the layer.
std::optional<engine::Rect> XSceneLayer::windowInLayer(float margin) const {
    const engine::Director* director = engine::Director::current();
    if (!director) return std::nullopt;
    return backInto(*this, director->getWindowRect(), margin);
}

// A child without a place would be missed by the search around the window, so it is listed for
// drawing in every visit.
void XSceneLayer::childJoined(engine::Node& child) {
    if (places_ && !places_->isPlaced(child)) others_.push_back(&child);
}

// To be called once the figure has lost its place: one still placed, or belonging to another
// parent, is ignored. The search for it in others_ prevents a second entry, which would draw it
// twice.
void XSceneLayer::figureUnplaced(engine::Node& child) {
    if (!places_ || child.getParent() != this || places_->isPlaced(child)) return;
    if (std::find(others_.begin(), others_.end(), &child) == others_.end()) others_.push_back(&child);
}

// others_ and wide_ hold raw pointers, so both must let go of the child as it leaves.
void XSceneLayer::childLeaving(engine::Node& child) {
    if (!places_) return;
    std::erase(others_, &child);
    forgetReach(child);
}

// Draws in the order a plain node would, but skips figures whose place is far from the window.
// Without places, a director, a window for this renderer or a usable transform, it leaves the work
// to Node::visit.
void XSceneLayer::visit(engine::Renderer& renderer) {
    const engine::Director* director = places_ ? engine::Director::current() : nullptr;
    const engine::Rect* window = director ? director->screenRectFor(renderer) : nullptr;
    // The window is widened by reach_ because a figure is found by its position, and its picture
    // may extend into view from a position outside.
    const std::optional<engine::Rect> near = window ? backInto(*this, *window, reach_) : std::nullopt;
    if (!near || !isVisible()) {
        engine::Node::visit(renderer);
        return;
    }
    // A child placed since it joined comes by its place from now on.
    std::erase_if(others_, [this](const engine::Node* child) { return places_->isPlaced(*child); });
    drawn_.clear();
    places_->placedWithin(*near, drawn_);
    const engine::AffineTransform& toWorld = getNodeToWorldTransform();
    // The smaller of the two axis scales is taken, so dividing a world distance by it in noteReach
    // gives the larger layer distance and does not underrate a figure's reach.
    const float scale = std::min(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    // With 100 children, 50 figures near the window are enough to take this path. The count is
    // taken before figures of other parents are removed.
    if (drawn_.size() * 2 >= getChildrenCount()) {
        // Most children stand near the window: the child list, kept in its
        // order from frame to frame, is drawn whole, each figure culling
        // itself, rather than the figures near the window sorted afresh.
        const std::vector<engine::NodePtr>& children = getChildren();
        visitInOrder(renderer, children.size(), [&](std::size_t i) { return children[i].get(); }, toWorld, scale);
        return;
    }
    // The places may know figures that are not children of this layer; those are not drawn here.
    std::erase_if(drawn_, [this](const engine::Node* figure) { return figure->getParent() != this; });
    // Children without a place are added whatever their position. Those that have since been
    // placed were removed from others_ above, so no child comes in twice.
    drawn_.insert(drawn_.end(), others_.begin(), others_.end());
    // The search returns figures by place, so the drawing order has to be restored before the
    // walk, which also relies on negative z orders coming first.
    std::sort(drawn_.begin(), drawn_.end(),
              [](const engine::Node* a, const engine::Node* b) { return drawnBefore(*a, *b); });
    visitInOrder(renderer, drawn_.size(), [this](std::size_t i) { return drawn_[i]; }, toWorld, scale);
}

// Walks count children given by index, in drawing order: negative z orders first, then the layer's
// own drawing, then the rest. Both ways of choosing children in visit end here.
template <typename ChildAt>
void XSceneLayer::visitInOrder(engine::Renderer& renderer, std::size_t count, ChildAt&& childAt,
                               const engine::AffineTransform& toWorld, float scale) {
    // A child that left while the others drew is not drawn (the director
    // keeps it to the frame's end, so the list's pointers hold). What the
    // figures a few places ahead draw is asked for, as a plain node's walk
    // over its figures does.
    const auto visitChild = [&](std::size_t i) {
        engine::Node::fetchFiguresAhead(i, count, childAt);
        engine::Node* child = childAt(i);
        if (!child || child->getParent() != this) return;
        // A figure whose drawing was not noted anew reaches as far as it did.
        const std::uint64_t noted = engine::Node::extentsNoted();
        child->visit(renderer);
        // The counter is compared before and after the visit, so a reach is measured only when
        // some extent was noted during it.
        if (child->cullsSubtree() && engine::Node::extentsNoted() != noted) noteReach(*child, toWorld, scale);
    };
    std::size_t i = 0;
    for (; i < count; ++i) {
        const engine::Node* child = childAt(i);
        // Stops at the first child with z order 0 or above and keeps i, so the second loop goes on
        // from that same child. A null entry passes through, and visitChild skips it.
        if (child && child->getLocalZOrder() >= 0) break;
        visitChild(i);
    }
    draw(renderer, toWorld);
    for (; i < count; ++i) visitChild(i);
}

// Measures how far the picture extends from the figure's position, in layer units. At scale 0.5, a
// figure at world x 300 drawn from 100 to 350 extends 200 to the left, a reach of 400. The window
// for this visit is already widened, so a new reach counts from the next visit.
void XSceneLayer::noteReach(const engine::Node& figure, const engine::AffineTransform& toWorld, float scale) {
    if (!(scale > 0.0f)) return;
    const std::optional<engine::Rect> drawn = figure.drawnExtent();
    if (!drawn || drawn->size.width < 0.0f) return;
    const engine::Vec2 at = toWorld.apply(figure.getPosition());
    const float reach = std::max({at.x - drawn->getMinX(), drawn->getMaxX() - at.x, at.y - drawn->getMinY(),
                                  drawn->getMaxY() - at.y}) /
                        scale;
    if (!std::isfinite(reach)) return;
    // Ordinary figures are covered by the default reach and are not listed. One that was wide and
    // has shrunk is taken off the list.
    if (reach <= kFigureReach) {
        if (!wide_.empty()) forgetReach(figure);
        return;
    }
    const auto it = std::find_if(wide_.begin(), wide_.end(), [&](const Wide& w) { return w.figure == &figure; });
    if (it == wide_.end()) {
        wide_.push_back({&figure, reach});
    } else if (it->reach != reach) {
        it->reach = reach;
    } else {
        // An unchanged reach cannot alter the maximum, so the recount is skipped.
        return;
    }
    followWide();
}

// Recounts only when an entry was really removed; for a figure not in the list it does nothing.
void XSceneLayer::forgetReach(const engine::Node& figure) {
    if (wide_.empty() || std::erase_if(wide_, [&](const Wide& w) { return w.figure == &figure; }) == 0) return;
    followWide();
}

// Starts again from the default rather than only raising reach_, because the widest figure may
// have shrunk or left.
void XSceneLayer::followWide() {
    reach_ = kFigureReach;
    for (const Wide& w : wide_) reach_ = std::max(reach_, w.reach);
}

// The ids come in the order of layers_: terrain, the map's object layers, entity, effect.
std::vector<int> XSceneObjectGroup::getLayerIDs() const {
    std::vector<int> ids;
    ids.reserve(layers_.size());
    for (const auto& layer : layers_) ids.push_back(layer->getLayerID());
    return ids;
}

// With equal ids the first in layers_ order is returned, and nullptr when none matches. The result
// stays owned by the group.
XSceneLayer* XSceneObjectGroup::getLayer(int id) const {
    for (const auto& layer : layers_) {
        if (layer->getLayerID() == id) return layer.get();
    }
    return nullptr;
}

// ---- the scene ----

XGameScene::XGameScene()
    : group_(engine::create<XSceneObjectGroup>()),
      terrain_(engine::create<XTileLayer>()),
      entity_(engine::create<XSceneLayer>(eEntityLayerID)),
      effect_(engine::create<XSceneLayer>(eEffectLayerID)),
      shadow_(engine::Node::create()),
      grid_(engine::create<XTileGridNode>()) {
    setName("gameScene");
    group_->setName("sceneObjects");
    terrain_->setName("tileLayer");
    entity_->setName("entityLayer");
    effect_->setName("effectLayer");
    shadow_->setName("shadowLayer");
    grid_->setName("tileGrid");
    group_->addChild(terrain_, kTerrainZ);
    group_->addChild(grid_, kTileGridZ);
    group_->addChild(shadow_, kShadowZ);
    group_->addChild(entity_, kEntityZ);
    group_->addChild(effect_, kEffectZ);
    addChild(group_);
    // The shadow node and the tile grid are children of the group but not listed, so getLayerIDs
    // and getLayer do not report them.
    group_->layers_ = {terrain_, entity_, effect_};
    placeGroup();
}

XGameScene::~XGameScene() {
    // The request's callback holds only a weak pointer to the art, not the scene; cancelling
    // withdraws a texture that this scene will no longer draw.
    if (tilesRequest_ != 0) engine::TextureCache::getInstance().cancelAsync(tilesRequest_);
}

std::shared_ptr<XGameScene> XGameScene::create() {
    auto scene = engine::create<XGameScene>();
    // Without this, update would not be called: tile animations would stand still and objects
    // would not follow a view set by the parent.
    scene->scheduleUpdate();
    return scene;
}

std::shared_ptr<XGameScene> XGameScene::sharedScene() {
    std::shared_ptr<XGameScene>& slot = sharedSlot();
    if (!slot) slot = create();
    return slot;
}

void XGameScene::resetSharedScene() {
    std::shared_ptr<XGameScene>& slot = sharedSlot();
    if (!slot) return;
    // Others may still hold the scene after the slot lets go, so the map is left and the node
    // detached first; such a holder is left with an empty scene.
    slot->leaveMap();
    slot->removeFromParent();
    slot.reset();
}

bool XGameScene::isMapFileName(std::string_view name) {
    constexpr std::string_view kExtension = ".mmap";
    // ".mmap" alone is refused, since a name must be longer than its extension. The name is joined
    // to kMapFolder as it stands, hence the plain-name test.
    return name.size() > kExtension.size() && name.ends_with(kExtension) && engine::ResourceFiles::isPlainName(name);
}

// Each failure also leaves the map shown before, so after false the scene has no map, not the old
// one.
bool XGameScene::initWithMapFile(const std::string& mapFile, int layer, const std::string& url, bool debug) {
    if (!isMapFileName(mapFile)) {
        Log::logError(fmt::format("XGameScene.initWithMapFile: \"{}\" is not a map file name", mapFile));
        leaveMap();
        return false;
    }
    const auto path = engine::ResourceFiles::find(kMapFolder + mapFile);
    if (!path) {
        Log::logError(fmt::format("XGameScene.initWithMapFile: no map file {}{}", kMapFolder, mapFile));
        leaveMap();
        return false;
    }
    native::MapReadResult read = native::MapFile::readFile(*path);
    if (!read) {
        Log::logError(fmt::format("XGameScene.initWithMapFile: {}", read.error));
        leaveMap();
        return false;
    }
    layer_ = layer;
    url_ = url;
    return adoptMap(std::move(*read.map), mapFile, debug);
}

bool XGameScene::initWithMapData(native::MapData map, std::string name) {
    // Data handed over directly has not passed through readFile, and adoptMap does no checking, so
    // it happens here. An empty string means no fault.
    if (const std::string fault = native::MapFile::check(map); !fault.empty()) {
        Log::logError(fmt::format("XGameScene.initWithMapData: {}: {}", name, fault));
        leaveMap();
        return false;
    }
    layer_ = 0;
    url_.clear();
    return adoptMap(std::move(map), std::move(name), false);
}

// Expects a map that has already been read or checked. The name is taken by value: the caller may
// have passed the scene's own mapFile_, which leaveMap clears.
bool XGameScene::adoptMap(native::MapData map, std::string name, bool debug) {
    leaveMap();
    // Kept on the heap so that its address holds while the art and the tile grid point to it.
    map_ = std::make_unique<native::MapData>(std::move(map));
    mapShown_ = nextMapShown();
    // The path search's index is made on a worker while the scene loads; the
    // first search waits for it only if it comes before it is done.
    map_->grid.prepareSearchIndex();
    mapFile_ = std::move(name);
    // A choice made through enableEffectAnimation or enableParticles without the flag takes effect
    // here, with the next map.
    animate_ = nextAnimate_;
    particles_ = nextParticles_;
    // Each map gets new art, so a late answer to an earlier request cannot mark this map's tiles
    // as arrived.
    art_ = std::make_shared<XMapArt>();
    art_->map = map_.get();
    art_->animate = animate_;
    terrain_->art_ = art_;
    grid_->map = map_.get();
    info_ = {map_->grid.width(), map_->grid.height()};
    // info_ has to be filled first, as the size is computed from it; the objects below need its
    // height to turn their y around.
    const engine::Size size = getMapSize();
    for (engine::Node* n :
         {static_cast<engine::Node*>(group_.get()), static_cast<engine::Node*>(terrain_.get()),
          static_cast<engine::Node*>(entity_.get()), static_cast<engine::Node*>(effect_.get()), shadow_.get()}) {
        n->setContentSize(size);
    }

    int z = kFirstObjectLayerZ;
    for (const native::MapObjectLayer& source : map_->objectLayers) {
        auto layer = engine::create<XObjectLayer>(source.id, source.name);
        layer->setName(fmt::format("objectLayer_{}", source.id));
        for (const native::MapObject& o : source.objects) {
            layer->addObject(engine::create<XSceneObject>(o, art_, size.height));
        }
        // Each layer gets the next z, so the map's later object layers are drawn over its earlier
        // ones.
        group_->addChild(layer, z++);
        objectLayers_.push_back(layer);
    }
    // Rebuilt whole so that the object layers stand between terrain and entity, the order
    // getLayerIDs reports.
    group_->layers_ = {terrain_};
    group_->layers_.insert(group_->layers_.end(), objectLayers_.begin(), objectLayers_.end());
    group_->layers_.push_back(entity_);
    group_->layers_.push_back(effect_);

    // The tileset arrives on a later frame; the preview shows until then.
    const std::string& image = map_->tileset.image;
    // With no image to ask for, the wait is ended at once and the terrain is drawn in the tiles'
    // colours.
    if (image.empty() || map_->tileset.tiles.empty() || !engine::ResourceFiles::isRelativePath(image)) {
        art_->arrived = true;
    } else {
        std::weak_ptr<XMapArt> weak = art_;
        tilesRequest_ = engine::TextureCache::getInstance().addImageAsync(kMapFolder + image,
                                                                          [weak](const engine::Texture2DPtr& texture) {
                                                                              if (auto art = weak.lock()) {
                                                                                  art->tiles = texture;
                                                                                  art->arrived = true;
                                                                              }
                                                                          });
        if (tilesRequest_ == 0) art_->arrived = true;  // no renderer: the tiles' colours
    }
    if (debug) {
        std::size_t objects = 0;
        for (const auto& l : map_->objectLayers) objects += l.objects.size();
        Log::logInfo(fmt::format("XGameScene: map {} of {} x {} tiles, {} tile layers, {} objects in {} layers",
                                 mapFile_, info_.widthInTiles, info_.heightInTiles, map_->tileLayers.size(), objects,
                                 map_->objectLayers.size()));
    }
    // Comes last: keeping the camera within the map needs its size, and the visibility pass needs
    // the object layers.
    placeGroup();
    return true;
}

// Can be called with no map shown. Camera, scale, parent view and the animation and particle
// choices are kept for the next map.
void XGameScene::leaveMap() {
    if (tilesRequest_ != 0) {
        engine::TextureCache::getInstance().cancelAsync(tilesRequest_);
        tilesRequest_ = 0;
    }
    for (const auto& layer : objectLayers_) layer->removeFromParent();
    objectLayers_.clear();
    group_->layers_ = {terrain_, entity_, effect_};
    // The art and the grid point into the map, so terrain, grid and scene let go of them before
    // map_ is freed.
    terrain_->art_.reset();
    terrain_->preview_.reset();
    grid_->map = nullptr;
    art_.reset();
    map_.reset();
    mapShown_ = nextMapShown();
    mapFile_.clear();
    info_ = {};
    for (engine::Node* n :
         {static_cast<engine::Node*>(group_.get()), static_cast<engine::Node*>(terrain_.get()),
          static_cast<engine::Node*>(entity_.get()), static_cast<engine::Node*>(effect_.get()), shadow_.get()}) {
        n->setContentSize({});
    }
}

// The shadow node and the group itself are not in layers_, so they are asked for first. An unknown
// id gives nullptr.
engine::Node* XGameScene::getSceneNode(int id) const {
    if (id == eShadowLayerID) return shadow_.get();
    if (id == eLayerSceneObjectGroupID) return group_.get();
    return group_->getLayer(id);
}

// Without a map no tile can be walked, and by the same rule in isShield none is a shield.
bool XGameScene::canMove(int tileX, int tileY) const {
    return map_ && map_->grid.canMove(tileX, tileY);
}

bool XGameScene::isShield(int tileX, int tileY) const {
    return map_ && map_->grid.isShield(tileX, tileY);
}

engine::Size XGameScene::getMapSize() const {
    return {static_cast<float>(info_.getWidthInPixel()), static_cast<float>(info_.getHeightInPixel())};
}

// Gives the point really looked at, not the one asked for. camera_ stays as it was set, so a
// change of scale or map limits it afresh; without a map it is returned unlimited.
engine::Vec2 XGameScene::getCameraPositionInPixels() const {
    if (viewFromParent_) {
        const engine::Director& d = engine::Director::instance();
        return screenToMap(d.getVisibleOrigin().x + d.getVisibleSize().width / 2,
                           d.getVisibleOrigin().y + d.getVisibleSize().height / 2);
    }
    if (!map_) return camera_;
    const engine::Size view = engine::Director::instance().getVisibleSize();
    const engine::Size map = getMapSize();
    const auto keep = [](float c, float half, float length) {
        // The short-map case must come first, because std::clamp needs its low bound not above the
        // high one. With a view 800 wide at scale 1, half is 400: on a map 2000 wide, 100 becomes
        // 400 and 1900 becomes 1600; a map 600 wide is centred at 300.
        return length <= 2 * half ? length / 2 : std::clamp(c, half, length - half);
    };
    return {keep(camera_.x, view.width / (2 * scale_), map.width),
            keep(camera_.y, view.height / (2 * scale_), map.height)};
}

engine::Rect XGameScene::getViewRect() const {
    if (viewFromParent_) {
        const engine::Director& d = engine::Director::instance();
        const engine::Vec2 low = screenToMap(d.getVisibleOrigin().x, d.getVisibleOrigin().y);
        const engine::Vec2 high = screenToMap(d.getVisibleOrigin().x + d.getVisibleSize().width,
                                              d.getVisibleOrigin().y + d.getVisibleSize().height);
        // Minimum and absolute value keep the size positive when the parent's view is mirrored.
        return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                            std::abs(high.y - low.y));
    }
    const engine::Size view = engine::Director::instance().getVisibleSize();
    const engine::Vec2 c = getCameraPositionInPixels();
    // A larger scale shows less of the map: 1280 screen units at scale 2 cover 640 map pixels.
    const float w = view.width / scale_;
    const float h = view.height / scale_;
    return engine::Rect(c.x - w / 2, c.y - h / 2, w, h);
}

void XGameScene::setCameraPosition(float x, float y) {
    // One infinite or NaN coordinate rejects the whole point, and the camera stays where it was.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    camera_ = {x, y};
    placeGroup();
}

void XGameScene::setViewScale(float scale) {
    // The negated test refuses NaN as well as 0 and negatives; the view sizes are divided by this
    // scale.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        Log::logError("XGameScene.setViewScale: the scale must be positive", scale);
        return;
    }
    scale_ = scale;
    placeGroup();
}

// camera_ and scale_ are kept while the parent sets the view, so switching back restores them.
void XGameScene::setViewFromParent(bool on) {
    viewFromParent_ = on;
    placeGroup();
}

// Puts the camera's map point in the middle of the screen. With the middle at 640, a camera x of
// 1000 and scale 0.5, the group goes to 140, and 140 + 1000 * 0.5 is 640 again. When the parent
// sets the view, the group adds no scale or offset of its own.
void XGameScene::placeGroup() {
    if (viewFromParent_) {
        group_->setScale(1.0f);
        group_->setPosition(0.0f, 0.0f);
        updateSceneObjects();
        return;
    }
    const engine::Director& d = engine::Director::instance();
    const engine::Vec2 centre{d.getVisibleOrigin().x + d.getVisibleSize().width / 2,
                              d.getVisibleOrigin().y + d.getVisibleSize().height / 2};
    const engine::Vec2 c = getCameraPositionInPixels();
    group_->setScale(scale_);
    group_->setPosition(centre.x - c.x * scale_, centre.y - c.y * scale_);
    // Must follow the move, since each object's visibility is judged from the group's new
    // transform.
    updateSceneObjects();
}

// Goes through the group's whole transform, so it also holds when a parent sets the view;
// mapToScreen is the way back.
engine::Vec2 XGameScene::screenToMap(float x, float y) const {
    return group_->convertToNodeSpace({x, y});
}

engine::Vec2 XGameScene::mapToScreen(float x, float y) const {
    return group_->convertToWorldSpace({x, y});
}

engine::Vec2 XGameScene::screenToGLPosition(float x, float y) const {
    const engine::Director& d = engine::Director::instance();
    const engine::Vec2 frame = d.convertDesignToFrame({x, y});
    // The y axis is turned around after conversion to frame pixels: in a frame 720 high, y 100
    // becomes 620. GLPositionToScreen undoes the steps in reverse, turning y first.
    return {frame.x, d.getFrameSize().height - frame.y};
}

engine::Vec2 XGameScene::GLPositionToScreen(float x, float y) const {
    const engine::Director& d = engine::Director::instance();
    return d.convertFrameToDesign({x, d.getFrameSize().height - y});
}

// Without the flag only maps loaded later are affected; with it the current one changes too.
// Switched off, an animated tile shows its first frame, not the one it had reached.
void XGameScene::enableEffectAnimation(bool on, bool flag) {
    nextAnimate_ = on;
    if (!flag) return;
    animate_ = on;
    if (art_) art_->animate = on;
}

bool XGameScene::isEffectAnimationEnabled() const {
    return animate_;
}

void XGameScene::enableParticles(bool on, bool flag) {
    nextParticles_ = on;
    if (flag) particles_ = on;
}

void XGameScene::showTiles() {
    // The debug switches belong to the grid node and are not touched by leaveMap, so they carry
    // over to the next map.
    grid_->lines = true;
}
void XGameScene::hideTiles() {
    grid_->lines = false;
}
void XGameScene::setIsShowTileProp(bool on) {
    grid_->props = on;
}
bool XGameScene::isShowingTiles() const {
    return grid_->lines;
}
bool XGameScene::isShowingTileProp() const {
    return grid_->props;
}

void XGameScene::updateSceneObjects() {
    for (const auto& layer : objectLayers_) {
        // getObjectIDs lists just the ids that addObject accepted, so each lookup finds its
        // object. The pass visits all objects of the map, not only those near the view.
        for (const int id : layer->getObjectIDs()) layer->getSceneObject(id)->updateVisible();
    }
}

void XGameScene::update(float dt) {
    // The shared clock moves all animated tiles together; a zero or negative dt does not turn it
    // back.
    if (art_ && art_->animate && dt > 0) art_->clock += dt;
    // The parent's view may have moved since the last frame.
    if (viewFromParent_) updateSceneObjects();
    // The hero walking, fighting or being hit keeps the full frame rate; the
    // rest of the scene at rest is drawn at the director's rest frame rate.
    const auto hero = EntityManager::instance().get_player_avatar();
    if (hero && (hero->isMoving() || !hero->isIdle())) engine::Director::instance().noteActivity();
}
