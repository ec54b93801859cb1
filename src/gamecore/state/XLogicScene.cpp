/*
 * Builds the root scene with its three layer nodes and remembers the newest one through a weak
 * pointer, so getInstance can find it without keeping it alive. The constructor only makes the
 * layers; create() attaches them and records the scene, so a scene built any other way has no
 * children and stays unknown to getInstance.
 */
#include "gamecore/state/XLogicScene.h"

#include "common/Log.h"

namespace {

std::weak_ptr<XLogicScene>& last() {
    static std::weak_ptr<XLogicScene> scene;
    return scene;
}

std::shared_ptr<engine::Node> layer(const char* name) {
    auto node = engine::Node::create();
    node->setName(name);
    return node;
}

}  // namespace

XLogicScene::XLogicScene()
    : sceneLayer_(layer("sceneLayer")), uiLayer_(layer("uiLayer")), topLayer_(layer("topLayer")) {
    setName("logicScene");
}

std::shared_ptr<XLogicScene> XLogicScene::create() {
    auto scene = std::make_shared<XLogicScene>();
    scene->addChild(scene->sceneLayer_, kSceneLayerZOrder);
    scene->addChild(scene->uiLayer_, kUILayerZOrder);
    scene->addChild(scene->topLayer_, kTopLayerZOrder);
    last() = scene;
    return scene;
}

std::shared_ptr<XLogicScene> XLogicScene::getInstance() {
    return last().lock();
}

void XLogicScene::setViewPortSize(float width, float height, float scale) {
    // Written as negated comparisons so that NaN is refused too; a refused call keeps the earlier
    // size and scale.
    if (!(width > 0.0f) || !(height > 0.0f) || !(scale > 0.0f)) {
        Log::logError("XLogicScene.setViewPortSize: sizes and scale must be positive", width, height, scale);
        return;
    }
    viewPort_ = {width, height};
    viewPortScale_ = scale;
}
