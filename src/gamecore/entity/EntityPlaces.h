// Where the registry's entities stand (its grid), and the grid as the
// scene's entity layer asks it: the roots of the entities placed are the
// layer's figures, drawn by place (XSceneLayer, FigurePlaces). The registry
// places an entity as it registers it and takes it out as it goes; in
// between the entity's root reports every move and the place follows.
// Which comes first, the place or the root's joining the layer, does not
// matter: the layer asks again as it draws, and an entity taken out of the
// grid while its root stays on the layer is told to the layer.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/entity/EntityGrid.h"
#include "gamecore/scene/FigurePlaces.h"

class Entity;
class XSceneLayer;

class EntityPlaces {
public:
    EntityPlaces() = default;
    EntityPlaces(const EntityPlaces&) = delete;
    EntityPlaces& operator=(const EntityPlaces&) = delete;

    // Tells the layer where its figures stand (the layer before forgets).
    void drawOn(XSceneLayer& layer);
    // The layer forgets (nothing while none was told).
    void leaveLayer() {
        view_.reset();
        layer_.reset();
    }
    // The layer told, or none.
    std::shared_ptr<XSceneLayer> layer() const { return layer_.lock(); }

    // The entity at its scene position (its group's cells, also anew).
    void place(Entity& entity);
    // The entity, placed or not, stepped to its scene position.
    void move(Entity& entity);
    void remove(Entity& entity);
    // Takes every entity out.
    void clear();
    const EntityGrid& grid() const { return grid_; }

    // Fills `out` with the entities that stand within the window (taken
    // into the layer) widened by `margin` layer pixels and by the reach of
    // the layer's figures: those whose drawing may come that near the
    // window. False (and `out` empty) while that cannot be told (no layer,
    // no window).
    bool nearWindow(float margin, std::vector<Entity*>& out) const;
    // Fills `out` with the entities whose places lie within `box` (scene
    // pixels, edges included), in no particular order.
    void within(const engine::Rect& box, std::vector<Entity*>& out) const;

    // What the layer asks (FigurePlaces): whether a child is a placed
    // entity's root, and the roots of those placed within `box`.
    bool isPlaced(const engine::Node& child) const;
    void placedWithin(const engine::Rect& box, std::vector<engine::Node*>& out) const;

private:
    class LayerView;
    EntityGrid grid_;
    std::weak_ptr<XSceneLayer> layer_;
    // These places as the layer told reads them; it makes the layer forget
    // as it goes. Made by drawOn alone, so that a program that links the
    // registry without the scene's layers (and so never tells one) needs
    // none of their code.
    std::unique_ptr<FigurePlaces> view_;
};
