// The logic scene root: the one scene the client runs, holding the layers
// the game draws into, bottom to top: the scene layer (maps, entities and
// scene effects), the UI layer (the window manager's root) and the top
// layer (developer menus). The start-up sets it up once and runs it.
//
// The view of the map: setViewPortSize keeps how many map units the camera
// shows and the scale at which they are drawn; moveCamera centres the view on
// a point of the scene layer (layer pixels: origin at the map's bottom-left,
// y up). Both move and scale the scene layer only: the UI and top layers stay
// where they are. With camera bounds (the map's size) the view is kept
// inside them: on an axis where the map is wider than the view, the centre
// stays far enough from the ends that no part outside the map shows; where
// the map is narrower, the view is centred on the map.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Scene.h"

class XLogicScene : public engine::Scene {
public:
    static constexpr int kSceneLayerZOrder = 0;
    static constexpr int kUILayerZOrder = 100;
    static constexpr int kTopLayerZOrder = 200;

    XLogicScene();
    static std::shared_ptr<XLogicScene> create();
    // The root made last by create(), while it lives; nothing otherwise.
    static std::shared_ptr<XLogicScene> getInstance();

    engine::Node* getSceneLayer() const { return sceneLayer_.get(); }
    engine::Node* getUILayer() const { return uiLayer_.get(); }
    engine::Node* getTopLayer() const { return topLayer_.get(); }
    // The node of the windows (the UI layer); the camera never moves it.
    engine::Node* getUINode() const { return uiLayer_.get(); }

    // Non-positive or non-finite values are refused with a log line and change nothing.
    void setViewPortSize(float width, float height, float scale);
    engine::Size getViewPortSize() const { return viewPort_; }
    float getViewPortScale() const { return viewPortScale_; }

    // Centres the view on the layer point (x, y), kept inside the camera
    // bounds; a non-finite point is refused with a log line.
    void moveCamera(float x, float y);
    // The view centre in layer pixels: where moveCamera put it (after the
    // bounds), or the middle of the untouched scene layer before any move.
    engine::Vec2 getCameraPosition() const;
    // The map's size in pixels, the area the view stays in; 0 x 0 (or any
    // non-positive side) drops the bounds. Re-applies the current view.
    void setCameraBounds(engine::Size mapSize);
    engine::Size getCameraBounds() const { return bounds_; }
    // The part of the scene layer on screen: the root's size divided by the
    // drawing scale, in layer pixels.
    engine::Size getVisibleSize() const;

private:
    // Places and scales the scene layer for the wanted centre.
    void applyCamera();
    engine::Vec2 clampToBounds(engine::Vec2 centre) const;

    std::shared_ptr<engine::Node> sceneLayer_;
    std::shared_ptr<engine::Node> uiLayer_;
    std::shared_ptr<engine::Node> topLayer_;
    engine::Size viewPort_{};
    float viewPortScale_ = 1.0f;
    engine::Size bounds_{};
    // The centre asked for last, before the bounds; nothing before the first move.
    std::optional<engine::Vec2> wanted_;
    engine::Vec2 centre_{};
};
