#include "gamecore/systems/main/view/MiniMap.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/map/model/MapModel.h"
#include "gamecore/systems/map/view/MapMarks.h"
#include "gamecore/systems/map/view/MapWin.h"

namespace {

struct State {
    engine::Node* parent = nullptr;
    std::shared_ptr<engine::ClippingNode> clip;
    std::shared_ptr<engine::Sprite> picture;
    std::shared_ptr<engine::Text> lineLabel;
    std::shared_ptr<engine::Text> positionLabel;
    double rate = 1.0;
    int sceneMarks = 0;
    std::map<std::int64_t, std::shared_ptr<engine::Sprite>> entityMarks;
};

State& state() {
    static State s;
    return s;
}

// A label along the foot of the view: a text widget, so that what lies on
// the map corner (the buttons beside it) can be laid out clear of it.
std::shared_ptr<engine::Text> makeLabel(const std::string& name, const std::string& text, float x) {
    auto label = engine::Text::create(text, "font0.ttf", MiniMap::kLabelFontSize);
    label->setName(name);
    // Outlined: it lies on the map picture, light or dark.
    label->enableOutline({20, 16, 12, 255}, 1);
    label->setAnchorPoint({0.5f, 0.0f});
    label->setPosition({x, 0.0f});
    return label;
}

void dropPicture(State& s) {
    if (s.picture) s.picture->removeFromParent();
    s.picture.reset();
    s.entityMarks.clear();
    s.sceneMarks = 0;
}

}  // namespace

void MiniMap::init(engine::Node* parent, engine::Node* stencil) {
    destroy();
    if (!parent) return;
    State& s = state();
    s.parent = parent;
    s.clip = engine::ClippingNode::create(stencil ? stencil->shared_from_this() : nullptr);
    // The button's shape, not its box: every pixel of it that is not quite clear.
    s.clip->setAlphaThreshold(0.05f);
    parent->addChild(s.clip);

    mapmarks::loadMarkFrames();
    auto hero = engine::Sprite::createWithSpriteFrameName(mapmarks::kHeroCircle);
    hero->setScale(1.0f / kScaleDivisor);
    hero->setPosition(kViewCentre.x, kViewCentre.y);
    parent->addChild(hero, kHeroMarkZ);

    // A new HUD shows the line the client is on, which outlives every HUD.
    // The labels lie on the map's button (its caption: a tap on them opens
    // the map as a tap on the map does).
    s.lineLabel = makeLabel(kLineLabelName, fmt::format("{}线", MapModel::instance().getCurrentLine()),
                            kViewCentre.x / 2.0f);
    s.positionLabel = makeLabel(kPositionLabelName, "", kViewCentre.x * 1.5f);
    engine::Node* labels = stencil ? stencil : parent;
    labels->addChild(s.lineLabel, kHeroMarkZ);
    labels->addChild(s.positionLabel, kHeroMarkZ);
}

void MiniMap::resetMap(int sceneId) {
    State& s = state();
    if (!s.parent) return;
    dropPicture(s);
    auto rate = MapModel::instance().getRate(sceneId);
    if (!rate) return;
    s.rate = *rate;
    s.picture = engine::Sprite::create(MapModel::instance().getMapResPath(sceneId));
    s.picture->setAnchorPoint({0.0f, 0.0f});
    s.picture->setScale(1.0f / kScaleDivisor);
    s.clip->addChild(s.picture);
    s.sceneMarks = mapmarks::addSceneMarks(*s.picture, sceneId, s.rate, false);
}

void MiniMap::lookAt(float /*cameraX*/, float /*cameraY*/, float heroX, float heroY) {
    State& s = state();
    if (!s.parent) return;
    if (s.picture) {
        const double scaled = s.rate * kScaleDivisor;
        s.picture->setPosition(static_cast<float>(kViewCentre.x - heroX / scaled),
                               static_cast<float>(kViewCentre.y - heroY / scaled));
        MapWin::updatePlayerPos(static_cast<float>(heroX / s.rate), static_cast<float>(heroY / s.rate), heroX, heroY);
    }
    s.positionLabel->setString(mapmarks::tileText(heroX, heroY, "{},{}"));
}

void MiniMap::updateLine(int line) {
    if (auto& label = state().lineLabel) label->setString(fmt::format("{}线", line));
}

void MiniMap::updateEntityPoint(std::int64_t handle, float mapX, float mapY) {
    State& s = state();
    if (!s.picture || handle == 0) return;
    auto& mark = s.entityMarks[handle];
    if (!mark) {
        mark = engine::Sprite::createWithSpriteFrameName(mapmarks::kRedDot);
        s.picture->addChild(mark);
    }
    const engine::Vec2 at = mapmarks::picturePoint(mapX, mapY, s.rate);
    mark->setPosition(at.x, at.y);
}

void MiniMap::removeEntityPoint(std::int64_t handle) {
    State& s = state();
    auto found = s.entityMarks.find(handle);
    if (found == s.entityMarks.end()) return;
    found->second->removeFromParent();
    s.entityMarks.erase(found);
}

void MiniMap::destroy() {
    State& s = state();
    dropPicture(s);
    if (s.clip) s.clip->removeFromParent();
    s = State{};
}

engine::Sprite* MiniMap::picture() {
    return state().picture.get();
}
std::string MiniMap::lineText() {
    return state().lineLabel ? state().lineLabel->getString() : std::string();
}
std::string MiniMap::positionText() {
    return state().positionLabel ? state().positionLabel->getString() : std::string();
}
bool MiniMap::isBuilt() {
    return state().parent != nullptr;
}
int MiniMap::sceneMarkCount() {
    return state().sceneMarks;
}
int MiniMap::entityMarkCount() {
    return static_cast<int>(state().entityMarks.size());
}
