#include "platform/core/jpegstandins.h"

#include <QtEndian>
#include <cstring>

namespace {

// A stand-in's pixels: these bytes, then the JPEG's number in the collector and its byte count,
// as 8-bit RGB, so that no picture of the project is taken for one by chance.
constexpr char kMagic[] = "QLR jpeg stand-in 7e21c9"; // 24 bytes
constexpr int kMagicBytes = 24;
constexpr int kStandInBytes = kMagicBytes + 4 + 8;
static_assert(sizeof(kMagic) == kMagicBytes + 1 && kStandInBytes % 3 == 0);

QByteArray standInPixels(quint32 index, quint64 byteCount) {
    QByteArray rgb(kMagic, kMagicBytes);
    char number[12];
    qToBigEndian(index, number);
    qToBigEndian(byteCount, number + 4);
    rgb.append(number, sizeof number);
    return rgb;
}

QImage standInImage(const QByteArray& rgb) {
    QImage image(JpegStandIns::standInSize(), QImage::Format_RGB32);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int x = 0; x < image.width(); ++x)
        line[x] = qRgb(uchar(rgb[3 * x]), uchar(rgb[3 * x + 1]), uchar(rgb[3 * x + 2]));
    return image;
}

} // namespace

QSize JpegStandIns::standInSize() {
    return {kStandInBytes / 3, 1};
}

bool JpegStandIns::passesThrough(const TPicture& picture) {
    return !picture.isEmpty() && picture.className() == QLatin1String("TJPEGImage") &&
           readJpegHeader(picture.bytes()).has_value();
}

QImage JpegStandIns::standInFor(const TPicture& picture, bool transparent) {
    const QByteArray bytes = picture.bytes();
    for (const Entry& e : jpegs_) {
        const QByteArray& known = e.jpeg.bytes;
        // Copies of one picture share their bytes; other pictures may hold the same file.
        if (e.jpeg.transparent == transparent && known.size() == bytes.size() &&
            (known.constData() == bytes.constData() || known == bytes))
            return e.standIn;
    }
    const std::optional<JpegHeader> header = readJpegHeader(bytes);
    if (!header)
        return {};
    const QImage standIn =
        standInImage(standInPixels(quint32(jpegs_.size()), quint64(bytes.size())));
    // Only a transparent one keeps its picture (for its mask): the others hold no pixels.
    jpegs_.push_back({{bytes, *header, transparent, transparent ? picture : TPicture()}, standIn});
    return standIn;
}

const JpegStandIns::Jpeg* JpegStandIns::jpegOf(QSize size, const QByteArray& rgb) const {
    if (size != standInSize() || rgb.size() != kStandInBytes ||
        std::memcmp(rgb.constData(), kMagic, kMagicBytes) != 0)
        return nullptr;
    const auto index = qFromBigEndian<quint32>(rgb.constData() + kMagicBytes);
    const auto byteCount = qFromBigEndian<quint64>(rgb.constData() + kMagicBytes + 4);
    if (index >= jpegs_.size() || quint64(jpegs_[index].jpeg.bytes.size()) != byteCount)
        return nullptr;
    return &jpegs_[index].jpeg;
}

JpegStandIns* jpegStandInsOf(const QPainter& p) {
    return dynamic_cast<JpegStandIns*>(p.device());
}
