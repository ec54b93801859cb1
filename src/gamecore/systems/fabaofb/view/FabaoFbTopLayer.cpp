/*
 * Shows a run's wave, monster, kills and remaining time on the UI root, and runs the local
 * countdown. The model creates a layer, attaches it, then calls setData() and startCountdown() for
 * each progress message; remove() ends it. A layer serves one run, because its started flag is
 * never cleared. Widgets are looked up once in the constructor, and one the layout lacks stays
 * null, so each use checks for it.
 */
#include "gamecore/systems/fabaofb/view/FabaoFbTopLayer.h"

#include <cmath>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"

namespace {

template <typename T>
std::shared_ptr<T> find(const std::shared_ptr<engine::Node>& node, std::string_view name) {
    return node ? engineUIHelper::findWidgetByName<T>(node.get(), name) : nullptr;
}

}  // namespace

std::shared_ptr<FabaoFbTopLayer> FabaoFbTopLayer::create() {
    auto node = resourceHelper::loadCSB(kLayout).getNode();
    if (!node) return nullptr;
    return std::make_shared<FabaoFbTopLayer>(std::move(node));
}

// The node must not be null, which create() checks beforehand. The arrow's handler keeps a plain
// `this`, so the node has to leave the screen before the layer is destroyed; removeTopLayer()
// calls remove() before it drops its pointer.
FabaoFbTopLayer::FabaoFbTopLayer(std::shared_ptr<engine::Node> node) : node_(std::move(node)) {
    node_->setName(kNodeName);
    time_ = find<engine::Text>(node_, "Text_time");
    wave_ = find<engine::Text>(node_, "Text_wave");
    monster_ = find<engine::Text>(node_, "Text_monster");
    kills_ = find<engine::Text>(node_, "Text_kill");
    bar_ = find<engine::LoadingBar>(node_, "LoadingBar_kill");
    if (bar_) {
        bar_->setScale9Enabled(true);
        bar_->setCapInsets({6, 6, 6, 6});
        bar_->setPercent(0);
    }
    arrow_ = find<engine::Button>(node_, "Button_arrow");
    if (arrow_) arrow_->addClickEventListenerEx([this](engine::Widget*) { showOrHideLeftPanel(); });
}

void FabaoFbTopLayer::attach() {
    auto* root = UIManager::instance().get_ui_root();
    // A node that already has a parent is left where it is, so a second call changes nothing.
    if (!root || node_->getParent()) return;
    // The y offset keeps the layer's distance to the middle of the screen: 250 at height 640, 290
    // at height 720.
    node_->setPosition({-10.0f, 250.0f + (WIN_SIZE.height - 640.0f) / 2.0f});
    root->addChild(node_);
}

void FabaoFbTopLayer::remove() {
    countdown_.stop();
    node_->stopAllActions();
    node_->removeFromParent();
}

// The bar gets the whole percent, rounded down: 7 kills of 30 give 23.
void FabaoFbTopLayer::setData(const std::string& monsterName, int wave, int kills, int target, int waveCount) {
    if (wave_) wave_->setString(std::to_string(wave) + "/" + std::to_string(waveCount));
    if (monster_) monster_->setString("击退" + monsterName + ":");
    if (kills_) kills_->setString(std::to_string(kills) + "/" + std::to_string(target));
    // A target of 0 leaves the bar empty.
    if (bar_) bar_->setPercent(target > 0 ? std::floor(static_cast<float>(kills) * 100.0f / static_cast<float>(target)) : 0.0f);
}

void FabaoFbTopLayer::updateTime(const std::string& text) {
    if (time_) time_->setString(text);
}

void FabaoFbTopLayer::startCountdown(int seconds) {
    // Later progress messages bring their own seconds, but a restart would add a new count each
    // time, so only the first value is used.
    if (started_) return;
    started_ = true;
    secondsLeft_ = seconds;
    updateTime(FabaoFbModel::secondToMinute(secondsLeft_));
    if (secondsLeft_ <= 0) return;
    countdown_.start(1.0f, [this](float) {
        --secondsLeft_;
        // At the end of the local count the text stays at zero until the end message.
        updateTime(secondsLeft_ > 0 ? FabaoFbModel::secondToMinute(secondsLeft_) : "00分00秒");
        // Starting from 3, the ticks show 2 and 1 seconds, then the fixed zero text, and the timer
        // stops. That text is written out because secondToMinute() returns an empty string for 0.
        if (secondsLeft_ <= 0) countdown_.stop();
    });
}

void FabaoFbTopLayer::showOrHideLeftPanel(std::optional<bool> hide) {
    const bool to = hide.value_or(!hidden_);
    // The slide is a relative move, so hiding twice would push the panel another 290 px away.
    if (to == hidden_) return;
    hidden_ = to;
    auto arrow = arrow_;
    // The arrow turns only once the slide has finished. The callback holds its own pointer to the
    // button and does not need the layer.
    node_->runAction(engine::Sequence::create({
        engine::MoveBy::create(kSlideSeconds, {to ? -kSlide : kSlide, 0.0f}),
        engine::CallFunc::create([arrow, to] {
            if (arrow) arrow->setRotation(to ? -180.0f : 0.0f);
        }),
    }));
}

std::string FabaoFbTopLayer::text(const char* widget) const {
    auto t = find<engine::Text>(node_, widget);
    return t ? t->getString() : "";
}

float FabaoFbTopLayer::percent() const { return bar_ ? bar_->getPercent() : 0.0f; }
