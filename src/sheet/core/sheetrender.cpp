#include "sheet/core/sheetrender.h"

#include "platform/core/painters.h"
#include "qr/core/qrpaint.h"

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

QImage renderSheet(const SheetScene& scene) {
    if (scene.Size.isEmpty())
        return {};
    QImage image(scene.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintSheet(p, scene);
    return image;
}
