/*
 * Pure functions that reshape a progress value by a power, a sine or a damped oscillation; they
 * share no state and can be called in any order.
 */
#include "engine/actions/Tween.h"

#include <cmath>

#include "engine/base/Types.h"

namespace engine::tween {

float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    return std::pow(t, 1.0f / rate);
}

float easeInOut(float t, float rate) {
    // Doubling t gives each half its own 0..1 run: with rate 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineEaseIn(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}

float sineEaseOut(float t) {
    return std::sin(t * kPi * 0.5f);
}

float sineEaseInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float elasticEaseIn(float t, float period) {
    if (t <= 0.0f || t >= 1.0f || period <= 0.0f) return t;
    // The quarter-period shift puts the sine at an extreme when t is 1, so the curve meets 1 there
    // without a jump.
    const float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kPi * 2.0f / period);
}

float elasticEaseOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f || period <= 0.0f) return t;
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period) + 1.0f;
}

float elasticEaseInOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) return t;
    if (period <= 0.0f) period = 0.3f * 1.5f;
    const float s = period / 4.0f;
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kPi * 2.0f / period);
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period) * 0.5f + 1.0f;
}

}  // namespace engine::tween
