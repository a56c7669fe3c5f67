#include "platform/core/painters.h"

#include "platform/core/jpegstandins.h"
#include "platform/core/picturebudget.h"
#include "platform/core/textlimit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <mutex>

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

// Pictures drawn for an output are decoded again at the device's resolution, up to
// kOutputPixelBudget pixels each, and the scan check draws on several threads at once. Drawing
// a picture above this size holds largeOutputPicture(), so one such picture at a time is in
// memory whatever the number of threads.
constexpr qint64 kLargeOutputPixels = 4'000'000;

// The pixels a picture drawn into a document (PDF, SVG) is stored with at most: a full page of
// detail at 300 dpi and more, without a huge placement filling the file with 80 megapixels.
constexpr qint64 kDocumentPicturePixels = 16'000'000;

std::mutex& largeOutputPicture() {
    static std::mutex gate;
    return gate;
}

// The caption as it is measured and drawn: at most kMaxTextLength characters. Qt's text layout
// takes memory and time in proportion to the text and fails on hundreds of millions of
// characters.
QString shownCaption(const LabelProps& label) {
    return textWithinLimit(label.Caption);
}

// The stand-in of a JPEG picture drawn on a device that carries JPEGs as they came; null when
// the picture is drawn as pixels.
QImage jpegStandInFor(const QPainter& p, const ImageProps& image) {
    JpegStandIns* standIns = jpegStandInsOf(p);
    if (!standIns || !JpegStandIns::passesThrough(image.Picture))
        return {};
    return standIns->standInFor(image.Picture, image.Transparent);
}

} // namespace

QSize labelTextSize(const LabelProps& label) {
    const QFontMetrics fm(fontFromProps(label.Font));
    const QString text = label.Caption.isEmpty() ? QStringLiteral(" ") : shownCaption(label);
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
    p.drawText(r, alignmentFlags(label.Alignment), shownCaption(label));
    p.restore();
}

QRect labelTextRect(const LabelProps& label, const QRect& r) {
    return QFontMetrics(fontFromProps(label.Font))
        .boundingRect(r, alignmentFlags(label.Alignment), shownCaption(label));
}

QRect imageTargetRect(const ImageProps& image, const QRect& r) {
    const QSize src = image.Picture.size();
    if (src.isEmpty())
        return {};
    if (image.Cover) {
        const QSize size = src.scaled(r.size(), Qt::KeepAspectRatioByExpanding);
        return {r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                size.width(), size.height()};
    }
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

bool drawsDocument(const QPainter& p) {
    const QPaintEngine* engine = p.paintEngine();
    return engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG);
}

bool paintsSheetPixels(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

// A document keeps the picture's own pixels within kDocumentPicturePixels.
QSize pictureOutputSize(const QSize& deviceSize, const QSize& native, bool document) {
    return document ? fitToPixels(deviceSize.expandedTo(native), kDocumentPicturePixels)
                    : deviceSize;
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
    } else if (const QImage standIn = jpegStandInFor(p, image); !standIn.isNull()) {
        // A document that carries the JPEG's own bytes: they replace the stand-in afterwards.
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(target), standIn);
    } else {
        // At the device's own resolution: decoded from the picture's bytes for the size it is
        // drawn at (never more than its own pixels), smoothed when enlarged.
        const QSize deviceSize =
            pictureOutputSize(p.deviceTransform().mapRect(QRectF(target)).size().toSize(),
                              image.Picture.size(), drawsDocument(p));
        std::unique_lock<std::mutex> gate;
        if (pixelCount(deviceSize.boundedTo(image.Picture.size())) > kLargeOutputPixels)
            gate = std::unique_lock(largeOutputPicture());
        QImage img = image.Picture.imageForOutput(deviceSize);
        if (image.Transparent)
            img = img.cacheKey() == image.Picture.image().cacheKey()
                      ? image.Picture.transparentImage()
                      : withTransparentColour(img);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(target), img);
    }
    p.restore();
}
