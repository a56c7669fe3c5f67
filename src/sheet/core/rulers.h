#pragma once
// The ruler pictures above and to the left of the sheet: 4535 pixels long and 22 across, a short
// mark every 3 pixels (1 mm), a longer one every 15 (5 mm) and a numbered one every 30 (1 cm).
// The marks stand on the edge that faces the sheet. Drawn pixel by pixel with a built-in digit
// font, so the pictures are the same on every machine and need no font system.
// At another zoom the rulers are drawn for it: the marks stand where the sheet's millimetres lie
// on screen, millimetre marks only while they are at least 3 pixels apart, and the centimetres
// numbered every 1, 2, 5 or 10 cm, whichever first leaves room for the numbers.
#include <QImage>

constexpr int RulerLength = 4535;
constexpr int RulerBreadth = 22;
// Mark lengths in pixels, measured from the edge facing the sheet.
constexpr int RulerMmMark = 4;
constexpr int RulerHalfCmMark = 8;
constexpr int RulerCmMark = 13;

// `scale` screen pixels per sheet pixel; the ruler is RulerLength times `scale` long, rounded.
QImage horizontalRuler(double scale = 1.0); // 4535 x 22 at 1, marks along the bottom edge
QImage verticalRuler(double scale = 1.0);   // 22 x 4535 at 1, marks along the right edge
int rulerLength(double scale);
// Every how many centimetres the ruler numbers its centimetre marks at `scale`.
int rulerNumberEvery(double scale);
