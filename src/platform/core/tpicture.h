#pragma once
// The picture holder of picture elements, QR symbols and the sheet background. It keeps the
// encoded bytes exactly as they were loaded together with the class name that the project files
// use for their format, so saving a project copies a loaded JPEG instead of re-encoding it. New
// pixels (a rendered symbol, a pasted picture) are encoded once, when the bytes are first asked for.
// Copies share their data.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class TPicture {
public:
    TPicture() = default;

    // Decodes `bytes` (format sniffed from the content). On failure returns nothing and puts a
    // reason into `error`.
    static std::optional<TPicture> fromBytes(const QByteArray& bytes, QString* error = nullptr);
    static std::optional<TPicture> fromFile(const QString& path, QString* error = nullptr);
    // Pixels without bytes yet; `className` decides the encoding (TBitmap, TJPEGImage, else PNG).
    static TPicture fromImage(const QImage& image,
                              const QString& className = QStringLiteral("TPortableNetworkGraphic"));

    bool isEmpty() const { return !d_ || d_->image.isNull(); }
    const QImage& image() const;
    QString className() const { return d_ ? d_->className : QString(); }
    // Encoded bytes: as loaded, or encoded once from the pixels.
    QByteArray bytes() const;
    int width() const { return image().width(); }
    int height() const { return image().height(); }
    // The picture for an output that draws it `deviceSize` device pixels large (a printer, a PDF,
    // a high-resolution picture file): decoded from the original bytes at no more than the
    // picture's own resolution. The result is not kept; the caller frees it when drawn.
    QImage imageForOutput(const QSize& deviceSize) const;
    // The picture with its transparent colour left out: pictures with an alpha channel keep
    // their alpha, others make the colour of their bottom-left pixel transparent. Cached.
    const QImage& transparentImage() const;

    // Class name the project files use for a Qt image format ("png" -> TPortableNetworkGraphic).
    static QString classNameForFormat(const QByteArray& format);
    static QByteArray formatForClassName(const QString& className);

private:
    struct Data {
        QImage image;
        QString className;
        mutable QByteArray bytes;
        mutable QImage transparent;
    };
    std::shared_ptr<const Data> d_;
};
