#include "sheet/core/sheetunits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>

namespace {

int clampToInt(double x) {
    if (std::isnan(x))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(x, lo, hi));
}

} // namespace

double pixelsToCm(int pixels) {
    return static_cast<double>(pixels) / PixelsPerCm;
}

int roundHalfEven(double x) {
    // std::nearbyint rounds in the current mode, which is round-to-nearest-even unless a
    // caller changed it; do the tie rule explicitly so the result never depends on that.
    const double fl = std::floor(x);
    const double diff = x - fl;
    double r = fl;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(fl, 2.0) != 0.0))
        r = fl + 1.0;
    return clampToInt(r);
}

int truncToInt(double x) {
    return clampToInt(std::trunc(x));
}

int cmToPixels(double cm) {
    return roundHalfEven(cm * PixelsPerCm);
}

int clampSheetPixels(int pixels) {
    return std::clamp(pixels, 0, MaxSheetPixels);
}

QString cmText(int pixels, const QLocale& locale) {
    // Fixed notation without digit grouping: "1000,00", not "1 000,00".
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(pixelsToCm(pixels), 'f', 2);
}

QString SheetSizeText(int width, int height, const QLocale& locale) {
    return cmText(width, locale) + QLatin1Char('x') + cmText(height, locale) +
           QCoreApplication::translate("SheetOutput", "см.");
}
