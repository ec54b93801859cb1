/*
 * Stateless helpers on doubles over the standard library; std::hypot keeps the squares of large
 * differences from overflowing on the way.
 */
#include "common/utils/MathEx.h"

#include <algorithm>
#include <cmath>

double mathEX::distance(double x0, double y0, double x1, double y1) {
    return std::hypot(x1 - x0, y1 - y0);
}

double mathEX::round(double n) {
    if (std::isnan(n)) return 0.0;
    return std::round(n);
}

double mathEX::clamp(double x, double low, double high) {
    return std::min(high, std::max(x, low));
}
