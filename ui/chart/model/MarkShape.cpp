#include "ui/chart/model/MarkShape.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace chart {
namespace {

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// A text of the given shape, "-1,111.11" say: its characters are those of every text
// of that shape but for the digits.
std::string textOfShape(const ValueTextShape& shape, const NumberSeparators& separators) {
    std::string text = shape.minus ? "-" : "";
    for (int digit = 0; digit < shape.wholeDigits; ++digit) {
        if (digit > 0 && (shape.wholeDigits - digit) % 3 == 0) {
            text += separators.grouping;
        }
        text += '1';
    }
    if (shape.decimals > 0) {
        text += separators.decimal;
        text.append(static_cast<std::size_t>(shape.decimals), '1');
    }
    return text;
}

}  // namespace

MarkShape::MarkShape(const TextMeasure& measure, const NumberSeparators& separators,
                     int lineHeightPx, int arrowPx, int depthPx)
    : boxHeight_(lineHeightPx + 2),
      arrow_(arrowPx),
      depth_(depthPx),
      minusWidth_(measure.width("-")),
      groupingWidth_(measure.width(separators.grouping)),
      decimalWidth_(measure.width(separators.decimal)),
      asciiSeparators_(isAscii(separators.grouping) && isAscii(separators.decimal)) {
    std::array<double, 10> digits{};
    for (int digit = 0; digit < 10; ++digit) {
        digits[static_cast<std::size_t>(digit)] = measure.width(std::string(1, char('0' + digit)));
    }
    widestDigit_ = *std::max_element(digits.begin(), digits.end());
    widestCharacter_ = std::max({widestDigit_, minusWidth_, groupingWidth_, decimalWidth_,
                                 measure.width("E"), measure.width("+")});
    // ASCII texts measure as the sums of their characters' widths, so with equal
    // digits any two texts of one shape measure alike.
    tabular_ = asciiSeparators_ &&
               std::all_of(digits.begin(), digits.end(), [&](double w) { return w == digits[0]; });
    if (!tabular_) {
        return;
    }
    for (int minus = 0; minus < 2; ++minus) {
        for (int whole = 1; whole <= TabulatedDigits; ++whole) {
            for (int decimals = 0; decimals <= 3; ++decimals) {
                const ValueTextShape shape{minus == 1, whole, decimals};
                widths_[static_cast<std::size_t>(minus)][static_cast<std::size_t>(whole - 1)]
                       [static_cast<std::size_t>(decimals)] =
                           measure.width(textOfShape(shape, separators));
            }
        }
    }
}

int MarkShape::widestBox(double magnitude, bool negative, int decimals) const {
    if (!asciiSeparators_ || !(magnitude < ExponentFormFrom)) {
        return boxWidth(longestValueText(magnitude) * widestCharacter_) + 2;
    }
    const int digits = mostWholeDigits(magnitude);
    double width = 0.0;
    if (textWidthOf(ValueTextShape{negative, digits, decimals}, width)) {
        return boxWidth(width);
    }
    // Texts of ASCII characters measure as the sums of their characters' widths.
    const int groupings = (digits - 1) / 3;  // a separator before every three digits
    width = (negative ? minusWidth_ : 0.0) + (digits + decimals) * widestDigit_ +
            groupings * groupingWidth_ + (decimals > 0 ? decimalWidth_ : 0.0);
    return boxWidth(width);
}

}  // namespace chart
