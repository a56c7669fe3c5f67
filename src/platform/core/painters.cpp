#include "platform/core/painters.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPolygon>
#include <algorithm>
#include <cmath>

QFont fontFromProps(const FontProps& font) {
    QFont f = QGuiApplication::font();
    if (!font.Name.isEmpty() && font.Name != QLatin1String("default"))
        f.setFamily(font.Name);
    f.setPixelSize(font.Height < 0   ? -font.Height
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
    const QRect br =
        fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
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

bool drawsDocument(const QPainter& p) {
    const QPaintEngine* engine = p.paintEngine();
    return engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG);
}

bool paintsSheetPixels(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

void paintImage(QPainter& p, const ImageProps& image, const QRect& r) {
    if (image.Picture.isEmpty())
        return;
    const QRect target = imageTargetRect(image, r);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    if (paintsSheetPixels(p)) {
        const QImage& img =
            image.Transparent ? image.Picture.transparentImage() : image.Picture.image();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, img);
    } else {
        // At the device's own resolution: decoded from the picture's bytes for the size it is
        // drawn at (never more than its own pixels), smoothed when enlarged. A document that
        // can be enlarged after the fact (PDF, SVG) keeps all of the picture's own pixels.
        QSize deviceSize = p.deviceTransform().mapRect(QRectF(target)).size().toSize();
        if (drawsDocument(p))
            deviceSize = deviceSize.expandedTo(image.Picture.image().size());
        const QImage img = image.Transparent ? image.Picture.transparentImage()
                                             : image.Picture.imageForOutput(deviceSize);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(target), img);
    }
    p.restore();
}
