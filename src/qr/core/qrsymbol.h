#pragma once
// Drawing a QR element's symbol from its stored fields: the render from payload to picture.
#include "platform/core/controlprops.h"
#include "qr/core/qrencoder.h"
#include "qr/core/qrparameters.h"

#include <QImage>
#include <QString>

struct QrPicture {
    QImage image;  // the symbol; null when nothing could be drawn
    QString error; // why nothing was drawn
};

// Sets the element's colours in `encoder` and draws tx1 with the element's (clamped)
// parameters: the 1-bit picture that decoding the encoder's PNG of the same call would give.
// An empty or too long payload gives no image and a reason.
QrPicture renderQrPicture(QrEncoderLibrary& encoder, const QrFields& fields);
