#pragma once
// Every size on the sheet is in pixels at exactly 30 pixels per centimetre. Centimetre texts have
// two decimals in fixed notation with the decimal separator of the default locale.
#include <QString>

constexpr double kPixelsPerCm = 30.0;

double pixelsToCm(int pixels);
// Rounds half to even, as the sheet sizes do.
int cmToPixels(double cm);
QString cmText(int pixels);
// "3,13x3,13см." for 94 x 94 pixels under a Russian locale.
QString sizeTextCm(int widthPx, int heightPx);
