// Drawing the sheet at any scale: the 76-dpi picture stays what it always was, and every other
// scale draws the same scene from its own geometry.
#include "qr/core/qrpaint.h"
#include "richscene.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// rich_scene_76dpi.png was rendered from the rich scene by the sheet picture code before the
// sheet could be drawn at other scales; the 76-dpi picture must not change by a single bit.
TEST(SheetDrawing, SheetPicturePixelsAreUnchanged) {
    const QImage now = renderSheet(richScene().scene);
    const QImage before(sheetTestData(u"rich_scene_76dpi.png"_s));
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(now.convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

namespace {

SheetScene sceneOf(QSize size, std::vector<ControlRecord> elements) {
    SheetScene scene;
    scene.Size = size;
    scene.Elements = std::move(elements);
    return scene;
}

ControlRecord control(const char* className, QRect r, ElementProps props) {
    return {QLatin1String(className), {}, {r.x(), r.y(), r.width(), r.height()}, std::move(props)};
}

QImage upscaled(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Axis-aligned geometry lands on whole device pixels at whole scales, so it must cover exactly
// the pixels of the sheet picture blown up: outlines keep their band inside the control, bevel
// lines their one-pixel rows.
TEST(SheetDrawing, FiguresAndBevelsKeepTheirGeometryAtEveryScale) {
    ShapeProps thick;
    thick.PenWidth = 3;
    thick.BrushColor = clYellow;
    ShapeProps square;
    square.Shape = TShapeType::stSquare;
    square.BrushColor = clAqua;
    std::vector<ControlRecord> elements = {control("TShape", QRect(2, 3, 30, 20), thick),
                                           control("TShape", QRect(40, 2, 24, 16), square)};
    for (int shape = 0; shape < 6; ++shape)
        for (TBevelStyle style : {TBevelStyle::bsLowered, TBevelStyle::bsRaised})
            elements.push_back(control(
                "TBevel", QRect(2 + shape * 11, style == TBevelStyle::bsRaised ? 40 : 27, 9, 9),
                BevelProps{TBevelShape(shape), style}));
    SheetScene scene = sceneOf(QSize(70, 52), elements);
    scene.Color = clGreen;
    const QImage sheet = renderSheet(scene);
    for (int factor : {2, 4, 7})
        EXPECT_EQ(renderSheet(scene, factor), upscaled(sheet, factor)) << "scale " << factor;
}

// Hatch lines keep their spacing of 8 sheet pixels and their width of one: at scale 4 a
// horizontal hatch is 4 device rows of colour every 32.
TEST(SheetDrawing, HatchesKeepTheirSpacingAtEveryScale) {
    ShapeProps hatch;
    hatch.BrushStyle = TBrushStyle::bsHorizontal;
    hatch.BrushColor = clRed;
    hatch.PenStyle = TPenStyle::psClear;
    const SheetScene scene =
        sceneOf(QSize(40, 40), {control("TShape", QRect(0, 0, 40, 40), hatch)});
    const QImage sheet = renderSheet(scene);
    const QImage big = renderSheet(scene, 4);
    for (int y = 0; y < 40; ++y)
        for (int dy = 0; dy < 4; ++dy)
            EXPECT_EQ(big.pixel(60, y * 4 + dy), sheet.pixel(15, y)) << y;
}

// A QR element whose stored picture is not what its fields encode (a foreign file) is drawn from
// that picture, cell by cell with nearest-neighbour scaling; one whose picture matches is drawn
// from the encoder's modules. Both have edges on whole device pixels.
TEST(SheetDrawing, QrSymbolsAreDrawnAsModulesOrAsTheirStoredCells) {
    const RichScene rich = richScene();
    auto qrOf = [&](size_t i) {
        size_t seen = 0;
        for (const ControlRecord& c : rich.scene.Elements)
            if (const auto* qr = std::get_if<QrImageProps>(&c.Props))
                if (seen++ == i)
                    return *qr;
        return QrImageProps{};
    };
    const QrImageProps matching = qrOf(0);
    const QImage cells = qrCells(matching);
    EXPECT_EQ(cells.width() * matching.Qr.tb2, matching.Image.Picture.width());

    QrImageProps foreign = matching;
    foreign.Qr.tx1 = u"not the stored symbol"_s;
    const QImage stored = matching.Image.Picture.image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(qrCells(foreign).convertToFormat(QImage::Format_RGB32), stored);

    for (const QrImageProps& qr : {matching, foreign}) {
        const QSize size = qr.Image.Picture.image().size();
        const SheetScene scene = sceneOf(size, {control("Tqrimage", QRect(QPoint(), size), qr)});
        EXPECT_EQ(renderSheet(scene, 3), upscaled(stored, 3));
        // At a scale that is no whole number every device pixel is still one of the two colours.
        const QImage odd = renderSheet(scene, 2.37);
        for (int y = 0; y < odd.height(); ++y)
            for (int x = 0; x < odd.width(); ++x)
                ASSERT_TRUE(odd.pixel(x, y) == qRgb(0, 0, 0) ||
                            odd.pixel(x, y) == qRgb(255, 255, 255))
                    << x << "," << y;
    }
}
