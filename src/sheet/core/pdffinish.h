#pragma once
// Finishing a PDF that Qt wrote: the one step every PDF of the program goes through before it
// lands in its file. Qt's writer draws the pages; this step then
//  - gives every JPEG stand-in (platform/core/jpegstandins.h) the JPEG's own bytes, filtered by
//    DCTDecode, one image object per JPEG however many copies show it;
//  - sets the page boxes a print shop reads (TrimBox, BleedBox) where they are asked for;
//  - sets the document information (title, creator, producer, creation date);
//  - writes the file again with object streams, which also makes it smaller.
#include "platform/core/filewriter.h"
#include "platform/core/jpegstandins.h"

#include <QDateTime>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

// The boxes of one page, in PDF points (1/72 inch) measured from the top-left corner of the
// page's paper with y growing downwards, as a QPageLayout's full rectangle in points is (so a
// card of 85×55 mm with 3 mm of bleed, placed at the paper's corner, has BleedBox
// (0, 0, 91, 61) mm and TrimBox (3, 3, 85, 55) mm, each times 72 / 25.4). The step turns them
// into PDF's own coordinates (origin at the bottom left of the MediaBox, y upwards).
struct PdfPageBoxes {
    QRectF Trim;  // the finished card(s): where the paper is cut
    QRectF Bleed; // the trim grown by the bleed: how far the artwork reaches
};

// Which boxes page `pageIndex` (0 for the first page) gets; nothing leaves the page without
// TrimBox and BleedBox. A writer that knows its pages in advance returns them from a vector; a
// merge computes them from the page's number.
using PdfPageBoxesOf = std::function<std::optional<PdfPageBoxes>(int pageIndex)>;

struct PdfDocumentInfo {
    QString Title;    // the project's name
    QString Creator;  // program and version
    QString Producer; // program and version
    QDateTime Created;
};

// The document information of a PDF the program writes now for the project named `title`.
PdfDocumentInfo programDocumentInfo(const QString& title);

struct PdfFinishing {
    PdfDocumentInfo Info;
    PdfPageBoxesOf Boxes;                // empty: no page gets boxes
    const JpegStandIns* Jpegs = nullptr; // the JPEGs drawn as stand-ins, if any
};

// A PDF writer whose JPEG pictures are drawn as stand-ins, to be finished with its JPEGs:
// `finishing.Jpegs = &writer`.
class JpegPdfWriter : public QPdfWriter, public JpegStandIns {
  public:
    using QPdfWriter::QPdfWriter;
};

// The finished document of `pdf` (as Qt wrote it); empty on failure, with the reason in `error`.
QByteArray finishPdf(const QByteArray& pdf, const PdfFinishing& finishing, QString* error);

// Finishes the PDF file `source` (as Qt wrote it) into `target`, streaming: the source is read
// from its file as the finished one is written, so memory does not follow the number of pages.
// The target is replaced only by a complete file (temporary file and rename); on failure it is
// left as it was and `error` names it and says why.
bool finishPdfFile(const QString& source, const QString& target, const PdfFinishing& finishing,
                   QString* error);
