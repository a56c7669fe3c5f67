#include "sheet/core/sheetrender.h"

#include "platform/core/painters.h"
#include "qr/core/qrpaint.h"
#include "sheet/core/sheetunits.h"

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

void paintSheet(QPainter& p, const SheetScene& scene) {
    const QRect sheet(QPoint(0, 0), scene.Size);
    p.fillRect(sheet, Qt::white);
    p.fillRect(sheet, resolveColor(scene.Color, Qt::white));
    if (scene.BackgroundShown && !scene.Background.isEmpty()) {
        ImageProps background;
        background.Picture = scene.Background;
        background.Stretch = true;
        background.Transparent = true;
        paintImage(p, background, sheet);
    }
    for (const ControlRecord& control : scene.Elements)
        paintControl(p, control);
}

void drawSheet(QPainter& p, const SheetScene& scene, const QRectF& target) {
    if (scene.Size.isEmpty() || target.isEmpty())
        return;
    double sx = target.width() / scene.Size.width();
    double sy = target.height() / scene.Size.height();
    // Scales that differ only by the rounding of the target to whole pixels are made one: Qt
    // strokes thin lines many times slower under a transform that scales the axes unequally.
    if (std::abs(sx / sy - 1) < 1e-3)
        sx = sy = (sx + sy) / 2;
    p.save();
    p.translate(target.topLeft());
    p.scale(sx, sy);
    p.setClipRect(QRect(QPoint(0, 0), scene.Size), Qt::IntersectClip);
    p.setRenderHint(QPainter::LosslessImageRendering);
    paintSheet(p, scene);
    p.restore();
}

QImage renderSheet(const SheetScene& scene, double scale) {
    const QSize size(qRound(scene.Size.width() * scale), qRound(scene.Size.height() * scale));
    if (scene.Size.isEmpty() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(SheetDpi * scale / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter p(&image);
    drawSheet(p, scene, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
