#pragma once
// Pictures the program draws itself: the theme backgrounds, the program icon and the About
// banner. Plain painting on images (no widgets), so the icon of the installed program and the
// window icon come from the same drawing.
#include <QImage>

// Size of a theme background; the controls that show one stretch it.
constexpr int kThemeBackgroundWidth = 398;
constexpr int kThemeBackgroundHeight = 104;

// The background of a theme: a blue gradient for "Modern Blue" (89), a grey one for "Modern
// Gray" (91); a null image for "Standart" (90), which shows no pictures.
QImage drawThemeBackground(int theme);
// The program icon, a QR symbol on a card over a blue tile, `side` pixels square.
QImage drawAppIcon(int side);
// The picture across the top of the About panel.
QImage drawAboutBanner();
