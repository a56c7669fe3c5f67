#pragma once
// Painting the sheet into a picture from plain values: the sheet's size and colour, its
// background picture and its element controls. The sheet on screen, "Вывести", printing and the
// command-line export all go through here and the shared control painters, so they match.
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
// The sheet at (0, 0) of the painter: colour, background picture when shown (stretched over the
// whole sheet, transparent colour left out), then the visible elements.
void paintSheet(QPainter& p, const SheetScene& scene);
// The sheet as a picture of its pixel size.
QImage renderSheet(const SheetScene& scene);
// Empty when a picture of `size` may be put out; otherwise the message for the user, naming the
// size and the limit (kOutputPixelBudget).
QString outputSizeProblem(const QSize& size);
// The part `source` of the sheet drawn stretched into a picture of `size` (a thumbnail). A sheet
// part above a few megapixels is first drawn at a reduced scale, so the cost follows the
// thumbnail rather than the sheet.
QImage renderSheetPreview(const SheetScene& scene, const QRect& source, const QSize& size);
