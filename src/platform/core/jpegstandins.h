#pragma once
// JPEG pictures that a PDF carries as their own bytes. Qt's PDF writer stores every picture as
// pixels, so a picture that should keep its JPEG bytes is drawn as a small stand-in image that
// names it; once the document is written, the finishing step (sheet/core/pdffinish.h) finds the
// stand-ins and gives their image objects the JPEG bytes. Each distinct JPEG has one stand-in
// image, which Qt writes once however often it is drawn, so a JPEG is stored once per document.
//
// A paint device that is also a JpegStandIns (the PDF writers of the sheet documents and of the
// merge) receives stand-ins from paintImage; every other device draws pictures as pixels.
#include "platform/core/controlprops.h"
#include "platform/core/jpegheader.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <vector>

class JpegStandIns {
  public:
    // A JPEG that stand-ins were drawn for. One drawn with its transparent colour left out
    // (`transparent`) keeps its picture, from which the document's soft mask is made.
    struct Jpeg {
        JpegHeader header;
        qint64 size = 0;
        bool transparent = false;
        TPicture picture;
        QByteArray bytes;   // kept in memory, or
        qint64 keptAt = -1; // kept in the spill file at this offset
        QByteArray digest;  // of the bytes: equal files drawn from different pictures
    };

    virtual ~JpegStandIns() = default;

    // Whether `picture` is drawn as its JPEG bytes: a JPEG a PDF can carry.
    static bool passesThrough(const TPicture& picture);
    // The stand-in image of `picture`'s JPEG drawn with or without its transparent colour (the
    // same image for equal bytes and transparency), or a null image when its bytes are no JPEG
    // a PDF can carry (or cannot be kept).
    QImage standInFor(const TPicture& picture, bool transparent);

    // Keeps the bytes of the JPEGs met from now on in `spill` (a file open for reading and
    // writing) instead of memory, so that a document with a JPEG per row (a merge) does not hold
    // them all until it is finished.
    void keepBytesIn(QIODevice* spill) { spill_ = spill; }
    // The bytes of `jpeg`, read back from where they are kept; empty, with readError() saying
    // why, when they cannot be read.
    QByteArray bytesOf(const Jpeg& jpeg) const;
    const QString& readError() const { return readError_; }

    // The JPEG that `pixels` (a stand-in's image, as 8-bit RGB rows) stand for; null for other
    // pixels.
    const Jpeg* jpegOf(QSize size, const QByteArray& rgb) const;
    bool isEmpty() const { return jpegs_.empty(); }

    // The size of every stand-in image.
    static QSize standInSize();

  private:
    struct Entry {
        Jpeg jpeg;
        QImage standIn;
        QByteArray recent; // the bytes while drawn lately: found again without reading them
        quint64 lastUse = 0;
    };
    QImage use(Entry& entry, const QByteArray& bytes);
    bool keep(Jpeg& jpeg, const QByteArray& bytes);

    std::vector<Entry> jpegs_;
    QIODevice* spill_ = nullptr;
    quint64 draws_ = 0;
    mutable QString readError_;
};

// The collector of the device `p` paints on, when it is one.
JpegStandIns* jpegStandInsOf(const QPainter& p);
