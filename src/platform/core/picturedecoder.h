#pragma once
// Decoding picture bytes in one named format, at a requested size. Only the decoder of that
// format is consulted, never another one that recognises the content, so stored bytes cannot
// reach a decoder the project files do not know. Memory stays bounded: formats that can scale
// while decoding do so, the others are read at their own size within a memory limit and scaled
// down strip by strip.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

// The size the header of `bytes` declares when read as `format`. Fails, with a reason in
// `error`, when the decoder of `format` does not recognise the bytes or the size is empty or
// above the picture size limit.
std::optional<QSize> readPictureSize(const QByteArray& bytes, const QByteArray& format,
                                     QString* error);

// Decodes all of `bytes` as `format` into a picture of `size` (at most the declared `native`
// size). A picture that fails anywhere in its data is refused: nothing half-decoded comes back.
std::optional<QImage> decodePicture(const QByteArray& bytes, const QByteArray& format,
                                    const QSize& native, const QSize& size, QString* error);

// The first of `formats` whose decoder recognises `bytes`, or nothing.
std::optional<QByteArray> recognisePictureFormat(const QByteArray& bytes,
                                                 const QList<QByteArray>& formats);

// `source` scaled smoothly to `size`, in strips, so that a large picture of a compact format
// (1-bit, 8-bit) is never converted to 32-bit pixels as a whole.
QImage downscalePicture(const QImage& source, const QSize& size);
