/*
 * Shows a looping hand animation with a text and turns a vertical swipe or an expired count-down
 * into a mount request. The constructor binds the widgets first, because runAction and
 * listenDropEvent use them at once; setData then supplies the text, the completion function and an
 * optional count-down. Both triggers end in requestRide.
 */
#include "gamecore/instruction/RideLayer.h"

#include <cmath>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/MountModel.h"

RideLayer::RideLayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panelMain_ = requiredWidget<engine::Widget>("Panel_main");
    hand_ = requiredWidget<engine::Widget>("Image_hand");
    textPanel_ = requiredWidget<engine::Widget>("Panel_6");
    runAction();
    listenDropEvent();
}

void RideLayer::runAction() {
    // Read once, before the loop starts: each round glides for 1.5 s to (573, 382), then Place
    // puts the hand back here in no time.
    const engine::Vec2 from = hand_->getPosition();
    hand_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(1.5f, {573.0f, 382.0f}), engine::Place::create(from)})));
}

void RideLayer::setData(const std::string& text, int timeCount, std::function<void()> callback) {
    guideMessage(*textPanel_, text);
    callback_ = std::move(callback);
    if (timeCount <= 0) return;
    auto count = std::make_shared<int>(timeCount);
    countLabel_ = guideLabel(guideCount(*count));
    countLabel_->setAnchorPoint({0.0f, 0.0f});
    countLabel_->setPosition({10.0f, 5.0f});
    textPanel_->addChild(countLabel_);
    if (!countDown_) countDown_ = &createTimer();
    std::weak_ptr<engine::Text> label = countLabel_;
    // With timeCount 3 the label shows 3, 2, 1, and the third tick reaches 0 and requests the
    // ride. The count sits behind a shared pointer, so copies of this callback count on the same
    // number.
    countDown_->start(1.0f, [this, count, label](float) {
        *count -= 1;
        if (*count > 0) {
            if (auto l = label.lock()) l->setString(guideCount(*count));
            return;
        }
        countDown_->stop();
        requestRide();
    });
}

void RideLayer::listenDropEvent() {
    panelMain_->setTouchEnabled(true);
    panelMain_->addTouchEventListener([this](engine::Widget* sender, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Began) {
            touchDown_ = sender->getTouchBeganPosition();
        } else if (type == engine::Widget::TouchEventType::Ended || type == engine::Widget::TouchEventType::Cancelled) {
            const engine::Vec2 up = sender->getTouchEndPosition();
            // The absolute difference accepts both directions: from y 300, ending at 400 or 200
            // counts, ending at 399 does not.
            if (std::fabs(up.y - touchDown_.y) >= kSwipeDistance) requestRide();
        }
    });
}

std::optional<int> RideLayer::nextMountState(int s) {
    auto& sys = GameSysModel::instance();
    // Tested first, so it decides when both features are open: states cycle 0, 1, 2, 0. With
    // siMount alone they alternate 0, 1, 0.
    if (sys.isSysEnabled(SystemIDS::siZunBao)) return (s + 1) % 3;
    if (sys.isSysEnabled(SystemIDS::siMount)) return (s + 1) % 2;
    return std::nullopt;
}

bool RideLayer::requestRide() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->canRide()) return false;
    const auto state = nextMountState(hero->getMountState());
    if (!state) return false;
    MountModel::instance().sendMountState(*state);
    if (countDown_) countDown_->stop();
    // Runs a copy, so the function object survives even if the call replaces callback_ or closes
    // this window; no member is touched afterwards.
    if (auto done = callback_) done();
    return true;
}
