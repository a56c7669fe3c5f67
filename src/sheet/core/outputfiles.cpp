#include "sheet/core/outputfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// Writes `bytes` through the one file writer of the program; `error` names the file on failure.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* error,
               const FileWriter& writer) {
    const QString failure = writer.write(path, bytes);
    setError(error, failure);
    return failure.isEmpty();
}

// Sets the density of the JFIF header of `jpeg` to the picture's exact resolution: in dots per
// centimetre when that is a whole number (76.2 dpi is 30 per cm), else in dots per inch. Qt
// writes whole dots per inch only, which would make a 76.2-dpi sheet print 0.3 % too large.
void setJfifDensity(QByteArray& jpeg, int dotsPerMeterX, int dotsPerMeterY) {
    // SOI, then the APP0 segment: FFE0, length, "JFIF\0", version, units, X and Y density.
    if (jpeg.size() < 18 || !jpeg.startsWith("\xFF\xD8\xFF\xE0") || jpeg.mid(6, 5) != "JFIF\0"_ba)
        return;
    const bool perCm = dotsPerMeterX % 100 == 0 && dotsPerMeterY % 100 == 0;
    const int x = perCm ? dotsPerMeterX / 100 : qRound(dotsPerMeterX * 0.0254);
    const int y = perCm ? dotsPerMeterY / 100 : qRound(dotsPerMeterY * 0.0254);
    if (x < 1 || y < 1 || x > 0xFFFF || y > 0xFFFF)
        return;
    jpeg[13] = char(perCm ? 2 : 1);
    jpeg[14] = char(x >> 8);
    jpeg[15] = char(x & 0xFF);
    jpeg[16] = char(y >> 8);
    jpeg[17] = char(y & 0xFF);
}

bool writeJpegFile(const QImage& image, const QString& path, QString* error,
                   const FileWriter& fileWriter) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        setError(error, writeFailureMessage(path, writer.errorString()));
        return false;
    }
    setJfifDensity(bytes, image.dotsPerMeterX(), image.dotsPerMeterY());
    return saveBytes(path, bytes, error, fileWriter);
}

} // namespace

namespace {

// The picture formats' entries; `pixmapPatterns` are those of the "Portable PixMap" entry.
QString pictureEntries(const QString& pixmapPatterns) {
    return u"Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|"
           "Bitmaps (*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|"
           "Portable PixMap (*.pbm;*.pgm;*.ppm)|%1|"
           "Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|"_s.arg(pixmapPatterns);
}

} // namespace

QString pictureSaveFilter() {
    return pictureEntries(u"*.pbm;*.pgm;*.ppm"_s) +
           QCoreApplication::translate("SheetOutput", "Все файлы (*.*)|*.*");
}

// The "Portable PixMap" entry lists *.ppm first: the entry's format is that of its first
// pattern, and a pixmap keeps the sheet's colours (a PBM would keep one bit per pixel).
QString outputSaveFilter() {
    return pictureEntries(u"*.ppm;*.pgm;*.pbm"_s) +
           QCoreApplication::translate(
               "SheetOutput",
               "Portable Document Format (*.pdf)|*.pdf|Scalable Vector Graphics (*.svg)|*.svg|"
               "Все файлы (*.*)|*.*");
}

QString htmlSaveFilter() {
    return QCoreApplication::translate("SheetOutput", "Файлы web-страниц (*.htm)|*.htm");
}

QString filterExtension(const QString& filter, int index) {
    const QStringList parts = filter.split(u'|');
    const qsizetype at = 2 * (qsizetype(index) - 1) + 1;
    if (index < 1 || at >= parts.size())
        return {};
    QString pattern = parts.at(at).section(u';', 0, 0).trimmed().toLower();
    if (pattern.startsWith(u'*'))
        pattern.remove(0, 1);
    if (pattern.startsWith(u'.'))
        pattern.remove(0, 1);
    return pattern == u"*" ? QString() : pattern;
}

std::optional<QByteArray> pictureFormatForSuffix(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == u"jpg" || s == u"jpeg" || s == u"jpe" || s == u"jfif")
        return QByteArray("jpg");
    if (s == u"tif" || s == u"tiff")
        return QByteArray("tif");
    for (const char* f : {"bmp", "xpm", "png", "pbm", "pgm", "ppm"})
        if (s == QLatin1String(f))
            return QByteArray(f);
    return std::nullopt;
}

bool isPictureSuffix(const QString& suffix) {
    return pictureFormatForSuffix(suffix).has_value();
}

std::optional<QByteArray> outputFormatForSuffix(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == u"pdf" || s == u"svg")
        return s.toLatin1();
    return pictureFormatForSuffix(s);
}

PictureTarget resolvePictureTarget(const QString& chosen, const QString& filterExt) {
    const QFileInfo info(chosen);
    if (const auto own = outputFormatForSuffix(info.suffix()))
        return {chosen, *own};
    const auto byFilter = outputFormatForSuffix(filterExt);
    const QString ext = byFilter ? filterExt.toLower() : u"png"_s;
    QString base = chosen;
    while (base.endsWith(u'.'))
        base.chop(1);
    return {base + u'.' + ext, byFilter.value_or(QByteArray("png"))};
}

std::optional<PictureTarget> exportTarget(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm" || suffix == u"html")
        return PictureTarget{path, QByteArray("html")};
    if (const auto format = outputFormatForSuffix(suffix))
        return PictureTarget{path, *format};
    return std::nullopt;
}

QString htmlPagePath(const QString& chosen) {
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + u".htm"_s : chosen;
}

QString pageFolderName(const QString& pagePath) {
    return QFileInfo(pagePath).completeBaseName() + u"_files"_s;
}

QByteArray htmlPageText(const QString& folderName) {
    const QString src =
        QString::fromLatin1(QUrl::toPercentEncoding(folderName)).toHtmlEscaped() + u"/image1.jpg"_s;
    const QString text =
        u"<HTML><HEAD><TITLE> Created by Quillora QR </TITLE></HEAD> <META content=\"text/html; "
        "charset=utf-8\" http-equiv=Content-Type>\r\n"
        "<BODY>\r\n"
        "<img src=\"%1\" hspace=0  vspace=0 border=0 >\r\n"
        "</BODY></HTML>\r\n"_s.arg(src);
    return text.toUtf8();
}

bool writeOutputBytes(const QString& path, const QByteArray& bytes, QString* error,
                      const FileWriter& writer) {
    return saveBytes(path, bytes, error, writer);
}

bool writePictureFile(const QImage& image, const QString& path, const QByteArray& format,
                      QString* error, const FileWriter& writer) {
    if (format == "jpg")
        return writeJpegFile(image, path, error, writer);
    // Encoded in memory first, so the file is written in one checked piece.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format);
    if (!encoder.write(image)) {
        setError(error, writeFailureMessage(path, encoder.errorString()));
        return false;
    }
    return saveBytes(path, bytes, error, writer);
}

namespace {

// Makes the page's picture folder. When that fails (a read-only folder, a file of that name),
// the system's reason is given: the picture's write into the missing folder would only say that
// there is no such file or folder.
bool makePageFolder(const QString& folderPath, const QString& pagePath, QString* error) {
    if (::mkdir(QFile::encodeName(folderPath).constData(), 0777) == 0)
        return true;
    const int reason = errno;
    setError(error, writeFailureMessage(
                        pagePath, QCoreApplication::translate(
                                      "SheetOutput", "не удалось создать папку «%1»: %2")
                                      .arg(QDir::toNativeSeparators(folderPath),
                                           writeFailureReason(qt_error_string(reason),
                                                              reason == ENOSPC))));
    return false;
}

} // namespace

bool writeHtmlPage(const QImage& image, const QString& pagePath, QString* error,
                   const FileWriter& writer) {
    const QString folder = pageFolderName(pagePath);
    const QDir dir = QFileInfo(pagePath).absoluteDir();
    const QString picture = dir.filePath(folder + u"/image1.jpg"_s);
    const bool hadFolder = QFileInfo(dir.filePath(folder)).isDir();
    const bool hadPicture = QFileInfo::exists(picture);
    // An existing folder is reused.
    if (!hadFolder && !makePageFolder(dir.filePath(folder), pagePath, error))
        return false;
    if (writePictureFile(image, picture, "jpg", error, writer) &&
        saveBytes(pagePath, htmlPageText(folder), error, writer))
        return true;
    // A failed page leaves nothing of its own behind: neither a new picture nor the folder
    // made for it.
    if (!hadPicture)
        QFile::remove(picture);
    if (!hadFolder)
        dir.rmdir(folder);
    return false;
}
