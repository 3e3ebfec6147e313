/*
 * Builds the Limits dialog from six line edits in a form, each labelled by its accessible name,
 * with a hint and a red problem label below. setLimits fills the edits from the given limits and
 * clears the problem. accept parses every entry in the user's locale and keeps only the first
 * refusal, in field order. It then checks each low limit against its high one. Only when nothing
 * is refused does it store the results for temperatureLimits and humidityLimits and close the
 * dialog. A refusal leaves the stored limits untouched, shows why, and puts focus on the entry to
 * retype.
 */
#include "app/LimitsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "app/ErrorDisplay.h"
#include "app/SeriesTexts.h"

namespace app {
namespace {

// The first entry refused, and why.
struct Refusal {
    // A null edit means nothing has been refused yet; the first refusal recorded is never
    // overwritten.
    QLineEdit* edit = nullptr;
    QString problem;
};

// An entry read in the user's number format: none when empty, a refusal when it is
// not a finite number.
std::optional<double> readLimit(QLineEdit* edit, Refusal& refusal) {
    // Trimming makes an entry of only spaces count as empty, that is, as no limit.
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    // Parsed in the default locale, so where the decimal mark is a comma, "1,5" reads as 1.5.
    const double value = QLocale().toDouble(text, &ok);
    if (ok && std::isfinite(value)) {
        return value;
    }
    // Later bad entries still read as no limit, but the message keeps naming the first one.
    if (refusal.edit == nullptr) {
        // A long entry is shown cut short, so that the dialog keeps its width.
        refusal = {edit, QStringLiteral("%1: \u201c%2\u201d is not a number.")
                             .arg(edit->accessibleName(), textForDisplay(text, 24, 24))};
    }
    return std::nullopt;
}

// The shortest excursion in minutes, as seconds: 0 when empty, a refusal when it is
// not a number of minutes from 0 up.
std::int64_t readMinimum(QLineEdit* edit, Refusal& refusal) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const double minutes = QLocale().toDouble(text, &ok);
    // NaN fails the >= 0 test and infinity fails the < 1e9 test; for example, "2.5" becomes
    // llround(150.0) = 150 seconds.
    if (ok && minutes >= 0 && minutes < 1e9) {
        return std::llround(minutes * 60.0);
    }
    if (refusal.edit == nullptr) {
        refusal = {edit, QStringLiteral("%1: \u201c%2\u201d is not a number of minutes.")
                             .arg(edit->accessibleName(), textForDisplay(text, 24, 24))};
    }
    // The 0 returned for a refused entry is never stored, because accept returns before storing
    // when a refusal exists.
    return 0;
}

QString minimumText(std::int64_t seconds) {
    // A minimum of 0 or less shows as empty, so the placeholder "0" appears; for example, 90
    // seconds shows as 1.5.
    return seconds > 0 ? QLocale().toString(static_cast<double>(seconds) / 60.0, 'g',
                                            QLocale::FloatingPointShortest)
                       : QString();
}

}  // namespace

QString limitText(const std::optional<double>& limit) {
    // The shortest text that reads back as the same double, so accepting an unedited dialog keeps
    // each limit exactly.
    return limit ? QLocale().toString(*limit, 'g', QLocale::FloatingPointShortest) : QString();
}

LimitsDialog::LimitsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LimitsDialog"));
    setWindowTitle(QStringLiteral("Limits"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto name = [](data::Series series, const char* end) {
        // The accessible name doubles as the form label and as the name used in refusal messages,
        // for example the series name, "low limit" and the unit in parentheses.
        return QStringLiteral("%1 %2 limit (%3)")
            .arg(seriesName(series), QLatin1String(end), seriesUnit(series));
    };
    temperatureLowEdit =
        addField(QStringLiteral("TemperatureLowEdit"), name(data::Series::Temperature, "low"));
    temperatureHighEdit =
        addField(QStringLiteral("TemperatureHighEdit"), name(data::Series::Temperature, "high"));
    humidityLowEdit =
        addField(QStringLiteral("HumidityLowEdit"), name(data::Series::Humidity, "low"));
    humidityHighEdit =
        addField(QStringLiteral("HumidityHighEdit"), name(data::Series::Humidity, "high"));
    auto lasting = [](data::Series series) {
        return QStringLiteral("%1: count only excursions lasting at least (min)")
            .arg(seriesName(series));
    };
    temperatureMinimumEdit =
        addField(QStringLiteral("TemperatureMinimumEdit"), lasting(data::Series::Temperature));
    humidityMinimumEdit =
        addField(QStringLiteral("HumidityMinimumEdit"), lasting(data::Series::Humidity));
    // An empty minimum means 0 rather than none, so the placeholder set by addField is replaced
    // here.
    for (QLineEdit* minimum : {temperatureMinimumEdit, humidityMinimumEdit}) {
        minimum->setPlaceholderText(QStringLiteral("0"));
    }
    // The rows follow this list, with each series' minimum placed after its own limits rather than
    // in creation order.
    for (QLineEdit* edit : {temperatureLowEdit, temperatureHighEdit, temperatureMinimumEdit,
                            humidityLowEdit, humidityHighEdit, humidityMinimumEdit}) {
        form->addRow(edit->accessibleName() + QLatin1Char(':'), edit);
    }
    auto* hint = new QLabel(QStringLiteral("Leave a field empty for no limit; a run beyond the "
                                           "limits shorter than its minutes is no excursion."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("LimitsProblem"));
    problemLabel->setAccessibleName(QStringLiteral("Problem"));
    problemLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    // Plain text keeps a quoted entry in a problem message from being read as markup.
    problemLabel->setTextFormat(Qt::PlainText);
    problemLabel->setWordWrap(true);
    layout->addWidget(problemLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button box reaches the override of accept below, so the OK button gets the same checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &LimitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LimitsDialog::reject);
    layout->addWidget(buttons);
}

QLineEdit* LimitsDialog::addField(const QString& objectName, const QString& name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    edit->setAccessibleName(name);
    // An empty limit field means no limit, and the placeholder says so.
    edit->setPlaceholderText(QStringLiteral("none"));
    return edit;
}

void LimitsDialog::setLimits(const data::Limits& temperature, const data::Limits& humidity) {
    // Stored here too, so that after Cancel the getters give back the limits the dialog was opened
    // with.
    temperature_ = temperature;
    humidity_ = humidity;
    temperatureLowEdit->setText(limitText(temperature.low));
    temperatureHighEdit->setText(limitText(temperature.high));
    humidityLowEdit->setText(limitText(humidity.low));
    humidityHighEdit->setText(limitText(humidity.high));
    temperatureMinimumEdit->setText(minimumText(temperature.minimumSeconds));
    humidityMinimumEdit->setText(minimumText(humidity.minimumSeconds));
    problemLabel->clear();
}

void LimitsDialog::accept() {
    Refusal refusal;
    // A braced initializer is evaluated left to right, so the refusal kept is the first bad entry
    // in field order: low, high, then minimum.
    const data::Limits temperature{readLimit(temperatureLowEdit, refusal),
                                   readLimit(temperatureHighEdit, refusal),
                                   readMinimum(temperatureMinimumEdit, refusal)};
    const data::Limits humidity{readLimit(humidityLowEdit, refusal),
                                readLimit(humidityHighEdit, refusal),
                                readMinimum(humidityMinimumEdit, refusal)};
    const std::tuple<const data::Limits*, data::Series, QLineEdit*> pairs[] = {
        {&temperature, data::Series::Temperature, temperatureLowEdit},
        {&humidity, data::Series::Humidity, humidityLowEdit}};
    // The order check runs only when every entry parsed, temperature before humidity, and it
    // points at the low field of the pair.
    for (const auto& [limits, series, lowEdit] : pairs) {
        if (refusal.edit == nullptr && limits->low && limits->high &&
            *limits->low > *limits->high) {
            refusal = {lowEdit, QStringLiteral("%1: the low limit is above the high limit.")
                                    .arg(seriesName(series))};
        }
    }
    if (refusal.edit != nullptr) {
        // The entry refused is the one to retype.
        problemLabel->setText(refusal.problem);
        // Focusing and selecting the refused entry lets the next keystrokes replace it.
        refusal.edit->setFocus();
        refusal.edit->selectAll();
        return;
    }
    // Only an accepted dialog reaches here, so the getters never return a refused or reversed
    // pair.
    temperature_ = temperature;
    humidity_ = humidity;
    problemLabel->clear();
    QDialog::accept();
}

}  // namespace app
