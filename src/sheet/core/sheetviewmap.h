#pragma once
// The work area's view of the sheet: the zoom and the mapping between sheet pixels (where the
// project keeps every element) and the pixels of the work area's client. Everything on screen
// that follows the sheet (its drawing, the frame, the rulers, the edge splitters, placement and
// hit tests) asks this mapping; the project and the outputs never see the zoom.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Zoom in percent: the choice of the "Вид" menu, the keys and the status bar's zoom box.
constexpr int kZoomMin = 25;
constexpr int kZoomMax = 800;
constexpr int kZoomDefault = 100;
constexpr int kZoomSteps[] = {25, 50, 75, 100, 150, 200, 300, 400, 600, 800};

int clampZoom(int percent);
// The next step above (below) `percent`; the largest (smallest) step stays where it is. A zoom
// between two steps goes to the nearer one in the direction asked.
int zoomStepIn(int percent);
int zoomStepOut(int percent);
// The largest whole percent, within the zoom's range, at which `sheet` plus `margin` screen
// pixels on every side fits into `available`. An empty sheet or area gives 100.
int fitZoom(const QSize& sheet, const QSize& available, int margin);

class SheetViewMap {
  public:
    SheetViewMap() = default;
    SheetViewMap(int percent, QPoint origin) : percent_(clampZoom(percent)), origin_(origin) {}

    int percent() const { return percent_; }
    double scale() const { return percent_ / 100.0; }
    // Where the sheet's top-left corner lies on screen.
    QPoint origin() const { return origin_; }

    QPointF toScreen(QPointF sheet) const;
    QPointF toSheet(QPointF screen) const;
    // A sheet rectangle on screen: its edges mapped and rounded, so that rectangles sharing an
    // edge on the sheet share it on screen. At 100 % only the origin is added.
    QRect toScreen(const QRect& sheet) const;
    // The sheet's size on screen.
    QSize toScreen(const QSize& sheet) const;
    // A length of the screen in sheet pixels, rounded: a drag of the mouse by `screen` pixels.
    int toSheetLength(int screen) const;
    QPoint toSheetLength(QPoint screen) const {
        return {toSheetLength(screen.x()), toSheetLength(screen.y())};
    }

    // The scroll position that keeps the sheet point under `pointer` (a point of the visible
    // area) in place when the view changes from `before` to this map; `scroll` is the scroll
    // position before.
    QPoint anchoredScroll(const SheetViewMap& before, QPoint scroll, QPoint pointer) const;

  private:
    int percent_ = kZoomDefault;
    QPoint origin_;
};
