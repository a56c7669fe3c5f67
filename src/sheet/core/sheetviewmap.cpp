/*
 * Clamps and steps the zoom, finds the zoom that fits a sheet, and converts between sheet and
 * screen pixels. Points and rectangles are scaled and shifted by the origin, lengths only scaled.
 * A size is measured as a rectangle at the sheet's corner.
 */
#include "sheet/core/sheetviewmap.h"

#include <algorithm>
#include <cmath>
#include <iterator>

int clampZoom(int percent) {
    return std::clamp(percent, kZoomMin, kZoomMax);
}

int zoomStepIn(int percent) {
    // Relies on kZoomSteps ascending: the first larger step is the nearest.
    for (int step : kZoomSteps)
        if (step > percent)
            return step;
    return kZoomMax;
}

int zoomStepOut(int percent) {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < percent)
            return *it;
    return kZoomMin;
}

int fitZoom(const QSize& sheet, const QSize& available, int margin) {
    const int w = available.width() - 2 * margin, h = available.height() - 2 * margin;
    if (sheet.isEmpty() || w <= 0 || h <= 0)
        return kZoomDefault;
    // The tighter side decides: 630 x 891 in 800 x 600 with margin 10 gives min(123.8, 65.09), so
    // 65.
    const double fit = std::min(100.0 * w / sheet.width(), 100.0 * h / sheet.height());
    return clampZoom(int(std::floor(fit)));
}

QPointF SheetViewMap::toScreen(QPointF sheet) const {
    return QPointF(origin_) + sheet * scale();
}

QPointF SheetViewMap::toSheet(QPointF screen) const {
    return (screen - QPointF(origin_)) / scale();
}

QRect SheetViewMap::toScreen(const QRect& sheet) const {
    const double s = scale();
    const int left = int(std::lround(sheet.x() * s)), top = int(std::lround(sheet.y() * s));
    // Rounding edges lets equal widths differ: at 150 % a width of 1 becomes 2 at x = 0 but 1 at x
    // = 1.
    const int right = int(std::lround((double(sheet.x()) + sheet.width()) * s));
    const int bottom = int(std::lround((double(sheet.y()) + sheet.height()) * s));
    return QRect(origin_.x() + left, origin_.y() + top, right - left, bottom - top);
}

QSize SheetViewMap::toScreen(const QSize& sheet) const {
    return toScreen(QRect(QPoint(0, 0), sheet)).size();
}

int SheetViewMap::toSheetLength(int screen) const {
    return int(std::lround(screen / scale()));
}

QPoint SheetViewMap::anchoredScroll(const SheetViewMap& before, QPoint scroll,
                                    QPoint pointer) const {
    // From 100 to 200 %, origin 0, scroll 100 and pointer 50: sheet point 150 moves to 300, so the
    // scroll becomes 250.
    const QPointF sheetPoint = before.toSheet(QPointF(scroll + pointer));
    const QPointF now = toScreen(sheetPoint) - QPointF(pointer);
    return QPoint(int(std::lround(now.x())), int(std::lround(now.y())));
}
