#pragma once
// Arithmetic on axis ends that stays among the finite doubles. Axis ranges may
// reach from -1.8e308 to 1.8e308, where a width or a difference of two ends no
// longer fits a double; these helpers take the plain formula whenever its result
// is finite, so that ordinary ranges get exactly the values they always had, and
// fall back to halved operands otherwise.

#include <limits>

namespace chart {

inline constexpr double LargestFinite = std::numeric_limits<double>::max();

// x itself when finite; the largest finite double of its sign when infinite. NaN
// stays NaN.
double clampedToFinite(double x);

// a + (b - a) * t, the value a share t of the way from a to b (t may lie outside 0
// to 1), clamped to the finite doubles.
double finiteLerp(double a, double b, double t);

// a + d, clamped to the finite doubles.
double finiteSum(double a, double d);

// (maximum - minimum) / 2, which never overflows for finite ends.
double halfWidth(double minimum, double maximum);

}  // namespace chart
