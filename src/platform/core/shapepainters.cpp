// Shapes and bevels. On the sheet's own pixels (the editor, the 76-dpi picture) they are drawn
// pixel by pixel as they always were; at any other scale as paths of the same geometry, with
// hatches as lines, so a printed figure keeps its proportions, outline and pattern spacing.
#include "platform/core/painters.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {

Qt::BrushStyle qtBrushStyle(TBrushStyle s) {
    switch (s) {
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::BDiagPattern; // "/" lines
    case TBrushStyle::bsBDiagonal: return Qt::FDiagPattern; // "\" lines
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

Qt::PenStyle qtPenStyle(TPenStyle s) {
    switch (s) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

bool equalSides(TShapeType shape) {
    return shape == TShapeType::stSquare || shape == TShapeType::stRoundSquare ||
           shape == TShapeType::stCircle || shape == TShapeType::stSquaredDiamond;
}

// The box a figure is drawn in, as left, top and exclusive right and bottom edges. The pen is
// centred on the outline, so the box is inset by half the pen width and the whole outline stays
// inside the control: a 1 px outline of a 70 x 70 rectangle covers columns 0 and 69.
struct FigureBox {
    int l, t, r, b;
    int width() const { return r - l; }
    int height() const { return b - t; }
    // The outline path of the box for QPainter, whose rectangles reach one pixel further.
    QRect path() const { return {l, t, width() - 1, height() - 1}; }
};

FigureBox figureBox(const QRect& r, int penWidth, TShapeType shape) {
    FigureBox box{r.left() + penWidth / 2, r.top() + penWidth / 2,
                  r.left() + r.width() - (penWidth - 1) / 2,
                  r.top() + r.height() - (penWidth - 1) / 2};
    if (equalSides(shape)) {
        // The square of side min(w, h) centred in the box.
        const int side = std::min(box.width(), box.height());
        box.l += (box.width() - side) / 2;
        box.t += (box.height() - side) / 2;
        box.r = box.l + side;
        box.b = box.t + side;
    }
    return box;
}

// Corners of rounded figures are quarter ellipses a quarter of the shorter side across.
qreal cornerRadius(int width, int height) {
    return (std::min(width, height) / 4) / 2.0;
}

// A polygon whose 1 px outline passes through every corner pixel: the fill goes first, then
// each edge as a line that includes both its end points. Wider outlines are stroked as usual.
void drawPolygon(QPainter& p, const QPolygon& polygon) {
    const QPen pen = p.pen();
    if (pen.style() == Qt::NoPen || pen.width() > 1) {
        p.drawPolygon(polygon);
        return;
    }
    p.setPen(Qt::NoPen);
    p.drawPolygon(polygon);
    QPen edge = pen;
    edge.setCosmetic(true);
    edge.setCapStyle(Qt::SquareCap);
    p.setPen(edge);
    for (qsizetype i = 0; i < polygon.size(); ++i)
        p.drawLine(polygon[i], polygon[(i + 1) % polygon.size()]);
    p.setPen(pen);
}

void drawFigure(QPainter& p, TShapeType shape, const FigureBox& box) {
    const int cx = box.l + box.width() / 2;
    const int cy = box.t + box.height() / 2;
    switch (shape) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: p.drawRect(box.path()); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
        const qreal radius = cornerRadius(box.width(), box.height());
        p.drawRoundedRect(box.path(), radius, radius);
        break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle: p.drawEllipse(box.path()); break;
    case TShapeType::stDiamond:
    case TShapeType::stSquaredDiamond:
        drawPolygon(p, QPolygon({QPoint(box.l, cy), QPoint(cx, box.t), QPoint(box.r - 1, cy),
                                 QPoint(cx, box.b - 1)}));
        break;
    case TShapeType::stTriangle:
        drawPolygon(p, QPolygon({QPoint(box.l, box.b - 1), QPoint(cx, box.t),
                                 QPoint(box.r - 1, box.b - 1)}));
        break;
    }
}

void paintShapePixels(QPainter& p, const ShapeProps& shape, const QRect& r, const QPen& pen,
                      const QColor& fill) {
    const FigureBox box = figureBox(r, pen.width(), shape.Shape);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(QBrush(fill, qtBrushStyle(shape.BrushStyle)));
    // Hatch lines are laid out from the control's corner, not the painter's origin.
    p.setBrushOrigin(r.topLeft());
    drawFigure(p, shape.Shape, box);
}

// --- At any other scale

// The figure's outline as a path through the middle of its pen: the outline covers exactly the
// band the pixel drawing covers, `penWidth` wide along the inside of the control.
QPainterPath figurePath(TShapeType shape, const QRect& r, int penWidth) {
    QRectF box(r);
    if (equalSides(shape)) {
        const FigureBox square = figureBox(r, 1, shape);
        box = QRectF(square.l, square.t, square.width(), square.height());
    }
    const qreal half = penWidth / 2.0;
    const QRectF mid = box.adjusted(half, half, -half, -half);
    QPainterPath path;
    switch (shape) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: path.addRect(mid); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
        const qreal radius = cornerRadius(int(box.width()), int(box.height()));
        path.addRoundedRect(mid, radius, radius);
        break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle: path.addEllipse(mid); break;
    case TShapeType::stDiamond:
    case TShapeType::stSquaredDiamond:
        path.addPolygon(QPolygonF(
            {QPointF(mid.left(), mid.center().y()), QPointF(mid.center().x(), mid.top()),
             QPointF(mid.right(), mid.center().y()), QPointF(mid.center().x(), mid.bottom())}));
        path.closeSubpath();
        break;
    case TShapeType::stTriangle:
        path.addPolygon(QPolygonF({QPointF(mid.left(), mid.bottom()),
                                   QPointF(mid.center().x(), mid.top()), mid.bottomRight()}));
        path.closeSubpath();
        break;
    }
    return path;
}

// The hatch of a pattern brush as lines of one sheet pixel every eight, in the phase of the
// pixel patterns: horizontal through row 3, vertical through column 4, diagonals through the
// corners of each 8 x 8 cell, all counted from `origin`. Every line is cut to the figure's box
// (a little beyond, for the pen's ends) before it is drawn: a long thin line costs the raster
// engine its whole bounding box, clipped or not.
void paintHatch(QPainter& p, const QPainterPath& area, TBrushStyle style, const QColor& colour,
                QPointF origin) {
    const QRectF box = area.boundingRect().adjusted(-1, -1, 1, 1);
    const bool horizontal = style == TBrushStyle::bsHorizontal || style == TBrushStyle::bsCross;
    const bool vertical = style == TBrushStyle::bsVertical || style == TBrushStyle::bsCross;
    const bool rising = style == TBrushStyle::bsFDiagonal || style == TBrushStyle::bsDiagCross;
    const bool falling = style == TBrushStyle::bsBDiagonal || style == TBrushStyle::bsDiagCross;
    auto first = [](qreal from, qreal phase) { return phase + 8 * std::floor((from - phase) / 8); };
    const qreal l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    QPainterPath lines;
    if (horizontal)
        for (qreal y = first(t, origin.y() + 3.5); y <= b; y += 8) {
            lines.moveTo(l, y);
            lines.lineTo(r, y);
        }
    if (vertical)
        for (qreal x = first(l, origin.x() + 4.5); x <= r; x += 8) {
            lines.moveTo(x, t);
            lines.lineTo(x, b);
        }
    // Diagonals: x + y = c ("/") and x - y = c ("\"), c on the cell corners, each between the
    // rows where it enters and leaves the box.
    if (rising)
        for (qreal c = first(l + t, origin.x() + origin.y()); c <= r + b; c += 8) {
            const qreal y0 = std::max(t, c - r), y1 = std::min(b, c - l);
            lines.moveTo(c - y0, y0);
            lines.lineTo(c - y1, y1);
        }
    if (falling)
        for (qreal c = first(l - b, origin.x() - origin.y()); c <= r - t; c += 8) {
            const qreal y0 = std::max(t, l - c), y1 = std::min(b, r - c);
            lines.moveTo(c + y0, y0);
            lines.lineTo(c + y1, y1);
        }
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.strokePath(
        lines, QPen(colour, horizontal || vertical ? 1.0 : M_SQRT1_2, Qt::SolidLine, Qt::FlatCap));
    p.restore();
}

void paintShapeScaled(QPainter& p, const ShapeProps& shape, const QRect& r, const QPen& pen,
                      const QColor& fill) {
    const QPainterPath path = figurePath(shape.Shape, r, pen.width());
    if (path.boundingRect().isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    if (shape.BrushStyle == TBrushStyle::bsSolid)
        p.fillPath(path, fill);
    else if (shape.BrushStyle != TBrushStyle::bsClear)
        paintHatch(p, path, shape.BrushStyle, fill, r.topLeft());
    if (pen.style() != Qt::NoPen)
        p.strokePath(path, pen);
}

} // namespace

void paintShape(QPainter& p, const ShapeProps& shape, const QRect& r) {
    QPen pen(resolveColor(shape.PenColor, QColor(Qt::black)), std::max(shape.PenWidth, 1),
             qtPenStyle(shape.PenStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    const QColor fill = resolveColor(shape.BrushColor, QColor(Qt::white));
    p.save();
    if (paintsSheetPixels(p))
        paintShapePixels(p, shape, r, pen, fill);
    else
        paintShapeScaled(p, shape, r, pen, fill);
    p.restore();
}

void paintBevel(QPainter& p, const BevelProps& bevel, const QRect& r) {
    // The classic two-tone look: a lowered bevel is dark at its top and left and light at its
    // bottom and right; a raised one the other way round. Every line is one sheet pixel wide
    // and covers its end pixels, drawn as a filled band so it lands on the same pixels at any
    // scale.
    const QColor shadow(128, 128, 128);
    const QColor light(255, 255, 255);
    const bool lowered = bevel.Style == TBevelStyle::bsLowered;
    const QColor first = lowered ? shadow : light;  // top and left
    const QColor second = lowered ? light : shadow; // bottom and right
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                         QPoint(std::max(x1, x2), std::max(y1, y2))),
                   c);
    };
    auto outline = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        line(c, x1, y1, x2, y1);
        line(c, x2, y1, x2, y2);
        line(c, x1, y2, x2, y2);
        line(c, x1, y1, x1, y2);
    };
    switch (bevel.Shape) {
    case TBevelShape::bsBox:
        line(first, l, t, rt, t);
        line(first, l, t, l, b);
        line(second, l, b, rt, b);
        line(second, rt, t, rt, b);
        break;
    case TBevelShape::bsFrame:
        // The etched frame: a dark outline and a light one a pixel further in and down,
        // drawn over it (the other way round when raised).
        outline(first, l, t, rt - 1, b - 1);
        outline(second, l + 1, t + 1, rt, b);
        break;
    case TBevelShape::bsTopLine:
        line(first, l, t, rt, t);
        line(second, l, t + 1, rt, t + 1);
        break;
    case TBevelShape::bsBottomLine:
        line(first, l, b - 1, rt, b - 1);
        line(second, l, b, rt, b);
        break;
    case TBevelShape::bsLeftLine:
        line(first, l, t, l, b);
        line(second, l + 1, t, l + 1, b);
        break;
    case TBevelShape::bsRightLine:
        line(first, rt - 1, t, rt - 1, b);
        line(second, rt, t, rt, b);
        break;
    case TBevelShape::bsSpacer: break;
    }
}
