/*
 * Builds the scene root with its three layers and turns a wanted camera centre into a scale and
 * position for the scene layer. moveCamera stores the centre asked for, clampToBounds limits it to
 * the map, and applyCamera writes the result to the layer. The unclamped request is kept, so a
 * later change of scale or bounds works from it again and not from an already limited centre.
 * Until the first moveCamera, the setters only store their values and the layer stays untouched.
 */
#include "common/ui/XLogicScene.h"

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "engine/scene/Director.h"

namespace {

// Held weakly, so this record never keeps a scene alive: once its owners let go, getInstance
// returns null.
std::weak_ptr<XLogicScene>& last() {
    static std::weak_ptr<XLogicScene> scene;
    return scene;
}

std::shared_ptr<engine::Node> layer(const char* name) {
    auto node = engine::Node::create();
    node->setName(name);
    return node;
}

// The centre on one axis: the map's middle when the view is wider than the
// map, else the wanted value kept half a view inside either end.
float clampAxis(float wanted, float mapLength, float viewLength) {
    // Without bounds the length is 0 and the wanted value passes unchanged.
    if (!(mapLength > 0.0f)) return wanted;
    // This return also keeps the limits below in order, since std::clamp needs low <= high. On a
    // 2000 map with an 800 view, 100 becomes 400 and 1900 becomes 1600; on a 600 map the result is
    // 300.
    if (viewLength >= mapLength) return mapLength / 2.0f;
    const float half = viewLength / 2.0f;
    return std::clamp(wanted, half, mapLength - half);
}

}  // namespace

XLogicScene::XLogicScene()
    : sceneLayer_(layer("sceneLayer")), uiLayer_(layer("uiLayer")), topLayer_(layer("topLayer")) {
    setName("logicScene");
}

// The layers are attached and the scene recorded here, not in the constructor, so an object made
// directly has no children and getInstance does not find it.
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
    const bool usable = std::isfinite(width) && std::isfinite(height) && std::isfinite(scale) && width > 0.0f &&
                        height > 0.0f && scale > 0.0f;
    if (!usable) {
        Log::logError("XLogicScene.setViewPortSize: sizes and scale must be positive", width, height, scale);
        return;
    }
    viewPort_ = {width, height};
    viewPortScale_ = scale;
    if (wanted_) applyCamera();
}

void XLogicScene::moveCamera(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Log::logError("XLogicScene.moveCamera: not a point", x, y);
        return;
    }
    wanted_ = engine::Vec2{x, y};
    applyCamera();
}

engine::Vec2 XLogicScene::getCameraPosition() const {
    // Before the first move centre_ is still (0, 0), so the middle of the root's own size is
    // returned instead.
    if (wanted_) return centre_;
    const engine::Size size = getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

void XLogicScene::setCameraBounds(engine::Size mapSize) {
    const bool usable = std::isfinite(mapSize.width) && std::isfinite(mapSize.height) && mapSize.width > 0.0f &&
                        mapSize.height > 0.0f;
    // An unusable size becomes 0 x 0, so bounds_ never holds NaN and the comparison below stays
    // meaningful.
    const engine::Size bounds = usable ? mapSize : engine::Size{};
    if (bounds.width == bounds_.width && bounds.height == bounds_.height) return;
    bounds_ = bounds;
    if (wanted_) applyCamera();
}

engine::Size XLogicScene::getVisibleSize() const {
    const engine::Size size = getContentSize();
    return {size.width / viewPortScale_, size.height / viewPortScale_};
}

engine::Vec2 XLogicScene::clampToBounds(engine::Vec2 centre) const {
    const engine::Size visible = getVisibleSize();
    return {clampAxis(centre.x, bounds_.width, visible.width), clampAxis(centre.y, bounds_.height, visible.height)};
}

void XLogicScene::applyCamera() {
    const engine::Vec2 before = centre_;
    // Needs wanted_ to be set: moveCamera sets it just before the call, the other callers test it
    // first.
    centre_ = clampToBounds(*wanted_);
    // A moving camera moves the whole picture: full frame rate (see Director::noteActivity).
    if (centre_.x != before.x || centre_.y != before.y) engine::Director::instance().noteActivity();
    const engine::Size size = getContentSize();
    sceneLayer_->setScale(viewPortScale_);
    // Puts the centre in the middle of the root. With width 1000, scale 2 and centre 400 the
    // position is 500 - 800 = -300, and layer point 400 lands at 400 * 2 - 300 = 500.
    sceneLayer_->setPosition(size.width / 2.0f - centre_.x * viewPortScale_,
                             size.height / 2.0f - centre_.y * viewPortScale_);
}
