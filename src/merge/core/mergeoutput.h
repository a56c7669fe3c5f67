#pragma once
// The outputs of a merge: one file per row (a picture, PDF or SVG named by a pattern with fields),
// or every row imposed on pages (a PDF file, or the printer) by the print layout. Rows flow
// through the row stream, so the work is spread over every core and memory does not grow with
// the number of rows. A row whose card cannot be drawn is reported and left out; a cancelled or
// failed run leaves no file behind, and files from before are replaced only by complete new ones.
#include "merge/core/mergecard.h"
#include "merge/core/rowpipeline.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/sheetunits.h"

#include <optional>

class QPagedPaintDevice;
class QPainter;

struct MergeRunResult {
    RowStreamEnd end = RowStreamEnd::Finished;
    qint64 rowsWritten = 0; // cards put out
    qint64 rowsFailed = 0;  // rows reported to the monitor and left out
    QString error;          // why the run failed
};

// The output format of a row file from its name's extension: a picture format, "pdf" or "svg".
std::optional<QByteArray> rowFileFormat(const QString& fileName);
// The extensions a row file pattern may end with, for messages.
QString rowFileExtensions();

// Whether an output name asks for one file per row (it has fields).
bool isRowFilePattern(const QString& out);

// (a) One file per row, named by `pattern` (see mergenames.h), drawn as the sheet's own output
// of that format (pictures at `dpi`); files land when all are written.
// PDF files get `press` (bleed, crop marks) and, with `back`, a second page with the row's back.
MergeRunResult mergeToRowFiles(const MergeDesign& design, RowSource& source,
                               const QString& pattern, MergeMonitor& monitor,
                               double dpi = SheetDpi, const PressOptions& press = {},
                               const MergeDesign* back = nullptr);

// The page every row is imposed on when nothing else is chosen: as many real-size copies as fit
// on A4 portrait inside 0.5 cm margins.
PageImposition defaultMergeImposition();

// (b, c) Every row on the pages of `device`, which `painter` is active on, each page laid out by
// the print imposition (printSheetRects) with `margins` and `mode`, its copies taken in row order
// (left to right, top to bottom). Cards fill a page, then a new page begins.
MergeRunResult mergeToPages(const MergeDesign& design, RowSource& source, QPainter& painter,
                            QPagedPaintDevice& device, const PrintMarginsCm& margins, FillMode mode,
                            MergeMonitor& monitor);
// The back of every card: its design, whose fields take the same row's values, and the back
// side of the page, on which each copy lies behind its front.
struct MergeBack {
    MergeDesign design;
    ImposedPage page;
};

// The same with the positions of `page` (a fill mode or a label product) in their order; the
// first page begins at its start position, and its outlines are drawn on every page asked. The
// crop marks of a page are drawn when it is full or the rows end. With a `back`, every page of
// fronts is followed by the page of their backs (a row whose back cannot be drawn is left out).
MergeRunResult mergeToPages(const MergeDesign& design, RowSource& source, QPainter& painter,
                            QPagedPaintDevice& device, const ImposedPage& page,
                            MergeMonitor& monitor, const MergeBack* back = nullptr);

// (b) Every row imposed into one PDF file, its pages carrying the print shop's boxes when the
// page has bleed or crop marks; with `back`, front and back pages alternate.
MergeRunResult mergeToPdf(const MergeDesign& design, RowSource& source, const QString& path,
                          const PageImposition& page, MergeMonitor& monitor,
                          const MergeDesign* back = nullptr);
