#pragma once
// The eight preferences, their file names, defaults and ranges, and the interface themes.
#include "qr/core/qrsymbol.h"

#include <QString>
#include <algorithm>

namespace prefsfile {
inline const QString QrSize = QStringLiteral("qr_size.dat");
inline const QString QrBorder = QStringLiteral("qr_bord.dat");
inline const QString QrQuality = QStringLiteral("qr_qual.dat");
inline const QString Assistant = QStringLiteral("assistent.dat");
inline const QString Interface = QStringLiteral("interface.dat");
inline const QString StatusBar = QStringLiteral("smenu.dat");
inline const QString Rulers = QStringLiteral("sline.dat");
inline const QString Tree = QStringLiteral("stree.dat");
inline const QString Zoom = QStringLiteral("zoom.dat"); // the work area's zoom in percent
} // namespace prefsfile

struct IntRange {
    int low;
    int high;
    int clamp(int v) const { return std::clamp(v, low, high); }
};

// Ranges of the three QR parameter track bars, as the QR parameter panel sets them.
constexpr IntRange kQrSizeRange{kQrModuleMin, kQrModuleMax}; // "Масштаб изображения"
constexpr IntRange kQrBorderRange{kQrMarginMin, kQrMarginMax}; // "Размер внешнего поля"
constexpr IntRange kQrQualityRange{kQrQualityMin, kQrQualityMax}; // "Качество кода"

// The standard QR parameters: the positions of the QR parameter panel's track bars at start-up
// and after the user has set them through "Параметры QR кода".
struct QrStandardParameters {
    int size = kQrDefaultModule;     // TrackBar1
    int border = kQrDefaultMargin;   // TrackBar2
    int quality = kQrDefaultQuality; // TrackBar3
};

// Interface themes; the number is also what "interface.dat" holds.
constexpr int kThemeModernBlue = 89;
constexpr int kThemeStandard = 90;
constexpr int kThemeModernGray = 91;

// Only the three theme codes are meaningful; anything else falls back to "Modern Blue".
constexpr int normalizedTheme(int code) {
    return code == kThemeStandard || code == kThemeModernGray ? code : kThemeModernBlue;
}
