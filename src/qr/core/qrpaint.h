#pragma once
// Painting a QR element: with a transparent background it is the element's background colour
// `bcl` that is left out (not the colour of a corner pixel, which is a dark finder module when
// the quiet zone is 0), so the sheet shows through exactly where the light modules are.
//
// On the sheet's own pixels the element's picture is drawn as the editor shows it. At any other
// scale the symbol is drawn as modules, each a filled square whose edges lie on whole device
// pixels, so all modules are the same size within one device pixel and have no blended edges.
// In a PDF or SVG document every module is the same whole number of the document's units.
#include "platform/core/controlprops.h"

#include <QImage>
#include <QPainter>
#include <optional>

// `image` with every pixel of colour `background` made fully transparent.
QImage qrTransparentImage(const QImage& image, TColor background);

// The element's symbol with one pixel per module, quiet zone included: encoded again from its
// payload, level, quiet zone and colours when that gives exactly the stored picture; else (a
// foreign file, a picture that does not match its fields) the stored picture's own pixels.
QImage qrCells(const QrImageProps& qr);

// Draws `cells` stretched over `target` (painter coordinates), each cell a rectangle whose
// edges are rounded to whole device pixels (in a document: all cells one whole number of units,
// centred on `target`); cells of colour `leaveOut` are not drawn.
void paintCellsSnapped(QPainter& p, const QImage& cells, const QRectF& target,
                       std::optional<QRgb> leaveOut);

// Paints the element's picture into `r` (stretched and proportional as the picture props say).
void paintQrImage(QPainter& p, const QrImageProps& qr, const QRect& r);
