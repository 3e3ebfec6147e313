#pragma once
// Our chart component. ChartWidget owns a ChartModel (plain C++: series, title, view
// settings, axis scales, zoom, layout and drawing rules) and draws it with
// ChartPainter; each line series is reached through a LineSeries handle. Setters
// store the new state and mark the chart for repainting when it changed; adding
// points never draws: the chart is painted once when the event loop next paints.
// The widget turns mouse drags into zooms and scrolls of the model: the left button
// zooms into a rectangle dragged right and down and undoes the zoom on a drag the
// other way, the right button scrolls. A right-button press and release that stay
// within the platform's drag distance are a click, which scrolls nothing and asks
// for the context menu. Zooms are animated, each frame painted at once.
// Tools beside the widget (the pointer's reading, ChartReader) attach an overlay;
// the widget only draws it over a picture of itself kept meanwhile.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ui/chart/ChartPainter.h"
#include "ui/chart/model/ChartModel.h"
#include "ui/chart/model/ChartZoom.h"

class QPrinter;

namespace chart {

class ChartOverlay;
class LineSeries;

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // A new series drawn after those added before it, reached by its object name.
    LineSeries* addSeries(const QString& objectName, std::string title, Rgb colour,
                          MarkStyle initialMarkStyle = MarkStyle::Value);

    // Replaces the lines of the chart's title.
    void setTitleLines(std::vector<std::string> lines);
    const ChartModel& model() const { return model_; }

    bool View3D() const { return model_.View3D(); }
    void setView3D(bool on);
    int MaxPointsPerPage() const { return model_.MaxPointsPerPage(); }
    // Fails with "MaxPointsPerPage must be >= 0" on a negative value.
    void setMaxPointsPerPage(int points);
    const ChartAxes& axes() const { return model_.axes(); }
    void setAxes(const ChartAxes& axes);
    // The points' times: the bottom axis counts time while they are given (one for
    // each point), points while null; a zoomed range shows the same points.
    void setPointTimes(std::shared_ptr<const PointTimes> times);
    // The texts of the time axis's labels.
    void setTimeLabel(ChartModel::TimeLabel label) { model_.setTimeLabel(std::move(label)); }

    // Where the parts of the chart lie at its current size; kept until what it
    // depends on changes.
    const ChartGeometry& chartGeometry() const;
    // How each of the four axes maps values to pixels at the current size.
    AxisMaps axisMaps() const;

    // Shrinks (above 100) or widens (below 100) every axis range by a percentage,
    // animated, and repaints at once.
    void ZoomPercent(double percent);
    // Scrolls the bottom axis, keeping its width, so that the value is at its middle.
    void centreBottomAxisOn(double value);
    // Gives the axes back the scales from before the first zoom or scroll.
    void undoZoom();
    // Zooms every axis to the given ranges, animated.
    void zoomTo(const AxisRanges& targets);
    static constexpr int ZoomAnimationFrames = 6;

    // Asks for one repaint at the next paint of the event loop, however often called.
    void markForRepaint();
    // Whether a repaint was asked for and has not been painted yet.
    bool repaintPending() const { return repaintPending_; }

    // Draws the chart as it shows on screen, for a surface of the given size.
    void renderTo(QPainter& painter, QSize size) const;
    // The same with the curves as lines, for pictures that scale.
    void renderScalable(QPainter& painter, QSize size) const;
    // The chart as the screen shows it, without the reading line: the picture the
    // widget keeps, drawn again when out of date.
    const QImage& picture();

    // Prints the chart on one page of the printer, as a job named after the chart,
    // stretched over the page's printable area less 15 percent at each side, without
    // its background. A failure aborts the job and is thrown on.
    void print(QPrinter& printer);
    // True while the chart is being drawn for the printer; it skips its screen
    // repaints meanwhile.
    bool printing() const { return printing_; }

    // The separators of the widget's locale, for values written as text.
    NumberSeparators separators() const { return style().separators; }

    // What a tool draws over the chart; none when null. The overlay lives as long
    // as the chart (a child of it, say), or null is attached before it goes.
    void attachOverlay(const ChartOverlay* overlay);

signals:
    // What the chart shows changed, or is about to change in a zoom's steps.
    void chartChanged();
    // The description assistive technology reads changed; screen readers are told
    // with the same notice.
    void descriptionChanged();
    // A right click at this place of the widget asks for the context menu.
    void menuRequested(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineSeries;
    ChartStyle style() const;
    void endDrag();
    // Whether a place is near enough to the right press for a click.
    bool isNearRightPress(QPoint at) const;
    // Drops what is worked out from the model, the size and the style.
    void forgetDerived() {
        pictureCurrent_ = false;
        geometry_.reset();
    }
    // Tells assistive technology that what the chart shows has changed.
    void announceChange();

    enum class Drag { None, ZoomRectangle, Scroll };

    ChartModel model_;
    ChartPainter painter_;
    bool repaintPending_ = false;
    bool printing_ = false;
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QPoint dragAt_;
    // While the right button is down and the pointer has stayed near where it was
    // pressed: the release is a click, and a scroll waits.
    bool rightClick_ = false;
    QPoint rightPressAt_;
    const ChartOverlay* overlay_ = nullptr;
    QImage picture_;
    bool pictureCurrent_ = false;
    mutable std::optional<ChartGeometry> geometry_;
};

}  // namespace chart
