#include "sheet/core/printgeometry.h"

#include <gtest/gtest.h>

namespace {

// A portrait A4 printable area of 21 x 29.7 cm at 1200 dpi (the PDF printer's: 9921 x 14031
// printer pixels, a fraction of a pixel short of the paper).
constexpr PrinterPage kA4{9921, 14031, 1200, 1200, true};
constexpr PrintMarginsCm kOneCm{1, 1, 1, 1};
const QSize kCard(270, 150); // 9 x 5 cm

QSize grid(const std::vector<QRect>& rects) {
    if (rects.empty())
        return {0, 0};
    int columns = 0;
    for (const QRect& r : rects)
        columns += r.top() == rects.front().top();
    return {columns, int(rects.size()) / columns};
}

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
        // availW = 9921 * 2.54 / 1200 - 2 = 18.99922 cm, availH = 27.69895 cm: the width limits
        {"as large as fits, aspect kept",
         kA4,
         kOneCm,
         kCard,
         FillMode::Proportional,
         {QRect(472, 472, 8976, 4987)}},
        // A tall sheet (12 x 18 cm): the height limits, factor 27.69895 / 18
        {"a tall sheet fits by its height",
         kA4,
         kOneCm,
         QSize(360, 540),
         FillMode::Proportional,
         {QRect(472, 472, 8724, 13086)}},
        {"stretched both ways",
         kA4,
         kOneCm,
         kCard,
         FillMode::Stretched,
         {QRect(472, 472, 8976, 13086)}},
        {"no margins, no offset", kA4, {}, kCard, FillMode::None, {QRect(0, 0, 4252, 2362)}},
        {"nothing fits across: one real-size copy",
         kA4,
         kOneCm,
         QSize(600, 90),
         FillMode::Maximal,
         {QRect(472, 472, 9449, 1417)}},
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

// The page sample takes its copies from the imposition, so it shows what prints: the same
// number of copies in the same places, scaled to the sample, and nothing past the page.
TEST(PrintPreview, ShowsExactlyThePrintedCopies) {
    const PrinterPage a4At600{4961, 7016, 600, 600, true};
    const PrinterPage letter{5100, 6600, 600, 600, true};
    const PrinterPage a4Landscape{14031, 9921, 1200, 1200, false};
    struct Sheet {
        const char* name;
        QSize size;
    } const sheets[] = {
        {"business card 9 x 5", kCard},           {"8,6 x 5,6", QSize(258, 168)},
        {"\"Женская\" 8 x 4", QSize(240, 120)},   {"A6", QSize(315, 444)},
        {"DVD booklet 12 x 18", QSize(360, 540)}, {"larger than the page", QSize(700, 900)}};
    const PrintMarginsCm margins[] = {{}, kOneCm, {0.5, 2, 0, 1.5}};
    for (const PrinterPage& printer : {kA4, a4At600, letter, a4Landscape})
        for (const Sheet& sheet : sheets)
            for (const PrintMarginsCm& m : margins)
                for (int mode = 0; mode < 4; ++mode) {
                    const auto what = ::testing::Message()
                                      << sheet.name << ", printer " << printer.Pw << "x"
                                      << printer.Ph << ", margin " << m.Left << ", mode " << mode;
                    const auto printed = printSheetRects(printer, m, sheet.size, FillMode(mode));
                    const PreviewLayout l =
                        printPreviewLayout(printer, m, sheet.size, QSize(300, 200), FillMode(mode));
                    ASSERT_EQ(l.Copies.size(), printed.size()) << what;
                    const double kx = l.Shape1.width() / double(printer.Pw);
                    const double ky = l.Shape1.height() / double(printer.Ph);
                    for (size_t i = 0; i < printed.size(); ++i) {
                        EXPECT_NEAR(l.Copies[i].x(), printed[i].x() * kx, 1.0) << what;
                        EXPECT_NEAR(l.Copies[i].y(), printed[i].y() * ky, 1.0) << what;
                        EXPECT_NEAR(l.Copies[i].width(), printed[i].width() * kx, 1.0) << what;
                        EXPECT_NEAR(l.Copies[i].height(), printed[i].height() * ky, 1.0) << what;
                    }
                    // Filling modes keep every copy on the printable area.
                    if (mode != 0 && sheet.size.width() <= 600)
                        for (const QRect& r : printed)
                            EXPECT_TRUE(QRect(0, 0, printer.Pw + 1, printer.Ph + 1).contains(r))
                                << what;
                }
}

TEST(PrintPreview, CopiesOfTheCasesThatOnceDisagreed) {
    struct Case {
        const char* what;
        QSize sheet;
        PrintMarginsCm margins;
        QSize copies; // columns x rows
    } const cases[] = {
        {"9 x 5 without margins", kCard, {}, {2, 5}},
        {"8,6 x 5,6 with 1 cm", QSize(258, 168), kOneCm, {2, 4}},
        {"\"Женская\" 8 x 4 with 1 cm", QSize(240, 120), kOneCm, {2, 6}},
        // Two A6 copies are 21 cm across; the printable area is 1/1200 inch narrower.
        {"A6 without margins", QSize(315, 444), {}, {2, 2}},
    };
    for (const Case& c : cases) {
        const auto printed = printSheetRects(kA4, c.margins, c.sheet, FillMode::Maximal);
        EXPECT_EQ(grid(printed), c.copies) << c.what;
        EXPECT_EQ(printPreviewLayout(kA4, c.margins, c.sheet, QSize(300, 200), FillMode::Maximal)
                      .Copies.size(),
                  printed.size())
            << c.what;
    }
}

// A paper size rounded to whole points is a little short of the nominal paper (A4: 595 pt,
// 20.99 cm): a copy that overshoots by up to 0.1 mm (and one printer pixel) still counts.
TEST(PrintSheet, CopiesWithinATenthOfAMillimetreCount) {
    const QSize badge(300, 210); // 10 x 7 cm
    const PrintMarginsCm half{0.5, 0.5, 0.5, 0.5};
    struct Case {
        const char* what;
        PrinterPage printer;
        PrintMarginsCm margins;
        QSize copies;
    } const cases[] = {
        // 2479 * 2.54 / 300 - 1 = 19.9887 cm for two 10 cm columns: 0.11 mm short
        {"A4 of 595 x 842 pt at 300 dpi", {2479, 3508, 300, 300, true}, half, {2, 4}},
        // 9916 * 2.54 / 1200 - 1 = 19.9889 cm
        {"A4 of 595 x 842 pt at 1200 dpi", {9916, 14033, 1200, 1200, true}, half, {2, 4}},
        // 0.3 mm short: one column
        {"margins 0.02 cm wider", {2479, 3508, 300, 300, true}, {0.5, 0.52, 0.5, 0.5}, {1, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid(printSheetRects(c.printer, c.margins, badge, FillMode::Maximal)), c.copies)
            << c.what;
}

TEST(PrintPreview, SampleOfThePage) {
    // pageW = 9921 * 2.54 / 1200 = 20.999 cm, pageH = 29.699 cm: 170 / 29.699 pixels per cm.
    const PreviewLayout l =
        printPreviewLayout(kA4, kOneCm, kCard, QSize(300, 200), FillMode::Maximal);
    EXPECT_EQ(l.OrientationItem, 0);
    EXPECT_EQ(l.Shape1, QRect(90, 15, 120, 170));
    EXPECT_EQ(l.Shape2, QRect(96, 21, 108, 158));
    EXPECT_EQ(l.Image4, l.Shape1);
    ASSERT_EQ(l.Copies.size(), 10u);
    // 9 x 5 cm copies from 1 cm in: 51.5 x 28.6 sample pixels from (5.7, 5.7).
    EXPECT_NEAR(l.Copies[0].x(), 5.72, 0.01);
    EXPECT_NEAR(l.Copies[0].width(), 51.52, 0.01);
    EXPECT_NEAR(l.Copies[1].y(), 5.72 + 28.62, 0.01);
    EXPECT_NEAR(l.Copies[5].x(), 5.72 + 51.52, 0.01);
}

TEST(PrintPreview, PageInItsProportionsAndOrientation) {
    // Landscape A4: 170 x 120; Letter (21,59 x 27,94 cm) portrait: 131 x 170.
    const PreviewLayout landscape = printPreviewLayout({14031, 9921, 1200, 1200, false}, {}, kCard,
                                                       QSize(171, 121), FillMode::None);
    EXPECT_EQ(landscape.OrientationItem, 1);
    EXPECT_EQ(landscape.Shape1, QRect(0, 0, 170, 120));
    EXPECT_EQ(landscape.Shape2, landscape.Shape1);
    const PreviewLayout letter = printPreviewLayout({5100, 6600, 600, 600, true}, {}, kCard,
                                                    QSize(300, 200), FillMode::None);
    EXPECT_EQ(letter.Shape1.size(), QSize(131, 170));
    // Without a usable printer: the empty page, no copies.
    const PreviewLayout none =
        printPreviewLayout({}, kOneCm, kCard, QSize(300, 200), FillMode::Maximal);
    EXPECT_EQ(none.Shape1.size(), QSize(120, 170));
    EXPECT_TRUE(none.Copies.empty());
}
