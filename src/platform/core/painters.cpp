#include "platform/core/painters.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPolygon>
#include <algorithm>

QFont fontFromProps(const FontProps& font) {
    QFont f = QGuiApplication::font();
    if (!font.Name.isEmpty() && font.Name != QLatin1String("default"))
        f.setFamily(font.Name);
    f.setPixelSize(font.Height < 0 ? -font.Height
                   : font.Height > 0 ? font.Height
                                     : -kDefaultFontHeight);
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    f.setStrikeOut(font.Style & fsStrikeOut);
    return f;
}

namespace {

int alignmentFlags(TAlignment a) {
    switch (a) {
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

} // namespace

QSize labelTextSize(const LabelProps& label) {
    const QFontMetrics fm(fontFromProps(label.Font));
    const QString text = label.Caption.isEmpty() ? QStringLiteral(" ") : label.Caption;
    const QRect br = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    return {std::max(br.width(), 1), std::max(br.height(), fm.height())};
}

void paintLabel(QPainter& p, const LabelProps& label, const QRect& r) {
    p.save();
    if (!label.Transparent)
        p.fillRect(r, resolveColor(label.Color, QColor(Qt::white)));
    p.setFont(fontFromProps(label.Font));
    p.setPen(resolveColor(label.Font.Color, QColor(Qt::black)));
    p.drawText(r, alignmentFlags(label.Alignment), label.Caption);
    p.restore();
}

QRect imageTargetRect(const ImageProps& image, const QRect& r) {
    const QSize src = image.Picture.size();
    if (src.isEmpty())
        return {};
    QSize size = src;
    if (image.Stretch) {
        size = image.Proportional ? src.scaled(r.size(), Qt::KeepAspectRatio) : r.size();
    } else if (image.Proportional && (src.width() > r.width() || src.height() > r.height())) {
        size = src.scaled(r.size(), Qt::KeepAspectRatio);
    }
    return {r.topLeft(), size};
}

QSize shownPictureSize(const ImageProps& image, const QSize& bounds) {
    const QSize box = bounds.expandedTo(QSize(0, 0));
    return imageTargetRect(image, QRect(QPoint(0, 0), box)).size();
}

void paintImage(QPainter& p, const ImageProps& image, const QRect& r) {
    if (image.Picture.isEmpty())
        return;
    const QImage& img = image.Transparent ? image.Picture.transparentImage() : image.Picture.image();
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(imageTargetRect(image, r), img);
    p.restore();
}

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
    const bool equalSides = shape == TShapeType::stSquare || shape == TShapeType::stRoundSquare ||
                            shape == TShapeType::stCircle || shape == TShapeType::stSquaredDiamond;
    if (equalSides) {
        // The square of side min(w, h) centred in the box.
        const int side = std::min(box.width(), box.height());
        box.l += (box.width() - side) / 2;
        box.t += (box.height() - side) / 2;
        box.r = box.l + side;
        box.b = box.t + side;
    }
    return box;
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
        // Corners are quarter ellipses a quarter of the shorter side across.
        const qreal radius = (std::min(box.width(), box.height()) / 4) / 2.0;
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

} // namespace

void paintShape(QPainter& p, const ShapeProps& shape, const QRect& r) {
    const int pw = std::max(shape.PenWidth, 1);
    const FigureBox box = figureBox(r, pw, shape.Shape);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(resolveColor(shape.PenColor, QColor(Qt::black)), pw, qtPenStyle(shape.PenStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(
        QBrush(resolveColor(shape.BrushColor, QColor(Qt::white)), qtBrushStyle(shape.BrushStyle)));
    // Hatch lines are laid out from the control's corner, not the painter's origin.
    p.setBrushOrigin(r.topLeft());
    drawFigure(p, shape.Shape, box);
    p.restore();
}

void paintBevel(QPainter& p, const BevelProps& bevel, const QRect& r) {
    // The classic two-tone look: a lowered bevel is dark at its top and left and light at its
    // bottom and right; a raised one the other way round.
    const QColor shadow(128, 128, 128);
    const QColor light(255, 255, 255);
    const bool lowered = bevel.Style == TBevelStyle::bsLowered;
    const QColor first = lowered ? shadow : light;  // top and left
    const QColor second = lowered ? light : shadow; // bottom and right
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        p.setPen(QPen(c, 1));
        p.drawLine(x1, y1, x2, y2);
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
    p.restore();
}
