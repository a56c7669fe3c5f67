#pragma once
// The eight preferences, their file names, defaults and ranges, and the interface themes.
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
} // namespace prefsfile

struct IntRange {
    int low;
    int high;
    int clamp(int v) const { return std::clamp(v, low, high); }
};

// Ranges of the three QR parameter track bars.
constexpr IntRange kQrSizeRange{1, 30}; // "Масштаб изображения": pixels per module
constexpr IntRange kQrBorderRange{0, 15}; // "Размер внешнего поля": quiet zone in modules
constexpr IntRange kQrQualityRange{1, 4}; // "Качество кода": error correction L, M, Q, H

// The standard QR parameters new QR elements start with; the QR parameter panel edits them.
struct QrStandardParameters {
    int size = 3;
    int border = 4;
    int quality = 1;
};

// Interface themes; the number is also what "interface.dat" holds.
constexpr int kThemeModernBlue = 89;
constexpr int kThemeStandard = 90;
constexpr int kThemeModernGray = 91;

// Only the three theme codes are meaningful; anything else falls back to "Modern Blue".
constexpr int normalizedTheme(int code) {
    return code == kThemeStandard || code == kThemeModernGray ? code : kThemeModernBlue;
}
