/*
 * Paints the last picture it was given, working out the fit anew at each paint, so resizing needs
 * no extra step.
 */
#include "sheet/previewimage.h"

#include <QPainter>

void PreviewImage::setImage(const QImage& image) {
    image_ = image;
    update();
}

QRect PreviewImage::targetRect() const {
    if (image_.isNull() || rect().isEmpty())
        return {};
    // A 400x200 picture in a 100x100 control becomes 100x50, placed at (0, 25).
    const QSize size = image_.size().scaled(rect().size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void PreviewImage::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(targetRect(), image_);
}
