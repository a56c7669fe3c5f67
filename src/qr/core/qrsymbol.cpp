#include "qr/core/qrsymbol.h"

#include <QBuffer>
#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr const char* kQualityNames[] = {
    QT_TRANSLATE_NOOP("QrSymbol", "(низкое)"), QT_TRANSLATE_NOOP("QrSymbol", "(среднее)"),
    QT_TRANSLATE_NOOP("QrSymbol", "(стандарт)"), QT_TRANSLATE_NOOP("QrSymbol", "(высокое)")};
// 8-bit mode capacity of the largest symbol (version 40) at L, M, Q, H.
constexpr int kCapacity[] = {2953, 2331, 1663, 1273};

// The PNG reader leaves the unused bits at the end of each 1-bit row as they were in memory;
// clear them so that the same symbol always gives the same bitmap bytes.
void clearRowPadding(QImage& image) {
    if (image.depth() != 1)
        return;
    const int usedBits = image.width();
    const int fullBytes = usedBits / 8;
    const int restBits = usedBits % 8;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        int first = fullBytes;
        if (restBits) {
            const uchar mask = image.format() == QImage::Format_Mono
                                   ? uchar(0xFF << (8 - restBits))
                                   : uchar(0xFF >> (8 - restBits));
            line[first++] &= mask;
        }
        std::fill(line + first, line + image.bytesPerLine(), uchar(0));
    }
}

} // namespace

QString qrUndrawableReason(const QrFields& fields) {
    const int level = qrLevelIndex(fields.tb3);
    const qsizetype bytes = fields.tx1.toUtf8().size();
    if (bytes == 0)
        return QCoreApplication::translate("QrSymbol", "QR код не нарисован: нет данных");
    if (bytes > kCapacity[level])
        return QCoreApplication::translate("QrSymbol",
                                           "QR код не нарисован: %1 байт данных, при качестве %2 "
                                           "помещается не более %3")
            .arg(bytes)
            .arg(qrQualityName(fields.tb3))
            .arg(kCapacity[level]);
    return QCoreApplication::translate("QrSymbol",
                                       "QR код не нарисован: кодировщик не смог построить символ");
}

int qrLevelIndex(int tb3) {
    return std::clamp(tb3, kQrQualityMin, kQrQualityMax) - 1;
}

QString qrQualityName(int tb3) {
    return QCoreApplication::translate("QrSymbol", kQualityNames[qrLevelIndex(tb3)]);
}

int qrCapacityBytes(int levelIndex) {
    return kCapacity[std::clamp(levelIndex, 0, 3)];
}

QrPicture renderQrPicture(QrEncoderLibrary& encoder, const QrFields& fields) {
    const int level = qrLevelIndex(fields.tb3);
    encoder.SetBackgroundColor(fields.bcl);
    encoder.SetForegroundColor(fields.fcl);
    QByteArray png;
    QBuffer stream(&png);
    stream.open(QIODevice::WriteOnly);
    if (!QrEncodeToStream(encoder, stream, fields.tx1,
                          std::clamp(fields.tb1, kQrMarginMin, kQrMarginMax),
                          std::clamp(fields.tb2, kQrModuleMin, kQrModuleMax), level))
        return {{}, qrUndrawableReason(fields)};
    QImage image;
    if (!image.loadFromData(png, "PNG"))
        return {{},
                QCoreApplication::translate(
                    "QrSymbol", "QR код не нарисован: рисунок кодировщика не читается")};
    clearRowPadding(image);
    return {image, {}};
}
