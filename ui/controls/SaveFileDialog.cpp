/*
 * Wraps a non-native QFileDialog in save mode. suggestPath turns a byte path into FileName and
 * records a message when the folder bytes do not survive decoding; execute shows that message
 * first. The run starts in the nearest existing folder with the suggested name selected. The
 * default suffix follows the chosen filter, and a name too long for its folder is refused with an
 * explanation. FileName and FilterIndex are written back only on acceptance.
 */
#include "ui/controls/SaveFileDialog.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace controls {
namespace {

void tell(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // With plain text, a file or folder name containing markup characters is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Qt's own dialog does nothing at all on Save when a name is longer than the folder
// allows; this one says why and stays open.
class NameCheckingDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const QFileInfo file(chosen.constFirst());
            // The limit applies to the encoded bytes, not to characters, so a 100-character name
            // of 3-byte UTF-8 characters counts as 300.
            const qsizetype bytes = QFile::encodeName(file.fileName()).size();
            long longest =
                ::pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
            // pathconf returns -1 when the folder is missing or has no limit, and NAME_MAX is used
            // then.
            longest = longest > 0 ? longest : NAME_MAX;
            if (bytes > longest) {
                tell(this, windowTitle(),
                     QStringLiteral("The name is %1 bytes long; a file name in this folder can "
                                    "be at most %2 bytes. Choose a shorter name.")
                         .arg(bytes)
                         .arg(longest));
                // Returning without calling the base accept keeps the dialog open with the name
                // still typed.
                return;
            }
        }
        QFileDialog::accept();
    }
};

// The nearest folder at or above a path that exists.
QString nearestFolder(const QString& path) {
    QDir folder(QFileInfo(path).absolutePath());
    // cdUp fails at the root, which ends the loop even if nothing exists.
    while (!folder.exists() && folder.cdUp()) {
    }
    return folder.absolutePath();
}

}  // namespace

SaveFileDialog::SaveFileDialog(QObject* parent) : QObject(parent) {}

QString SaveFileDialog::extensionOf(const QString& filter) {
    // Only the first "*.ext" counts, and \w+ stops at a dot. "PNG image (*.png)" gives "png",
    // "*.tar.gz" gives "tar", and "All (*)" gives an empty suffix, meaning none is added.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

void SaveFileDialog::suggestPath(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(path);
    // "/home/u/x.png" gives the folder "/home/u". A path with no slash gives an empty folder,
    // because max turns the -1 into 0. "/x.png" also gives an empty folder.
    const QByteArray folder = bytes.left(std::max<qsizetype>(0, bytes.lastIndexOf('/')));
    FileName = QFile::decodeName(bytes);
    folderProblem_.clear();
    // Bytes that are not valid in the file system's encoding do not come back unchanged from
    // decoding and re-encoding.
    if (QFile::encodeName(QFile::decodeName(folder)) != folder) {
        folderProblem_ =
            QStringLiteral(
                "The dialog cannot start in the folder \u201c%1\u201d: its name is not "
                "valid text in this system\u2019s encoding (UTF-8). Choose a folder for "
                "the file.")
                .arg(QFile::decodeName(folder));
    }
}

bool SaveFileDialog::execute(QWidget* parent) {
    if (!folderProblem_.isEmpty()) {
        tell(parent, Title, folderProblem_);
    }
    const QFileInfo suggested(FileName);
    NameCheckingDialog dialog(parent, Title, nearestFolder(FileName));
    dialog.setObjectName(objectName());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters(Filters);
    // An out-of-range FilterIndex leaves Qt's first filter selected with no default suffix.
    if (FilterIndex >= 0 && FilterIndex < Filters.size()) {
        dialog.selectNameFilter(Filters[FilterIndex]);
        dialog.setDefaultSuffix(extensionOf(Filters[FilterIndex]));
    }
    // The lambda captures the dialog by reference. Using the dialog as the connection context ends
    // the connection when the dialog on this stack frame is destroyed.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    // Only the name is selected, because the dialog already starts in the folder, or in its
    // nearest existing parent.
    dialog.selectFile(suggested.fileName());

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = dialog.selectedFiles().constFirst();
    const qsizetype chosen = Filters.indexOf(dialog.selectedNameFilter());
    // A filter not found in Filters leaves FilterIndex as it was.
    if (chosen >= 0) {
        FilterIndex = static_cast<int>(chosen);
    }
    return true;
}

}  // namespace controls
