#include "gamecore/systems/main/view/Joystick.h"

#include "config/GameConfig.h"

void Joystick::onTouchBegan(std::optional<engine::Vec2> point) {
    ++touchBegins_;
    GameConfig::setAnimationInterval(CC_GAME_FPS);
    dragging_ = true;
    if (point) padPosition_ = point;
}

void Joystick::move_center_img(engine::Vec2 point, bool keyboard) {
    ++moves_;
    stickPoint_ = point;
    byKeyboard_ = keyboard;
}

void Joystick::stop_player() {
    ++stops_;
    dragging_ = false;
    stickPoint_.reset();
}
