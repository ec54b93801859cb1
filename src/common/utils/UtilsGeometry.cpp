// Utils: angles, points along a direction and walkable points on the map.
#include <cmath>
#include <limits>

#include "common/WorldQueries.h"
#include "common/utils/MapTile.h"
#include "common/utils/Utils.h"

namespace {

constexpr double kTileWidth = maptile::kWidth;
constexpr double kTileHeight = maptile::kHeight;

// The sums in this file run in double and are narrowed to the vector's float components only here.
engine::Vec2 point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A tile index of a map coordinate, when it fits an int.
std::optional<int> tileIndex(double mapCoordinate, double tileSide) {
    // The floor keeps tiles left of the origin apart: with tiles 32 wide, -1 falls in tile -1,
    // while truncation would fold it into tile 0.
    const double index = std::floor(mapCoordinate / tileSide);
    // The range is tested before the cast, since converting NaN or a double too large for int is
    // undefined behaviour.
    if (!std::isfinite(index) || index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(index);
}

}  // namespace

// The result is in radians, measured from the +y axis toward +x, hence atan2 with dx first: from
// (0, 0) to (1, 0) it is pi / 2. calMovePoint and calShortestDistancePoint rely on this
// convention.
double Utils::calAngle(engine::Vec2 from, engine::Vec2 to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double length = std::hypot(dx, dy);
    // Coincident points have no direction to bring to length 1.
    if (!(length > 0.0) || !std::isfinite(length)) return 0.0;
    return std::atan2(dx / length, dy / length);
}

// Uses the same zero direction as calAngle but answers in degrees: 0 along +y and 90 along +x.
// Coincident points give 0.
double Utils::getRotation(engine::Vec2 from, engine::Vec2 to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    if (dy == 0.0) {
        if (dx < 0.0) return 270.0;
        if (dx > 0.0) return 90.0;
        return 0.0;
    }
    if (dx == 0.0) return dy > 0.0 ? 0.0 : 180.0;
    return std::atan2(dx, dy) * 180.0 / kRotationPi;
}

engine::Vec2 Utils::calMovePoint(engine::Vec2 start, double angle, double distance) {
    // Sine goes with x and cosine with y because the angle starts at the +y axis.
    return point(start.x + std::sin(angle) * distance, start.y + std::cos(angle) * distance);
}

// Steps back from `to` toward `from`: with (0, 0), (100, 0) and distance 30 the point is (70, 0).
// A distance longer than the gap lands beyond `from`.
engine::Vec2 Utils::calShortestDistancePoint(engine::Vec2 from, engine::Vec2 to, double distance) {
    if (from == to) return to;
    const double a = calAngle(from, to);
    return point(to.x - std::sin(a) * distance, to.y - std::cos(a) * distance);
}

bool Utils::isNeedMove(engine::Vec2 from, engine::Vec2 to, double distance) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    // The comparison is strict, so standing exactly at `distance` needs no move.
    return std::hypot(dx, dy) > distance;
}

engine::Vec2 Utils::calCanMoveShortestDistancePoint(engine::Vec2 from, engine::Vec2 to, double distance) {
    // Subtracting a tile width from infinity leaves infinity, so the loop below might never end.
    if (!std::isfinite(distance)) return from;
    // Each candidate lies one tile width nearer to `to` than the one before.
    while (true) {
        const engine::Vec2 candidate = calShortestDistancePoint(from, to, distance);
        if (isWalkablePoint(candidate)) return candidate;
        distance -= kTileWidth;
        // The first candidate is tested whatever the distance; later ones only while more than a
        // tile width remains. Starting at 100 with 32-wide tiles it tries 100, 68 and 36, then
        // gives up and returns `from`.
        if (!(distance > kTileWidth)) return from;
    }
}

std::optional<MovePoint> Utils::calCanMovePoint(engine::Vec2 start, double angle, double distance) {
    if (!std::isfinite(distance) || !std::isfinite(angle)) return std::nullopt;
    // One tile along the direction's main axis: 32 along an axis, 45.25 on a diagonal.
    const double step = kTileWidth / std::max(std::fabs(std::cos(angle)), std::fabs(std::sin(angle)));
    while (true) {
        const engine::Vec2 candidate = calMovePoint(start, angle, distance);
        // Candidates run from far to near, so this is the farthest walkable one among those tried;
        // the distance returned is the reduced one, not the one asked for.
        if (isWalkablePoint(candidate)) return MovePoint{candidate, distance};
        // The limit is checked after the candidate, so one last point nearer than
        // kMinRetryDistance can still be tested.
        if (distance < kMinRetryDistance) return std::nullopt;
        distance -= step;
    }
}

std::optional<engine::Vec2> Utils::calCanMovePoint2(engine::Vec2 from, engine::Vec2 to, double distance,
                                                    engine::Vec2 start) {
    // Coincident points give no direction, so `start` is returned without a walkability test.
    if (from == to) return start;
    auto found = calCanMovePoint(start, calAngle(from, to), distance);
    if (!found) return std::nullopt;
    return found->point;
}

std::optional<std::pair<int, int>> Utils::tileOfPoint(engine::Vec2 scenePoint) {
    const auto* world = WorldQueries::port.get();
    if (!world) return std::nullopt;
    const engine::Vec2 map = world->mapPosOf(scenePoint);
    auto column = tileIndex(map.x, kTileWidth);
    auto row = tileIndex(map.y, kTileHeight);
    // Both indices must fit an int; one alone does not name a tile.
    if (!column || !row) return std::nullopt;
    return std::make_pair(*column, *row);
}

bool Utils::isWalkablePoint(engine::Vec2 scenePoint) {
    auto tile = tileOfPoint(scenePoint);
    const auto* world = WorldQueries::port.get();
    // With no world set, or a point whose tile index does not fit, the answer is false.
    return tile && world && world->canMove(tile->first, tile->second);
}
