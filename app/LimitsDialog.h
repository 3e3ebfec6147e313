#pragma once
// "Limits": a low and a high limit for temperature and for humidity, each optional,
// typed in the user's number format, and for each series the shortest run beyond
// them that counts as an excursion (an alarm's delay). A wrong entry says why and
// keeps the dialog open.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "data/Excursions.h"

namespace app {

class LimitsDialog : public QDialog {
    Q_OBJECT
public:
    explicit LimitsDialog(QWidget* parent);

    void setLimits(const data::Limits& temperature, const data::Limits& humidity);
    data::Limits temperatureLimits() const { return temperature_; }
    data::Limits humidityLimits() const { return humidity_; }

    // Takes the entries when every one is a number or empty and each low limit is
    // not above its high one; otherwise says why and stays open.
    void accept() override;

    QLineEdit* temperatureLowEdit = nullptr;
    QLineEdit* temperatureHighEdit = nullptr;
    QLineEdit* humidityLowEdit = nullptr;
    QLineEdit* humidityHighEdit = nullptr;
    QLineEdit* temperatureMinimumEdit = nullptr;
    QLineEdit* humidityMinimumEdit = nullptr;
    QLabel* problemLabel = nullptr;

private:
    QLineEdit* addField(const QString& objectName, const QString& name);

    data::Limits temperature_;
    data::Limits humidity_;
};

// A limit as the user's locale writes it; empty for none.
QString limitText(const std::optional<double>& limit);

}  // namespace app
