#pragma once

#include <limits>

namespace chart {

// A closed range of axis values.
struct AxisRange {
    double minimum = 0.0;
    double maximum = 0.0;

    double width() const { return maximum - minimum; }
};

// The linear mapping between an axis range and a span of pixels. The pixel ends may
// run either way (a vertical axis grows upwards). A range without width maps every
// value to the middle of the span.
class ScaleMap {
public:
    ScaleMap(AxisRange values, double pixelStart, double pixelEnd)
        : values_(values), pixelStart_(pixelStart), pixelEnd_(pixelEnd) {}

    double toPixel(double value) const {
        // Inline for the ordinary range: marks and labels map points by the million.
        const double width = values_.width();
        if (values_.maximum > values_.minimum && width <= std::numeric_limits<double>::max()) {
            return pixelStart_ + (value - values_.minimum) / width * (pixelEnd_ - pixelStart_);
        }
        return toPixelOfUnusualRange(value);
    }
    // The pixels per value of an ordinary range (one with width, narrower than the
    // largest double); 0 for another. For a value whose pixel lies in a picture,
    // pixelStart() + (value - values().minimum) * slope() is within a millionth of
    // a pixel of toPixel(value), which divides.
    double slope() const {
        const double width = values_.width();
        return values_.maximum > values_.minimum && width <= std::numeric_limits<double>::max()
                   ? (pixelEnd_ - pixelStart_) / width
                   : 0.0;
    }
    double pixelStart() const { return pixelStart_; }

    // The value under a pixel position; clamped to the finite doubles.
    double toValue(double pixel) const;

    AxisRange values() const { return values_; }

private:
    // A range without width, or one wider than the largest double.
    double toPixelOfUnusualRange(double value) const;

    AxisRange values_;
    double pixelStart_;
    double pixelEnd_;
};

}  // namespace chart
