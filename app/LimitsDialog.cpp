#include "app/LimitsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace app {
namespace {

// An entry read in the user's number format: none when empty, a problem's text when
// it is not a finite number.
std::optional<double> readLimit(const QLineEdit* edit, QString& problem) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    if ((!ok || !std::isfinite(value)) && problem.isEmpty()) {
        problem =
            QStringLiteral("%1: \u201c%2\u201d is not a number.").arg(edit->accessibleName(), text);
    }
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

QString limitText(const std::optional<double>& limit) {
    return limit ? QLocale().toString(*limit, 'g', QLocale::FloatingPointShortest) : QString();
}

LimitsDialog::LimitsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LimitsDialog"));
    setWindowTitle(QStringLiteral("Limits"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    temperatureLowEdit = addField(QStringLiteral("TemperatureLowEdit"),
                                  QStringLiteral("Temperature low limit (\u00b0C)"));
    temperatureHighEdit = addField(QStringLiteral("TemperatureHighEdit"),
                                   QStringLiteral("Temperature high limit (\u00b0C)"));
    humidityLowEdit =
        addField(QStringLiteral("HumidityLowEdit"), QStringLiteral("Humidity low limit (%RH)"));
    humidityHighEdit =
        addField(QStringLiteral("HumidityHighEdit"), QStringLiteral("Humidity high limit (%RH)"));
    for (QLineEdit* edit :
         {temperatureLowEdit, temperatureHighEdit, humidityLowEdit, humidityHighEdit}) {
        form->addRow(edit->accessibleName() + QLatin1Char(':'), edit);
    }
    auto* hint = new QLabel(QStringLiteral("Leave a field empty for no limit."), this);
    layout->addWidget(hint);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("LimitsProblem"));
    problemLabel->setAccessibleName(QStringLiteral("Problem"));
    problemLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    problemLabel->setWordWrap(true);
    layout->addWidget(problemLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LimitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LimitsDialog::reject);
    layout->addWidget(buttons);
}

QLineEdit* LimitsDialog::addField(const QString& objectName, const QString& name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    edit->setAccessibleName(name);
    edit->setPlaceholderText(QStringLiteral("none"));
    return edit;
}

void LimitsDialog::setLimits(const data::Limits& temperature, const data::Limits& humidity) {
    temperature_ = temperature;
    humidity_ = humidity;
    temperatureLowEdit->setText(limitText(temperature.low));
    temperatureHighEdit->setText(limitText(temperature.high));
    humidityLowEdit->setText(limitText(humidity.low));
    humidityHighEdit->setText(limitText(humidity.high));
    problemLabel->clear();
}

void LimitsDialog::accept() {
    QString problem;
    const data::Limits temperature{readLimit(temperatureLowEdit, problem),
                                   readLimit(temperatureHighEdit, problem)};
    const data::Limits humidity{readLimit(humidityLowEdit, problem),
                                readLimit(humidityHighEdit, problem)};
    for (const auto& [limits, series] : {std::pair{&temperature, QStringLiteral("Temperature")},
                                         std::pair{&humidity, QStringLiteral("Humidity")}}) {
        if (problem.isEmpty() && limits->low && limits->high && *limits->low > *limits->high) {
            problem = QStringLiteral("%1: the low limit is above the high limit.").arg(series);
        }
    }
    if (!problem.isEmpty()) {
        problemLabel->setText(problem);
        return;
    }
    temperature_ = temperature;
    humidity_ = humidity;
    problemLabel->clear();
    QDialog::accept();
}

}  // namespace app
