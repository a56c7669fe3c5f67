#pragma once
// Pictures the tests and benchmarks make.
//
// A camera-sized JPEG for benchmarks: coloured ramps under fine noise, so that (like a photo)
// it does not compress to almost nothing and decoding it costs what a real one does.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

inline QByteArray noisyJpeg(QSize size = QSize(4000, 3000), quint32 seed = 5) {
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qRgb((x / 7) & 255, (y / 5) & 255, rng.bounded(64) + ((x + y) & 127));
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpeg");
    writer.setQuality(90);
    writer.write(img);
    return bytes;
}

// A picture of one colour in `format` ("png", "jpeg", ...).
inline QByteArray solidPicture(QColor colour, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
