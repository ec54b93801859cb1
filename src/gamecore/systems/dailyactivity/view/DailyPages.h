// The page classes of the daily container that the daily folder builds,
// put into the page registry by name, and what they share.
// Game thread only.
#pragma once

namespace engine {
class Node;
}

namespace dailypages {

// Adds (or replaces) the makers of the eight page classes.
void registerAll();

// The daily container's countdown to the server's midnight on the page's
// "Text_time" (nothing without one), for row `curIndex`.
void countdown(const engine::Node* view, int curIndex);

}  // namespace dailypages
