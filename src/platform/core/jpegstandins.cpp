#include "platform/core/jpegstandins.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cerrno>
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
    ++draws_;
    // The pictures drawn lately: copies of one picture share their bytes.
    for (Entry& e : jpegs_)
        if (e.jpeg.transparent == transparent && e.recent.size() == bytes.size() &&
            e.recent.constData() == bytes.constData() && !bytes.isEmpty())
            return use(e, bytes);
    // Another picture of the same file.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    for (Entry& e : jpegs_)
        if (e.jpeg.transparent == transparent && e.jpeg.size == bytes.size() &&
            e.jpeg.digest == digest)
            return use(e, bytes);
    const std::optional<JpegHeader> header = readJpegHeader(bytes);
    if (!header)
        return {};
    Entry e;
    e.jpeg.header = *header;
    e.jpeg.size = bytes.size();
    e.jpeg.transparent = transparent;
    e.jpeg.digest = digest;
    if (transparent) // only it needs its pixels again, for its mask
        e.jpeg.picture = picture;
    if (!keep(e.jpeg, bytes))
        return {}; // drawn as pixels instead
    e.standIn = standInImage(standInPixels(quint32(jpegs_.size()), quint64(bytes.size())));
    jpegs_.push_back(std::move(e));
    return use(jpegs_.back(), bytes);
}

// Marks `entry` drawn now; the bytes of JPEGs not drawn for a while are let go (a merge's row
// pictures), those drawn on every card stay at hand.
QImage JpegStandIns::use(Entry& entry, const QByteArray& bytes) {
    constexpr quint64 kRecentDraws = 16;
    entry.recent = bytes;
    entry.lastUse = draws_;
    for (Entry& e : jpegs_)
        if (e.lastUse + kRecentDraws < draws_)
            e.recent.clear();
    return entry.standIn;
}

bool JpegStandIns::keep(Jpeg& jpeg, const QByteArray& bytes) {
    if (!spill_) {
        jpeg.bytes = bytes;
        return true;
    }
    const qint64 at = spill_->size();
    if (!spill_->seek(at) || spill_->write(bytes) != bytes.size())
        return false;
    jpeg.keptAt = at;
    return true;
}

QByteArray JpegStandIns::bytesOf(const Jpeg& jpeg) const {
    if (jpeg.keptAt < 0)
        return jpeg.bytes;
    QByteArray bytes;
    if (spill_ && spill_->seek(jpeg.keptAt))
        bytes = spill_->read(jpeg.size);
    if (bytes.size() != jpeg.size) {
        readError_ = spill_ && !spill_->errorString().isEmpty() ? spill_->errorString()
                                                                : qt_error_string(EIO);
        return {};
    }
    return bytes;
}

const JpegStandIns::Jpeg* JpegStandIns::jpegOf(QSize size, const QByteArray& rgb) const {
    if (size != standInSize() || rgb.size() != kStandInBytes ||
        std::memcmp(rgb.constData(), kMagic, kMagicBytes) != 0)
        return nullptr;
    const auto index = qFromBigEndian<quint32>(rgb.constData() + kMagicBytes);
    const auto byteCount = qFromBigEndian<quint64>(rgb.constData() + kMagicBytes + 4);
    if (index >= jpegs_.size() || quint64(jpegs_[index].jpeg.size) != byteCount)
        return nullptr;
    return &jpegs_[index].jpeg;
}

JpegStandIns* jpegStandInsOf(const QPainter& p) {
    return dynamic_cast<JpegStandIns*>(p.device());
}
