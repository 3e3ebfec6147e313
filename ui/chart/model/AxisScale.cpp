#include "ui/chart/model/AxisScale.h"

#include <utility>

namespace chart {

void AxisScale::fix(double a, double b) {
    Automatic = false;
    AutomaticMinimum = false;
    AutomaticMaximum = false;
    if (a > b) {
        std::swap(a, b);
    }
    if (!(b - a >= NarrowestFixedRange)) {
        b = a + NarrowestFixedRange;
    }
    Minimum = a;
    Maximum = b;
}

}  // namespace chart
