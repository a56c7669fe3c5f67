#include "qr/core/qrsymbol.h"

#include <algorithm>

QrPicture renderQrPicture(QrEncoderLibrary& encoder, const QrFields& fields) {
    encoder.SetBackgroundColor(fields.bcl);
    encoder.SetForegroundColor(fields.fcl);
    // The bitmap the encoder's PNG would decode to, without writing and reading the PNG: this
    // runs on every keystroke, and a picture's bytes are made only when it is stored.
    QImage image = encoder.drawSymbol(
        fields.tx1.toUtf8().constData(), std::clamp(fields.tb1, kQrMarginMin, kQrMarginMax),
        std::clamp(fields.tb2, kQrModuleMin, kQrModuleMax), qrLevelIndex(fields.tb3));
    if (image.isNull())
        return {{}, qrUndrawableReason(fields)};
    return {std::move(image), {}};
}
