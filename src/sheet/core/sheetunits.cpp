#include "sheet/core/sheetunits.h"

#include <QLocale>
#include <cmath>

double pixelsToCm(int pixels) { return double(pixels) / kPixelsPerCm; }

int cmToPixels(double cm) { return int(std::nearbyint(cm * kPixelsPerCm)); }

QString cmText(int pixels) { return QLocale().toString(pixelsToCm(pixels), 'f', 2); }

QString sizeTextCm(int widthPx, int heightPx) {
    return cmText(widthPx) + QStringLiteral("x") + cmText(heightPx) + QStringLiteral("см.");
}
