#include "sheet/core/sheetfit.h"

namespace {

// "объект", "объекта" or "объектов" as Russian counts them.
QString objectsWord(int count) {
    const int lastTwo = count % 100, last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return QStringLiteral("объектов");
    if (last == 1)
        return QStringLiteral("объект");
    if (last >= 2 && last <= 4)
        return QStringLiteral("объекта");
    return QStringLiteral("объектов");
}

} // namespace

int countOutsideSheet(const std::vector<QRect>& bounds, const QSize& sheet) {
    int count = 0;
    for (const QRect& r : bounds) {
        const bool inside = r.x() >= 0 && r.y() >= 0 && r.x() + r.width() <= sheet.width() &&
                            r.y() + r.height() <= sheet.height();
        count += inside ? 0 : 1;
    }
    return count;
}

QString outsideStatusText(int count) {
    return count > 0 ? QStringLiteral("Вне листа: %1").arg(count) : QString();
}

QString outsideHintText(int count) {
    if (count <= 0)
        return {};
    return QStringLiteral("За краями листа оказалось %1 %2: в вывод и на печать попадёт только "
                          "то, что лежит на листе. Увеличьте лист или передвиньте объекты")
        .arg(count)
        .arg(objectsWord(count));
}
