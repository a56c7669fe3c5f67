#pragma once
// Sheet units: every size on the sheet is a pixel count at a fixed 30 pixels per centimetre,
// shown to the user in centimetres with two decimals.
#include <QLocale>
#include <QString>

constexpr double PixelsPerCm = 30.0;
// The sheet's own resolution in dots per inch: 30 pixels per centimetre.
constexpr double SheetDpi = PixelsPerCm * 2.54;
// A resolution as the user names it in whole dots per inch: 76 stands for the sheet's own.
constexpr double namedDpi(int dpi) {
    return dpi == 76 ? SheetDpi : dpi;
}
// Largest sheet side in pixels: 1000 cm, the maximum of the size fields.
constexpr int MaxSheetPixels = 30000;

double pixelsToCm(int pixels);
// Centimetres times 30, rounded to the nearest integer with ties to the even neighbour.
// Values beyond the 32-bit range (and NaN) are clamped instead of overflowing.
int cmToPixels(double cm);
// A sheet side kept within 0 .. MaxSheetPixels.
int clampSheetPixels(int pixels);
// x rounded to the nearest integer with ties to even, clamped to the 32-bit range.
int roundHalfEven(double x);
// x truncated toward zero, clamped to the 32-bit range.
int truncToInt(double x);

// "21,00" for 630 pixels with a comma locale: fixed notation, two decimals.
QString cmText(int pixels, const QLocale& locale = QLocale());
// The status bar's sheet size: "21,00x29,70см." for 630 x 891 pixels with a comma locale.
QString SheetSizeText(int width, int height, const QLocale& locale = QLocale());
