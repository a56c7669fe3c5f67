#pragma once
// The picture holder of picture elements, QR symbols and the sheet background. It keeps the
// encoded bytes exactly as they were loaded together with the class name that the project files
// use for their format, so saving a project copies a loaded JPEG instead of re-encoding it. New
// pixels (a rendered symbol, a pasted picture) are encoded once, when the bytes are first asked
// for.
//
// A loaded picture keeps two sizes apart: its own (native) size, which layout uses, and the
// decoded pixels, which are only as large as the picture is shown (and within the picture
// budget, picturebudget.h). Outputs that need more detail decode again from the bytes.
// Copies share their data and may be used from several threads at once.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class TPicture {
  public:
    TPicture() = default;

    // Stored bytes of a project file in the format `className` declares, decoded by that
    // format's decoder only. Nothing is decoded yet: the header is checked and the native size
    // read; decodedFor() makes the pixels. On failure returns nothing and says why in `error`.
    static std::optional<TPicture> fromStored(const QByteArray& bytes, const QString& className,
                                              QString* error = nullptr);
    // Bytes from outside (a picture file the user chose): the format is recognised from the
    // content among the formats the project files know, and the class name set to match. The
    // pixels are decoded at `shown` (invalid: the native size) within `budget` pixels.
    static std::optional<TPicture> fromBytes(const QByteArray& bytes, QString* error = nullptr);
    static std::optional<TPicture> fromBytes(const QByteArray& bytes, const QSize& shown,
                                             qint64 budget, QString* error);
    // The same, with nothing decoded yet (as fromStored): the size is known, decodedFor() then
    // decodes the pixels at the size they are needed.
    static std::optional<TPicture> fromOutsideBytes(const QByteArray& bytes, QString* error);
    static std::optional<TPicture> fromFile(const QString& path, QString* error = nullptr);
    static std::optional<TPicture> fromFile(const QString& path, const QSize& shown, qint64 budget,
                                            QString* error);
    // Pixels without bytes yet; `className` decides the encoding (TBitmap, TJPEGImage, else PNG).
    static TPicture fromImage(const QImage& image,
                              const QString& className = QStringLiteral("TPortableNetworkGraphic"));

    bool isEmpty() const { return !d_ || d_->native.isEmpty(); }
    // The decoded pixels: at most the native size, smaller when the picture is shown smaller.
    const QImage& image() const;
    QString className() const { return source().second; }
    // Encoded bytes: as loaded, or encoded once from the pixels.
    QByteArray bytes() const;
    // The picture's own size in pixels, whatever size its pixels are decoded at.
    QSize size() const { return d_ ? d_->native : QSize(); }
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    qint64 decodedPixels() const;

    // The same picture with its pixels decoded from the bytes for showing it `shown` large, at
    // most `budget` pixels. Fails when the bytes do not decode. While a picture decoded from the
    // same bytes for the same size is still in use anywhere (the project, the element clipboard),
    // its pixels are shared instead: undo, redo and reopening do not decode a photo again.
    std::optional<TPicture> decodedFor(const QSize& shown, qint64 budget,
                                       QString* error = nullptr) const;
    // Whether showing the picture `shown` large would show more detail after decoding again:
    // it is shown larger than it was decoded for, and its bytes hold more pixels than decoded.
    bool needsDecodeFor(const QSize& shown) const;

    // The picture for an output that draws it `deviceSize` device pixels large (a printer, a PDF,
    // a high-resolution picture file, the clipboard): decoded from the original bytes at no more
    // than the picture's own resolution and within the output pixel budget. The result is not
    // kept; the caller frees it when drawn.
    QImage imageForOutput(const QSize& deviceSize) const;
    // The picture with its transparent colour left out: pictures with an alpha channel keep
    // their alpha, others make the colour of their bottom-left pixel transparent. Cached.
    const QImage& transparentImage() const;

    // Class name the project files use for a Qt image format ("png" -> TPortableNetworkGraphic).
    static QString classNameForFormat(const QByteArray& format);
    // The Qt image format of a class name; empty for a class the project files do not know.
    static QByteArray formatForClassName(const QString& className);
    // The Qt image formats of the classes the project files know, with their other names (jpg,
    // tif, pgm, ppm): what picture files may hold.
    static QList<QByteArray> knownFormats();

  private:
    // Copies share one Data, and copies are read from worker threads (the scan check draws the
    // sheet on several), so the parts filled on first use are written only under `lazy`.
    struct Data {
        QSize native;
        QImage image;
        QSize shownFor; // the size `image` was decoded for (budget may have made it smaller)
        mutable std::mutex lazy;
        mutable QString className;  // under `lazy`: encoding may change it to PNG
        mutable QByteArray bytes;   // under `lazy`: encoded from `image` on first use
        mutable QImage transparent; // under `lazy`: set once, never changed after
    };
    // The bytes and class name as they are now, read under the lock.
    std::pair<QByteArray, QString> source() const;
    // The pictures decoded from bytes that are still in use, found by their bytes.
    class LiveDecodes;
    std::shared_ptr<const Data> d_;
};

// `image` with the colour of its bottom-left pixel made transparent, unless it has an alpha
// channel of its own.
QImage withTransparentColour(const QImage& image);
