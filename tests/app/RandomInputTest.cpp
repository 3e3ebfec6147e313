// A long run of seeded random input on the real window. After every event the
// window must still be sound: no unexpected failure reached the error display,
// the check boxes agree with the chart, every axis is finite and ordered, the count
// line agrees with both curves, and no event hung. A failing run prints its seed
// and its events, and replays with
//   DTS_RANDOM_INPUT_SEED=<seed> DTS_RANDOM_INPUT_EVENTS=<events> random_input_test
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RandomInput.h"
#include "ViewerFixture.h"

using namespace testing_support;

namespace {

// An event takes milliseconds; a machine busy with other builds may stretch one to
// seconds, which must not fail the run. A hang is caught after a minute.
constexpr qint64 HangMs = 60'000;

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

bool finiteAndOrdered(chart::AxisRange range) {
    return std::isfinite(range.minimum) && std::isfinite(range.maximum) &&
           range.minimum <= range.maximum;
}

// What is wrong with the window after an event; empty when nothing is.
QString whatIsWrong(const app::TForm1& form) {
    if (form.view3DBox->isChecked() != form.chart->View3D()) {
        return "the 3D box and the chart disagree";
    }
    const bool marks = form.marksBox->isChecked();
    if (form.temperatureSeries->Marks().Visible != marks ||
        form.humiditySeries->Marks().Visible != marks) {
        return "the Points box and the marks disagree";
    }
    const chart::AxisRanges ranges = chart::currentRanges(form.chart->model());
    for (const chart::AxisRange& range : {ranges.bottom, ranges.left, ranges.top, ranges.right}) {
        if (!finiteAndOrdered(range)) {
            return QString("an axis runs from %1 to %2").arg(range.minimum).arg(range.maximum);
        }
    }
    // Until the first load or filter the count line keeps its first text; after
    // one it counts what both curves show.
    if (form.countLabel->caption() != "Ukupno zapisa") {
        const QString expected = QString("Ukupno tacaka: %1").arg(form.temperatureSeries->count());
        if (form.temperatureSeries->count() != form.humiditySeries->count() ||
            form.countLabel->caption() != expected) {
            return QString("\"%1\" with curves of %2 and %3 points")
                .arg(form.countLabel->caption())
                .arg(form.temperatureSeries->count())
                .arg(form.humiditySeries->count());
        }
    }
    return QString();
}

// The failures a user can meet with bad files; anything else is a fault.
const QRegularExpression ExpectedMessage(
    "^(File not found|Invalid filename|File access denied|Read beyond end of file|"
    "I/O error \\d+|Invalid floating point operation)\\.$");

}  // namespace

// Resizing a window of the offscreen platform warns every time; nothing else is
// dropped.
QtMessageHandler previousHandler = nullptr;
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (!message.contains("propagateSizeHints")) {
        previousHandler(type, context, message);
    }
}

class RandomInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(dropSizeHintWarnings); }

    void theWindowStaysSoundThroughRandomInput() {
        const std::uint64_t seed = fromEnvironment("DTS_RANDOM_INPUT_SEED", 20261212);
        const std::uint64_t events = fromEnvironment("DTS_RANDOM_INPUT_EVENTS", 3000);
        ViewerWindow w;
        FileFolder files;
        RandomInput input(w, files, seed);
        std::vector<std::string> log;
        QElapsedTimer run;
        run.start();
        for (std::uint64_t event = 0; event < events; ++event) {
            QString wrong;
            QElapsedTimer took;
            took.start();
            {
                const MessageBoxCloser box(__FILE__, __LINE__, Expect::Maybe);
                log.push_back(input.next());
                w.form.chart->repaint();  // every event's state is drawn
                QCoreApplication::processEvents();
                if (box.shown().shown && !ExpectedMessage.match(box.shown().text).hasMatch()) {
                    wrong = "the error display showed \"" + box.shown().text + "\"";
                }
            }
            if (wrong.isEmpty()) {
                wrong = whatIsWrong(w.form);
            }
            if (wrong.isEmpty() && took.elapsed() > HangMs) {
                wrong = QString("the event took %1 ms").arg(took.elapsed());
            }
            if (!wrong.isEmpty()) {
                std::string replay;
                for (std::size_t i = 0; i < log.size(); ++i) {
                    replay += std::to_string(i + 1) + ". " + log[i] + "\n";
                }
                qInfo("Events of seed %llu:\n%s", static_cast<unsigned long long>(seed),
                      replay.c_str());
                QFAIL(qPrintable(QString("after event %1 (%2): %3; replay with "
                                         "DTS_RANDOM_INPUT_SEED=%4 DTS_RANDOM_INPUT_EVENTS=%1")
                                     .arg(event + 1)
                                     .arg(QString::fromStdString(log.back()))
                                     .arg(wrong)
                                     .arg(seed)));
            }
        }
        qInfo("%llu random events in %lld ms", static_cast<unsigned long long>(events),
              static_cast<long long>(run.elapsed()));
    }
};

QTEST_MAIN(RandomInputTest)
#include "RandomInputTest.moc"
