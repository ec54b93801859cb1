// Easing curves: progress t in 0..1 to eased progress. Every curve maps 0 to 0
// and 1 to 1; the elastic curves overshoot in between.
#pragma once

namespace engine::tween {

// t^rate.
float easeIn(float t, float rate);
// t^(1/rate).
float easeOut(float t, float rate);
// easeIn on the first half, its mirror on the second.
float easeInOut(float t, float rate);

float sineEaseIn(float t);
float sineEaseOut(float t);
float sineEaseInOut(float t);

// Exponentially growing (in) or decaying (out) oscillation; `period` is the
// length of one swing in units of t (0.3 is the usual value).
float elasticEaseIn(float t, float period);
float elasticEaseOut(float t, float period);
// A period of 0 stands for 0.45.
float elasticEaseInOut(float t, float period);

}  // namespace engine::tween
