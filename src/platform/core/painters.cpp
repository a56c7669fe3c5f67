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
    const QSize src = image.Picture.image().size();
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

// The square of side min(w, h) centred in `r`, for the figures that keep equal sides.
QRect centredSquare(const QRect& r) {
    const int side = std::min(r.width(), r.height());
    return {r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side};
}

} // namespace

void paintShape(QPainter& p, const ShapeProps& shape, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int pw = std::max(shape.PenWidth, 1);
    QPen pen(resolveColor(shape.PenColor, QColor(Qt::black)), pw, qtPenStyle(shape.PenStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(QBrush(resolveColor(shape.BrushColor, QColor(Qt::white)), qtBrushStyle(shape.BrushStyle)));
    // Keep the whole outline inside the control.
    const int inset = pw / 2;
    QRect box = r.adjusted(inset, inset, -inset - (pw % 2 ? 1 : 0), -inset - (pw % 2 ? 1 : 0));
    switch (shape.Shape) {
    case TShapeType::stSquare: box = centredSquare(box); [[fallthrough]];
    case TShapeType::stRectangle: p.drawRect(box); break;
    case TShapeType::stRoundSquare: box = centredSquare(box); [[fallthrough]];
    case TShapeType::stRoundRect: {
        const int radius = std::min(box.width(), box.height()) / 4;
        p.drawRoundedRect(box, radius, radius);
        break;
    }
    case TShapeType::stCircle: box = centredSquare(box); [[fallthrough]];
    case TShapeType::stEllipse: p.drawEllipse(box); break;
    case TShapeType::stSquaredDiamond: box = centredSquare(box); [[fallthrough]];
    case TShapeType::stDiamond: {
        const int cx = box.left() + box.width() / 2;
        const int cy = box.top() + box.height() / 2;
        p.drawPolygon(QPolygon({QPoint(cx, box.top()), QPoint(box.right(), cy),
                                QPoint(cx, box.bottom()), QPoint(box.left(), cy)}));
        break;
    }
    case TShapeType::stTriangle: {
        const int cx = box.left() + box.width() / 2;
        p.drawPolygon(QPolygon({QPoint(box.left(), box.bottom()), QPoint(cx, box.top()),
                                QPoint(box.right(), box.bottom())}));
        break;
    }
    }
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
    switch (bevel.Shape) {
    case TBevelShape::bsBox:
        line(first, l, t, rt, t);
        line(first, l, t, l, b);
        line(second, l, b, rt, b);
        line(second, rt, t, rt, b);
        break;
    case TBevelShape::bsFrame:
        // Two nested outlines in opposite tones give the etched frame.
        line(first, l, t, rt - 1, t);
        line(first, l, t, l, b - 1);
        line(first, l + 1, b - 1, rt - 1, b - 1);
        line(first, rt - 1, t + 1, rt - 1, b - 1);
        line(second, l + 1, t + 1, rt - 2, t + 1);
        line(second, l + 1, t + 1, l + 1, b - 2);
        line(second, l, b, rt, b);
        line(second, rt, t, rt, b);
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
