/*
 * Checks the view's zoom arithmetic: stepping and limiting a percentage, choosing one that fits a
 * sheet, and mapping between sheet and screen. A screen point is the origin plus the sheet point
 * times the zoom, and anchored scrolling relies on that mapping in both directions.
 */
#include "sheet/core/sheetviewmap.h"

#include <gtest/gtest.h>

TEST(SheetViewMap, ZoomStepsAndClamps) {
    const struct {
        // A zoom between two steps goes to the neighbour on the side asked for, 137 to 150 or 100.
        // One outside the limits returns to the limit, so even stepping out from 24 gives 25.
        int from, in, out;
    } rows[] = {{100, 150, 75}, {25, 50, 25},    {800, 800, 600}, {137, 150, 100},
                {24, 25, 25},   {801, 800, 800}, {75, 100, 50}};
    for (const auto& r : rows) {
        EXPECT_EQ(zoomStepIn(r.from), r.in) << r.from;
        EXPECT_EQ(zoomStepOut(r.from), r.out) << r.from;
    }
    EXPECT_EQ(clampZoom(5), kZoomMin);
    EXPECT_EQ(clampZoom(5000), kZoomMax);
    EXPECT_EQ(SheetViewMap(1000, {}).percent(), kZoomMax);
}

TEST(SheetViewMap, FitTakesTheLargestZoomThatShowsTheWholeSheet) {
    EXPECT_EQ(fitZoom({270, 150}, {1000, 600}, 0), 370);   // the width decides: 1000 / 270
    EXPECT_EQ(fitZoom({630, 891}, {1000, 600}, 0), 67);    // A4 standing: the height decides
    // The margin comes off both sides, 600 - 2 x 100, and the quotient 2.666 is cut down, since
    // rounding up would make the sheet too large.
    EXPECT_EQ(fitZoom({270, 150}, {1000, 600}, 100), 266); // 400 / 150
    EXPECT_EQ(fitZoom({30, 30}, {5000, 5000}, 0), kZoomMax);
    EXPECT_EQ(fitZoom({30000, 30000}, {500, 500}, 0), kZoomMin);
    EXPECT_EQ(fitZoom({0, 100}, {500, 500}, 0), kZoomDefault);
    EXPECT_EQ(fitZoom({100, 100}, {10, 10}, 20), kZoomDefault);
}

TEST(SheetViewMap, MapsBetweenSheetAndScreen) {
    const SheetViewMap at100(100, {25, 25});
    EXPECT_EQ(at100.toScreen(QRect(10, 20, 90, 30)), QRect(35, 45, 90, 30));
    EXPECT_EQ(at100.toSheetLength(17), 17);

    const SheetViewMap at200(200, {25, 25});
    EXPECT_EQ(at200.toScreen(QRect(10, 20, 90, 30)), QRect(45, 65, 180, 60));
    EXPECT_EQ(at200.toSheet(QPointF(45, 65)), QPointF(10, 20));
    EXPECT_EQ(at200.toSheetLength(20), 10);
    EXPECT_EQ(at200.toSheetLength(QPoint(-7, 3)), QPoint(-4, 2)); // rounded, halves away from 0

    // Rectangles that meet on the sheet meet on screen at a zoom that does not divide them.
    const SheetViewMap at75(75, {25, 25});
    const QRect left = at75.toScreen(QRect(0, 0, 3, 3)), right = at75.toScreen(QRect(3, 0, 5, 3));
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(at75.toScreen(QSize(270, 150)), QSize(203, 113));
}

TEST(SheetViewMap, ZoomKeepsThePointUnderThePointer) {
    const SheetViewMap before(100, {25, 25}), after(400, {25, 25});
    const QPoint pointer(300, 200), scroll(40, 10);
    const QPointF sheetPoint = before.toSheet(QPointF(scroll + pointer));
    const QPoint next = after.anchoredScroll(before, scroll, pointer);
    EXPECT_EQ(after.toSheet(QPointF(next + pointer)), sheetPoint);
    // Scroll plus pointer is (340, 210), which is sheet point (315, 185). At 400 that point lies
    // at (1285, 765), and taking the pointer off leaves this scroll.
    EXPECT_EQ(next, QPoint(985, 565));
}
