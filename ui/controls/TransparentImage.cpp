/*
 * Shows the picture unscaled at the top-left, its bottom-left pixel's colour made transparent.
 */
#include "ui/controls/TransparentImage.h"

#include "ui/controls/Glyph.h"

namespace controls {

TransparentImage::TransparentImage(const QImage& picture, QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setPixmap(withBottomLeftTransparent(picture));
}

}  // namespace controls
