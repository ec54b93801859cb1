#include "gamecore/effect/TextEffect.h"

#include "common/Log.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Label.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {

int g_pauses = 0;
// Weak: the roots belong to the scene and to the window manager.
std::weak_ptr<engine::Node> g_sceneRoot;
std::weak_ptr<engine::Node> g_uiRoot;

std::vector<TextEffect::Shown>& records() {
    static std::vector<TextEffect::Shown> list;
    return list;
}

engine::Color3B colourOf(int type) {
    switch (type) {
        case TextEffect::FLOW_COLOR_TYPE_BLUE:
        case TextEffect::FLOW_COLOR_TYPE_BLUE_TWO:
            return {60, 150, 255};
        case TextEffect::FLOW_COLOR_TYPE_RED:
        case TextEffect::FLOW_COLOR_TYPE_RED_TWO:
            return {255, 40, 40};
        case TextEffect::FLOW_COLOR_TYPE_GREEN:
            return {40, 230, 60};
        case TextEffect::FLOW_COLOR_TYPE_CRITICAL:
            return {255, 200, 0};
        default:
            return engine::Color3B::WHITE;
    }
}

}  // namespace

void TextEffect::FlowText(const std::shared_ptr<Actor>& actor, std::optional<std::string> prefix, int colourType,
                          std::string_view text, bool heal, int side) {
    if (!actor || !actor->getRoot() || !SettingModel::instance().isShowDamageNumber()) return;
    auto& list = records();
    if (list.size() >= kRecordLimit) list.erase(list.begin());
    list.push_back({actor->getHandle(), prefix, colourType, std::string(text), heal, side});

    auto label = engine::Label::createWithTTF(std::string(text), "font0.ttf", 24.0f);
    label->setTextColor(engine::Color4B(colourOf(colourType), 255));
    label->enableOutline(engine::Color4B{0, 0, 0, 255}, 1);
    label->setAnchorPoint({0.5f, 0.0f});
    const float raise = prefix && *prefix == "hundun" ? 30.0f : 0.0f;
    const float x = side == OBJECT_DIR::LEFT ? -30.0f : 30.0f;
    label->setPosition(x, actor->getEntityModelSize().height + raise);
    actor->getRoot()->addChild(label, 20);
    label->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::MoveBy::create(kFlowSeconds, {x, 60.0f}), engine::FadeOut::create(kFlowSeconds)}),
        engine::RemoveSelf::create(),
    }));
}

const std::vector<TextEffect::Shown>& TextEffect::shown() {
    return records();
}

void TextEffect::onPause() {
    ++g_pauses;
    Log::print("TextEffect.onPause");
}

int TextEffect::pauseCount() {
    return g_pauses;
}

void TextEffect::init(engine::Node* sceneRoot, engine::Node* uiRoot) {
    g_sceneRoot = sceneRoot ? sceneRoot->weak_from_this() : std::weak_ptr<engine::Node>{};
    g_uiRoot = uiRoot ? uiRoot->weak_from_this() : std::weak_ptr<engine::Node>{};
}

engine::Node* TextEffect::sceneRoot() {
    return g_sceneRoot.lock().get();
}

engine::Node* TextEffect::uiRoot() {
    return g_uiRoot.lock().get();
}

void TextEffect::resetForTests() {
    g_pauses = 0;
    g_sceneRoot.reset();
    g_uiRoot.reset();
    records().clear();
}
