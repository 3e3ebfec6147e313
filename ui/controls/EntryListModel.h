#pragma once

#include <QAbstractListModel>
#include <functional>

namespace controls {

// The entries of a drop-down list, made when they are shown: a count and a function
// that gives entry i's text, so that a list of millions of entries holds no object
// per entry.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using TextAt = std::function<QString(int)>;

    explicit EntryListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Replaces every entry at once.
    void setEntries(int count, TextAt textAt);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int count_ = 0;
    TextAt textAt_;
};

}  // namespace controls
