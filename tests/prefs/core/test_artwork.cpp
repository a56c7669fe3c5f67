/*
 * Draws the preference artwork in memory and checks its size, transparency and colours at chosen
 * pixels, so no reference images are needed.
 */
#include "prefs/core/artwork.h"
#include "prefs/core/preferences.h"

#include <QColor>
#include <gtest/gtest.h>

TEST(Artwork, ThemeBackgroundsAreBlueAndGreyAndStandardHasNone) {
    const QImage blue = drawThemeBackground(kThemeModernBlue);
    const QImage grey = drawThemeBackground(kThemeModernGray);
    ASSERT_EQ(blue.size(), QSize(398, 104));
    ASSERT_EQ(grey.size(), QSize(398, 104));
    EXPECT_TRUE(drawThemeBackground(kThemeStandard).isNull());
    const QColor b = blue.pixelColor(20, 10), g = grey.pixelColor(20, 10);
    EXPECT_GT(b.blue(), b.red() + 60);
    EXPECT_LT(std::abs(g.blue() - g.red()), 20);
    // A gradient: darker at the top than at the bottom.
    EXPECT_LT(blue.pixelColor(5, 2).lightness(), blue.pixelColor(5, 101).lightness());
}

TEST(Artwork, IconIsAQrCardOnATileWithClearCorners) {
    const QImage icon = drawAppIcon(128);
    ASSERT_EQ(icon.size(), QSize(128, 128));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    // The card is 0.66 of the icon and its symbol 0.86 of the card, so one of the 21 modules is
    // about 3.46 pixels wide.
    EXPECT_EQ(icon.pixelColor(64, 4).alpha(), 255);
    // The top-left finder pattern of the symbol: dark ring, light gap, dark centre.
    const double module = 128 * 0.66 * 0.86 / 21.0;
    // The card's offset plus its 0.07 margin gives about 27.67, so the three samples fall on
    // pixels 29, 32 and 39 of the diagonal.
    const double left = 128 * 0.17 + 128 * 0.66 * 0.07;
    auto at = [&](double col, double row) {
        return icon.pixelColor(int(left + col * module), int(left + row * module)).lightness();
    };
    EXPECT_LT(at(0.5, 0.5), 80);
    EXPECT_GT(at(1.5, 1.5), 200);
    EXPECT_LT(at(3.5, 3.5), 80);
}
