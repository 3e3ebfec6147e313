#pragma once
// A table in words, column by column, as the statistics window's pages show it and
// Copy puts it on the clipboard: each column a heading and the text of a row's cell.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace app {

template <typename Texts, typename Row>
struct TextColumn {
    QString heading;
    std::function<QString(const Texts&, const Row&)> text;
};

// A heading line and a line per row, each field after a tab.
template <typename Texts, typename Row>
QStringList tabSeparatedLines(const std::vector<TextColumn<Texts, Row>>& columns,
                              const Texts& texts, const std::vector<Row>& rows) {
    QStringList lines;
    QStringList fields;
    for (const TextColumn<Texts, Row>& column : columns) {
        fields << column.heading;
    }
    lines << fields.join('\t');
    for (const Row& row : rows) {
        fields.clear();
        for (const TextColumn<Texts, Row>& column : columns) {
            fields << column.text(texts, row);
        }
        lines << fields.join('\t');
    }
    return lines;
}

}  // namespace app
