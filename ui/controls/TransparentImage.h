#pragma once

#include <QImage>
#include <QLabel>

namespace controls {

// A picture drawn unscaled at the top-left corner of its area, the colour of its
// bottom-left pixel letting the background show through.
class TransparentImage : public QLabel {
    Q_OBJECT
public:
    explicit TransparentImage(const QImage& picture, QWidget* parent = nullptr);
};

}  // namespace controls
