#pragma once

#include <cstddef>
#include <functional>

namespace chart {

// A rectangle of pixels; right and bottom are one past the last pixel inside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    friend bool operator==(const PixelRect& a, const PixelRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

struct ChartLayout {
    PixelRect chartArea;  // the chart less its margins and the legend's shift
    int titleTop = 0;     // the first title line's top; lines follow each other
    PixelRect plotArea;   // inside the axes; in 3D its front face
    int depthSlotPx = 0;  // in 3D, the depth each series takes
    int depthPx = 0;      // in 3D, the depth of all series: the back wall's offset
};

// What the layout depends on besides the value labels' width.
struct LayoutRequest {
    int widthPx = 0;
    int heightPx = 0;
    std::size_t titleLineCount = 0;
    int lineHeightPx = 0;
    bool view3D = false;
    int chart3DPercent = 15;
    std::size_t seriesCount = 0;
};

inline constexpr int LegendHorizontalMarginPx = 25;
inline constexpr int TickLengthPx = 4;
inline constexpr int LabelGapPx = 2;

// A length's share in percent, rounded to the nearest pixel.
int percentOf(int lengthPx, int percent);

// Lays out a chart of the given size from the outside in: margins of 10 percent at
// the top, 2 percent at the other sides, the legend's 25-pixel shift, the title
// lines, then the room for the axes' labels and titles and, in 3D, for the depth at
// the right and the top. Each series' depth slot is Chart3DPercent thousandths of the
// chart area's width. The value axis's label width depends on how tall the plot area
// is, so it is asked for once that is known.
ChartLayout layoutChart(const LayoutRequest& request,
                        const std::function<int(const PixelRect& plotColumn)>& valueLabelWidthPx);

}  // namespace chart
