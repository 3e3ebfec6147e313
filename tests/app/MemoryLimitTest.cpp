// A file whose records would not fit in the memory the process may take is refused
// at once with "Out of memory", before the progress bar shows, and nothing changes.
// The test runs under an address-space limit of about 2 GB (ulimit -v 2000000) and
// loads sparse files, which hold no bytes on disk: one of 4 GiB, and one whose
// records would fit in the limit taken whole but not in what the limit leaves
// beyond what the process holds already.
#include <QTest>
#include <fstream>
#include <string>

#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"
#include "data/MemoryBudget.h"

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

// A file of zeros, as large as asked, without its bytes on disk.
QString sparseFile(const FileFolder& files, const QString& name, qint64 bytes) {
    const QString path = files.path(name);
    std::ofstream sparse(path.toStdString(), std::ios::binary);
    sparse.seekp(bytes - 1);
    sparse.put('\0');
    return path;
}

// The address space the process holds now, in bytes.
qint64 addressSpace() {
    return static_cast<qint64>(data::procFieldBytes("/proc/self/status", "VmSize"));
}

}  // namespace

class MemoryLimitTest : public QObject {
    Q_OBJECT
private slots:
    void aFileTooLargeForMemoryIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("size");  // "4 GiB", or "beyond what is left"
        QTest::newRow("4 GiB") << "4 GiB";
        QTest::newRow("beyond what the limit leaves") << "beyond what is left";
    }
    void aFileTooLargeForMemoryIsRefusedAtOnce() {
        QFETCH(QString, size);
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("small.dts", {fixtures::reading(20, 50, 1),
                                                              fixtures::reading(21, 51, 2)}));
        const ShownState before = stateOf(w);
        qint64 bytes = 4LL << 30;
        if (size == "beyond what is left") {
            // A need between what the limit leaves and the limit itself.
            const qint64 limit = 2'000'000LL * 1024;
            const qint64 left = limit - addressSpace();
            QVERIFY2(left > 0 && left < limit - (200LL << 20), "the process holds too little");
            const qint64 need = (left + limit) / 2;
            const qint64 records =
                (need - (64LL << 20)) * 4 / 5 / static_cast<qint64>(data::BytesPerLoadedRecord);
            bytes = records * 56;
        }
        const QString huge = sparseFile(files, "huge.dts", bytes);
        QVERIFY(QFileInfo(huge).size() == bytes);
        const qint64 peakBefore = peakAddressSpace();
        const GaugeWatch gauge(w.form.gauge);
        const ShownMessage shown = failingLoad(w, huge);
        QCOMPARE(shown.text, QString("Out of memory."));
        // Refused at once: before anything was allocated for the records, or read
        // (the gauge never shown), however busy the machine.
        QVERIFY2(peakAddressSpace() - peakBefore < (100LL << 20),
                 qPrintable(QString::number(peakAddressSpace() - peakBefore)));
        QCOMPARE(gauge.shows(), 0);
        QVERIFY(stateOf(w) == before);
    }
};

QTEST_MAIN(MemoryLimitTest)
#include "MemoryLimitTest.moc"
