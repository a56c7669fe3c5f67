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
    QString Title; // the project's name, the title of the documents drawn from it
    // Each element clipped to its bounds, as the work area shows it (a glyph's edge that reaches
    // past its text's bounds is cut there); the outputs draw elements unclipped.
    bool ClipToBounds = false;
};

// One element control at its bounds (nothing for a hidden one).
void paintControl(QPainter& p, const ControlRecord& control);
// The sheet at (0, 0) of the painter, in its coordinates: colour, background picture when shown
// (stretched over the whole sheet, transparent colour left out), then the visible elements.
// With `bleed` (sheet pixels) the artwork runs on past every edge: the colour and the background
// cover the sheet grown by it, and shapes and pictures that touch or cross an edge are drawn on
// through it; everything else keeps its place.
void paintSheet(QPainter& p, const SheetScene& scene, double bleed = 0);
// The sheet drawn into `target`, a rectangle in the painter's coordinates (device pixels of an
// untransformed painter), scaled in each direction to fill it and clipped to it. A target of the
// sheet's own size at a whole-pixel position draws exactly the sheet picture's pixels; any other
// scale draws text, figures, pictures and QR modules for the device's own resolution. Pictures
// are drawn losslessly: a PDF stores their pixels, or a JPEG's own bytes (jpegstandins.h), never
// a second JPEG. With `bleed` (sheet pixels) the drawing runs that far past `target` on every
// side, at the same scale.
void drawSheet(QPainter& p, const SheetScene& scene, const QRectF& target, double bleed = 0);
// Device pixels per sheet pixel of the sheet drawn into `target` (the larger of its two scales).
double drawnScale(const SheetScene& scene, const QRectF& target);
// The scene with its pictures decoded once for drawings at `scale` device pixels per sheet
// pixel or less, into a document when `document`: drawing it many times over (the symbols of a
// scan check, the copies of an imposed page) then decodes no picture again, and a document
// stores each picture once. Pictures are taken back to front, the background first, while
// together they stay within kPicturePixelBudget; the others are decoded by each drawing. Drawn
// on the sheet's own pixels or smaller (a raster `scale` up to 1), pictures need no other
// pixels than they have, and the scene is returned as it is. With `keepsJpegs` (a document that
// carries JPEGs as their bytes, jpegstandins.h) the pictures it takes as they are stay undecoded.
// The size a picture of `native` size is decoded at for being drawn `drawn` sheet pixels large at
// `scale` (into a document when `document`): what the drawing then takes without decoding again.
QSize pictureOutputFor(const QSize& native, const QSizeF& drawn, double scale, bool document);
SheetScene withPicturesDecodedFor(const SheetScene& scene, double scale, bool document,
                                  bool keepsJpegs = false);
// Whether the device `p` paints on keeps JPEG pictures as their bytes.
bool keepsJpegs(const QPainter& p);
// The sheet as a picture, `scale` picture pixels per sheet pixel (1: its own 30 pixels per
// centimetre, about 76.2 dpi): the sheet's size times `scale`, rounded; the picture's dots per
// metre say its true resolution. Null for a sheet without area or above the output budget
// (outputSizeProblem).
QImage renderSheet(const SheetScene& scene, double scale = 1.0);
// The size of that picture: the sheet's size times `scale`, rounded.
QSize renderedSheetSize(const SheetScene& scene, double scale = 1.0);
// Empty when a picture of `size` may be put out; otherwise the message for the user, naming the
// size and the limit (kOutputPixelBudget).
QString outputSizeProblem(const QSize& size);
// The part `source` of the sheet drawn stretched into a picture of `size` (a thumbnail). A sheet
// part above a few megapixels is first drawn at a reduced scale, so the cost follows the
// thumbnail rather than the sheet.
QImage renderSheetPreview(const SheetScene& scene, const QRect& source, const QSize& size);
