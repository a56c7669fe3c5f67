#include "sheet/core/alignmentpage.h"

#include <QPainter>

void drawAlignmentPage(QPainter& p, const ImposedPage& page, const PrinterPage& printer,
                       QPointF paperCorner, QSizeF paperMm, const PrinterCorrection& correction) {
    if (printer.Dx <= 0 || printer.Dy <= 0)
        return;
    p.save();
    // Millimetres of the paper to the canvas, through the correction.
    p.setTransform(QTransform::fromTranslate(paperCorner.x(), paperCorner.y())
                       .scale(printer.Dx / 25.4, printer.Dy / 25.4) *
                   correctionTransform(correction, printer, paperCorner));
    QPen pen(QColor(160, 160, 160));
    pen.setCosmetic(true);
    pen.setWidthF(0.5);
    p.setPen(pen);
    const int w = int(paperMm.width()), h = int(paperMm.height());
    for (int x = 0; x <= w; ++x)
        p.drawLine(QPointF(x, 0), QPointF(x, x % 10 == 0 ? paperMm.height() : x % 5 ? 2 : 4));
    for (int y = 0; y <= h; ++y)
        p.drawLine(QPointF(0, y), QPointF(y % 10 == 0 ? paperMm.width() : y % 5 ? 2 : 4, y));
    QFont font = p.font();
    // 2.5 units of the painter, which are millimetres: a point size alone would be taken at the
    // device's resolution before the millimetre transform, and come out many times larger.
    font.setPointSizeF(2.5 * 72.0 / p.device()->logicalDpiY());
    p.setFont(font);
    p.setPen(Qt::black);
    for (int x = 10; x < w; x += 10)
        p.drawText(QPointF(x + 0.5, 8), QString::number(x / 10));
    for (int y = 10; y < h; y += 10)
        p.drawText(QPointF(5, y - 0.5), QString::number(y / 10));
    p.restore();
    drawOutlines(p, page);
}
