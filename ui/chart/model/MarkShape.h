#pragma once

#include <array>
#include <cmath>

#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/SeriesPoints.h"
#include "ui/chart/model/ValueFormat.h"

namespace chart {

// What every value mark of a series shares: a framed box of one height above the
// point, joined to it by a line, all shifted by the series' depth in 3D; and the
// widths of value texts in the chart's font.
class MarkShape {
public:
    static constexpr int PaddingPx = 2;

    MarkShape(const TextMeasure& measure, const NumberSeparators& separators, int lineHeightPx,
              int arrowPx, int depthPx);

    int arrow() const { return arrow_; }
    int depth() const { return depth_; }

    int boxWidth(double textWidth) const {
        const double width = textWidth + 2 * PaddingPx;
        // Widths of texts are positive and far below the ints: the ceiling without
        // a call.
        if (width >= 0.0 && width < 1e9) {
            const int whole = static_cast<int>(width);
            return whole + (whole < width ? 1 : 0);
        }
        return static_cast<int>(std::ceil(width));
    }
    // The box of a mark at (column, row), centred on the pixel's middle with its left
    // edge at whole pixels: floor(column + 0.5 - width / 2) for any width of zero or
    // more.
    PixelRect box(int column, int row, int width) const {
        const int left = column - width / 2;
        const int top = row - arrow_ - boxHeight_;
        return PixelRect{left, top, left + width, top + boxHeight_};
    }
    // The line down from the box to the point.
    PixelRect line(int column, int row) const {
        return PixelRect{column, row - arrow_, column + 1, row};
    }

    // The width the measure gives formatValue's text of this shape, where every digit
    // is as wide as the others and the separators are ASCII, so that the shape alone
    // decides it; false where the text must be measured.
    bool textWidthOf(const ValueTextShape& shape, double& width) const {
        if (!tabular_ || shape.wholeDigits > TabulatedDigits) {
            return false;
        }
        width = widths_[shape.minus ? 1 : 0][static_cast<std::size_t>(shape.wholeDigits - 1)]
                       [static_cast<std::size_t>(shape.decimals)];
        return true;
    }

    // No value of this magnitude or less, of this sign and with at most these
    // decimals has a wider box. Exact for a text of that shape where the shape
    // decides the width; a loose bound for texts with other characters.
    int widestBox(double magnitude, bool negative, int decimals) const;

private:
    static constexpr int TabulatedDigits = 7;  // the whole digits of texts below 1e6

    int boxHeight_;
    int arrow_;
    int depth_;
    double widestDigit_ = 0.0;
    double widestCharacter_ = 0.0;  // of those a value's text can hold
    double minusWidth_;
    double groupingWidth_;
    double decimalWidth_;
    bool asciiSeparators_;
    bool tabular_ = false;
    // [minus][whole digits - 1][decimals]
    std::array<std::array<std::array<double, 4>, TabulatedDigits>, 2> widths_{};
};

}  // namespace chart
