#pragma once
// Naming and writing of the output files: a picture file in the format its name asks for (or a
// PDF or SVG document of the sheet), and an HTML page with the picture in a "<page>_files"
// folder beside it. Every file is written through a temporary file and renamed, so a failed
// write leaves the previous file as it was. Picture files record their true resolution.
#include "platform/core/filewriter.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Filter of the picture dialogs: seven entries, the last "Все файлы (*.*)".
QString pictureSaveFilter();
// Filter of the output panel's save dialog: the picture formats, PDF and SVG, the last entry
// "Все файлы (*.*)".
QString outputSaveFilter();
// Filter and default suffix of the page save dialog.
QString htmlSaveFilter();
inline constexpr const char* kHtmlDefaultSuffix = "htm";

// The first pattern of the filter's `index`-th entry (1-based), lower case, without "*." and
// without everything from the first ";": "jpg" for the first entry, "" for "*.*".
QString filterExtension(const QString& filter, int index);

// Qt image format for a file-name extension of the formats we write ("jpeg" -> "jpg",
// "tiff" -> "tif"), nothing for any other extension.
std::optional<QByteArray> pictureFormatForSuffix(const QString& suffix);
bool isPictureSuffix(const QString& suffix);
// The format of a sheet output for an extension: a picture format, or "pdf" or "svg".
std::optional<QByteArray> outputFormatForSuffix(const QString& suffix);

struct PictureTarget {
    QString Path;
    QByteArray Format;
    bool operator==(const PictureTarget&) const = default;
};

// Where and how a picture chosen as `chosen` with the dialog's FilterExtension `filterExt` is
// written. An extension that names a known format decides the format, so a file never lies
// about its content. Without one (no extension or an unknown one) the filter's format is used
// and its extension appended; with the "all files" entry that format is PNG.
PictureTarget resolvePictureTarget(const QString& chosen, const QString& filterExt);

// Target of an export named on the command line: its extension must name a picture format,
// "pdf", "svg" or "htm"/"html" (then `Format` is "html").
std::optional<PictureTarget> exportTarget(const QString& path);

// The page's file name with ".htm" added when it has no extension.
QString htmlPagePath(const QString& chosen);
// "card_files" for ".../card.htm", "my.htm_files" for "my.htm.htm".
QString pageFolderName(const QString& pagePath);
// The four CRLF-terminated lines of the page, UTF-8, linking `folderName`/image1.jpg.
QByteArray htmlPageText(const QString& folderName);

// Writes `bytes` to `path` through `writer`; on failure `error` names the file and the reason.
bool writeOutputBytes(const QString& path, const QByteArray& bytes, QString* error,
                      const FileWriter& writer = systemFileWriter());
// Writes `image` to `path` in `format` through `writer`, with the image's resolution (dots per
// metre) recorded in the file where the format has a place for it; on failure `error` names the
// file and the reason.
bool writePictureFile(const QImage& image, const QString& path, const QByteArray& format,
                      QString* error, const FileWriter& writer = systemFileWriter());
// Writes the page and its folder with image1.jpg. The picture is written first, so a failure
// never leaves a new page whose picture is missing; when either fails, the picture and the
// folder that this call created are removed again.
bool writeHtmlPage(const QImage& image, const QString& pagePath, QString* error,
                   const FileWriter& writer = systemFileWriter());
