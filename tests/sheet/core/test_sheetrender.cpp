#include "sheet/core/sheetrender.h"

#include <gtest/gtest.h>

namespace {

ControlRecord shape(int left, int top, int w, int h, TColor brush, bool visible = true) {
    ShapeProps props;
    props.BrushColor = brush;
    props.PenStyle = TPenStyle::psClear;
    return {QStringLiteral("TShape"), QStringLiteral("Shape"), {left, top, w, h, visible}, props};
}

} // namespace

TEST(SheetRender, ColourBackgroundAndVisibleElementsInStackingOrder) {
    SheetScene scene;
    scene.Size = QSize(60, 40);
    scene.Color = clRed;
    // Left column is the picture's transparent colour (its bottom-left pixel), right one green.
    QImage bg(2, 2, QImage::Format_RGB32);
    bg.setPixel(0, 0, qRgb(0, 0, 255));
    bg.setPixel(0, 1, qRgb(0, 0, 255));
    bg.setPixel(1, 0, qRgb(0, 255, 0));
    bg.setPixel(1, 1, qRgb(0, 255, 0));
    scene.Background = TPicture::fromImage(bg);
    scene.BackgroundShown = true;
    scene.Elements = {shape(5, 5, 20, 10, clBlue), shape(15, 5, 20, 10, clYellow),
                      shape(5, 25, 10, 10, clBlack, false)};
    const QImage out = renderSheet(scene);
    ASSERT_EQ(out.size(), QSize(60, 40));
    EXPECT_EQ(out.pixel(2, 38), qRgb(255, 0, 0));   // sheet colour through the transparent half
    EXPECT_EQ(out.pixel(50, 38), qRgb(0, 255, 0));  // background picture
    EXPECT_EQ(out.pixel(8, 8), qRgb(0, 0, 255));    // first element
    EXPECT_EQ(out.pixel(20, 8), qRgb(255, 255, 0)); // the later element lies on top
    EXPECT_EQ(out.pixel(8, 30), qRgb(255, 0, 0));   // hidden element not drawn

    scene.BackgroundShown = false;
    EXPECT_EQ(renderSheet(scene).pixel(50, 38), qRgb(255, 0, 0));
}

TEST(SheetRender, EmptySheetGivesNoPicture) {
    SheetScene scene;
    scene.Size = QSize(0, 40);
    EXPECT_TRUE(renderSheet(scene).isNull());
}
