/*
 * Checks the conversion from centimetres to sheet pixels, thirty to the centimetre, its limits,
 * and the text that shows a sheet's size.
 */
#include "sheet/core/sheetunits.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SheetUnits, CentimetresToPixelsRoundHalfToEven) {
    // 12.15 cm is 364.5 pixels and goes to the even 364; 12.05 cm is 361.5 and goes to the even
    // 362.
    struct Case {
        double cm;
        int px;
    } const cases[] = {
        {0.0, 0},     {21.0, 630},     {29.7, 891},     {8.56, 257},     {5.398, 162},
        {12.15, 364}, {12.05, 362},    {14.85, 446},    {0.05, 2},       {0.15, 4},
        {-0.05, -2},  {1000.0, 30000}, {1.0 / 60.0, 0}, {3.0 / 60.0, 2}, {-1.0 / 60.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmToPixels(c.cm), c.px) << c.cm;
}

TEST(SheetUnits, HugeAndInvalidValuesClampInsteadOfOverflowing) {
    EXPECT_EQ(cmToPixels(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(cmToPixels(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(cmToPixels(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncToInt(-2.9), -2);
    EXPECT_EQ(truncToInt(2.9), 2);
    EXPECT_EQ(clampSheetPixels(-5), 0);
    EXPECT_EQ(clampSheetPixels(30001), MaxSheetPixels);
}

TEST(SheetUnits, SheetSizeTextUsesTheLocaleSeparatorAndNoGrouping) {
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    EXPECT_EQ(SheetSizeText(630, 891, ru), QStringLiteral("21,00x29,70см."));
    // One pixel is 0.0333 cm and shows as 0,03; a thousand centimetres stays one unbroken run of
    // digits.
    EXPECT_EQ(SheetSizeText(30000, 1, ru), QStringLiteral("1000,00x0,03см."));
    EXPECT_EQ(SheetSizeText(430, 344, QLocale::c()), QStringLiteral("14.33x11.47см."));
    EXPECT_EQ(SheetSizeText(0, 0, ru), QStringLiteral("0,00x0,00см."));
}
