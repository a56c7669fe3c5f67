/*
 * Turns a scene of plain values into painter calls. drawSheet maps the sheet onto a target
 * rectangle and clips it; paintSheet then fills the colour, lays the background and hands the
 * elements in stacking order to paintControl, which picks a painter by the type of their
 * properties. renderSheet and renderSheetPreview wrap drawSheet in images of their own. A caller
 * that draws one scene many times can first pass it, with the scale from drawnScale, through
 * withPicturesDecodedFor, which returns a scene whose pictures are already decoded large enough,
 * as far as a shared pixel budget allows.
 */
#include "sheet/core/sheetrender.h"

#include "platform/core/jpegstandins.h"
#include "platform/core/painters.h"
#include "platform/core/picturebudget.h"
#include "qr/core/qrpaint.h"
#include "sheet/core/sheetunits.h"

#include <QCoreApplication>
#include <cmath>
#include <type_traits>

void paintControl(QPainter& p, const ControlRecord& control) {
    const ControlBounds& b = control.Bounds;
    if (!b.Visible)
        return;
    const QRect r(b.Left, b.Top, b.Width, b.Height);
    std::visit(
        [&](const auto& props) {
            using T = std::decay_t<decltype(props)>;
            // The final else takes whatever type is left, so a type added to Props goes to
            // paintQrImage unless it gets a branch of its own here.
            if constexpr (std::is_same_v<T, LabelProps>)
                paintLabel(p, props, r);
            else if constexpr (std::is_same_v<T, ImageProps>)
                paintImage(p, props, r);
            else if constexpr (std::is_same_v<T, ShapeProps>)
                paintShape(p, props, r);
            else if constexpr (std::is_same_v<T, BevelProps>)
                paintBevel(p, props, r);
            else
                paintQrImage(p, props, r);
        },
        control.Props);
}

QSize pictureOutputFor(const QSize& native, const QSizeF& drawn, double scale, bool document) {
    // Rounded up so that a partly covered device pixel still counts: 10.2 sheet pixels at scale 2
    // are 20.4, asked for as 21.
    const QSize device(int(std::ceil(drawn.width() * scale)),
                       int(std::ceil(drawn.height() * scale)));
    return pictureOutputSize(device, native, document);
}

namespace {

// `picture` decoded for being drawn `drawn` sheet pixels large at `scale`, when that needs more
// pixels than it has and they fit in `budget`, which they are then taken from.
void decodeAhead(TPicture& picture, const QSizeF& drawn, double scale, bool document,
                 qint64& budget) {
    if (picture.isEmpty())
        return;
    const QSize output = pictureOutputFor(picture.size(), drawn, scale, document);
    const QSize size = decodeSize(picture.size(), output, kOutputPixelBudget);
    const QSize have = picture.image().size();
    // A picture too large for what is left of the budget is passed over, not the end of the run: a
    // smaller one after it may still fit.
    if ((size.width() <= have.width() && size.height() <= have.height()) ||
        pixelCount(size) > budget)
        return;
    // The budget is charged only after a successful decode; on failure both the picture and the
    // budget stay as they were.
    if (auto decoded = picture.decodedFor(output, kOutputPixelBudget)) {
        budget -= pixelCount(size);
        picture = std::move(*decoded);
    }
}

} // namespace

double drawnScale(const SheetScene& scene, const QRectF& target) {
    if (scene.Size.isEmpty())
        return 1;
    // The larger scale leaves neither direction short of pixels: a 100×50 sheet drawn into 200×150
    // has scales 2 and 3 and gives 3.
    return std::max(target.width() / scene.Size.width(), target.height() / scene.Size.height());
}

bool keepsJpegs(const QPainter& p) {
    return jpegStandInsOf(p) != nullptr;
}

SheetScene withPicturesDecodedFor(const SheetScene& scene, double scale, bool document,
                                  bool keepsJpegs) {
    if (!document && scale <= 1)
        return scene;
    SheetScene out = scene;
    // One budget serves the whole scene, so the order of the calls below decides which pictures
    // get their pixels first.
    qint64 budget = kPicturePixelBudget;
    if (out.BackgroundShown && !(keepsJpegs && JpegStandIns::passesThrough(out.Background)))
        decodeAhead(out.Background, QSizeF(out.Size), scale, document, budget);
    for (ControlRecord& control : out.Elements) {
        const ControlBounds& b = control.Bounds;
        // Hidden elements are skipped because paintControl draws nothing for them; decoding them
        // would use up budget that visible pictures need.
        if (auto* image = std::get_if<ImageProps>(&control.Props);
            image && b.Visible && !(keepsJpegs && JpegStandIns::passesThrough(image->Picture))) {
            const QSize shown = shownPictureSize(*image, QSize(b.Width, b.Height));
            decodeAhead(image->Picture, QSizeF(shown), scale, document, budget);
        }
    }
    return out;
}

namespace {

// `control` grown by `bleed` past each sheet edge it touches or crosses, when it is artwork that
// runs to the cut (a shape, a picture); texts, bevels and QR symbols keep their frames.
ControlRecord bledControl(const ControlRecord& control, QSize sheet, int bleed) {
    const bool runsOn = std::holds_alternative<ShapeProps>(control.Props) ||
                        std::holds_alternative<ImageProps>(control.Props);
    ControlBounds b = control.Bounds;
    // Empty bounds are returned unchanged, since growing them would give an element without area a
    // visible one.
    if (!runsOn || bleed <= 0 || b.Width <= 0 || b.Height <= 0)
        return control;
    // The far edges are taken from the old bounds before the near ones move, and the size is then
    // measured between the new edges. On a sheet 100 wide with bleed 3, an element from 0 to 100
    // becomes -3 to 103, width 106; one from 10 to 100 keeps its left edge and gets width 93.
    const int right = b.Left + b.Width;
    const int bottom = b.Top + b.Height;
    const int left = b.Left <= 0 ? b.Left - bleed : b.Left;
    const int top = b.Top <= 0 ? b.Top - bleed : b.Top;
    b.Width = (right >= sheet.width() ? right + bleed : right) - left;
    b.Height = (bottom >= sheet.height() ? bottom + bleed : bottom) - top;
    b.Left = left;
    b.Top = top;
    ControlRecord out = control;
    out.Bounds = b;
    return out;
}

} // namespace

void paintSheet(QPainter& p, const SheetScene& scene, double bleed) {
    // The bleed area is covered by whole pixels of the artwork and cut where it ends.
    const int pastEdge = bleed > 0 ? int(std::ceil(bleed)) : 0;
    const QRect sheet = QRect(QPoint(0, 0), scene.Size).adjusted(-pastEdge, -pastEdge, pastEdge,
                                                                 pastEdge);
    // One fill of the sheet's colour; white goes under it only when that colour lets it through.
    const QColor colour = resolveColor(scene.Color, Qt::white);
    if (colour.alpha() < 255)
        p.fillRect(sheet, Qt::white);
    p.fillRect(sheet, colour);
    if (scene.BackgroundShown && !scene.Background.isEmpty()) {
        ImageProps background;
        background.Picture = scene.Background;
        background.Stretch = true;
        background.Transparent = true;
        paintImage(p, background, sheet);
    }
    for (const ControlRecord& control : scene.Elements) {
        // The reference keeps the temporary made by the conditional alive until the end of the
        // iteration.
        const ControlRecord& drawn = pastEdge ? bledControl(control, scene.Size, pastEdge) : control;
        if (!scene.ClipToBounds) {
            paintControl(p, drawn);
            continue;
        }
        const ControlBounds& b = drawn.Bounds;
        p.save();
        // The clip uses the grown bounds, so artwork running into the bleed is not cut at its old
        // frame. Intersecting keeps the clip of drawSheet in force, and save and restore stop one
        // element's clip from narrowing the next one's.
        p.setClipRect(QRect(b.Left, b.Top, b.Width, b.Height), Qt::IntersectClip);
        paintControl(p, drawn);
        p.restore();
    }
}

void drawSheet(QPainter& p, const SheetScene& scene, const QRectF& target, double bleed) {
    if (scene.Size.isEmpty() || target.isEmpty())
        return;
    double sx = target.width() / scene.Size.width();
    double sy = target.height() / scene.Size.height();
    // Scales that differ only by the rounding of the target to whole pixels are made one: Qt
    // strokes thin lines many times slower under a transform that scales the axes unequally.
    if (std::abs(sx / sy - 1) < 1e-3)
        sx = sy = (sx + sy) / 2;
    p.save();
    // Translating before scaling keeps the target's corner in the caller's coordinates; the other
    // way round it would be multiplied by the scale.
    p.translate(target.topLeft());
    p.scale(sx, sy);
    // A negative bleed would pull the clip inside the sheet and cut its edges.
    bleed = std::max(bleed, 0.0);
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(scene.Size)).adjusted(-bleed, -bleed, bleed, bleed),
                  Qt::IntersectClip);
    p.setRenderHint(QPainter::LosslessImageRendering);
    paintSheet(p, scene, bleed);
    p.restore();
}

QSize renderedSheetSize(const SheetScene& scene, double scale) {
    return {qRound(scene.Size.width() * scale), qRound(scene.Size.height() * scale)};
}

QImage renderSheet(const SheetScene& scene, double scale) {
    const QSize size = renderedSheetSize(scene, scale);
    // Checked before the image is allocated. A sheet with area can still round to nothing: 10
    // pixels at scale 0.04 are 0.4, which becomes 0.
    if (scene.Size.isEmpty() || size.isEmpty() || pixelCount(size) > kOutputPixelBudget)
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An inch is 0.0254 m, so the 76.2 dpi of scale 1 become 3000 dots per metre, and scale 2
    // gives 6000.
    const int dotsPerMeter = qRound(SheetDpi * scale / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter p(&image);
    drawSheet(p, scene, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QString outputSizeProblem(const QSize& size) {
    const qint64 pixels = pixelCount(size);
    // The limit itself is allowed, just as in renderSheet, so the two agree on which sizes are too
    // large.
    if (pixels <= kOutputPixelBudget)
        return {};
    return QCoreApplication::translate(
               "SheetOutput", "Лист %1×%2 пикселей (%3 Мпикс) слишком велик для вывода рисунком: "
                              "предел %4 Мпикс. Выведите его в PDF или SVG либо уменьшите лист "
                              "или разрешение.")
        .arg(size.width())
        .arg(size.height())
        .arg(pixels / 1'000'000)
        .arg(kOutputPixelBudget / 1'000'000);
}

QImage renderSheetPreview(const SheetScene& scene, const QRect& source, const QSize& size) {
    if (source.isEmpty() || size.isEmpty())
        return {};
    // Sheets up to this size are drawn whole at their own scale, as the output picture is.
    constexpr qint64 kDrawnPixels = 4'000'000;
    const QSize drawn = fitToPixels(source.size(), kDrawnPixels);
    QImage canvas(drawn, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        // Each scale comes from the canvas's whole-pixel size, so the source part fills the canvas
        // exactly even where rounding has changed its proportions slightly.
        const double sx = double(drawn.width()) / source.width();
        const double sy = double(drawn.height()) / source.height();
        // The target is the whole sheet, shifted so that the corner of the source falls on (0, 0):
        // with source x 100 and scale 0.5 it starts at -50, and what lies outside the canvas is
        // lost.
        drawSheet(p, scene,
                  QRectF(-source.x() * sx, -source.y() * sy, scene.Size.width() * sx,
                         scene.Size.height() * sy));
    }
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    // Without this hint the canvas would be resampled by nearest pixel, and thin lines could drop
    // out of a small thumbnail.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), canvas);
    return out;
}
