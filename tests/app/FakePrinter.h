#pragma once
// A printer whose print and paint engines belong to the test: the page's size is
// given, drawing goes nowhere, the end of the job can be made to fail, and an abort
// is recorded. With it the printing code's failure paths run as with a real
// printer whose spooler gives up.

#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <functional>
#include <map>

namespace testing_support {

class FakePrintEngine : public QPrintEngine {
public:
    int widthPx = 900;
    int heightPx = 700;
    bool aborted = false;

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        properties_[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override {
        const auto found = properties_.find(key);
        return found == properties_.end() ? QVariant() : found->second;
    }
    bool newPage() override { return true; }
    bool abort() override {
        aborted = true;
        return true;
    }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        switch (metric) {
            case QPaintDevice::PdmWidth:
                return widthPx;
            case QPaintDevice::PdmHeight:
                return heightPx;
            case QPaintDevice::PdmDpiX:
            case QPaintDevice::PdmDpiY:
            case QPaintDevice::PdmPhysicalDpiX:
            case QPaintDevice::PdmPhysicalDpiY:
                return 96;
            case QPaintDevice::PdmWidthMM:
                return widthPx * 254 / 960;
            case QPaintDevice::PdmHeightMM:
                return heightPx * 254 / 960;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmNumColors:
                return INT_MAX;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override {
        return aborted ? QPrinter::Aborted : QPrinter::Idle;
    }

private:
    std::map<PrintEnginePropertyKey, QVariant> properties_;
};

class FakePaintEngine : public QPaintEngine {
public:
    bool endSucceeds = true;
    int drawCalls = 0;
    std::function<void()> onFirstDraw;

    FakePaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return endSucceeds; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { drew(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        drew();
    }
    void drawPath(const QPainterPath&) override { drew(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { drew(); }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { drew(); }
    void drawTextItem(const QPointF&, const QTextItem&) override { drew(); }

private:
    void drew() {
        if (drawCalls++ == 0 && onFirstDraw) {
            onFirstDraw();
        }
    }
};

// The engines come first, so that they outlive the printer that uses them.
struct FakePrinterEngines {
    FakePrintEngine print;
    FakePaintEngine paint;
};

class FakePrinter : private FakePrinterEngines, public QPrinter {
public:
    FakePrinter() { setEngines(&print, &paint); }
    FakePrintEngine& printEngine() { return print; }
    FakePaintEngine& paintEngine_() { return paint; }
};

}  // namespace testing_support
