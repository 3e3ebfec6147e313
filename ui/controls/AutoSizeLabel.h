#pragma once

#include <QLabel>

namespace controls {

// A label that sizes itself to its text whenever the text changes.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(const QString& caption, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
};

}  // namespace controls
