// The program's one source of random whole numbers: uniform draws from closed
// ranges (1 to 50, -100 to 100 and the like) from a generator seeded from the
// clock at start. A test may put its own source in place to make a draw
// deterministic. Game thread only.
#pragma once

#include <functional>

namespace randomdraw {

// A whole number from low to high, both included (low when high < low).
int whole(int low, int high);

// A real number from low to high (low when high <= low), from the same
// generator; the test source does not answer it.
float fraction(float low, float high);

// Replaces the generator: the source is given (low, high) and answers the
// draw (clamped into the range). An empty function restores the generator.
void setSource(std::function<int(int low, int high)> source);

}  // namespace randomdraw
