// Additions to the standard math operations that the whole client shares.
#pragma once

class mathEX {
public:
    mathEX() = delete;

    // Euclidean distance between (x0, y0) and (x1, y1).
    static double distance(double x0, double y0, double x1, double y1);

    // Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
    // A NaN (a ratio over a zero maximum, say) rounds to 0.
    static double round(double n);

    // x limited to [low, high]: the lower of high and the higher of x and low,
    // so high wins when low > high.
    static double clamp(double x, double low, double high);
};
