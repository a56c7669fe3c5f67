/*
 * Holds a picture as encoded bytes with a class name and, once needed, as decoded pixels. A loaded
 * picture starts with only its size read; decodedFor() then builds the pixels in a new Data or
 * shares one that LiveDecodes finds still in use. A picture made from pixels goes the other way
 * and is encoded by the first bytes() call. The native size and the pixels are fixed once a Data
 * is shared and are read without a lock, while bytes, class name and transparent copy may be
 * filled in later through any copy, so they are then touched only under `lazy`.
 */
#include "platform/core/tpicture.h"

#include "platform/core/picturebudget.h"
#include "platform/core/picturedecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <unordered_map>

namespace {

// Lookups take the first matching row, so row order matters: TJPEGImage gives "jpeg" and
// TPortableAnyMapGraphic gives "pbm", whichever alias led to the class. Formats stay in lower case
// here, because classNameForFormat() lowers only its argument.
struct FormatClass {
    const char* format;
    const char* className;
};

// The picture classes of the project files. A stored picture is decoded only by the decoder of
// the format its class names; content is recognised only among these formats.
constexpr FormatClass kFormats[] = {
    {"png", "TPortableNetworkGraphic"},
    {"jpeg", "TJPEGImage"},
    {"jpg", "TJPEGImage"},
    {"bmp", "TBitmap"},
    {"xpm", "TPixmap"},
    {"tiff", "TTiffImage"},
    {"tif", "TTiffImage"},
    {"pbm", "TPortableAnyMapGraphic"},
    {"pgm", "TPortableAnyMapGraphic"},
    {"ppm", "TPortableAnyMapGraphic"},
    {"gif", "TGIFImage"},
    {"ico", "TIcon"},
};

// image() and transparentImage() return references, so a picture without data needs an object that
// outlives the call.
const QImage& nullImage() {
    static const QImage empty;
    return empty;
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

} // namespace

QString TPicture::classNameForFormat(const QByteArray& format) {
    const QByteArray f = format.toLower();
    for (const auto& fc : kFormats)
        if (f == fc.format)
            return QString::fromLatin1(fc.className);
    return QStringLiteral("TPortableNetworkGraphic");
}

// The match is case-sensitive. An empty result makes fromStored() refuse the class and bytes()
// encode as PNG.
QByteArray TPicture::formatForClassName(const QString& className) {
    for (const auto& fc : kFormats)
        if (className == QLatin1String(fc.className))
            return fc.format;
    return {};
}

QList<QByteArray> TPicture::knownFormats() {
    QList<QByteArray> formats;
    for (const auto& fc : kFormats)
        formats << fc.format;
    return formats;
}

std::optional<TPicture> TPicture::fromStored(const QByteArray& bytes, const QString& className,
                                             QString* error) {
    const QByteArray format = formatForClassName(className);
    if (format.isEmpty()) {
        setError(error,
                 QCoreApplication::translate("TPicture", "класс рисунка «%1» не поддерживается")
                     .arg(className));
        return std::nullopt;
    }
    const std::optional<QSize> native = readPictureSize(bytes, format, error);
    if (!native)
        return std::nullopt;
    // `image` and `shownFor` stay unset: a null image beside a valid native size marks a picture
    // that is not decoded yet.
    auto d = std::make_shared<Data>();
    d->native = *native;
    d->className = className;
    d->bytes = bytes;
    TPicture p;
    p.d_ = std::move(d);
    return p;
}

std::optional<TPicture> TPicture::fromBytes(const QByteArray& bytes, QString* error) {
    return fromBytes(bytes, QSize(), kPicturePixelBudget, error);
}

std::optional<TPicture> TPicture::fromBytes(const QByteArray& bytes, const QSize& shown,
                                            qint64 budget, QString* error) {
    const auto recognised = fromOutsideBytes(bytes, error);
    return recognised ? recognised->decodedFor(shown, budget, error) : std::nullopt;
}

std::optional<TPicture> TPicture::fromOutsideBytes(const QByteArray& bytes, QString* error) {
    if (bytes.isEmpty()) {
        setError(error, QCoreApplication::translate("TPicture", "пустые данные рисунка"));
        return std::nullopt;
    }
    const std::optional<QByteArray> format = recognisePictureFormat(bytes, knownFormats());
    if (!format) {
        setError(error, QCoreApplication::translate(
                            "TPicture", "формат рисунка не распознан: поддерживаются JPEG, BMP, "
                                        "XPM, PNG, PBM/PGM/PPM, TIFF, GIF и ICO"));
        return std::nullopt;
    }
    // The recognised name goes through the class and back, so "jpg" and "jpeg" both become
    // TJPEGImage and are read as "jpeg".
    return fromStored(bytes, classNameForFormat(*format), error);
}

std::optional<TPicture> TPicture::fromFile(const QString& path, QString* error) {
    return fromFile(path, QSize(), kPicturePixelBudget, error);
}

std::optional<TPicture> TPicture::fromFile(const QString& path, const QSize& shown, qint64 budget,
                                           QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    return fromBytes(file.readAll(), shown, budget, error);
}

// Leaves `bytes` empty, which is what tells bytes() to encode later. The native size equals the
// image size, so decodedFor() and needsDecodeFor() take the pixels as complete and do not look for
// bytes. A null image gives an empty picture.
TPicture TPicture::fromImage(const QImage& image, const QString& className) {
    TPicture p;
    if (image.isNull())
        return p;
    auto d = std::make_shared<Data>();
    d->native = image.size();
    d->image = image;
    d->shownFor = image.size();
    d->className = className;
    p.d_ = std::move(d);
    return p;
}

// The reference points into the shared Data and is valid only while some copy of the picture keeps
// that Data alive.
const QImage& TPicture::image() const {
    return d_ ? d_->image : nullImage();
}

std::pair<QByteArray, QString> TPicture::source() const {
    if (!d_)
        return {};
    // One lock covers both values: bytes() may change the class name together with the bytes, and
    // reading them separately could pair bytes with the wrong format.
    const std::lock_guard lock(d_->lazy);
    return {d_->bytes, d_->className};
}

qint64 TPicture::decodedPixels() const {
    return pixelCount(image().size());
}

// Decoded pictures by a hash of their bytes, held weakly: an entry lives only as long as some
// copy of its picture does, so sharing costs no memory of its own.
class TPicture::LiveDecodes {
  public:
    static LiveDecodes& instance() {
        static LiveDecodes decodes;
        return decodes;
    }

    std::shared_ptr<const Data> find(size_t hash, const QByteArray& bytes, const QString& className,
                                     const QSize& size, const QSize& shownFor) {
        // Lock order is `mutex_` first, then the Data's `lazy`. Code holding `lazy` must not call
        // into LiveDecodes, or two threads could wait for each other.
        const std::lock_guard lock(mutex_);
        const auto [first, last] = decodes_.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            std::shared_ptr<const Data> d = it->second.lock();
            // Both sizes are fixed before add(), so they can be compared without the Data's lock.
            // The same bytes decoded for another size are a separate entry.
            if (!d || d->image.size() != size || d->shownFor != shownFor)
                continue;
            const std::lock_guard dataLock(d->lazy);
            // The hash only narrows the search; different bytes can share one, so the full
            // comparison decides.
            if (d->className == className && d->bytes == bytes)
                return d;
        }
        return nullptr;
    }

    void add(size_t hash, const std::shared_ptr<const Data>& d) {
        const std::lock_guard lock(mutex_);
        // Expired entries are swept only here, when a new decode is added; find() just steps over
        // them.
        std::erase_if(decodes_, [](const auto& entry) { return entry.second.expired(); });
        decodes_.emplace(hash, d);
    }

  private:
    std::mutex mutex_;
    std::unordered_multimap<size_t, std::weak_ptr<const Data>> decodes_;
};

// Leaves this picture's Data as it is, since other copies may be reading it: the result is this
// picture, a shared decode, or a picture with a new Data.
std::optional<TPicture> TPicture::decodedFor(const QSize& shown, qint64 budget,
                                             QString* error) const {
    if (isEmpty()) {
        setError(error, QCoreApplication::translate("TPicture", "нет рисунка"));
        return std::nullopt;
    }
    const QSize size = decodeSize(d_->native, shown, budget);
    if (d_->image.size() == size || d_->image.size() == d_->native)
        return *this; // as asked, or new pixels: nothing else to decode them from
    auto [bytes, className] = source();
    // Records the size asked for, not the one the budget allowed, because needsDecodeFor()
    // compares later requests with it.
    const QSize shownFor = shown.isValid() ? shown : d_->native;
    const size_t hash = qHash(bytes);
    TPicture p;
    p.d_ = LiveDecodes::instance().find(hash, bytes, className, size, shownFor);
    if (p.d_)
        return p;
    const auto image = decodePicture(bytes, formatForClassName(className), d_->native, size, error);
    if (!image)
        return std::nullopt;
    auto d = std::make_shared<Data>();
    d->native = d_->native;
    d->image = *image;
    d->shownFor = shownFor;
    d->className = std::move(className);
    d->bytes = std::move(bytes);
    p.d_ = std::move(d);
    LiveDecodes::instance().add(hash, p.d_);
    return p;
}

// Example: a 4000x3000 picture asked for at 800x600 but held to 500x375 by the budget. Asked again
// at 800x600 it has detail to gain, yet 800 is not larger than the recorded 800, so the answer is
// false and the same limited decode is not repeated at each redraw. At 1000x750 the answer is
// true.
bool TPicture::needsDecodeFor(const QSize& shown) const {
    if (isEmpty() || !shown.isValid() || d_->image.size() == d_->native)
        return false;
    const QSize& have = d_->image.size();
    const bool moreDetail = (shown.width() > have.width() && have.width() < d_->native.width()) ||
                            (shown.height() > have.height() && have.height() < d_->native.height());
    const bool largerThanBefore =
        shown.width() > d_->shownFor.width() || shown.height() > d_->shownFor.height();
    return moreDetail && (largerThanBefore || d_->image.isNull());
}

QImage TPicture::imageForOutput(const QSize& deviceSize) const {
    if (isEmpty())
        return {};
    QSize size = decodeSize(d_->native, deviceSize, kOutputPixelBudget);
    // The image of a picture not decoded yet measures 0 by 0, so any real output size goes on to
    // the bytes.
    const QSize& have = d_->image.size();
    if (size.width() <= have.width() && size.height() <= have.height())
        return d_->image; // also new pixels, which are decoded at their own size
    // A decoder may refuse the memory a size needs; half the size is then tried, down to what
    // is decoded already.
    const auto [bytes, className] = source();
    const QByteArray format = formatForClassName(className);
    while (size.width() > have.width() || size.height() > have.height()) {
        if (auto image = decodePicture(bytes, format, d_->native, size, nullptr))
            return *image;
        size = (size / 2).expandedTo(QSize(1, 1));
    }
    return d_->image;
}

// A caller that stores both bytes and class name must ask for the bytes first: className() does
// not encode, so read earlier it may still name a class whose format then fails.
QByteArray TPicture::bytes() const {
    if (!d_)
        return {};
    const std::lock_guard lock(d_->lazy);
    // Empty bytes mean "not encoded yet"; loaded pictures already have theirs and skip this. The
    // lock is held while encoding, so threads asking together encode once.
    if (d_->bytes.isEmpty() && !d_->image.isNull()) {
        QBuffer buffer(&d_->bytes);
        buffer.open(QIODevice::WriteOnly);
        QByteArray format = formatForClassName(d_->className);
        QImageWriter writer(&buffer, format.isEmpty() ? QByteArray("png") : format);
        if (format.isEmpty() || !writer.write(d_->image)) {
            // The class's own format cannot take these pixels: they become PNG bytes, and the
            // class name says so, since a stored picture is read in its class's format only.
            d_->bytes.clear();
            buffer.seek(0);
            QImageWriter png(&buffer, "png");
            png.write(d_->image);
            d_->className = classNameForFormat("png");
        }
    }
    return d_->bytes;
}

// Every pixel of the key colour becomes transparent, also inside the picture, not just the area
// joined to the corner.
QImage withTransparentColour(const QImage& src) {
    if (src.isNull() || src.hasAlphaChannel())
        return src;
    const QRgb key = src.pixel(0, src.height() - 1);
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The mask compares colour without alpha: a key of 0xFFFFFFFF matches each pixel whose low
        // 24 bits are 0xFFFFFF, and 0 is written as fully transparent black.
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                line[x] = 0;
    }
    return out;
}

const QImage& TPicture::transparentImage() const {
    if (!d_)
        return nullImage();
    // The returned reference outlives the lock. That holds because `transparent` is filled once
    // and then left alone; replacing it later would change an image another thread is drawing.
    const std::lock_guard lock(d_->lazy);
    if (d_->transparent.isNull() && !d_->image.isNull())
        d_->transparent = withTransparentColour(d_->image);
    return d_->transparent;
}
