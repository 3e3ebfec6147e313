/*
 * Axis-end arithmetic that yields the largest finite double of the result's sign where the plain
 * formula would give infinity.
 */
#include "ui/chart/model/FiniteMath.h"

#include <cmath>

namespace chart {

double clampedToFinite(double x) {
    if (std::isinf(x)) {
        return std::copysign(LargestFinite, x);
    }
    return x;
}

double finiteLerp(double a, double b, double t) {
    const double plain = a + (b - a) * t;
    if (std::isfinite(plain) || std::isnan(t) || !std::isfinite(a) || !std::isfinite(b)) {
        return clampedToFinite(plain);
    }
    // Half of the result, which fits wherever the result does.
    const double half = a / 2 + (b / 2 - a / 2) * t;
    // Doubling a half above LargestFinite / 2 would overflow, so that case returns the limit with
    // the half's sign.
    if (std::fabs(half) > LargestFinite / 2) {
        return std::copysign(LargestFinite, half);
    }
    return half * 2;
}

double finiteSum(double a, double d) {
    return clampedToFinite(a + d);
}

double halfWidth(double minimum, double maximum) {
    // Halving each end first keeps the span of -1.8e308 to 1.8e308 finite, at 1.8e308.
    return maximum / 2 - minimum / 2;
}

}  // namespace chart
