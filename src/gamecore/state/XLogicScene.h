// The logic scene root: the one scene the client runs, holding the layers
// the game draws into, bottom to top: the scene layer (maps, entities and
// scene effects), the UI layer (the window manager's root) and the top
// layer (developer menus). The start-up sets it up once and runs it.
//
// setViewPortSize keeps how many map units the camera shows and the scale
// at which they are drawn, for the scene camera.
#pragma once

#include <memory>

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

    void setViewPortSize(float width, float height, float scale);
    engine::Size getViewPortSize() const { return viewPort_; }
    float getViewPortScale() const { return viewPortScale_; }

private:
    std::shared_ptr<engine::Node> sceneLayer_;
    std::shared_ptr<engine::Node> uiLayer_;
    std::shared_ptr<engine::Node> topLayer_;
    engine::Size viewPort_{};
    float viewPortScale_ = 1.0f;
};
