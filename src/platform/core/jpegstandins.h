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

#include <QImage>
#include <QPainter>
#include <vector>

class JpegStandIns {
  public:
    // A JPEG that stand-ins were drawn for. One drawn with its transparent colour left out
    // (`transparent`) keeps its picture, from which the document's soft mask is made; the bytes
    // of every JPEG stay in memory until the document is finished.
    struct Jpeg {
        QByteArray bytes;
        JpegHeader header;
        bool transparent = false;
        TPicture picture;
    };

    virtual ~JpegStandIns() = default;

    // Whether `picture` is drawn as its JPEG bytes: a JPEG a PDF can carry.
    static bool passesThrough(const TPicture& picture);
    // The stand-in image of `picture`'s JPEG drawn with or without its transparent colour (the
    // same image for the same bytes and transparency), or a null image when its bytes are no
    // JPEG a PDF can carry.
    QImage standInFor(const TPicture& picture, bool transparent);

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
    };
    std::vector<Entry> jpegs_;
};

// The collector of the device `p` paints on, when it is one.
JpegStandIns* jpegStandInsOf(const QPainter& p);
