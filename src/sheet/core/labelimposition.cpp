/*
 * Places copies of a sheet on a printer page and draws them with their bleed, crop marks and
 * outlines. imposePage takes its positions from a label product or from a fill mode, adds the
 * bleed, turns the page for a back side and applies the printer's correction last. The result is
 * an ImposedPage in canvas pixels, which the drawing functions and the page boxes only read.
 * drawImposedPage ties them together: copies first, then crop marks, then outlines.
 */
#include "sheet/core/labelimposition.h"

#include "platform/core/painters.h"
#include "sheet/core/sheetrender.h"
#include "sheet/core/sheetunits.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;

bool validPrinter(const PrinterPage& p) {
    return p.Dx > 0 && p.Dy > 0;
}

// The label's outline in points, relative to its box.
QPainterPath labelShape(const LabelFrame& f) {
    QPainterPath path;
    const QRectF box(0, 0, f.Width, f.Height);
    switch (f.Shape) {
    case LabelShape::Rectangle: path.addRoundedRect(box, f.CornerRadius, f.CornerRadius); break;
    case LabelShape::Round:
    case LabelShape::Ellipse: path.addEllipse(box); break;
    case LabelShape::Cd: {
        QPainterPath disc, hole, clip;
        disc.addEllipse(box.center(), f.Radius, f.Radius);
        hole.addEllipse(box.center(), f.Hole, f.Hole);
        clip.addRect(box);
        // The disc is cut to the label's box before the hole is taken out, so a box smaller than
        // the disc gives flat sides. With Radius 170 in a box 340 wide and 200 high, the circle
        // loses 70 at the top and 70 at the bottom.
        path = disc.intersected(clip).subtracted(hole);
        break;
    }
    }
    return path;
}

// The product's guides in points, relative to the label's box.
QPainterPath labelGuides(const LabelFrame& f) {
    QPainterPath path;
    const QRectF box(0, 0, f.Width, f.Height);
    // All guides of a frame gather in one path, so each case must add a figure of its own; Line
    // does so by starting with moveTo.
    for (const LabelMarkup& m : f.Markups) {
        switch (m.Type) {
        case LabelMarkup::Margin: {
            const QRectF inner = box.adjusted(m.Size, m.Size, -m.Size, -m.Size);
            if (f.Shape == LabelShape::Rectangle) {
                // The corner shrinks with the inset to stay parallel to the label's edge: radius 8
                // with a margin of 5 gives 3, and radius 4 gives 0 instead of a negative radius.
                const double r = std::max(f.CornerRadius - m.Size, 0.0);
                path.addRoundedRect(inner, r, r);
            } else if (f.Shape == LabelShape::Cd) {
                // A disc has two edges to keep away from: one guide lies inside the rim, the other
                // outside the hole.
                path.addEllipse(box.center(), f.Radius - m.Size, f.Radius - m.Size);
                path.addEllipse(box.center(), f.Hole + m.Size, f.Hole + m.Size);
            } else {
                path.addEllipse(inner);
            }
            break;
        }
        case LabelMarkup::Line:
            path.moveTo(m.X1, m.Y1);
            path.lineTo(m.X2, m.Y2);
            break;
        case LabelMarkup::Circle: path.addEllipse(QPointF(m.X1, m.Y1), m.Radius, m.Radius); break;
        case LabelMarkup::Rect:
            path.addRoundedRect(m.X1, m.Y1, m.W, m.H, m.Radius, m.Radius);
            break;
        case LabelMarkup::Ellipse: path.addEllipse(m.X1, m.Y1, m.W, m.H); break;
        }
    }
    return path;
}

std::vector<PagePosition> fillModePositions(const PrinterPage& printer,
                                            const PrintMarginsCm& margins, QSize sheet,
                                            FillMode mode, double bleedCm) {
    std::vector<QRect> rects = printSheetRects(printer, margins, sheet, mode, bleedCm);
    // Copies fill the page along rows, left to right, rows top to bottom.
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
        // Sorting by top and then left fixes the numbering that the start position counts along.
        // Copies of one row must share exactly the same top, or they would not stay together.
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    std::vector<PagePosition> positions;
    for (const QRect& r : rects) {
        QPainterPath shape;
        shape.addRect(r);
        // Label, copy and bleed start as the same rectangle; imposePage widens the bleed
        // afterwards. Fill mode has no guides.
        positions.push_back({r, r, r, shape, {}});
    }
    return positions;
}

std::vector<PagePosition> productPositions(const PrinterPage& printer, QPointF paperCorner,
                                           QSize sheet, const LabelProduct& product) {
    // Points of the paper to device pixels of the canvas.
    const QTransform toDevice =
        QTransform::fromTranslate(paperCorner.x(), paperCorner.y())
            .scale(printer.Dx / kPointsPerInch, printer.Dy / kPointsPerInch);
    // The sheet keeps its real size: SheetDpi sheet pixels make one inch, which is printer.Dx
    // device pixels across.
    const QSizeF copy(printer.Dx * sheet.width() / SheetDpi,
                      printer.Dy * sheet.height() / SheetDpi);
    // Outlines are built once per frame, relative to the label's box, and only moved into place
    // for each label below.
    std::vector<QPainterPath> shapes, guides;
    for (const LabelFrame& f : product.Frames) {
        shapes.push_back(labelShape(f));
        guides.push_back(labelGuides(f));
    }
    const std::vector<QRectF> rects = product.labelRects();
    // Runs parallel to `rects`: entry k is the index of the frame that label k belongs to, and so
    // of its shape and guides.
    const std::vector<int> frames = product.labelFrames();
    std::vector<PagePosition> positions;
    positions.reserve(rects.size());
    for (size_t k = 0; k < rects.size(); ++k) {
        // Qt applies the left factor first: the outline moves to its label in points, and only
        // then do points become pixels. The other order would move it by points taken as pixels.
        const QTransform at = QTransform::fromTranslate(rects[k].x(), rects[k].y()) * toDevice;
        const QRectF label = toDevice.mapRect(rects[k]);
        QRectF place(QPointF(), copy);
        // The copy is centred on the label and not scaled to fit. What reaches past the label is
        // cut off in drawCopy, because imposePage sets Clip for products.
        place.moveCenter(label.center());
        positions.push_back({label, place, place, at.map(shapes[size_t(frames[k])]),
                             at.map(guides[size_t(frames[k])])});
    }
    return positions;
}

// Moves every position of a page, with all its rectangles and outlines, by `t`.
void mapPositions(std::vector<PagePosition>& positions, const QTransform& t) {
    if (t.isIdentity())
        return;
    for (PagePosition& p : positions) {
        // mapRect gives the bounding box, which is exact for shifts, scaling, mirroring and half
        // turns. A slanting transform would make these rectangles larger than the mapped Shape.
        p.Label = t.mapRect(p.Label);
        p.Copy = t.mapRect(p.Copy);
        p.Bleed = t.mapRect(p.Bleed);
        p.Shape = t.map(p.Shape);
        p.Guides = t.map(p.Guides);
    }
}

} // namespace

bool PrinterCorrection::isIdentity() const {
    return *this == PrinterCorrection();
}

// Values that are not finite fall back to no correction, as clamping cannot repair NaN. An
// infinite shift therefore becomes 0, not the largest shift.
PrinterCorrection PrinterCorrection::bounded() const {
    auto within = [](double v, double lo, double hi, double fallback) {
        return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
    };
    return {within(ShiftXMm, -MaxShiftMm, MaxShiftMm, 0),
            within(ShiftYMm, -MaxShiftMm, MaxShiftMm, 0),
            within(ScaleXPercent, MinScalePercent, MaxScalePercent, 100),
            within(ScaleYPercent, MinScalePercent, MaxScalePercent, 100)};
}

// Example: at 254 dots per inch a millimetre is 10 pixels. A point 1000 pixels right of the
// paper's corner, with a scale of 101 percent and a shift of 1 mm, lands at 1000 * 1.01 + 10 =
// 1020 pixels from it.
QTransform correctionTransform(const PrinterCorrection& given, const PrinterPage& printer,
                               QPointF paperCorner) {
    const PrinterCorrection c = given.bounded();
    if (c.isIdentity() || !validPrinter(printer))
        return {};
    // Scaled about the paper's corner, then shifted; canvas coordinates in and out.
    return QTransform::fromTranslate(-paperCorner.x(), -paperCorner.y()) *
           QTransform::fromScale(c.ScaleXPercent / 100, c.ScaleYPercent / 100) *
           QTransform::fromTranslate(c.ShiftXMm * printer.Dx / kMmPerInch + paperCorner.x(),
                                     c.ShiftYMm * printer.Dy / kMmPerInch + paperCorner.y());
}

ImposedPage imposePage(const PrinterPage& printer, QPointF paperCorner,
                       const PrintMarginsCm& margins, QSize sheetPicture, FillMode mode,
                       const LabelStockOptions& stock, const PageSide& side) {
    ImposedPage page;
    // An unusable printer or an empty sheet gives a page without positions, for which the drawing
    // functions draw nothing.
    if (!validPrinter(printer) || sheetPicture.width() <= 0 || sheetPicture.height() <= 0)
        return page;
    page.Outlines = stock.Outlines;
    page.CropMarks = side.Press.CropMarks;
    page.PixelsPerMm = QSizeF(printer.Dx / kMmPerInch, printer.Dy / kMmPerInch);
    const double bleedMm = std::clamp(side.Press.BleedMm, 0.0, PressOptions::MaxBleedMm);
    if (stock.Product) {
        page.Positions = productPositions(printer, paperCorner, sheetPicture, *stock.Product);
        page.Clip = true;
    } else {
        // printSheetRects takes the bleed in centimetres, hence the division by 10. With a
        // product, the margins and the fill mode are not used.
        page.Positions = fillModePositions(printer, margins, sheetPicture, mode, bleedMm / 10);
    }
    for (PagePosition& p : page.Positions) {
        // A scaled copy's bleed is scaled with it: the artwork past the trim is the sheet's.
        const double bx = bleedMm * page.PixelsPerMm.width() * p.Copy.width() /
                          (printer.Dx * sheetPicture.width() / SheetDpi);
        // The last factor is the copy's size against its natural size. At 10 pixels per millimetre
        // a bleed of 3 mm is 30 pixels, and 15 for a copy drawn at half size.
        const double by = bleedMm * page.PixelsPerMm.height() * p.Copy.height() /
                          (printer.Dy * sheetPicture.height() / SheetDpi);
        p.Bleed = p.Copy.adjusted(-bx, -by, bx, by);
    }
    // StartAt counts from 1 and First from 0: with 8 positions, 4 gives 3. A start beyond the last
    // position gives 8, and then no copy is drawn.
    page.First = std::clamp(stock.StartAt - 1, 0, int(page.Positions.size()));
    // The turn comes before the correction, which belongs to the printer's own axes; the other way
    // round the shift would be turned too. Positions keep their order, so First still points to
    // the same copy.
    if (side.Back)
        mapPositions(page.Positions,
                     backSideTransform(QRectF(paperCorner, side.Paper), side.Press.Flip));
    mapPositions(page.Positions, correctionTransform(stock.Correction, printer, paperCorner));
    return page;
}

void drawOutlines(QPainter& p, const ImposedPage& page) {
    p.save();
    p.setBrush(Qt::NoBrush);
    QPen pen(QColor(128, 128, 128));
    pen.setCosmetic(true);
    pen.setWidthF(0.5);
    p.setPen(pen);
    // Covers every position, including those before First that get no copy.
    for (const PagePosition& position : page.Positions)
        p.drawPath(position.Shape);
    pen.setStyle(Qt::DotLine);
    // The painter holds its own copy of the pen, so the dotted style takes effect only when the
    // pen is set again.
    p.setPen(pen);
    for (const PagePosition& position : page.Positions)
        if (!position.Guides.isEmpty())
            p.drawPath(position.Guides);
    p.restore();
}

void drawCopy(QPainter& p, const SheetScene& scene, const ImposedPage& page, size_t index) {
    // Example: a copy 500 pixels wide with 15 pixels of bleed, from a sheet 1000 wide, has a bleed
    // of 15 * 1000 / 500 = 30 sheet pixels. A zero width gives 0 instead of a division by zero.
    const PagePosition& position = page.Positions.at(index);
    // The bleed in the sheet's own pixels: the copy's margin at the copy's scale.
    const double bleed = position.Copy.width() > 0 && scene.Size.width() > 0
                             ? (position.Copy.left() - position.Bleed.left()) * scene.Size.width() /
                                   position.Copy.width()
                             : 0;
    if (!page.Clip) {
        drawSheet(p, scene, position.Copy, bleed);
        return;
    }
    p.save();
    // IntersectClip narrows a clip the painter already has; replacing it would let the copy draw
    // outside the caller's area.
    p.setClipPath(position.Shape, Qt::IntersectClip);
    drawSheet(p, scene, position.Copy, bleed);
    p.restore();
}

void drawCropMarks(QPainter& p, const ImposedPage& page, size_t from, size_t to) {
    // `to` may exceed the number of positions. Together with the next test this also covers an
    // empty page.
    to = std::min(to, page.Positions.size());
    if (!page.CropMarks || from >= to)
        return;
    std::vector<QRectF> trims;
    QSizeF bleed;
    for (size_t i = from; i < to; ++i) {
        const PagePosition& position = page.Positions[i];
        trims.push_back(position.Copy);
        // Keeps the largest bleed of the copies in each direction, since one size is passed on for
        // all the marks.
        bleed = bleed.expandedTo(QSizeF(position.Copy.left() - position.Bleed.left(),
                                        position.Copy.top() - position.Bleed.top()));
    }
    const QSizeF mm = page.PixelsPerMm;
    const std::vector<QLineF> lines =
        cropMarkLines(trims, bleed, mm * kCropMarkGapMm, mm * kCropMarkLengthMm);
    p.save();
    // Crop marks lie outside the copies, so a clip still set on the painter could cut them away;
    // restore brings it back.
    p.setClipping(false);
    // Registration black: every ink of the press; the page's colours are RGB, so black.
    QPen pen(Qt::black);
    // Points become inches, then millimetres, then pixels: at 10 pixels per millimetre, 1 pt is
    // 25.4 / 72 * 10, about 3.5 pixels.
    pen.setWidthF(kCropMarkWidthPt * mm.width() * kMmPerInch / kPointsPerInch);
    // Another cap would lengthen each mark by half the pen's width at both ends and eat into the
    // gap.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLines(lines.data(), int(lines.size()));
    p.restore();
}

// Unites all positions, also those left blank before First. The box starts null, which a union
// ignores, so an empty page returns a null rectangle.
QRectF pageTrimBox(const ImposedPage& page) {
    QRectF box;
    for (const PagePosition& position : page.Positions)
        box |= position.Copy;
    return box;
}

QRectF pageBleedBox(const ImposedPage& page) {
    QRectF box;
    for (const PagePosition& position : page.Positions)
        box |= position.Bleed;
    return box;
}

void drawImposedPage(QPainter& p, const SheetScene& scene, const ImposedPage& page,
                     bool outlinesOnly) {
    if (!outlinesOnly && size_t(page.First) < page.Positions.size()) {
        // Every copy draws the same pictures: decoded once, and stored once in a document.
        const SheetScene drawn =
            page.Positions.size() - size_t(page.First) > 1
                ? withPicturesDecodedFor(scene, drawnScale(scene, page.Positions.front().Copy),
                                         drawsDocument(p), keepsJpegs(p))
                : scene;
        for (size_t i = size_t(page.First); i < page.Positions.size(); ++i)
            drawCopy(p, drawn, page, i);
        // Marks follow after the last copy, so that no neighbour's artwork is painted over them.
        drawCropMarks(p, page, size_t(page.First), page.Positions.size());
    }
    // Drawn last to stay visible on top of the copies, and also when the start position leaves no
    // copy to draw.
    if (page.Outlines || outlinesOnly)
        drawOutlines(p, page);
}
