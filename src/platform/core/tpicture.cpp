#include "platform/core/tpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace {

struct FormatClass {
    const char* format;
    const char* className;
};

constexpr FormatClass kFormats[] = {
    {"png", "TPortableNetworkGraphic"}, {"jpeg", "TJPEGImage"},   {"jpg", "TJPEGImage"},
    {"bmp", "TBitmap"},                 {"xpm", "TPixmap"},       {"tiff", "TTiffImage"},
    {"tif", "TTiffImage"},              {"pbm", "TPortableAnyMapGraphic"},
    {"pgm", "TPortableAnyMapGraphic"},  {"ppm", "TPortableAnyMapGraphic"},
    {"gif", "TGIFImage"},               {"ico", "TIcon"},
};

// Decoded pictures may take this much memory. Qt's own limit (128 MB) refuses a 12 000 x 9 000
// photo (432 MB as 32-bit pixels); this one still refuses headers that promise absurd sizes.
constexpr int kDecodeLimitMegabytes = 2048;

const QImage& nullImage() {
    static const QImage empty;
    return empty;
}

} // namespace

QString TPicture::classNameForFormat(const QByteArray& format) {
    const QByteArray f = format.toLower();
    for (const auto& fc : kFormats)
        if (f == fc.format)
            return QString::fromLatin1(fc.className);
    return QStringLiteral("TPortableNetworkGraphic");
}

QByteArray TPicture::formatForClassName(const QString& className) {
    for (const auto& fc : kFormats)
        if (className == QLatin1String(fc.className))
            return fc.format;
    return "png";
}

std::optional<TPicture> TPicture::fromBytes(const QByteArray& bytes, QString* error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    const QByteArray format = reader.format();
    // Decoded straight into the picture's own image: the pixels are never copied afterwards.
    QImage image;
    reader.read(&image);
    if (image.isNull()) {
        if (error)
            *error = bytes.isEmpty()
                         ? QCoreApplication::translate("TPicture", "пустые данные рисунка")
                         : QCoreApplication::translate("TPicture", "рисунок не распознан (%1)")
                               .arg(reader.errorString());
        return std::nullopt;
    }
    auto d = std::make_shared<Data>();
    d->image = std::move(image);
    d->className = classNameForFormat(format);
    d->bytes = bytes;
    TPicture p;
    p.d_ = std::move(d);
    return p;
}

std::optional<TPicture> TPicture::fromFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return fromBytes(file.readAll(), error);
}

TPicture TPicture::fromImage(const QImage& image, const QString& className) {
    TPicture p;
    if (image.isNull())
        return p;
    auto d = std::make_shared<Data>();
    d->image = image;
    d->className = className;
    p.d_ = std::move(d);
    return p;
}

const QImage& TPicture::image() const { return d_ ? d_->image : nullImage(); }

QImage TPicture::imageForOutput(const QSize& deviceSize) const {
    // The decoded pixels are the picture's full resolution for now.
    Q_UNUSED(deviceSize);
    return image();
}

QByteArray TPicture::bytes() const {
    if (!d_)
        return {};
    if (d_->bytes.isEmpty() && !d_->image.isNull()) {
        QBuffer buffer(&d_->bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, formatForClassName(d_->className));
        if (!writer.write(d_->image)) {
            // The class's own format cannot take these pixels: fall back to PNG bytes, which
            // every reader of the project files decodes whatever the class name says.
            d_->bytes.clear();
            buffer.seek(0);
            QImageWriter png(&buffer, "png");
            png.write(d_->image);
        }
    }
    return d_->bytes;
}

const QImage& TPicture::transparentImage() const {
    if (!d_)
        return nullImage();
    if (d_->transparent.isNull() && !d_->image.isNull()) {
        if (d_->image.hasAlphaChannel()) {
            d_->transparent = d_->image;
        } else {
            const QImage& src = d_->image;
            const QRgb key = src.pixel(0, src.height() - 1);
            QImage out = src.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < out.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
                for (int x = 0; x < out.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                        line[x] = 0;
            }
            d_->transparent = std::move(out);
        }
    }
    return d_->transparent;
}
