#include "platform/core/picturedecoder.h"

#include "platform/core/picturebudget.h"
#include "platform/core/pngcheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

// A reader that uses the decoder of `format` alone: no other decoder is tried when that one
// does not recognise the bytes.
struct FormatReader {
    QBuffer buffer;
    std::unique_ptr<QImageReader> reader;

    FormatReader(const QByteArray& bytes, const QByteArray& format) {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<QImageReader>(&buffer, format);
        reader->setAutoDetectImageFormat(false);
        reader->setAutoTransform(false);
        // Qt counts every picture as 32-bit pixels against this (process-wide) limit; the real
        // memory a decode takes is checked against kDecodeAllocationMegabytes before reading.
        // Set once: readers run on worker threads too.
        static std::once_flag limitSet;
        std::call_once(limitSet, [] {
            QImageReader::setAllocationLimit(int(kPictureSizeLimit * 4 / (1 << 20)));
        });
    }
};

// Whether the reader's decoder takes the bytes. Some decoders (ICO) read a picture they do not
// claim beforehand, so a header that gives a size counts too.
bool recognises(QImageReader& reader) {
    return reader.canRead() || reader.size().isValid();
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

QString damagedPicture(const QString& why) {
    return QCoreApplication::translate("TPicture", "рисунок повреждён или не читается (%1)")
        .arg(why);
}

bool isThirtyTwoBit(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

bool isJpeg(const QByteArray& format) {
    return format == "jpeg" || format == "jpg";
}

// JPEG decoders scale while decoding; 32-bit pictures may be scaled by the reader, which never
// converts them first. Other pictures are read at their own size and scaled in strips here.
bool readerMayScale(QImageReader& reader, const QByteArray& format) {
    return isJpeg(format) || isThirtyTwoBit(reader.imageFormat());
}

// libjpeg decodes at n/8 of the size, n from 1 to 8: the smallest such size covering `size`.
QSize jpegDecodedSize(const QSize& native, const QSize& size) {
    const double f =
        std::min(double(native.width()) / size.width(), double(native.height()) / size.height());
    const int n = std::clamp(int(std::ceil(8 / f)), 1, 8);
    return {(native.width() * n + 7) / 8, (native.height() * n + 7) / 8};
}

// PNG rows are scaled while they are read, except in interlaced pictures (IHDR byte 28).
bool pngInterlaced(const QByteArray& bytes) {
    return bytes.size() > 28 && bytes[28] != 0;
}

// The picture a reader allocates to decode `size` of a `native` picture.
QSize allocatedSize(const QByteArray& bytes, const QByteArray& format, bool scaledByReader,
                    const QSize& native, const QSize& size) {
    if (!scaledByReader)
        return native;
    if (isJpeg(format))
        return jpegDecodedSize(native, size);
    if (format == "png" && !pngInterlaced(bytes))
        return size;
    return native; // read whole, then scaled
}

// Memory of a picture of `size` in `format`; 32-bit pixels when the reader does not say.
qint64 bytesOf(const QSize& size, QImage::Format format) {
    const int bits =
        format == QImage::Format_Invalid ? 32 : int(QImage::toPixelFormat(format).bitsPerPixel());
    return (pixelCount(size) * bits + 7) / 8;
}

} // namespace

std::optional<QSize> readPictureSize(const QByteArray& bytes, const QByteArray& format,
                                     QString* error) {
    if (bytes.isEmpty()) {
        setError(error, QCoreApplication::translate("TPicture", "пустые данные рисунка"));
        return std::nullopt;
    }
    const auto notThatFormat = [&] {
        setError(error,
                 QCoreApplication::translate("TPicture", "данные не являются рисунком формата %1")
                     .arg(QString::fromLatin1(format).toUpper()));
        return std::nullopt;
    };
    // Qt's PNG decoder would print libpng's complaints about a foreign or damaged header.
    if (format == "png") {
        if (!hasPngSignature(bytes))
            return notThatFormat();
        if (const auto problem = pngProblem(bytes, PngCheck::Header)) {
            setError(error, damagedPicture(*problem));
            return std::nullopt;
        }
    }
    FormatReader in(bytes, format);
    if (!recognises(*in.reader))
        return notThatFormat();
    const QSize size = in.reader->size();
    if (!size.isValid() || size.isEmpty()) {
        setError(error, QCoreApplication::translate("TPicture", "размер рисунка не читается (%1)")
                            .arg(in.reader->errorString()));
        return std::nullopt;
    }
    if (pixelCount(size) > kPictureSizeLimit) {
        setError(error, QCoreApplication::translate(
                            "TPicture", "рисунок %1×%2 пикселей больше допустимого (%3 Мпикс)")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(kPictureSizeLimit / 1'000'000));
        return std::nullopt;
    }
    return size;
}

std::optional<QImage> decodePicture(const QByteArray& bytes, const QByteArray& format,
                                    const QSize& native, const QSize& size, QString* error) {
    FormatReader in(bytes, format);
    const bool scaledByReader = size != native && readerMayScale(*in.reader, format);
    const QSize allocated = allocatedSize(bytes, format, scaledByReader, native, size);
    if (bytesOf(allocated, in.reader->imageFormat()) > qint64(kDecodeAllocationMegabytes) << 20) {
        setError(error, QCoreApplication::translate(
                            "TPicture", "рисунок %1×%2 пикселей слишком велик, чтобы прочитать его "
                                        "в этом формате (предел %3 МБ)")
                            .arg(native.width())
                            .arg(native.height())
                            .arg(kDecodeAllocationMegabytes));
        return std::nullopt;
    }
    if (format == "png") {
        if (const auto problem = pngProblem(bytes, PngCheck::Whole)) {
            setError(error, damagedPicture(*problem));
            return std::nullopt;
        }
    }
    if (scaledByReader)
        in.reader->setScaledSize(size);
    QImage image;
    // A decoder that stops half-way may still hand out its picture with the rest of the
    // pixels never written: only a read that reports success counts.
    if (!in.reader->read(&image) || image.isNull()) {
        setError(error, damagedPicture(in.reader->errorString()));
        return std::nullopt;
    }
    if (image.size() != size)
        image = downscalePicture(image, size);
    return image;
}

std::optional<QByteArray> recognisePictureFormat(const QByteArray& bytes,
                                                 const QList<QByteArray>& formats) {
    for (const QByteArray& format : formats) {
        if (format == "png") { // asked by its signature: Qt's decoder would print libpng's words
            if (hasPngSignature(bytes))
                return format;
            continue;
        }
        FormatReader in(bytes, format);
        if (recognises(*in.reader))
            return format;
    }
    return std::nullopt;
}

QImage downscalePicture(const QImage& source, const QSize& size) {
    if (source.isNull() || size.isEmpty())
        return {};
    if (source.depth() == 32 || source.size().width() < size.width() ||
        source.size().height() < size.height())
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage::Format format =
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage out(size, format);
    if (out.isNull())
        return {};
    const qint64 sw = source.width(), sh = source.height(), th = size.height();
    // Output rows per strip: the source rows behind them stay near 4 megapixels as 32-bit.
    const qint64 rowsPerOut = std::max<qint64>(1, sh / th);
    const int strip = int(std::max<qint64>(1, (4'000'000 / sw) / rowsPerOut));
    for (int oy = 0; oy < th; oy += strip) {
        const int rows = int(std::min<qint64>(strip, th - oy));
        const int sy0 = int(oy * sh / th);
        const int sy1 = int(std::min(sh, ((oy + rows) * sh + th - 1) / th));
        const QImage part =
            source.copy(0, sy0, int(sw), sy1 - sy0)
                .convertToFormat(format)
                .scaled(size.width(), rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < rows; ++y)
            std::copy_n(part.constScanLine(y), part.bytesPerLine(), out.scanLine(oy + y));
    }
    return out;
}
