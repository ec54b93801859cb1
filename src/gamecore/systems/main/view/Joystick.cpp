/*
 * Turns a finger's drag on the HUD pad into walk commands for the hero. Touch events enter through
 * onTouch, which converts the point and passes it to move_center_img; that picks a direction code,
 * and move_player sends the command. The direction arithmetic itself is forwarded to Bearing.
 * Widgets and hero are held weakly and locked at each use, so the stick can outlive them. A
 * command goes out when the code differs from oldDirection_ and MOVE_DELAY has passed since
 * lastMoveTime_.
 */
#include "gamecore/systems/main/view/Joystick.h"

#include <cmath>

#include "config/GameConfig.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/Bearing.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/time/Clock.h"

Joystick& Joystick::instance() {
    static Joystick stick;
    return stick;
}

// ---- direction arithmetic ----

std::optional<double> Joystick::angleOf(engine::Vec2 from, engine::Vec2 to) {
    return Bearing::angleOf(from, to);
}

std::pair<int, int> Joystick::getDirByDeg(double degrees) {
    return Bearing::dirByDeg(degrees);
}

std::optional<std::pair<int, int>> Joystick::getDir(engine::Vec2 from, engine::Vec2 to) {
    return Bearing::dir(from, to);
}

std::optional<int> Joystick::getDirBy4Dir(engine::Vec2 from, engine::Vec2 to) {
    return Bearing::dirBy4(from, to);
}

// ---- set-up ----

Joystick* Joystick::init(const engine::WidgetPtr& bg, const engine::WidgetPtr& centerRest,
                         const engine::WidgetPtr& centerPressed, const engine::WidgetPtr& marker) {
    bg_ = bg;
    centerRest_ = centerRest;
    centerPressed_ = centerPressed;
    marker_ = marker;
    // A new HUD starts with the stick released: a touch held on the pad of
    // an earlier HUD has no release to come, and a direction remembered from
    // then would keep the first push in that direction from walking.
    isMoving_ = false;
    lastPos_.reset();
    oldDirection_.reset();
    // Starting the delay here means a push within 0.1 s of init sends nothing yet; a later knob
    // step does.
    lastMoveTime_ = native::Clock::monotonic();
    if (!bg) return this;
    bg->setTouchEnabled(true);
    // The pad is a widget of the HUD and ends with it; the stick outlives
    // both, so the handler reaches it through the one object.
    bg->addTouchEventListener(
        [](engine::Widget* sender, engine::Widget::TouchEventType type) { instance().onTouch(sender, type); });
    const engine::Size size = bg->getContentSize();
    bgCenter_ = {size.width / 2.0f, size.height / 2.0f};
    // The rest position is read from the widget, so the pad must stand at rest when init runs.
    bgOrigin_ = bg->getPosition();
    bg->setOpacity(kRestOpacity);
    return this;
}

void Joystick::reset() {
    if (auto bg = bg_.lock()) bg->addTouchEventListener(nullptr);
    *this = Joystick();
}

// ---- the touch handler ----

engine::Vec2 Joystick::toPadParentSpace(const engine::Widget& pad, engine::Vec2 world) const {
    const engine::Node* parent = pad.getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

void Joystick::onTouch(engine::Widget* sender, engine::Widget::TouchEventType type) {
    // Touches from a pad that a later init has replaced are dropped here.
    if (sender == nullptr || sender != bg_.lock().get()) return;
    using Type = engine::Widget::TouchEventType;
    switch (type) {
        case Type::Began:
            onTouchBegan(toPadParentSpace(*sender, sender->getTouchBeganPosition()));
            TaskModel::instance().stopAutoRun();
            isMoving_ = true;
            break;
        case Type::Moved:
            // lastPos_ is set on a move and not on touch-down, so a finger resting still does not
            // make onPlayerIdle take charge.
            lastPos_ = toPadParentSpace(*sender, sender->getTouchMovePosition());
            move_center_img(*lastPos_);
            break;
        case Type::Ended:
        case Type::Cancelled:
            stop_player();
            isMoving_ = false;
            lastPos_.reset();
            break;
    }
}

// ---- the pad ----

void Joystick::onTouchBegan(std::optional<engine::Vec2> point) {
    GameConfig::setAnimationInterval(CC_GAME_FPS);
    if (auto bg = bg_.lock()) {
        bg->setScale(kPressedScale);
        if (point) bg->setPosition(*point);
        bg->setOpacity(kPressedOpacity);
    }
    if (auto pressed = centerPressed_.lock()) pressed->setVisible(true);
    if (auto rest = centerRest_.lock()) rest->setVisible(false);
    if (auto marker = marker_.lock()) marker->setVisible(true);
}

void Joystick::move_center_img(engine::Vec2 point, bool /*keyboard*/) {
    const auto bg = bg_.lock();
    if (!bg) return;
    // Touch-down placed the pad at the finger, so this is the drag since then: down at (200, 150)
    // and now at (230, 190) gives (30, 40), a bearing of about 36.9 and code 2.
    const engine::Vec2 offset = point - bg->getPosition();
    const auto marker = marker_.lock();
    const auto bearing = angleOf({0, 0}, offset);
    // Without a direction the marker is centred, but oldDirection_ stays and the hero is not
    // stopped.
    if (!bearing) {
        if (marker) marker->setPosition(bgCenter_);
        return;
    }
    const int code = getDirByDeg(*bearing).first;
    if (!oldDirection_ || *oldDirection_ != code) {
        const double now = native::Clock::monotonic();
        if (now - lastMoveTime_ > MOVE_DELAY) {
            move_player(DIRECTION_POS_OFFSET[static_cast<std::size_t>(code)], code, now);
        } else if (now < lastMoveTime_) {
            // A stored time ahead of the clock would block commands until the clock caught up, so
            // it is pulled back and the delay counts from now.
            lastMoveTime_ = now;
        }
    }
    if (marker) {
        const float length = offset.length();
        // Beyond 80 units the offset is shortened along its own line: (60, 80) has length 100 and
        // becomes (48, 64).
        marker->setPosition(length > kMarkerTravel ? bgCenter_ + offset * (kMarkerTravel / length)
                                                   : bgCenter_ + offset);
    }
}

void Joystick::move_player(engine::Vec2 step, int code, double now) {
    const auto hero = player_.lock();
    // Leaving here keeps oldDirection_ and lastMoveTime_ as they were, so the next knob step tries
    // the same direction again.
    if (!hero || !hero->isValid() || !hero->getCanControl() || hero->isJumping()) return;
    const auto at = hero->getPos();
    if (!at) return;
    // For RIGHT the step (32, 0) puts the target 9600 pixels to the right of the hero.
    const engine::Vec2 target = *at + step * DISTANCE_MAX;
    hero->doRunActionNotMove(code);
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(target.x, target.y);
    ActionCommond::move(hero, map.x, map.y, {}, code - 1);
    oldDirection_ = code;
    lastMoveTime_ = now;
}

void Joystick::stop_player() {
    if (auto bg = bg_.lock()) {
        bg->setPosition(bgOrigin_);
        bg->setScale(1.0f);
        bg->setOpacity(kRestOpacity);
    }
    if (auto rest = centerRest_.lock()) rest->setVisible(true);
    if (auto pressed = centerPressed_.lock()) pressed->setVisible(false);
    if (auto marker = marker_.lock()) {
        marker->setVisible(false);
        marker->setPosition(bgCenter_);
    }
    // isMoving_ and lastPos_ are not touched here; onTouch clears them after this call.
    oldDirection_.reset();
    if (auto hero = player_.lock(); hero && hero->isValid() && hero->getCanControl()) hero->stopMove();
}

bool Joystick::onPlayerIdle() {
    // A pad taken off the screen with its HUD holds no finger.
    const auto bg = bg_.lock();
    if (!isMoving_ || !lastPos_ || !bg || !bg->isRunning()) return false;
    // While oldDirection_ still holds this direction the step sends no command; onPlayerStopMove
    // must have cleared it for the walk to be renewed.
    move_center_img(*lastPos_);
    return true;
}
