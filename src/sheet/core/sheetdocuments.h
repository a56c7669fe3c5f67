#pragma once
// The sheet as a document of its own: a PDF page or an SVG drawing the size of the sheet, and
// the print panel's imposed page as PDF. All of them draw the scene itself, not a picture of it:
// text as glyphs (fonts embedded in PDF), shapes as paths, pictures losslessly at their own
// resolution (in a PDF a JPEG as its own bytes), QR symbols as modules. PDFs are finished by
// pdffinish.h (JPEGs, document information). Files are written through a temporary file and
// renamed, so a failure leaves the previous file as it was.
#include "sheet/core/labelimposition.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/pdffinish.h"
#include "sheet/core/printgeometry.h"
#include "sheet/core/sheetrender.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <optional>

// The unit of the PDF files' coordinates. Shapes, text and pictures are placed with fractions
// of it; QR module edges are whole units, so they land on the pixel grid of every printer or
// rasteriser whose resolution is a multiple of 300 dpi (300, 600, 1200, 2400).
constexpr int kPdfUnitsPerInch = 300;

// What a PDF for a print shop adds to the sheet: bleed and crop marks, and the sheet's back.
struct PressDocument {
    PressOptions Press;
    std::optional<SheetScene> Back;
};

// The documents in memory (empty when they could not be drawn), and written to a file.
//
// A PDF of one page the size of the sheet (rounded to whole points, as PDF pages are in Qt),
// grown by the bleed and by the room of the crop marks, the sheet in its middle; a back makes a
// second page, the back's sheet in the same place.
QByteArray sheetPdf(const SheetScene& scene, const PressDocument& press = {});
// The boxes of each page of that PDF.
PdfPageBoxes sheetPdfBoxes(const SheetScene& scene, const PressOptions& press);
// An SVG drawing the size of the sheet in millimetres, with `title`.
QByteArray sheetSvg(const SheetScene& scene, const QString& title);
// On failure `error` names the file and the reason.
bool writeSheetPdf(const SheetScene& scene, const QString& path, QString* error,
                   const PressDocument& press = {});
bool writeSheetSvg(const SheetScene& scene, const QString& path, QString* error);

// How copies of the sheet are put on a page: the paper (its margins are the printer's
// unprintable edges, from which the panel's margins are measured), the margins and the fill mode,
// or a label product, with the start position, outlines and correction.
struct PageImposition {
    QPageLayout Page;
    PrintMarginsCm Margins;
    FillMode Mode = FillMode::None;
    int Dpi = kPdfUnitsPerInch; // the page's pixels, as a printer's resolution
    LabelStockOptions Stock;
    PressOptions Press; // bleed, crop marks, and how a sheet with a back is turned over
};

// The page of `device` laid out as `imposition` asks (its paper and resolution are the
// device's own); the back side when `back`.
ImposedPage imposeOn(const QPagedPaintDevice& device, const PageImposition& imposition,
                     QSize sheetPicture, bool back = false);
// The boxes of an imposed page of `device`, in points from the paper's corner.
PdfPageBoxes imposedPageBoxes(const QPagedPaintDevice& device, const ImposedPage& page);
// Where the paper's corner lies on the canvas of `device`: minus its unprintable edge.
QPointF paperCornerOf(const QPagedPaintDevice& device);

// Why the first page cannot start at `startAt` (beyond its positions); empty when it can.
QString startPositionProblem(const ImposedPage& page, int startAt);

// The imposed page as one PDF page, the copies where printing puts them; with a back, a second
// page with the back's copies, each behind its front.
QByteArray imposedPdf(const SheetScene& scene, const PageImposition& imposition,
                      const std::optional<SheetScene>& back = std::nullopt);
bool writeImposedPdf(const SheetScene& scene, const PageImposition& imposition, const QString& path,
                     QString* error, const std::optional<SheetScene>& back = std::nullopt);

// Whether `format` is a document (PDF, SVG) rather than a picture.
bool isDocumentFormat(const QByteArray& format);
// Device pixels per sheet pixel at which writeSheetOutput draws a picture of `format` at `dpi`
// (1 for an HTML page's picture; documents are drawn at their own units).
double outputScale(const QByteArray& format, double dpi);
// Writes the sheet to `target` in its format: a PDF or SVG document, an HTML page with the
// sheet picture, or a picture file at `dpi` (SheetDpi: the sheet's own pixels) recording that
// resolution. On failure `error` names the file and the reason. Pictures and pages are written
// through `writer`.
// A PDF gets `press` (the other formats have no bleed, marks or back).
bool writeSheetOutput(const SheetScene& scene, const PictureTarget& target, double dpi,
                      QString* error, const FileWriter& writer = systemFileWriter(),
                      const PressDocument& press = {});

// The printable area of a paged device (a printer, a PDF writer) as the imposition sees it.
PrinterPage printerPageOf(const QPagedPaintDevice& device);
// Draws one copy of the sheet into each rectangle (device pixels).
void drawSheetCopies(QPainter& p, const SheetScene& scene, const std::vector<QRect>& rects);
