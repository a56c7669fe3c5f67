/*
 * Checks how menu and kind numbers turn into shapes, brush and pen styles and bevels, and how
 * decoration sizes follow from them. The numbers lie in separate ranges: figures 61 to 69, brush
 * patterns 77 to 84, outlines 85 to 90 and decorations 91 to 98. The tests walk tables of inputs
 * and expected results and call the conversions directly, with no editor window. The numbers
 * streamed after an expectation tell which row failed.
 */
#include "document/core/decorationstyles.h"
#include "document/core/samplesize.h"
#include "document/core/shapestyles.h"

#include <gtest/gtest.h>

TEST(ShapeStyles, KindsPatternsAndOutlinesFollowTheMenus) {
    const std::pair<int, TShapeType> figures[] = {
        {61, TShapeType::stEllipse},    {62, TShapeType::stCircle},
        {63, TShapeType::stSquare},     {64, TShapeType::stRectangle},
        {65, TShapeType::stRoundRect},  {66, TShapeType::stSquaredDiamond},
        {67, TShapeType::stDiamond},    {68, TShapeType::stTriangle},
        {69, TShapeType::stRoundSquare}};
    for (auto [kind, figure] : figures)
        EXPECT_EQ(shapeTypeForKind(kind), figure) << kind;

    const std::pair<int, TBrushStyle> patterns[] = {
        {77, TBrushStyle::bsSolid},      {78, TBrushStyle::bsBDiagonal},
        {79, TBrushStyle::bsClear},      {80, TBrushStyle::bsCross},
        {81, TBrushStyle::bsDiagCross},  {82, TBrushStyle::bsFDiagonal},
        {83, TBrushStyle::bsHorizontal}, {84, TBrushStyle::bsVertical}};
    for (auto [item, style] : patterns)
        EXPECT_EQ(brushStyleForPattern(item), style) << item;

    const std::pair<int, TPenStyle> outlines[] = {
        {85, TPenStyle::psClear},      {86, TPenStyle::psDash}, {87, TPenStyle::psDashDot},
        {88, TPenStyle::psDashDotDot}, {89, TPenStyle::psDot},  {90, TPenStyle::psSolid}};
    for (auto [item, style] : outlines)
        EXPECT_EQ(penStyleForOutline(item), style) << item;

    // Values outside a table change nothing.
    for (int outside : {0, 76, 85, 90, -1})
        EXPECT_EQ(brushStyleForPattern(outside).has_value(), outside >= 77 && outside <= 84);
    // 84 and 91 lie just beyond the two ends of the outline range, and 77 is a valid number of the
    // brush table. An outline lookup must give an empty result for all three, not a default style.
    for (int outside : {84, 91, 77})
        EXPECT_FALSE(penStyleForOutline(outside).has_value()) << outside;
}

TEST(DecorationStyles, KindsGiveShapeStyleAndNewSize) {
    struct Row {
        int kind;
        TBevelShape shape;
        TBevelStyle style;
        QSize size;
    } rows[] = {
        {91, TBevelShape::bsBox, TBevelStyle::bsLowered, {70, 70}},
        {92, TBevelShape::bsBox, TBevelStyle::bsRaised, {70, 70}},
        {93, TBevelShape::bsFrame, TBevelStyle::bsLowered, {70, 70}},
        {94, TBevelShape::bsFrame, TBevelStyle::bsRaised, {70, 70}},
        {95, TBevelShape::bsTopLine, TBevelStyle::bsLowered, {70, 3}},
        {96, TBevelShape::bsTopLine, TBevelStyle::bsRaised, {70, 3}},
        {97, TBevelShape::bsLeftLine, TBevelStyle::bsLowered, {3, 70}},
        {98, TBevelShape::bsLeftLine, TBevelStyle::bsRaised, {3, 70}},
    };
    // Odd kinds are lowered and even ones raised. A new line is 70 long and 3 thick, lying for 95
    // and 96 and upright for 97 and 98.
    for (const Row& r : rows) {
        EXPECT_EQ(bevelForKind(r.kind).Shape, r.shape) << r.kind;
        EXPECT_EQ(bevelForKind(r.kind).Style, r.style) << r.kind;
        EXPECT_EQ(newDecorationSize(r.kind), r.size) << r.kind;
    }
}

// Platforms and frames (91 to 94) count as one family here, so 91 to 94 keeps 80x60. Turning a
// line swaps its sides, so 3x120 becomes 120x3. A line that becomes a frame keeps its length and
// grows to 10 across, while a frame that becomes a line keeps the side along the line and gets 3
// for the other.
TEST(DecorationStyles, ChangingFamilyResizesByTheTable) {
    struct Row {
        int from, to;
        QSize before, after;
    } rows[] = {
        {97, 95, {3, 120}, {120, 3}},  // vertical line -> horizontal keeps the length
        {98, 93, {3, 120}, {10, 120}}, // vertical line -> frame: 10 across
        {95, 98, {150, 3}, {3, 150}},  // horizontal -> vertical
        {96, 91, {150, 3}, {150, 10}}, // horizontal -> platform
        {92, 96, {80, 60}, {80, 3}},   // platform -> horizontal line
        {94, 97, {80, 60}, {3, 60}},   // frame -> vertical line
        {91, 94, {80, 60}, {80, 60}},  // within a family nothing changes
        {95, 96, {150, 3}, {150, 3}},  {97, 98, {3, 40}, {3, 40}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(decorationSizeAfterChange(r.from, r.to, r.before), r.after)
            << r.from << " -> " << r.to;
}

// Large elements shrink by the tighter of the two ratios: 200x100 in a 54x50 box scales by 54/200,
// which gives 54x27. Plain scaling would thin a 70x3 line to about 2 px, so its thickness is held
// at 3. An element with a zero side comes back as it is.
TEST(SampleSize, FitsTheBoxKeepingProportionsAndThinLines) {
    const QSize box(54, 50);
    struct Row {
        QSize element, sample;
    } rows[] = {
        {{40, 30}, {40, 30}},   // fits: unchanged
        {{70, 70}, {50, 50}},   // square scaled to the shorter side of the box
        {{200, 100}, {54, 27}}, // proportions kept
        {{70, 3}, {54, 3}},     // a line stays 3 px thick
        {{2, 300}, {2, 50}},    // never thicker than the element itself
        {{0, 10}, {0, 10}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(sampleSize(r.element, box), r.sample)
            << r.element.width() << "x" << r.element.height();
}
