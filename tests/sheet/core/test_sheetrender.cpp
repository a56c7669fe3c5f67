#include "sheet/core/sheetrender.h"

#include "support/qrscene.h"

#include <QPainter>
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

TEST(SheetRender, OutputPicturesAboveTheBudgetAreRefusedByName) {
    EXPECT_TRUE(outputSizeProblem(QSize(630, 891)).isEmpty());
    EXPECT_TRUE(outputSizeProblem(QSize(10000, 8000)).isEmpty()); // the budget itself
    EXPECT_TRUE(outputSizeProblem(QSize(0, 5)).isEmpty());        // nothing to allocate
    const QString problem = outputSizeProblem(QSize(30000, 30000));
    EXPECT_TRUE(problem.contains(QStringLiteral("30000×30000"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("900 Мпикс"))) << problem.toStdString();
    EXPECT_FALSE(outputSizeProblem(QSize(10001, 8000)).isEmpty());
}

TEST(SheetRender, PreviewOfASmallSheetIsItsPictureScaledAndOfAHugeOneStaysCheap) {
    SheetScene scene;
    scene.Size = QSize(300, 200);
    scene.Color = clYellow;
    scene.Elements = {shape(10, 10, 100, 60, clBlue), shape(250, 150, 100, 100, clRed)};
    // A small sheet: exactly its output picture drawn smoothly into the thumbnail, and a part of
    // it likewise.
    for (const QRect source : {QRect(0, 0, 300, 200), QRect(100, 50, 150, 100)}) {
        QImage expected(QSize(60, 40), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(expected.rect(), renderSheet(scene), source);
        p.end();
        EXPECT_EQ(renderSheetPreview(scene, source, QSize(60, 40)), expected);
    }
    // A part reaching beyond the sheet: what lies outside it is not drawn.
    const QImage part = renderSheetPreview(scene, QRect(200, 100, 150, 100), QSize(60, 40));
    EXPECT_EQ(part.pixel(20, 35), qRgb(255, 0, 0));
    EXPECT_EQ(part.pixel(50, 35), qRgb(255, 255, 255));

    // The largest sheet (30000 x 30000 pixels): drawn at a reduced scale, its far corner shows.
    scene.Size = QSize(30000, 30000);
    scene.Elements = {shape(27000, 27000, 3000, 3000, clBlue)};
    const QImage thumb = renderSheetPreview(scene, QRect(0, 0, 30000, 30000), QSize(70, 70));
    ASSERT_EQ(thumb.size(), QSize(70, 70));
    EXPECT_EQ(thumb.pixel(68, 68), qRgb(0, 0, 255));
    EXPECT_EQ(thumb.pixel(5, 5), qRgb(255, 255, 0));
}

// A high-density screen: a picture of pixel ratio 2 drawn at scale 2 has the pixels of a plain
// picture drawn at scale 4, QR modules included (they are snapped to the device's pixels).
TEST(SheetRender, PixelRatioCountsAsScale) {
    SheetScene scene;
    scene.Size = QSize(120, 100);
    scene.Elements.push_back(qrRecord(QStringLiteral("QR"), QStringLiteral("https://example.org"),
                                      10, 8, 80));
    QImage dense(QSize(960, 800), QImage::Format_RGB32);
    dense.setDevicePixelRatio(2);
    dense.fill(Qt::white);
    {
        QPainter p(&dense);
        drawSheet(p, scene, QRectF(0, 0, 480, 400));
    }
    QImage plain(QSize(960, 800), QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        drawSheet(p, scene, QRectF(0, 0, 960, 800));
    }
    dense.setDevicePixelRatio(1);
    EXPECT_EQ(dense, plain);
}
