// Creating Form1's components with their designed places, sizes and settings.
#include <QFontDatabase>
#include <QImage>
#include <QPrinter>

#include "app/MainWindow.h"
#include "ui/controls/Glyph.h"

namespace app {
namespace {

constexpr int ClientWidth = 579;
constexpr int ClientHeight = 405;
constexpr int PanelHeight = 101;

// The face the window was designed with where it exists, else one of its metrics.
QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

// The summary labels ask for a fixed-pitch face, so that "Start: " and "End  : "
// line up.
QFont fixedPitchFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                      QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    font.setFixedPitch(true);
    return font;
}

QPixmap glyph(const char* resource) {
    return controls::normalGlyph(QImage(QString::fromLatin1(resource)));
}

template <typename Widget>
Widget* placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

controls::AutoSizeLabel* summaryLabel(QWidget* panel, const char* name, const char* caption,
                                      int left, int top) {
    auto* label = new controls::AutoSizeLabel(QString(), panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(fixedPitchFont());
    label->move(left, top);
    label->setCaption(QString::fromLatin1(caption));
    return label;
}

}  // namespace

// NOLINTNEXTLINE(readability-function-size): declarative layout, one component after another
void TForm1::createComponents() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Prikaz grafika iz DTS fajlova - ver:1.4 - 09.04.2004."));
    setFont(windowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(ClientWidth, ClientHeight);
    move(191, 110);

    chart = new chart::ChartWidget(this);
    chart->setObjectName(QStringLiteral("Chart1"));
    temperatureSeries =
        chart->addSeries(QStringLiteral("Series1"), "Temperatura (\u00b0C)", TemperatureRed);
    // Until "Points" first sets it, the humidity marks would show the point labels.
    humiditySeries = chart->addSeries(QStringLiteral("Series2"), "Vlaznost (%RH)", HumidityGreen,
                                      chart::MarkStyle::Label);
    chartReader = new chart::ChartReader(chart);

    panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);

    // Created in this order, so that the gauge lies over countLabel.
    countLabel = summaryLabel(panel, "Label1", "Ukupno zapisa", 112, 20);
    startLabel = summaryLabel(panel, "Label2", "Start", 112, 36);
    endLabel = summaryLabel(panel, "Label3", "End", 112, 52);
    logo = placed(new controls::TransparentImage(QImage(QStringLiteral(":/logo.png")), panel),
                  "Image1", 385, 48, 185, 44);
    gauge = placed(new controls::Gauge(panel), "Gauge1", 112, 8, 201, 25);
    gauge->setProgress(20);
    gauge->hide();
    zoomInButton = placed(
        new controls::SpeedButton(QStringLiteral("Zoom"), glyph(":/glyph-zoom-in.png"), panel),
        "SpeedButton2", 304, 75, 65, 20);
    zoomOutButton = placed(
        new controls::SpeedButton(QStringLiteral("Zoom-"), glyph(":/glyph-zoom-out.png"), panel),
        "SpeedButton1", 160, 75, 65, 20);
    undoZoomButton = placed(new controls::SpeedButton(QStringLiteral("Normal"), QPixmap(), panel),
                            "SpeedButton3", 232, 75, 65, 20);
    view3DBox =
        placed(new QCheckBox(QStringLiteral("3D prikaz"), panel), "CheckBox1", 448, 8, 65, 17);
    marksBox = placed(new QCheckBox(QStringLiteral("Points"), panel), "CheckBox2", 520, 8, 49, 17);
    loadButton =
        placed(new controls::BitmapButton(QStringLiteral("Load"), glyph(":/glyph-load.png"), panel),
               "BitBtn1", 16, 8, 81, 25);
    printButton = placed(
        new controls::BitmapButton(QStringLiteral("Print"), glyph(":/glyph-print.png"), panel),
        "BitBtn2", 16, 40, 81, 25);
    groupSelector = placed(new controls::PickListEdit(panel), "ComboBox1", 320, 8, 121, 21);
    groupSelector->setText(QStringLiteral("Prikazi sve zapise"));
    // Names for assistive technology where a control shows no caption of its own.
    groupSelector->setAccessibleNames(QStringLiteral("Grupa"));
    gauge->setAccessibleName(QStringLiteral("Napredak"));
    logo->setAccessibleName(QStringLiteral("Logo"));

    openDialog = new controls::OpenFileDialog(this);
    openDialog->setObjectName(QStringLiteral("OpenDialog1"));
    openDialog->Title = QStringLiteral("Ucitavanje datoteke");
    openDialog->Filter = QStringLiteral("Data fajlovi (*.dts)|*.dts|All files|*.*");
    openDialog->DefaultExt = QStringLiteral("*.dts");
    printerSetupDialog = new controls::PrinterSetupDialog(this);
    // Names the job before the first print too, so that Qt's print-to-file printer
    // suggests a file named after the chart.
    printerSetupDialog->printer().setDocName(QStringLiteral("Chart1"));
    printerSetupDialog->setObjectName(QStringLiteral("PrinterSetupDialog1"));

    for (QWidget* unfocusable : {static_cast<QWidget*>(chart), static_cast<QWidget*>(panel)}) {
        unfocusable->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(loadButton, view3DBox);
    setTabOrder(view3DBox, marksBox);
    setTabOrder(marksBox, printButton);
    setTabOrder(printButton, groupSelector);
    loadButton->setFocus();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // The panel keeps its height along the bottom edge; the chart takes the rest.
    panel->setGeometry(0, height() - PanelHeight, width(), PanelHeight);
    chart->setGeometry(0, 0, width(), std::max(0, height() - PanelHeight));
    QWidget::resizeEvent(event);
}

}  // namespace app
