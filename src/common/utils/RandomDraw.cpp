/*
 * Draws share one generator, created on first use and held, like the optional replacement source,
 * in a function-local static. A set replacement answers whole numbers before the generator is
 * touched.
 */
#include "common/utils/RandomDraw.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace randomdraw {
namespace {

std::mt19937& engine() {
    static std::mt19937 generator{
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return generator;
}

std::function<int(int, int)>& source() {
    static std::function<int(int, int)> replaced;
    return replaced;
}

}  // namespace

int whole(int low, int high) {
    // Both std::clamp and the distribution need low <= high, so this return comes first; equal
    // bounds use up no draw.
    if (high <= low) return low;
    if (const auto& replaced = source()) return std::clamp(replaced(low, high), low, high);
    return std::uniform_int_distribution<int>(low, high)(engine());
}

float fraction(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(engine());
}

void setSource(std::function<int(int low, int high)> replacement) {
    source() = std::move(replacement);
}

}  // namespace randomdraw
