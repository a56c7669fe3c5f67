#include "sheet/core/rulers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Length of the mark at `along`: ink pixels counted from the edge that faces the sheet.
int markLength(const QImage& ruler, bool horizontal, int along) {
    const QRgb back =
        ruler.pixel(horizontal ? 1 : RulerBreadth - 1, horizontal ? RulerBreadth - 1 : 1);
    int n = 0;
    for (int a = 0; a < RulerBreadth; ++a) {
        const int x = horizontal ? along : RulerBreadth - 1 - a;
        const int y = horizontal ? RulerBreadth - 1 - a : along;
        if (ruler.pixel(x, y) == back)
            break;
        ++n;
    }
    return n;
}

bool hasInk(const QImage& ruler, const QRect& area) {
    const QRgb back =
        ruler.pixel(1, 1) == ruler.pixel(2, 1) ? ruler.pixel(1, 1) : ruler.pixel(0, 0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ruler.pixel(x, y) != back)
                return true;
    return false;
}

} // namespace

TEST(Rulers, MarksEveryMillimetreHalfCentimetreAndCentimetre) {
    const QImage pictures[] = {horizontalRuler(), verticalRuler()};
    for (int k = 0; k < 2; ++k) {
        const bool horizontal = k == 0;
        const QImage& ruler = pictures[k];
        EXPECT_EQ(ruler.size(), horizontal ? QSize(4535, 22) : QSize(22, 4535));
        for (int along = 0; along < RulerLength; ++along) {
            const int expected = along % 30 == 0   ? RulerCmMark
                                 : along % 15 == 0 ? RulerHalfCmMark
                                 : along % 3 == 0  ? RulerMmMark
                                                   : 0;
            // Between marks the sheet-facing edge stays clear, whatever the numbers draw.
            if (expected == 0)
                ASSERT_EQ(markLength(ruler, horizontal, along), 0) << k << " at " << along;
            else
                ASSERT_EQ(markLength(ruler, horizontal, along), expected) << k << " at " << along;
        }
    }
}

TEST(Rulers, CentimetresAreNumbered) {
    const QImage h = horizontalRuler();
    const QImage v = verticalRuler();
    // The number of every centimetre sits just after its mark, away from the sheet's edge.
    for (int cm : {0, 1, 10, 150}) {
        EXPECT_TRUE(hasInk(h, QRect(cm * 30 + 2, 1, 6, 10))) << cm;
        EXPECT_TRUE(hasInk(v, QRect(1, cm * 30 + 2, 10, 6))) << cm;
    }
    // "1" and "7" differ, so the digits are really drawn, not blocks.
    EXPECT_NE(h.copy(32, 0, 6, 12), h.copy(7 * 30 + 2, 0, 6, 12));
    // Nothing is drawn in the number band half way between centimetres.
    EXPECT_FALSE(hasInk(h, QRect(30 + 27, 1, 2, 8)));
}

// At another zoom the marks stand where the sheet's millimetres are on screen; millimetre marks
// closer than 3 pixels are left out, and numbers only where they have room.
TEST(Rulers, MarksAndNumbersFollowTheZoom) {
    const struct {
        double scale;
        int length;
        bool mmMarks;
        int numberEvery;
    } rows[] = {{0.25, 1134, false, 5}, {0.5, 2268, false, 2}, {0.75, 3401, false, 2},
                {2.0, 9070, true, 1},   {4.0, 18140, true, 1}};
    for (const auto& row : rows) {
        const QImage h = horizontalRuler(row.scale);
        const QImage v = verticalRuler(row.scale);
        EXPECT_EQ(h.size(), QSize(row.length, RulerBreadth)) << row.scale;
        EXPECT_EQ(v.size(), QSize(RulerBreadth, row.length)) << row.scale;
        EXPECT_EQ(rulerNumberEvery(row.scale), row.numberEvery) << row.scale;
        for (int sheetPos : {0, 3, 15, 30, 63, 90, 150, 300}) {
            const int along = int(std::lround(sheetPos * row.scale));
            const int expected = sheetPos % 30 == 0 ? RulerCmMark
                                 : sheetPos % 15 == 0 ? RulerHalfCmMark
                                 : row.mmMarks        ? RulerMmMark
                                                      : 0;
            EXPECT_EQ(markLength(h, true, along), expected) << row.scale << " at " << sheetPos;
            EXPECT_EQ(markLength(v, false, along), expected) << row.scale << " at " << sheetPos;
        }
        // Between two millimetres nothing stands on the sheet-facing edge.
        if (row.scale >= 2)
            EXPECT_EQ(markLength(h, true, int(std::lround(4.5 * row.scale))), 0) << row.scale;
        // The first centimetre is numbered only when every one is (the marks stay below row 9).
        const int cmPixels = int(std::lround(30 * row.scale));
        EXPECT_TRUE(hasInk(h, QRect(row.numberEvery * cmPixels + 2, 1, 6, 8))) << row.scale;
        EXPECT_EQ(hasInk(h, QRect(cmPixels + 2, 1, 6, 8)), row.numberEvery == 1) << row.scale;
    }
}
