/*
 * Counts element rectangles that are not wholly on a sheet and words that count as texts, both
 * empty when nothing is outside.
 */
#include "sheet/core/sheetfit.h"

#include <QCoreApplication>

int countOutsideSheet(const std::vector<QRect>& bounds, const QSize& sheet) {
    int count = 0;
    for (const QRect& r : bounds) {
        // Reaching an edge exactly is still inside: on a sheet 100 wide, x 90 passes with width 10
        // but not with 11.
        const bool inside = r.x() >= 0 && r.y() >= 0 && r.x() + r.width() <= sheet.width() &&
                            r.y() + r.height() <= sheet.height();
        count += inside ? 0 : 1;
    }
    return count;
}

QString outsideStatusText(int count) {
    return count > 0 ? QCoreApplication::translate("SheetOutput", "Вне листа: %1").arg(count)
                     : QString();
}

QString outsideHintText(int count) {
    if (count <= 0)
        return {};
    return QCoreApplication::translate(
               "SheetOutput",
               "Объектов за краями листа: %1. В вывод и на печать попадёт только то, что "
               "лежит на листе")
        .arg(count);
}
