// The scene built from a decoded project: stored sizes and positions are arbitrary 32-bit
// values, and none of them may overflow the arithmetic of building or drawing the sheet.
#include "sheet/core/projectexport.h"
#include "sheet/core/sheetunits.h"
#include "storage/core/projectstream.h"

#include <climits>
#include <gtest/gtest.h>

TEST(ProjectScene, SheetEdgesAreClampedBeforeAnyArithmetic) {
    const struct {
        std::int32_t right, bottom;
        QSize size;
    } cases[] = {{INT_MIN, INT_MIN, {0, 0}},
                 {INT_MAX, INT_MAX, {MaxSheetPixels, MaxSheetPixels}},
                 {SheetOrigin - 1, SheetOrigin, {0, 0}},
                 {SheetOrigin + 630, SheetOrigin + 891, {630, 891}},
                 {INT_MIN + 3, SheetOrigin + 1, {0, 1}}};
    for (const auto& c : cases) {
        storage::ProjectStream p;
        p.rightEdge = c.right;
        p.bottomEdge = c.bottom;
        EXPECT_EQ(sceneFromProject(p).Size, c.size) << c.right << " " << c.bottom;
    }
    // The editor passes the sheet's own origin, which may be anything.
    EXPECT_EQ(sheetSizeFromEdges(INT_MAX, INT_MIN, QPoint(INT_MIN, INT_MAX)),
              QSize(MaxSheetPixels, 0));
}

TEST(ProjectScene, ElementsAtExtremePositionsAreDrawnWithoutOverflow) {
    storage::ProjectStream p;
    p.rightEdge = SheetOrigin + 40;
    p.bottomEdge = SheetOrigin + 30;
    ShapeProps shape;
    shape.BrushColor = clRed;
    const ControlBounds extremes[] = {{INT_MAX, INT_MAX, INT_MAX, INT_MAX, true},
                                      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, true},
                                      {-10, -10, INT_MIN, INT_MIN, true},
                                      {INT_MIN, 0, -1, 20, true},
                                      // far to the left, yet reaching 20 pixels onto the sheet
                                      {-2'000'000'000, 0, 2'000'000'020, 30, true}};
    for (const ControlBounds& b : extremes)
        p.elements.push_back({1, 61, "s", ControlRecord{"TShape", "S", b, shape}});
    const SheetScene scene = sceneFromProject(p);
    // Both ends of every side lie within 2^24 of the origin.
    for (const ControlRecord& c : scene.Elements) {
        const ControlBounds& b = c.Bounds;
        for (const qint64 end :
             {qint64(b.Left), qint64(b.Left) + b.Width, qint64(b.Top), qint64(b.Top) + b.Height})
            EXPECT_LE(std::abs(end), qint64(1) << 24);
    }
    const ControlBounds& reaching = scene.Elements.back().Bounds;
    EXPECT_EQ(reaching.Left + reaching.Width, 20);
    const QImage sheet = renderSheet(scene);
    ASSERT_EQ(sheet.size(), QSize(40, 30));
    EXPECT_EQ(sheet.pixel(10, 15), qRgb(255, 0, 0));
    EXPECT_NE(sheet.pixel(30, 15), qRgb(255, 0, 0));
}
