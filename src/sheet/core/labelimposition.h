#pragma once
// A page as a list of label positions, the one imposition that printing, the page sample, the
// PDF of the printed page and the merge all use. The positions come either from a fill mode
// (the copies of printSheetRects) or from a label product (its labels, with the copy at real
// size in the middle of each, clipped to the label's shape). On top: the position the first
// page starts at (a partly used sheet), the label outlines, and a printer's correction, a shift
// and a scale applied last to everything on the page.
#include "sheet/core/labelproduct.h"
#include "sheet/core/pressmarks.h"
#include "sheet/core/printgeometry.h"

#include <QPainterPath>
#include <QTransform>
#include <optional>

class QPainter;
struct SheetScene;

// How far a printer is off: the shift (mm) and the scale (%) it needs, about the paper's corner.
struct PrinterCorrection {
    double ShiftXMm = 0;
    double ShiftYMm = 0;
    double ScaleXPercent = 100;
    double ScaleYPercent = 100;

    static constexpr double MaxShiftMm = 10;
    static constexpr double MinScalePercent = 95;
    static constexpr double MaxScalePercent = 105;

    bool isIdentity() const;
    // The values brought into their ranges.
    PrinterCorrection bounded() const;
    bool operator==(const PrinterCorrection&) const = default;
};

// What the page carries beyond the fill mode.
struct LabelStockOptions {
    std::optional<LabelProduct> Product; // when set, copies go into its labels
    int StartAt = 1;                     // the first position the first page fills (from 1)
    bool Outlines = false;               // print the outlines of the positions
    PrinterCorrection Correction;        // printing only, or a PDF when asked
};

struct PagePosition {
    QRectF Label;        // the position's box, device pixels of the canvas
    QRectF Copy;         // where the sheet is drawn (its trim)
    QRectF Bleed;        // the copy with its bleed around it (the copy itself without bleed)
    QPainterPath Shape;  // the label's outline; copies are clipped to it
    QPainterPath Guides; // the product's guides (margins, fold lines)
};

struct ImposedPage {
    std::vector<PagePosition> Positions; // in the order copies fill them
    int First = 0;                       // index of the first position the first page fills
    bool Outlines = false;
    bool Clip = false; // copies are clipped to their label's shape
    bool CropMarks = false;
    QSizeF PixelsPerMm; // of the canvas, for the crop marks
    // Positions a page holds from `page` on (0: the first page, which may start later).
    int firstOn(int page) const { return page == 0 ? First : 0; }
};

// Which side of the sheet a page is, and what it carries for a print shop.
struct PageSide {
    PressOptions Press;
    bool Back = false; // every position moved behind its place on the front
    QSizeF Paper;      // the whole paper in device pixels, the back's mirror
};

// The page of a printer whose paper corner lies at `paperCorner` (device pixels of the canvas,
// usually minus the unprintable edge), a sheet of `sheetPicture` pixels (30 per cm). A back side
// has the front's positions in the same order, each mirrored behind its front; the printer's
// correction applies to both sides alike.
ImposedPage imposePage(const PrinterPage& printer, QPointF paperCorner,
                       const PrintMarginsCm& margins, QSize sheetPicture, FillMode mode,
                       const LabelStockOptions& stock, const PageSide& side = {});

// The correction as a transform of canvas coordinates of a printer with `printer`'s resolution.
QTransform correctionTransform(const PrinterCorrection& c, const PrinterPage& printer,
                               QPointF paperCorner);

// Thin grey outlines of the positions (and the product's guides, dotted).
void drawOutlines(QPainter& p, const ImposedPage& page);
// One copy of the sheet in position `index`, with its bleed, clipped to its label when the page
// asks.
void drawCopy(QPainter& p, const SheetScene& scene, const ImposedPage& page, size_t index);
// The crop marks of the copies in positions from..to-1 when the page asks for them.
void drawCropMarks(QPainter& p, const ImposedPage& page, size_t from, size_t to);
// The page's trim and bleed boxes: around the copies of every position, and around them with
// their bleeds (device pixels of the canvas; empty for a page without positions).
QRectF pageTrimBox(const ImposedPage& page);
QRectF pageBleedBox(const ImposedPage& page);
// The first page: outlines when asked, then a copy in every position from First on (none
// when `outlinesOnly`, the alignment test page: then the outlines are drawn anyway).
void drawImposedPage(QPainter& p, const SheetScene& scene, const ImposedPage& page,
                     bool outlinesOnly = false);
