#include "qr/core/qrpaint.h"

#include "platform/core/painters.h"

QImage qrTransparentImage(const QImage& image, TColor background) {
    const QRgb key = rgbColor(background).rgb() & RGB_MASK;
    if (!image.colorTable().isEmpty()) {
        // Indexed pictures (the rendered symbols): only the colour table changes.
        QImage out = image;
        QList<QRgb> table = out.colorTable();
        for (QRgb& entry : table)
            if ((entry & RGB_MASK) == key)
                entry = qRgba(0, 0, 0, 0);
        out.setColorTable(table);
        return out;
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return out;
}

void paintQrImage(QPainter& p, const QrImageProps& qr, const QRect& r) {
    if (!qr.Image.Transparent || qr.Image.Picture.isEmpty()) {
        paintImage(p, qr.Image, r);
        return;
    }
    ImageProps keyed = qr.Image;
    keyed.Transparent = false;
    keyed.Picture = TPicture::fromImage(qrTransparentImage(qr.Image.Picture.image(), qr.Qr.bcl));
    paintImage(p, keyed, r);
}
