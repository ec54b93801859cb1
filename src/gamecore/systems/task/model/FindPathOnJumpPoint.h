// The reachability test of the auto-run: whether the map's walk grid leads
// from the hero to a map point, read from the native grid search.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

class FindPathOnJumpPoint {
public:
    FindPathOnJumpPoint() = delete;

    // A search that ends at a single point farther than this from the target
    // on either axis found no way there (the grid stopped at a wall).
    static constexpr float kSinglePointSlack = 30.0f;

    // The grid path between two map pixel points of the shown map, as the
    // flat list x1, y1, x2, y2, ...; nothing when there is none. A result of
    // one point more than 30 px off the target on an axis counts as none;
    // any other result is returned unchanged.
    static std::optional<std::vector<float>> findPath(float x, float y, float targetX, float targetY);
    // Whether a grid path leads from the hero's position to the map point.
    static bool isHasPath(float targetX, float targetY);
    // The reading of a search result alone (the rule above).
    static bool countsAsPath(const std::optional<std::vector<float>>& result, float targetX, float targetY);
};
