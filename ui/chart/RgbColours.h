#pragma once
// The model's colours as Qt takes them.

#include <QColor>

#include "ui/chart/model/Rgb.h"

namespace chart {

inline QColor toQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// An opaque pixel of a 32-bit image.
inline QRgb toPixel(Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

}  // namespace chart
