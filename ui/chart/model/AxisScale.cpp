#include "ui/chart/model/AxisScale.h"

#include <cmath>
#include <utility>

#include "ui/chart/model/FiniteMath.h"

namespace chart {

void AxisScale::fix(double a, double b) {
    // An end that is not a number keeps the end in force; an infinite one stops at
    // the largest finite double.
    a = std::isnan(a) ? Minimum : clampedToFinite(a);
    b = std::isnan(b) ? Maximum : clampedToFinite(b);
    Automatic = false;
    AutomaticMinimum = false;
    AutomaticMaximum = false;
    if (a > b) {
        std::swap(a, b);
    }
    if (!(b - a >= NarrowestFixedRange)) {
        b = finiteSum(a, NarrowestFixedRange);
    }
    // Far from zero 1e-10 is less than one step between doubles; the range still
    // gets a width of its own, one step, downwards where no double lies above.
    if (!(b > a)) {
        b = std::nextafter(a, LargestFinite);
        if (!(b > a)) {
            a = std::nextafter(b, -LargestFinite);
        }
    }
    Minimum = a;
    Maximum = b;
}

}  // namespace chart
