#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace chart {

// Which of the point labels first..last (inclusive, centres in increasing pixel
// order) the bottom axis draws: the first one always, each further one only when
// the gap to the last drawn label is at least 10 percent of its own width plus 10
// percent of the last drawn label's width.
//
// The plain rule measures every label in turn.
std::vector<std::size_t> selectBottomLabels(std::size_t first, std::size_t last,
                                            const std::function<double(std::size_t)>& centrePx,
                                            const std::function<double(std::size_t)>& widthPx);

// The same labels, measuring only a few: no label narrower than narrowestWidthPx
// exists, so none whose centre lies before the last drawn label's right edge plus a
// tenth of its width plus 0.6 times the narrowest width can be drawn, and a binary
// search over the centres skips them unmeasured.
std::vector<std::size_t> selectBottomLabelsQuickly(
    std::size_t first, std::size_t last, const std::function<double(std::size_t)>& centrePx,
    const std::function<double(std::size_t)>& widthPx, double narrowestWidthPx);

}  // namespace chart
