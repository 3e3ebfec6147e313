/*
 * Chooses bottom-axis labels left to right, keeping one only when its gap to the last kept label
 * is at least a tenth of both widths. The quick variant binary-searches past centres that cannot
 * fit, so it relies on centres rising with index.
 */
#include "ui/chart/model/LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// The last drawn label, and the test a further one must pass.
struct LastDrawn {
    double right = 0.0;
    double width = 0.0;

    bool leavesRoomFor(double centre, double width) const {
        const double left = centre - width / 2.0;
        // With the last label ending at 100 px and 40 px wide, a 30 px label needs its left edge
        // at 107 or beyond, so its centre at 122.
        return left - right >= 0.1 * width + 0.1 * this->width;
    }
    void take(double centre, double labelWidth) {
        right = centre - labelWidth / 2.0 + labelWidth;
        width = labelWidth;
    }
};

}  // namespace

std::vector<std::size_t> selectBottomLabels(std::size_t first, std::size_t last,
                                            const std::function<double(std::size_t)>& centrePx,
                                            const std::function<double(std::size_t)>& widthPx) {
    std::vector<std::size_t> drawn;
    LastDrawn previous;
    for (std::size_t index = first; index <= last && first <= last; ++index) {
        const double width = widthPx(index);
        const double centre = centrePx(index);
        if (drawn.empty() || previous.leavesRoomFor(centre, width)) {
            drawn.push_back(index);
            previous.take(centre, width);
        }
    }
    return drawn;
}

std::vector<std::size_t> selectBottomLabelsQuickly(
    std::size_t first, std::size_t last, const std::function<double(std::size_t)>& centrePx,
    const std::function<double(std::size_t)>& widthPx, double narrowestWidthPx) {
    std::vector<std::size_t> drawn;
    if (first > last) {
        return drawn;
    }
    LastDrawn previous;
    drawn.push_back(first);
    previous.take(centrePx(first), widthPx(first));
    std::size_t candidate = first + 1;
    while (candidate <= last) {
        // Where the centre of the next drawn label can start, less a margin for the
        // rounding of the sums above.
        const double reach = previous.right + 0.1 * previous.width + 0.6 * narrowestWidthPx;
        // A label at least narrowestWidthPx wide needs its centre 0.6 of that beyond reach's other
        // terms; shrinking the bound slightly keeps rounding from skipping a label that just fits.
        const double bound = reach - 1e-9 * std::max(1.0, std::fabs(reach));
        std::size_t low = candidate;
        std::size_t high = last + 1;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (centrePx(middle) < bound) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        candidate = low;
        // Each label from the searched start is tested in turn; the first that fits is drawn.
        for (; candidate <= last; ++candidate) {
            const double width = widthPx(candidate);
            const double centre = centrePx(candidate);
            if (previous.leavesRoomFor(centre, width)) {
                drawn.push_back(candidate);
                previous.take(centre, width);
                break;
            }
        }
        // Steps past the drawn label, or past last when none fitted, which ends the loop.
        ++candidate;
    }
    return drawn;
}

}  // namespace chart
