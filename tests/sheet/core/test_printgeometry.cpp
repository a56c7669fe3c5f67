#include "sheet/core/printgeometry.h"

#include <gtest/gtest.h>

namespace {

// A portrait A4 printable area of 21 x 29.7 cm at 1200 dpi.
constexpr PrinterPage kA4{9921, 14031, 1200, 1200, true};
constexpr PrintMarginsCm kOneCm{1, 1, 1, 1};
const QSize kCard(270, 150); // 9 x 5 cm

} // namespace

TEST(PrintSheet, BusinessCardFillsTwoColumnsOfFiveRows) {
    const std::vector<QRect> rects = printSheetRects(kA4, kOneCm, kCard, FillMode::Maximal);
    ASSERT_EQ(rects.size(), 10u);
    // Columns outermost: the first five copies make the left column.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(rects[i * 5 + j], QRect(472 + i * 4252, 472 + j * 2362, 4252, 2362));
}

TEST(PrintSheet, RectanglesByFillMode) {
    struct Case {
        const char* what;
        PrinterPage printer;
        PrintMarginsCm margins;
        QSize sheet;
        FillMode mode;
        std::vector<QRect> rects;
    } const cases[] = {
        {"real size at the margin corner",
         kA4,
         kOneCm,
         kCard,
         FillMode::None,
         {QRect(472, 472, 4252, 2362)}},
        // availW = 9921 * 2.54 / 1200 - 2 = 18.99922 cm; factor availW / 9
        {"width fills, height follows",
         kA4,
         kOneCm,
         kCard,
         FillMode::Proportional,
         {QRect(472, 472, 8976, 4986)}},
        // availH = 14031 * 2.54 / 1200 - 2 = 27.69895 cm; factor availH / 5
        {"stretched both ways",
         kA4,
         kOneCm,
         kCard,
         FillMode::Stretched,
         {QRect(472, 472, 8976, 13085)}},
        {"no margins, no offset", kA4, {}, kCard, FillMode::None, {QRect(0, 0, 4252, 2362)}},
        {"nothing fits across", kA4, kOneCm, QSize(600, 90), FillMode::Maximal, {}},
        {"empty sheet prints nothing", kA4, kOneCm, QSize(0, 150), FillMode::Maximal, {}},
        {"printer without resolution",
         PrinterPage{100, 100, 0, 0, true},
         kOneCm,
         kCard,
         FillMode::None,
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printSheetRects(c.printer, c.margins, c.sheet, c.mode), c.rects) << c.what;
}

TEST(PrintSheet, LandscapePageCountsOnItsOwnArea) {
    // 29.7 x 21 cm at 600 dpi, 0.5 cm margins: 28.7 / 9 -> 3 columns, 20 / 5 -> 4 rows.
    const PrinterPage landscape{7016, 4961, 600, 600, false};
    const auto rects = printSheetRects(landscape, {0.5, 0.5, 0.5, 0.5}, kCard, FillMode::Maximal);
    ASSERT_EQ(rects.size(), 12u);
    EXPECT_EQ(rects.front(), QRect(118, 118, 2126, 1181));
    EXPECT_EQ(rects.back(), QRect(118 + 2 * 2126, 118 + 3 * 1181, 2126, 1181));
}

TEST(PrintPreview, SampleOfThePage) {
    // pageW = 9921 * 2.65 / 1200 = 21.909 cm, pageH = 30.985 cm, scale 170 / pageH = 5.4865.
    const PreviewLayout l =
        printPreviewLayout(kA4, kOneCm, kCard, QSize(300, 200), FillMode::Maximal);
    EXPECT_EQ(l.OrientationItem, 0);
    EXPECT_EQ(l.Shape1, QRect(90, 15, 120, 170));
    EXPECT_EQ(l.Shape2, QRect(95, 20, 110, 160));
    // One copy is 49 x 27; (110 - 4) / 49 -> 2 columns, (160 - 4) / 27 -> 5 rows.
    EXPECT_EQ(l.PictureSize, QSize(98, 135));
    ASSERT_EQ(l.Copies.size(), 10u);
    EXPECT_EQ(l.Copies[1], QRect(0, 27, 49, 27));
    EXPECT_EQ(l.Copies[5], QRect(49, 0, 49, 27));
    EXPECT_EQ(l.Image4, QRect(95, 20, 98, 135));
    EXPECT_FALSE(l.Stretch);
}

TEST(PrintPreview, FillModesAndOrientation) {
    struct Case {
        FillMode mode;
        bool stretch;
        bool proportional;
    } const cases[] = {{FillMode::None, false, false},
                       {FillMode::Proportional, true, true},
                       {FillMode::Stretched, true, false}};
    for (const Case& c : cases) {
        const PreviewLayout l = printPreviewLayout(kA4, kOneCm, kCard, QSize(300, 200), c.mode);
        EXPECT_EQ(l.PictureSize, QSize(49, 27));
        EXPECT_EQ(l.Image4, l.Shape2);
        EXPECT_EQ(l.Stretch, c.stretch);
        EXPECT_EQ(l.Proportional, c.proportional);
    }
    // Landscape: the page is 170 x 120 whatever the paper, scaled by its width.
    const PrinterPage landscape{14031, 9921, 1200, 1200, false};
    const PreviewLayout l =
        printPreviewLayout(landscape, {}, kCard, QSize(171, 121), FillMode::None);
    EXPECT_EQ(l.OrientationItem, 1);
    EXPECT_EQ(l.Shape1, QRect(0, 0, 170, 120));
    EXPECT_EQ(l.Shape2, l.Shape1);
    // A sheet too big for one copy across falls back to a single copy.
    const PreviewLayout big =
        printPreviewLayout(kA4, kOneCm, QSize(900, 150), QSize(300, 200), FillMode::Maximal);
    EXPECT_EQ(big.Copies.size(), 1u);
    EXPECT_EQ(big.Image4, big.Shape2);
}
