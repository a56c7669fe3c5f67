#pragma once
// The ruler pictures above and to the left of the sheet: 4535 pixels long and 22 across, a short
// mark every 3 pixels (1 mm), a longer one every 15 (5 mm) and a numbered one every 30 (1 cm).
// The marks stand on the edge that faces the sheet. Drawn pixel by pixel with a built-in digit
// font, so the pictures are the same on every machine and need no font system.
#include <QImage>

constexpr int RulerLength = 4535;
constexpr int RulerBreadth = 22;
// Mark lengths in pixels, measured from the edge facing the sheet.
constexpr int RulerMmMark = 4;
constexpr int RulerHalfCmMark = 8;
constexpr int RulerCmMark = 13;

QImage horizontalRuler(); // 4535 x 22, marks along the bottom edge
QImage verticalRuler();   // 22 x 4535, marks along the right edge
