#include "ui/controls/SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace controls {

SaveFileDialog::SaveFileDialog(QObject* parent) : QObject(parent) {}

QString SaveFileDialog::extensionOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool SaveFileDialog::execute(QWidget* parent) {
    const QFileInfo suggested(FileName);
    QFileDialog dialog(parent, Title, suggested.absolutePath());
    dialog.setObjectName(objectName());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters(Filters);
    if (FilterIndex >= 0 && FilterIndex < Filters.size()) {
        dialog.selectNameFilter(Filters[FilterIndex]);
        dialog.setDefaultSuffix(extensionOf(Filters[FilterIndex]));
    }
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    dialog.selectFile(suggested.fileName());

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = dialog.selectedFiles().constFirst();
    const qsizetype chosen = Filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) {
        FilterIndex = static_cast<int>(chosen);
    }
    return true;
}

}  // namespace controls
