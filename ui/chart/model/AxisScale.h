#pragma once

#include "ui/chart/model/ScaleMap.h"

namespace chart {

// The scale of one axis: which ends follow the data and where the fixed ones lie.
// An end is automatic when Automatic or its own flag is set; an automatic end is
// taken from the data at every repaint, a fixed end as stored.
struct AxisScale {
    bool Automatic = true;
    bool AutomaticMinimum = true;
    bool AutomaticMaximum = true;
    double Minimum = 0.0;
    double Maximum = 0.0;

    bool minimumIsAutomatic() const { return Automatic || AutomaticMinimum; }
    bool maximumIsAutomatic() const { return Automatic || AutomaticMaximum; }

    // The range in force, given the one the data would give.
    AxisRange resolve(AxisRange automatic) const {
        return AxisRange{minimumIsAutomatic() ? automatic.minimum : Minimum,
                         maximumIsAutomatic() ? automatic.maximum : Maximum};
    }

    // Fixes both ends: the flags go off, reversed ends are swapped and a range
    // narrower than 1e-10 is widened to that above its minimum. Ends that are not
    // finite never get in: infinite ones stop at the largest finite double, and one
    // that is not a number keeps the end in force.
    void fix(double a, double b);

    friend bool operator==(const AxisScale& x, const AxisScale& y) {
        return x.Automatic == y.Automatic && x.AutomaticMinimum == y.AutomaticMinimum &&
               x.AutomaticMaximum == y.AutomaticMaximum && x.Minimum == y.Minimum &&
               x.Maximum == y.Maximum;
    }
    friend bool operator!=(const AxisScale& x, const AxisScale& y) { return !(x == y); }
};

inline constexpr double NarrowestFixedRange = 1e-10;

}  // namespace chart
