// A file whose records would not fit in the memory the process may take is refused
// at once with "Out of memory", and nothing changes. The test runs under an
// address-space limit of about 2 GB (ulimit -v 2000000) and loads a sparse file of
// 4 GiB, which holds no bytes on disk.
#include <QElapsedTimer>
#include <QTest>
#include <fstream>
#include <string>

#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"

using namespace testing_support;

namespace {

// The most address space the process has ever held, in bytes.
qint64 peakAddressSpace() {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == "VmPeak:") {
            qint64 kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        std::getline(status, name);
    }
    return 0;
}

}  // namespace

class MemoryLimitTest : public QObject {
    Q_OBJECT
private slots:
    void aFileTooLargeForMemoryIsRefusedAtOnce() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("small.dts", {fixtures::reading(20, 50, 1),
                                                              fixtures::reading(21, 51, 2)}));
        const ShownState before = stateOf(w);
        const QString huge = files.path("huge.dts");
        {
            std::ofstream sparse(huge.toStdString(), std::ios::binary);
            sparse.seekp((4LL << 30) - 1);
            sparse.put('\0');
        }
        QVERIFY(QFileInfo(huge).size() == (4LL << 30));
        const qint64 peakBefore = peakAddressSpace();
        QElapsedTimer took;
        took.start();
        const ShownMessage shown = failingLoad(w, huge);
        QCOMPARE(shown.text, QString("Out of memory."));
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
        // Refused before anything was allocated for the records.
        QVERIFY2(peakAddressSpace() - peakBefore < (100LL << 20),
                 qPrintable(QString::number(peakAddressSpace() - peakBefore)));
        QVERIFY(stateOf(w) == before);
    }
};

QTEST_MAIN(MemoryLimitTest)
#include "MemoryLimitTest.moc"
