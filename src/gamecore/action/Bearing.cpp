/*
 * Turns the vector between two points into a clockwise angle and sorts angles into numbered
 * directions. Both point-pair lookups go through angleOf, so equal points give none there too.
 */
#include "gamecore/action/Bearing.h"

#include <cmath>
#include <numbers>

std::optional<double> Bearing::angleOf(engine::Vec2 from, engine::Vec2 to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    if (dx == 0.0 && dy == 0.0) return std::nullopt;
    // With x passed first, zero lies straight up and angles grow clockwise: a difference of (1, 0)
    // gives 90.
    double angle = std::atan2(dx, dy) * 180.0 / std::numbers::pi;
    if (angle < 0.0) angle += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which has to wrap to 0.
    if (angle >= 360.0) angle -= 360.0;
    return angle;
}

std::pair<int, int> Bearing::dirByDeg(double degrees) {
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    if (angle >= 360.0) angle -= 360.0;
    // 350 gives ceil(7.28) = 8, wrapped to 0, so code 1 spans both sides of straight up.
    int sector = static_cast<int>(std::ceil((angle - 22.5) / 45.0)) % 8;
    if (sector < 0) sector += 8;
    const int quarter = static_cast<int>(std::ceil(angle / 90.0));
    return {sector + 1, quarter * 2};
}

std::optional<std::pair<int, int>> Bearing::dir(engine::Vec2 from, engine::Vec2 to) {
    const auto angle = angleOf(from, to);
    if (!angle) return std::nullopt;
    return dirByDeg(*angle);
}

std::optional<int> Bearing::dirBy4(engine::Vec2 from, engine::Vec2 to) {
    const auto angle = angleOf(from, to);
    if (!angle || to.x == from.x || to.y == from.y) return std::nullopt;
    if (*angle < 90.0) return 2;
    if (*angle < 180.0) return 4;
    if (*angle < 270.0) return 6;
    return 8;
}
