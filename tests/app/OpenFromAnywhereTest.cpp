// Opening a file named on the command line or dropped on the window: exactly what
// "Load" does with a file chosen in its dialog.
#include <fcntl.h>
#include <unistd.h>
#include <QDropEvent>
#include <QFileDialog>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include "ViewerFixture.h"
#include "app/DroppedFile.h"
#include "app/ErrorDisplay.h"
#include "app/StartArguments.h"

using namespace testing_support;
using fixtures::reading;
using Action = app::StartArguments::Action;

namespace {

// Three small valid records, the content of every good file these tests write.
std::vector<data::DtsRecord> threeReadings() {
    return {reading(21.5, 40.0, 1, 38086, 0.0), reading(22.0, 41.0, 2, 38086, 0.25),
            reading(23.5, 43.0, 2, 38087, 0.75)};
}

// Drops data on the window as a file manager would.
void drop(ViewerWindow& w, const QList<QUrl>& urls, const QString& text = QString()) {
    // One mime object serves both events, as in a real drag; a URL list or a text part is only set
    // when given, so the plain-text case carries no URLs at all.
    QMimeData mime;
    if (!urls.isEmpty()) {
        mime.setUrls(urls);
    }
    if (!text.isEmpty()) {
        mime.setText(text);
    }
    const QPointF at(w.form.width() / 2.0, w.form.height() / 3.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w.form, &enter);
    // The window must accept the enter event for a drop to follow it; if it does not, QVERIFY
    // returns from this helper and no drop is sent.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w.form, &dropped);
}

// The name field of the dialog's next run.
QString nameFieldOfNextDialog(ViewerWindow& w) {
    QStringList selected;
    // The dialog is answered with reject, so the click loads nothing and the window's state stays
    // as it was; only the name the dialog starts with is read.
    const auto dialog = whenModalShows<QFileDialog>([&selected](QFileDialog* dialog) {
        selected = dialog->selectedFiles();
        dialog->reject();
    });
    QTest::mouseClick(w.form.loadButton, Qt::LeftButton);
    return selected.value(0);
}

// A file whose name is the given bytes, not necessarily UTF-8, in the folder.
std::string writeRecordsUnderBytes(const FileFolder& files, const std::string& name,
                                   const std::vector<data::DtsRecord>& records) {
    // The folder's path in the local 8-bit encoding, then the name as raw bytes, so no conversion
    // through QString can alter it.
    const std::string path = QFile::encodeName(files.path(".")).toStdString() + "/" + name;
    const std::vector<unsigned char> bytes = fixtures::dtsBytes(records);
    // POSIX open and write take the name byte for byte; O_TRUNC replaces any earlier file of that
    // name, and only its owner may read or write it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failed open or a short write aborts the whole test program through qFatal rather than
    // failing one test.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        qFatal("cannot write %s", path.c_str());
    }
    ::close(fd);
    return path;
}

}  // namespace

class OpenFromAnywhereTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so anything the window formats through a default QLocale
    // reads the same whatever the machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }

    void commandLineArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        const auto row = [](const char* name, QStringList arguments, Action action,
                            const QString& file = QString()) {
            QTest::newRow(name) << arguments << static_cast<int>(action) << file;
        };
        row("none", {}, Action::ShowWindow);
        row("a file", {"log.dts"}, Action::OpenFile, "log.dts");
        row("a path with blanks", {"/tmp/my logs/a,b.dts"}, Action::OpenFile,
            "/tmp/my logs/a,b.dts");
        // These rows pin the parsing rules: a lone dash is a file name, after -- every argument is
        // a file name even when it looks like an option, a help option wins even after a file, and
        // two files or an unknown option are refused.
        row("a lone dash is a file", {"-"}, Action::OpenFile, "-");
        row("after --, a dash name", {"--", "-x.dts"}, Action::OpenFile, "-x.dts");
        row("after --, a file named --help", {"--", "--help"}, Action::OpenFile, "--help");
        row("after --, a file named --version", {"--", "--version"}, Action::OpenFile, "--version");
        row("after --, a file named --", {"--", "--"}, Action::OpenFile, "--");
        row("help", {"--help"}, Action::PrintHelp);
        row("help before a file", {"a.dts", "-h"}, Action::PrintHelp);
        row("version", {"--version"}, Action::PrintVersion);
        row("two files", {"a.dts", "b.dts"}, Action::Refuse);
        row("an unknown option", {"--frobnicate"}, Action::Refuse);
    }
    void commandLineArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, file);
        std::vector<std::string> bytes;
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toStdString());
        }
        const app::StartArguments start = app::parseStartArguments(bytes);
        QCOMPARE(static_cast<int>(start.action), action);
        QCOMPARE(
            start.action == Action::OpenFile ? QString::fromStdString(start.file()) : QString(),
            file);
        // A message is given exactly when the arguments are refused: empty for every other action,
        // non-empty for Refuse.
        QCOMPARE(start.message.empty(), start.action != Action::Refuse);
    }

    void theProgramAnswersHelpAndRefusesTwoFiles() {
        QProcess help;
        // Runs the built program itself, allowing 20 seconds each: --help must exit 0 with a usage
        // text on standard output, and two files must exit 2 with a message on standard error.
        help.start(DTSVIEWER_PROGRAM, {"--help"});
        QVERIFY(help.waitForFinished(20000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().contains("Usage: "));
        QProcess two;
        two.start(DTSVIEWER_PROGRAM, {"a.dts", "b.dts"});
        QVERIFY(two.waitForFinished(20000));
        QCOMPARE(two.exitCode(), 2);
        QVERIFY(two.readAllStandardError().contains("one file at a time"));
    }

    void openingAFileShowsWhatLoadShowsAndTheDialogNamesIt() {
        FileFolder files;
        const QString path = files.writeRecords("log 1.dts", threeReadings());
        ViewerWindow loaded;
        loadThroughDialog(loaded, path);
        ViewerWindow opened;
        // encodeName turns the path into the local 8-bit bytes that openFile takes.
        app::runGuarded([&] { opened.form.openFile(QFile::encodeName(path).toStdString()); });
        QVERIFY(stateOf(opened) == stateOf(loaded));
        QCOMPARE(opened.form.windowTitle(), loaded.form.windowTitle());
        // After the open, the dialog's FileName holds the opened path, and its next run starts
        // with that path in the name field.
        QCOMPARE(opened.form.openDialog->FileName, path);
        QCOMPARE(nameFieldOfNextDialog(opened), path);
    }

    void aRelativePathOpensFromTheCurrentFolder() {
        FileFolder files;
        files.writeRecords("here.dts", threeReadings());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(files.path("."));
        ViewerWindow w;
        app::runGuarded([&] { w.form.openFile("here.dts"); });
        // The current folder is put back before the checks, since a failing QCOMPARE returns at
        // once and would leave it changed for the later tests.
        QDir::setCurrent(previous);
        // The loaded name stays as given, while the dialog is told the absolute path.
        QCOMPARE(w.measurements.LoadedFileName, std::string("here.dts"));
        QCOMPARE(w.form.openDialog->FileName, QFileInfo(files.path("here.dts")).absoluteFilePath());
    }

    void aFailedOpenSaysWhyAndChangesNothing() {
        FileFolder files;
        ViewerWindow w;
        loadThroughDialog(w, files.writeRecords("good.dts", threeReadings()));
        const ShownState before = stateOf(w);
        // Made before the open, so its driver is already polling when the error box shows; it
        // records the box and closes it with OK.
        const MessageBoxCloser box;
        app::runGuarded(
            [&] { w.form.openFile(QFile::encodeName(files.path("gone.dts")).toStdString()); });
        QCOMPARE(box.shown().text, QString("File not found."));
        QCOMPARE(box.shown().icon, QMessageBox::Critical);
        // A failed open leaves the window as the earlier load left it.
        QVERIFY(stateOf(w) == before);
    }

    void aNameThatIsNotUtf8OpensByteForByte() {
        FileFolder files;
        const std::string name = "caf\xe9 \xff.dts";
        const std::string path = writeRecordsUnderBytes(files, name, threeReadings());
        ViewerWindow w;
        {
            // In its own scope, so it watches only the open; it fails the test if any message box
            // shows then.
            const NoMessageBox none;
            app::runGuarded([&] { w.form.openFile(path); });
        }
        QCOMPARE(w.measurements.LoadedFileName, name);
        QCOMPARE(w.measurements.MeasurementStore->RecordCount(), 3);
        QCOMPARE(w.form.chart->model().titleLines().size(), std::size_t{2});  // split at the blank
        ::unlink(path.c_str());  // the folder cannot name it to remove it
    }

    void droppingOneFileOpensIt() {
        FileFolder files;
        const QString path = files.writeRecords("dropped.dts", threeReadings());
        ViewerWindow loaded;
        loadThroughDialog(loaded, path);
        ViewerWindow w;
        {
            const NoMessageBox none;
            // A drop of one local file URL, with no text, must give the same state as loading that
            // file through the dialog.
            drop(w, {QUrl::fromLocalFile(path)});
        }
        QVERIFY(stateOf(w) == stateOf(loaded));
        QCOMPARE(w.form.openDialog->FileName, path);
    }

    void droppingAnythingElseOpensNothingAndSaysSo_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Two local files give the several-files message; a web address and text without any URL
        // give the not-local one.
        const QString several = "Only one file can be opened at a time.";
        const QString notLocal = "Only a file on this computer can be opened.";
        QTest::newRow("two files")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.dts"), QUrl::fromLocalFile("/tmp/b.dts")}
            << QString() << several;
        QTest::newRow("a web address")
            << QList<QUrl>{QUrl("https://example.org/log.dts")} << QString() << notLocal;
        QTest::newRow("plain text") << QList<QUrl>{} << QString("log.dts") << notLocal;
    }
    void droppingAnythingElseOpensNothingAndSaysSo() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        QFETCH(QString, message);
        FileFolder files;
        ViewerWindow w;
        loadThroughDialog(w, files.writeRecords("good.dts", threeReadings()));
        const ShownState before = stateOf(w);
        const QString dialogName = w.form.openDialog->FileName;
        const MessageBoxCloser box;
        drop(w, urls, text);
        QCOMPARE(box.shown().text, message);
        QVERIFY(stateOf(w) == before);
        QCOMPARE(w.form.openDialog->FileName, dialogName);
    }

    void aDroppedNameKeepsItsBytes() {
        // The percent escapes in this URL must come out as the single bytes they encode, not be
        // read as UTF-8.
        const QUrl url = QUrl::fromEncoded("file:///tmp/caf%E9%20%FF.dts");
        QCOMPARE(app::droppedFilePath({url}), std::string("/tmp/caf\xe9 \xff.dts"));
        QCOMPARE(app::droppedFilePath({QUrl::fromLocalFile("/tmp/a b%.dts")}),
                 std::string("/tmp/a b%.dts"));
    }
};

QTEST_MAIN(OpenFromAnywhereTest)
#include "OpenFromAnywhereTest.moc"
