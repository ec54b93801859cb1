/*
 * Keeps the entities' grid in step with their scene positions and lends it to at most one scene
 * layer at a time. drawOn hands the layer a LayerView, through which the layer's questions come
 * back to the grid. The link to the layer is weak, so the layer may go first, and queries that
 * need its window then report failure. The lists handed out hold plain pointers that own nothing.
 */
#include "gamecore/entity/EntityPlaces.h"

#include <optional>

#include "gamecore/entity/Entity.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/scene/XGameScene.h"

class EntityPlaces::LayerView final : public FigurePlaces {
public:
    LayerView(const EntityPlaces& places, XSceneLayer& layer) : places_(places) { layer.setFigurePlaces(this); }
    // Goes before the places' layer_ (leaveLayer, the places' end).
    ~LayerView() override {
        const auto layer = places_.layer_.lock();
        // If the layer has since been given other places, they stay; only this view's own
        // registration is withdrawn.
        if (layer && layer->figurePlaces() == this) layer->setFigurePlaces(nullptr);
    }
    LayerView(const LayerView&) = delete;
    LayerView& operator=(const LayerView&) = delete;

    bool isPlaced(const engine::Node& child) const override { return places_.isPlaced(child); }
    void placedWithin(const engine::Rect& box, std::vector<engine::Node*>& out) const override {
        places_.placedWithin(box, out);
    }

private:
    const EntityPlaces& places_;
};

void EntityPlaces::drawOn(XSceneLayer& layer) {
    // The old view must go while layer_ still names the old layer, because its destructor looks
    // there to unregister.
    leaveLayer();
    layer_ = std::static_pointer_cast<XSceneLayer>(layer.shared_from_this());
    view_ = std::make_unique<LayerView>(*this, layer);
}

void EntityPlaces::place(Entity& entity) {
    // An entity without a position yet is placed at (0, 0).
    grid_.place(entity, entity.getPos().value_or(engine::Vec2{}));
}

void EntityPlaces::move(Entity& entity) {
    grid_.move(entity, entity.getPos().value_or(engine::Vec2{}));
}

void EntityPlaces::remove(Entity& entity) {
    // An empty cell means the entity is not in the grid, so removing it twice does nothing the
    // second time.
    if (!entity.gridPlace().cell) return;
    grid_.remove(entity);
    if (const auto layer = layer_.lock(); layer && entity.getRoot()) layer->figureUnplaced(*entity.getRoot());
}

void EntityPlaces::clear() {
    grid_.clear();
}

bool EntityPlaces::nearWindow(float margin, std::vector<Entity*>& out) const {
    out.clear();
    const auto layer = layer_.lock();
    // The box grows by both distances: a reach of 200 and a margin of 50 widen it by 250.
    const std::optional<engine::Rect> box = layer ? layer->windowInLayer(layer->figureReach() + margin) : std::nullopt;
    if (!box) return false;
    within(*box, out);
    return true;
}

void EntityPlaces::within(const engine::Rect& box, std::vector<Entity*>& out) const {
    out.clear();
    grid_.within(box, [&out](Entity& entity) { out.push_back(&entity); });
}

bool EntityPlaces::isPlaced(const engine::Node& child) const {
    // Other children of the layer give null in this cast and so count as not placed.
    const auto* root = dynamic_cast<const XEntityNode*>(&child);
    return root && root->owner() && root->owner()->gridPlace().cell;
}

void EntityPlaces::placedWithin(const engine::Rect& box, std::vector<engine::Node*>& out) const {
    grid_.within(box, [&out](Entity& entity) {
        // Entities without a root are skipped. Unlike within, this appends and leaves what `out`
        // already holds.
        if (const auto& root = entity.getRoot()) out.push_back(root.get());
    });
}
