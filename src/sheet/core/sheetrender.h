#pragma once
// Drawing the sheet from plain values: the sheet's size and colour, its background picture and
// its element controls. "Вывести", printing, PDF, SVG, high-resolution pictures and the
// command-line export all draw the scene through drawSheet and the shared control painters, so
// they match each other and the sheet on screen.
#include "platform/core/controlprops.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <vector>

struct SheetScene {
    QSize Size;
    TColor Color = clWhite;
    TPicture Background;
    bool BackgroundShown = false;
    std::vector<ControlRecord> Elements; // stacking order, back to front
};

// One element control at its bounds (nothing for a hidden one).
void paintControl(QPainter& p, const ControlRecord& control);
// The sheet at (0, 0) of the painter, in its coordinates: colour, background picture when shown
// (stretched over the whole sheet, transparent colour left out), then the visible elements.
void paintSheet(QPainter& p, const SheetScene& scene);
// The sheet drawn into `target`, a rectangle in the painter's coordinates (device pixels of an
// untransformed painter), scaled in each direction to fill it and clipped to it. A target of the
// sheet's own size at a whole-pixel position draws exactly the sheet picture's pixels; any other
// scale draws text, figures, pictures and QR modules for the device's own resolution. Pictures
// are drawn losslessly (a PDF stores their pixels, not a second JPEG).
void drawSheet(QPainter& p, const SheetScene& scene, const QRectF& target);
// The sheet as a picture, `scale` picture pixels per sheet pixel (1: its own 30 pixels per
// centimetre, about 76.2 dpi): the sheet's size times `scale`, rounded; the picture's dots per
// metre say its true resolution. Null for a sheet without area.
QImage renderSheet(const SheetScene& scene, double scale = 1.0);
