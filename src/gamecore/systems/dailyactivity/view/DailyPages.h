// The page classes of the daily container that the daily folder builds,
// put into the page registry by name.
// Game thread only.
#pragma once

namespace dailypages {

// Adds (or replaces) the makers of the eight page classes.
void registerAll();

}  // namespace dailypages
