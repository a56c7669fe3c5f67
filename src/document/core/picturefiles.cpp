/*
 * Handles picture files from the dialog filter to the saved bytes, and scales the panel preview.
 * Saving runs in two steps: the file name is resolved to a target with a format, then the picture
 * is encoded for that format in memory and handed to the system file writer. Loaded bytes are
 * reused where they already match the target format, which avoids a second lossy compression of a
 * JPEG.
 */
#include "document/core/picturefiles.h"

#include "platform/core/filewriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>

namespace {

struct ExtensionFormat {
    const char* extension;
    const char* format;
};

constexpr ExtensionFormat kSaveFormats[] = {{"jpg", "jpeg"},  {"jpeg", "jpeg"}, {"jpe", "jpeg"},
                                            {"jfif", "jpeg"}, {"bmp", "bmp"},   {"xpm", "xpm"},
                                            {"png", "png"},   {"pbm", "pbm"},   {"pgm", "pgm"},
                                            {"ppm", "ppm"},   {"tif", "tiff"},  {"tiff", "tiff"}};

// The loaded bytes can stand for the target format only when the class names exactly that
// format; the portable anymap class covers three formats and is always re-encoded.
bool bytesAreInFormat(const TPicture& picture, const QByteArray& format) {
    const QByteArray own = TPicture::formatForClassName(picture.className());
    return own == format && format != "pbm" && format != "pgm" && format != "ppm";
}

bool encode(const TPicture& picture, const QByteArray& format, QByteArray* out, QString* error) {
    if (bytesAreInFormat(picture, format)) {
        *out = picture.bytes();
        // A picture without stored bytes falls through and is encoded from its image.
        if (!out->isEmpty())
            return true;
    }
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    // Written at the picture's own resolution, not at the size it is shown on the sheet.
    QImageWriter writer(&buffer, format);
    if (writer.write(picture.imageForOutput(picture.size())))
        return true;
    if (error)
        *error = writer.errorString();
    return false;
}

} // namespace

QString openPictureFilter(const QList<QByteArray>& readableFormats) {
    QStringList patterns;
    for (const QByteArray& f : readableFormats) {
        const QString p = QStringLiteral("*.") + QString::fromLatin1(f).toLower();
        // Patterns are compared in lower case, so "PNG" and "png" give one entry.
        if (!patterns.contains(p))
            patterns << p;
    }
    const QString all = patterns.join(QLatin1Char(';'));
    return QCoreApplication::translate("PictureFiles", "Все рисунки (%1)|%1|Все файлы (*.*)|*.*")
        .arg(all);
}

PictureSaveTarget pictureSaveTarget(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    for (const ExtensionFormat& ef : kSaveFormats)
        if (ext == QLatin1String(ef.extension))
            return {fileName, ef.format};
    // The unknown extension is kept: "photo.gif" becomes "photo.gif.png".
    return {fileName + QStringLiteral(".png"), "png"};
}

bool writePictureFile(const TPicture& picture, const PictureSaveTarget& target, QString* error) {
    if (picture.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("PictureFiles", "нет рисунка");
        return false;
    }
    // Encoding finishes in memory first, so a failed encode returns before the file writer is
    // called.
    QByteArray bytes;
    if (!encode(picture, target.format, &bytes, error))
        return false;
    return systemFileWriter().write(target.fileName, bytes, error).isEmpty();
}

QImage previewImage(const QImage& source, const QSize& box) {
    if (source.isNull() || box.isEmpty())
        return {};
    // Very flat pictures would round to nothing: 1000 x 2 in a 100 x 100 box scales to 100 x 0 and
    // is raised to 100 x 1.
    const QSize target = source.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage step = source;
    // A smooth scale reads every source pixel; a coarse sample first keeps that cheap.
    const QSize coarse = target * 4;
    // Both sides must exceed the coarse size, or sampling could stretch one. A 4000 x 3000 picture
    // in a 100 x 100 box goes through 400 x 300 to 100 x 75.
    if (source.width() > coarse.width() && source.height() > coarse.height())
        step = source.scaled(coarse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return step.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
