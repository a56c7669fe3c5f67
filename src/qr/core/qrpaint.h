#pragma once
// Painting a QR element: with a transparent background it is the element's background colour
// `bcl` that is left out (not the colour of a corner pixel, which is a dark finder module when
// the quiet zone is 0), so the sheet shows through exactly where the light modules are.
#include "platform/core/controlprops.h"

#include <QImage>
#include <QPainter>

// `image` with every pixel of colour `background` made fully transparent.
QImage qrTransparentImage(const QImage& image, TColor background);

// Paints the element's picture into `r` (stretched and proportional as the picture props say).
void paintQrImage(QPainter& p, const QrImageProps& qr, const QRect& r);
