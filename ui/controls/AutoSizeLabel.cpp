/*
 * Keeps a label sized to its caption, adjusting the size at construction and on each caption
 * change.
 */
#include "ui/controls/AutoSizeLabel.h"

namespace controls {

AutoSizeLabel::AutoSizeLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
    adjustSize();
}

void AutoSizeLabel::setCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

}  // namespace controls
