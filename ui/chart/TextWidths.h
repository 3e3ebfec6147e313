#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <string_view>

#include "ui/chart/model/ChartSeries.h"

namespace chart {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Point labels and marks are measured by the thousand, so plain ASCII widths come
// from a table of advances; anything else is measured by the font.
class TextWidths {
public:
    explicit TextWidths(const QFont& font)
        : metrics_(font), key_(font.key().toStdString()), ascent_(metrics_.ascent()) {
        for (int c = 0; c < 128; ++c) {
            ascii_[static_cast<std::size_t>(c)] = metrics_.horizontalAdvance(QChar(c));
        }
    }

    double of(std::string_view text) const {
        double width = 0.0;
        for (char c : text) {
            const auto code = static_cast<unsigned char>(c);
            if (code >= 128) {
                return metrics_.horizontalAdvance(toQString(text));
            }
            width += ascii_[code];
        }
        return width;
    }

    // The same measure for the model, keyed by the font.
    TextMeasure measure() const {
        return TextMeasure{key_, [this](std::string_view text) { return of(text); }};
    }

    double lineHeight() const { return metrics_.height(); }
    // Names the font.
    const std::string& key() const { return key_; }
    double ascent() const { return ascent_; }

private:
    QFontMetricsF metrics_;
    std::string key_;
    double ascent_;
    std::array<double, 128> ascii_{};
};

}  // namespace chart
