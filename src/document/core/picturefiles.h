#pragma once
// Picture files of picture elements: the open dialog's filter, the format a save name asks for,
// writing a picture through a temporary file, and the small preview of the picture panel.
#include "platform/core/tpicture.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// "Все рисунки (*.bmp;*.jpg;...)|*.bmp;*.jpg;...|Все файлы (*.*)|*.*" for the readable formats.
QString openPictureFilter(const QList<QByteArray>& readableFormats);

struct PictureSaveTarget {
    QString fileName;  // the name to write, ".png" added when the given one names no format
    QByteArray format; // Qt image format: jpeg, bmp, xpm, png, pbm, pgm, ppm or tiff
};

// The format named by the extension of `fileName` (jpg, jpeg, jpe, jfif, bmp, xpm, png, pbm,
// pgm, ppm, tif, tiff, in any case). With no extension or another one the picture is written
// as PNG and ".png" is added to the name.
PictureSaveTarget pictureSaveTarget(const QString& fileName);

// Writes `picture` in the target's format through a temporary file that replaces the target
// only when complete. A picture whose loaded bytes already are in that format is written as
// those bytes, without re-encoding. On failure the target is untouched and `error` says why.
bool writePictureFile(const TPicture& picture, const PictureSaveTarget& target, QString* error);

// The picture scaled to fit inside `box` with its proportions kept, for the panel's preview.
// Large pictures are first sampled down quickly, so the cost follows the preview's size.
QImage previewImage(const QImage& source, const QSize& box);
