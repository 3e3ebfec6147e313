/*
 * Holds each point's time in one array and splits the points into stretches in which times
 * strictly rise. Construction writes the times piece by piece and finds steps back per piece. If
 * any time is not finite, makeFinite replaces it and finds the steps back again. take then merges
 * the steps back with the gaps into stretch starts and computes the span. The queries
 * binary-search within each stretch through insideOf and firstFrom, which is valid only because
 * times rise inside a stretch.
 */
#include "ui/chart/model/PointTimes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace chart {

namespace {

// Each piece covers 65536 points.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

// This default runner runs the pieces in order on the calling thread.
void oneAfterAnother(std::size_t count, const std::function<void(std::size_t)>& piece) {
    for (std::size_t i = 0; i < count; ++i) {
        piece(i);
    }
}

}  // namespace

// The lambda refers to the caller's vector. It is used only while the delegated constructor fills
// the times.
PointTimes::PointTimes(const std::vector<double>& seconds,
                       const std::vector<std::size_t>& afterGaps)
    : PointTimes(
          seconds.size(),
          [&seconds](std::size_t from, std::size_t to, double* into) {
              std::copy(seconds.begin() + static_cast<std::ptrdiff_t>(from),
                        seconds.begin() + static_cast<std::ptrdiff_t>(to), into);
          },
          afterGaps, oneAfterAnother) {}

PointTimes::PointTimes(std::size_t count, const FillPiece& fill,
                       const std::vector<std::size_t>& afterGaps, const PieceRunner& run)
    : size_(count), seconds_(new double[count]) {
    if (!fillPieces(fill, run)) {
        makeFinite();
    }
    take(afterGaps);
}

bool PointTimes::fillPieces(const FillPiece& fill, const PieceRunner& run) {
    double* const seconds = seconds_.get();
    const std::size_t pieces = (size_ + PieceSize - 1) / PieceSize;
    // Each piece writes only its own slot in backs and finite. The flags are char rather than bool
    // because a vector of bool packs several flags into shared words, and pieces on different
    // threads would then write the same word.
    std::vector<std::vector<std::size_t>> backs(pieces);
    std::vector<char> finite(pieces, 1);
    run(pieces, [&](std::size_t piece) {
        const std::size_t from = piece * PieceSize;
        const std::size_t to = std::min(size_, from + PieceSize);
        fill(from, to, seconds + from);
        finite[piece] =
            std::all_of(seconds + from, seconds + to, [](double s) { return std::isfinite(s); });
        // The comparison starts at from + 1, because the point before a piece may not be written
        // yet on another thread.
        for (std::size_t i = from + 1; i < to; ++i) {
            if (!(seconds[i] > seconds[i - 1])) {
                backs[piece].push_back(i);
            }
        }
    });
    // The steps back found so far are dropped. makeFinite rebuilds them after replacing the
    // non-finite times.
    if (std::find(finite.begin(), finite.end(), 0) != finite.end()) {
        return false;
    }
    // A piece's first point is compared with the one before it once all are written.
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const std::size_t from = piece * PieceSize;
        if (piece > 0 && !(seconds[from] > seconds[from - 1])) {
            stepsBack_.push_back(from);
        }
        // Pieces are appended in order, so stepsBack_ stays ascending.
        stepsBack_.insert(stepsBack_.end(), backs[piece].begin(), backs[piece].end());
    }
    return true;
}

void PointTimes::makeFinite() {
    double* const seconds = seconds_.get();
    const double* firstFinite =
        std::find_if(seconds, seconds + size_, [](double s) { return std::isfinite(s); });
    // Leading non-finite times take the first finite time, and with none finite every time becomes
    // 0. Example: nan, 5, inf, 7 becomes 5, 5, 5, 7, with steps back at 1 and 2.
    double before = firstFinite != seconds + size_ ? *firstFinite : 0.0;
    stepsBack_.clear();
    for (std::size_t j = 0; j < size_; ++j) {
        seconds[j] = std::isfinite(seconds[j]) ? seconds[j] : before;
        if (j > 0 && !(seconds[j] > before)) {
            stepsBack_.push_back(j);
        }
        before = seconds[j];
    }
}

void PointTimes::take(const std::vector<std::size_t>& afterGaps) {
    const double* const seconds = seconds_.get();
    for (const std::size_t after : afterGaps) {
        // A gap is kept only if it lies inside the points and is above the last gap kept. Gaps
        // that are out of order, repeated or at the ends are dropped.
        if (after > 0 && after < size_ && (afterGaps_.empty() || after > afterGaps_.back())) {
            afterGaps_.push_back(after);
        }
    }
    if (size_ == 0) {
        return;
    }
    // Point 0 is never in either list, so it is added by hand. set_union keeps an index that is
    // both a step back and an after-gap only once.
    stretchStarts_.push_back(0);
    std::set_union(stepsBack_.begin(), stepsBack_.end(), afterGaps_.begin(), afterGaps_.end(),
                   std::back_inserter(stretchStarts_));
    span_ = AxisRange{seconds[0], seconds[0]};
    // Times rise within a stretch, so a stretch's extremes are its first and last times.
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        span_.minimum = std::min(span_.minimum, seconds[stretchStarts_[stretch]]);
        span_.maximum = std::max(span_.maximum, seconds[stretchEnd(stretch) - 1]);
    }
}

std::size_t PointTimes::firstFrom(std::size_t from, std::size_t to, double seconds,
                                  bool upper) const {
    const double* begin = seconds_.get();
    const double* found = upper ? std::upper_bound(begin + from, begin + to, seconds)
                                : std::lower_bound(begin + from, begin + to, seconds);
    return static_cast<std::size_t>(found - begin);
}

std::size_t PointTimes::stretchEnd(std::size_t stretch) const {
    return stretch + 1 < stretchStarts_.size() ? stretchStarts_[stretch + 1] : size_;
}

AxisRange PointTimes::firstPoints(std::size_t count) const {
    count = std::min(count, size_);
    if (count == 0) {
        return AxisRange{};
    }
    // A step back can make the count-th time earlier than the first, hence the min and max.
    const double first = seconds_[0];
    const double last = seconds_[count - 1];
    return AxisRange{std::min(first, last), std::max(first, last)};
}

std::pair<std::size_t, std::size_t> PointTimes::insideOf(std::size_t stretch,
                                                         AxisRange range) const {
    const std::size_t a = stretchStarts_[stretch];
    const std::size_t b = stretchEnd(stretch);
    // A stretch wholly inside the range, or wholly out of it, needs no search.
    if (seconds_[a] >= range.minimum && seconds_[b - 1] <= range.maximum) {
        return {a, b};
    }
    if (seconds_[b - 1] < range.minimum) {
        return {b, b};
    }
    if (seconds_[a] > range.maximum) {
        return {a, a};
    }
    const std::size_t low = firstFrom(a, b, range.minimum, false);
    return {low, firstFrom(low, b, range.maximum, true)};
}

std::vector<PointWindow> PointTimes::windowsToDraw(AxisRange range) const {
    std::vector<PointWindow> windows;
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        const std::size_t a = stretchStarts_[stretch];
        const std::size_t b = stretchEnd(stretch);
        const auto [low, high] = insideOf(stretch, range);
        // low == b means every time lies before the range, and high == a means every time lies
        // after it.
        if (low == b || high == a) {
            continue;  // the whole stretch lies before the range, or after it
        }
        // Example: a stretch from 10 to 20 with points 13 to 16 in the range gives the window 12
        // to 17.
        windows.push_back(PointWindow{low > a ? low - 1 : a, high < b ? high : b - 1});
    }
    return windows;
}

std::vector<PointWindow> PointTimes::windowsWithin(AxisRange range) const {
    std::vector<PointWindow> windows;
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        const auto [low, high] = insideOf(stretch, range);
        if (low < high) {
            windows.push_back(PointWindow{low, high - 1});
        }
    }
    return windows;
}

std::optional<std::size_t> PointTimes::nearest(double seconds, AxisRange range) const {
    std::optional<std::size_t> best;
    double bestDistance = 0.0;
    auto consider = [&](std::size_t index) {
        const double distance = std::fabs(seconds_[index] - seconds);
        // A tie goes to the later index.
        if (!best || distance < bestDistance || (distance == bestDistance && index > *best)) {
            best = index;
            bestDistance = distance;
        }
    };
    for (const PointWindow& window : windowsWithin(range)) {
        // at is the first point at or after the time. Only it and the point before it can be
        // nearest.
        const std::size_t at = firstFrom(window.first, window.last + 1, seconds, false);
        if (at <= window.last) {
            consider(at);
        }
        if (at > window.first) {
            consider(at - 1);
        }
    }
    return best;
}

}  // namespace chart
