/*
 * Holds the parts of the value-to-pixel mapping that leave the inline path: unusual ranges and the
 * inverse, pixel to value.
 */
#include "ui/chart/model/ScaleMap.h"

#include <cmath>

#include "ui/chart/model/FiniteMath.h"

namespace chart {

double ScaleMap::toPixelOfUnusualRange(double value) const {
    // A range without width, or one with a NaN end, maps to the middle of the span.
    if (!(values_.maximum > values_.minimum)) {
        return (pixelStart_ + pixelEnd_) / 2.0;
    }
    // A range wider than the largest double: measure in halves.
    const double share =
        (value / 2 - values_.minimum / 2) / halfWidth(values_.minimum, values_.maximum);
    return pixelStart_ + share * (pixelEnd_ - pixelStart_);
}

double ScaleMap::toValue(double pixel) const {
    const double span = pixelEnd_ - pixelStart_;
    // A zero pixel span would divide by zero, so it returns the minimum.
    if (span == 0.0) {
        return values_.minimum;
    }
    return finiteLerp(values_.minimum, values_.maximum, (pixel - pixelStart_) / span);
}

}  // namespace chart
