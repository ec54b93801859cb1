#include "gamecore/systems/main/view/Joystick.h"

#include <cmath>
#include <numbers>

#include "config/GameConfig.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

// ---- direction arithmetic ----

std::optional<double> Joystick::angleOf(engine::Vec2 from, engine::Vec2 to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    if (dx == 0.0 && dy == 0.0) return std::nullopt;
    double angle = std::atan2(dx, dy) * 180.0 / std::numbers::pi;
    if (angle < 0.0) angle += 360.0;
    if (angle >= 360.0) angle -= 360.0;
    return angle;
}

std::pair<int, int> Joystick::getDirByDeg(double degrees) {
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    if (angle >= 360.0) angle -= 360.0;
    int sector = static_cast<int>(std::ceil((angle - 22.5) / 45.0)) % 8;
    if (sector < 0) sector += 8;
    const int quarter = static_cast<int>(std::ceil(angle / 90.0));
    return {sector + 1, quarter * 2};
}

std::optional<std::pair<int, int>> Joystick::getDir(engine::Vec2 from, engine::Vec2 to) {
    const auto angle = angleOf(from, to);
    if (!angle) return std::nullopt;
    return getDirByDeg(*angle);
}

std::optional<int> Joystick::getDirBy4Dir(engine::Vec2 from, engine::Vec2 to) {
    const auto angle = angleOf(from, to);
    if (!angle || to.x == from.x || to.y == from.y) return std::nullopt;
    if (*angle < 90.0) return 2;
    if (*angle < 180.0) return 4;
    if (*angle < 270.0) return 6;
    return 8;
}

// ---- the pad ----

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

bool Joystick::onPlayerIdle() {
    ++idleAsks_;
    if (!dragging_) return false;
    if (stickPoint_) {
        move_center_img(*stickPoint_, byKeyboard_);
        walkPlayer(*stickPoint_);
    }
    return true;
}

void Joystick::walkPlayer(engine::Vec2 point) {
    const auto hero = player_.lock();
    if (!hero || !hero->isValid() || !hero->getCanControl() || hero->isJumping()) return;
    const auto dir = getDir(padPosition_.value_or(kRestCentre), point);
    const auto at = hero->getPos();
    if (!dir || !at) return;
    // The direction's own bearing, so that the walk keeps to one of eight.
    const double angle = (dir->first - 1) * 45.0 * std::numbers::pi / 180.0;
    const float x = at->x + kWalkStep * static_cast<float>(std::sin(angle));
    const float y = at->y + kWalkStep * static_cast<float>(std::cos(angle));
    hero->doRunActionNotMove(dir->first);
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(x, y);
    ActionCommond::move(hero, map.x, map.y, {}, dir->first - 1);
}

void Joystick::stop_player() {
    ++stops_;
    dragging_ = false;
    stickPoint_.reset();
    if (auto hero = player_.lock(); hero && hero->isValid() && hero->getCanControl()) hero->stopMove();
}
