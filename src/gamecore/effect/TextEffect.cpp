#include "gamecore/effect/TextEffect.h"

#include "common/Log.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Label.h"
#include "common/helpers/Timer.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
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

struct AttrQueue {
    std::vector<TextEffect::Attr> asked;
    std::vector<TextEffect::Attr> waiting;
    std::unique_ptr<Timer> timer;
};

AttrQueue& attrQueue() {
    static AttrQueue q;
    return q;
}

// One waiting attribute text over its entity, rising and fading like a
// combat label.
void showNextAttr() {
    auto& q = attrQueue();
    if (q.waiting.empty()) {
        if (q.timer) q.timer->stop();
        return;
    }
    const TextEffect::Attr next = q.waiting.front();
    q.waiting.erase(q.waiting.begin());
    auto entity = EntityManager::instance().get_entity(next.handle);
    if (!entity || !entity->getRoot()) return;
    auto label = engine::Label::createWithTTF(next.prefix + " " + next.text, "font0.ttf", 22.0f);
    label->setTextColor(engine::Color4B{40, 230, 60, 255});
    label->enableOutline(engine::Color4B{0, 0, 0, 255}, 1);
    label->setAnchorPoint({0.5f, 0.0f});
    label->setPosition(0.0f, entity->getEntityModelSize().height);
    entity->getRoot()->addChild(label, 20);
    label->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveBy::create(TextEffect::kFlowSeconds, {0.0f, 60.0f}),
                               engine::FadeOut::create(TextEffect::kFlowSeconds)}),
        engine::RemoveSelf::create(),
    }));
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

void TextEffect::FlowAttr(std::int64_t handle, std::string_view prefix, int colourType, std::string_view text) {
    auto& q = attrQueue();
    Attr entry{handle, std::string(prefix), colourType, std::string(text)};
    if (q.asked.size() >= kRecordLimit) q.asked.erase(q.asked.begin());
    q.asked.push_back(entry);
    q.waiting.push_back(std::move(entry));
    if (!q.timer) q.timer = std::make_unique<Timer>();
    if (q.timer->isIdle()) q.timer->start(kAttrInterval, [](float) { showNextAttr(); });
}

const std::vector<TextEffect::Attr>& TextEffect::attrs() {
    return attrQueue().asked;
}

std::size_t TextEffect::pendingAttrCount() {
    return attrQueue().waiting.size();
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
    auto& q = attrQueue();
    q.asked.clear();
    q.waiting.clear();
    q.timer.reset();
}
